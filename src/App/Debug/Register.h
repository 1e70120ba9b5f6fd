#pragma once

namespace App::Debug
{

/// The debug screens of a development build; a release registers none.
void Register();

}

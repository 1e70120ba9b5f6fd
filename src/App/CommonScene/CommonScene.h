#pragma once

/// The scene that stays for the whole run: the bars, the menu, the cover, the shared frames and their manager.
namespace App::CommonScene
{

void Register();

}

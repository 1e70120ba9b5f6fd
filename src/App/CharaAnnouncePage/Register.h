/*
 * Declares the function that makes the announcement scene known to the scene service.
 */
#pragma once

namespace App::CharaAnnouncePage
{

void Register();

}

/*
 * Declares the function that opens the archive event top.
 */
#pragma once

namespace App::Navigation::ArchiveEventTop
{

void ChangeScene();

}

/*
 * Declares the call that registers the archive event's top scene.
 */
#pragma once

namespace App::ArchiveEvent
{

void Register();

}

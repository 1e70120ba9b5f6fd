/*
 * Declares the call that registers the bonus list scenes.
 */
#pragma once

namespace App::EventBonusList
{

void Register();

}

#pragma once

#include <string>

namespace App::Common::Advertising
{

/// Tells the player why a rewarded advert would not show, by the service's code.
std::string AdErrorMessage(int errorCode);

}

/*
 * Requests the advertising identifier and keeps the answer in a shared service, because it arrives
 * through a callback while GetADID must return at once.
 */
#include "Vestra/Native/ATTCheck.h"

#include "Engine/Core/Container.h"
#include "Platform/AppServices.h"

namespace Vestra::Native::ATTCheck
{

namespace
{

struct LastAnswer
{
    std::string adid;
};

}

void InitializeADIDAsync()
{
    Resolve<Platform::IAdvertisingId>().Request(
        [](const Platform::AdvertisingIdentifier& answer) { Service<LastAnswer>().adid = answer.identifier; });
}

std::string GetADID()
{
    return Service<LastAnswer>().adid;
}

}

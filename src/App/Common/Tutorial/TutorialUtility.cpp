/*
 * Unloads the tutorial's built-in packages by the codes in `binderList`.
 */
#include "App/Common/Tutorial/TutorialUtility.h"

#include "Vestra/ResourceData/ResourceDataManager.h"

namespace App::Common::Tutorial
{

Routine TutorialUtility::UnloadTutorialBuiltinResource(
    Ref<Vestra::ResourceData::ResourceDataManager> resourceDataManager)
{
    if (!binderList)
        co_return;

    std::vector<std::string> codes;
    for (const auto& [code, binder] : *binderList)
        codes.push_back(code);
    co_await resourceDataManager->UnloadPackage(std::move(codes));
    // Dropped only once the unload has ended; a later call then finds no list and returns at once.
    binderList.reset();
}

}

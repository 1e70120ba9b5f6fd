#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::CollectEvent
{

class CollectEventFirstPresentModalContent : public Component
{
public:
    Ref<RawImage> itemThumbnailImage;
    Ref<CommonText> itemName;
    Ref<CommonText> itemText;
    Ref<CommonText> topInfoText;
    Ref<CommonText> bottomInfoText;
};

/// The event item that a player who has just entered a collect event receives, and how many.
class CollectEventFirstPresentModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr const char* ModalTitle = "COLLECT_EVENT_FIRST_PRESENT_TITLE";
        static constexpr const char* TopText = "COLLECT_EVENT_FIRST_PRESENT_MODAL_TOP_TEXT";
        static constexpr const char* ButtonText = "COLLECT_EVENT_FIRST_PRESENT_MODAL_BUTTON_TEXT";
    };

    static Node Make();

    /// A picture that cannot be had leaves its place empty; the dialog opens all the same.
    Routine SetupToShow(std::string imageFilename, std::string collectItemName, int collectItemCount,
                        std::string collectItemDescription, std::string bottomInfo, Action closeAction);
    void Close(Action action = {});

    Ref<CollectEventFirstPresentModalContent> modalContent;
    const std::vector<Package> usePackageList{Package::TextureItem};

private:
    Inject<LanguageManager> languageManager;
    Inject<CommonModalController> commonModalController;
    Inject<PackageDataManager> packageDataManager;
};

}

namespace App
{
using CommonUI::CollectEvent::CollectEventFirstPresentModalController;
}

#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/Component.h"

namespace App::PartyEvent
{

class PartyEventFirstPresentModalContent : public Component
{
public:
    Ref<RawImage> itemThumbnailImage;
    Ref<CommonText> itemText;
    Ref<CommonText> itemName;
    Ref<CommonText> topInfoText;
};

/// One received item, with a line above it: the party event's join and login bonuses. The caller chooses the texts.
class PartyEventFirstPresentModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char ButtonText[] = "PARTY_EVENT_FIRST_PRESENT_MODAL_BUTTON_TEXT";
    };

    static Node Make();

    /// `closeAction` runs once the button has closed the dialog.
    Routine SetupToShow(std::string title, std::string topInfo, std::string imageFilename, std::string itemName,
                        std::string itemDescription, Action closeAction);
    void Close(Action action = {});

    Ref<PartyEventFirstPresentModalContent> modalContent;
    const std::vector<Package> usePackageList{Package::TextureItem};

private:
    Inject<LanguageManager> language;
    Inject<CommonModalController> frame;
    Inject<PackageDataManager> packages;
};

}

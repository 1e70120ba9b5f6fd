#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventReward.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::Common::ResourceDataRequest
{
struct ScenarioTexturePackage;
struct PackageTextureStoryBg;
}

namespace App::CommonUI
{
class CharacterViewController;
}

namespace Vestra::CommonUI
{
class GaussianBlur;
}

namespace App::EpilogueShop
{

/// The set item's picture with its count and story mark: an epilogue's own, and the all-epilogues bonus.
class ScenarioEventEpilogueShopBonusCell : public Component
{
public:
    Ref<RawImage> ItemRawImage;
    Ref<CommonText> CounterText;
    Ref<SceneObject> StoryIconObject;
};

/// The packages that the cards read their backgrounds from, found before any card starts: while a card's character
/// loads, a package cannot be found by its class.
struct EpilogueCardPackages
{
    Ref<Common::ResourceDataRequest::ScenarioTexturePackage> event;
    Ref<Common::ResourceDataRequest::PackageTextureStoryBg> storyBg;
};

/// One epilogue's card: the partner over a background, the epilogue's name, its preview and a notice.
class ScenarioEventEpilogueCharaDetailGridViewCell : public Component
{
public:
    using Epilog = Common::Api::EventMst::ScenarioEvent::EventEpilogInfo::Epilog;
    using ItemType = Common::Api::EventReward::ItemType;
    using EventType = Common::Api::EventMst::ScenarioEvent::EventType;

    struct LocalizeKey
    {
        static constexpr char EpilogueName[] = "SCENARIO_EVENT_EPILOGUE_SHOP_EPILOGUE_NAME";
        static constexpr char EpilogueAlert[] = "SCENARIO_EVENT_EPILOGUE_SHOP_EPILOGUE_ALERT";
    };

    /// One shown epilogue, as the shop, the cards and the dialogs read it.
    struct EpilogueCharaDetailGridViewCellData
    {
        Epilog EpilogueData;
        /// In a group event the drawn member's.
        std::string CharaName;
        /// None when the epilogue comes with no set item.
        TexturePtr BonusThumbnail;
        std::string CharaImageCd;
        /// Empty for the event's home-page background.
        std::string BgCd;
        Common::Api::EventReward::ItemType ItemType = Common::Api::EventReward::ItemType::Item;
        std::string ItemName;
        std::string CharaCd;
        std::int64_t ItemCount = 1;
        int Rarity = 0;
        int Charm = 0;
        bool IsStoryIcon = false;
        /// Shown instead of the chara's name in a group event.
        std::string RouteName;
        Common::Api::EventMst::ScenarioEvent::EventType EventType =
            Common::Api::EventMst::ScenarioEvent::EventType::Normal;
    };

    Routine SetupCell(EpilogueCharaDetailGridViewCellData entry, EpilogueCardPackages packages);

    Ref<RawImage> _bgImage;
    Ref<Vestra::CommonUI::GaussianBlur> _bgBlur;
    Ref<CommonUI::CharacterViewController> _characterViewController;
    Ref<CommonText> _epilogueTitleText;
    Ref<CommonText> _epilogueInfoText;
    Ref<CommonText> _epilogueAlertText;

private:
    Routine LoadBackground(std::string bgCd, EpilogueCardPackages packages);

    Inject<Common::Events::CommonEventManager> events;
    Inject<LanguageManager> language;
};

using EpilogueEntry = ScenarioEventEpilogueCharaDetailGridViewCell::EpilogueCharaDetailGridViewCellData;

}

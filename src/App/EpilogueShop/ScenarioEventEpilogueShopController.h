/*
 * Declares the component behind the epilogue shop screen, with the widgets it drives and the state
 * its routines hand on to each other. OnStart launches Init, and the button handlers lead to
 * dialogs, other scenes or a reload. The private routines are coroutines that run over several
 * frames, so arguments needed after a wait are passed by value. The masters, the purchase record
 * and the entries are refreshed together, at the start and after a purchase, and should not be
 * mixed across a reload.
 */
#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/EpilogueShop/ScenarioEventEpilogueCharaDetailGridViewCell.h"
#include "App/Navigation/EpilogueShop.h"

namespace App::Common::Api
{
class AbstractApiRequestBase;
}

namespace App::Common::Chrome
{
class HeaderController;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::CommonUI
{
class EventCarouselController;
}

namespace App::CommonUI::EventBonus
{
class EventBonusPopupController;
}

namespace App::EpilogueShop
{

/// The strip of epilogue cards.
using ScenarioEventEpilogueCharaViewController = CommonUI::EventCarouselController;

// The two modals are held through Ref alone, so their names suffice here; the source file includes
// their definitions.
class ScenarioEventConfirmBuyEpilogueModalController;
class ScenarioEventEpilogueBonusDetailModalController;

/// Where the player buys a story event's epilogues with gems, one a partner (or a route, in a group event), in events
/// of every kind.
class ScenarioEventEpilogueShopController : public Component
{
public:
    using SceneParam = Navigation::ScenarioEventEpilogueShop::SceneParam;
    using Epilog = ScenarioEventEpilogueCharaDetailGridViewCell::Epilog;
    using ItemType = ScenarioEventEpilogueCharaDetailGridViewCell::ItemType;
    using PurchaseStatusType = Common::Api::EventEpilogueGet::PurchaseStatusType;

    // Keys of the localized texts. The ones with Group in their name replace their plain
    // counterparts in a group event, as SetupButton and OnClickBuyEpilogueButton choose by event
    // type.
    struct LocalizeKey
    {
        static constexpr char Title[] = "SCENARIO_EVENT_EPILOGUE_SHOP_TITLE";
        static constexpr char TopLabel[] = "SCENARIO_EVENT_EPILOGUE_SHOP_TOP_LABEL";
        static constexpr char GroupTopLabel[] = "SCENARIO_EVENT_EPILOGUE_SHOP_GROUP_TOP_LABEL";
        static constexpr char FreeDigest[] = "SCENARIO_EVENT_EPILOGUE_SHOP_FREE_DIGEST";
        static constexpr char GroupFreeDigest[] = "SCENARIO_EVENT_EPILOGUE_SHOP_GROUP_FREE_DIGEST";
        static constexpr char NotClearEndTitle[] = "SCENARIO_EVENT_NOT_CLEAR_END_EPILOGUE_MODAL_TITLE";
        static constexpr char NotClearEndMessage[] = "SCENARIO_EVENT_NOT_CLEAR_END_EPILOGUE_MODAL_MESSAGE";
        static constexpr char GroupNotClearEndMessage[] = "SCENARIO_EVENT_NOT_CLEAR_END_EPILOGUE_MODAL_GROUP_MESSAGE";
        static constexpr char BonusDetailCount[] = "SCENARIO_EVENT_EPILOGUE_BONUS_DETAIL_COUNT";
        static constexpr char Times[] = "TIMES_STRING";
    };

    /// The offer of the entry that the strip shows.
    void SetupButton(int cellIndex, const EpilogueEntry& entry);
    // Asks the rules afresh each time, so the answer follows the latest purchase record.
    PurchaseStatusType PurchaseStatus(const EpilogueEntry& entry) const;
    void ReloadEpilogueShopList();
    void OnClickBuyEpilogueButton(EpilogueEntry entry);
    // Called with the purchase result from the confirm dialog; it ends in a reload with or without
    // a popup.
    Routine StartBonusEffect(Common::Api::ShopBuyItem shopBuyItem);
    void OnClickFreeDigestButton(const Epilog& epilogue);
    void OnClickTransitionButton(const Epilog& epilogue);
    // With isAll true the dialog is told that the bonus is the one for all epilogues, not that of
    // a single entry.
    void OnClickBonusThumbnail(ItemType itemType, std::int64_t itemCount, const std::string& itemName,
                               TexturePtr thumbnail, int rarity, int charm, bool isAll, bool isStoryIcon);
    void ShowMessageModal(const std::string& message, const std::string& title, Action callback = {});
    void OnBackButton();

    // The reference stays valid for the controller's life, but its elements do not: a reload
    // clears the vector and fills it again.
    const std::vector<EpilogueEntry>& Entries() const { return _charaDetailGridViewCellDatas; }

    // This button and the next two share one place in the offer; SetupButton activates the one
    // that fits the purchase status and hides the others.
    Ref<CommonButton> _buyEpilogueButton;
    Ref<CommonButton> _canNotBuyEpilogueButton;
    Ref<CommonButton> _transitionButton;
    Ref<CommonText> _buyEpiloguePriceText;
    Ref<CommonText> _canNotBuyEpiloguePriceText;
    Ref<CommonButton> _freeDigestButton;
    Ref<CommonText> _freeDigestButtonText;
    // Hidden for an entry without a bonus picture.
    Ref<SceneObject> _scenarioEventEpilogueShopBonusObject;
    Ref<ScenarioEventEpilogueShopBonusCell> _scenarioEventEpilogueShopBonusCell;
    Ref<CommonButton> _bonusItemButton;
    // Set once by Init's run of SetupAllEpilogueBonus and left alone by a reload.
    Ref<SceneObject> allEpilogueBonus;
    Ref<ScenarioEventEpilogueShopBonusCell> _scenarioEventAllEpilogueShopBonusCell;
    Ref<CommonButton> _allBonusItemButton;
    Ref<CommonText> topLabelText;
    Ref<RawImage> _logoImage;
    Ref<SceneObject> _root;
    /// The offer beneath the strip; hidden while the event has no epilogue to show.
    Ref<SceneObject> _offerArea;
    Ref<ScenarioEventEpilogueCharaViewController> _charaViewController;
    // A template: PlayTalk instantiates a copy for each digest.
    Ref<Common::StoryPlayer::CommonStoryPlayerController> _commonStoryPlayer;
    Ref<ScenarioEventConfirmBuyEpilogueModalController> _scenarioEventConfirmBuyEpilogueModalController;
    Ref<ScenarioEventEpilogueBonusDetailModalController> _scenarioEventEpilogueBonusDetailModalController;
    Ref<CommonUI::EventBonus::EventBonusPopupController> _scenarioEventBonusPopupController;

protected:
    void OnStart() override { StartRoutine(Init()); }
    void OnDestroyed() override;

private:
    Routine Init();
    /// False when the screen stops, with a notice shown.
    /// Loads the packages and sends the shop's request; after a failed status the facade's handling follows it.
    Routine LoadShop(std::shared_ptr<bool> isLoaded);
    // Needs the event request to have finished, since it asks the facade about the event's
    // periods.
    bool IsShopOpen() const;
    void OnShopRequestFailed(const Common::Api::AbstractApiRequestBase& request);
    // Must run before SetupCharacterCell, which dereferences the masters that this sets.
    void ReadRecords();
    Routine SetupCharacterCell();
    // Appends the entry to the list itself once the picture has come, so the caller must await it
    // before reading the list.
    Routine LoadEntryThumbnail(EpilogueEntry entry, Common::Api::EventReward reward, std::string imageFilename);
    Routine ShowCards();
    void ShowOffer();
    Routine SetupAllEpilogueBonus();
    Routine BuyEpilogue(EpilogueEntry entry);
    Routine Reload();
    Routine PlayTalk(std::string ticketCd);
    std::string NameOfChara(const std::string& charaCd) const;

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    Inject<TextModalController> _messageModal;
    Inject<SystemSoundManager> sound;
    Inject<Common::Events::CommonEventManager> events;
    Inject<Common::Chrome::HeaderController> header;

    SceneParam param;
    // The packages needed for every event; Init appends the event's own, and OnDestroyed unloads
    // the whole list.
    std::vector<Package> _packageList{Package::TextureChara, Package::TextureItem,    Package::TextureAvatar,
                                      Package::TextureCard,  Package::TextureStoryBg, Package::TextureStoryChara,
                                      Package::TextureStill};
    // Null until the first ReadRecords; the handlers that use it are attached after that.
    Common::Events::BonusMastersPtr masters;
    Common::Api::EventEpilogueGet _eventEpilogueGet;
    std::vector<EpilogueEntry> _charaDetailGridViewCellDatas;
    // The page whose offer is shown. It survives a reload, where ShowOffer clamps it to the new
    // list.
    int _cellIndex = 0;
};

Node ScenarioEventEpilogueShopLayout(ScenarioEventEpilogueShopController& c);

}

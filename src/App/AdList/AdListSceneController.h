/*
 * Declares the advert list screen and the two rules it applies to server data: which reward an
 * answer holds and whether an offer can be pressed. The controller starts its own loading in
 * OnStart and keeps the server's answers as members, which its routines share. Dialogs and cells
 * are linked through references, while the common services are injected.
 */
#pragma once

#include "App/Common/Api/Response/AdNetwork.h"
#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"

namespace Vestra::HTTPCommunication
{
class WWWClientConf;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::AdList
{

class AdListCellItem;
class AdTipsDisplayController;
class AdlistStoryConfirmModalController;
class AdlistMinigameConfirmModalController;
class AdlistMinigameRewardModalController;
class AdListRouletteRewardPopupController;

/// What a save answer gave, in the order in which the screen looks: tickets first.
enum class RewardKind
{
    Tickets,
    Stamina,
    PartyStamina,
    Present,
    None
};

// Gives None when no amount was granted and the present code is empty.
RewardKind RewardOf(const Api::AdNetworkSave& save);
/// Whether the offer can be taken now.
bool IsPressable(const Api::AdNetworkList::AdNetwork& offer);

/// Rewarded videos that the player may watch for a reward the server grants.
class AdListSceneController : public Component
{
public:
    // The offer's code fills the placeholder: a code of "abc" gives "/button/abc.png".
    static constexpr char ButtonPathFormat[] = "/button/{0}.png";

    // The list as last received; a successful save replaces it, so a reference kept by the caller
    // then sees the new offers.
    const Api::AdNetworkList& Offers() const { return adNetworkList; }

    // Copied once per offer under cellParent.
    Ref<AdListCellItem> cellTemplate;
    Ref<SceneObject> cellParent;
    Ref<SceneObject> rewardButton;
    Ref<AdTipsDisplayController> tipsDisplay;
    Ref<AdlistStoryConfirmModalController> storyConfirmModal;
    Ref<AdlistMinigameConfirmModalController> minigameConfirmModal;
    Ref<AdlistMinigameRewardModalController> minigameRewardModal;
    Ref<AdListRouletteRewardPopupController> rouletteRewardPopup;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> webViewModal;

protected:
    // Starts the loading and returns at once, so the members filled by LoadList are still empty
    // just after the start.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    /// Whether the list came.
    Routine LoadList();
    Routine BuildList();
    // Both arguments are copies, which the routine needs while it waits for the picture.
    Routine SetUpCell(Ref<AdListCellItem> cell, Api::AdNetworkList::AdNetwork offer);
    std::string PartyEventCd() const;
    void OnTapOffer(const Api::AdNetworkList::AdNetwork& offer);
    void Watch();
    void OnFailedToDisplay(const std::string& adUnitId, int errorCode);
    void OnReceivedReward(const std::string& adUnitId, const std::string& rewardName, const std::string& adInfo);
    Routine Save(std::string adInfo);
    void ShowRefusal(const std::string& message);
    void ShowReward(Api::AdNetworkSave save);
    Routine ShowPresent(Api::AdNetworkSave save);
    void OnRewardClosed();
    void ShowHelp();

    Inject<PackageDataManager> packages;
    Inject<ApiRequestManager> api;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<AppSceneManager> sceneManager;
    Inject<SystemSoundManager> sound;
    Inject<CommonModalController> frame;
    Inject<TextModalController> textModal;
    Inject<Vestra::HTTPCommunication::WWWClientConf> conf;

    // The cells of the latest build, kept so that the next build can destroy them.
    std::vector<Ref<AdListCellItem>> cells;
    Api::PresentMst presentMst;
    Api::ItemMst itemMst;
    Api::CardMst cardMst;
    Api::AvatarMst avatarMst;
    Api::AdNetworkTipsMst tipsMst;
    Api::AdNetworkList adNetworkList;
    Api::UserStatus userStatus;
    // Empty when no party event was active at loading. A later save fills it if an event is active
    // by then.
    std::optional<Api::PartyUserStatus> partyUserStatus;
    // The offer tapped last. It must not change between the tap and Save, which sends its code to
    // the server.
    Api::AdNetworkList::AdNetwork currentAdNetwork;
    // Set by LoadList and read by Initialize, since a routine hands back no result of its own
    // here.
    bool isLoaded = false;
};

Node AdListLayout(AdListSceneController& c);

}

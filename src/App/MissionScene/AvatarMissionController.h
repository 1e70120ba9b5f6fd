/*
 * Declares a mission screen on which the player compares a premium and a normal outfit, tries them
 * on, buys or changes into one, and goes on to the challenge. AvatarMissionLayout fills the public
 * Ref fields and routes the tabs to ChangeTub and the apply and buy buttons to Apply. OnStart runs
 * Initialize as a routine, since loading spans frames. A bool isPremium picks the side throughout,
 * so the two outfits share most methods and differ by that flag.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserAvatarItem.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/MissionScene/MissionController.h"
#include "Engine/Render/Texture.h"

namespace App::Common::Animation
{
class AnimatorRunner;
}

namespace App::Common::Chrome
{
class HeaderController;
}

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::BuyAvatarModal
{
class BuyAvatarModalController;
}

namespace App::MissionScene
{

class AvatarItemView;
class AvatarMissionAvatarViewController;
class AvatarMissionChallengeConfirm;
class FinishChangeAvatarController;
class MissionClearController;
class NormalResultInfo;
class PremiumResultInfo;

/// The apply and buy buttons of an avatar mission, whose face follows the shown outfit's state.
class AvatarMissionButtonController : public Component
{
public:
    // What a click on the current button means. The layout binds all three buttons to the same
    // Apply, which takes no argument, so the click itself does not tell which step the player
    // asked for.
    enum class ApplyState
    {
        Disabled,
        Try,
        PutOn,
        Challenge,
        Buy,
        SelectPremium,
        SelectNormal
    };

    // Text keys, not display texts. The layout creates both apply buttons with an empty label, so
    // their words have to be set at run time, while the buy button has its own fixed key there.
    struct LocalizeKey
    {
        static constexpr const char* FinishOutfit = "STORY_MISSION_AVATAR_FINISH_OUTFIT";
        static constexpr const char* Challenge = "STORY_MISSION_AVATAR_CHALLENGE";
        static constexpr const char* TryBuy = "STORY_MISSION_AVATAR_TRY_BUY";
        static constexpr const char* PremiumSelect = "STORY_MISSION_AVATAR_PREMIUM_SELECT";
        static constexpr const char* NormalSelect = "STORY_MISSION_AVATAR_NORMAL_SELECT";
    };

    void Initialize();
    void Select(bool isPremium);
    void TryAvatar(bool isPremium);
    void PutOnAvatar(bool isPremium);
    void BuyAvatar(bool isPremium);
    void Challenge(bool isPremium);
    void SetButtonFace(const Ref<CommonButton>& button, const char* key);

    bool IsPremium = false;
    // Starts as Disabled, in step with the apply buttons, which have no label at first.
    ApplyState State = ApplyState::Disabled;

    // The layout stacks these three in one place, so two active at once would cover each other.
    Ref<CommonButton> normalApplyButton;
    Ref<CommonButton> premiumApplyButton;
    Ref<CommonButton> buyButton;

private:
    /// Shows only the tab's apply button, with that face.
    void ShowApply(bool isPremium, ApplyState state, const char* key);

    Inject<LanguageManager> language;
};

/// Dress the avatar in one of the mission's two outfits, buying it first if need be, then challenge the mission; the
/// outfit chosen decides the bonus story that follows.
class AvatarMissionController : public MissionController
{
public:
    // The order matches the ribbons in the layout's TagSwitch: TryPremium is 2, and the third
    // ribbon is the one for trying the premium outfit. Change both together.
    enum class ViewMode
    {
        TopPremium,
        TopNormal,
        TryPremium,
        TryNormal
    };

    // Same order as the two looks in the layout's BgSwitch: Avatar, 0, is the empty node and
    // Common, 1, the boutique picture.
    enum class BgMode
    {
        Avatar,
        Common
    };

    // Two flags, because an owned outfit need not be the one worn. The default means neither.
    struct WearingState
    {
        bool IsOwn = false;
        bool IsWearing = false;
    };

    struct LocalizeKey
    {
        static constexpr const char* Cancel = "CANCEL";
        static constexpr const char* Challenge = "STORY_MISSION_AVATAR_CHALLENGE";
        static constexpr const char* Change = "STORY_MISSION_AVATAR_CHANGE";
        static constexpr const char* ChallengeConfirmTitle = "STORY_MISSION_AVATAR_CHALLENGE_CONFIRM_TITLE";
        static constexpr const char* Normal = "NORMAL";
        static constexpr const char* Premium = "PREMIUM";
        static constexpr const char* BuyTitle = "STORY_MISSION_AVATAR_BUY_TITLE";
        static constexpr const char* ChallengeConfirmTitlePremium =
            "STORY_MISSION_AVATAR_CHALLENGE_CONFIRM_TITLE_PREMIUM";
        static constexpr const char* ChallengeConfirmTitleNormal =
            "STORY_MISSION_AVATAR_CHALLENGE_CONFIRM_TITLE_NORMAL";
        static constexpr const char* ChallengeConfirmMessagePremium =
            "STORY_MISSION_AVATAR_CHALLENGE_CONFIRM_MESSAGE_PREMIUM";
        static constexpr const char* ChallengeConfirmMessageNormal =
            "STORY_MISSION_AVATAR_CHALLENGE_CONFIRM_MESSAGE_NORMAL";
        static constexpr const char* TokushohoButton = "TOKUSHOHO_BUTTON";
        static constexpr const char* TokushohoBuyCountOneText = "TOKUSHOHO_BUY_COUNT_ONE_TEXT";
    };

    void OnBecomeVisible() override;
    // Bound to both tabs with the flag fixed in the action: true from the premium tab, false from
    // the normal one. It can also come for the tab that is already shown.
    void ChangeTub(bool isPremium);
    void Apply();
    void OnClickTokushohoPopup();
    void OnBoughtAvatar(CommonUI::BuyAvatarModal::BuyAvatarModalController& dialog, const Api::ShopBuyItem& bought);
    WearingState WearingStateOf(const std::string& avatarItemCd) const;

    Ref<AvatarMissionAvatarViewController> avatarView;
    // This and finishChangeTemplate are registered by the layout as templates instead of being
    // added to the tree, as is challengeConfirm.
    Ref<MissionClearController> clearScreenTemplate;
    Ref<FinishChangeAvatarController> finishChangeTemplate;
    // An empty node that fills the screen, added after the controls and before the buy dialog.
    Ref<SceneObject> ContentParent;
    Ref<AvatarItemView> premiumItemView;
    Ref<AvatarItemView> normalItemView;
    Ref<PremiumResultInfo> premiumResultInfo;
    Ref<NormalResultInfo> normalResultInfo;
    Ref<AvatarMissionButtonController> buttonController;
    Ref<RawImage> partnerImage;
    Ref<Common::Animation::AnimatorRunner> animatorRunner;
    Ref<CommonButton> premiumTabButton;
    Ref<CommonButton> normalTabButton;
    Ref<CommonUI::SwitchToggle> tagToggle;
    Ref<CommonUI::SwitchToggle> bgToggle;
    Ref<AvatarMissionChallengeConfirm> challengeConfirm;
    Ref<CommonUI::BuyAvatarModal::BuyAvatarModalController> buyAvatarModal;

protected:
    void OnCreated() override;
    // OnStart cannot wait itself, so the work that needs co_await goes into a routine.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void ChangeTubPremium();
    void ChangeTubNormal();
    void ShowTop(bool isPremium);
    void TryPremiumAvatar();
    void TryNormalAvatar();
    void ShowTry(bool isPremium);
    void SetupViewMode(ViewMode mode);
    void CheckOutfit();
    void UpdateOwnStates();
    Routine RestoreOutfit();
    // The code is taken by value: a routine goes on after its caller has moved on, and a reference
    // could dangle after the first wait. AfterPurchase takes the bought item by value for the same
    // reason.
    Routine TryOn(std::string avatarItemCd);
    void SetupItemCards();
    void SetTopBackHandling();
    void SetTryBackHandling(bool isPremium);
    void SetBackAction(Action action);
    Api::UserAvatarItemPtr TabItem() const;
    Routine ChangeIntoTabItem();
    void CloseOverlay(Action then);
    void OpenChallengeConfirm();
    void OpenBuyDialog();
    Routine BuyDialog();
    Routine AfterPurchase(Api::ShopBuyItem bought);
    Routine ChallengeMission();
    Routine ShowClear();

    Inject<ICommonUIManager> ui;
    Inject<Common::UI::CommonModalController> modalFrame;
    Inject<PackageDataManager> packages;
    Inject<VestraAppManager> appManager;
    Inject<AppSceneManager> sceneManager;
    Inject<Common::Events::CollectEventManager> collectEvent;
    Inject<Common::Chrome::HeaderController> header;

    Api::UserAvatarItemPtr avatarForPremium;
    Api::UserAvatarItemPtr avatarForNormal;
    Ref<FinishChangeAvatarController> finishChangeAvatar;
    Api::CharaMst charaMst;
    TexturePtr partnerTexture;
    // The premium side is the starting one, as it is first in ViewMode.
    bool selectPremium = true;
    std::vector<Package> packageList;
    bool isChangeAvatar = false;
};

// Writes into the Ref fields of c and binds button actions to its address, so c must outlive the
// nodes returned.
Node AvatarMissionLayout(AvatarMissionController& c);

}

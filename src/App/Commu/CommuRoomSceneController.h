/*
 * Runs the scene of one character's room, from loading it to handing out rewards, playing stories
 * and breaking the level limit. The engine calls OnStart, which launches Initialize as a routine,
 * and the other private steps read the masters and statuses held as fields here. The public Ref
 * fields are slots for CommuRoomLayout, which gets the controller by reference and is the builder
 * that Register gives to the scene service. Work that may wait is declared as a Routine and takes
 * its arguments by value, because a routine can outlive the caller's variables.
 */
#pragma once

#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/CommuGauge/CommuLevelGauge.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Commu/CommuConfirmLimitbreakModalController.h"
#include "App/Commu/CommuPopups.h"
#include "App/Commu/CommuReward.h"
#include "App/Commu/CommuRoomMessages.h"
#include "App/Commu/HowToGetDialog.h"
#include "Engine/UI/LayoutGroups.h"

namespace App::Commu
{

/// One character's room: how close the player has come, what the character says, and the rewards of each level.
class CommuRoomSceneController : public Component
{
public:
    /// A room that works stays at `Initalize`; only a failed entry ends it.
    enum class Status
    {
        None,
        Initalize,
        End
    };

    // Public and without arguments, so that the layout can bind them to buttons.
    void OnHelpButton();
    void OnClickCommuLimitbreak();
    /// For a point-of-view story whose character has no main story yet.
    void ShowNotReleased();

    // Holds None until entering sets another value.
    Status currentStatus = Status::None;

    Ref<CharacterViewController> characterView;
    Ref<RawImage> bgImage;
    Ref<CommonText> mentalText;
    Ref<CommuRoomMessages> messages;
    Ref<CommuLevelGauge> commuLevelGauge;
    Ref<CommonButton> limitbreakButton;
    /// Shown in the button's place.
    std::vector<Ref<SceneObject>> limitbreakDisableObjects;

    Ref<ScrollRect> bonusScrollRect;
    Ref<VerticalLayoutGroup> bonusLayoutGroup;
    Ref<CanvasGroup> bonusListCanvasGroup;
    Ref<CommuRoomRewardCellItem> rewardItemBase;
    Ref<SceneObject> rewardItemParent;

    Ref<CommuBonusGetPopupController> bonusGetPopup;
    Ref<CommuConfirmLimitbreakModalController> confirmLimitbreakModal;
    Ref<CommuCompleteLimitbreakPopupController> completeLimitbreakPopup;
    // Its Show copies the user status it is given, so a later change to userStatus does not reach
    // a dialog already open.
    Ref<HowToGetDialog> howToGetDialog;
    Ref<ItemDetailModalController> itemDetailModal;
    Ref<CardDetailPopupController> cardDetailPopup;
    Ref<LetterDetailPopupController> letterPopup;
    Ref<BasicWebViewModalController> webViewModal;
    Ref<CommonStoryPlayerController> commonStoryPlayer;

protected:
    // OnStart does not wait for Initialize to finish, so code that runs soon after it can still
    // find the fields below at their defaults.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    // Bundles what a click on one reward needs, so that a handler has no need to look the bonus up
    // again by level or index.
    struct RewardRow
    {
        Api::CommuMst::Bonus bonus;
        CommuReward reward;
        CommuRoomRewardCellItem::Type type;
        TexturePtr thumbnail;
    };

    // Entering
    Routine Initialize();
    // Returns void and so cannot await anything: whatever it reads must already be there when it
    // is called.
    void ReadRecords();
    Routine Furnish();
    void SetGauge();
    std::vector<Api::VoiceMst::Voice> VoicesOfLevel() const;
    Routine PlayLevelUp();
    void Greet();
    Routine LaunchToasts();
    void FadeIn();
    // The texture slot is passed as a raw pointer and must stay put until the routine ends. A
    // field of this controller will do; an element of a vector that may still grow will not, since
    // growth moves it.
    Routine LoadPicture(TexturePtr* texture, Package package, std::string path);

    // Rewards
    Routine ViewBonusList();
    Routine AddRewardCell(Api::CommuMst::Bonus bonus);
    void ScrollToWaitingReward();
    void RebuildBonusList();
    void OnClickReward(const RewardRow& row);
    // Takes its own copy of the row, unlike OnClickReward, so the row stays valid across a wait
    // even if the list is rebuilt meanwhile.
    Routine CanReceiveClickAction(RewardRow row);
    void CannotReceiveClickAction(int level);
    void OpenReceived(const RewardRow& row);
    Routine OpenLetter(Api::LetterMst::Letter letter);

    // Stories
    void PlayStory(const Api::StorySpecialMst::SpecialStory& story);
    // The ticket code and the end action are copies too, as both may be needed long after the
    // caller has returned.
    Routine CoPlayStory(std::string ticketCd, UIMode uiMode, Action endAction);
    void OnStoryEnded(const Action& endAction);

    // The limit break
    void SetLimitbreak();
    /// Empty when no limit break starts right above the current level.
    std::vector<Api::CommuMst::RequiredItem> LimitbreakPrice() const;
    Routine ConfirmLimitbreak(std::vector<Api::CommuMst::RequiredItem> price);
    Routine BreakLimit();
    void OnLimitbreakStoryEnded();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<TextModalController> textModal;
    Inject<PanelChallengeModelessController> panelChallengeToasts;
    Inject<TitleModelessController> titleToasts;

    std::string charaCd;
    CommuRoomMasters masters;
    Api::CommuMst::Chara commuCharaMst;
    Api::CommuCharaStatus commuStatus;
    Api::LetterList letterList;
    Api::UserStatus userStatus;
    Api::StoryListSpecial storyListSpecial;
    /// As it was on entering.
    Api::ItemList itemList;
    // Starts at 0, so before it is set even level 1 would compare as past the maximum.
    int commuMaxLevel = 0;
    std::vector<Ref<CommuRoomRewardCellItem>> listCommuRoomRewardCell;
    RoutineHandle listing;
    TexturePtr textureCommuLevelGaugeName;
};

Node CommuRoomLayout(CommuRoomSceneController& c);

}

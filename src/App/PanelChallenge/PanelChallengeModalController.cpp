/*
 * Runs the dialogs of a panel challenge: the condition of a panel with a button that leads to
 * another scene, the receipt of a cleared panel's present, and the popup for a whole board. They
 * hold input, load the present's name and picture through GetPresentItemInfo, fill the view and
 * then show it. The receipt asks the server first, and closing its dialog leads on to the board's
 * popup when the response reports an all-clear. `panelShown` carries the panel from the condition
 * dialog to its button, which is pressed after the routine has ended.
 */
#include "App/PanelChallenge/PanelChallengeModalController.h"

#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/Api/Request/MissionRequests.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/Collection.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/Navigation.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Navigation/Story.h"
#include "App/PanelChallenge/PanelChallengeSceneController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Data/Format.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"

namespace App::PanelChallenge
{

namespace
{

using Self = PanelChallengeModalController;
namespace Packages = Common::ResourceDataRequest;
using PresentInfo = Api::PanelChallengeMst::PresentInfo;

constexpr char CollectCategoryType[] = "collect";

// Takes both the parameter object and its flag: an object whose `param_exists` is 0 counts as
// having no parameters, since Exist is 1.
bool HasParams(const Api::PanelChallengeMst::Scene& target)
{
    return target.scene_params && target.scene_params.param_exists == static_cast<int>(Self::ParamExistsType::Exist);
}

}

// A count of 0, which stands for a present without a record, leaves the bare name; from 1 on, the
// separator text and the formatted number follow it.
std::string PresentName(const std::string& name, std::int64_t count)
{
    return count >= 1 ? name + LanguageManager::Instance().LocalizeText("TIMES_STRING") + FormatValue(count, "N0")
                      : name;
}

std::optional<std::string> JumpSceneOf(const Api::PanelChallengeMst::Scene& target)
{
    namespace Name = SceneConst::Name;
    if (HasParams(target))
    {
        // OnTransitionButton can hand parameters to just these three scenes, and its last branch
        // takes whatever is not one of the first two. A name added here needs a branch there as
        // well.
        const bool isListed = target.scene_name == Name::GachaScene ||
                              target.scene_name == Name::CollectionSavedStoryScene ||
                              target.scene_name == Name::ScenarioEventMyPageScene;
        return isListed ? std::optional(target.scene_name) : std::nullopt;
    }
    if (target.scene_name == Self::TransitionSceneNone)
        return std::nullopt;
    // A name from the server is opened only when some feature has registered it.
    const bool isKnown = target.scene_name == Name::GachaScene || target.scene_name == Name::StoryScene ||
                         target.scene_name == Name::MinigameTopScene;
    // The three known scenes pass without a registry check because OnTransitionButton opens them
    // through navigation functions of their own. Any other name goes straight to Open, so it has
    // to be registered.
    return isKnown || Navigation::IsRegistered(target.scene_name) ? std::optional(target.scene_name) : std::nullopt;
}

// The popup of a whole board

void PanelChallengeCompletePopupContentItem::Setup(TexturePtr thumbnail, const std::string& name,
                                                   const std::string& description, Action onTap)
{
    itemImage->SetTexture(std::move(thumbnail));
    itemName->SetText(name);
    descriptionText->SetText(description);
    tapButton->onClick.Set(std::move(onTap));
}

void PanelChallengeCompletePopupContentItem::Play()
{
    simpleAnimation->Play(AnimationName);
    alphaAnimation->Play();
}

void PanelChallengeCompletePopupController::Show(TexturePtr thumbnail, const std::string& name,
                                                 const std::string& description)
{
    ui->InputNG();
    frame->SetupBegin({});
    const auto view = frame->SetupViewContent(content);
    view->Setup(std::move(thumbnail), name, description, Guard(this, [this] { frame->Close(); }));
    frame->Show();
    // The glow does not start by itself, so the view is told to play once the frame is showing it.
    view->Play();
}

// The dialogs of a panel

const PanelChallengeDatabase& PanelChallengeModalController::Database() const
{
    // The data belongs to the scene controller, which is looked up among the parents on each call.
    // This component therefore works only beneath such a controller.
    return Owner()->GetComponentInParent<PanelChallengeSceneController>()->Database();
}

// The present is taken by value because the routine goes on after its awaits, when a caller's
// reference might be gone. The result travels through a shared pointer, as a routine has no return
// value to carry it; callers read it after awaiting this one.
Routine PanelChallengeModalController::GetPresentItemInfo(PresentInfo present, std::shared_ptr<PresentShown> shown)
{
    const PanelChallengeDatabase& data = Database();
    const Api::PresentMst::Present* record = data.PresentMst.GetByPresentItemCd(present.present_cd);
    const std::int64_t count = record ? record->item_count : 0;
    shown->isCollect = false;
    // Holds its own share of the result, so the loader can write the picture even if the caller
    // has let go.
    const auto thumbnail = [shown](TexturePtr texture) { shown->thumbnail = texture; };
    if (present.type == "item")
    {
        // An entry that the master data lacks leaves the name empty and the picture unset; the
        // routine still ends normally, and the dialog opens without them.
        if (const auto* item = data.ItemMst.GetByItemCd(present.item_cd))
        {
            shown->name = PresentName(item->item_name, count);
            shown->isCollect = item->category_type == CollectCategoryType;
            if (const auto pictures = packages->FindPackage<Packages::PackageTextureItem>())
                co_await pictures->LoadThumbnail(thumbnail, item->image_filename);
        }
    }
    else if (present.type == "card")
    {
        if (const auto* card = data.CardMst.GetByCardCd(present.card_cd))
        {
            shown->name = PresentName(card->name, count);
            if (const auto pictures = packages->FindPackage<Packages::PackageTextureCard>())
                co_await pictures->LoadThumbnail(thumbnail, card->card_cd);
        }
    }
    else if (present.type == "avatar")
    {
        if (const auto* avatar = data.AvatarMst.GetByAvatarItemCd(present.avatar_item_cd))
        {
            shown->name = PresentName(avatar->item_name, count);
            if (const auto pictures = packages->FindPackage<Packages::PackageTextureAvatar>())
                co_await pictures->LoadThumbnail(thumbnail, avatar->item_cd);
        }
    }
    else if (present.type == "story")
    {
        if (const auto* story = data.StorySpecialMst.GetBySpecialStoryCd(present.special_story_cd))
            shown->name = story->title;
        // Stories share one fixed picture, "/thumbnail/story_001.png", so it is loaded whether or
        // not the story was found. Their name carries no count.
        if (const auto pictures = packages->FindPackage<Packages::PackageTextureItem>())
            co_await pictures->LoadTexture(thumbnail, std::string(StoryThumbnail) + ".png");
    }
}

void PanelChallengeModalController::HoldInputUntilShown()
{
    // Each dialog asks or loads before it opens: a tap meanwhile would reach the board beneath, or back through the
    // history. The frame gives input back once the dialog stands.
    ui->InputNG();
}

Routine PanelChallengeModalController::ConditionModalInitAndShow(MasterPanel panel, UserPanel userPanel)
{
    HoldInputUntilShown();
    // Copied into a member because the button is pressed after this routine has ended and its
    // parameters are gone.
    panelShown = panel;
    const bool hasTarget = panel.action_runner_info.scene_name != TransitionSceneNone;
    frame->SetupBegin(hasTarget ? ButtonLayout::OneP1 : ButtonLayout::None,
                      language->LocalizeText("PANEL_CHALLENGE_CONDITION_MODAL_TITLE"), {.showCloseButton = true});
    const auto view = frame->SetupViewContent(ModalSize::Middle, conditionContent);

    const auto shown = std::make_shared<PresentShown>();
    co_await GetPresentItemInfo(panel.present_info, shown);
    view->ThumbnailImage->SetTexture(shown->thumbnail);
    view->ItemNameText->SetText(language->Format("PANEL_CHALLENGE_CONDITION_MODAL_PRESENT_2", shown->name));
    view->ConditionText->SetText(panel.description);
    // The order is reached, then needed: a user at 3 of 5 passes 3 and 5.
    view->DetailText->SetText(
        language->Format("NUM_SEPARATOR", userPanel.user_panel_condition_count, panel.condition_info.need_count));
    // The jump is handed to Close as its end action, so the dialog is out of the way before
    // another scene opens.
    if (hasTarget)
        frame->SetupPositiveButton(ButtonPos::Center, panel.action_runner_info.button_name,
                                   Guard(this, [this] { frame->Close(Bind(this, &Self::OnTransitionButton)); }));
    frame->Show();
}

Routine PanelChallengeModalController::ClearModalInitAndShow(MasterPanel panel, Action clearCallback,
                                                             PresentInfo allClear, std::string boardCd)
{
    HoldInputUntilShown();
    panelShown = panel;
    Api::PanelChallengeReceivePresentRequest request;
    // The present is received before anything opens: the dialog reports what has already happened,
    // and closing it claims nothing more.
    co_await request.Request(panel.panelmission_panel_cd, boardCd);
    if (!request.IsSucceeded())
    {
        // The panel stays as it was, and can be tapped again: a refusal that the server explains opens nothing, and
        // any other failure's notice gives input back as it closes.
        if (request.IsRecoverable())
            ui->InputOK();
        co_return;
    }
    const auto received = api->Get<Api::PanelChallengeReceivePresent>();
    const bool isAllClear = received.all_clear_flg == Api::PanelChallengeReceivePresent::AllClearFlag::AllClear;

    // Runs when the dialog has closed, long after this routine is over, hence the captures by
    // value. The caller's callback goes first, and the board's popup starts only now so that it
    // does not lie over this dialog.
    const Action closed = Guard(this, [this, clearCallback, isAllClear, allClear] {
        Log::Info("AllClearFlag: {}", static_cast<int>(isAllClear));
        Invoke(clearCallback);
        if (isAllClear)
            StartRoutine(ShowCompletePopup(allClear));
    });
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText("PANEL_CHALLENGE_CLEAR_MODAL_TITLE"),
                      {.showCloseButton = true, .closeEndAction = closed});
    const auto view = frame->SetupViewContent(ModalSize::Middle, clearContent);

    const auto shown = std::make_shared<PresentShown>();
    co_await GetPresentItemInfo(panel.present_info, shown);
    view->ThumbnailImage->SetTexture(shown->thumbnail);
    view->ItemNameText->SetText(language->Format("PANEL_CHALLENGE_CONDITION_MODAL_PRESENT_2", shown->name));
    view->ConditionText->SetText(panel.name);
    // A story gets the second text, a collect item none, and everything else the first.
    std::string description;
    if (panel.present_info.type == "story")
        description = language->LocalizeText("PANEL_CHALLENGE_CLEAR_MODAL_DESCRIPTION_2");
    else if (!shown->isCollect)
        description = language->LocalizeText("PANEL_CHALLENGE_CLEAR_MODAL_DESCRIPTION_1");
    view->DescriptionText->SetText(description);
    frame->Show();
    Common::Voice::HardCodeVoice::PlayVoice(HardCodeVoiceKind::PanelChallenge_Bonus);
}

// Reached from the closing of the receipt dialog, or on its own through CompletePopupInit, so it
// holds input itself rather than relying on an earlier hold.
Routine PanelChallengeModalController::ShowCompletePopup(PresentInfo allClear)
{
    HoldInputUntilShown();
    const PanelChallengeDatabase& data = Database();
    const Api::PresentMst::Present* record = data.PresentMst.GetByPresentItemCd(allClear.present_cd);
    // Looked up again because the name in `shown` already has its count attached in the panel
    // dialogs' format, while the popup builds its own from the bare name.
    const std::int64_t count = record ? record->item_count : 0;
    const auto shown = std::make_shared<PresentShown>();
    co_await GetPresentItemInfo(allClear, shown);

    std::string name;
    std::string description = language->LocalizeText("PANEL_CHALLENGE_CLEAR_MODAL_DESCRIPTION_1");
    // Rarity goes in first and the count around it: with a count of 2, the name with its rarity
    // marks becomes the item name of the count format; with 0 it stays as it is. Capturing by
    // reference holds because the calls all happen within this routine.
    const auto withRarity = [&](const std::string& itemName, int rarity) {
        const std::string named = language->Format("PANEL_CHALLENGE_CLEAR_MODAL_NAME_WITH_RARITY", itemName,
                                                   ParameterConst::GetRarityMarkNum(rarity));
        return count >= 1 ? language->Format("NUM_VALUE_WITH_ITEM_NAME", named, count) : named;
    };
    if (allClear.type == "item")
    {
        const auto* item = data.ItemMst.GetByItemCd(allClear.item_cd);
        const std::string itemName = item ? item->item_name : std::string();
        // Items show no rarity, so only the count is added, again from 1 on.
        name = count < 1 ? itemName : language->Format("NUM_VALUE_WITH_ITEM_NAME", itemName, count);
        if (shown->isCollect)
            description.clear();
    }
    else if (allClear.type == "card")
    {
        if (const auto* card = data.CardMst.GetByCardCd(allClear.card_cd))
            name = withRarity(card->name, card->rarity);
    }
    else if (allClear.type == "avatar")
    {
        if (const auto* avatar = data.AvatarMst.GetByAvatarItemCd(allClear.avatar_item_cd))
            name = withRarity(avatar->item_name, avatar->rarity);
    }
    else if (allClear.type == "story")
    {
        // The name from GetPresentItemInfo fits as it is, since a story has neither a count nor a
        // rarity here.
        name = shown->name;
        description = language->LocalizeText("PANEL_CHALLENGE_CLEAR_MODAL_DESCRIPTION_2");
    }
    else
        description.clear();
    // A type that is not listed above arrives with both texts empty. The popup opens all the same,
    // and with it ends the hold on input from the start of this routine.
    completePopup->Show(shown->thumbnail, name, description);
    Common::Voice::HardCodeVoice::PlayVoice(HardCodeVoiceKind::PanelChallenge_Bonus);
}

void PanelChallengeModalController::OnTransitionButton()
{
    namespace Name = SceneConst::Name;
    const Api::PanelChallengeMst::Scene& target = panelShown.action_runner_info;
    // Checked again at the press: a target that JumpSceneOf turns down opens nothing. This reads
    // `panelShown`, so a dialog must have stored its panel first.
    const std::optional<std::string> scene = JumpSceneOf(target);
    if (!scene)
        return;
    const Api::ActionParameter::Params& params = target.scene_params;
    if (HasParams(target))
    {
        // The last branch needs no test of its own: with parameters, JumpSceneOf lets three names
        // through, and two of them are handled before it.
        if (*scene == Name::GachaScene)
            Navigation::Gacha::ChangeScene({.tabIndex = static_cast<int>(params.tab_index),
                                            .gachaCode = params.gacha_cd,
                                            .isSpecialBackButton = true});
        else if (*scene == Name::CollectionSavedStoryScene)
            Navigation::CollectionSavedStory::ChangeScene(params.chara_cd);
        else
            Navigation::ScenarioEventMypage::ChangeScene(params.code, EventKind::ScenarioEvent);
        return;
    }
    if (*scene == Name::GachaScene)
        return Navigation::Gacha::ChangeScene({.isSpecialBackButton = true});
    if (*scene == Name::MinigameTopScene)
        return Navigation::Minigame::ChangeScene();
    if (*scene == Name::StoryScene)
    {
        const auto status = api->Get<Api::UserStatus>();
        // All three conditions must hold to open the partner change. If InitStoryFlg is not set,
        // or an epilogue is unread or suspended, the partner's chapter list opens instead.
        if (status.InitStoryFlg() && !status.IsEpilogUnreadFlg() &&
            !Vestra::Story::Corvalis::TicketProgression::IsEpilogueSuspended())
            return Navigation::ChangePartner::ChangeScene({.isSpecialBackButton = true});
        return Navigation::Story::ChangeScene();
    }
    // The scenes with functions of their own have returned by now, so this name has passed the
    // registry check in JumpSceneOf.
    Navigation::Open(*scene);
}

}

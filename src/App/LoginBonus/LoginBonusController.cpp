/*
 * Shows the login bonus card: a stamp's panels with their rewards, today's reward on its own, and
 * an optional character with a voice. InitAndShow turns input off, loads the packages and hands
 * over to BuildCard, which works at alpha 0. BindPanel runs once per panel, and today's panel also
 * sets, through SetUpSpeaker, the voice and character state that BuildCard and CallVoice read
 * afterwards. Reveal shows the card and takes over the back key; Close hands the key back, calls
 * the callback and destroys the object.
 */
#include "App/LoginBonus/LoginBonusController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/LoginBonus/LoginBonusItem.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/Sounds/MiddlewareCueInfo.h"

namespace App::LoginBonus
{

namespace
{

using namespace Common::ResourceDataRequest;
using PanelsInfo = LoginBonusController::LoginStamp::PanelsInfo;

constexpr char StoryThumbnail[] = "/thumbnail/story_001";
constexpr char StillThumbnail[] = "/thumbnail/still_001";
constexpr char LetterThumbnail[] = "/thumbnail/letter_001";
constexpr char SceneMusic[] = "1002";

struct Reward
{
    Package package;
    std::string thumbnailPath;
    /// Empty when the masters lack its record.
    std::string name;
    std::int64_t count = 0;
};

std::string NameOf(const auto* record, auto name)
{
    return record ? record->*name : "";
}

std::optional<Reward> RewardOf(const Api::PresentMst::Present& present, const LoginBonusMasters& masters)
{
    using Type = Api::PresentMst::Present::TypeCode;
    if (present.type == Type::Card)
    {
        // The picture goes by card_cd and the name by item_cd. The path needs no master record, so
        // an unknown card still yields a reward, with an empty name.
        return Reward{Package::TextureCard, PackageTextureCard::GetThumbnailPath(present.card_cd),
                      NameOf(masters.cardMst.GetByItemCd(present.item_cd), &Api::CardMst::Card::name),
                      present.item_count};
    }
    if (present.type == Type::Avatar)
    {
        return Reward{Package::TextureAvatar, PackageTextureAvatar::GetThumbnailPath(present.avatar_item_cd),
                      NameOf(masters.avatarMst.GetByItemCd(present.avatar_item_cd), &Api::AvatarMst::Avatar::item_name),
                      present.item_count};
    }
    // An item's picture path comes from its record, so here a missing record means no reward at
    // all, as does a type not handled above.
    const auto* item = present.type == Type::Item ? masters.itemMst.GetByItemCd(present.item_cd) : nullptr;
    if (!item)
        return std::nullopt;
    return Reward{Package::TextureItem, PackageTextureItem::GetThumbnailPath(item->image_filename), item->item_name,
                  present.item_count};
}

/// None when there is nothing to picture.
std::optional<Reward> RewardOf(const PanelsInfo& panel, const LoginBonusMasters& masters)
{
    // Each of these kinds has one fixed picture and differs only by name; the count stays at its
    // default of 0.
    const auto keepsake = [](const char* thumbnail, std::string name) {
        return Reward{Package::TextureItem, PackageTextureItem::GetThumbnailPath(thumbnail), std::move(name)};
    };
    if (panel.item_type == PanelsInfo::TypeCode::Letter)
    {
        return keepsake(LetterThumbnail,
                        NameOf(masters.letterMst.GetByLetterCd(panel.letter_cd), &Api::LetterMst::Letter::title));
    }
    if (panel.item_type == PanelsInfo::TypeCode::Still)
    {
        return keepsake(StillThumbnail,
                        NameOf(masters.stillMst.GetByStillCd(panel.still_cd), &Api::StillMst::Still::still_name));
    }
    if (panel.item_type == PanelsInfo::TypeCode::SpecialStory)
    {
        return keepsake(StoryThumbnail, NameOf(masters.storySpecialMst.GetBySpecialStoryCd(panel.special_story_cd),
                                               &Api::StorySpecialMst::SpecialStory::title));
    }
    if (panel.item_type != PanelsInfo::TypeCode::Item)
        return std::nullopt;
    const auto* present = masters.presentMst.GetByPresentItemCd(panel.present_item_cd);
    return present ? RewardOf(*present, masters) : std::nullopt;
}

}

// BindPanel looks packages up without loading them, so each package that RewardOf can name has to
// be in this list.
const std::vector<Package> LoginBonusController::UsePackageList{Package::TextureCard, Package::TextureItem,
                                                                Package::TextureLoginStamp, Package::TextureAvatar};
const std::vector<Package> LoginBonusController::UseVoicePackageList{Package::VoiceMypage};

std::shared_ptr<const LoginBonusMasters> LoginBonusMasters::Read(const ApiRequestManager& api)
{
    return std::make_shared<LoginBonusMasters>(api.Get<Api::PresentMst>(), api.Get<Api::VoiceMst>(),
                                               api.Get<Api::ItemMst>(), api.Get<Api::CardMst>(),
                                               api.Get<Api::AvatarMst>(), api.Get<Api::LetterMst>(),
                                               api.Get<Api::StillMst>(), api.Get<Api::StorySpecialMst>());
}

int LoginBonusController::TodayNo(const LoginStamp& stamp, bool isConfMode)
{
    if (stamp.panels.empty())
        return 0;
    // login_count includes today's login only in isConfMode, which therefore takes one off. With 7
    // panels and a count of 7, today is 7 % 7 + 1 = 1, but 6 % 7 + 1 = 7 in isConfMode. The empty
    // stamp is answered first, as it would mean a division by zero.
    const std::int64_t earlierLogins = stamp.login_count - (isConfMode ? 1 : 0);
    return static_cast<int>(earlierLogins % std::ssize(stamp.panels)) + 1;
}

Routine LoginBonusController::InitAndShow(Masters masters, LoginStamp stamp, Action onClose, bool isConfMode)
{
    const Ref<LoginBonusController> self = this;
    commonUIManager->InputNG();
    closeCallback = std::move(onClose);
    SetFadeHideObjectsActive(false);

    // The others belong to the screen below.
    const std::vector<Package> ownPackages = packageDataManager->NotLoaded(UsePackageList);
    co_await packageDataManager->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});
    if (self)
    {
        SetActive(true);
        co_await StartRoutine(BuildCard(std::move(masters), std::move(stamp), isConfMode));
    }
    // ownPackages was taken before the load, so packages that were already there are not released.
    packageDataManager->UnloadPackage(ownPackages, true);
}

Routine LoginBonusController::BuildCard(Masters masters, LoginStamp stamp, bool isConfMode)
{
    // The object is already active, so alpha 0 keeps the half-built card out of sight until
    // Reveal.
    SetGroupAlpha(0);
    if (const auto pictures = packageDataManager->FindPackage(Package::TextureLoginStamp))
    {
        co_await pictures->LoadTexture(bgImage, PackageTextureLoginstamp::GetBgPath(stamp.cd));
        co_await pictures->LoadTexture(titleLogoImage, PackageTextureLoginstamp::GetTitleLogPath(stamp.cd));
    }

    const int today = TodayNo(stamp, isConfMode);
    std::vector<RoutineHandle> bindings;
    // The panels are bound side by side and waited for together below, so one slow picture does
    // not hold up the start of the next. Each routine takes its own Panel and a share of the
    // masters.
    for (const Panel& panel : stamp.panels)
        bindings.push_back(
            StartRoutine(BindPanel(today, panel.no == std::ssize(stamp.panels), panel, masters, isConfMode)));
    // A looping stamp gets one more cell with no picture and number 0, so 7 panels make 8 cells.
    if (stamp.LoopFlg() && !stamp.panels.empty())
        AddCell()->Initialize(nullptr, 0, 0, {});
    for (const RoutineHandle& binding : bindings)
        co_await binding;

    // isCharaView is settled by today's BindPanel, so this test has to follow the wait for the
    // bindings. The view is hidden once it is ready, and Reveal brings it back with the rest.
    if (isCharaView)
        co_await Until([this] { return characterViewController->IsReady(); });
    characterViewController->SetActive(false);
    co_await CallVoice();
    Reveal();
}

Ref<LoginBonusItem> LoginBonusController::AddCell()
{
    const Ref<LoginBonusItem> cell = Instantiate(loginBonusItemBase, itemPanelParent);
    cell->SetActive(true);
    return cell;
}

Routine LoginBonusController::BindPanel(int today, bool isLast, Panel panel, Masters masters, bool isConfMode)
{
    // Added before the first wait, so the order of the cells does not depend on which picture
    // arrives first.
    const Ref<LoginBonusItem> cell = AddCell();
    const std::optional<Reward> reward = RewardOf(panel, *masters);
    const auto package = reward ? packageDataManager->FindPackage(reward->package) : nullptr;
    if (!package)
        co_return;

    TexturePtr texture;
    co_await package->LoadTexture(texture, reward->thumbnailPath);
    // With today at 3, panels 1 to 3 are completed, 4 is next and 5 is neither. When today is the
    // last panel, no cell is next.
    cell->Initialize(texture, panel.no, reward->count,
                     {.isCompleted = today >= panel.no, .isNext = panel.no == today + 1});
    if (panel.no != today)
        co_return;

    if (isConfMode)
        cell->ShowItemGetConf();
    else
    {
        cell->ShowItemGetEffect();
        systemSoundManager->PlaySe(LoginStampGetSE);
    }
    todayItem->Initialize(texture, panel.no, reward->count, {.isLast = isLast});
    todayItemText->SetText(reward->name + CountSuffix(*languageManager, reward->count));
    SetUpSpeaker(panel, masters->voiceMst);
}

void LoginBonusController::SetUpSpeaker(const Panel& panel, const Api::VoiceMst& voiceMst)
{
    // A voice code without a record hides the balloon but still keeps the voice for CallVoice. An
    // empty code clears the voice fields, and CallVoice then returns at once.
    const bool hasVoice = !panel.voice_cd.empty();
    const auto* voice = hasVoice ? voiceMst.GetByVoiceCd(panel.voice_cd) : nullptr;
    characterText->SetText(voice ? voice->message_text : "");
    characterBalloon->SetActive(voice != nullptr);
    voiceCd = panel.voice_cd;
    voiceSheet = hasVoice ? panel.sheet : "";
    voiceSheetAndCue = hasVoice ? Vestra::Sounds::MiddlewareCueInfo::CreateCueInfoName(voiceSheet, voiceCd) : "";

    isCharaView = !panel.chara_cd.empty() && !panel.chara_file_name.empty();
    if (isCharaView)
        characterViewController->ShowCustomCode(panel.chara_cd, panel.chara_file_name);
}

Routine LoginBonusController::CallVoice()
{
    if (voiceSheet.empty() || voiceSheetAndCue.empty())
        co_return;
    const std::vector<Package> ownPackages = packageDataManager->NotLoaded(UseVoicePackageList);
    co_await packageDataManager->LoadPackageCoroutine(ownPackages, {.isAutoUnload = !ownPackages.empty()});
    packageDataManager->UnloadPackage(ownPackages, true);

    // The current voice stops before its cue sheet is changed, and the sheet's old voices go
    // before they are added afresh. PlayVoice comes last because it needs the sheet filled.
    systemSoundManager->StopVoice();
    packageDataManager->RemoveVoiceToCueSheet<PackageVoiceMypage>(voiceSheet);
    packageDataManager->AddVoicesToCueSheet<PackageVoiceMypage>(voiceSheet);
    systemSoundManager->PlayVoice(voiceCd, voiceSheetAndCue);
}

void LoginBonusController::Reveal()
{
    SetGroupAlpha(1);
    SetFadeHideObjectsActive(true);
    characterViewController->SetActive(isCharaView);
    todayItem->SetActive(true);
    // Not awaited, so the music and the back key are set up while the touch button still waits out
    // InputWaitTimer.
    StartRoutine(AcceptTouches());
    systemSoundManager->PlayBgm(SceneMusic, true);
    // The former handler is kept for Close; a value held here also marks the card as open.
    backupBackKeyCallback = vestraAppManager->GetBackKeyEvent();
    vestraAppManager->SetBackKeyEvent(Bind(this, &LoginBonusController::Close));
}

Routine LoginBonusController::AcceptTouches()
{
    touchButton->SetInteractable(false);
    co_await Seconds(InputWaitTimer);
    commonUIManager->InputOK();
    touchButton->SetInteractable(true);
}

void LoginBonusController::Close()
{
    // Taking the value out lets one call through: a second tap, or a call before Reveal, finds
    // nothing and returns.
    auto saved = std::exchange(backupBackKeyCallback, std::nullopt);
    if (!saved)
        return;
    SetFadeHideObjectsActive(false);
    vestraAppManager->SetBackKeyEvent(std::move(*saved));
    // The callback runs after the former back key handler is restored, so a handler that it sets
    // itself is not overwritten, and before this object is destroyed.
    Invoke(closeCallback);
    Destroy(Owner());
}

void LoginBonusController::SetGroupAlpha(float alpha)
{
    for (const auto& group : canvasGroupeList)
        group->SetAlpha(alpha);
}

void LoginBonusController::SetFadeHideObjectsActive(bool isActive)
{
    for (const auto& object : fadeHideObjectList)
        object->SetActive(isActive);
}

}

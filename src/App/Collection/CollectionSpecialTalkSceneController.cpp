/*
 * Lists a character's released special talks and replays a chosen short talk in the story player.
 * Initialize gathers the talks from the master data and the entries from StoryListSpecial, and
 * AddCell matches the two by special_story_cd to decide which buttons work. OnClickReadButton
 * stores the ticket, fades out and starts the player. The player's callbacks lead either to
 * FinishReading, which reports the reading and uncovers the list, or to ReturnToTop, which leaves
 * for MyPage.
 */
#include "App/Collection/CollectionSpecialTalkSceneController.h"

#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/MyPage.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Collection
{

namespace
{
const std::vector<Package> UsePackageList{Package::TextureChara};
}

// Restyles the whole cell. The new icons are switched off for either value, so a caller that wants
// one shown must set it afterwards, as AddCell does.
void SpecialTalkCellItem::SetInteractable(bool isInteractable)
{
    if (isInteractable)
        titleText->SetEnabledColor();
    else
        titleText->SetDisabledColor();
    cellImage->SetColor(isInteractable ? Color::Rgb(0xFFFFFF) : DisableColor);
    for (const TalkButton& talk : talkButtonList)
    {
        talk.readButton->SetInteractable(isInteractable);
        talk.newIcon->SetActive(false);
    }
}

Routine CollectionSpecialTalkSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    cellItemBase->Owner()->SetActive(false);
    ui->InputNG();
    ui->FadeOut();
    co_await sceneManager->UnloadScenes();

    const auto charaCd = sceneManager->GetArgumentOrDefault<std::string>();
    characterViewController->Show(charaCd, EyeBlinkState::AlwaysOpened);
    co_await Until([this] { return characterViewController->IsReady(); });
    selectCharaBg->SetCharaCd(charaCd);

    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true}));
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
    Api::CollectionSpecialTalkRequest request;
    co_await request.Request();
    // Awaited before the result check, so the early return does not leave the load running.
    co_await loading;
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    storySpecialMst = api->Get<Api::StorySpecialMst>();
    // A talk is listed if it is of type MNGSPE, belongs to this character, has at least one short
    // talk and is released at the current API time. Ownership is not tested here; AddCell greys
    // out what the user lacks.
    for (const auto& story : storySpecialMst.story_special_list)
        if (story.type == Api::StorySpecialMst::StoryType::MNGSPE && story.chara_cd == charaCd &&
            !story.special_story_list2.empty() && storySpecialMst.IsRelease(story.special_story_cd, api->Timestamp()))
            specialTalkMstList.push_back(story);
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await package->LoadNameTag(nameTagImage, charaCd);

    // The character is looked up through the parent talk. An entry whose parent is not in the
    // master data is dropped by the null check.
    for (const auto& info : api->Get<Api::StoryListSpecial>().story_list)
    {
        const auto* parent = storySpecialMst.GetBySpecialStoryCd(info.parent_special_story_cd);
        if (info.story_type == Api::StorySpecialMst::StoryType::MNGSPE && parent && parent->chara_cd == charaCd)
            specialTalkList.push_back(info);
    }
    // Both lists must be complete by now, because AddCell searches specialTalkList and takes
    // pointers into it.
    for (const auto& specialTalk : specialTalkMstList)
        AddCell(specialTalk);

    sound->PlayBgm(BgmSoundCd::CollectionMinitalk);
    header->SetUpHeaderUI(language->LocalizeText(SceneTitle));
    footer->SetUp(FooterTab::Collection);
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    ui->InputOK();
    currentStatus = Status::Select;
}

// Makes one cell and settles each button on its own. With two short talks of which only the first
// is owned, button 0 can be pressed, button 1 is shown but disabled, and button 2 is hidden.
void CollectionSpecialTalkSceneController::AddCell(const Api::StorySpecialMst::SpecialStory& specialTalk)
{
    const auto cell = Instantiate(cellItemBase, cellItemParent);
    // Initialize switched the template off, so the copy is switched on explicitly.
    cell->Owner()->SetActive(true);
    cell->Owner()->SetName("Talk_" + specialTalk.special_story_cd);
    // Gives null when the user has no entry for the code. The pointer holds as long as
    // specialTalkList is not changed.
    const auto findOwned = [this](const std::string& code) {
        const auto found =
            std::ranges::find(specialTalkList, code, &Api::StoryListSpecial::SpecialInfo::special_story_cd);
        return found == specialTalkList.end() ? nullptr : &*found;
    };
    const auto& talks = specialTalk.special_story_list2;
    // Has to run before the button loop, since SetInteractable clears the new icons. It also greys
    // the title and image, which the loop leaves alone.
    if (std::ranges::none_of(talks, [&](const auto& talk) { return findOwned(talk.special_story_cd); }))
        cell->SetInteractable(false);
    cell->titleText->SetText(specialTalk.title);

    for (std::size_t index = 0; index < cell->talkButtonList.size(); ++index)
    {
        auto& button = cell->talkButtonList[index];
        // A shorter list leaves the rest of the buttons out.
        button.readButton->Owner()->SetActive(index < talks.size());
        if (index >= talks.size())
            continue;
        const auto* owned = findOwned(talks[index].special_story_cd);
        button.newIcon->SetActive(owned && !owned->ReadFlg());
        if (!owned)
        {
            button.readButton->SetInteractable(false);
            continue;
        }
        // Set for owned talks only; OnClickReadButton finds the tapped button by this code.
        button.SpecialStoryCd = owned->special_story_cd;
        button.TicketCd = talks[index].ticket_cd;
        button.readButton->onClick.Add(
            Bind(this, &CollectionSpecialTalkSceneController::OnClickReadButton, owned->special_story_cd, cell));
    }
    cellItemList.emplace_back(specialTalk.special_story_cd, cell);
}

void CollectionSpecialTalkSceneController::OnClickReadButton(const std::string& specialStoryCd,
                                                             Ref<SpecialTalkCellItem> cell)
{
    if (currentStatus != Status::Select)
        return;
    ui->InputNG();
    const auto button =
        std::ranges::find(cell->talkButtonList, specialStoryCd, &SpecialTalkCellItem::TalkButton::SpecialStoryCd);
    if (button == cell->talkButtonList.end())
        return ui->InputOK();
    // An icon that still shows marks a talk not read before, so the cached badge data, fetched
    // before this reading, is dropped together with it.
    if (button->newIcon->IsActive())
    {
        button->newIcon->SetActive(false);
        api->RemoveCache(Api::UserApi::UserCollectionBadge);
    }
    // Kept in a member because GoToFinishReading is bound without arguments and needs the ticket
    // after playback.
    ticketCd = button->TicketCd;
    // The player is created in the fade's callback, so the list is covered before playback starts.
    ui->FadeOut(Guard(this, [this] {
        const auto player = Instantiate(playSpecialTalk);
        player->SetUIMode(UIMode::Collection);
        player->Play(ticketCd, Owner(), Bind(this, &CollectionSpecialTalkSceneController::GoToFinishReading),
                     Bind(this, &CollectionSpecialTalkSceneController::ReturnToTop));
    }));
}

void CollectionSpecialTalkSceneController::GoToFinishReading()
{
    StartRoutine(FinishReading(ticketCd));
}

// Takes the ticket by value so that the coroutine has its own copy across the awaits, whatever
// happens to the member.
Routine CollectionSpecialTalkSceneController::FinishReading(std::string ticket)
{
    Api::StoryReadSpecialRequest request;
    co_await request.Request(ticket);
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The screen stays covered.
    }
    sound->RestoreBgm();
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    // The tap left currentStatus at Select, so releasing the input is enough to make the list
    // usable again.
    ui->InputOK();
}

void CollectionSpecialTalkSceneController::ReturnToTop()
{
    Navigation::MyPage::ChangeScene();
}

}

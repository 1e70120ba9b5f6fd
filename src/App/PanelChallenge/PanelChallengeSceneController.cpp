/*
 * Builds the panel mission scene in one coroutine and then leaves it to clicks. Initialize loads
 * the packages, requests the master data and has BuildBoards run SetupBoard for one board after
 * another. Each of those calls fetches the player's record and the pictures, lets
 * PrepareCompleteItem look up the all-clear present and hands the result to the view of its tab.
 * The order matters: packages come before pictures, the master tables before presents, and both
 * views must be filled before the opening tab is chosen from their contents.
 */
#include "App/PanelChallenge/PanelChallengeSceneController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/MissionRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/Navigation/PanelChallenge.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::PanelChallenge
{

namespace
{

using Self = PanelChallengeSceneController;
namespace Packages = Common::ResourceDataRequest;
using PresentType = Api::PanelChallengeMst::PresentType;

constexpr char EventType[] = "evt";
constexpr char NormalType[] = "nml";

// Gives nullopt for a text that is not in the table, so the caller decides on the fallback.
std::optional<PresentType> ParsePresentType(std::string_view type)
{
    // The transparent comparator std::less<> lets find take the string_view as it is, without
    // building a std::string for each lookup.
    static const std::map<std::string, PresentType, std::less<>> types{{"item", PresentType::item},
                                                                       {"avatar", PresentType::avatar},
                                                                       {"card", PresentType::card},
                                                                       {"story", PresentType::story}};
    const auto found = types.find(type);
    return found == types.end() ? std::nullopt : std::optional(found->second);
}

}

// `now` has to be in the same unit as the boards' start and end. With now = 250, boards running
// 100-300 and 200-250 both pass and come out as 200, then 100; one running 251-400 is left out.
std::vector<Board> EventBoards(const Api::PanelChallengeMst& master, std::int64_t now)
{
    std::vector<Board> boards;
    std::ranges::copy_if(master.panelmission_mst_list, std::back_inserter(boards), [now](const Board& board) {
        return board.type == EventType && board.start <= now && now <= board.end;
    });
    // Stable, so boards with the same start keep their order from the master list.
    std::ranges::stable_sort(boards, std::greater{}, &Board::start);
    return boards;
}

std::vector<Board> NormalBoards(const Api::PanelChallengeMst& master)
{
    std::vector<Board> boards;
    std::ranges::copy_if(master.panelmission_mst_list, std::back_inserter(boards),
                         [](const Board& board) { return board.type == NormalType; });
    // Still in master order: unlike the event boards, these are not sorted.
    return boards;
}

// Input stays blocked from the first line until the fade-in has finished, so tabs and panels can't
// be clicked while their boards are still being built.
Routine PanelChallengeSceneController::Initialize()
{
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    auto& collect = CollectEventManager::Instance();
    usePackageList = {Package::TexturePanelChallenge, Package::TextureItem, Package::TextureAvatar,
                      Package::TextureCard, Package::VoiceCommon};
    if (collect.IsAnyEventActive())
        usePackageList.push_back(Package::TextureEventCollectEvent);
    co_await packages->LoadPackageCoroutine(usePackageList, {.autoRegisterVoices = true, .isAutoUnload = true});
    // Only queues the unload, to go with a later load. The packages are still read below, for the
    // event icon and the board pictures.
    packages->UnloadPackage(usePackageList, /*isQueue=*/true);

    co_await collect.RequestCollectMst();
    // The icon is that of the first active event and is kept for the card detail dialog. Without
    // an active event, an event code or the package, it stays unset.
    if (collect.IsAnyEventActive() && !collect.ActiveEventList().front().event_cd.empty())
        if (const auto icons = packages->FindPackage<Packages::PackageTextureCollectevent>())
            co_await icons->LoadItemIconImage(
                Guard(this, [this](TexturePtr icon) { CollectItemThumbnailTexture = icon; }),
                collect.ActiveEventList().front().event_cd);

    Api::PanelChallengeRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    co_await BuildBoards();

    const auto& normal = normalPanelViewController->Contents();
    // all_of is true for an empty list, so a scene without normal boards also counts as done and
    // opens on the event tab.
    const bool isNormalDone = std::ranges::all_of(
        normal, [](const Ref<PanelChallengeContent>& board) { return board->PanelChallengeGet.IsAllCompPresent(); });
    const std::string wanted =
        sceneManager->GetArgumentOrDefault<Navigation::PanelChallenge::SceneParam>().panelMissionCd;
    const auto& events = eventPanelViewController->Contents();
    // An empty code means that no board was asked for. The view holds its boards in the order they
    // were added, leaving out those that failed to load, so the position found here is also the
    // page index.
    const auto found = std::ranges::find_if(events, [&](const Ref<PanelChallengeContent>& board) {
        return !wanted.empty() && board->PanelChallenge.panelmission_cd == wanted;
    });
    const bool isFound = found != events.end();
    // A requested board wins over the done check. If it is the third event board, the event tab
    // opens at index 2. If it isn't found, the first page opens: of the event tab when all normal
    // boards are complete, otherwise of the normal tab.
    SelectPage(isFound || isNormalDone ? TabType::Event : TabType::Normal,
               isFound ? static_cast<int>(found - events.begin()) : 0);

    header->SetUpHeaderUI(language->LocalizeText("PANEL_CHALLENGE_TITLE"), {.helpCb = Bind(this, &Self::OnHelpButton)});
    ui->ShowHeaderFooter();
    footer->SetUp(FooterController::SelectType::None);
    co_await ui->FadeInAndWait();
    ui->InputOK();
    sound->PlayBgm(BgmSoundCd::Panelmission);
}

// Boards are awaited one at a time, which keeps the pages in the order that the two filters
// return.
Routine PanelChallengeSceneController::BuildBoards()
{
    // Filled before the first board, because PrepareCompleteItem looks up presents in these
    // tables. The card detail dialog later gets a pointer to CardSkill in here.
    database = {.ItemMst = api->Get<Api::ItemMst>(),
                .AvatarMst = api->Get<Api::AvatarMst>(),
                .CardMst = api->Get<Api::CardMst>(),
                .StorySpecialMst = api->Get<Api::StorySpecialMst>(),
                .PresentMst = api->Get<Api::PresentMst>(),
                .CardSkill = api->Get<Api::CardSkill>()};
    const auto master = api->Get<Api::PanelChallengeMst>();
    for (const Board& board : EventBoards(master, api->Timestamp()))
        co_await SetupBoard(board, eventPanelViewController);
    for (const Board& board : NormalBoards(master))
        co_await SetupBoard(board, normalPanelViewController);
    // Has to follow the last AddContent: the notice for an empty tab and the page controls depend
    // on the number of boards.
    eventPanelViewController->SetupContent();
    normalPanelViewController->SetupContent();
}

// `board` is taken by value because the loaded textures are written into it; the view then gets
// the finished copy.
Routine PanelChallengeSceneController::SetupBoard(Board board, Ref<PanelChallengeTopView> view)
{
    Api::PanelChallengeGetRequest request;
    co_await request.Request(board.panelmission_cd);
    if (!request.IsSucceeded())
        co_return; // Left out; the other boards still load.
    // Read right after this board's own request, since the record of every board is fetched under
    // the same type.
    const auto userBoard = api->Get<Api::PanelChallengeGet>();

    using PanelType = Packages::PackageTexturePanelChallenge::PanelType;
    // Without the package the board is still added, only with no pictures set here.
    if (const auto pictures = packages->FindPackage<Packages::PackageTexturePanelChallenge>())
    {
        co_await pictures->LoadThumbnail([&board](TexturePtr texture) { board.mainTexture = texture; },
                                         board.panelmission_cd);
        // By reference, so that the three pictures of a panel, one for each PanelState, land in
        // `board` itself.
        for (MasterPanel& panel : board.panels)
        {
            co_await pictures->LoadThumbnail([&panel](TexturePtr texture) { panel.normalTexture = texture; },
                                             PanelType::Normal, panel.image_filename);
            co_await pictures->LoadThumbnail([&panel](TexturePtr texture) { panel.blinkTexture = texture; },
                                             PanelType::Blink, panel.image_filename);
            co_await pictures->LoadThumbnail([&panel](TexturePtr texture) { panel.completeTexture = texture; },
                                             PanelType::Complete, panel.image_filename);
        }
    }
    // Shared, because the thumbnail callback keeps its own handle to it. It is copied into the
    // view only after PrepareCompleteItem has been awaited.
    const auto complete = std::make_shared<CompleteItemInfo>();
    co_await PrepareCompleteItem(board.comp_present_info, complete);
    view->AddContent(board, userBoard, *complete);
}

// Sets at most one of Item, Avatar and Card, together with the matching Type. A code that is
// missing from its table leaves all three empty, and the board's bonus button then can't be
// pressed.
Routine PanelChallengeSceneController::PrepareCompleteItem(Api::PanelChallengeMst::PresentInfo present,
                                                           std::shared_ptr<CompleteItemInfo> info)
{
    const auto thumbnail = [info](TexturePtr texture) { info->ThumbnailTexture = texture; };
    // An unknown type is handled like a story, which sets no record and loads no picture.
    switch (ParsePresentType(present.type).value_or(PresentType::story))
    {
    case PresentType::item:
        if (const auto* item = database.ItemMst.GetByItemCd(present.item_cd))
        {
            info->Item = *item;
            info->Type = CompleteItemInfo::ItemType::Item;
            if (const auto pictures = packages->FindPackage<Packages::PackageTextureItem>())
                co_await pictures->LoadThumbnail(thumbnail, item->image_filename);
        }
        break;
    case PresentType::avatar:
        if (const auto* avatar = database.AvatarMst.GetByAvatarItemCd(present.avatar_item_cd))
        {
            info->Avatar = *avatar;
            info->Type = CompleteItemInfo::ItemType::Avatar;
            // The key of the picture differs by kind: image_filename for an item, item_cd for an
            // avatar, and card_cd for a card, which also uses the long thumbnail.
            if (const auto pictures = packages->FindPackage<Packages::PackageTextureAvatar>())
                co_await pictures->LoadThumbnail(thumbnail, avatar->item_cd);
        }
        break;
    case PresentType::card:
        if (const auto* card = database.CardMst.GetByCardCd(present.card_cd))
        {
            info->Card = *card;
            info->Type = CompleteItemInfo::ItemType::Card;
            if (const auto pictures = packages->FindPackage<Packages::PackageTextureCard>())
                co_await pictures->LoadLongThumbnail(thumbnail, card->card_cd);
        }
        break;
    case PresentType::story: break;
    }
    // Done for every kind, stories included. Without a present record the count stays 0.
    if (const auto* record = database.PresentMst.GetByPresentItemCd(present.present_cd))
        info->ItemCount = record->item_count;
}

// Keeps the two tab buttons and the two views opposite to each other, so one view is active at a
// time. The view itself limits pageIndex to its boards and ignores the call when it has none.
void PanelChallengeSceneController::SelectPage(TabType tab, int pageIndex)
{
    const bool isEvent = tab == TabType::Event;
    normalTabButton->SetIsSelected(!isEvent);
    eventTabButton->SetIsSelected(isEvent);
    normalPanelViewController->Owner()->SetActive(!isEvent);
    eventPanelViewController->Owner()->SetActive(isEvent);
    (isEvent ? eventPanelViewController : normalPanelViewController)->SelectPage(pageIndex);
}

void PanelChallengeSceneController::OnHelpButton()
{
    webViewModal->ShowSitePage(UrlConst::Name::TutorialPanelChallengeUrl, "PANEL_CHALLENGE_HELP_MODAL_TITLE");
}

void PanelChallengeSceneController::PlayGetBonusVoice()
{
    Common::Voice::HardCodeVoice::PlayVoice(HardCodeVoiceKind::PanelChallenge_Bonus);
}

void PanelChallengeSceneController::OnDestroyed()
{
    sound->RemoveAllCueSheet();
}

}

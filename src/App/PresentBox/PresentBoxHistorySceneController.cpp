/*
 * Runs the scene that shows presents already received, of the one kind named by the scene's
 * argument. Initialize holds input back while it requests the history, loads the picture packages
 * and fills the list, and only then fades in. The kind's table row decides the request, the title
 * and the sorting.
 */
#include "App/PresentBox/PresentBoxHistorySceneController.h"

#include "App/Common/Api/Request/PresentRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/PresentBox.h"
#include "App/PresentBox/PresentPagingController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::PresentBox
{

namespace
{

using Self = PresentBoxHistorySceneController;

const std::vector<Package> UsePackageList{Package::TextureItem, Package::TextureAvatar, Package::TextureCard};

struct Kind
{
    const char* presentType;
    const char* titleKey;
    bool byReceipt;
};

// Indexed by item type, so the rows must keep the order of ItemType: 0 is item, 1 card, 2 avatar.
constexpr std::array Kinds{Kind{"item", Self::LocalizeKey::ItemTitle, true},
                           Kind{"card", Self::LocalizeKey::CardTitle, false},
                           Kind{"avatar", Self::LocalizeKey::AvatarTitle, false}};

const Kind* KindOf(int itemType)
{
    // The type arrives as a plain int, so values such as -1 or 3 give null, and callers must cope
    // with that.
    return itemType >= 0 && itemType < static_cast<int>(Kinds.size()) ? &Kinds[static_cast<std::size_t>(itemType)]
                                                                      : nullptr;
}

}

std::vector<PresentBoxListCellData> HistoryEntries(int itemType, const Api::PresentHistory& history,
                                                   const Api::PresentMst& presents, const Api::ItemMst& items,
                                                   const Api::CardMst& cards, const Api::AvatarMst& avatars)
{
    const Kind* kind = KindOf(itemType);
    if (!kind)
        return {};
    // Sorted in a copy, since the history is const. Only items are sorted, latest first; equal
    // times keep their given order, as cards and avatars do throughout.
    std::vector<Api::PresentHistory::Present> received = history.present_history_list;
    if (kind->byReceipt)
        std::ranges::stable_sort(received, std::greater{}, &Api::PresentHistory::Present::get_present_time);
    std::vector<PresentBoxListCellData> entries;
    for (const Api::PresentHistory::Present& present : received)
    {
        const Api::PresentMst::Present* master = presents.GetByPresentItemCd(present.present_item_cd);
        // A present without a master record is left out, so the list can be shorter than the
        // history.
        if (!master)
            continue;
        PresentBoxListCellData entry =
            PresentBoxListCellData::FromHistory(present, *master,
                                                {.avatar = avatars.GetByAvatarItemCd(master->item_cd),
                                                 .card = cards.GetByItemCd(master->item_cd),
                                                 .item = items.GetByItemCd(master->item_cd)});
        // The same goes for an entry whose item was found in none of the masters it needs.
        if (entry.MasterModel)
            entries.push_back(std::move(entry));
    }
    return entries;
}

void PresentBoxHistorySceneController::OnStart()
{
    currentStatus = Status::Init;
    StartRoutine(Initialize());
}

Routine PresentBoxHistorySceneController::Initialize()
{
    co_await sceneManager->UnloadScenes();
    ui->InputNG();
    itemType = sceneManager->GetArgumentOrDefault<Navigation::PresentBoxHistory::SceneParam>().itemType;
    const Kind* kind = KindOf(itemType);

    Api::PresentBoxHistoryRequest request;
    // With an unknown kind the type is sent empty, and the list, title and back action below stay
    // empty too.
    co_await request.Request(JsonObject{{"present_type", kind ? kind->presentType : ""}});
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    co_await packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});
    co_await Until([this] { return packages->IsCompleted(); });

    // History rows are inert: the history has nothing to receive.
    listController->ListDataSource =
        HistoryEntries(itemType, api->Get<Api::PresentHistory>(), api->Get<Api::PresentMst>(), api->Get<Api::ItemMst>(),
                       api->Get<Api::CardMst>(), api->Get<Api::AvatarMst>());
    // Taken from the built entries, not the raw history, so the notice also shows when every row
    // was dropped.
    const bool isEmpty = listController->ListDataSource.empty();
    listObject->SetActive(!isEmpty);
    emptyObject->SetActive(isEmpty);
    listController->filterRow->SetActive(false);
    // Comes after ListDataSource is set, as the pages are made from it.
    listController->LoadData();

    ui->ShowHeaderFooter();
    header->SetUpHeaderUI(kind ? language->LocalizeText(kind->titleKey) : std::string(),
                          {.backButtonCb = kind ? Bind(this, &Self::OnBack) : Action{}});
    footer->SetUp(FooterController::SelectType::None);
    co_await ui->FadeInAndWait();
    ui->InputOK();
    currentStatus = Status::Main;
    sound->PlayBgm(BgmSoundCd::PresentBox);
}

void PresentBoxHistorySceneController::OnBack()
{
    // The kind goes back with the player, so the present box is told which one they were looking
    // at.
    currentStatus = Status::End;
    sceneManager->DeleteLastSceneHistory();
    Navigation::PresentBox::ChangeScene(itemType);
}

void PresentBoxHistorySceneController::OnDestroyed()
{
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
}

}

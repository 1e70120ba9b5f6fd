/*
 * Loads the title data, lists it under the stored filter and order, and reports unread titles as
 * read. Initialize runs these steps in sequence and sets Select last; the click handlers and the
 * page turner test for Select, so none of them acts on half-loaded data. A changed filter or order
 * goes into filterAndSort, the list is rebuilt from it, and OnDestroyed saves it.
 */
#include "App/Collection/CollectionTitleSceneController.h"

#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Profile.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Collection
{

namespace
{
const std::vector<Package> LoadPackageList{Package::TextureTitle, Package::TextureChara};
using namespace CommonUI::TitleSelection;
}

void CollectionTitleSceneController::OnDestroyed()
{
    if (packages)
        packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);
    // The flag is set only by handlers that need Select, which comes after the stored choice was
    // loaded. A visit that fails early therefore can't overwrite that choice with defaults.
    if (_isFilterAndSortUpdate)
        filterAndSort.Save();
}

Routine CollectionTitleSceneController::Initialize()
{
    _currentStatus = Status::Initalize;
    // Input stays off until the end of this routine; the failure exits leave without turning it
    // on.
    ui->InputNG();
    ui->FadeOut();
    co_await sceneManager->UnloadScenes();

    _selectCharaBg->SetCharaCd(Api::CharaMst::CommonCharaCd);
    co_await packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    Api::CollectionTitleRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        _currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    _charaMst = api->Get<Api::CharaMst>();
    _titleMst = api->Get<Api::TitleMst>();
    _titleHolder = api->Get<Api::TitleHolder>();
    // Without the package the name tag is left unset and the page still opens.
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await package->LoadNameTag(_nameTagImage, Api::CharaMst::CommonCharaCd);

    // The order matters from here on: the label and the list both read filterAndSort, and
    // SetAscDesc builds the first list from the masters and the holder fetched above.
    filterAndSort = FilterAndSortTitleInfo::Load();
    _filterAndSortButton->onClick.Add(Bind(this, &CollectionTitleSceneController::OnClickFilterAndSortButton));
    _ascDescButton->onClick.Add(Bind(this, &CollectionTitleSceneController::OnClickAscDescButton));
    SetSortLabel();
    _countText->SetText(language->Format("NUM_SEPARATOR", _titleHolder.have_title_count, _titleHolder.all_title_count));
    _titlePageList->canTurn = Guard(this, [this] { return _currentStatus == Status::Select; });
    SetAscDesc();

    // Runs after the first list is built, and _titleHolder isn't fetched again, so later filtering
    // in this visit still works from the holdings as they were on arrival. With nothing unread, no
    // request is sent.
    std::vector<std::string> unread;
    for (const Api::TitleHolder::Title& held : _titleHolder.title_list)
        if (!held.IsRead())
            unread.push_back(held.title_cd);
    if (!unread.empty())
    {
        Api::TitleReadRequest readRequest;
        co_await readRequest.Request(unread);
        if (!readRequest.IsSucceeded())
        {
            _currentStatus = Status::End;
            co_return;
        }
    }

    sound->PlayBgm(BgmSoundCd::CollectionTitle);
    header->SetUpHeaderUI(language->LocalizeText("COLLECTION_TITLE_TITLE"));
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    ui->InputOK();
    _currentStatus = Status::Select;
}

void CollectionTitleSceneController::SetSortLabel()
{
    _filterAndSortText->SetText(language->LocalizeText(SortLabelKey(filterAndSort.sort_select_index)));
}

void CollectionTitleSceneController::SetAscDesc()
{
    _ascDescImage->SetSpriteName(SelectTitleModalController::AscDescSpriteName(filterAndSort.asc_desc_select_index));
    UpdateList();
}

void CollectionTitleSceneController::UpdateList()
{
    // The lambda looks up the holding of the title it is given. No holding gives isLock true and
    // isNew false; a held but unread title gives false and true. In isNew the null test must come
    // first, because IsRead is called through the pointer.
    _titlePageList->SetTitles(
        TitleListFilterAndSort(_titleMst, _titleHolder, filterAndSort, api->Timestamp()),
        [this](const Api::TitleMst::Title& title) {
            const Api::TitleHolder::Title* held = _titleHolder.GetByTitleCd(title.title_cd);
            return TitlePageList::Cell{
                .isLock = !held,
                .isNew = held && !held->IsRead(),
                .onClick = Bind(this, &CollectionTitleSceneController::OnClickTitleFrameButton, title, !held)};
        });
}

void CollectionTitleSceneController::OnClickTitleFrameButton(const Api::TitleMst::Title& title, bool isLock)
{
    // Locked titles open the modal too; isLock tells it which case it has.
    if (_currentStatus == Status::Select)
        _selectTitleModal->OpenConfirmTitleModal(title, isLock);
}

void CollectionTitleSceneController::OnClickFilterAndSortButton()
{
    if (_currentStatus != Status::Select)
        return;
    _selectTitleModal->OpenFilterAndSortTitleModal(_charaMst, filterAndSort.owned_filter_select_index,
                                                   filterAndSort.chara_select_list, filterAndSort.sort_select_index,
                                                   Guard(this, [this](int owned, std::vector<int> charas, int sort) {
                                                       // Runs when the modal hands back a choice, not when
                                                       // it opens. The ascending or descending order isn't
                                                       // part of that choice and stays as it was.
                                                       filterAndSort.owned_filter_select_index = owned;
                                                       filterAndSort.chara_select_list = std::move(charas);
                                                       filterAndSort.sort_select_index = sort;
                                                       _isFilterAndSortUpdate = true;
                                                       SetSortLabel();
                                                       UpdateList();
                                                   }));
}

void CollectionTitleSceneController::OnClickAscDescButton()
{
    if (_currentStatus != Status::Select)
        return;
    _isFilterAndSortUpdate = true;
    // A reference, so the flip changes the stored choice itself. It relies on the two enum values
    // being 0 and 1: 0 becomes 1 and 1 becomes 0. Any other value is kept.
    int& order = filterAndSort.asc_desc_select_index;
    if (order == static_cast<int>(AscDescType::Asc) || order == static_cast<int>(AscDescType::Desc))
        order = 1 - order;
    SetAscDesc();
}

void CollectionTitleSceneController::OnClickConfigButton()
{
    if (_currentStatus == Status::Select)
        Navigation::MyProfile::ChangeScene();
}

}

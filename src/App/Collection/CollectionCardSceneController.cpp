#include "App/Collection/CollectionCardSceneController.h"

#include "App/Collection/CollectionRules.h"
#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Shop.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/ScrollRectUtil.h"

namespace App::Collection
{

namespace
{
const std::vector<Package> LoadPackageList{Package::TextureChara, Package::TextureCard};
using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageTextureChara;
}

std::vector<Api::CardMst::Card> CollectionCardSceneController::SelectCards(const Api::CardMst& cardMst,
                                                                           const Api::CharaMst& charaMst,
                                                                           std::string_view charaCd, std::int64_t now)
{
    return CollectionRules::Offered(cardMst.card_mst_list, charaMst, charaCd, now,
                                    [](const Api::CardMst::Card& card, std::int64_t at) {
                                        return card.start <= at && (card.end == 0 || card.end >= at);
                                    });
}

void CollectionCardSceneController::OnDestroyed()
{
    if (packages)
        packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);
}

Routine CollectionCardSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    selectItemBase->Owner()->SetActive(false);
    ui->InputNG();
    ui->FadeOut();
    co_await sceneManager->UnloadScenes();

    const auto charaCd = sceneManager->GetArgumentOrDefault<std::string>();
    characterViewController->Show(charaCd, EyeBlinkState::Blink);
    co_await Until([this] { return characterViewController->IsReady(); });
    selectCharaBg->SetCharaCd(charaCd);

    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true}));
    Api::CardListDeckRequest request;
    co_await request.Request();
    co_await loading;
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    const auto cardList = api->Get<Api::CardList>();
    if (const auto package = packages->FindPackage<PackageTextureChara>())
        co_await package->LoadNameTag(nameTagImage, charaCd);

    const auto changedArtLeft = std::make_shared<int>(0);
    for (const Api::CardMst::Card& card :
         SelectCards(api->Get<Api::CardMst>(), api->Get<Api::CharaMst>(), charaCd, api->Timestamp()))
    {
        const auto* userCard = cardList.GetByCardCd(card.card_cd);
        co_await AddCell(card, userCard && userCard->count > 0 ? std::optional(*userCard) : std::nullopt,
                         changedArtLeft);
    }
    co_await Until([changedArtLeft] { return *changedArtLeft == 0; });

    if (const auto unread = selectItemList.UnreadCodes(); !unread.empty())
    {
        Api::CardReadRequest readRequest;
        co_await readRequest.Request(unread);
        if (!readRequest.IsSucceeded())
        {
            currentStatus = Status::End;
            co_return;
        }
    }
    co_await ShowScreen();
}

Routine CollectionCardSceneController::AddCell(Api::CardMst::Card card, std::optional<Api::CardList::UserCard> userCard,
                                               std::shared_ptr<int> changedArtLeft)
{
    const auto cell = Instantiate(selectItemBase, selectItemParent);
    cell->Owner()->SetActive(true);
    cell->Owner()->SetName("Card_" + card.card_cd);
    cell->thumbnailImage->SetEnabled(false);

    const bool isAcquired = userCard.has_value();
    const bool isRead = !isAcquired || userCard->ReadFlg();
    const bool isChangedArt = isAcquired && userCard->ChangeIllustFlg();
    const auto show = [cell](TexturePtr texture) {
        cell->thumbnailImage->SetTexture(std::move(texture));
        cell->thumbnailImage->SetEnabled(true);
    };
    if (const auto package = packages->FindPackage<PackageTextureCard>())
    {
        co_await package->LoadThumbnail(Guard(cell, show), card.card_cd, /*isChange=*/false);
        // The changed art follows without holding up the next cell.
        ++*changedArtLeft;
        StartRoutine(package->LoadThumbnail(Guard(cell,
                                                  [cell, show, changedArtLeft](TexturePtr texture) {
                                                      show(std::move(texture));
                                                      cell->IsLoadedThumbnail = true;
                                                      --*changedArtLeft;
                                                  }),
                                            card.card_cd, isChangedArt));
    }
    cell->button->onClick.Add(Bind(this, &CollectionCardSceneController::OnClickSelectButton, card.card_cd));
    cell->SetAcquired(isAcquired);
    cell->newIcon->SetActive(!isRead);
    cell->SetStoryIcon(!card.card_story_list.empty(), isAcquired);
    cell->SetAwardIcon(isAcquired && userCard->LevelBonusFlg());
    selectItemList.Add(card.card_cd, {.SelectItem = cell, .IsAcquired = isAcquired, .IsRead = isRead});
}

Routine CollectionCardSceneController::ShowScreen()
{
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->SetVerticalNormalizedPosition(Vestra::Utilities::ScrollRectUtil::GetScrollNormalizedPosition(
        selectItemList.FirstUnreadIndex(), selectItemList.Count(), *scrollRect, *gridLayoutGroup));
    countText->SetText(language->Format("NUM_SEPARATOR", selectItemList.AcquiredCount(), selectItemList.Count()));

    Api::BetaRequest itemRequest;
    itemRequest.SetRequestData({}, {Api::UserApi::ItemList});
    co_await itemRequest.Request(); // Without it the count falls back on the cache.
    IUpdateScene();

    noAcquiredObject->SetActive(selectItemList.Count() == 0);
    filterAllButton->SetIsSelected(true);
    filterAcquiredButton->SetIsSelected(false);

    sound->PlayBgm(BgmSoundCd::CollectionCard);
    header->SetUpHeaderUI(language->LocalizeText("COLLECTION_CARD_TITLE"),
                          {.helpCb = Bind(this, &CollectionCardSceneController::OnHelpButton)});
    footer->SetUp(FooterTab::Collection);
    ui->ShowHeaderFooter();
    currentStatus = Status::Select;
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

void CollectionCardSceneController::IUpdateScene()
{
    const auto items = api->Get<Api::ItemList>();
    const auto* item = items.GetByItemCd(SparItemCd);
    sparText->SetText(std::to_string(item ? item->item_count : 0));
}

void CollectionCardSceneController::OnClickSelectButton(const std::string& cardCd)
{
    if (currentStatus != Status::Select)
        return;
    cardDetailPopupController->SetLevelUpCallback(Ref<ILevelUpCallback>(this));
    cardDetailPopupController->SetupToShow(cardCd,
                                           {.onEndOfPlayStory = Guard(this, [this] { ui->ShowHeaderFooter(); })});
}

void CollectionCardSceneController::OnClickSparButton()
{
    Navigation::Combinedsale::ChangeScene();
}

void CollectionCardSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModal->ShowSitePage("TUTORIAL_SPARANDCARDAWARD_URL", "COLLECTION_CARD_SCENE_HELP_Title");
}

void CollectionCardSceneController::OnClickFilter(bool isAcquiredOnly)
{
    if (currentStatus != Status::Select)
        return;
    noAcquiredObject->SetActive(!selectItemList.Filter(isAcquiredOnly));
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->SetVerticalNormalizedPosition(1);
    filterAllButton->SetIsSelected(!isAcquiredOnly);
    filterAcquiredButton->SetIsSelected(isAcquiredOnly);
}

}

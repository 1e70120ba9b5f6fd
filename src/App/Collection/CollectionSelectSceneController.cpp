/*
 * Builds the collection menu for one character code, or for the common entry, and sends a tap to
 * the matching scene. Initialize takes the code from the scene argument, makes the character,
 * badge and selection requests in turn, then lets SetupItems fill the entries from the API results
 * before the screen fades in. A tap reaches OnClickSelectButton, which is gated by currentStatus:
 * it turns to Select once the screen is ready, and to End after a failed request or an accepted
 * tap.
 */
#include "App/Collection/CollectionSelectSceneController.h"

#include "App/Collection/CollectionCharacter.h"
#include "App/Collection/CollectionRules.h"
#include "App/Common/Api/Request/CharaRequests.h"
#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Collection.h"
#include "App/Navigation/Story.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Collection
{

namespace
{
const std::vector<Package> LoadPackageList{Package::TextureChara};
}

Routine CollectionSelectSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    charaCd = sceneManager->GetArgumentOrDefault<std::string>();
    co_await ShowCollectionCharacter(characterViewController, selectCharaBg, charaCd);

    // The package load runs alongside the character request. It is awaited before the result is
    // checked, so a failed request does not return while the load is still running.
    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true}));
    Api::CharaMstRequest charaRequest;
    co_await charaRequest.Request();
    co_await loading;
    packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);
    if (!charaRequest.IsSucceeded())
    {
        // Input was blocked at the top and is not released on this path, and End makes
        // OnClickSelectButton ignore taps as well.
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    Api::UserCollectionBadgeRequest badgeRequest;
    co_await badgeRequest.Request();
    if (!badgeRequest.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return;
    }
    Api::CharaListSelectedRequest selectedRequest;
    co_await selectedRequest.Request();
    if (!selectedRequest.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return;
    }

    // Without the package the name tag is skipped and the menu still opens.
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await package->LoadNameTag(nameTagImage, charaCd);
    SetupItems();

    sound->PlayBgm(BgmSoundCd::CollectionTop);
    header->SetUpHeaderUI(language->LocalizeText("COLLECTION_SELECT_TITLE"));
    footer->SetUp(FooterTab::Collection);
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    ui->InputOK();
    currentStatus = Status::Select;
}

void CollectionSelectSceneController::SetupItems()
{
    const auto charaMst = api->Get<Api::CharaMst>();
    const auto badges = CollectionRules::MenuBadgesOf(charaMst, api->Get<Api::UserCollectionBadge>(), charaCd);
    // The common entry shows Story, Still and Title; a character shows everything except Title.
    const bool isCommon = charaCd == Api::CharaMst::CommonCharaCd;

    const auto setup = [this](const Ref<SelectItem>& item, SelectType type, bool isShown, int badge) {
        item->Owner()->SetActive(isShown);
        item->button->badge->SetText(badge);
        // The type is bound into the handler, so one method can serve all the buttons.
        item->button->onClick.Add(Bind(this, &CollectionSelectSceneController::OnClickSelectButton, type));
    };
    setup(storySelectItem, SelectType::Story, true, badges.story);
    setup(stillSelectItem, SelectType::Still, true, badges.still);
    setup(cardSelectItem, SelectType::Card, !isCommon, badges.card);
    setup(letterSelectItem, SelectType::Letter, !isCommon, badges.letter);
    // The badge is fixed at 0 here; the state of this entry is shown by the service icons below.
    setup(strategySelectItem, SelectType::Strategy, !isCommon, 0);
    setup(commuStorySelectItem, SelectType::CommuStory, !isCommon, badges.commu);
    setup(titleSelectItem, SelectType::Title, isCommon, badges.title);

    const auto strategy = CollectionRules::StrategyOf(charaMst, api->Get<Api::CharaListSelected>().chara_cd_list,
                                                      api->Get<Api::StoryStatus>(), charaCd, api->Timestamp());
    strategySelectItem->serviceIcon->SetActive(strategy.isServiced);
    strategySelectItem->notServiceIcon->SetActive(!strategy.isServiced);
    strategySelectItem->button->SetInteractable(strategy.isInteractable);
    // OnClickSelectButton reads this member at tap time, so it may be set after the handlers are
    // added: taps are ignored until Initialize reaches Select.
    strategyCharaCd = strategy.charaCd;
}

void CollectionSelectSceneController::OnClickSelectButton(SelectType type)
{
    if (currentStatus != Status::Select)
        return;
    // Leaving Select before the scene change keeps a second tap from starting another one.
    currentStatus = Status::End;
    switch (type)
    {
    case SelectType::Story: return Navigation::CollectionSavedStory::ChangeScene(charaCd);
    case SelectType::Still: return Navigation::CollectionStill::ChangeScene(charaCd);
    case SelectType::Card: return Navigation::CollectionCard::ChangeScene(charaCd);
    case SelectType::Letter: return Navigation::CollectionLetter::ChangeScene(charaCd);
    case SelectType::Strategy:
        return Navigation::Story::ChangeScene(true, Navigation::Story::CollectionSceneParam{strategyCharaCd});
    case SelectType::CommuStory: return Navigation::CollectionCommuStory::ChangeScene(charaCd);
    case SelectType::Title: return Navigation::CollectionTitle::ChangeScene();
    }
}

}

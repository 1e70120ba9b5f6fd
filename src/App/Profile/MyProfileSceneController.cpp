/*
 * Loads the player's profile, fills the screen that the layout built and answers its buttons.
 * Initialize drives the whole start: packages, three requests, master data, avatar, titles, deck
 * and texts, then the fade-in. Input stays blocked until all of that is done, and button handlers
 * do nothing unless IsSelect holds. Edits run in dialogs that hand the new value back through a
 * finish action, and the handler then updates only the affected part of the screen.
 */
#include "App/Profile/MyProfileSceneController.h"

#include "App/Common/Api/Request/AccountRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Response/Deck.h"
#include "App/Common/Api/Response/LoginBonus.h"
#include "App/Common/Api/Response/Sns.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/ProfileAvatar/ProfileAvatarController.h"
#include "App/CommonUI/ProfileWidgets/ProfileFullView.h"
#include "App/CommonUI/ProfileWidgets/StoryStatusModalController.h"
#include "App/CommonUI/TitleSelection/SelectTitleModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "App/LoginBonus/LoginBonusPopups.h"
#include "App/Profile/AccountBindingModalController.h"
#include "App/Profile/BirthdaySetModalController.h"
#include "App/Profile/ProfileRules.h"
#include "App/Profile/ProfileTextEditModalController.h"
#include "Platform/Clipboard.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"

namespace App::Profile::MyProfile
{

namespace
{

using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageTextureTitle;
using SetIconType = SetTitleFrame::SetIconType;

// The same list is used to load in Initialize and to unload in OnDestroyed, so a package added
// here is covered at both ends.
const std::vector<Package> UsePackageList{Package::TextureCard, Package::TextureMypage, Package::TextureAvatar,
                                          Package::TextureTitle};

// Returns a pointer into deckGet, or null when no deck is the main one. The argument must outlive
// the pointer, so don't pass a temporary and keep the result.
const Api::DeckGet::Deck* MainDeck(const Api::DeckGet& deckGet)
{
    const auto found = std::ranges::find_if(deckGet.deck_list, &Api::DeckGet::Deck::IsMain);
    return found == deckGet.deck_list.end() ? nullptr : &*found;
}

}

void MyProfileSceneController::OnDestroyed()
{
    // The manager may be absent when the component goes away, so it is tested before use.
    if (packageDataManager)
        packageDataManager->UnloadPackage(UsePackageList, /*isQueue=*/true);
}

// Loading

Routine MyProfileSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    // Blocked before the first wait, because the buttons and dialogs aren't ready until the end of
    // this routine.
    commonUIManager->InputNG();
    commonUIManager->FadeOut();
    co_await appSceneManager->UnloadScenes();
    co_await packageDataManager->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});

    // The requests run one after another, and all three are sent even if an earlier one fails; the
    // results are judged together below. Their order decides nothing else here.
    Api::MyProfileRequest profileRequest;
    co_await profileRequest.Request();
    Api::OauthStatusRequest oauthRequest;
    co_await oauthRequest.Request(Vestra::User::UserIdentifier::GetUUID());
    Api::MonthlySpecialDailyCheckRequest monthlyRequest;
    co_await monthlyRequest.Request();
    if (!profileRequest.IsSucceeded() || !oauthRequest.IsSucceeded() || !monthlyRequest.IsSucceeded())
    {
        currentStatus = Status::End; // The request's notice takes over.
        co_return;
    }

    // The data is read only after all three requests have succeeded. The masters, card list and
    // title holder are kept in members because button handlers use them long after this routine
    // has ended.
    cardMst = apiRequestManager->Get<Api::CardMst>();
    charaMst = apiRequestManager->Get<Api::CharaMst>();
    titleMst = apiRequestManager->Get<Api::TitleMst>();
    Container::Current().Bind<Api::SnsMst>(std::make_shared<Api::SnsMst>(apiRequestManager->Get<Api::SnsMst>()), this);
    const auto status = apiRequestManager->Get<Api::UserStatus>();
    cardList = apiRequestManager->Get<Api::CardList>();
    const auto deckGet = apiRequestManager->Get<Api::DeckGet>();
    const auto storyStatus = apiRequestManager->Get<Api::StoryStatus>();
    titleHolder = apiRequestManager->Get<Api::TitleHolder>();
    oauthStatus = apiRequestManager->Get<Api::OauthStatus>();

    // The avatar, the story dialog, the titles and the deck are each awaited in turn, so the
    // fade-in doesn't uncover a half-filled screen.
    co_await myProfileAvatarController->InitializeMyAvatar();
    co_await myProfileAvatarController->LoadAvatar();
    co_await storyStatusModal->Initialize(charaMst, storyStatus);
    co_await SetTitles(status.set_title_info);
    // The handler carries its own copy of the title list, since status ends with this routine.
    // OnTitlesChosen replaces the handler when the titles change.
    titleEditButton->onClick.Add(Guard(this, [this, titles = status.set_title_info] { ShowSelectTitleModal(titles); }));
    co_await SetDeck(deckGet);

    SetTexts(status, storyStatus, deckGet, apiRequestManager->Get<Api::MonthlySpecialDailyCheck>().expired_flg);
    SetAccount(oauthStatus);
    // Must run once per screen: the handlers are added, not replaced, so a second call would make
    // one tap run each of them twice.
    BindButtons();
    uiSwitchToggle->Select(uiOffButton->Owner());
    systemSoundManager->PlayBgm(Common::Const::BgmSoundCd::Profile);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle),
                                    {.helpCb = Bind(this, &MyProfileSceneController::OnHelpButton)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
    // Index 0 is the counters tab, by the order given to the group in the layout.
    toggleButtonGroup->SetSelect(0);
    co_await commonUIManager->FadeInAndWait();
    // Set only after the fade-in has finished and just before input is released, so the first tap
    // that gets through finds the screen in its ready state.
    currentStatus = Status::Select;
    commonUIManager->InputOK();
}

// Starts all title loads first and then waits for them together. With two titles of which one has
// an empty code, loaded is 1, and the wait ends when done reaches 1.
Routine MyProfileSceneController::SetTitles(std::vector<Api::UserStatus::TitleInfo> setTitleInfo)
{
    // Shared with the texture callbacks, which raise it when they finish, whether that is during
    // the loop or some frames later.
    const auto done = std::make_shared<int>(0);
    int loaded = 0;
    for (const auto& title : setTitleInfo)
        if (LoadTitle(title.position, title.title_cd, done))
            ++loaded;
    while (*done < loaded)
        co_await NextFrame();
}

// Returns true only if a texture load was started, which is the caller's sign to expect one more
// count in done. done must not be null, even when nobody waits for it.
bool MyProfileSceneController::LoadTitle(int position, const std::string& titleCd, std::shared_ptr<int> done)
{
    // A position that the profile has no frame for is left out, and nothing is awaited for it.
    if (position < 1 || position > std::ssize(setTitleFrameList))
        return false;
    // Positions count from 1 and the list from 0; the range check above keeps the index valid.
    const Ref<SetTitleFrame> frame = setTitleFrameList[static_cast<std::size_t>(position - 1)];
    const auto* title = titleCd.empty() ? nullptr : titleMst.GetByTitleCd(titleCd);
    if (!title)
    {
        // No title, or one that the master lacks: the empty frame.
        frame->Set(nullptr, {}, SetIconType::None, false, false);
        return false;
    }
    packageLoadImageCacheManager->LoadTexture<PackageTextureTitle>(
        Guard(frame,
              [frame, done](TexturePtr texture) {
                  // A missing texture or one of zero width leaves the frame empty. It still counts
                  // as done, or SetTitles would wait without end.
                  frame->Set(texture && texture->Width() > 0 ? std::move(texture) : nullptr, {}, SetIconType::None,
                             false, false);
                  ++*done;
              }),
        PackageTextureTitle::GetImagePath(title->image_filename));
    return true;
}

// deckGet is taken by value so that it lives in the routine itself: deck and entry point into it
// across the waits for the thumbnails.
Routine MyProfileSceneController::SetDeck(Api::DeckGet deckGet)
{
    const auto* deck = MainDeck(deckGet);
    // With no main deck the slots stay as the layout built them, and no card handler is added.
    if (!deck)
        co_return;
    const auto cards = packageDataManager->FindPackage<PackageTextureCard>();
    for (const auto& entry : deck->card_list)
    {
        // A position outside the slots is skipped: position 1 maps to index 0, and position 0
        // would give -1.
        const int index = entry.position - 1;
        if (index < 0 || index >= std::ssize(deckViewCardList))
            continue;
        const Ref<ViewCardBase> view = deckViewCardList[static_cast<std::size_t>(index)];
        const auto* card = cardMst.GetByCardCd(entry.card_cd);
        const auto* userCard = cardList.GetByCardCd(entry.card_cd);
        // An empty code or a card the master lacks hides the view and leaves its button without a
        // handler. A null userCard is no reason to stop, since the card can be shown from the
        // master alone.
        if (entry.card_cd.empty() || !card)
        {
            view->Set(nullptr, nullptr, nullptr);
            view->Owner()->SetActive(false);
            continue;
        }
        TexturePtr picture;
        // Each thumbnail is awaited before the next is asked for, so picture is filled before Set
        // reads it. Without the package it stays null and the card is set without a picture.
        if (cards)
            co_await cards->LoadThumbnail([&picture](TexturePtr texture) { picture = std::move(texture); },
                                          entry.card_cd, userCard && userCard->ChangeIllustFlg());
        view->Set(picture, card, userCard,
                  {.noActiveSkillIcon = true, .noStoryIcon = true, .noNewIcon = true, .noAwardIcon = true});
        // The same index picks the button that wraps this card. The code is copied because entry
        // is gone by the time of a tap.
        deckViewButtonList[static_cast<std::size_t>(index)]->onClick.Add(
            Guard(this, [this, code = entry.card_cd] { ShowCardSimpleModal(code); }));
    }
}

void MyProfileSceneController::SetTexts(const Api::UserStatus& status, const Api::StoryStatus& storyStatus,
                                        const Api::DeckGet& deckGet, bool isSubscriptionExpired)
{
    playerNameText->SetText(status.nickname);
    clearAwardIcon->SetClearCount(storyStatus.GetClearCharaCount());
    selfIntroText->SetText(status.introduction);
    SetBirthday(status.birthday);
    friendSearchIdText->SetText(status.friend_search_code);
    // The current count comes first and the limit second, in the order the format text receives
    // them; the follower line works the same way.
    followCountText->SetText(
        languageManager->Format(LocalizeKey::NumSeparator, status.follow_count, status.max_follow_count));
    followerCountText->SetText(
        languageManager->Format(LocalizeKey::NumSeparator, status.follower_count, status.max_follower_count));
    likeCountText->SetText(languageManager->Format(LocalizeKey::NumComma, status.total_received_like_count));
    pointText->SetText(languageManager->Format(LocalizeKey::NumComma, status.point));
    goldText->SetText(languageManager->Format(LocalizeKey::NumComma, status.gold));
    const auto* deck = MainDeck(deckGet);
    // Avatar and deck points are added as 64-bit, so the sum can't overflow a 32-bit int. An
    // avatar with 1200 and a main deck with 3400 show 4600; without a main deck it is 1200.
    charmParameterText->SetText(
        languageManager->Format(LocalizeKey::NumComma, std::int64_t{status.avatar_p} + (deck ? deck->deck_p : 0)));
    friendshipText->SetText(languageManager->Format(LocalizeKey::NumComma, status.minigame_p));
    // Counted against the request manager's timestamp and time zone offset, not the device clock.
    totalDayText->SetText(languageManager->Format(
        LocalizeKey::TotalDay, ProfileRules::DaysSinceRegistration(status.created_at, apiRequestManager->Timestamp(),
                                                                   apiRequestManager->TimeZoneOffset())));
    // The flag means expired, so true selects the text for not purchased and false the one for
    // purchased.
    subscriptionText->SetText(isSubscriptionExpired ? "未購買" : "已購買");
}

// Text and button follow different tests. The text depends on whether the value can be split into
// month and day, the button only on whether the string is empty, so a value that can't be split
// shows the placeholder with no button.
void MyProfileSceneController::SetBirthday(const std::string& birthday)
{
    const auto parts = ProfileRules::SplitBirthday(birthday);
    birthdayText->SetText(parts ? languageManager->Format(LocalizeKey::BirthdayDate, parts->month, parts->day)
                                : languageManager->LocalizeText(LocalizeKey::BirthdayEmpty));
    birthdayButton->Owner()->SetActive(birthday.empty());
}

// Switches between the two account rows and the bind button by the bound state. Only the labels of
// the row in use are written, except that a service name is set whenever there is one.
void MyProfileSceneController::SetAccount(const Api::OauthStatus& status)
{
    const ProfileRules::AccountRow row = ProfileRules::AccountRowOf(status.status, status.email);
    accountNotBindedParameter->SetActive(!row.isBound);
    accountBindedParameter->SetActive(row.isBound);
    accountBindButton->Owner()->SetActive(!row.isBound);
    // Serves twice: as the text of the unbound row, and as the fallback when the account is bound
    // but has no detail to show.
    const std::string notBound = languageManager->LocalizeText(LocalizeKey::AccountLabelNotBinded);
    if (!row.isBound)
        accountNotBindedText->SetText(notBound);
    if (row.serviceName)
        accountBindedTitleText->SetText(*row.serviceName);
    if (row.isBound)
        accountBindedText->SetText(row.detail.empty() ? notBound : row.detail);
}

// Covers the buttons whose handlers need no data of their own. The title and deck buttons are
// bound where their data is at hand, in Initialize and SetDeck.
void MyProfileSceneController::BindButtons()
{
    nameEditButton->onClick.Add(Bind(this, &MyProfileSceneController::OnNicknameEdit));
    selfIntroButton->onClick.Add(Bind(this, &MyProfileSceneController::SelfIntroductionTop));
    birthdayButton->onClick.Add(Bind(this, &MyProfileSceneController::OnBirthdaySet));
    friendSearchIdCopyButton->onClick.Add(Bind(this, &MyProfileSceneController::OnUserIdCopyButton));
    storyStatusButton->onClick.Add(Bind(this, &MyProfileSceneController::OnStoryStatus));
    uiOnButton->onClick.Add(Bind(this, &MyProfileSceneController::OnAvatarDisplayFullOnOff));
    uiOffButton->onClick.Add(Bind(this, &MyProfileSceneController::OnAvatarDisplayFullOnOff));
    accountBindButton->onClick.Add(Bind(this, &MyProfileSceneController::OnAccountBindButton));
}

// Buttons

void MyProfileSceneController::OnNicknameEdit()
{
    if (!IsSelect())
        return;
    // Set again on each opening, before Show. The label is both the target and the source: after a
    // change, the next edit starts from the new name.
    nicknameEditModal->SetFinishCloseAction(
        Guard(this, [this](const std::string& nickname) { playerNameText->SetText(nickname); }));
    nicknameEditModal->Show(playerNameText->GetText(), "");
}

void MyProfileSceneController::SelfIntroductionTop()
{
    if (!IsSelect())
        return;
    selfIntroEditModal->SetFinishCloseAction(
        Guard(this, [this](const std::string& selfIntro) { selfIntroText->SetText(selfIntro); }));
    selfIntroEditModal->Show(selfIntroText->GetText(), "");
}

void MyProfileSceneController::OnBirthdaySet()
{
    if (!IsSelect())
        return;
    birthdaySetModal->SetFinishCloseAction(Bind(this, &MyProfileSceneController::OnBirthdaySaved));
    // Zeros mean nothing chosen yet. The button that leads here is active only while no birthday
    // is set, so there is no earlier date to offer.
    birthdaySetModal->Show(0, 0);
}

// Follows a successful save. The screen is updated first, then the bonus popup is shown if there
// is a bonus, and the panel challenge comes last.
void MyProfileSceneController::OnBirthdaySaved(const std::string& birthday)
{
    SetBirthday(birthday);
    birthdayButton->Owner()->SetActive(false);
    const auto bonus = apiRequestManager->Get<Api::BirthdayBonus>();
    // With no bonus the popup is skipped and the panel challenge starts at once. Otherwise the
    // popup receives that same launch as its callback, so both branches lead to it.
    if (bonus.bonus_list.empty())
        return LaunchPanelChallenge();
    birthdayLoginBonusPopup->Show(bonus, LoginBonus::LoginBonusMasters::Read(*apiRequestManager),
                                  Bind(this, &MyProfileSceneController::LaunchPanelChallenge));
    // The bonus went to the present box.
    apiRequestManager->RemoveCache(Api::UserApi::PresentList);
}

void MyProfileSceneController::LaunchPanelChallenge()
{
    StartRoutine(panelChallengeModelessController->Launch());
}

void MyProfileSceneController::OnUserIdCopyButton()
{
    if (!IsSelect())
        return;
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::FriendIdCopyEndTitle),
                           languageManager->LocalizeText(LocalizeKey::FriendIdCopyEndMessage));
    // The code is read from the user config, not from the label on the screen.
    Resolve<Platform::IClipboard>().SetText(Vestra::User::UserConfig::GetFrinendSearchCode(""));
}

void MyProfileSceneController::OnStoryStatus()
{
    if (IsSelect())
        storyStatusModal->Show();
}

void MyProfileSceneController::OnAvatarDisplayFullOnOff()
{
    if (!IsSelect())
        return;
    // The helper is a temporary made for one tap, so it keeps nothing between taps. The on and off
    // buttons share this handler, and Toggle is given both.
    CommonUI::ProfileWidgets::ProfileFullView{uiPanel, uiSwitchToggle, uiOnButton->Owner(), uiOffButton->Owner()}
        .Toggle(*commonUIManager);
}

void MyProfileSceneController::OnAccountBindButton()
{
    if (IsSelect())
        accountBindingModal->Show();
}

void MyProfileSceneController::ShowSelectTitleModal(std::vector<Api::UserStatus::TitleInfo> setTitleInfo)
{
    if (!IsSelect())
        return;
    selectTitleModal->OpenSelectTitle(charaMst, titleMst, titleHolder, std::move(setTitleInfo),
                                      apiRequestManager->Timestamp(),
                                      Bind(this, &MyProfileSceneController::OnTitlesChosen));
}

// Receives the chosen codes for both positions. An empty code puts the empty frame there, which is
// how a removed title disappears from the screen.
void MyProfileSceneController::OnTitlesChosen(const std::string& p1TitleCd, const std::string& p2TitleCd)
{
    // LoadTitle needs a counter to raise, but nobody waits here: the frames fill in whenever their
    // textures arrive.
    const auto none = std::make_shared<int>(0);
    LoadTitle(Api::TitleMst::Position1, p1TitleCd, none);
    LoadTitle(Api::TitleMst::Position2, p2TitleCd, none);
    const auto status = apiRequestManager->Get<Api::UserStatus>();
    // The old handler holds the title list from before the change. It must be cleared first, or
    // one tap would run both handlers and could open the dialog with the old titles.
    titleEditButton->onClick.Clear();
    titleEditButton->onClick.Add(Guard(this, [this, titles = status.set_title_info] { ShowSelectTitleModal(titles); }));
}

void MyProfileSceneController::ShowCardSimpleModal(const std::string& cardCd)
{
    if (!IsSelect())
        return;
    const auto* card = cardMst.GetByCardCd(cardCd);
    const auto* userCard = cardList.GetByCardCd(cardCd);
    // A card the master lacks opens nothing. A card missing from the player's list is still shown,
    // with a parameter of 0.
    if (card)
        cardSimpleDetailModal->Show(*card, userCard ? static_cast<std::int32_t>(userCard->parameter) : 0, false);
}

void MyProfileSceneController::OnHelpButton()
{
    if (!IsSelect())
        return;
    // The address is built from the configured site base for each opening, and the dialog gets it
    // together with the title before it is shown.
    basicWebViewModal->Initialize(languageManager->Format(LocalizeKey::HelpUrl, wWWClientConf->webviewSiteUrl),
                                  languageManager->LocalizeText(LocalizeKey::HelpModalTitle));
    basicWebViewModal->Show();
}

}

#include "App/Card/CardLevelUpSceneController.h"
#include "App/Card/CardListSceneController.h"
#include "App/Collection/CollectionCardSceneController.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/CommonUI/CardPopups/CardDetailPopupContentItem.h"
#include "App/DeckEdit/DeckOrganizeEditSceneController.h"
#include "App/Minigame/MinigameTopSceneController.h"
#include "Engine/Data/Strings.h"
#include "Journeys/Dialogs.h"
#include "Journeys/Journey.h"
#include "sandbox/Economy.h"
#include "tools/playtest/CardDialogs.h"
#include "tools/playtest/Samples.h"

#include <set>

using namespace Playtest;

namespace
{

/// How a dialog of the table is closed by hand: the back key must do the same.
struct BackKeyCase
{
    std::string_view kind;
    /// The control that closes it, or that its back key stands for: its close button, its negative button, or the one
    /// button of a dialog that has nothing else.
    std::string_view close;
    /// Why the back key leaves it as it is, when it does.
    std::string_view ignoresBack = {};
    /// What the back key opens over it instead, by the control that closes that.
    std::string_view opensInstead = {};
    /// A control of the screen that the close leaves, whose tap shows that screen answering; by default the close of
    /// its top dialog, or else its header's back, or else its first control.
    std::string_view probe = {};
    /// Why the back key closes it outright, where its close leads elsewhere or is missing; the screen beneath then
    /// answers a tap.
    std::string_view closesOutright = {};
    /// The scene to open first, for a sample that places its dialog over whatever shows.
    std::string_view over = {};
};

constexpr std::string_view CardPopupBack =
    "Its close leads back to the card's details; the back key puts away the frame that they share.";

constexpr BackKeyCase Cases[] = {
    {"AccountBindingModalContentItem", "Dialog/Close"},
    {"AdListRouletteRewardPopupContentItem", "Popup/Continue"},
    {"AdlistMinigameConfirmModalContentItem", "Dialog/Close"},
    {"AdlistStoryConfirmModalContentItem", "Left/Negative"},
    {"AgeConfModalContent", "Left/Negative"},
    {"AgeRegistModalContent", "Left/Negative"},
    {"ArchiveEventSelectModalContent", "Dialog/Close"},
    {"ArchiveEventUseModalContent", "Left/Negative"},
    {"AvatarDeleteModalContent", "Left/Negative"},
    {"AvatarDetailModalContentItem", "Dialog/Close"},
    {"AvatarFavoriteMenuConfirmModalContentItem", "Left/Negative"},
    {"AvatarFavoriteMenuModalContentItem", "Dialog/Close"},
    {"AvatarFavoriteNameEditModalContentItem", "Left/Negative"},
    {.kind = "AvatarFavoriteSelectModalContentItem", .close = "Dialog/Close", .over = "AvatarTopScene"},
    {"AvatarListSortModalContent", "Dialog/Close"},
    {"AvatarSellModalContentItem", "Left/Negative"},
    {"BasicWebViewModalContent", "Dialog/Close"},
    {"BirthdaySetModalContentItem", "Left/Negative"},
    {"BuyResultModalController", "Left/Negative"},
    {"CardDetailPopupContentItem", "CardDetail/Close"},
    {.kind = "CardLevelUpPopupContentItem", .close = "CardLevelUp/Close", .closesOutright = CardPopupBack},
    {"CardSimpleDetailModalContentItem", "Dialog/Close"},
    {"ChangePartnerAttentionModalContent", "Left/Negative"},
    {"ChangePartnerClearBonusPopupContent", "CloseRecord"},
    {"ChangePartnerCompleteModalContent", "Center/Positive"},
    {"ChangePartnerConfirmModalContent", "Left/Negative"},
    {"CharaAnnounceCharaDetailModalContent", "Dialog/Close"},
    {"CharaAnnouncePanelModalController", "Dialog/Close"},
    {"CharaAnnouncePrologueModalContent", "Dialog/Close"},
    {"CharaPickerModalContentItem", "Left/Negative"},
    {"ClearPanelChallengeModalContent", "Dialog/Close"},
    {"CollectEventCollectItemTransitionPopupContent", "Popup/Close"},
    {"CollectEventConfirmItemConsumeModalContent", "Left/Negative"},
    {"CollectEventFeverScheduleModalContent", "Dialog/Close"},
    {"CollectEventFirstPresentModalContent", "Center/Positive"},
    {.kind = "CollectEventNotEntryModalContent", .close = "Later", .probe = "TouchScreen"},
    {"CollectEventSelectCharaCompleteItemModalContent", "Dialog/Close"},
    {.kind = "CollectEventSelectCharaConfirmItemModalContent",
     .close = "Left/Negative",
     .closesOutright = "Its NO goes back to the choice of a character; the back key leaves the item unused at once."},
    {"CollectEventSelectCharaModalContent", "Left/Negative"},
    {"CollectEventTouchGameBlukModal", "Left/Negative"},
    {"CollectEventTouchGameQuitConfirmModal", "Left/Negative"},
    {"CollectEventTouchGameResultModal", "Center/Positive"},
    {"CollectTouchSelectCompleteModalContent", "Center/Positive"},
    {"CombinedsaleFinishModalContent", "Center/Positive"},
    {"CombinedsalePurchaseModalContent", "Left/Negative"},
    {"CombinedsaleSpecialPurchaseModalContent", "Left/Negative"},
    {"CommonModalController", "Left/Negative"},
    {.kind = "CommonPopupController",
     .closesOutright = "The frame's own sample: its button does nothing.",
     .over = "MyPageScene"},
    {"CommuBonusGetPopupContent", "Popup/Continue"},
    {"CommuCompleteLimitbreakPopupContent", "Popup/Continue"},
    {"CommuConfirmLimitbreakModalContent", "Left/Negative"},
    {"CompleteBonusConfirmModal", "Dialog/Close"},
    {"CompleteExchangeExecModalContent", "Dialog/Close"},
    {"CompleteItemConsumeModalContent", "Center/Positive"},
    {"CompleteShopBuyItemModalContent", "Dialog/Close"},
    {"ConditionPanelChallengeModalContent", "Dialog/Close"},
    {"ConfirmBuyStaminaItemModalContent", "Left/Negative"},
    {"ConfirmExchangeCardAvatarModalContent", "Left/Negative"},
    {"ConfirmExchangeItemModalContent", "Left/Negative"},
    {"ConfirmItemConsumeModalContent", "Left/Negative"},
    {"ConfirmReceiptAllModalContent", "Left/Negative"},
    {"ConfirmReceiptModalContent", "Left/Negative"},
    {"ConfirmScenarioEventUseSelectModalContent", "Dialog/Close"},
    {"ConfirmShopBuyItemModalContent", "Left/Negative"},
    {"ConfirmTitleModalContent", "Dialog/Close"},
    {"ConfirmUseSelectModalContent", "Dialog/Close"},
    {"DailySubscriptionHistoryModalContent", "Dialog/Close"},
    {"DailySubscriptionLoginBonusContent", "Popup/CLOSE"},
    {"DeckNameEditModalContentItem", "Left/Negative"},
    {.kind = "EventBonusDetailModal", .close = "Dialog/Close", .probe = "TouchScreen"},
    {"EventBonusPopupContentItem", "NextBonus"},
    {"EventTopPopupContent", "CloseEventTop"},
    {"ExchangeFilterModalContentItem", "Left/Negative"},
    {"FeverScheduleModalContent", "Dialog/Close"},
    {"FilterAndSortTitleModalContent", "Dialog/Close"},
    {"FirstUseBonusModalContent", "Center/Positive"},
    {"ForceNoticeModalController", "ForcedNotice/Center/Positive"},
    {"FreeTicketCoolDownModalContentItem", "Dialog/Close"},
    {.kind = "FriendFollowConfirmModalContentItem", .close = "Center/Positive", .probe = "TouchScreen"},
    {"FriendMessageModalContentItem", "Left/Negative"},
    {"GachaCautionModalContent", "Dialog/Close"},
    {"GachaRateDetailModalController", "Dialog/Close"},
    {"GachaSelectCautionModalContent", "Left/Negative"},
    {"GachaSelectModalContent", "Left/Negative"},
    {"GachaSelectTicketModalContent", "Dialog/Close"},
    {"GachaSynthesisResultModalContent", "Dialog/Close"},
    {"GachaUseTicketModalContent", "Center/Negative"},
    {"GemPresentListModalContent", "Dialog/Close"},
    {"GemValueChangeViewerContent", "Dialog/Close"},
    {"ItemDetailModalContent", "Dialog/Close"},
    {"LackOfPropertyModalController", "Left/Negative"},
    {"LetterDetailPopupContentItem", "CloseLetter"},
    {"ListPickerModalController", "ListPicker/Close"},
    {"LoginBonusPopupContentItem", "Popup/Continue"},
    {"MinigameBonusPopupContentItem", "BonusOk"},
    {"MonthlySpecialSaleModalContentItem", "Dialog/Close"},
    {"MonthlySubscriptionLoginBonusContent", "Popup/CLOSE"},
    {.kind = "NameEntryModalContent",
     .close = "Center/Positive",
     .ignoresBack = "The game goes on only with a name: the dialog has no close."},
    {"NewCharaSelectedPopupContent", "ClosePopup"},
    {"NewsModalContent", "NewsArticle/Dialog/Close"},
    {"NewsPopupContent", "CloseNews"},
    {.kind = "OrdinancesModalContent", .close = "Dialog/Close", .over = "SubscriptionShopScene"},
    {"PanelChallengeCompletePopupContentItem", "AllClear"},
    {"PartyEventFirstPresentModalContent", "Center/Positive"},
    {"PictureModalContent", "Left/Negative"},
    {"PointShortageModalContent", "Left/Negative"},
    {"PresentCardSynthesisResultModalContent", "Left/Negative"},
    {"PrivateNewsModalContent", "Dialog/Close"},
    {"PrivateNewsPopupContent", "CloseNews"},
    {"PromoteFeverModalContentItem", "Dialog/Close"},
    {"RankingBorderModalContent", "Dialog/Close"},
    {"RecommendDeckModalContentItem", "Left/Negative"},
    {"RereadConfirmModal", "Left/Negative"},
    {"RookieEventPromoteModalContentItem", "Dialog/Close"},
    {.kind = "RoundModalContentItem", .close = "Dialog/Close", .over = "MyPageScene"},
    {"ScenarioEventChangePartnerConfirmModalContent", "Left/Negative"},
    {"ScenarioEventCompleteBuyEpilogueModalContent", "Left/Negative"},
    {"ScenarioEventConfirmBuyEpilogueModalContent", "Left/Negative"},
    {"ScenarioEventEpilogueBonusDetailModalContent", "Dialog/Close"},
    {"ScenarioEventGuideModalParentContent", "Center/Positive"},
    {"ScenarioEventStoryProgressModalContent", "Dialog/Close"},
    {"SelectTitleModalContent", "Dialog/Close"},
    {"SettingSoundModalContentItem", "Dialog/Close"},
    {"SpecialSaleModalContentItem", "Dialog/Close"},
    {"StoryDialogs", "Dialog/Close"},
    {"StoryListPlayModal", "Left/Negative"},
    {"StoryListResumeModal", "Dialog/Close"},
    {"StorySettingModalController", "Resume"},
    {"StoryStatusModalController", "Dialog/Close"},
    {"StoryTextLogModalController", "TextLog/Close"},
    {"SubStoryModalContentItem", "Dialog/Close"},
    {"TakeOverSettingBonusModalContentItem", "Dialog/Close"},
    {.kind = "TermsOfServiceModalContent",
     .close = "Center/Positive",
     .ignoresBack = "Agreeing is the only way on: the back key offers to leave the app.",
     .opensInstead = "Stay",
     .probe = "TakeOver"},
    {"TextEditModalContentItem", "Left/Negative"},
    {"TextModalContentItem", "MessageBox/Left/Negative"},
    {"TokushohoPopupContentItem", "CloseNotice"},
    {"TutorialChangePartnerCompleteModalContent", "Dialog/Close"},
    {"TutorialInfoModalContent", "Center/Positive"},
    {"TutorialOutlineModalContent", "Dialog/Close"},
    {"TutorialPrologueInductionModalContent", "Center/Positive"},
    {"UnAcquiredStillModalContentItem", "Dialog/Close"},
    {.kind = "UseSparPopupContentItem", .close = "UseSpar/Close", .closesOutright = CardPopupBack},
};

void PrintTo(const BackKeyCase& dialog, std::ostream* out)
{
    *out << dialog.kind;
}

/// What a player can tell of the screen: where it is, which dialogs are open and what a tap would reach.
struct Screen
{
    std::string scene;
    std::vector<std::string> dialogs;
    /// Each once: a carousel in its slide shows one banner twice.
    std::set<std::string> controls;
    bool takesInput = false;
    /// The footer's highlighted tab, which a popup over the page may have moved.
    int footerTab = -1;
    /// The packages still held: a close that gives up what its dialog loaded must not be skipped by the key.
    std::set<int> packages;
    /// Only to tell a change of page: clocks run on in them.
    std::vector<std::string> texts;

    static Screen Now()
    {
        Screen screen{View::Scene(), View::DialogKinds(), {},           View::TakesInput(),
                      FooterTab(),   HeldPackages(),      View::Texts()};
        for (const Control& control : View::Controls())
            screen.controls.insert(control.path.substr(0, control.path.find('[')));
        return screen;
    }

    static std::set<int> HeldPackages()
    {
        std::set<int> held;
        for (const App::Package kind : Resolve<App::PackageDataManager>().Held())
            held.insert(static_cast<int>(kind));
        return held;
    }

    static int FooterTab()
    {
        const auto footer = TryResolve<App::Common::Chrome::FooterController>();
        return footer ? static_cast<int>(footer->CurrentSelect()) : -1;
    }

    bool operator==(const Screen& other) const
    {
        return std::tie(scene, dialogs, controls, takesInput, footerTab, packages) ==
               std::tie(other.scene, other.dialogs, other.controls, other.takesInput, other.footerTab, other.packages);
    }
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << "scene " << screen.scene << ", input " << (screen.takesInput ? "taken" : "blocked") << ", footer tab "
         << screen.footerTab << ", packages [";
    for (const int kind : screen.packages)
        *out << kind << " ";
    *out << "], dialogs [" << Strings::Join(screen.dialogs, ", ") << "], controls ["
         << Strings::Join(std::vector(screen.controls.begin(), screen.controls.end()), ", ") << "]";
}

/// Whether a tap showed anything: another screen, or another page of the same.
bool Changed(const Screen& before, const Screen& after)
{
    return !(after == before && after.texts == before.texts);
}

const BackKeyCase* FindCase(std::string_view kind)
{
    const auto found = std::ranges::find(Cases, kind, &BackKeyCase::kind);
    return found == std::end(Cases) ? nullptr : &*found;
}

std::string DefaultProbe(const Screen& screen)
{
    if (const BackKeyCase* next = screen.dialogs.empty() ? nullptr : FindCase(View::TopDialogKind()))
        return std::string(next->close);
    if (std::ranges::any_of(screen.controls, [](const std::string& path) { return path.ends_with("/HeaderBack"); }))
        return "HeaderBack";
    if (screen.controls.empty())
        throw std::runtime_error("nothing to tap after the close");
    return *screen.controls.begin();
}

/// A new device and server, on the dialog's gallery sample.
struct Device
{
    LocalServer server;
    Player player{server, {}};

    explicit Device(const BackKeyCase& entry)
    {
        if (!entry.over.empty())
            player.Open(std::string(entry.over));
        const auto dialog = std::ranges::find(Dialogs, entry.kind, &DialogPicture::kind);
        AllSamples().at(std::string(dialog->sample)).Show(player);
        // The client takes no back press within a second of the last.
        player.Wait(1.2);
    }
    ~Device() { EXPECT_THAT(player.Errors(), testing::IsEmpty()); }

    Screen Tap(std::string_view control)
    {
        player.Tap(control);
        return Settled();
    }

    /// As a player does, a moment after the screen has come up: the title takes its buttons only once it has shown.
    Screen Probe(const std::string& control)
    {
        player.Wait(1);
        return Tap(control);
    }

    /// A new scene takes taps only once its cover has gone.
    Screen Settled()
    {
        player.Settle();
        player.Until("a control to tap", [] { return !View::Controls().empty(); });
        player.Settle();
        return Screen::Now();
    }
};

struct BackKey : testing::TestWithParam<BackKeyCase>
{
};

/// The back key on a dialog does what its close does, and leaves the screen beneath as live as the close leaves it:
/// the same dialogs and controls, and a tap on one of them answers as it does after the close.
TEST_P(BackKey, DoesWhatTheCloseDoesAndLeavesTheScreenBeneathLive)
{
    const BackKeyCase& dialog = GetParam();
    Screen closed;
    Screen probed;
    std::string probe;
    if (dialog.closesOutright.empty())
    {
        Device byHand(dialog);
        closed = byHand.Tap(dialog.close);
        probe = dialog.probe.empty() ? DefaultProbe(closed) : std::string(dialog.probe);
        probed = byHand.Probe(probe);
        ASSERT_TRUE(Changed(closed, probed)) << "a tap on " << probe << " changes nothing, so it shows nothing";
    }

    Device byKey(dialog);
    const Screen before = Screen::Now();
    byKey.player.Back();
    const Screen after = byKey.Settled();
    if (!dialog.closesOutright.empty())
    {
        ASSERT_THAT(after.dialogs, testing::IsEmpty());
        probe = DefaultProbe(after);
        EXPECT_TRUE(Changed(after, byKey.Probe(probe))) << "a tap on " << probe << " after the back key";
        return;
    }
    if (!dialog.ignoresBack.empty())
    {
        if (!dialog.opensInstead.empty())
            byKey.Tap(dialog.opensInstead);
        ASSERT_EQ(Screen::Now(), before) << "the back key was to leave it: " << dialog.ignoresBack;
        byKey.Tap(dialog.close);
    }
    ASSERT_EQ(Screen::Now(), closed) << "the back key left another screen than " << dialog.close;
    EXPECT_EQ(byKey.Probe(probe), probed) << "a tap on " << probe << " after the back key";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, BackKey, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<BackKeyCase>& info) { return std::string(info.param.kind); });

TEST(BackKeyCases, SweepEveryDialogOfTheGallery)
{
    for (const DialogPicture& dialog : Dialogs)
    {
        EXPECT_EQ(FindCase(dialog.kind) != nullptr, dialog.whyNone.empty()) << dialog.kind;
    }
}

namespace Name = App::Common::Const::SceneConst::Name;

/// A screen that opens a card's details and shows what a level-up changes.
struct LevelUpHost
{
    std::string_view scene;
    /// Opens the details of the card.
    void (*open)(Player& player, const std::string& cardCd);
    /// What the screen shows of the card and the spars, and what it should show of the player's saved state.
    std::string (*shown)(Player& player, const std::string& cardCd);
    std::string (*saved)(LocalServer& server, const std::string& cardCd);
};

void PrintTo(const LevelUpHost& host, std::ostream* out)
{
    *out << host.scene;
}

std::string SavedSpars(LocalServer& server, const std::string&)
{
    return std::to_string(server.Saved().items[Sandbox::ItemCd::Spar]);
}

/// A card's cell of a list shows its level as "+N" first.
std::string ShownLevel(Player&, const std::string& cardCd)
{
    return View::FindControl(cardCd).value().text.substr(0, 2);
}

std::string SavedLevel(LocalServer& server, const std::string& cardCd)
{
    return "+" + std::to_string(server.Saved().cards[cardCd].level);
}

const LevelUpHost LevelUpHosts[] = {
    {.scene = Name::CollectionCardScene,
     .open = [](Player& player, const std::string& cardCd) { player.Tap("Card_" + cardCd); },
     .shown =
         [](Player& player, const std::string&) {
             return player.Find<App::Collection::CollectionCardSceneController>()->sparText->GetText();
         },
     .saved = SavedSpars},
    {.scene = Name::CardLevelUpScene,
     .open = [](Player& player, const std::string& cardCd) { player.Tap(cardCd); },
     .shown =
         [](Player& player, const std::string&) {
             return player.Find<App::Card::CardLevelUpSceneController>()->sparCountText->GetText();
         },
     .saved = SavedSpars},
    // These open their cards on a long press, which a player's tap cannot make.
    {.scene = Name::CardListScene,
     .open =
         [](Player& player, const std::string& cardCd) {
             player.Find<App::Card::CardListSceneController>()->OnListCellLongPress(cardCd);
         },
     .shown = ShownLevel,
     .saved = SavedLevel},
    {.scene = Name::DeckOrganizeEditScene,
     .open =
         [](Player& player, const std::string& cardCd) {
             player.Find<App::DeckEdit::DeckOrganizeEditSceneController>()->OnListCellLongPress(cardCd);
         },
     .shown = ShownLevel,
     .saved = SavedLevel},
    // It loads itself again: its leader is the card, whose cell shows its level first.
    {.scene = Name::MinigameTopScene,
     .open =
         [](Player& player, const std::string& cardCd) {
             player.Find<App::Minigame::MinigameTopSceneController>()->OnListCellLongPress(cardCd);
         },
     .shown = [](Player& player, const std::string&) { return player.UntilControl("Card1").text.substr(0, 1); },
     .saved = [](LocalServer& server,
                 const std::string& cardCd) { return std::to_string(server.Saved().cards[cardCd].level); }},
};

/// A level-up of a card from a host's screen, up to its result.
struct BackKeyAfterLevelUp : testing::TestWithParam<LevelUpHost>
{
    BackKeyAfterLevelUp()
    {
        OwnCard(player, cardCd, 1, 6);
        player.Open(std::string(host.scene));
        OpenDetail();
        TapThrough(player, "UseSpar", "每升一級需要");
        TapThrough(player, "Confirm", "升級成功");
    }
    ~BackKeyAfterLevelUp() override { EXPECT_THAT(player.Errors(), testing::IsEmpty()); }

    void OpenDetail()
    {
        host.open(player, cardCd);
        player.UntilControl("CardDetail/Close");
        player.Settle();
    }

    /// The back key leads to the screen, which shows the card and the spars as they are now, and so do the details.
    void BackShowsTheScreenUpToDate()
    {
        // The client takes no back press within a second of the last.
        player.Wait(1.2);
        player.Back();
        player.Settle();
        ASSERT_THAT(View::DialogKinds(), testing::IsEmpty()) << "the back key leads to the screen";
        EXPECT_EQ(host.shown(player, cardCd), host.saved(server, cardCd));

        OpenDetail();
        EXPECT_EQ(player.Find<App::CommonUI::CardPopups::CardDetailPopupContentItem>()->levelCountText->GetText(),
                  std::to_string(server.Saved().cards[cardCd].level));
    }

    const LevelUpHost& host = GetParam();
    const std::string cardCd = "card_1_5";
    LocalServer server;
    Player player{server, {}};
};

TEST_P(BackKeyAfterLevelUp, OnTheResult)
{
    BackShowsTheScreenUpToDate();
}

TEST_P(BackKeyAfterLevelUp, OnTheNextSparsAfterTheResultsClose)
{
    TapThrough(player, "Close", "取得方式");
    TapThrough(player, "UseSpar", "每升一級需要");
    BackShowsTheScreenUpToDate();
}

INSTANTIATE_TEST_SUITE_P(Hosts, BackKeyAfterLevelUp, testing::ValuesIn(LevelUpHosts),
                         [](const testing::TestParamInfo<LevelUpHost>& info) { return std::string(info.param.scene); });

}

namespace
{

/// A popup that loads the pictures it shows where its screen has none: how to reach it in a commu room, what it
/// loads, the tap that opens it, and the control that closes it by hand.
struct PicturePopupCase
{
    const char* name;
    std::vector<std::string> reach;
    App::Package package;
    const char* open;
    const char* close;
};

void PrintTo(const PicturePopupCase& popup, std::ostream* out)
{
    *out << popup.name;
}

const PicturePopupCase PicturePopups[] = {
    {"Letter", {"Room1", "Reward3", "Continue"}, App::Package::TextureChara, "Reward3", "CloseLetter"},
    {"CardDetail", {"Room3", "Reward6", "Continue"}, App::Package::TextureCard, "Reward6", "CardDetail/Close"},
};

struct PicturePopup : Journey, testing::WithParamInterface<PicturePopupCase>
{
};

}

// The back key gives up what the popup loaded as its close does, and the screen takes taps again.
TEST_P(PicturePopup, TheBackKeyGivesUpItsPicturesAsItsCloseDoes)
{
    const PicturePopupCase& popup = GetParam();
    player.Open(Name::CommuListScene);
    for (const std::string& control : popup.reach)
    {
        player.Tap(control);
        player.Settle();
    }
    auto& packages = Resolve<App::PackageDataManager>();
    for (const bool byKey : {true, false})
    {
        // As over a screen that has none of them.
        packages.UnloadPackage({popup.package});
        player.Settle();
        player.Tap(popup.open);
        player.UntilControl(popup.close);
        player.Settle();
        ASSERT_THAT(packages.Held(), testing::Contains(popup.package));
        // The client takes no back press within a second of the last.
        player.Wait(1.2);
        if (byKey)
            player.Back();
        else
            player.Tap(popup.close);
        player.Settle();
        EXPECT_THAT(packages.Held(), testing::Not(testing::Contains(popup.package))) << (byKey ? "back" : "close");
        EXPECT_TRUE(player.CanTap(popup.open)) << player.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Popups, PicturePopup, testing::ValuesIn(PicturePopups),
                         [](const testing::TestParamInfo<PicturePopupCase>& info) { return info.param.name; });

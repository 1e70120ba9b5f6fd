/*
 * Declares the archive event screen, which lists past story events in a carousel and shows the
 * detail of one at a time. The controller owns the copied server data and the state derived from
 * it, while the layout function binds the public refs before the routines use them. Control goes
 * from OnStart into Init, then from a tapped cell to SetupToShow, and from the filter dialog to
 * CharacterFilterIn, which ends in SetEventList. The cells hold their own appeal message, which
 * the controller reads back when a panel is centered.
 */
#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/ScrollSnap.h"

#include <map>
#include <optional>

namespace App::Common::Events
{
// The class names are enough for the Ref and Inject members below; the source files include the
// full headers where they call into them.
class CommonEventManager;
}

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::CharaPicker
{
class CharaPickerModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::ArchiveEvent
{

class ArchiveEventEntrySelectModalController;

/// One past event of the carousel: its picture, whether it is new, and its appeal.
class ArchiveEventListItemCell : public Component
{
public:
    void Setup(TexturePtr image, bool isNew, Action clickAction, std::string message);
    // Separate from Setup so that the mark can be cleared when the event is opened, without
    // setting the cell up again.
    void SetNewIcon(bool isNew);

    Ref<CommonButton> cellButton;
    Ref<RawImage> listImage;
    Ref<SceneObject> newIconObject;
    // Empty when the event has no entry period at the present time.
    std::string appealMessage;
};

/// The past story events that can be entered again: a carousel of them with a character filter and the entry costs,
/// and the detail of one with its routes' progress, the player's points and how long it stays open.
class ArchiveEventTopSceneController : public Component
{
public:
    using ArchiveEvent = Common::Api::ArchiveMst::ArchiveEvent;

    // The values are cast to the index of mainPanelToggle, so their order has to be that of the
    // faces in ArchiveEventTopLayout.
    enum class MainPanelStatus
    {
        List,
        Detail
    };

    struct LocalizeKey
    {
        static constexpr char Title[] = "ARCHIVE_EVENT_TOP_TITLE";
        static constexpr char HelpModalTitle[] = "ARCHIVE_EVENT_TOP_HELP_MODAL_TITLE";
        static constexpr char RecommendedTitle[] = "ARCHIVE_EVENT_TOP_RECOMMENDED_TITLE";
        static constexpr char FilterTitle[] = "ARCHIVE_EVENT_TOP_FILTER_TITLE";
        static constexpr char DetailItemNum[] = "ARCHIVE_EVENT_TOP_DETAIL_ITEM_NUM";
        static constexpr char LimitText[] = "ARCHIVE_EVENT_TOP_LIMIT_TEXT";
        static constexpr char LimitDayText[] = "ARCHIVE_EVENT_TOP_LIMIT_DAY_TEXT";
        static constexpr char LimitHourText[] = "ARCHIVE_EVENT_TOP_LIMIT_HOUR_TEXT";
        static constexpr char DetailEventButton[] = "ARCHIVE_EVENT_TOP_DETAIL_EVENT_BUTTON";
        static constexpr char DetailEntryButton[] = "ARCHIVE_EVENT_TOP_DETAIL_ENTRY_BUTTON";
        static constexpr char NumComma[] = "NUM_COMMA";
        // A key and not an address: ShowSitePage is given it together with the key of the page's
        // title.
        static constexpr char TutorialUrl[] = "TUTORIAL_ARCHIVE_EVENT_TOP_URL";
        static constexpr char RecommendedUrl[] = "ARCHIVE_EVENT_RECOMMENDED_URL";
    };

    // Prefix of the preference key that records an opened event. Changing it would make all events
    // appear new again.
    static constexpr char NewKey[] = "ArchiveNewKey";
    // Gold and the entry item each have two names, this one for the picture and a longer item code
    // for the item master. They are not interchangeable: itemThumbnails is keyed by the picture's
    // name.
    static constexpr char GoldThumbnail[] = "gold_001";
    static constexpr char EntryItemThumbnail[] = "archive_entry_001";
    static constexpr char GoldItemCd[] = "gold_001_001";
    static constexpr char EntryItemCd[] = "nml_archive_entry_001_001";

    /// The key and the number of the remaining time's text.
    struct RemainTime
    {
        // Points at one of the constant arrays in LocalizeKey, so it stays valid and nobody has to
        // free it.
        const char* key;
        std::int64_t value;
    };
    // Static and free of the clock: the caller subtracts the present time, so the rounding depends
    // on its argument alone.
    static RemainTime GetRemainTime(std::int64_t seconds);
    /// Whole days of an entered event's stay.
    static std::int64_t ActiveDays(std::int64_t activeTime) { return activeTime / 86400; }
    /// The events that have a character of the codes; a first code below 1 is all of them.
    static std::vector<Common::Api::ArchiveEventList::Event> FilterEvents(
        const std::vector<Common::Api::ArchiveEventList::Event>& events, const Common::Api::ArchiveMst& mst,
        const std::vector<std::string>& charaCds);

    std::string GetRemainTimeText(std::int64_t seconds);
    // Appends cells for displayEventList; the carousel has to be empty when it is called.
    void SetEventList();
    void SetAppealMessage(const std::string& message);
    // Loads and shows one event. On failure it gives input back and leaves the entry button
    // disabled.
    Routine SetupToShow(std::string eventCd);
    // Takes the codes from the picker; a first code of \"0\" stands for no filter and hides the
    // badge.
    void CharacterFilterIn(std::vector<std::string> charaCds);
    void ShowDetailBackScene();
    // Also called directly by Init, so that the first message does not depend on the player moving
    // the carousel.
    void OnPanelCentered(int centeredIndex);
    void OnBonusListButton();
    void RestartBGM();

    // The entry, of the detail face.
    void OnClickEntry();
    Routine EntryRequest(std::string entryType);
    // Starts playback of a story ticket; the prologue button goes through it too, despite the
    // name.
    void PlayEpilogue(std::string ticketCd, Action endAction);
    Routine CoPlayEpilogue(std::string ticketCd, Action endAction);

    Ref<CommonUI::SwitchToggle> mainPanelToggle;

    // The list face.
    Ref<CommonButton> recommendedButton;
    Ref<CommonButton> filterButton;
    Ref<CommonText> textAppealMessage;
    Ref<SceneObject> objectAppealMessage;
    // Template of the carousel's cells. It is kept inactive and copied, never shown itself.
    Ref<ArchiveEventListItemCell> archiveEventListItemCellBase;
    Ref<SceneObject> archiveEventListItemCellParent;
    // Snaps panel by panel and holds the cells in order; scrollRectEventList is the scrolling view
    // underneath, which is switched off for a single panel.
    Ref<ScrollSnap> extendedScrollRect;
    Ref<ScrollRect> scrollRectEventList;
    Ref<SceneObject> cautionObject;
    Ref<CommonText> infoGoldText;
    Ref<CommonText> infoItemText;
    Ref<RawImage> infoGoldImage;
    Ref<RawImage> infoItemImage;

    // The detail face.
    Ref<CommonButton> entryButton;
    Ref<CommonText> entryButtonText;
    Ref<CommonButton> playPrologueButton;
    Ref<CommonButton> bonusListButton;
    // Five inactive templates of route cells. The event's type picks one, and for normal and
    // versus events the love points decide between two.
    Ref<ScenarioEventStoryProgressCell> cellBaseNormal;
    Ref<ScenarioEventStoryProgressCell> cellBaseNormalLovePoint;
    Ref<ScenarioEventStoryProgressCell> cellBaseVs;
    Ref<ScenarioEventStoryProgressCell> cellBaseVsLovePoint;
    Ref<ScenarioEventStoryProgressCell> cellBaseGroup;
    Ref<SceneObject> cellParent;
    Ref<ScrollRect> scrollRect;
    // Alpha 0 hides the detail face during loading while its objects stay active, so the cells can
    // be built and laid out unseen.
    Ref<CanvasGroup> detailMainCanvasGroup;
    Ref<CommonText> pointText;
    // Holds both cost rows, so that one switch hides them for a free entry or an event already
    // entered.
    Ref<SceneObject> infoItemObject;
    Ref<CommonText> infoLimitText;
    Ref<RawImage> bannerImage;

    // Dialogs.
    Ref<ArchiveEventEntrySelectModalController> selectTicketModal;
    Ref<CommonUI::CharaPicker::CharaPickerModalController> charaPickerModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;

    /// The event on the detail face, once its detail has come; none while it loads.
    std::optional<ArchiveEvent> detailEvent;
    // The code of the event viewed last; empty when it has no prologue. The prologue button reads
    // it when tapped.
    std::string prologueTicketCd;

protected:
    void OnStart() override { StartRoutine(Init()); }
    void OnDestroyed() override;

private:
    Routine Init();
    void SetListHeader();
    void SetDetailHeader();
    void ShowHelp();
    void OnCellClick(std::string eventCd);
    Routine BuildProgressCells(ArchiveEvent event, std::optional<Common::Api::EventStoryList> storyList);
    std::string LiveAppealMessage(const std::string& eventCd) const;
    // Whether the code is that of the event now entered, which decides between remaining time and
    // costs, and between going on and entering.
    bool IsActiveEvent(const std::string& eventCd) const;
    void GoOn();

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
    Inject<ICommonUIManager> ui;
    Inject<ITextModalController> textModal;
    Inject<Common::Events::CommonEventManager> events;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    // Used for both loading in Init and unloading in OnDestroyed, and constant so that the two
    // always match.
    const std::vector<Package> usePackageList{Package::TextureItem, Package::TextureArchiveEvent,
                                              Package::TextureChara};
    Common::Api::ArchiveMst archiveMst;
    // Holds the full list, the held amounts of gold and entry items, and the active event with its
    // end time.
    Common::Api::ArchiveEventList archiveEventList;
    Common::Api::CharaMst charaMst;
    Common::Api::ItemMst itemMst;
    // What the carousel shows now: the full list or the filtered part of it, in the same order.
    std::vector<Common::Api::ArchiveEventList::Event> displayEventList;
    // Event code to panel index, valid until the panels change; SetEventList fills it anew each
    // time.
    std::map<std::string, int> panelNumbers;
    // Pictures by event code, loaded once in Init for the full list, so that filtering needs no
    // further loading.
    std::map<std::string, TexturePtr> listTexture;
    std::map<std::string, TexturePtr> itemThumbnails;
};

Node ArchiveEventTopLayout(ArchiveEventTopSceneController& c);

}

/*
 * Runs the flow of a chapter-list screen that its subclasses finish. The base keeps the scene
 * parameters, the server's answers, the master tables and the references filled in by the layout,
 * while pure virtual hooks leave to the subclass what can be played, what a mission shows and
 * which scene to enter. Cell buttons come in through the public handlers, which receive the cell
 * that was pressed; dialog answers come back through private handlers that take a
 * ConfirmModalResult. Work that has to wait, such as start-up, requests and scrolling, is declared
 * as a Routine.
 */
#pragma once

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/Prompts/FirstUseBonusModalController.h"
#include "App/StoryScene/Chapters/ChapterStatusLists.h"
#include "App/StoryScene/Dialogs/ChapterModals.h"
#include "App/StoryScene/Dialogs/ConfirmModalController.h"
#include "App/StoryScene/StoryList/ChapterViewCell.h"
#include "App/StoryScene/StorySceneController.h"

namespace App::Common::Api
{
struct StoryValidateRequest;
}

namespace App::StoryScene
{

/// The vertical position of the scroll view that has that child of its content in the middle.
float GetNormalizedPos(const ScrollRect& scrollRect, const SceneObject& target);

/// One character's chapters by route: reading the next ticket, resuming one, and the side stories and gifts.
/// In collection mode the list is only for looking at.
class StoryListControllerBase : public Component
{
public:
    void OnPlayVoiceButton();

    // The buttons of a cell.
    Routine OnPov(Ref<ChapterViewCell> cell);
    void OnPremiumStory(Ref<ChapterViewCell> cell);
    void OnCompleteBonus(Ref<ChapterViewCell> cell);
    // Pure virtual, yet public like its neighbours, because the layout binds it by member pointer;
    // the call then reaches the subclass's version.
    virtual void ReadLetter(Ref<ChapterViewCell> cell) = 0;
    virtual void ShowCardDetail(Ref<ChapterViewCell> cell) = 0;

    // These references are public because the layout functions, which are not members, store into
    // them while the screen is built; code that reads one has to run after that.
    Ref<ChapterToggle> chapterToggle;
    Ref<CommonText> prologueText;
    Ref<LovePointGauge> lovePointGauge;
    /// The partner's name, then the collection's.
    Ref<SwitchToggle> nameSwitchToggle;
    Ref<CommonButton> storyChangeButton;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> mainCellItemParent;
    Ref<CommonUI::Prompts::FirstUseBonusModalController> firstUseBonusModal;

    // The layout registers the members from here to commonStoryPlayer as templates, unlike the
    // references above, which point to parts built with the screen itself.
    Ref<ChapterViewCell> chapterViewCellBase;
    Ref<RouteViewCell> routeViewCellBase;
    Ref<RereadConfirmModal> rereadConfirmModal;
    Ref<CompleteBonusConfirmModal> completeBonusConfirmModal;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;
    float autoScrollSeconds = 0.25f;

protected:
    static constexpr const char* TutorialInfoModalCharaCd = "9";
    // The part before the first underscore equals the character code above, so changing one
    // without the other would pair a character with another's voice code.
    static constexpr const char* TutorialInfoModalVoiceCd = "9_tutorial_264";

    // Final, so a subclass cannot replace the start-up; it joins in through the hooks below. The
    // routine is started and not awaited, so the end of OnStart must not be taken for the end of
    // Initialize.
    void OnStart() final { StartRoutine(Initialize()); }
    void OnDestroyed() override;

    virtual void SetupMasterApiResponse() = 0;
    /// Runs when the list is built, before the fade-in.
    virtual Routine OnListBuilt() = 0;
    virtual Routine PrepareMission() = 0;
    virtual void ShowMission() = 0;
    virtual bool IsSelectingRoute() const = 0;
    virtual bool IsSelectingEpilogue() const = 0;
    virtual void ShowHelp(Action onCloseEnd) = 0;
    virtual Ref<ConfirmModalController> GetModalController() const = 0;

    virtual std::optional<TicketProgression> LoadSuspendedData() const = 0;
    /// True when it has opened a resume dialog of its own.
    virtual bool ShowPremiumStoryResume(const TicketProgression&) { return false; }
    virtual bool IsPlayable(const UserChapterStatus& status) const = 0;
    virtual CostResult VerifyNormalStoryPlayable(const UserChapterStatus& status) const = 0;
    virtual CostResult VerifyPovStoryPlayable(const UserChapterStatus& status) const = 0;

    // The strings come by value, so an implementation may move them into work that outlasts the
    // call. The three scene entries below take no route.
    virtual void GotoPlayScene(std::string ticketCode, std::string sceneCode, std::string route) = 0;
    virtual void GotoPovPlayScene(std::string ticketCode, std::string sceneCode, bool isJustPurchased) = 0;
    virtual void GotoPremiumPlayScene(std::string ticketCode, std::string sceneCode) = 0;
    virtual void GotoEpiloguePlayScene(std::string ticketCode, std::string sceneCode) = 0;

    bool IsCollectionMode() const { return storyListSceneParam.isCollection; }
    // Derived anew from userStoryList at each call, so nothing has to be refreshed when that list
    // is replaced; ask again afterwards instead of keeping an earlier result.
    StoryHoldings Holdings() const { return StoryHoldings::Of(userStoryList); }
    /// Null when the list has no such chapter.
    const UserChapterStatus* FindStatus(std::string_view chapterCode) const;
    // Static, so the scene is picked from the answer and the stored progress, without reading the
    // list's members.
    static std::string SceneToResume(ConfirmModalResult answer, const TicketProgression& progress);

    void SetChapterNoAndPreviewText(const UserChapterStatus& status);
    /// With a route code, reading the chapter chooses that route.
    void OpenReadDialog(const UserChapterStatus& status, std::string decidingRoute);
    Routine SelectEpilogue();
    Routine PlayVoiceOnStart();
    /// Blocks input, and releases it again when the server refuses.
    Routine ValidateSpecial(std::string ticketCode, Action onValid);
    void ShowCardModal(const std::string& cardCd);

    Inject<ICommonUIManager> ui;
    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<TextModalController> textModal;

    StoryListSceneParam storyListSceneParam;
    std::string charaCd;
    Api::CharaMst::Chara chara;
    Api::UserStatus userStatus;
    Api::UserStoryList userStoryList;
    std::vector<Letter> letters;
    ChapterStatuses chapterStatuses;
    /// The pending mission.
    std::optional<IMissionInfo> missionInfo;
    Ref<ConfirmModalController> modalController;

    Api::StoryListMst storyListMst;
    Api::CharaMst charaMst;
    Api::MissionMst missionMst;
    Api::VoiceMst voiceMst;
    Api::LetterMst letterMst;
    Api::StorySpecialMst storySpecialMst;
    Api::CommuMst commuMst;
    Api::ItemMst itemMst;

private:
    Routine Initialize();
    bool HasStoryToRead() const;
    void GotoPartnerSelection();
    void ReadResponses();
    void SetupStoryChangeButton();
    void SetupBars();
    const char* GetCollectionModeTitleKey() const;
    Routine LoadAnnouncement();
    void CreateCells();
    void OnFadedIn();

    void OnChapterSelected(const UserChapterStatus& status);
    void SetPromptVisible(const UserChapterStatus& status);
    bool IsPromptVisible(const UserChapterStatus& status) const;
    // Returns a pointer, as FindStatus does, so a caller has to allow for there being no current
    // chapter.
    const UserChapterStatus* GetCurrent() const;
    Ref<ChapterViewCell> FindCell(const UserChapterStatus& status) const;
    // Takes its status by value, unlike the plain functions around it: a routine can go on after
    // its caller has returned, and a reference might then point to a status that is gone.
    Routine CenteringChapter(UserChapterStatus status);
    Routine Centering(Ref<SceneObject> target, float seconds);

    ItemAnnouncements AnnouncementsOf(const UserChapterStatus& status);
    std::optional<Api::VoiceMst::Voice> FindVoice(HardCodeVoiceKind kind, const std::string& speakerCd);
    void AddCueSheet(const std::string& sheet);

    void ShowConfirmDialog(const UserChapterStatus& status);
    bool IsStoryBlockedByMission() const;
    void OnConfirmCurrent(ConfirmModalResult answer);
    // The route stands before the answer so that it can be bound when the dialog opens, which
    // leaves a callback taking just the answer. OnResume and OnConfirmPov order their arguments
    // the same way.
    void OnConfirmSelectRoute(std::string route, ConfirmModalResult answer);
    void OnConfirmMission(ConfirmModalResult answer);
    void GotoGemShop();
    Routine SelectRoute(ConfirmModalResult answer, std::string route);
    void MoveToChosenChapter();
    Routine PlayStory(ConfirmModalResult answer, std::string ticketCode, std::string sceneCode, std::string route);
    void RecoverableErrorEvent(const Api::WWWRecoverableError& error);

    void DisplaySuspenedStoryDialog();
    /// False when the stored point no longer fits the list.
    bool OpenResumeDialog(const TicketProgression& progress);
    void OnResume(TicketProgression progress, ConfirmModalResult answer);
    void OnResumePov(TicketProgression progress, ConfirmModalResult answer);
    void OnResumeEpilogue(TicketProgression progress, ConfirmModalResult answer);

    // The side flows.
    std::vector<std::string> NotReceivedCommuStoryTicketCds() const;
    Routine GainTutorialItem(Ref<ChapterViewCell> cell);
    void StartPov(Ref<ChapterViewCell> cell, int gainTutorialItemCount);
    void OnConfirmPov(std::string ticketCode, ConfirmModalResult answer);
    Routine UnlockPov(std::string ticketCode, bool useGem);
    void PlayStoryPov(std::string ticketCode, std::string sceneCode, bool isJustPurchased);
    void OnConfirmPremium(std::string ticketCode, ConfirmModalResult answer);
    void PlaySideStory(std::string ticketCode, Action enter);
    void OnReread(const UserChapterStatus& status);
    Routine RereadRequest(Chapter chapter);
    void Reread(Chapter chapter, std::size_t rereadCount);
    void OnEndOfPlayStory();
    Routine ShowCompleteBonus(Ref<ChapterViewCell> cell, IMissionInfo bonus);
    Routine CompleteBonusRequest(Ref<ChapterViewCell> cell);

    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<CommonModalController> frame;
    Inject<TutorialFirstInfoManager> firstInfo;

    // A member of the instance and not a shared constant, but private, so a subclass cannot add a
    // package to it.
    std::vector<Package> loadPackageList{Package::TextureChara,       Package::VoiceStory,    Package::VoiceCommon,
                                         Package::TextureCard,        Package::TextureAvatar, Package::TextureItem,
                                         Package::TextureStorySpecial};
    std::vector<Ref<ChapterViewCell>> listChapterViewCell;
    TexturePtr faceImage;
    /// The server has moved on to a chosen route, which the cells do not show.
    bool isOutdated = false;
};

}

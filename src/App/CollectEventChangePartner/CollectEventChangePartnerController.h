/*
 * Holds the state and widget references of the page where the player picks a partner for a collect
 * event. The layout function receives the controller by reference and fills its public Ref fields,
 * while OnStart starts the Initialize routine. A choice is described by a Route with the user's
 * own TouchRoute, or by a VoteChara with an image code, and each pair has its own ShowCharaDetail
 * overload. The server's answers are kept in two optionals, whose types match the two overloads
 * with which the completion modal is filled.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/Core/Component.h"

#include <map>
#include <optional>

namespace App::Common::Chrome
{
// Forward declarations are enough here because these types are named only as arguments of Ref and
// Inject. A source file that calls into them has to include their headers itself.
class FooterController;
class HeaderController;
}

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::CommonUI
{
class CharacterViewController;
}

namespace App::CommonUI::CollectEvent
{
class CollectEventGuideModalController;
}

namespace App::CollectEventChangePartner
{

class CollectTouchSelectCompleteModalController;

/// One choice of the list.
class CollectEventChangePartnerItem : public Component
{
public:
    // The tappable root of the tile; the picture and both icons lie inside it.
    Ref<CommonButton> Button;
    /// Hidden until its picture has come.
    Ref<RawImage> Thumbnail;
    // Both icons are built hidden and are separate objects, so a tile can show either, both or
    // neither.
    Ref<SceneObject> SelectIcon;
    Ref<SceneObject> ClearIcon;
};

/// What a collect event is played with: a route, one a partner, in the plain and touch kinds; the home page's
/// character, or a random one, in the vote kind. The choice shows its detail first, and then its first words.
class CollectEventChangePartnerController : public Component
{
public:
    using SceneParam = Navigation::CollectEventChangePartner::SceneParam;
    using EventRecord = Common::Api::CollectMst::CollectEvent;
    using Route = EventRecord::Route;
    using VoteChara = EventRecord::VoteChara;
    using TouchRoute = Common::Api::CollectUserStatus::TouchRoute;

    // Sprite names within the "collect" atlas. The layout gives every stage mark the off sprite to
    // begin with.
    static constexpr char CaptureOnImageName[] = "collect_bg_stage_on";
    static constexpr char CaptureOffImageName[] = "collect_bg_stage_off";
    static constexpr int BasedIndex = 1;
    static constexpr char RandomCharaCd[] = "999";

    struct LocalizeKey
    {
        static constexpr char HeaderText[] = "COLLECT_EVENT_CHANGE_PARTNER_HEADER_TEXT";
        static constexpr char VoteHeaderText[] = "COLLECT_EVENT_CHANGE_PARTNER_VOTE_HEADER_TEXT";
        static constexpr char ButtonText[] = "COLLECT_EVENT_CHANGE_PARTNER_BUTTON_TEXT";
        static constexpr char ButtonNegativeText[] = "COLLECT_EVENT_CHANGE_PARTNER_BUTTON_NEGATIVE_TEXT";
        static constexpr char RandomTitle[] = "COLLECT_EVENT_CHANGE_PARTNER_VOTE_SELECT_MODAL_TITLE_TEXT";
        static constexpr char RandomInfo[] = "COLLECT_EVENT_CHANGE_PARTNER_VOTE_SELECT_RANDOM_MODAL_INFO_TEXT";
        static constexpr char Yes[] = "YES";
    };

    /// The header's title for the list, by kind; empty for the kinds that list nothing.
    static std::string_view ListTitleKey(EventRecord::PlayEventType type);

    // The routines take their arguments by value, so one that runs on after the call still has its
    // own copies; a reference to a caller's temporary would dangle by then. An empty userRoute is
    // a legal argument and must be checked before it is read.
    Routine ShowCharaDetail(Route route, std::optional<TouchRoute> userRoute, bool selected);
    Routine ShowCharaDetail(VoteChara voteChara, std::string imageCd, bool selected);
    Routine BackButtonActionForDetail();
    Routine ChangeRouteApi(std::string eventCd, std::string routeCd, std::string charaCd);
    Routine ChangeMypageCharaApi(std::string eventCd, std::string collectVoteCharaCd, std::string charaCd);
    Routine ShowRandomCharaSelectModal(std::string eventCd, std::string collectVoteCharaCd);
    Routine ShowGuideModal();

    // Returns the live map, not a copy, so a held reference sees later changes. Keys are ordered
    // as text, not as numbers: "10" comes before "2".
    const std::map<std::string, Ref<CollectEventChangePartnerItem>>& Items() const { return selectItemList; }
    bool IsFirstSelect() const { return isFirstSelect; }

    Ref<CollectEventChangePartnerItem> itemTemplate;
    Ref<SceneObject> itemParent;
    Ref<SceneObject> listArea;
    Ref<SceneObject> detailArea;
    Ref<SceneObject> serifObject;
    Ref<RawImage> serifImage;
    Ref<SceneObject> nameObject;
    Ref<CommonText> nameText;
    Ref<SceneObject> detailClearIcon;
    // Runs parallel to stageClearMarks: the layout adds one entry to each per stage position, so
    // index 0 in both is the first position and index 1 the second.
    std::vector<Ref<AtlasImage>> stageImages;
    std::vector<Ref<SceneObject>> stageClearMarks;
    Ref<CommonButton> chooseButton;
    Ref<CommonText> chooseButtonText;
    Ref<SceneObject> touchGameInfoObject;
    Ref<SceneObject> voteInfoObject;
    Ref<CommonUI::CharacterViewController> characterView;
    Ref<CollectTouchSelectCompleteModalController> completeModal;
    Ref<CommonUI::CollectEvent::CollectEventGuideModalController> guideModal;

protected:
    // Only starts the routine and returns, so the page's fields may still be unset when OnStart
    // has finished.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void AddItem(const std::string& key, const std::string& thumbnailCharaCd, bool isCleared, bool isSelected,
                 Action onClick);
    void BuildRouteList();
    /// A few tiles stand large, in a row of their own, rather than small in a corner of a page made for many.
    void SizeTilesByTheirNumber();
    void BuildVoteList();
    void SetUpHeaderForCharaList();
    void ShowList();
    // Takes a ready-made Routine, so a detail made by either ShowCharaDetail overload fits.
    void OpenDetail(Routine detail);
    // headerKey does not own its text, so what it points to must outlive the routine. The
    // LocalizeKey constants do, being static; a key put together in a local string would not.
    Routine ShowDetailCommon(std::string charaCd, std::string imageCd, bool selected, Action choose,
                             std::string_view headerKey);
    /// After a choice: on a first one, the "get" toasts and the home page as a first transition.
    void CloseAction();
    void SetHomeBackKey();

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<TextModalController> textModal;
    Inject<SystemSoundManager> sound;
    Inject<VestraAppManager> vestraAppManager;
    Inject<Common::Events::CollectEventManager> collectEventManager;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    std::string eventCode;
    std::map<std::string, Ref<CollectEventChangePartnerItem>> selectItemList;
    Common::Api::CharaMst charaMst;
    Common::Api::CollectUserStatus collectUserStatus;
    // Empty until an answer is stored. This one belongs to a route choice and collectMypageSelect
    // to a home character choice, so test the one that fits the event's kind before reading it.
    std::optional<Common::Api::CollectTouchSelect> collectTouchSelect;
    std::optional<Common::Api::CollectMypageSelect> collectMypageSelect;
    // Null until assigned. The pointer shares ownership, which keeps the record alive as long as
    // the page holds it, and the const keeps the page from altering a record others may be
    // reading.
    std::shared_ptr<const EventRecord> event;
    bool isFirstSelect = false;
    bool isTouchGame = false;
    std::vector<RoutineHandle> thumbnailLoads;
    // As const members, these two lists must be set here or in a constructor, and they rule out
    // assigning one controller to another.
    const std::vector<Package> scenePackages{Package::TextureChara, Package::TextureEventCollectEvent};
    const std::vector<Package> dialogPackages{Package::TextureChara, Package::VoiceEvent, Package::VoiceCommon};
};

// Declared beside the controller so that the scene registration can name it without knowing how
// the page is laid out.
Node CollectEventChangePartnerLayout(CollectEventChangePartnerController& c);

}

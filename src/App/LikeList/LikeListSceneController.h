#pragma once

#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/LikeList/LikeListCellItem.h"
#include "Engine/Render/Texture.h"

#include <array>

namespace Engine
{
class ScrollRect;
}

namespace App::Common::Tutorial
{
class TutorialFirstInfoManager;
}

namespace App::Common::UI
{
class TextModalController;
}

namespace App::CommonUI
{
class ToggleButtonGroup;
}

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::LikeList
{

/// The players who liked the player, whom the player liked, and who follow each other with the player, each with a
/// like to give; and a like for everyone of a tab not yet liked today.
class LikeListSceneController : public Component
{
public:
    using Type = LikeListCellItem::Type;
    using ListType = Common::Api::LikeSendRequest::ListType;

    enum class Status
    {
        None,
        Initalize,
        Select,
        End,
        Error
    };

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "LIKE_LIST_TITLE";
        static constexpr const char* DayCount = "LIKE_LIST_LIKE_DAY_COUNT";
        static constexpr const char* NumComma = "NUM_COMMA";
        static constexpr const char* UpdateTitle = "LIKE_LIST_LIST_UPDATE_MODAL_TITLE";
        static constexpr const char* UpdateMessage = "LIKE_LIST_LIST_UPDATE_MODAL_MESSAGE";
        static constexpr const char* Decide = "DECIDE";
        static constexpr const char* TutorialTitle = "LIKE_LIST_TUTORIAL_MODAL_TITLE";
        static constexpr const char* TutorialMessage = "LIKE_LIST_TUTORIAL_MODAL_MESSAGE";
        static constexpr const char* Skip = "SKIP";
        static constexpr const char* Look = "LOOK";
        static constexpr const char* HelpTitle = "LIKE_LIST_HELP_MODAL_TITLE";
        static constexpr const char* HelpUrl = "TUTORIAL_LIKE_LIST_URL";
    };

    /// The hour at which a new day of likes starts.
    static constexpr int DayChangeTime = 0;

    /// Whether a list of `listTime` is of another day of likes than `now`, by the server's calendar.
    static bool IsDayChanged(std::int64_t listTime, std::int64_t now, std::int64_t timeZoneOffset);
    /// Those of the tab not yet liked today, in the order that they are sent: the received tab from its last row.
    static std::vector<std::string> AllLikeCodes(const std::vector<Common::Api::LikeUserStatus>& rows, Type type);
    static ListType ListTypeOf(Type type);
    /// Why nobody is left to like: "0331" with likes left today, else "0325".
    static const char* NoTargetStatus(const Common::Api::LikeList& likeList);

    Status CurrentStatus() const { return currentStatus; }

    void OnClickTabLikeReceivedButton();
    void OnClickTabLikeSendButton();
    void OnClickTabMutualFollowButton();
    void OnLikeSendButton(Ref<LikeListCellItem> row);
    void OnAllLikeSendButton();
    void OnHelpButton();
    void ShowCardSimpleModal(const Common::Api::CardMst::Card& card, int charm, bool canIllustChange);

    /// One tab's part of the scene and its rows, keyed by friend code in the server's order.
    struct Tab
    {
        Ref<CommonButton> button;
        Ref<SceneObject> panel;
        Ref<ScrollRect> scrollRect;
        Ref<SceneObject> rowParent;
        Ref<LikeListCellItem> rowBase;
        std::vector<std::pair<std::string, Ref<LikeListCellItem>>> rows;
    };
    /// Received, sent, mutual.
    std::array<Tab, 3> tabs;

    Ref<CommonUI::ToggleButtonGroup> tabButtonGroup;
    Ref<CommonText> likeReceivedCountText;
    Ref<CommonText> likeSendCountText;
    Ref<CommonText> totalLikeCountText;
    Ref<SceneObject> cautionObject;
    Ref<CommonButton> allLikeButton;
    Ref<CommonUI::ItemDetail::CardSimpleDetailModalController> cardSimpleDetailModal;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;

protected:
    void OnStart() override { StartRoutine(Init()); }
    void OnDestroyed() override;

private:
    Routine Init();
    void UpdateAllList();
    void UpdateList(Type type, const std::vector<Common::Api::LikeUserStatus>& users);
    void BuildRows(Type type, const std::vector<Common::Api::LikeUserStatus>& users);
    void AddRow(Type type, const Common::Api::LikeUserStatus& user);
    /// The lists, counts and caution after a new answer.
    void RefreshLists();
    void UpdateCounts();
    void UpdateCaution();
    void OnClickTab(Type type);
    Type SelectedType() const;
    Tab& TabOf(Type type) { return tabs[static_cast<std::size_t>(type)]; }

    Routine CheckTutorial();
    void ShowFirstTutorialInfoModal();
    Routine SaveTutorial(bool isLook);

    /// The day-change check; sets `isStale` when the list is of an earlier day.
    Routine CheckChengeDate(std::shared_ptr<bool> isStale, std::shared_ptr<bool> isFailed);
    Routine LikeOne(std::string friendSearchCode);
    Routine AllLikeSend();
    Routine LikeSend(std::vector<std::string> codes, ListType listType, bool isAll);
    void UpdateListModalShow();
    Routine ReloadList();
    void OnError();
    bool IsSelect() const { return currentStatus == Status::Select; }

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<Common::UI::TextModalController> textModal;
    Inject<Common::Tutorial::TutorialFirstInfoManager> tutorialFirstInfoManager;

    Status currentStatus = Status::None;
    Common::Api::CardMst cardMst;
    Common::Api::TitleMst titleMst;
    Common::Api::LikeList likeList;
    TexturePtr goldThumbnail;
    std::int64_t listLastTimestamp = 0;
};

Node LikeListLayout(LikeListSceneController& c);

}

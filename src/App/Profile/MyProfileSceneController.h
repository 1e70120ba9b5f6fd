#pragma once

#include "App/Common/Api/Response/Account.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Deck.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/ProfileWidgets/SetTitleFrame.h"

namespace App::Common::Manager
{
class PackageLoadImageCacheManager;
}

namespace App::Common::UI
{
class PanelChallengeModelessController;
class TextModalController;
}

namespace App::CommonUI
{
class ClearAwardIcon;
class SwitchToggle;
class ToggleButtonGroup;
}

namespace App::CommonUI::Cards
{
class ViewCardBase;
}

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::CommonUI::ProfileWidgets
{
class StoryStatusModalController;
}

namespace App::CommonUI::ProfileAvatar
{
class ProfileAvatarController;
}

namespace App::CommonUI::TitleSelection
{
class SelectTitleModalController;
}

namespace App::LoginBonus
{
class BirthdayLoginBonusPopupController;
}

namespace Vestra::HTTPCommunication
{
class WWWClientConf;
}

namespace App::Profile::MyProfile
{

class AccountBindingModalController;
class BirthdaySetModalController;
class NicknameEditModalController;
class SelfIntroEditModalController;

/// The player's own profile: the avatar, the name, introduction, birthday and friend id with their edit dialogs, the
/// two titles, the main deck, the counters, the monthly pass and the account's sign-in.
class MyProfileSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "MY_PROFILE_SCENE_TITLE";
        static constexpr const char* TotalDay = "MY_PROFILE_STATUS_TOTAL_DAY";
        static constexpr const char* BirthdayDate = "MY_PROFILE_BIRTHDAY_DATE";
        static constexpr const char* BirthdayEmpty = "MY_PROFILE_BIRTHDAY_EMPTY";
        static constexpr const char* NumComma = "NUM_COMMA";
        static constexpr const char* NumSeparator = "NUM_SEPARATOR";
        static constexpr const char* FriendIdCopyEndTitle = "MY_PROFILE_FRIEND_ID_COPY_END_MODAL_TITLE";
        static constexpr const char* FriendIdCopyEndMessage = "MY_PROFILE_FRIEND_ID_COPY_END_MODAL_MESSAGE";
        static constexpr const char* HelpModalTitle = "MY_PROFILE_HELP_MODAL_TITLE";
        static constexpr const char* AccountLabelNotBinded = "MY_PROFILE_ACCOUNT_LABEL_NOT_BINDED";
        static constexpr const char* HelpUrl = "TUTORIAL_MY_PROFILE_URL";
    };

    static constexpr int DeckSize = 4;

    Status CurrentStatus() const { return currentStatus; }

    void OnNicknameEdit();
    void SelfIntroductionTop();
    void OnBirthdaySet();
    void OnUserIdCopyButton();
    void OnStoryStatus();
    void OnAvatarDisplayFullOnOff();
    void OnAccountBindButton();
    void ShowSelectTitleModal(std::vector<Api::UserStatus::TitleInfo> setTitleInfo);
    void ShowCardSimpleModal(const std::string& cardCd);
    void OnHelpButton();

    // Dialogs
    Ref<CommonUI::ItemDetail::CardSimpleDetailModalController> cardSimpleDetailModal;
    Ref<BirthdaySetModalController> birthdaySetModal;
    Ref<NicknameEditModalController> nicknameEditModal;
    Ref<SelfIntroEditModalController> selfIntroEditModal;
    Ref<CommonUI::ProfileWidgets::StoryStatusModalController> storyStatusModal;
    Ref<CommonUI::TitleSelection::SelectTitleModalController> selectTitleModal;
    Ref<AccountBindingModalController> accountBindingModal;
    Ref<LoginBonus::BirthdayLoginBonusPopupController> birthdayLoginBonusPopup;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    Ref<CommonUI::ProfileAvatar::ProfileAvatarController> myProfileAvatarController;

    // Scene elements
    Ref<CommonText> playerNameText;
    Ref<CommonButton> nameEditButton;
    Ref<CommonText> selfIntroText;
    Ref<CommonButton> selfIntroButton;
    Ref<CommonText> birthdayText;
    Ref<CommonButton> birthdayButton;
    Ref<CommonText> friendSearchIdText;
    Ref<CommonButton> friendSearchIdCopyButton;
    Ref<CommonUI::ClearAwardIcon> clearAwardIcon;
    Ref<CommonButton> storyStatusButton;
    /// Positions one and two.
    std::vector<Ref<SetTitleFrame>> setTitleFrameList;
    Ref<CommonButton> titleEditButton;
    /// By deck position - 1.
    std::vector<Ref<CommonUI::Cards::ViewCardBase>> deckViewCardList;
    std::vector<Ref<CommonButton>> deckViewButtonList;
    Ref<SceneObject> uiPanel;
    /// The on button, then the off button.
    Ref<CommonUI::SwitchToggle> uiSwitchToggle;
    Ref<CommonButton> uiOnButton;
    Ref<CommonButton> uiOffButton;
    Ref<CommonUI::ToggleButtonGroup> toggleButtonGroup;
    Ref<SceneObject> accountNotBindedParameter;
    Ref<SceneObject> accountBindedParameter;
    Ref<CommonButton> accountBindButton;
    Ref<CommonText> accountNotBindedText;
    Ref<CommonText> accountBindedTitleText;
    Ref<CommonText> accountBindedText;
    Ref<CommonText> followCountText;
    Ref<CommonText> followerCountText;
    Ref<CommonText> likeCountText;
    Ref<CommonText> pointText;
    Ref<CommonText> goldText;
    Ref<CommonText> charmParameterText;
    Ref<CommonText> friendshipText;
    Ref<CommonText> totalDayText;
    Ref<CommonText> subscriptionText;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine SetTitles(std::vector<Api::UserStatus::TitleInfo> setTitleInfo);
    /// Whether a picture is on its way for the frame.
    bool LoadTitle(int position, const std::string& titleCd, std::shared_ptr<int> done);
    Routine SetDeck(Api::DeckGet deckGet);
    void SetTexts(const Api::UserStatus& status, const Api::StoryStatus& storyStatus, const Api::DeckGet& deckGet,
                  bool isSubscriptionExpired);
    void SetBirthday(const std::string& birthday);
    void SetAccount(const Api::OauthStatus& status);
    void BindButtons();
    void OnTitlesChosen(const std::string& p1TitleCd, const std::string& p2TitleCd);
    void OnBirthdaySaved(const std::string& birthday);
    void LaunchPanelChallenge();
    bool IsSelect() const { return currentStatus == Status::Select; }

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<Common::Manager::PackageLoadImageCacheManager> packageLoadImageCacheManager;
    Inject<Vestra::HTTPCommunication::WWWClientConf> wWWClientConf;
    Inject<Common::UI::PanelChallengeModelessController> panelChallengeModelessController;
    Inject<Common::UI::TextModalController> textModal;

    Status currentStatus = Status::None;
    Api::CardMst cardMst;
    Api::CharaMst charaMst;
    Api::TitleMst titleMst;
    Api::CardList cardList;
    Api::TitleHolder titleHolder;
    Api::OauthStatus oauthStatus;
};

Node MyProfileLayout(MyProfileSceneController& c);

}

/*
 * Declares the gacha entrance component and the state its methods share. OnStart launches
 * Initialize, which fills the data members and adds the button handlers; after that the public
 * methods act on the page and panel the pagers report. The state falls into three groups: data
 * copied from the responses, positions and lists renewed for the gacha on show, and the choice
 * made for a draw. Some members are pointers or indexes into others, so replacing a list or master
 * also means renewing what refers to it.
 */
#pragma once

#include "App/Common/Api/Request/GachaRequests.h"
#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Gacha/GachaCommonButtonClass.h"
#include "App/Gacha/GachaDrawButtons.h"
#include "App/GachaTop/GachaTopDataClass.h"
#include "App/Navigation/Gacha.h"
#include "Engine/Core/Component.h"

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Gacha
{
class DrawGachaButtonContent;
class GachaCautionModalController;
class GachaGuaranteedInfoContent;
class GachaSelectCautionModalController;
class GachaSelectModalController;
class GachaSelectTicketModalController;
}

namespace App::GachaTop
{

class GachaPickupCardController;
class GachaPickupCardInfoContent;
class GachaTenDiscountInfoContent;
class GachaTopView;

/// Which pages of the top a gacha of this category goes to; none for the others. During the first run only the
/// tutorial's gachas are on the card page.
std::optional<int> PageOfCategory(std::string_view category, bool isTutorial);

/// The gacha's entrance: the open gachas on three pages, the player's gems or gold and the draw buttons.
class GachaTopController : public Component
{
public:
    using ButtonType = Gacha::GachaCommonButtonClass::GachaButtonType;

    // The numbers serve as indexes into pageData and pageGachas, as pager and tab positions and as
    // bounds for the start page, with Card lowest and Coin highest. A further page would need
    // larger arrays, a view and a case in ViewOf.
    struct Page
    {
        static constexpr int Card = 0;
        static constexpr int Avatar = 1;
        static constexpr int Coin = 2;
    };

    static constexpr char ButtonAnimationState[] = "Menu_gacha_init";
    static constexpr int One = 1;
    static constexpr char TutorialInfoModalCharaCd[] = "1";
    static constexpr char TutorialInfoModalVoiceCd[] = "1_tutorial_268";

    struct GachaType
    {
        static constexpr char One[] = "one";
        static constexpr char Ten[] = "ten";
    };

    struct GachaPriceType
    {
        static constexpr char Point[] = "point";
        static constexpr char Gold[] = "gold";
        static constexpr char Medal[] = "medal";
        static constexpr char FourOver[] = "4over";
        static constexpr char FiveOver[] = "5over";
        static constexpr char Discount[] = "discount";
        static constexpr char Free[] = "free";
    };

    struct LocalizeKey
    {
        static constexpr char Title[] = "GACHA_TOP_TITLE";
        static constexpr char ExclamationMark[] = "EXCLAMATION";
        static constexpr char GachaTutorialModalTitle[] = "GACHA_TUTORIAL_MODAL_TITLE";
        static constexpr char GachaTutorialModalNegativeButton[] = "GACHA_TUTORIAL_MODAL_NEGATIVE_BUTTON";
        static constexpr char GachaTutorialModalPositiveButton[] = "GACHA_TUTORIAL_MODAL_POSITIVE_BUTTON";
        static constexpr char GachaTutorialModalText[] = "GACHA_TUTORIAL_MODAL_TEXT";
        static constexpr char GachaCommonTutorialModalText[] = "GACHA_TUTORIAL_COMMON_MODAL_TEXT";
        static constexpr char OneTimeButtonMultipleLimitText[] = "GACHA_MULTIPLE_TIME_LIMIT_APPEAL_FOOTER";
        static constexpr char OutOfTermModalTitle[] = "GACHA_OUTOFTERM_MODAL_TITLE";
        static constexpr char OutOfTermModalText[] = "GACHA_OUTOFTERM_MODAL_TEXT";
        static constexpr char TenDiscountCurrentDrawCount[] = "GACHA_TEN_DISCOUNT_CURRENT_DRAW_COUNT";
        static constexpr char TenDiscountDrawCountOnce[] = "GACHA_TEN_DISCOUNT_DRAW_COUNT_ONCE";
        static constexpr char TenDiscountDrawCountLoop[] = "GACHA_TEN_DISCOUNT_DRAW_COUNT_LOOP";
        static constexpr char TenDiscountButtonOriginalPrice[] = "GACHA_TEN_DISCOUNT_BUTTON_ORIGINAL_PRICE";
    };

    /// The pickup shown, and the one after it; none without pickups.
    const Api::GachaList::PortalListInfo* GetCurrentPickupInfo() const;
    const Api::GachaList::PortalListInfo* GetNextPickupInfo() const;
    void ChangePickupImage();
    // Position of the panel within the current page, while PageIndex is the page itself; together
    // they pick out the gacha on show.
    int GetSubIndex() const;
    int PageIndex() const;
    const Api::CardMst& CardMaster() const { return _cardMaster; }
    Ref<GachaPickupCardController> PickupCardController() const { return _gachaPickupCardController; }

    void ScrollEndCallback();
    void ChangeCardAvatarCallback();
    void GachaSelectButtonPush(ButtonType buttonType);
    void OpenCautionModal();
    void LineUpScene();
    void OnPlayVoice();
    void ShowHelpModal();
    // Starts the draw request for the gacha on show; the scene change follows in Draw, and only if
    // the request succeeds.
    void GachaAnimation(std::string drawType, std::string priceType);

    // The scene's widgets.
    Ref<SceneObject> _gachaSceneButtonArrow;
    Ref<GachaPickupCardController> _gachaPickupCardController;
    Ref<SceneObject> _gemStatusObject;
    Ref<SceneObject> _coinStatusObject;
    Ref<CommonText> _gemFreeText;
    Ref<CommonText> _gemPurchasedText;
    Ref<CommonButton> _gemPurcherButton;
    Ref<CommonText> _coinText;
    // Pages between the three views. Each view has a further pager of its own for its panels, and
    // ChangePageTriggerSet watches all four.
    Ref<PageScrollViewController> _gachaTopController;
    Ref<CommonButton> _oneDayLimitGachaButton;
    Ref<Gacha::DrawGachaButtonContent> _oneDayLimitGachaButtonContent;
    Ref<CommonButton> _tenTimeGachaButton;
    Ref<Gacha::DrawGachaButtonContent> _tenTimeGachaButtonContent;
    Ref<CommonButton> _oneTimeGachaButton;
    Ref<Gacha::DrawGachaButtonContent> _oneTimeGachaButtonContent;
    Ref<Gacha::GachaSelectModalController> _selectModal;
    Ref<Gacha::GachaSelectTicketModalController> _selectTicketModal;
    Ref<Gacha::GachaCautionModalController> _cautionModal;
    Ref<Gacha::GachaSelectCautionModalController> _cautionSelectModal;
    Ref<CommonButton> _cautionButton;
    Ref<GachaTopView> _gachaTopCardView;
    Ref<GachaTopView> _gachaTopAvatarView;
    Ref<GachaTopView> _gachaTopCoinView;
    Ref<SceneObject> _gachaBg;
    Ref<SceneObject> _bgEffect;
    Ref<Animator> _menuAnimator;
    Ref<CommonButton> _lineupButton;
    Ref<GachaPickupCardInfoContent> _pickupCardInfo;
    Ref<Gacha::GachaGuaranteedInfoContent> _guaranteedInfo;
    Ref<GachaTenDiscountInfoContent> _tenDiscountInfo;
    Ref<Common::UI::TutorialInfoModalController> _tutorialModal;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> _helpModal;

protected:
    // Starts the routine without waiting for its end, so the data members may not be filled yet
    // when OnStart returns.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    using PageLists = std::array<std::vector<Api::GachaList::GachaListInfo>, 3>;

    Routine Initialize();
    Routine LoadIcons();
    void MakeDataModel();
    void SelectStartPage(const Navigation::Gacha::SceneParam* param, int page);
    void SetBadges();
    void SetUpHeader(const Navigation::Gacha::SceneParam* param, int page);
    void StartTutorial();
    void ShowTutorialText();
    void InitAllButtonSetting();
    void ChangePageTriggerSet();
    void SetPriceMessage();
    Gacha::DrawButtons DrawButtonsOf() const;
    void PickupButtonDisplay();
    // With changesKind false the texts are filled but the panel keeps its card or avatar form.
    void FillPickup(const Api::GachaList::PortalListInfo& entry, bool changesKind);
    void GuaranteedInfoDisplay();
    void TenDiscountUIDisplay();
    Routine Draw(std::string code, std::string type, std::string price);
    void OnDrawFailed();

    bool IsTutorial() const;
    Ref<GachaTopView> ViewOf(int page) const;
    /// The gacha shown, on the page shown; none on a page without gachas.
    const Api::GachaList::GachaListInfo* ShownGacha() const;

    Inject<LanguageManager> _languageManager;
    Inject<ICommonUIManager> _commonUIManager;
    Inject<Common::Chrome::HeaderController> _headerController;
    Inject<Common::Chrome::FooterController> _footerController;
    Inject<AppSceneManager> _appSceneManager;
    Inject<ApiRequestManager> _apiRequestManager;
    Inject<PackageDataManager> _packageDataManager;
    Inject<SystemSoundManager> _systemSoundManager;
    Inject<TextModalController> _textModal;
    Inject<Common::Events::CollectEventManager> _collectEventManager;

    // Holds the same gachas in the same order as pageGachas; one position is used for both, so
    // they have to be cleared and filled together.
    std::array<std::vector<GachaTopDataClass>, 3> pageData;
    PageLists pageGachas;
    std::int64_t _ticketCount = 0;
    std::int64_t _over4TicketCount = 0;
    std::int64_t _over5TicketCount = 0;
    // Code of the last gacha sent to be drawn, kept so that OnDrawFailed can look up its closing
    // time and name.
    std::string _selectGachaCode;
    std::string _selectGachaType;
    std::shared_ptr<const Api::ItemMst> _itemMaster;
    Api::CardMst _cardMaster;
    Api::CardSkill _cardSkill;
    Api::AvatarMst _avatarMaster;
    Api::PresentMst _presentMaster;
    Api::CharaMst _charaMst;
    // The full list, including gachas that no page takes; pageGachas holds copies of those that
    // have a page.
    Api::GachaList _gachaList;
    // The player's state at load. Draw does not update it, and works out spending as the
    // difference between it and the response.
    Api::UserStatus _userStatus;
    Gacha::GachaCommonButtonClass::Thumbnails _popupThumbnails;
    // Position in _pickupItemInfos. It can lie outside that list after the list is replaced, so
    // its readers clamp it, test it or take the remainder.
    int _displayPickupCard = 0;
    std::vector<Api::GachaList::PortalListInfo> _pickupItemInfos;
    // Points into _cardMaster and is not owned; null when the pickup last filled in is an avatar
    // or an unknown card.
    const Api::CardMst::Card* _pickupCardData = nullptr;
    std::vector<std::string> _tenDiscountSerialList;
    // True only when the gacha on show has put up the discount panel; OpenCautionModal passes it
    // on.
    bool isTenDiscountCaution = false;
    // Number of discount tags filled, from 0 up to GachaTenDiscountInfoContent::TagCount.
    int currentTagCount = 0;
    // Packages to load and later unload. Initialize may append the event package before loading;
    // from then on the list has to stay unchanged so that OnDestroyed releases the same set.
    std::vector<Package> usePackageList{Package::TextureGacha, Package::TextureItem, Package::TextureCard,
                                        Package::TextureChara, Package::VoiceMypage};
};

Node GachaTopLayout(GachaTopController& c);

}

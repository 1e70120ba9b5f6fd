/*
 * Runs a story sale's scene from its start to the purchase of a set. OnStart launches Initialize
 * as a routine, and the records that the scene works from are members held by value, so they stay
 * available to handlers that run later. A set appears in two forms, MstItem out of
 * ShopCombinedsale and Item out of ShopListCombinedsale. Purchase takes both, while RequestBuy
 * needs just the MstItem, a count and the choice between gold and gems. The parts of the screen
 * are public Ref members, open to the code that lays the scene out, and the services come in
 * through Inject.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/Shop.h"

namespace App::Common::StoryPlayer
{
// This declaration and the three after it are enough here, because the header holds those types in
// Ref members alone. Code that calls into them has to include their own headers.
class CommonStoryPlayerController;
}

namespace App::Shop::Combinedsale
{
class CombinedsalePurchaseController;
}

namespace App::Shop::CombinedsaleShop
{
class CombinedsaleFinishController;
}

namespace App::Shop::Scenariosale
{

class ScenarioSaleListViewController;

/// A sale built around one story: its picture and music, its schedule, the sets in a carousel, the digest talk that
/// introduces it and its notes. A set is bought for gems or gold, and the scene is loaded again afterwards.
class ScenarioSaleSceneController : public Component
{
public:
    using SceneParam = Navigation::ScenarioSale::SceneParam;
    using MstItem = Api::ShopCombinedsale::Combinedsale::CombinedsaleItem;
    using Item = Api::ShopListCombinedsale::Combinedsale::CombinedsaleItem;

    enum class Status
    {
        None,
        Initalize,
        Select,
        End,
    };

    // Lookup keys for the localized texts, not texts to display. A key has to match its entry
    // letter for letter, so respelling one here without changing the entry breaks the lookup.
    struct LocalizeKey
    {
        static constexpr char NoteModalTitle[] = "SCENARIO_SHOP_NOTE_MODAL_TITLE";
        static constexpr char NoteModalMessage[] = "SCENARIO_SHOP_NOTE_MODAL_MESSAGE";
        static constexpr char Format1[] = "SCENARIO_SHOP_SCEDULE_PERIOD_FORMAT_1";
        static constexpr char Format2[] = "SCENARIO_SHOP_SCEDULE_PERIOD_FORMAT_2";
        static constexpr char TimeFormat[] = "SCENARIO_SHOP_SCEDULE_TIME_FORMAT";
        static constexpr char PositiveButton[] = "YES";
        static constexpr char NotSaleError[] = "ITEM_SHOP_ERROR_NOT_SALE";
        static constexpr char ErrorTitle[] = "SCENARIO_SHOP_ERROR_MODAL_TITLE";
        static constexpr char ErrorMessage[] = "SCENARIO_SHOP_ERROR_MODAL_MESSAGE";
    };

    static Node Make();

    /// Whether the sale shows a schedule, and with which key: the start and end, the end only, or none.
    static std::optional<std::string_view> ScheduleKey(std::int64_t start, std::int64_t end);
    /// The user's sale with that code that runs at `now`.
    static const Api::ShopListCombinedsale::Combinedsale* CurrentSale(const Api::ShopListCombinedsale& sales,
                                                                      std::string_view code, std::int64_t now);

    Status CurrentStatus() const { return currentStatus; }

    void OnClickDigestButton();
    void OnClickNoteButton();
    void OnClickBackButton();

    Ref<RawImage> backgroundImage;
    Ref<SceneObject> scheduleLabel;
    Ref<CommonText> scheduleText;
    Ref<CommonButton> digestButton;
    Ref<CommonButton> noteButton;
    Ref<CommonButton> backButton;
    Ref<ScenarioSaleListViewController> listViewController;
    Ref<Combinedsale::CombinedsalePurchaseController> combinedsalePurchaseController;
    Ref<CombinedsaleShop::CombinedsaleFinishController> combinedsaleFinishController;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;

protected:
    // OnStart is not a coroutine and cannot wait for Initialize, so the scene exists for a while
    // before its records are filled.
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine PlayDigest();
    void OnDigestEnded();
    void ShowLoadError();
    void SetUpChrome();
    void PlayMusic();
    void OpenSet(const Item& item);
    void Purchase(const MstItem& mst, const Item& item, int count);
    // The set is taken by value, unlike in Purchase: a coroutine keeps its parameters in its own
    // frame, so the copy is still there after a wait, when an object that the caller referred to
    // may be gone.
    Routine RequestBuy(MstItem mst, int count, bool isGold);
    void ShowShortage(bool isGold, std::int64_t price, std::int64_t held);

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> appSceneManager;
    Inject<VestraAppManager> appManager;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<SystemSoundManager> sound;
    Inject<PackageDataManager> packages;
    Inject<TextModalController> textModal;

    Status currentStatus = Status::None;
    Api::ShopCombinedsale::Combinedsale combinedSaleMst;
    Api::PresentMst presentMst;
    Api::UserStatus userStatus;
    // A value, where CurrentSale hands out a pointer: a copy stored here does not depend on the
    // list in which the sale was found.
    Api::ShopListCombinedsale::Combinedsale userCombinedSale;
    Api::CardList userCardList;
    bool isCardOverlap = false;
    SceneParam param;
};

}

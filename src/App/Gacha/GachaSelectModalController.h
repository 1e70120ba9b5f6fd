/*
 * Declares the confirmation, shortage and notice dialogs of a gacha, each as a controller paired
 * with a content component. The content holds only references to the texts and images, and the
 * controller writes to them and drives the injected CommonModalController. A caller sets up the
 * content and buttons first and calls Show last.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/Gacha/GachaCommonButtonClass.h"
#include "Engine/Core/Component.h"

namespace App::Gacha
{

class GachaSelectModalContent : public Component
{
public:
    Ref<CommonText> _contentText;
    // The whole balance display, switched off for the tutorial and for FreeCoin draws, where the
    // message stands alone.
    Ref<SceneObject> _balance;
    // Holds the second line of the balance, which only a Mix payment shows.
    Ref<SceneObject> _subChangeContainer;
    Ref<RawImage> _changeImage;
    Ref<RawImage> _subChangeImage;
    Ref<CommonText> _beforeCountText1;
    Ref<CommonText> _afterCountText1;
    Ref<CommonText> _beforeCountText2;
    Ref<CommonText> _afterCountText2;
    /// Names the gem kind of the first line.
    Ref<CommonText> _compensationFreeText;
};

/// Asks the player to confirm a draw, and shows how the balance changes.
class GachaSelectModalController : public Component
{
public:
    using GachaSelectParams = GachaCommonButtonClass::GachaSelectParams;

    struct LocalizeKey
    {
        // These are keys for the language data and not display texts, so the spelling of each has
        // to match its entry there exactly.
        static constexpr char PositiveButtonText[] = "GACHA_POSITIVE_BUTTON";
        static constexpr char NegativeButtonText[] = "NO";
        static constexpr char PurchaseGemType[] = "PURCHASE_GEM_TYPE";
        static constexpr char FreeGemType[] = "FREE_GEM_TYPE";
        static constexpr char TutorialGachaModalTitle[] = "TUTORIAL_GACHA_COMFIRM_MODAL_TITLE";
        static constexpr char TutorialGachaModalText[] = "TUTORIAL_GACHA_COMFIRM_MODAL_TEXT";
        static constexpr char TokushohoButtun[] = "TOKUSHOHO_BUTTON";
    };

    static Node Make();

    // Has to be followed by one of the SetupButton overloads, which add the two answers.
    void SetupContent(const GachaSelectParams& param);
    /// There is no way to decline.
    void SetupForTutorial(Action clickAction);
    // Declining just closes the dialog.
    void SetupButton(Action clickAction);
    // Neither action is wrapped in a Close here, so each has to close the dialog itself.
    void SetupButton(Action positiveAction, Action negativeAction);
    void Show();
    /// Leaves input blocked, for the draw that the action starts.
    void Close(Action endAction);
    void OnClickTokushohoPopup();

    Ref<GachaSelectModalContent> gachaSelectModalContent;
    Ref<TokushohoPopupController> tokushohoPopupController;

private:
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
};

class GachaSelectCautionModalContent : public Component
{
public:
    Ref<CommonText> contentText;
    Ref<CommonText> needCounterText;
    Ref<CommonText> takeCounterText;
};

/// Says that the price cannot be paid, and offers the gem shop or the mini-game.
class GachaSelectCautionModalController : public Component
{
public:
    struct LocalizeKey
    {
        // SetupBegin picks between these two titles by isCoin.
        static constexpr char ModalGemTitle[] = "GACHA_GOTO_SHOP_HEADE";
        static constexpr char ModalCoinTitle[] = "GACHA_COIN_CAUTION";
        static constexpr char GachaGoToShop[] = "GACHA_GOTO_SHOP";
        static constexpr char GachaGoToMinigame[] = "GACHA_GOTO_MINIGAME";
        static constexpr char No[] = "NO";
    };

    /// By the shortage kind.
    static constexpr std::array<const char*, 3> contentLabels{
        "GACHA_SEL_CAUTION_CONTENT1", "GACHA_SEL_CAUTION_CONTENT2", "GACHA_SEL_CAUTION_CONTENT3"};

    static Node Make();

    // contentLabelType is an index into contentLabels and is clamped to it. The message receives
    // needCount minus takeCount.
    void SetupBegin(int contentLabelType, std::int64_t needCount, std::int64_t takeCount, bool isCoin);
    void SetupViewContent();
    void SetupButton(Action clickAction);
    // The positive answer carries the shop label, so a coin shortage uses SetupButtonForCoin
    // instead.
    void SetupButton(Action positiveAction, Action negativeAction);
    void SetupButtonForCoin(Action clickAction);
    void Show();
    // Unlike GachaSelectModalController::Close, this does not block input; endAction is handed on
    // as it is.
    void Close(Action endAction);

    Ref<GachaSelectCautionModalContent> gachaSelectCautionModalContent;

private:
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
};

class GachaCautionModalContent : public Component
{
public:
    Ref<CommonText> _mainText;
    /// From two marks to five.
    std::vector<Ref<CommonText>> _rarityTexts;
    // Runs parallel to _rarityTexts: the same index is the same rarity.
    std::vector<Ref<CommonText>> _rateTexts;
};

/// The gacha's notice, with the gold that a duplicate of each rarity turns into.
class GachaCautionModalController : public Component
{
public:
    // Counted in marks and not in rarity values. Widening the range calls for as many more entries
    // in both text lists, since the row is the mark minus MinRarity.
    static constexpr int MinRarity = 2;
    static constexpr int MaxRarity = 5;

    struct LocalizeKey
    {
        static constexpr char ModalTitle[] = "GACHA_ANNOUCE_TITLE";
        static constexpr char MainText[] = "GACHA_ANNOUCE_EVENT";
        static constexpr char TenDiscountMainText[] = "GACHA_ANNOUCE_EVENT_TEN_DISCOUNT";
        static constexpr char Rarity[] = "RARITY_VALUE_WITH_UNIT";
        static constexpr char Rate[] = "COIN_COUNT";
    };

    static Node Make();

    void SetupBegin();
    // Comes after SetupBegin. isTenDiscountCaution changes only the main text; the conversion rows
    // are filled the same way in both cases.
    void SetupViewContent(const std::vector<Api::GachaList::ConvertGoldListInfo>& info, bool isTenDiscountCaution);
    void Show();
    void Close(Action endAction);

    Ref<GachaCautionModalContent> gachaSelectModalContent;

private:
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
};

}

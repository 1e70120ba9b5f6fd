/*
 * Declares the dialogs of the present box and the views they fill. Two receipt controllers share a
 * base that handles the title, the buttons and the opening, and add only their own content; two
 * sale controllers stand apart and take everything in one Show call. Each hands its content to the
 * frame and writes into the view it gets back.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/PresentBox/PresentBoxListCellData.h"
#include "Engine/Core/Component.h"

namespace App::PresentBox
{

class ConfirmReceiptModalContent : public Component
{
public:
    Ref<RawImage> thumbnailImage;
    Ref<CommonText> titleText;
    Ref<CommonText> descriptionText;
    // Active only for a card that has story entries; it is switched off explicitly for every other
    // present, so a mark from an earlier entry does not stay.
    Ref<SceneObject> storyMark;
};

class ConfirmReceiptAllModalContent : public Component
{
public:
    Ref<CommonText> listText;
};

/// Both receipt dialogs: call `SetupBegin`, `SetupViewContent`, `SetupButton`, then `Show`.
class ReceiptModalBase : public Component
{
public:
    static constexpr char ConfirmReceiptModalTitle[] = "PRESENT_CONFIRM_RECEIPT";
    static constexpr char PresentReceiveButtonText[] = "PRESENT_RECEIVE";
    static constexpr char NegativeButtonText[] = "NO";

    void SetupBegin();
    /// The caller plays its sound and closes the dialog.
    void SetupButton(Action receiveAction);
    /// Releases input once it opens.
    void Show();
    void Close(Action action = {});

protected:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
};

class ConfirmReceiptModalController : public ReceiptModalBase
{
public:
    static constexpr char PresentNumLabel[] = "PRESENT_NUMBER";
    static constexpr char PresentRarityLabel[] = "PRESENT_LABEL_RARITY";

    static Node Make();

    void SetupViewContent(const PresentBoxListCellData& entry);

    Ref<ConfirmReceiptModalContent> content;
    // A copy of the entry last given to SetupViewContent. Its texture slot is shared with the
    // list's cell, while its strings and master model are separate.
    PresentBoxListCellData Model;
};

class ConfirmReceiptAllModalController : public ReceiptModalBase
{
public:
    static Node Make();

    /// One line an entry, in the given order.
    void SetupViewContent(const std::vector<PresentBoxListCellData>& entries);

    Ref<ConfirmReceiptAllModalContent> content;
    // Holds what the dialog listed. The scene does not send this list: it picks its targets anew
    // when the request starts.
    std::vector<PresentBoxListCellData> Model;
};

// Used by both sale dialogs: message takes the number of avatars, gold the balance before and
// after.
class AvatarDeleteModalContent : public Component
{
public:
    Ref<CommonText> message;
    Ref<UIChangeDataController> gold;
};

/// The sale of chosen avatar presents for gold: its confirmation, and its completion.
class AvatarDeleteConfirmModalController : public Component
{
public:
    // Message and SellButton are formatted with the item count; the other texts are used as they
    // are.
    struct LocalizeKey
    {
        static constexpr char Title[] = "AVATAR_SELL_CONFIRM_MODAL_TITLE";
        static constexpr char Message[] = "PRESENT_DELETE_CONFIRM_MODAL_MESSAGE";
        static constexpr char SellButton[] = "AVATAR_SELL_CONFIRM_MODAL_SELL_AVATAR_BUTTON";
        static constexpr char CancelButton[] = "CANCEL";
        static constexpr char GoldTitle[] = "GOLD";
    };

    static Node Make();

    // Both gold amounts are shown as given. The scene passes the current gold, and that gold plus
    // the charm of the chosen avatars.
    void Show(int itemCount, std::int64_t goldBefore, std::int64_t goldAfter, Action sellAction,
              Action closeAction = {});
    void Close(Action action = {});

    Ref<AvatarDeleteModalContent> content;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
};

class AvatarDeleteCompleteModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char Title[] = "AVATAR_SELL_COMPLETE_MODAL_TITLE";
        static constexpr char Message[] = "PRESENT_DELETE_COMPLETE_MODAL_MESSAGE";
        static constexpr char GoldTitle[] = "GOLD";
    };

    static Node Make();

    // Unlike the confirmation, this is called once the server has answered, with the balances from
    // that answer.
    void Show(int itemCount, std::int64_t goldBefore, std::int64_t goldAfter, Action closeAction = {});

    Ref<AvatarDeleteModalContent> content;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
};

/// The description of the single receipt dialog, by the present's type.
std::string ReceiptDescription(const PresentBoxListCellData& entry);

}

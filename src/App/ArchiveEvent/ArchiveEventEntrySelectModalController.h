/*
 * Lets a player choose between gold and an entry item as the price of an event, then shows what
 * the chosen payment takes. The scene controller fills entrySelectModalItems, and SetupSelectModal
 * receives the event's title, the costs, the items and a callback that is given an item code. The
 * two content components hold the refs that the layout code binds, one for the choice and one for
 * the before and after counts.
 */
#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "Engine/Core/SceneObject.h"

namespace App::ArchiveEvent
{

/// One way to pay: the shared item card, which also tells what one entry takes of it.
class ArchiveEventPayCard : public CommonUI::ItemDialog::ItemDetailContent
{
public:
    static Node Make();

    // The one ref this card adds; the name, count, picture and button refs that its layout fills
    // come from the base class.
    Ref<CommonText> costText;
};

class ArchiveEventSelectModalContent : public Component
{
public:
    Ref<SceneObject> InfoContainer;
    /// Which event the choice enters.
    Ref<CommonText> LeadText;
    Ref<ArchiveEventPayCard> ItemDetailContent;
    Ref<ArchiveEventPayCard> GoldDetailContent;
};

class ArchiveEventUseModalContent : public Component
{
public:
    Ref<CommonText> MessageText;
    Ref<CommonText> ItemName;
    Ref<RawImage> ItemImage;
    Ref<CommonText> BeforeCountText;
    Ref<CommonText> AfterCountText;
};

/// How an archive event's entry is paid: the choice of gold or an entry item, then what it costs.
class ArchiveEventEntrySelectModalController : public Component
{
public:
    struct ModalItem
    {
        std::string itemCd;
        std::string itemName;
        std::string itemDescription;
        int itemCount = 0;
        // What one entry takes, set against itemCount, which is what the player holds.
        int itemUseCount = 0;
        TexturePtr itemThumbnail;

        // Holding exactly the needed amount is enough: 100 held against 100 needed passes, 99 does
        // not, and a cost of 0 passes with nothing held.
        bool IsItemUse() const { return itemCount >= itemUseCount; }
    };

    using EntryCallback = std::function<void(const std::string& itemCd)>;

    struct LocalizeKey
    {
        static constexpr char SelectTitle[] = "GACHA_TICKET_SELECT_MODAL_TITLE";
        static constexpr char UseTitle[] = "ARCHIVE_EVENT_TOP_DETAIL_USE_MODAL_TITLE";
        static constexpr char UseMessage[] = "ARCHIVE_EVENT_TOP_DETAIL_USE_MODAL_MESSAGE";
        static constexpr char UseMessageActive[] = "ARCHIVE_EVENT_TOP_DETAIL_USE_MODAL_MESSAGE_ACTIVE";
        // The same string stands in the scene controller's DetailEntryButton and in DetailFace, so
        // renaming the key means changing all three.
        static constexpr char EntryButton[] = "ARCHIVE_EVENT_TOP_DETAIL_ENTRY_BUTTON";
        static constexpr char Close[] = "CLOSE";
        static constexpr char NumComma[] = "NUM_COMMA";
        static constexpr char Lead[] = "ARCHIVE_EVENT_PAY_CHOICE_LEAD";
    };

    // Has the same value as ArchiveEventTopSceneController::GoldItemCd, which Init writes into the
    // first choice's itemCd; change both together.
    static constexpr char GoldItemCd[] = "gold_001_001";

    static Node Make();

    void SetupSelectModal(std::string eventTitle, bool isActiveOther, Common::Api::ArchiveMst::EntryCostData entryCost,
                          std::vector<ModalItem> items, EntryCallback entryCallback);
    void SetupUseModal(const ModalItem& item);
    void Show();
    void Close(Action endAction = {});

    Ref<ArchiveEventSelectModalContent> selectContent;
    Ref<ArchiveEventUseModalContent> useContent;
    /// The two ways to pay, in order: gold, then the entry item.
    std::vector<ModalItem> entrySelectModalItems;

private:
    void SetSelectItemContent(const Ref<ArchiveEventSelectModalContent>& body, const ModalItem& item);
    void ReopenSelect();

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;

    std::string eventTitle;
    bool isActiveOther = false;
    Common::Api::ArchiveMst::EntryCostData entryCost;
    std::vector<ModalItem> items;
    EntryCallback entryCallback;
};

}

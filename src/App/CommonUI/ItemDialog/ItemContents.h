#pragma once

// What the dialogs about items are filled with.

#include "App/Common/Api/Response/Item.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI::ItemDialog
{

/// So many of an item as the player owns.
struct ItemStack
{
    Api::ItemMst::Item itemOfItemMst;
    Api::ItemList::Item itemOfItemList;
    TexturePtr thumbnailTexture;
};

/// One before-and-after block.
class ChangeParameterObjectContent : public Component
{
public:
    Ref<UIChangeDataController> uIChangeDataController;
};

/// A column of before-and-after blocks.
class ChangeList : public Component
{
public:
    static Node Make();

    /// Adds a block.
    Ref<UIChangeDataController> SetChangeValue(std::string_view nameKey, std::int64_t before, std::int64_t after,
                                               bool isTimeFormat = false);

    Ref<ChangeParameterObjectContent> changeParameterObject;

private:
    Inject<LanguageManager> language;
};

/// An item's picture, name and description, and how many the player owns.
class ItemSummary : public Component
{
public:
    static Node Make();

    void Setup(const ItemStack& stack);

    Ref<RawImage> thumbnailImage;
    Ref<CommonText> itemNameText;
    Ref<CommonText> itemCountText;
    /// The count with its label, for what is not counted.
    Ref<SceneObject> itemCountRow;
    Ref<CommonText> descriptionText;

private:
    Inject<LanguageManager> language;
};

/// The same as a row of a list, with a button.
class ItemDetailContent : public ItemSummary
{
public:
    static Node Make(float padding = 0);

    Ref<CommonButton> itemUseButton;
};

class ConfirmItemConsumeModalContent : public Component
{
public:
    static Node Make();

    Ref<ItemSummary> summary;
    // Both start hidden.
    Ref<CommonText> attentionText;
    Ref<CommonText> feverItemCautionText;
    Ref<CommonButton> numButton;
    Ref<ChangeList> changes;
};

class CompleteItemConsumeModalContent : public Component
{
public:
    static Node Make();

    Ref<CommonText> message;
    Ref<ChangeList> changes;
};

/// A price beside a balance that is too small for it.
class PointShortageModalContent : public Component
{
public:
    enum class IconToggle
    {
        Gem,
        Gold
    };

    static Node Make();

    Ref<CommonText> messageText;
    Ref<CommonText> requiredValueText;
    Ref<CommonText> possessionValueText;
    /// They start as gems.
    std::vector<Ref<SwitchToggle>> iconToggleList;
};

// The stamina dialogs and the events' own item dialogs show the same things.
using ItemTransitionModalContent = ItemSummary;
using ConfirmUseStaminaItemModalContent = ConfirmItemConsumeModalContent;
using ConfirmPartyUseItemModalContent = ConfirmItemConsumeModalContent;
using ConfirmScenarioEventUseItemModalContent = ConfirmItemConsumeModalContent;
using CompletePartyItemConsumeModalContent = CompleteItemConsumeModalContent;
using CompleteScenarioEventItemConsumeModalContent = CompleteItemConsumeModalContent;

/// A label, and the button "Count" that opens the count picker.
Node CountRow(std::string_view labelKey, Ref<CommonButton>& numButton);
Node ShortageLayout(PointShortageModalContent& c);

}

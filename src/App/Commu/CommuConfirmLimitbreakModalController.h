/*
 * Declares the limit break dialog, the parts of its content and the data for its rows. `Make`
 * fills the two templates, and the set-ups turn each `RequiredItem` into one copy of the row.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::Commu
{

// The parts of one row, bound by the layout and filled from a `RequiredItem`.
class CommuConfirmLimitbreakRequiredItemContent : public Component
{
public:
    Ref<RawImage> thumbnail;
    Ref<CommonText> nameText;
    Ref<CommonText> countText;
    Ref<CommonText> afterCountText;
};

class CommuConfirmLimitbreakModalContent : public Component
{
public:
    Ref<SceneObject> rowParent;
    Ref<SceneObject> notEnoughMessage;
};

/// Asks before a limit break, and lists its price. Call the three set-ups, then `Show`.
class CommuConfirmLimitbreakModalController : public Component
{
public:
    struct RequiredItem
    {
        // Held at zero: 2 owned and 5 required give 0, not -3.
        int AfterItemCount() const { return std::max(itemCount - itemRequiredCount, 0); }
        // Owning exactly the required count is enough.
        bool IsShort() const { return itemCount < itemRequiredCount; }

        std::string itemName;
        /// Owned.
        int itemCount = 0;
        TexturePtr itemThumbnail;
        int itemRequiredCount = 0;
    };

    static Node Make();

    void SetupBegin();
    void SetupViewContent(const std::vector<RequiredItem>& items, bool isItemNotEnough);
    /// `onDecide` runs once the dialog has closed.
    void SetupButton(bool isItemNotEnough, Action onDecide);
    void Show();
    void Close(Action action = {});

    Ref<CommuConfirmLimitbreakModalContent> content;
    Ref<CommuConfirmLimitbreakRequiredItemContent> rowBase;

protected:
    // Hides the controller's own object; the content is shown through the frame.
    void OnStart() override { SetActive(false); }

private:
    Inject<CommonModalController> frame;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
};

}

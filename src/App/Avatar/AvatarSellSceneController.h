#pragma once

#include "App/Avatar/AvatarClosetSceneController.h"
#include "App/Avatar/ClosetGridViewInPagingViewCell.h"

namespace App::Avatar
{

/// The closet's two rows of a sale: charm and gold, before and after.
class AvatarSellModalContentItem : public Component
{
public:
    Ref<UIChangeDataController> CharmValue() const { return charmValue; }
    Ref<UIChangeDataController> Gold() const { return gold; }

    Ref<UIChangeDataController> charmValue;
    Ref<UIChangeDataController> gold;
    /// The confirmation pictures what is sold: the first few items, and how many more.
    std::vector<Ref<RawImage>> itemPictures;
    std::vector<Ref<SceneObject>> itemFrames;
    Ref<CommonText> moreItemsText;
};

using AvatarSellConfirmModalContentItem = AvatarSellModalContentItem;
using AvatarSellCompleteModalContentItem = AvatarSellModalContentItem;

/// Asks before a sale, with what it does to the charm and the gold.
class AvatarSellConfirmModalController : public Component
{
public:
    static Node Make();
    void Show(int itemCount, int beforeCharmValue, std::int64_t beforeGold, int afterCharmValue, std::int64_t afterGold,
              Action onSellButton, Action onCloseEnd = {});
    void Close(Action onCloseEnd = {});

    Ref<CommonModalController> commonModalController;
    Ref<AvatarSellConfirmModalContentItem> baseContentObject;
    /// The items of the next `Show`, as they were chosen.
    std::vector<std::string> avatarItemCds;

private:
    void ShowItemPictures(AvatarSellModalContentItem& content);

    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<AvatarResourceLoadManager> avatarResourceLoadManager;
};

/// Tells what the sale did, by the server's numbers.
class AvatarSellCompleteModalController : public Component
{
public:
    static Node Make();
    void Show(int beforeCharmValue, std::int64_t beforeGold, int afterCharmValue, std::int64_t afterGold,
              Action onCloseEnd = {});

    Ref<CommonModalController> commonModalController;
    Ref<AvatarSellCompleteModalContentItem> baseContentObject;

private:
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
};

class AvatarSellSceneController;

/// An item to sell: chosen with a tap, unless it is worn, placed or kept in an outfit.
class SellGridViewInPagingViewCell : public ClosetGridViewInPagingViewCell
{
public:
    void UpdateContent(const UserAvatarItemPtr& item) override;
    void OnClickCell() override;

    Ref<AvatarSellSceneController> avatarSellSceneController;
    Ref<SceneObject> selectMark;
};

/// Sells owned items for gold: a closet whose cells are chosen, with the sale's preview, confirmation and result.
class AvatarSellSceneController : public AvatarClosetSceneController
{
public:
    /// The charm and the gold once those items are gone.
    struct Preview
    {
        int beforeCharmValue = 0;
        int afterCharmValue = 0;
        std::int64_t beforeGold = 0;
        std::int64_t afterGold = 0;
    };
    static Preview PreviewOf(const UserAvatarItemList& selected, int charm, std::int64_t gold);

    Routine Initialize() override;
    void StartTutorial() override;
    void OnClickCell(const UserAvatarItemPtr& item);
    void OnClickToConfirmButton();
    void OnClickCancelButton();
    void OnHelpButton();

    Ref<AvatarSellConfirmModalController> sellConfirmModal;
    Ref<AvatarSellCompleteModalController> sellCompleteModal;
    Ref<SceneObject> sellInfoPanel;
    Ref<CommonText> beforeSellCharm;
    Ref<CommonText> afterSellCharm;
    Ref<CommonText> beforeSellGold;
    Ref<CommonText> afterSellGold;
    int itemCountSelected = 0;
    Preview preview;

protected:
    void OnDestroyed() override;

private:
    void OnClickToSellButton();
    Routine Sell(std::vector<std::int64_t> userItemIds);
    void OnClickCloseCompleteSellModal();
};

Node AvatarSellLayout(AvatarSellSceneController& c);

}

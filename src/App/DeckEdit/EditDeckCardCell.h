#pragma once

#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/Cards/UserCardData.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::DeckEdit
{

using PositionAction = std::function<void(int position, const std::optional<std::string>& cardCd)>;

/// One position of a deck's page: a card, an empty place, or a lock with what opens it.
class EditDeckCardCell : public Component
{
public:
    static constexpr char LockCellMessage[] = "DECK_EDIT_LOCK_CELL_MESSAGE";

    /// Without a texture the card's grid picture serves.
    void Init(int position, const UserCardData* card, TexturePtr texture, bool lock, int deckNumOpenLimit);
    void SetCellClick(PositionAction clickAction);
    void SetCellLongPress(PositionAction pressAction);
    void SetSelectFrame(bool isSelected);

    int DeckPosition() const { return deckPosition; }
    const std::optional<UserCardData>& GetUserCardData() const { return userCardData; }

    Ref<ViewCardBase> viewCardBase;
    Ref<CommonButton> button;
    Ref<SceneObject> cardObject;
    Ref<SceneObject> deckLeaderIcon;
    Ref<CommonUI::SwitchToggle> setNumIconSwitchToggle;
    Ref<SceneObject> thumbnailBase;
    Ref<SceneObject> selectFrame;
    Ref<SceneObject> lockObject;
    Ref<CommonText> lockText;

private:
    std::optional<std::string> CardCd() const;

    Inject<LanguageManager> languageManager;
    std::optional<UserCardData> userCardData;
    int deckPosition = 0;
    bool isLock = false;
};

/// One deck's page: its positions, the cell at index i showing position i + 1.
class EditDeckCell : public Component
{
public:
    std::vector<Ref<EditDeckCardCell>> CardCellList;
};

}

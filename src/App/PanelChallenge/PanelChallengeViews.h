/*
 * Holds the data and the three nested components that make up a tab: the tab view owns a list of
 * boards, and each board a list of panel cells. Master data says what a panel is, the player's
 * record says how far it has come, and StateOf turns that record into the picture to draw.
 * PanelCallback links the levels, so that a cell can report a closed clear dialog to the tab view
 * without knowing it.
 */
#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/PanelChallenge.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace App::PanelChallenge
{

// A forward declaration is enough here, as the classes below only hold a Ref to it; the source
// file includes the full type.
class PanelChallengeModalController;

using Board = Api::PanelChallengeMst::PanelChallenge;
using MasterPanel = Api::PanelChallengeMst::Panel;
using UserPanel = Api::PanelChallengeGet::Panel;
using PanelCallback = std::function<void(const UserPanel&)>;

/// The master tables that the board and its dialogs read.
struct PanelChallengeDatabase
{
    Api::ItemMst ItemMst;
    Api::AvatarMst AvatarMst;
    Api::CardMst CardMst;
    Api::StorySpecialMst StorySpecialMst;
    Api::PresentMst PresentMst;
    Api::CardSkill CardSkill;
};

/// A board's all-clear present, ready for the present-detail dialog.
struct CompleteItemInfo
{
    enum class ItemType
    {
        Card,
        Avatar,
        Item
    };

    // Card is only the starting value. Type has a meaning only when the record of the same kind
    // below is set; for a story present none is.
    ItemType Type = ItemType::Card;
    TexturePtr ThumbnailTexture;
    std::optional<Api::CardMst::Card> Card;
    std::optional<Api::AvatarMst::Avatar> Avatar;
    std::optional<Api::ItemMst::Item> Item;
    // Comes from the present table and stays 0 when that has no entry for the present.
    std::int64_t ItemCount = 0;
};

/// How a panel is drawn: by the player's record, or as not cleared without one.
enum class PanelState
{
    Normal,
    Blink,
    Complete
};

PanelState StateOf(const UserPanel* panel);

/// One panel of a board.
class PanelChallengeGridViewCell : public Component
{
public:
    void Initialize(const MasterPanel& panel, const UserPanel* userPanel, Api::PanelChallengeMst::PresentInfo allClear,
                    std::string boardCd, PanelCallback onClearClose);
    void OnClickPanel();
    void ClearCloseCallback();
    void ClearClose();

    Ref<RawImage> normalImage;
    Ref<RawImage> blinkImage;
    Ref<RawImage> completeImage;
    Ref<CommonButton> button;
    Ref<CommonText> nameText;
    // Set by the board right after cloning the cell, before a click can need it.
    Ref<PanelChallengeModalController> modal;

    MasterPanel Panel;
    // The player's record, or a placeholder with just the panel code, so that the cell can be
    // found by code either way.
    UserPanel PanelOfGet;

private:
    void Show(PanelState state);

    Api::PanelChallengeMst::PresentInfo allClearPresent;
    std::string boardCd;
    // Bound to the tab view's ClearClose and passed down through the board.
    PanelCallback onClearClose;
};

/// One board: its picture, its grid of panels and its all-clear present.
class PanelChallengeContent : public Component
{
public:
    void Initialize(const Board& board, const Api::PanelChallengeGet& userBoard, const CompleteItemInfo& presentInfo,
                    PanelCallback onClearClose);
    // Turns the cells with this panel's code to Complete; other cells are left alone.
    void ClearClose(const UserPanel& panel);
    void OpenItemDetailModal();

    Ref<RawImage> mainImage;
    Ref<CommonButton> bonusButton;
    Ref<CommonText> noticeText;
    Ref<PanelChallengeGridViewCell> cellBase;
    Ref<SceneObject> cellRoot;
    Ref<PanelChallengeModalController> modal;

    // Copies of the data the board was built from. The scene reads them to find a requested board
    // by its code and to see whether all normal boards are complete.
    Board PanelChallenge;
    Api::PanelChallengeGet PanelChallengeGet;

private:
    std::vector<Ref<PanelChallengeGridViewCell>> cells;
    CompleteItemInfo completeItem;
};

/// The boards of one tab, one page each.
class PanelChallengeTopView : public Component
{
public:
    void AddContent(const Board& board, const Api::PanelChallengeGet& userBoard, const CompleteItemInfo& presentInfo);
    // To be called after the last AddContent, as it sets the page controls by the number of boards
    // and opens the first page.
    void SetupContent();
    void ClearClose(const UserPanel& panel);
    void SelectPage(int index);
    // Neither click checks the limits, because SelectPage clamps the index: next on the last page
    // stays there.
    void OnClickNext() { SelectPage(page + 1); }
    void OnClickPrevious() { SelectPage(page - 1); }

    int BoardCount() const { return static_cast<int>(contents.size()); }
    const std::vector<Ref<PanelChallengeContent>>& Contents() const { return contents; }

    Ref<PanelChallengeContent> contentBase;
    Ref<SceneObject> contentRoot;
    Ref<SceneObject> descriptionObject;
    Ref<SceneObject> notFoundObject;
    Ref<SceneObject> pageControls;
    Ref<CommonText> pageText;
    Ref<CommonButton> previousButton;
    Ref<CommonButton> nextButton;

protected:
    void OnStart() override;

private:
    std::vector<Ref<PanelChallengeContent>> contents;
    bool isNotFoundContents = false;
    // Counts from 0, while the page text counts from 1.
    int page = 0;
};

}

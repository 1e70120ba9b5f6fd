/*
 * Declares three content views and the controller that walks through them. The grid's content
 * holds two cell templates, one of which is cloned for each character; the confirmation's holds a
 * list for the row of change, and the completion's holds the face view. The controller puts each
 * content into one shared frame and keeps the input, the picked position and the units between the
 * views. `SelectCharaModalInit` has to come before `Show`, as it fills the frame that `Show`
 * opens.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/Ranking.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/CommonUI/CollectEvent/CollectEventUseItemModalController.h"

namespace Engine
{
class GridLayoutGroup;
}

namespace App::CommonUI::ItemDialog
{
class ChangeList;
class ChangeParameterObjectContent;
}

namespace App::CommonUI::CollectEvent
{

/// One character of the grid.
class CollectEventSelectCharaButtonCell : public Component
{
public:
    void SetIndex(int index) { Index = index; }
    void SetSelected(bool selected);

    Ref<RawImage> thumbnailImage;
    Ref<CommonText> descriptionText;
    Ref<CommonText> countText;
    Ref<CommonButton> checkButton;
    Ref<PickerContainerController> picker;
    /// Over the portrait, which the picker's backing lies beneath.
    Ref<SceneObject> checkMark;
    // Position in the grid and in the rank list alike. `SwitchCheckButtonCell` compares it with
    // the clicked one, so it must be unique among the cells.
    int Index = 0;
};

/// The characters and the slider of units.
class CollectEventSelectCharaModalContent : public Component
{
public:
    Ref<CommonText> MessageText;
    Ref<SceneObject> SelectCharaContentRootObject;
    Ref<Engine::GridLayoutGroup> SelectCharaContentRootRect;
    // This cell and the large one are templates for cloning and are switched off once the grid is
    // built.
    Ref<CollectEventSelectCharaButtonCell> SelectCharaButtonCell;
    Ref<CollectEventSelectCharaButtonCell> SelectCharaButtonLargeCell;
    Ref<CommonButton> PlusButton;
    Ref<CommonButton> MinusButton;
    Ref<Engine::Slider> SliderNum;
    Ref<CommonText> NumText;
    Ref<CommonText> NumDescriptionText;
};

class CollectEventSelectCharaConfirmItemModalContent : public Component
{
public:
    Ref<ItemDialog::ChangeParameterObjectContent> GetChangeParameterObject() const;

    Ref<CommonText> Message;
    Ref<ItemDialog::ChangeList> changes;
};

/// The character's face, line and name, and its voice.
class CollectEventSelectCharaCompleteItemFaceView : public Component
{
public:
    void Setup(TexturePtr thumbnail, std::optional<Api::VoiceMst::Voice> voice, const std::string& fullName);
    void PlayVoice();

    Ref<RawImage> faceImage;
    Ref<SceneObject> voiceIconObject;
    Ref<SceneObject> popupObject;
    Ref<CommonText> nameText;
    Ref<CommonText> lineText;

private:
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;
    // Empty until `Setup`, and afterwards too when no voice was found; `PlayVoice` then does
    // nothing.
    std::optional<Api::VoiceMst::Voice> voice;
};

class CollectEventSelectCharaCompleteItemModalContent : public Component
{
public:
    Ref<CommonText> Message;
    Ref<CollectEventSelectCharaCompleteItemFaceView> FaceView;
};

/// Gives the event item to a character, as votes or contributions: a grid of the characters with a slider of units, a
/// confirmation, and the character's thanks. The character decided on last in an event is picked again next time.
class CollectEventSelectCharaUseItemModalController : public Component
{
public:
    using PlayEventType = Api::CollectMst::CollectEvent::PlayEventType;

    struct CellSize
    {
        float GridLayoutX, GridLayoutY, PivotX, PivotY, SpacingX, SpacingY;
    };
    static constexpr CellSize NormalCellSize{145, 202, 0, 1, 0, 0};
    // The negative spacing pulls the cells together: 210 wide with -10 between them starts a new
    // cell every 200. `BuildGrid` applies it when the event isn't of the vote kind.
    static constexpr CellSize LargeCellSize{210, 300, 0, 0.5f, -10, -10};
    // Inclusive: 4 characters still get the large cells, 5 get the normal ones.
    static constexpr int LargeCellRange = 4;

    struct LocalizeKey
    {
        static constexpr char ConfirmTitle[] = "COLLECT_EVENT_SELECT_CHARA_USE_ITEM_CONFIRM_TITLE";
        static constexpr char CompleteTitle[] = "COLLECT_EVENT_USE_ITEM_CONFIRM_TITLE";
        static constexpr char Yes[] = "YES";
        static constexpr char No[] = "NO";
        static constexpr char PartnerName[] = "MY_AVATAR_SHOP_PARTNER_NAME";
    };

    /// The texts that differ between votes and contributions.
    struct KindTexts
    {
        const char* title;
        const char* message;
        // True when `message` has a place for the item's name; otherwise it is looked up as it
        // stands.
        bool messageTakesItemName;
        const char* sliderDescription;
        const char* cellLabel;
        const char* confirmMessage;
        // True passes the number of items and then the units to `confirmMessage`; false passes the
        // item's name in place of the number of items.
        bool confirmCountsItems;
        const char* confirmNum;
        const char* completeMessage;
    };
    static const KindTexts& TextsOf(PlayEventType type);

    static Node Make();

    /// Fills the frame with the grid; `Show` opens it. The thumbnails follow the vote status's order.
    void SelectCharaModalInit(Api::ItemMst::Item item, Api::ItemList::Item heldItem, Api::CharaMst charaMst,
                              Api::VoiceMst voiceMst, std::vector<TexturePtr> gridThumbnails,
                              std::vector<TexturePtr> resultThumbnails, UseItemFinishCallback finishCallback,
                              Action cancelCallback, CollectEventUseItemModalParam param,
                              Api::CollectRankingVoteStatus voteStatus);
    void Show();
    void Close(Action action = {});

    void OnNumValueChange();
    void AddValueChange(int step);
    void OnClickCellButton(int position);
    Ref<CollectEventSelectCharaButtonCell> SwitchCheckButtonCell(
        int position, const std::vector<Ref<CollectEventSelectCharaButtonCell>>& cells);
    void OnDecideCharaButton();
    // Starts the routine and returns without waiting; the completion view is built from the
    // request's callback.
    void OnConsumeButton() { StartRoutine(Consume()); }
    void CompleteModalInit(const Api::CollectItemUse& result);
    void SetChangeValue(const std::string& label, int before, int after);

    // In units; times `param.useUnitCount` it gives the items that are sent.
    int ConsumeNum() const { return _consumeNum; }
    /// -1 before one is picked.
    int ChosenPosition() const;
    const std::vector<Ref<CollectEventSelectCharaButtonCell>>& Cells() const { return _instanceCellButtonList; }
    // Null from the building of the grid until the completion view is closed.
    const std::shared_ptr<const CollectEventUseItemModalCallbackParam>& CallbackParam() const { return _callbackParam; }

    // The three contents are handed to the frame, and the views it gives back are the ones that
    // get filled.
    Ref<CollectEventSelectCharaModalContent> gridContent;
    Ref<CollectEventSelectCharaConfirmItemModalContent> confirmContent;
    Ref<CollectEventSelectCharaCompleteItemModalContent> completeContent;

private:
    // Kept together as one constant block, so that the grid can be rebuilt after NO without the
    // caller passing anything again.
    struct Arguments
    {
        Api::ItemMst::Item item;
        Api::ItemList::Item heldItem;
        Api::CharaMst charaMst;
        Api::VoiceMst voiceMst;
        std::vector<TexturePtr> gridThumbnails;
        std::vector<TexturePtr> resultThumbnails;
        UseItemFinishCallback finishCallback;
        Action cancelCallback;
        CollectEventUseItemModalParam param;
        Api::CollectRankingVoteStatus voteStatus;
    };

    void BuildGrid();
    void BuildConfirm();
    Routine Consume();
    UnitSlider Slider() const;
    const Api::CollectRankingVoteStatus::RankInfo& ChosenEntry() const;
    const Api::CollectMst::CollectEvent::VoteChara* VoteCharaOf(const std::string& collectVoteCharaCd) const;
    std::string CharaNameOf(const std::string& collectVoteCharaCd) const;
    int UseUnitCount() const;

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<VestraAppManager> vestraAppManager;
    Inject<Common::Events::CollectEventManager> collectEventManager;

    std::shared_ptr<const Arguments> arguments;
    // Points at one of two constant tables. `BuildGrid` sets it, and the later steps use it
    // without a null check, so the grid has to come first.
    const KindTexts* texts = nullptr;
    std::vector<Ref<CollectEventSelectCharaButtonCell>> _instanceCellButtonList;
    Ref<CollectEventSelectCharaButtonCell> _choosingSelectCharaButtonCell;
    /// The cells go with the grid's view; their position stays for the views after it.
    int chosenPosition = -1;
    // Outlives the grid's slider, so the confirmation and the request use the number last shown
    // there.
    int _consumeNum = UnitSlider::SliderMinValue;
    std::shared_ptr<const CollectEventUseItemModalCallbackParam> _callbackParam;
    // Rewritten by `BuildGrid` and `BuildConfirm`, so that the same frame button leads to a
    // different step each time.
    Action _positiveButton;
    Action _negativeButton;
    // Each view is set when its step is built; `Slider` needs this one and `SetChangeValue` the
    // next.
    Ref<CollectEventSelectCharaModalContent> gridView;
    Ref<CollectEventSelectCharaConfirmItemModalContent> confirmView;
    Ref<CollectEventSelectCharaCompleteItemModalContent> completeView;
};

}

namespace App
{
using CommonUI::CollectEvent::CollectEventSelectCharaUseItemModalController;
}

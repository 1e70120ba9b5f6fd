/*
 * Runs the use of an item on a chosen character in three steps that share one modal frame: a grid,
 * a confirmation and a completion view. A decided pick is saved and leads to the confirmation,
 * whose NO rebuilds the grid and whose YES starts `Consume`. The answer to that request fills the
 * completion view, and closing it hands the answer to the finish callback. The picked position and
 * the number of units outlive the grid's view, because the later steps are worked out from them.
 */
#include "App/CommonUI/CollectEvent/CollectEventSelectCharaUseItemModalController.h"

#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/Slider.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"
#include "Vestra/User/UserConfig.h"

namespace App::CommonUI::CollectEvent
{

namespace UserConfig = Vestra::User::UserConfig;
using RankInfo = Api::CollectRankingVoteStatus::RankInfo;

namespace
{

// The strings are keys of localized texts, and the flags must agree with what those texts take.
// Here `message` is formatted with the item's name, and `confirmMessage` gets the character's
// name, the item's name and the units, in that order.
constexpr CollectEventSelectCharaUseItemModalController::KindTexts ContributeTexts{
    .title = "ITEM_BOX_COLLECT_EVENT_CONFIRM_MODAL_TITLE",
    .message = "ITEM_BOX_COLLECT_EVENT_SELECT_CHARA_ADD_DESCRIPTION",
    .messageTakesItemName = true,
    .sliderDescription = "ITEM_BOX_COLLECT_EVENT_SELECT_CHARA_CONFIRM_MODAL_SLIDER_TEXT",
    .cellLabel = "COLLECT_EVENT_USE_ITEM",
    .confirmMessage = "COLLECT_EVENT_SELECT_CHARA_USE_ITEM_CONFIRM_MESSAGE",
    .confirmCountsItems = false,
    .confirmNum = "COLLECT_EVENT_USE_ITEM_CONFIRM_NUM",
    .completeMessage = "COLLECT_EVENT_SELECT_CHARA_USE_ITEM_COMPLETE_MESSAGE"};

// With both flags reversed, `message` is looked up without arguments, and `confirmMessage` gets
// the character's name, the number of items and the number of units.
constexpr CollectEventSelectCharaUseItemModalController::KindTexts VoteTexts{
    .title = "ITEM_BOX_COLLECT_EVENT_SELECT_CHARA_VOTE_CONFIRM_MODAL_TITLE",
    .message = "ITEM_BOX_COLLECT_EVENT_SELECT_CHARA_VOTE_ADD_DESCRIPTION",
    .messageTakesItemName = false,
    .sliderDescription = "ITEM_BOX_COLLECT_EVENT_SELECT_CHARA_VOTE_CONFIRM_MODAL_SLIDER_TEXT",
    .cellLabel = "COLLECT_EVENT_RANKING_CHARA_CELL_VOTE_ITEM_TEXT",
    .confirmMessage = "COLLECT_EVENT_SELECT_CHARA_USE_ITEM_VOTE_CONFIRM_MESSAGE",
    .confirmCountsItems = true,
    .confirmNum = "COLLECT_EVENT_USE_ITEM_CONFIRM_VOTE_NUM",
    .completeMessage = "COLLECT_EVENT_SELECT_CHARA_USE_ITEM_VOTE_COMPLETE_MESSAGE"};

}

Ref<ItemDialog::ChangeParameterObjectContent> CollectEventSelectCharaConfirmItemModalContent::GetChangeParameterObject()
    const
{
    return changes->changeParameterObject;
}

// Moves the button, the picker and the check mark together. It knows nothing of the other cells;
// `SwitchCheckButtonCell` keeps the choice single.
void CollectEventSelectCharaButtonCell::SetSelected(bool selected)
{
    checkButton->SetIsSelected(selected);
    picker->SetIsSelected(selected);
    checkMark->SetActive(selected);
}

// Keeps the voice for `PlayVoice`, so it has to run first. Without a voice the line's text is left
// as it was, and an empty name leaves the name's text alone.
void CollectEventSelectCharaCompleteItemFaceView::Setup(TexturePtr thumbnail, std::optional<Api::VoiceMst::Voice> line,
                                                        const std::string& fullName)
{
    faceImage->SetTexture(std::move(thumbnail));
    voice = std::move(line);
    // The member is tested and read, since `line` has been moved from and its content may be gone.
    if (voice)
        lineText->SetText(voice->message_text);
    if (!fullName.empty())
        nameText->SetText(
            languageManager->Format(CollectEventSelectCharaUseItemModalController::LocalizeKey::PartnerName, fullName));
    if (popupObject)
        popupObject->SetActive(true);
    if (voiceIconObject)
        voiceIconObject->SetActive(true);
}

void CollectEventSelectCharaCompleteItemFaceView::PlayVoice()
{
    if (voice)
        systemSoundManager->PlayVoice(*voice);
}

// Any type other than `Vote` gets the contribution texts. The tables have static lifetime, so a
// caller may keep a pointer to the result.
const CollectEventSelectCharaUseItemModalController::KindTexts& CollectEventSelectCharaUseItemModalController::TextsOf(
    PlayEventType type)
{
    return type == PlayEventType::Vote ? VoteTexts : ContributeTexts;
}

void CollectEventSelectCharaUseItemModalController::SelectCharaModalInit(
    Api::ItemMst::Item item, Api::ItemList::Item heldItem, Api::CharaMst charaMst, Api::VoiceMst voiceMst,
    std::vector<TexturePtr> gridThumbnails, std::vector<TexturePtr> resultThumbnails,
    UseItemFinishCallback finishCallback, Action cancelCallback, CollectEventUseItemModalParam param,
    Api::CollectRankingVoteStatus voteStatus)
{
    arguments = std::make_shared<const Arguments>(
        Arguments{std::move(item), std::move(heldItem), std::move(charaMst), std::move(voiceMst),
                  std::move(gridThumbnails), std::move(resultThumbnails), std::move(finishCallback),
                  std::move(cancelCallback), std::move(param), std::move(voteStatus)});
    BuildGrid();
}

// Items per unit as the current event states them, or 0 without an event. It serves to convert
// vote counts for display; the amount to spend is worked out from `param.useUnitCount`.
int CollectEventSelectCharaUseItemModalController::UseUnitCount() const
{
    return collectEventManager->collectEvent ? collectEventManager->collectEvent->use_unit_count : 0;
}

// Runs at the start and again after NO in the confirmation, so it resets the cells, the pick and
// the callback parameter. It doesn't open the frame; the caller follows with `Show`.
void CollectEventSelectCharaUseItemModalController::BuildGrid()
{
    _callbackParam.reset();
    _positiveButton =
        Guard(this, [this] { Close(Bind(this, &CollectEventSelectCharaUseItemModalController::OnDecideCharaButton)); });
    _negativeButton = Guard(this, [this] { Close(arguments->cancelCallback); });
    const auto event = collectEventManager->collectEvent;
    // Chosen here and kept for the later steps, so they speak of the same kind as the grid.
    // Without an event the contribution texts are used.
    texts = &TextsOf(event ? event->EventType() : PlayEventType::Contribute);

    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(texts->title));
    gridView = frame->SetupViewContent(ModalSize::Large, gridContent);
    const int maxUnits = MaxUseUnits(static_cast<int>(arguments->heldItem.item_count), arguments->param.useUnitCount,
                                     event ? event->max_use_count : 0);
    gridView->MessageText->SetText(texts->messageTakesItemName
                                       ? language->Format(texts->message, arguments->item.item_name)
                                       : language->LocalizeText(texts->message));

    const auto& ranks = arguments->voteStatus.rank_list;
    // Four entries give cells of 210 by 300, five give 145 by 202. An empty list counts as large
    // too; the loop then adds nothing and the right button stays disabled.
    const bool isLarge = std::ssize(ranks) <= LargeCellRange;
    const CellSize& size = isLarge ? LargeCellSize : NormalCellSize;
    auto& grid = gridView->SelectCharaContentRootRect->EditOptions();
    grid.cellSize = {size.GridLayoutX, size.GridLayoutY};
    // A vote event keeps the spacing the layout already has; the constants apply to other kinds
    // and to a missing event.
    if (!event || event->EventType() != PlayEventType::Vote)
    {
        grid.spacing = size.SpacingX;
        grid.rowSpacing = size.SpacingY;
    }
    // The large cells sit in the middle of the area, the normal ones from its top.
    grid.align = isLarge ? Align::Center : Align::Start;
    _instanceCellButtonList.clear();
    _choosingSelectCharaButtonCell = {};
    chosenPosition = -1;
    const auto& cellTemplate = isLarge ? gridView->SelectCharaButtonLargeCell : gridView->SelectCharaButtonCell;
    // The template is switched on for the cloning, as the clones aren't activated one by one. Both
    // templates go off after the loop, so they don't show up as extra cells.
    cellTemplate->Owner()->SetActive(true);
    for (std::size_t index = 0; index < ranks.size(); ++index)
    {
        const Ref<CollectEventSelectCharaButtonCell> cell =
            Instantiate(cellTemplate, gridView->SelectCharaContentRootObject);
        if (index < arguments->gridThumbnails.size())
            cell->thumbnailImage->SetTexture(arguments->gridThumbnails[index]);
        cell->descriptionText->SetText(language->LocalizeText(texts->cellLabel));
        // The confirmation converts its starting value with the same call, so the cell and the
        // change row agree.
        cell->countText->SetText(std::to_string(UnitsOf(ranks[index].vote_count, UseUnitCount())));
        cell->SetIndex(static_cast<int>(index));
        cell->checkButton->onClick.Add(
            this,
            Bind(this, &CollectEventSelectCharaUseItemModalController::OnClickCellButton, static_cast<int>(index)));
        cell->SetSelected(false);
        _instanceCellButtonList.push_back(cell);
    }
    gridView->SelectCharaButtonCell->Owner()->SetActive(false);
    gridView->SelectCharaButtonLargeCell->Owner()->SetActive(false);

    gridView->NumDescriptionText->SetText(language->LocalizeText(texts->sliderDescription));
    Slider().Setup(*this, maxUnits, Bind(this, &CollectEventSelectCharaUseItemModalController::OnNumValueChange));
    // Called once by hand, so that `_consumeNum` and the text match the slider before the user
    // touches it.
    OnNumValueChange();
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(LocalizeKey::Yes), _positiveButton);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::No), _negativeButton);
    // Has to come before the last pick is restored: `OnClickCellButton` enables the button, and
    // disabling it afterwards would leave a marked character that can't be confirmed.
    frame->SetButtonInteractable(ButtonPos::Right, false);

    // A position, so that a list in another order picks whoever stands there now.
    const int lastPick = UserConfig::GetCollectEventSelectCharaModalLastPick(arguments->param.eventCd);
    // The stored position must still fit the list: with 3 cells, 2 is restored and 3 is ignored.
    // `OnClickCellButton` gives a restored pick the same state as a click.
    if (lastPick != -1 && lastPick >= 0 && lastPick < std::ssize(_instanceCellButtonList))
        OnClickCellButton(lastPick);
}

UnitSlider CollectEventSelectCharaUseItemModalController::Slider() const
{
    return {gridView->SliderNum, gridView->PlusButton, gridView->MinusButton};
}

void CollectEventSelectCharaUseItemModalController::Show()
{
    frame->Show();
}

void CollectEventSelectCharaUseItemModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void CollectEventSelectCharaUseItemModalController::OnNumValueChange()
{
    _consumeNum = Slider().Value();
    gridView->NumText->SetText(std::to_string(_consumeNum));
}

// Reads the value back from the slider instead of adding the step itself, so the number and the
// text follow what the slider settled on.
void CollectEventSelectCharaUseItemModalController::AddValueChange(int step)
{
    Slider().AddValueChange(step);
    OnNumValueChange();
}

void CollectEventSelectCharaUseItemModalController::OnClickCellButton(int position)
{
    frame->SetButtonInteractable(ButtonPos::Right, true);
    _choosingSelectCharaButtonCell = SwitchCheckButtonCell(position, _instanceCellButtonList);
    chosenPosition = _choosingSelectCharaButtonCell ? position : -1;
}

// Doesn't stop at the match, since the cell chosen before has to be cleared. With position 2 among
// cells 0 to 3, cell 2 is marked and returned while 0, 1 and 3 are cleared; without a match the
// result is empty.
Ref<CollectEventSelectCharaButtonCell> CollectEventSelectCharaUseItemModalController::SwitchCheckButtonCell(
    int position, const std::vector<Ref<CollectEventSelectCharaButtonCell>>& cells)
{
    Ref<CollectEventSelectCharaButtonCell> chosen;
    for (const auto& cell : cells)
    {
        cell->SetSelected(cell->Index == position);
        if (cell->Index == position)
            chosen = cell;
    }
    return chosen;
}

int CollectEventSelectCharaUseItemModalController::ChosenPosition() const
{
    return chosenPosition;
}

// Needs a pick: -1 would become a huge index and `at` would throw `std::out_of_range`. The grid's
// right button stays disabled until a cell is picked, which keeps the later steps from getting
// here without one. The reference points into `arguments`.
const RankInfo& CollectEventSelectCharaUseItemModalController::ChosenEntry() const
{
    return arguments->voteStatus.rank_list.at(static_cast<std::size_t>(ChosenPosition()));
}

const Api::CollectMst::CollectEvent::VoteChara* CollectEventSelectCharaUseItemModalController::VoteCharaOf(
    const std::string& collectVoteCharaCd) const
{
    const auto event = collectEventManager->collectEvent;
    return event ? Api::FindBy(event->vote_chara_list, &Api::CollectMst::CollectEvent::VoteChara::collect_vote_chara_cd,
                               collectVoteCharaCd)
                 : nullptr;
}

// Takes two lookups, from the vote code to the character's code and from there to the name. A miss
// in either gives an empty name.
std::string CollectEventSelectCharaUseItemModalController::CharaNameOf(const std::string& collectVoteCharaCd) const
{
    const auto* voteChara = VoteCharaOf(collectVoteCharaCd);
    const auto* chara = voteChara ? Api::FindBy(arguments->charaMst.chara_mst_list, &Api::CharaMst::Chara::chara_cd,
                                                voteChara->chara_cd)
                                  : nullptr;
    return chara ? chara->chara_name : std::string();
}

// Saves the position under the event's code before the confirmation is built. `BuildGrid` reads it
// back after NO, so the pick survives the rebuild, and it stays saved even when nothing is spent.
void CollectEventSelectCharaUseItemModalController::OnDecideCharaButton()
{
    UserConfig::SetCollectEventSelectCharaModalLastPick(arguments->param.eventCd, ChosenPosition());
    BuildConfirm();
}

void CollectEventSelectCharaUseItemModalController::BuildConfirm()
{
    _positiveButton =
        Guard(this, [this] { Close(Bind(this, &CollectEventSelectCharaUseItemModalController::OnConsumeButton)); });
    // The inner action has to call `Show` as well, because `BuildGrid` leaves the frame unopened,
    // whereas `BuildConfirm` opens it itself.
    _negativeButton = Guard(this, [this] {
        Close(Guard(this, [this] {
            BuildGrid();
            Show();
        }));
    });
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::ConfirmTitle));
    confirmView = frame->SetupViewContent(ModalSize::Middle, confirmContent);
    confirmView->Message->Owner()->SetActive(true);

    const RankInfo& entry = ChosenEntry();
    const std::string name = CharaNameOf(entry.collect_vote_chara_cd);
    const auto& param = arguments->param;
    // With 3 units of 10 items each, votes pass the name, 30 and 3; contributions pass the name,
    // the item's name and 3.
    confirmView->Message->SetText(
        texts->confirmCountsItems
            ? language->Format(texts->confirmMessage, name, std::to_string(_consumeNum * param.useUnitCount),
                               std::to_string(_consumeNum))
            : language->Format(texts->confirmMessage, name, param.itemName, std::to_string(_consumeNum)));
    const int before = UnitsOf(entry.vote_count, UseUnitCount());
    // Both figures are units: from 12 with 3 chosen, the row goes from 12 to 15. Adding the number
    // of items would mix two scales.
    SetChangeValue(language->Format(texts->confirmNum, param.itemName), before, before + _consumeNum);

    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(LocalizeKey::Yes), _positiveButton);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::No), _negativeButton);
    // NO goes back to the grid; the back key only closes.
    vestraAppManager->SetBackKeyEvent(Guard(this, [this] { Close(); }));
    frame->Show();
}

void CollectEventSelectCharaUseItemModalController::SetChangeValue(const std::string& label, int before, int after)
{
    const Ref<ItemDialog::ChangeParameterObjectContent> row =
        Instantiate(confirmView->GetChangeParameterObject(), confirmView->changes->Owner());
    row->uIChangeDataController->Init(label, before, after);
    row->Owner()->SetActive(true);
}

Routine CollectEventSelectCharaUseItemModalController::Consume()
{
    ui->InputNG();
    const std::string voteCharaCd = ChosenEntry().collect_vote_chara_cd;
    // The request counts items, not units: 3 units of 10 send 30.
    co_await UseCollectItem(arguments->param.eventCd, arguments->param.useUnitCount * _consumeNum, voteCharaCd,
                            Bind(this, &CollectEventSelectCharaUseItemModalController::CompleteModalInit));
}

void CollectEventSelectCharaUseItemModalController::CompleteModalInit(const Api::CollectItemUse& result)
{
    // Both closures hold their own copy of `result`, as they run when the user closes the view,
    // after this call has returned.
    const auto close = Guard(this, [this, result] {
        Close(Guard(this, [this, result] {
            systemSoundManager->StopVoice();
            auto answer = std::make_shared<CollectEventUseItemModalCallbackParam>();
            answer->collectItemUse = result;
            // Set before the callback runs, so that code called from it already finds the answer
            // in `CallbackParam`.
            _callbackParam = answer;
            if (arguments->finishCallback)
                arguments->finishCallback(answer);
        }));
    });
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(LocalizeKey::CompleteTitle),
                      {.showCloseButton = true, .closeAction = close});
    completeView = frame->SetupViewContent(ModalSize::Middle, completeContent);
    completeView->Message->Owner()->SetActive(true);

    const RankInfo& entry = ChosenEntry();
    const auto* voteChara = VoteCharaOf(entry.collect_vote_chara_cd);
    const std::string charaCd = voteChara ? voteChara->chara_cd : std::string();
    const auto* chara = Api::FindBy(arguments->charaMst.chara_mst_list, &Api::CharaMst::Chara::chara_cd, charaCd);
    completeView->Message->SetText(language->Format(texts->completeMessage, chara ? chara->chara_name : std::string(),
                                                    std::to_string(_consumeNum)));

    const auto event = collectEventManager->collectEvent;
    const auto* voiceChara =
        event ? Api::FindBy(event->vote_chara_list, &Api::CollectMst::CollectEvent::VoteChara::chara_cd, charaCd)
              : nullptr;
    // The voice is found through the event's entry for the character, whose voice code leads into
    // the voice list. A gap on the way ends in null, and the view is set up without a voice.
    const auto* voice = voiceChara ? Api::FindBy(arguments->voiceMst.voice_mst_list, &Api::VoiceMst::Voice::voice_cd,
                                                 voiceChara->voice_cd)
                                   : nullptr;
    // The picked position is the index into the result thumbnails; past their end an empty texture
    // is passed.
    const auto position = static_cast<std::size_t>(ChosenPosition());
    completeView->FaceView->Setup(
        position < arguments->resultThumbnails.size() ? arguments->resultThumbnails[position] : TexturePtr(),
        voice ? std::optional(*voice) : std::nullopt, chara ? chara->chara_fullname : std::string());
    // Comes after `Setup`, which stores the voice to be played.
    completeView->FaceView->PlayVoice();
    frame->Show();
}

}

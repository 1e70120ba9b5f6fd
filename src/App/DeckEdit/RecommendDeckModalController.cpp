/*
 * Lets the player pick characters and events for a recommended deck. Initialize fills the template
 * content with choices and keeps pickers and codes in parallel lists; Setup prepares the content
 * on show from an earlier choice. The picker group and the separate all button exclude each other
 * through OnAllSelectPicker. On confirmation the controller remembers the choice as numbers for
 * the next showing and hands the callback codes, leaving the modal open until Close is called.
 */
#include "App/DeckEdit/RecommendDeckModalController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/ScenarioEventManager.h"
#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Common/UI/UI.h"
#include "Engine/Core/Stream.h"
#include "Engine/Data/Numbers.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::DeckEdit
{

namespace
{

using Chara = Api::CharaMst::Chara;
using Content = RecommendDeckModalContentItem;

int NumberOf(const Chara& chara)
{
    // A code that is not a number counts as 0, so it sorts to the front and asks for sprite number
    // 0.
    return ParseInt(chara.chara_cd).value_or(0);
}

/// Whether the list names choices, rather than all or nothing.
bool NamesChoices(const Content::ChoiceList& list)
{
    // False for no list, for {0} and for {-1}. An empty list passes, so SetupToShow does not
    // replace it with the remembered choice.
    return list && std::ranges::count(*list, Content::SelectedAll) == 0 &&
           std::ranges::count(*list, Content::Unselected) == 0;
}

}

// The lists filled here only grow, so a second call would add the choices again.
void RecommendDeckModalContentItem::Initialize(const Api::CharaMst& charaMst, const Api::CardMst& cardMst)
{
    std::vector<Chara> charas = charaMst.chara_mst_list;
    std::erase_if(charas, [](const Chara& chara) { return chara.type != Api::CharaMst::CharaType::Main; });
    std::ranges::stable_sort(charas, {}, NumberOf);
    if (std::ssize(charas) > DefaultCharaNum)
        rect->SetHeight(LargeModalHeight);

    const int count = static_cast<int>(charas.size());
    // Rows for the characters, rounded up, and one more for the events: 10 characters give 2 + 1 +
    // 1 = 4 rows, 8 give 2 + 0 + 1 = 3. The extra row also keeps lineList from being empty without
    // characters, which back() below relies on.
    const int rows = count / NumInOneLine + (count % NumInOneLine > 0 ? 1 : 0) + 1;
    for (int row = 0; row < rows; ++row)
    {
        const Ref<SceneObject> line = Instantiate(lineBase, pickerGroup->Owner());
        line->SetActive(true);
        lineList.push_back(line);
    }
    lineBase->SetActive(false);

    for (int index = 0; index < count; ++index)
    {
        const Chara& chara = charas[static_cast<std::size_t>(index)];
        const auto choice =
            Instantiate(charaPickerButtonBase, lineList[static_cast<std::size_t>(index / NumInOneLine)]);
        choice->SetActive(true);
        choice->Owner()->SetName("Chara" + chara.chara_cd);
        choice->image->SetSpriteName(Format(CharaSpriteNameFormat, NumberOf(chara)));
        choice->contentItem->button->SetText(chara.chara_name);
        // Pushed in step with codeList: the position that the picker group reports is the index
        // GetSelectedList looks up there.
        selectPickerList.push_back(choice->contentItem);
        codeList.push_back(chara.chara_cd);
    }
    charaPickerButtonBase->SetActive(false);

    const Ref<SceneObject> last = lineList.back();
    // With two characters left over, as with 10, the scenario picker joins them in the row before
    // the last and the collect picker has the last row to itself. A remainder of two means at
    // least two rows, so size() - 2 is a valid index.
    const bool besideCharacters = count % NumInOneLine == SpaceOfEventPicker;
    scenarioEventPicker->Owner()->SetParent(besideCharacters ? lineList[lineList.size() - 2] : last);
    collectEventPicker->Owner()->SetParent(last);
    selectPickerList.push_back(scenarioEventPicker);
    codeList.push_back(SelectedScenarioEvent);
    selectPickerList.push_back(collectEventPicker);
    codeList.push_back(SelectedCollectEvent);

    const std::int64_t now = apiRequestManager->Timestamp();
    const bool hasSkills = cardMst.IsAvailableSkill(now);
    scenarioEventPicker->button->SetInteractable(Resolve<ScenarioEventManager>().IsAnyEventActive() && hasSkills);
    collectEventPicker->button->SetInteractable(Resolve<CollectEventManager>().IsAnyEventActive() && hasSkills);
}

void RecommendDeckModalContentItem::Setup(const ChoiceList& firstSelectList)
{
    // Ends the watches of an earlier Setup first, so that no change is handled twice.
    compositeDisposable.Dispose();
    compositeDisposable = Subscription::For(this);
    const Ref<CommonButton> all = allSelectPicker->button;
    // A tap passes true each time, so tapping again does not clear the button; a choice in the
    // group does.
    all->onClick.Set(Bind(this, &RecommendDeckModalContentItem::OnAllSelectPicker, true, false));
    Watch([all] { return all->ButtonIsPressed(); }).Connect(compositeDisposable, [this, all](bool isPressed) {
        allSelectPicker->checkObj->ChangeSelect(isPressed || all->IsSelected());
    });

    std::vector<int> positions;
    // Values turn back into picker positions: {3, 1} becomes {2, 0}. For all or nothing the group
    // starts with no position.
    if (NamesChoices(firstSelectList))
        for (const int value : *firstSelectList)
            positions.push_back(value - SelectedBase);
    pickerGroup->Initialize(selectPickerList, {.firstSelectList = positions, .isMultiSelect = true});
    // The first choice made clears the all button, and taking back the last one sets it again.
    Watch([this] { return pickerGroup->IndexList().size(); }).Connect(compositeDisposable, [this](std::size_t count) {
        OnAllSelectPicker(count == 0, false);
    });
    // Forced, because the button may already have the wanted state while its check mark and the
    // group do not. No list means all; {-1} leaves the all button off too.
    OnAllSelectPicker(!firstSelectList || std::ranges::count(*firstSelectList, SelectedAll) > 0, true);
}

void RecommendDeckModalContentItem::OnAllSelectPicker(bool select, bool isForce)
{
    // This also ends the echo: once the group is emptied, its watch calls back here with the state
    // already set.
    if (allSelectPicker->button->IsSelected() == select && !isForce)
        return;
    allSelectPicker->button->SetIsSelected(select);
    allSelectPicker->checkObj->SetIsSelected(select);
    if (select)
        pickerGroup->SelectPicker(Common::UI::PickerGroup::Unselected, true);
}

std::vector<int> RecommendDeckModalContentItem::GetSelectedIndexList() const
{
    if (allSelectPicker->button->IsSelected())
        return {SelectedAll};
    std::vector<int> values;
    // Positions {2, 0} give {3, 1}, the form that Setup reads back.
    for (const int position : pickerGroup->IndexList())
        values.push_back(position + SelectedBase);
    return values.empty() ? std::vector{Unselected} : values;
}

std::vector<std::string> RecommendDeckModalContentItem::GetSelectedList() const
{
    // Empty for all, and equally when nothing is chosen; only GetSelectedIndexList tells the two
    // apart.
    std::vector<std::string> codes;
    if (allSelectPicker->button->IsSelected())
        return codes;
    for (const int position : pickerGroup->IndexList())
        codes.push_back(codeList.at(static_cast<std::size_t>(position)));
    return codes;
}

void RecommendDeckModalController::Initialize(const Api::CharaMst& charaMst, const Api::CardMst& cardMst)
{
    baseContent->Initialize(charaMst, cardMst);
}

void RecommendDeckModalController::SetupToShow(RecommendDeckModalContentItem::ChoiceList first, OkAction okButtonAction)
{
    okAction = std::move(okButtonAction);
    if (selectedList && !NamesChoices(first))
        first = selectedList;
    firstSelectList = first;
    commonModalController->SetupBegin(ButtonLayout::TwoN1P1,
                                      languageManager->LocalizeText("DECK_EDIT_RECCOMEND_MODAL_TITLE"));
    commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("CANCEL"));
    commonModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("DECIDE"),
                                               Bind(this, &RecommendDeckModalController::OnOk));
    // OnOk must read this component, found on the object the modal returns, rather than
    // baseContent.
    instantiatedContent =
        commonModalController->SetupViewContent(ModalSize::Large, baseContent->Owner())->GetComponent<Content>();
    instantiatedContent->Setup(firstSelectList);
    commonModalController->Show();
}

void RecommendDeckModalController::OnOk()
{
    // Stored before the callback runs, so a callback that shows the modal again already finds this
    // choice.
    selectedList = instantiatedContent->GetSelectedIndexList();
    Invoke(okAction, instantiatedContent->GetSelectedList());
}

void RecommendDeckModalController::Close(Action action)
{
    commonModalController->Close(std::move(action));
}

}

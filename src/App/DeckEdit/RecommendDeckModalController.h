#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::UI
{
class PickerGroup;
class PickerGroupCharaItem;
class PickerGroupContentItem;
}

namespace App::DeckEdit
{

/// The characters, and the running events, that a recommended deck is made for. A choice list holds 0 for all, -1 for
/// nothing, or else each choice's place plus `SelectedBase`, in the order chosen.
class RecommendDeckModalContentItem : public Component
{
public:
    using ChoiceList = std::optional<std::vector<int>>;

    static constexpr char CharaSpriteNameFormat[] = "icon_chara_sort_{0:00}";
    static constexpr int DefaultCharaNum = 10;
    static constexpr float LargeModalHeight = 820;
    static constexpr int NumInOneLine = 4;
    static constexpr int SpaceOfEventPicker = 2;
    static constexpr int SelectedAll = 0;
    static constexpr int Unselected = -1;
    static constexpr char SelectedScenarioEvent[] = "scenario";
    static constexpr char SelectedCollectEvent[] = "collect";

    /// Once: a choice for each main character, by number, four to a row, and the events in the last row.
    void Initialize(const Api::CharaMst& charaMst, const Api::CardMst& cardMst);
    void Setup(const ChoiceList& firstSelectList);
    void OnAllSelectPicker(bool select, bool isForce);
    std::vector<int> GetSelectedIndexList() const;
    /// The codes of the choices in the order chosen; none for all.
    std::vector<std::string> GetSelectedList() const;

    int SelectedBase = 1;

    Ref<SceneObject> rect;
    Ref<Common::UI::PickerGroup> pickerGroup;
    Ref<Common::UI::PickerGroupContentItem> allSelectPicker;
    Ref<SceneObject> lineBase;
    Ref<Common::UI::PickerGroupCharaItem> charaPickerButtonBase;
    Ref<Common::UI::PickerGroupContentItem> scenarioEventPicker;
    Ref<Common::UI::PickerGroupContentItem> collectEventPicker;

    std::vector<Ref<Common::UI::PickerGroupContentItem>> selectPickerList;
    std::vector<std::string> codeList;
    std::vector<Ref<SceneObject>> lineList;

private:
    Inject<ApiRequestManager> apiRequestManager;
    Subscription compositeDisposable;
};

/// Asks for a deck of the player's strongest cards for what they choose. It stays open while the deck is fetched.
class RecommendDeckModalController : public Component
{
public:
    using OkAction = std::function<void(const std::vector<std::string>& codeList)>;

    static inline const std::vector<int> SelectListDefault{0};

    static Node Make();

    void Initialize(const Api::CharaMst& charaMst, const Api::CardMst& cardMst);
    /// A first choice of all or none gives way to the one last confirmed in this visit.
    void SetupToShow(RecommendDeckModalContentItem::ChoiceList firstSelectList, OkAction okButtonAction);
    void Close(Action action = {});

    Ref<RecommendDeckModalContentItem> baseContent;

private:
    void OnOk();

    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    Ref<RecommendDeckModalContentItem> instantiatedContent;
    RecommendDeckModalContentItem::ChoiceList firstSelectList;
    RecommendDeckModalContentItem::ChoiceList selectedList;
    OkAction okAction;
};

}

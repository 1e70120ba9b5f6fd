#pragma once

#include "App/ChangePartner/Chara.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Widgets/StripRules.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/PointerHandlers.h"

#include <memory>

namespace App::ChangePartner
{

/// The scene loads pictures into the models after it has handed them out, so the views share them.
using CharaPtr = std::shared_ptr<Models::Chara>;
using CharaList = std::vector<CharaPtr>;

namespace StripRules = CommonUI::StripRules;

/// One cell of a strip; its data index is the model's place in the list.
class CharaStripCell : public Component
{
public:
    void Setup(const CharaPtr& chara, int dataIndex);
    int DataIndex() const { return dataIndex; }
    const CharaPtr& GetChara() const { return chara; }

protected:
    virtual void UpdateContent(const Models::Chara& model) = 0;

    CharaPtr chara;
    int dataIndex = -1;
};

/// A horizontal strip of characters that wraps round without end, paged by arrows and drags.
class CharaStripView : public Component, public IDragHandler
{
public:
    static constexpr int LeftMove = 1;
    static constexpr int RightMove = -1;
    static constexpr float autoScrollSpeed = 10000;
    static constexpr float movePageThreshold = 50;

    const CharaList& GetData() const { return gridDataList; }
    /// Stores the list and redraws the cells.
    void ReloadData(CharaList list);
    int ActiveDataIndex() const { return activeDataIndex; }
    bool IsMoving() const { return movePageDirection != 0; }

    void OnLeftArrow() { MovePage(LeftMove); }
    void OnRightArrow() { MovePage(RightMove); }

    bool WantsDrag(Vec2 direction) const override { return IsMostlyHorizontal(direction); }
    bool IsResponsive() const override { return CanPage(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Moves with the strip; its children are the cells.
    Ref<SceneObject> content;
    Ref<CharaStripCell> cellTemplate;
    /// Hidden while the strip moves.
    Ref<SceneObject> hiddenObject;

protected:
    void OnFrame() override;

    virtual bool CanPage() const { return !gridDataList.empty(); }
    /// How many pages a drag that ended `distance` from rest turns.
    virtual int PagesOfDrag(float distance) const = 0;
    /// After every page change and show.
    virtual void RefreshPage() {}
    virtual void OnArrived() {}

    /// Makes a cell for each model, or reuses those there are.
    void BuildCells();
    /// Puts entry `index` in the middle, at rest.
    void Place(int index);
    void Relocate();
    void MovePage(int direction);
    void ScrollTo(float target, int direction);
    float StripX() const;
    void SetStripX(float x);
    void ShowHidden(bool isShown);

    CharaList gridDataList;
    std::vector<Ref<CharaStripCell>> cells;
    float cellWidth = 0;
    float restPos = 0;
    float targetPosX = 0;
    float diffPosX = 0;
    int movePageDirection = 0;
    int activeDataIndex = 0;
    bool playVoiceFlg = false;
};

}

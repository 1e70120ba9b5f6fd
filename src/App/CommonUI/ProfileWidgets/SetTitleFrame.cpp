/*
 * Builds a title frame that stacks every possible mark over its picture, and then shows the
 * fitting ones. Make only lays the nodes out; Set decides what is visible, and the two colour
 * methods change the whole frame's alpha through its canvas group without touching that choice.
 */
#include "App/CommonUI/ProfileWidgets/SetTitleFrame.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::CommonUI::ProfileWidgets
{

namespace
{

Node FrameLayout(SetTitleFrame& c, Vec2 size)
{
    using namespace Theme;
    const Node lock = Row({.spacing = Space::S, .justify = Justify::Center}, Glyph("glyph_lock", 32, Palette::Faint),
                          Caption("PROFILE_TITLE_FRAME_LOCKED"))
                          .Fill()
                          .Hidden()
                          .Into(c._lockObject);
    const Node empty = Caption("PROFILE_TITLE_FRAME_EMPTY").Fill().Into(c._emptyObject);
    // The order of these tags is fixed by SetIconType, whose value gives the index into the list.
    const Node marks = Row({.spacing = Space::XS},
                           Tag("PROFILE_TITLE_FRAME_SET_ONE", Palette::Sea).Hidden().Into(c._setIconObjectList),
                           Tag("PROFILE_TITLE_FRAME_SET_TWO", Palette::Sea).Hidden().Into(c._setIconObjectList),
                           Tag("PROFILE_TITLE_FRAME_SET_BOTH", Palette::Sea).Hidden().Into(c._setIconObjectList))
                           .Anchor(Corner::TopRight, {-2, 8})
                           .Overlay();
    const Node newTag =
        Picture("common_tag_new").Anchor(Corner::TopLeft, {-6, 8}).Overlay().Hidden().Into(c._newIconObject);
    const Node face =
        Stack(Panel(PanelKind::Inset), RawPicture().Fill({6, 4, 6, 4}).Into(c._titleImage), empty, lock, marks, newTag);
    return Tappable(face.Size(size)).Into(c._button).With<CanvasGroup>().Into(c._canvasGroup);
}

}

Node SetTitleFrame::Make(Vec2 size)
{
    return Build(FrameLayout, size);
}

void SetTitleFrame::Set(TexturePtr texture, Action callback, SetIconType setIconType, bool isLock, bool isNew)
{
    // All marks go off first, so a frame that is set again keeps nothing from its last title.
    _titleImage->Owner()->SetActive(false);
    _emptyObject->SetActive(false);
    _lockObject->SetActive(false);
    for (const auto& mark : _setIconObjectList)
        mark->SetActive(false);
    _newIconObject->SetActive(false);

    // The lock wins: a locked title drops its texture even if one was given.
    if (isLock)
        _lockObject->SetActive(true);
    else if (!texture)
        _emptyObject->SetActive(true);
    else
    {
        _titleImage->SetTexture(std::move(texture));
        _titleImage->Owner()->SetActive(true);
    }

    if (callback)
        _button->onClick.Add(std::move(callback));
    else
        _button->SetEnabled(false);

    // None has no tag, so the index is one less than the value: Both is 3 and shows entry 2.
    if (setIconType != SetIconType::None)
        _setIconObjectList.at(static_cast<std::size_t>(setIconType) - 1)->SetActive(true);
    if (isNew)
        _newIconObject->SetActive(true);
}

void SetTitleFrame::SetActiveColor()
{
    _canvasGroup->SetAlpha(1);
}

// Only the alpha changes, so the frame's object stays active.
void SetTitleFrame::SetInactiveColor()
{
    _canvasGroup->SetAlpha(0);
}

}

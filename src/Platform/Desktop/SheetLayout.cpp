/*
 * Builds the scene nodes for one sheet: a camera with a canvas, a dimming layer and a card of
 * texts, picture and buttons. Paragraph and Illustration return nothing when they have nothing to
 * show, so the card holds just the parts that the sheet fills in. The buttons report to
 * SystemSheets by choice name, and the layout keeps no state of its own.
 */
#include "Platform/Desktop/SheetLayout.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"

namespace Platform::Desktop
{

namespace
{

// Has to stay above the depth of the app's other cameras for the sheet to lie over everything.
constexpr int CameraDepth = 100;
constexpr float ButtonHeight = 92;
constexpr float PictureHeight = 320;
constexpr float MessageMaxHeight = 360;

constexpr Color Ink = Color::Rgb(0x1F2733);
constexpr Color SoftInk = Color::Rgb(0x56606E);
constexpr Color Accent = Color::Rgb(0x2B6CB0);
constexpr Color Well = Color::Rgb(0xEDF1F6);

Node Label(const std::string& text, TextStyle style, Color color)
{
    // The style is a copy, so alignment and rich text are settled here whatever the caller passed.
    style.alignment = TextAnchor::MiddleCenter;
    // Shared texts come from the server.
    style.richText = false;
    return Node().With<Text>([&](Text& label) {
        label.SetStyle(style);
        label.SetText(text);
        label.SetColor(color);
    });
}

std::optional<Node> Paragraph(const std::string& text, const TextStyle& style, Color color)
{
    if (text.empty())
        return std::nullopt;
    return Label(text, style, color).MaxHeight(MessageMaxHeight);
}

std::optional<Node> Illustration(const Sheet& sheet)
{
    // A built-in sprite wins when the sheet names both a sprite and a file.
    if (!sheet.spriteName.empty())
        return Picture(sheet.spriteName).AlignSelf(Align::Center);
    const TexturePtr texture = Texture::FromFile(sheet.picture);
    // Without a texture the card is built without a picture, and the sheet can still be answered.
    if (!texture)
        return std::nullopt;
    // The height is fixed and the whole picture is fitted inside: one of 640 by 1280 is drawn at
    // 160 by 320.
    return RawPicture().Height(PictureHeight).With<RawImage>([&](RawImage& image) {
        image.SetTexture(texture);
        image.SetFit(RawImage::Fit::Contain);
    });
}

Node ChoiceButton(const SheetChoice& choice, SystemSheets& sheets)
{
    // Primary is white on the accent colour, Cancel is the accent colour on white, and Plain is
    // dark ink on grey.
    const bool isPrimary = choice.style == SheetChoice::Style::Primary;
    const bool isCancel = choice.style == SheetChoice::Style::Cancel;
    const Color face = isPrimary ? Accent : isCancel ? Color::White() : Well;
    const Color ink = isPrimary ? Color::White() : isCancel ? Accent : Ink;
    // The click handler holds its own copy of the name, because the choice belongs to a sheet that
    // Choose removes from the queue.
    return Picture("system_panel")
        .Name(choice.name)
        .Tint(face)
        .Height(ButtonHeight)
        .Add(Label(choice.label, {.size = 30, .bold = isPrimary, .minSize = 20}, ink).Fill({24, 0}))
        .OnClick(Bind(&sheets, [name = choice.name](SystemSheets& owner) { owner.Choose(name); }));
}

Node Card(const Sheet& sheet, SystemSheets& sheets)
{
    std::vector<Node> buttons;
    for (const SheetChoice& choice : sheet.choices)
        buttons.push_back(ChoiceButton(choice, sheets));

    return Column({.spacing = 20, .padding = {36, 40, 36, 24}}, Picture("system_panel").Fill(),
                  Paragraph(sheet.source, {.size = 24, .bold = true}, Accent),
                  Paragraph(sheet.title, {.size = 36, .bold = true}, Ink),
                  Paragraph(sheet.message, {.size = 28, .lineSpacing = 1.15f, .truncate = true}, SoftInk),
                  Illustration(sheet), Column({.spacing = 14, .padding = {0, 12, 0, 0}}, buttons))
        .Width(702);
}

}

Node SheetLayout(const Sheet& sheet, SystemSheets& sheets)
{
    Ref<Camera> camera;
    // With fills in the reference, so the camera can be set up on the next line and given to the
    // canvas.
    const Node view = Node().With(camera);
    camera->SetDepth(CameraDepth);
    const Node canvas = Node().With<Canvas>([&](Canvas& root) { root.SetCamera(camera); });

    // The dimming layer blocks taps meant for the app beneath. It is added before the card, so
    // that the card lies on top and can be tapped.
    canvas.Add(Box(Color::Black().WithAlpha(0.5f)).Fill().Blocking(),
               Card(sheet, sheets).Anchor(Corner::Bottom, {0, 28}));
    // The canvas hangs below the camera node, so destroying the returned node removes the whole
    // sheet.
    return view.Name(sheet.name).Add(canvas);
}

}

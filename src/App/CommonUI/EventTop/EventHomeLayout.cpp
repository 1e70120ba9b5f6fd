#include "App/CommonUI/EventTop/EventHomeLayout.h"

#include "App/CommonUI/Theme/Theme.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"

namespace App::CommonUI::EventTop
{

using namespace Theme;

Node EventHomeBackgrounds(Backdrop backdrop, Ref<RawImage>& picture, Ref<Vestra::CommonUI::GaussianBlur>& blur)
{
    const Node sharp =
        RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(picture);
    const Node blurred = RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); })
                             .With<Vestra::CommonUI::GaussianBlur>(
                                 [](Vestra::CommonUI::GaussianBlur& effect) { effect.isAutomatically = false; })
                             .Into(blur);
    return Stack(BackdropPicture(backdrop), sharp, blurred);
}

namespace
{

Node EndBand(const Node& text)
{
    return Backed(Column({.padding = Space::M}, text), PanelKind::Dark);
}

TextOptions EndTextOptions()
{
    return {.align = TextAnchor::MiddleCenter, .onPicture = true};
}

}

Node EventHomeEndBand(std::string_view key)
{
    return EndBand(Body(key, EndTextOptions()));
}

Node EventHomeEndBand(Ref<CommonText>& text)
{
    return EndBand(Body({}, EndTextOptions()).Into(text));
}

Node EventHomeSideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key, std::string name)
{
    const Node face = Column(
        {.spacing = -6, .padding = {2, 4, 2, 6}, .justify = Justify::Center}, Icon(icon, 48),
        Label(key, {.size = TypeSize::Tiny, .align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true}));
    return Badged(CellButton(face)).Size(EventHomeSideButtonSize).Name(std::move(name)).Into(button);
}

}

namespace App::CommonUI::EventTop
{

Node EventHomeSideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key)
{
    return EventHomeSideButton(button, icon, key, std::string(key));
}

}

#include "tools/playtest/View.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/UI/FrameController.h"
#include "App/Common/UI/Modal/CommonModalController.h"
#include "App/CommonUI/Theme/Style.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"
#include "Engine/Net/Http.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Picking.h"
#include "Engine/Render/SceneSurvey.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Text/LineBreaks.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/ICommonModalController.h"
#include "Vestra/CommonUI/ICommonPopupController.h"
#include "Vestra/CommonUI/Views/CommonPageScrollView.h"
#include "Vestra/Story/Driver/Texts/NovelTextArea.h"

#include <cctype>
#include <cxxabi.h>
#include <map>
#include <ranges>
#include <regex>
#include <span>

namespace Playtest::View
{

namespace
{

std::string TextOf(const SceneObject& object)
{
    std::vector<std::string> parts;
    for (const Ref<Text>& text : object.GetComponentsInChildren<Text>(false))
    {
        if (std::string plain = text->PlainText(); !plain.empty())
            parts.push_back(std::move(plain));
    }
    return Strings::Join(parts, " ");
}

/// The page of a paged view that holds the object, or none.
Ref<SceneObject> PageOf(Ref<SceneObject> object)
{
    for (; object && object->Parent(); object = object->Parent())
    {
        const Ref<SceneObject> strip = object->Parent();
        const auto view = strip->GetComponentInParent<Vestra::CommonUI::CommonPageScrollView>();
        if (view && view->content == strip)
            return object;
    }
    return nullptr;
}

bool LiesAcrossWithin(const Rect& inner, const Rect& outer)
{
    constexpr float Slack = 0.5f;
    return inner.x >= outer.x - Slack && inner.Max().x <= outer.Max().x + Slack;
}

/// Whether the names of `query` occur in `path` in order, the last one last.
bool RunsThrough(const std::string& path, std::string_view query)
{
    const auto names = Strings::Split(path, "/");
    const auto wanted = Strings::Split(query, "/");
    auto name = names.begin();
    for (const auto& next : wanted)
    {
        name = std::find(name, names.end(), next);
        if (name++ == names.end())
            return false;
    }
    return names.back() == wanted.back();
}

template <class Frame>
void AddShowing(std::vector<std::string>& paths)
{
    for (const Ref<Frame>& frame : Runtime::Current().Root().GetComponentsInChildren<Frame>(false))
    {
        if (frame->IsShowing())
            paths.push_back(frame.template As<Component>()->Owner()->Path());
    }
}

std::string TypeOf(const Component& component)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(component).name();
}

/// The template's own type when its name says it belongs to a dialog, or else that of the nearest object above it that
/// does: the dialog that holds a plain template, such as a text or a picker.
std::string KindOf(Ref<SceneObject> contentTemplate)
{
    constexpr std::string_view Parts[] = {"Modal", "Popup", "Dialog"};
    for (Ref<SceneObject> object = contentTemplate; object; object = object->Parent())
    {
        for (const Ref<Component>& component : object->GetComponents<Component>())
        {
            const std::string type = TypeOf(*component);
            // A binding of the container names an interface, not a dialog.
            if (Strings::Contains(type, "<"))
                continue;
            const std::string name = type.substr(type.rfind("::") + 2);
            const bool isPart = std::ranges::any_of(Parts, [&](auto part) { return Strings::Contains(name, part); }) ||
                                name.ends_with("Content") || name.ends_with("ContentItem");
            // A frame of its own is passed on the way up to the dialog that holds it.
            const bool isFrame = dynamic_cast<const App::Common::UI::FrameController*>(component.Get()) != nullptr;
            if (!type.starts_with("Engine::") && isPart && !isFrame)
                return name;
        }
    }
    return {};
}

}

std::string Scene()
{
    return Service<Scenes>().ActiveName();
}

bool TakesInput()
{
    return Service<EventSystem>().IsListening();
}

bool IsLoading()
{
    const Http* http = TryResolve<Http>();
    const auto* api = TryResolve<App::Common::Api::ApiRequestManager>();
    return (http && http->ActiveTransfers() > 0) || (api && api->IsBusy()) || Service<Scenes>().HasPendingWork();
}

bool IsDialogMoving()
{
    using App::Common::UI::FrameController;
    return std::ranges::any_of(Service<App::Common::UI::OpenFrames>().All(), [](const Ref<FrameController>& frame) {
        return frame->GetStatus() != FrameController::Status::Main;
    });
}

std::vector<Control> Controls()
{
    std::vector<Control> controls;
    for (const EventSystem::Control& found : Service<EventSystem>().Controls())
    {
        const Vec2 corner = FlipY({found.rect.x, found.rect.Max().y});
        controls.push_back({.object = found.object,
                            .path = found.object->Path(),
                            .text = TextOf(*found.object),
                            .rect = {corner.x, corner.y, found.rect.width, found.rect.height},
                            .point = FlipY(found.point)});
    }
    std::ranges::stable_sort(controls, {}, [](const Control& c) { return std::pair(std::round(c.rect.y), c.rect.x); });

    std::map<std::string, int> repeats;
    for (Control& control : controls)
    {
        if (const int index = repeats[control.path]++; index > 0)
            control.path += fmt::format("[{}]", index);
    }
    return controls;
}

std::vector<std::string> OverflowingLabels()
{
    // Half a unit either way is rounding.
    constexpr float Tolerance = 0.5f;
    std::vector<std::string> overflowing;
    for (const Control& control : Controls())
    {
        const Rect box = control.object->WorldBounds();
        for (const Ref<Text>& text : control.object->GetComponentsInChildren<Text>(false))
        {
            const Rect area = text->Owner()->WorldBounds();
            const bool isInside = area.x >= box.x - Tolerance && area.y >= box.y - Tolerance &&
                                  area.Max().x <= box.Max().x + Tolerance && area.Max().y <= box.Max().y + Tolerance;
            if (!text->PlainText().empty() && (!isInside || !text->LayOut().Fits()))
                overflowing.push_back(control.path + ": " + text->PlainText());
        }
    }
    return overflowing;
}

namespace
{

/// Past a side of the screen where no mask cuts it, as a scrolled list's rows are cut: the group that holds it was too
/// narrow for what it holds.
bool RunsOffTheScreen(const Placement& placement)
{
    constexpr float Tolerance = 0.5f;
    const Rect area = placement.drawable->Owner()->LocalRect();
    const Rect pixels = ProjectBounds(placement.toPixels, Vec3(area.Min(), 0), Vec3(area.Max(), 0));
    const float width = Service<Screen>().Size().x;
    const bool isMasked = placement.clip.x > Tolerance || placement.clip.Max().x < width - Tolerance;
    return !isMasked && (pixels.x < -Tolerance || pixels.Max().x > width + Tolerance);
}

/// A story's line breaker lets a letter that may not begin a line hang past the end of the line before, into the room
/// that its window or row leaves beside the text: whether that is all that runs past the text's area.
bool OnlyWhatMayNotBeginALineHangs(const Text& text)
{
    constexpr float Tolerance = 0.5f;
    const auto story = text.Owner()->GetComponent<Vestra::Story::Driver::NovelTextArea>();
    const Rect area = text.Owner()->LocalRect();
    if (!story || !text.Owner()->Parent() || area.width <= 0)
        return false;
    const TextLayout layout = text.LayOut();
    if (layout.Bounds().height > area.height + Tolerance)
        return false;

    const std::u32string hanging = Unicode::ToUtf32(story->HyphenationLetters());
    const Rect world = text.Owner()->WorldBounds();
    const float roomRight = text.Owner()->Parent()->WorldBounds().Max().x;
    const auto toWorld = [&](float x) { return world.x + (x - area.x) * world.width / area.width; };
    for (const TextLayout::Line& line : layout.Lines())
    {
        if (line.box.Max().x <= area.Max().x + Tolerance)
            continue;
        const auto letters = std::span(layout.Characters()).subspan(line.begin, line.end - line.begin);
        const auto last = std::ranges::find_if(letters | std::views::reverse, [](auto& c) { return c.width > 0; });
        if (last == letters.rend() || last->cursor.x > area.Max().x + Tolerance ||
            hanging.find(last->codePoint) == std::u32string::npos ||
            toWorld(last->cursor.x + last->width) > roomRight + Tolerance)
            return false;
    }
    return true;
}

}

std::vector<std::string> OverflowingTexts()
{
    std::vector<std::string> overflowing;
    for (const Placement& placement : Picking::All())
    {
        const Ref<Text> text = placement.drawable.As<Text>();
        if (!text || placement.alpha <= 0 || text->PlainText().empty())
            continue;
        if ((!text->LayOut().Fits() && !OnlyWhatMayNotBeginALineHangs(*text)) || RunsOffTheScreen(placement))
            overflowing.push_back(text->Owner()->Path() + ": " + text->PlainText());
    }
    std::ranges::reverse(overflowing);
    return overflowing;
}

std::optional<Control> FindControl(std::string_view query)
{
    const std::vector<Control> controls = Controls();
    const std::function<bool(const Control&)> tests[] = {
        [&](const Control& c) { return ('/' + c.path).ends_with('/' + std::string(query)); },
        [&](const Control& c) { return RunsThrough(c.path, query); },
        [&](const Control& c) { return c.text == query; },
        [&](const Control& c) { return Strings::Contains(c.text, query); },
    };
    for (const auto& test : tests)
    {
        if (const auto found = std::ranges::find_if(controls, test); found != controls.end())
            return *found;
    }
    return std::nullopt;
}

std::vector<Control> OffTheirPages()
{
    std::vector<Control> off;
    for (Control& control : Controls())
    {
        const Ref<SceneObject> page = PageOf(control.object);
        if (page && !LiesAcrossWithin(control.object->WorldBounds(), page->WorldBounds()))
            off.push_back(std::move(control));
    }
    return off;
}

std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (const Placement& placement : Picking::All())
    {
        const Ref<Text> text = placement.drawable.As<Text>();
        if (text && placement.alpha > 0 && !text->PlainText().empty())
            texts.push_back(text->PlainText());
    }
    std::ranges::reverse(texts);
    return texts;
}

std::vector<std::string> UnfilledFormats()
{
    static const std::regex place(R"(\{\d+(:[^}]*)?\})");
    std::vector<std::string> unfilled;
    std::ranges::copy_if(Texts(), std::back_inserter(unfilled),
                         [](const std::string& text) { return std::regex_search(text, place); });
    return unfilled;
}

namespace
{

/// A run of four to seven digits that a figure's format would have separated by thousands: not part of a date, a
/// time, a decimal, a code or a word, not a year, and shorter than an identity such as a friend's search code.
bool IsUnseparatedFigure(std::string_view text, std::size_t start, std::size_t end)
{
    constexpr std::string_view JoinedBefore = "/:.,-+#<@_";
    constexpr std::string_view JoinedAfter = "/:.,-%@>_";
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (start > 0 && (JoinedBefore.find(text[start - 1]) != std::string_view::npos || isLetter(text[start - 1])))
        return false;
    if (end < text.size() && (JoinedAfter.find(text[end]) != std::string_view::npos || isLetter(text[end]) ||
                              text.substr(end).starts_with("年")))
        return false;
    const std::size_t digits = end - start;
    const bool isYear = digits == 4 && (text.substr(start, 2) == "19" || text.substr(start, 2) == "20") &&
                        !text.substr(0, start).ends_with("×");
    return digits >= 4 && digits < 8 && !isYear;
}

bool HasUnseparatedNumber(std::string_view text)
{
    for (std::size_t start = 0; start < text.size();)
    {
        if (!std::isdigit(static_cast<unsigned char>(text[start])))
        {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (IsUnseparatedFigure(text, start, end))
            return true;
        start = end;
    }
    return false;
}

}

std::vector<std::string> UnseparatedNumbers()
{
    // The vote ranking writes each character's votes, and a collect event's item history its counts, in plain digits.
    constexpr std::string_view PlainDigits[] = {"CollectEventVoteRankingScene/",
                                                "CollectEventCollectItemHistoryScene/"};
    const auto isPlain = [&](const std::string& path) {
        return std::ranges::any_of(PlainDigits, [&](std::string_view scene) { return path.starts_with(scene); });
    };
    std::vector<std::string> unseparated;
    for (const Placement& placement : Picking::All())
    {
        const Ref<Text> text = placement.drawable.As<Text>();
        if (text && placement.alpha > 0 && HasUnseparatedNumber(text->PlainText()) && !isPlain(text->Owner()->Path()))
            unseparated.push_back(text->PlainText());
    }
    return unseparated;
}

namespace
{

using App::CommonUI::Theme::Palette;

using PanelTone = std::pair<std::string_view, Color>;

/// The fill of each of the theme's panels, which the text on it must stand out from.
constexpr PanelTone PanelTones[]{
    {"common_panel", Palette::Ivory},       {"common_panel_ornate", Palette::Ivory},
    {"common_panel_cell", Palette::Ivory},  {"common_panel_selected", Palette::Blush},
    {"common_panel_inset", Palette::Cream}, {"common_panel_glass", Palette::Ivory},
    {"common_panel_dark", Palette::Night},  {"common_balloon", Palette::Ivory},
};

float Luminance(Color color)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(Color a, Color b)
{
    // The list form returns values: the pair form would hold references to the temporaries.
    const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});
    return (lighter + 0.05f) / (darker + 0.05f);
}

/// A control that cannot be used, whether not interactable or switched off, fades its label on purpose.
bool IsOnAnIdleControl(const Text& text)
{
    const Ref<Selectable> control = text.Owner()->GetComponentInParent<Selectable>();
    return control && (!control->IsInteractable() || !control->IsEnabled());
}

/// The tone of what is drawn right behind the middle of the `front`th placement, when that is one of the panels.
std::optional<Color> PanelToneBehind(const std::vector<Placement>& placements, std::size_t front)
{
    const Vec2 middle = placements[front].visibleRect.Center();
    for (std::size_t behind = front + 1; behind < placements.size(); ++behind)
    {
        const Placement& placement = placements[behind];
        if (placement.alpha <= 0 || !placement.visibleRect.Contains(middle))
            continue;
        const Ref<Image> image = placement.drawable.As<Image>();
        const SpritePtr sprite = image ? image->ShownSprite() : nullptr;
        if (!sprite)
            return std::nullopt;
        const auto* tone = std::ranges::find(PanelTones, std::string_view(sprite->name), &PanelTone::first);
        return tone == std::end(PanelTones) ? std::nullopt : std::optional(tone->second);
    }
    return std::nullopt;
}

}

std::vector<std::string> FaintTexts()
{
    constexpr float LeastContrast = 3;
    std::vector<std::string> faint;
    const std::vector<Placement> placements = Picking::All();
    for (std::size_t i = 0; i < placements.size(); ++i)
    {
        const Ref<Text> text = placements[i].drawable.As<Text>();
        // A text that its mask cuts away whole keeps a rectangle of no height at the mask's edge.
        const Rect& shown = placements[i].visibleRect;
        if (!text || placements[i].alpha <= 0 || shown.width < 1 || shown.height < 1 || text->PlainText().empty() ||
            IsOnAnIdleControl(*text))
            continue;
        if (const auto tone = PanelToneBehind(placements, i); tone && Contrast(text->GetColor(), *tone) < LeastContrast)
            faint.push_back(text->PlainText());
    }
    return faint;
}

namespace
{

/// The plain text of a layout, with the byte at which each of its characters starts.
std::pair<std::string, std::vector<std::size_t>> PlainLetters(const TextLayout& layout)
{
    std::string plain;
    std::vector<std::size_t> starts;
    for (const TextLayout::Character& character : layout.Characters())
    {
        starts.push_back(plain.size());
        Unicode::Append(plain, character.codePoint);
    }
    return {plain, starts};
}

/// The shortest name in corner brackets round a byte of a text, brackets and all.
std::string_view NameAround(std::string_view text, std::size_t offset)
{
    std::string_view name;
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"「", "」"}, {"『", "』"}})
    {
        const std::size_t begin = text.rfind(open, offset);
        const std::size_t end = text.find(close, offset);
        if (begin != std::string_view::npos && end != std::string_view::npos &&
            (name.empty() || end + close.size() - begin < name.size()))
            name = text.substr(begin, end + close.size() - begin);
    }
    return name;
}

/// The text with a "|" at each place where one of its lines wraps within a word, or within a name that would have
/// fitted on a line of its own; none when it wraps nowhere so.
std::optional<std::string> WrappedWithinWords(const Text& text)
{
    const TextLayout layout = text.LayOut();
    if (!text.Style().wrap || layout.Lines().size() < 2)
        return std::nullopt;
    const auto [plain, starts] = PlainLetters(layout);
    std::map<std::size_t, LineBreak::Place> places;
    for (const LineBreak& each : LineBreaks(plain))
        places[each.offset] = each.place;
    const auto isFair = [&](std::size_t offset) {
        const auto found = places.find(offset);
        if (found == places.end() || found->second == LineBreak::Place::WithinWord)
            return false;
        return found->second == LineBreak::Place::BetweenWords ||
               TextLayout::PreferredWidth(NameAround(plain, offset), text.Style()) > text.Owner()->Size().x;
    };
    std::vector<std::size_t> broken;
    for (const TextLayout::Line& line : layout.Lines() | std::views::drop(1))
    {
        const bool wraps =
            line.begin > 0 && line.begin < starts.size() && layout.Characters()[line.begin - 1].codePoint != U'\n';
        if (wraps && !isFair(starts[line.begin]))
            broken.push_back(starts[line.begin]);
    }
    if (broken.empty())
        return std::nullopt;
    std::string marked = plain;
    for (const std::size_t offset : broken | std::views::reverse)
        marked.insert(offset, "|");
    return marked;
}

}

std::vector<std::string> WordsBrokenAcrossLines()
{
    std::vector<std::string> broken;
    for (const Placement& placement : Picking::All())
    {
        const Ref<Text> text = placement.drawable.As<Text>();
        if (!text || placement.alpha <= 0 || placement.visibleRect.width < 1 || placement.visibleRect.height < 1)
            continue;
        if (auto marked = WrappedWithinWords(*text))
            broken.push_back(std::move(*marked));
    }
    return broken;
}

namespace
{

/// WCAG's large text is 18 pt, or 14 pt bold. A phone shows the display's 750 units across some 375 CSS pixels, four
/// of which make 3 pt: 18 pt are 24 CSS pixels, 48 units, and 14 pt are 18.7 CSS pixels, 37.3 units.
constexpr float LargeSize = 48, LargeBoldSize = 37.3f;
constexpr float BodyContrast = 4.5f, LargeContrast = 3;
/// Of the pixels under a text's glyphs, the share that may stand out less: a picture's odd speck or line.
constexpr float SpeckShare = 0.1f;

/// A drawn text that something else than a text covers, as a dialog's scrim or a panel does, is not read now. A hit
/// area draws nothing, and so hides nothing; a mark in a corner of the text's box, such as a badge, leaves it read.
bool IsCovered(const std::vector<Placement>& placements, std::size_t text)
{
    const Vec2 middle = placements[text].visibleRect.Center();
    for (std::size_t front = 0; front < text; ++front)
    {
        const Placement& placement = placements[front];
        if (placement.alpha > 0 && !placement.drawable.As<Text>() && !placement.drawable.As<HitArea>() &&
            placement.visibleRect.Contains(middle))
            return true;
    }
    return false;
}

bool IsMeasured(const std::vector<Placement>& placements, std::size_t index)
{
    const Placement& placement = placements[index];
    const Ref<Text> text = placement.drawable.As<Text>();
    // A text that its mask cuts away whole keeps a rectangle of no height at the mask's edge.
    const Rect& shown = placement.visibleRect;
    return text && placement.alpha > 0 && shown.width >= 1 && shown.height >= 1 && !text->PlainText().empty() &&
           !IsOnAnIdleControl(*text) && !IsCovered(placements, index);
}

/// One glyph as it is drawn: its box in the picture's pixels and its colour, alpha and all.
struct Ink
{
    PixelRect box;
    Color color;
};

std::vector<Ink> InkOf(const Placement& placement, const Text& text, int pictureHeight)
{
    Geometry geometry;
    text.LayOut().AddTo(geometry, 1);
    const float alpha = placement.alpha * text.Tint().a;
    std::vector<Ink> inks;
    for (const Geometry::Surface& surface : geometry.surfaces)
    {
        const std::vector<Vertex>& corners = surface.mesh.vertices;
        for (std::size_t quad = 0; quad + 3 < corners.size(); quad += 4)
        {
            Vec2 low = corners[quad].position, high = low;
            for (std::size_t corner = quad; corner < quad + 4; ++corner)
            {
                low = glm::min(low, Vec2(corners[corner].position));
                high = glm::max(high, Vec2(corners[corner].position));
            }
            const Rect box =
                ProjectBounds(placement.toPixels, Vec3(low, 0), Vec3(high, 0)).Intersection(placement.clip);
            const Color glyph = surface.hasOwnColor ? corners[quad].color : text.GetColor();
            const Color color = glyph * text.Tint();
            inks.push_back(
                {.box = {static_cast<int>(std::floor(box.x)), pictureHeight - static_cast<int>(std::ceil(box.Max().y)),
                         static_cast<int>(std::ceil(box.Max().x)) - static_cast<int>(std::floor(box.x)),
                         static_cast<int>(std::ceil(box.Max().y)) - static_cast<int>(std::floor(box.y))},
                 .color = color.WithAlpha(alpha * corners[quad].color.a)});
        }
    }
    return inks;
}

/// What the pixels under a text's glyphs reach, and the colour of the glyph that reaches it: a link or a coloured
/// word may stand out less than the rest of its text.
struct Reach
{
    float contrast;
    Color color;
};

/// The contrast that all but a speck of the pixels under the glyphs reach, each glyph blended over its pixel as the
/// renderer blends it.
std::optional<Reach> ContrastUnder(const std::vector<Ink>& inks, const Bitmap& under)
{
    std::vector<Reach> contrasts;
    const PixelRect picture{0, 0, under.width, under.height};
    for (const Ink& ink : inks)
    {
        const PixelRect box = ink.box.Intersection(picture);
        for (int y = box.y; y < box.y + box.height; ++y)
        {
            for (int x = box.x; x < box.x + box.width; ++x)
            {
                const Color behind = under.At(x, y);
                const Color drawn = behind * (1 - ink.color.a) + ink.color * ink.color.a;
                contrasts.push_back({Contrast(drawn.WithAlpha(1), behind), ink.color});
            }
        }
    }
    if (contrasts.empty())
        return std::nullopt;
    const auto speck = contrasts.begin() + static_cast<std::ptrdiff_t>(SpeckShare * contrasts.size());
    std::ranges::nth_element(contrasts, speck, {}, &Reach::contrast);
    return *speck;
}

float LeastContrastFor(const Text& text, const TextLayout& layout)
{
    const float size = text.FontSize() * layout.Scale();
    const bool isLarge = size >= LargeSize || (text.Style().bold && size >= LargeBoldSize);
    return isLarge ? LargeContrast : BodyContrast;
}

std::string HexOf(Color color)
{
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

/// The name of the sprite drawn behind the middle of the `front`th placement, to tell where the text stands.
std::string SpriteBehind(const std::vector<Placement>& placements, std::size_t front)
{
    const Vec2 middle = placements[front].visibleRect.Center();
    for (std::size_t behind = front + 1; behind < placements.size(); ++behind)
    {
        const Placement& placement = placements[behind];
        if (placement.alpha <= 0 || !placement.visibleRect.Contains(middle) || placement.drawable.As<HitArea>())
            continue;
        const Ref<Image> image = placement.drawable.As<Image>();
        const SpritePtr sprite = image ? image->ShownSprite() : nullptr;
        return sprite ? sprite->name : TypeOf(*placement.drawable);
    }
    return {};
}

/// What the renderer draws with every text left out, their shadows too.
Bitmap PictureWithoutTexts(const std::vector<Placement>& placements)
{
    std::vector<std::pair<Ref<Text>, Color>> hidden;
    for (const Placement& placement : placements)
    {
        if (const Ref<Text> text = placement.drawable.As<Text>(); text && text->Alpha() > 0)
        {
            hidden.emplace_back(text, text->GetColor());
            text->SetAlpha(0);
        }
    }
    Bitmap picture = Graphics::CaptureScreen();
    for (const auto& [text, color] : hidden)
        text->SetColor(color);
    return picture;
}

}

namespace
{

Color AverageIn(const Bitmap& picture, const Rect& rect)
{
    const int left = std::max(0, static_cast<int>(rect.x)), top = std::max(0, static_cast<int>(rect.y));
    const int right = std::min(picture.width, static_cast<int>(rect.x + rect.width));
    const int bottom = std::min(picture.height, static_cast<int>(rect.y + rect.height));
    Color sum{0, 0, 0, 0};
    int count = 0;
    for (int y = top; y < bottom; ++y)
    {
        for (int x = left; x < right; ++x)
        {
            sum = sum + picture.At(x, y);
            ++count;
        }
    }
    return count == 0 ? sum : sum * (1.0f / static_cast<float>(count));
}

}

float ContrastBetween(const Control& one, const Control& other)
{
    const Bitmap picture = Graphics::CaptureScreen();
    return Contrast(AverageIn(picture, one.rect), AverageIn(picture, other.rect));
}

std::vector<DimText> DimTexts()
{
    const std::vector<Placement> placements = Picking::All();
    const Bitmap under = PictureWithoutTexts(placements);
    std::vector<DimText> dim;
    for (std::size_t i = 0; i < placements.size(); ++i)
    {
        if (!IsMeasured(placements, i))
            continue;
        const Ref<Text> text = placements[i].drawable.As<Text>();
        const float least = LeastContrastFor(*text, text->LayOut());
        const std::optional<Reach> reach = ContrastUnder(InkOf(placements[i], *text, under.height), under);
        if (reach && reach->contrast < least)
            dim.push_back(
                {text->PlainText(), HexOf(reach->color), SpriteBehind(placements, i), reach->contrast, least});
    }
    return dim;
}

void PrintTo(const DimText& text, std::ostream* out)
{
    *out << fmt::format("\"{}\" ({} on {}) at {:.2f} to 1 of {}", text.text, text.color, text.under, text.contrast,
                        text.least);
}

std::vector<std::string> Dialogs()
{
    std::vector<std::string> paths;
    AddShowing<Vestra::CommonUI::ICommonModalController>(paths);
    AddShowing<Vestra::CommonUI::ICommonPopupController>(paths);
    return paths;
}

namespace
{

std::string KindOf(const Ref<App::Common::UI::FrameController>& frame)
{
    // A template made for one showing may be gone, or stand apart from its dialog; the copy then tells.
    const Ref<SceneObject> made = frame->ContentTemplate();
    std::string kind = made ? KindOf(made) : "";
    if (kind.empty())
        kind = KindOf(frame->Content());
    // A frame that a screen fills itself.
    if (kind.empty())
        kind = frame.As<App::Common::UI::CommonModalController>() ? "CommonModalController" : "CommonPopupController";
    return kind;
}

}

std::vector<std::string> DialogKinds()
{
    std::vector<std::string> kinds;
    for (const Ref<App::Common::UI::FrameController>& frame : Service<App::Common::UI::OpenFrames>().All())
        kinds.push_back(KindOf(frame));
    return kinds;
}

std::string TopDialogKind()
{
    Ref<App::Common::UI::FrameController> top;
    for (const Ref<App::Common::UI::FrameController>& frame : Service<App::Common::UI::OpenFrames>().All())
    {
        // Of two at one order, the later opened is drawn over the other.
        if (!top || frame->viewCanvas->SortingOrder() >= top->viewCanvas->SortingOrder())
            top = frame;
    }
    return top ? KindOf(top) : "";
}

namespace
{

bool LiesWithin(const SceneObject& object, const SceneObject& ancestor)
{
    for (Ref<SceneObject> at = &const_cast<SceneObject&>(object); at; at = at->Parent())
        if (at.Get() == &ancestor)
            return true;
    return false;
}

/// Whether the placement is one of the theme's panels drawn whole, which hides what lies behind it.
bool IsOpaquePanel(const Placement& placement)
{
    const Ref<Image> image = placement.drawable.As<Image>();
    const SpritePtr sprite = image ? image->ShownSprite() : nullptr;
    return sprite && placement.alpha >= 1 &&
           std::ranges::find(PanelTones, std::string_view(sprite->name), &PanelTone::first) != std::end(PanelTones);
}

}

std::vector<std::string> CoveredContent()
{
    std::vector<std::string> covered;
    const std::vector<Placement> placements = Picking::All();
    for (std::size_t i = 0; i < placements.size(); ++i)
    {
        const Placement& content = placements[i];
        const Ref<Text> text = content.drawable.As<Text>();
        const Ref<RawImage> picture = content.drawable.As<RawImage>();
        if (content.alpha <= 0 || !(text ? !text->PlainText().empty() : picture && picture->GetTexture()))
            continue;
        const Ref<Selectable> control = content.drawable->Owner()->GetComponentInParent<Selectable>();
        if (!control)
            continue;
        const Vec2 middle = content.visibleRect.Center();
        for (std::size_t front = 0; front < i; ++front)
        {
            const Placement& over = placements[front];
            if (IsOpaquePanel(over) && over.visibleRect.Contains(middle) &&
                LiesWithin(*over.drawable->Owner(), *control->Owner()))
            {
                covered.push_back(control->Owner()->Path() + ": " +
                                  (text ? text->PlainText() : "picture " + content.drawable->Owner()->Name()));
                break;
            }
        }
    }
    return covered;
}

Vec2 FlipY(Vec2 point)
{
    return {point.x, Service<Screen>().Size().y - point.y};
}

}

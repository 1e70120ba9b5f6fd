#include "Platform/Desktop/Web/PageLayout.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"
#include "Engine/Text/LineBreaks.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Platform/Desktop/Web/BuiltInSources.h"
#include "Platform/Desktop/Web/Page.h"

#include <litehtml/litehtml.h>
#include <unicode/brkiter.h>

namespace Platform::Desktop::Web
{

namespace
{

/// Canvas units for one CSS pixel, as on a phone.
constexpr float Zoom = 2;
constexpr int DefaultFontSize = 14;
constexpr int MaxFontSize = 120;
constexpr int BoldWeight = 600;

/// In CSS pixels, from the top left of the page.
using Area = litehtml::position;

Color ColorOf(litehtml::web_color color)
{
    return {color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f, color.alpha / 255.0f};
}

Node Placed(const Node& node, const Area& area)
{
    return node.Size(Vec2(area.width, area.height) * Zoom)
        .Anchor(Corner::TopLeft, Vec2(area.x, -area.y) * Zoom)
        .Overlay();
}

/// Measures and draws for the HTML engine. What it draws becomes children of `root`.
class Painter final : public litehtml::document_container
{
public:
    Painter(Page& page, const Area& view, const Node& root) : page(page), view(view), layers{{root, {}}} {}

    /// Words arrive one by one; those that follow one another become one text.
    void FlushText()
    {
        if (!run)
            return;
        const auto [text, font, color, area] = *std::exchange(run, std::nullopt);
        Add(Node().With<Text>([&](Text& label) {
            label.SetStyle(font->style);
            label.SetText(text);
            label.SetColor(color);
        }),
            area);
        if (font->decoration & litehtml::font_decoration_underline)
            Add(Box(color), {area.x, area.bottom() - 1, area.width, 1});
        if (font->decoration & litehtml::font_decoration_linethrough)
            Add(Box(color), {area.x, area.y + area.height / 2, area.width, 1});
    }

private:
    struct Font
    {
        TextStyle style;
        unsigned decoration = 0;
    };

    struct TextRun
    {
        std::string text;
        const Font* font;
        Color color;
        Area area;
    };

    struct Layer
    {
        Node node;
        Area area;
    };

    void Add(const Node& node, Area area)
    {
        FlushText();
        area.x -= layers.back().area.x;
        area.y -= layers.back().area.y;
        layers.back().node.Add(Placed(node, area));
    }

    void Fill(const Area& area, litehtml::web_color color)
    {
        if (color.alpha > 0 && area.width > 0 && area.height > 0)
            Add(Box(ColorOf(color)), area);
    }

    TexturePtr PictureAt(const char* link, const char* base)
    {
        return page.resources.Picture(base && *base ? Url::Resolve(base, link) : page.Resolve(link));
    }

    // Text

    litehtml::uint_ptr create_font(const char* family, int size, int weight, litehtml::font_style slant,
                                   unsigned decoration, litehtml::font_metrics* metrics) override
    {
        const std::string name = Strings::Replace(Strings::ToLower(family), "sans-serif", "");
        const auto height = static_cast<float>(std::clamp(size, 1, MaxFontSize));
        fonts.push_back({{.font = Strings::Contains(name, "serif") ? FontFamily::Serif : FontFamily::Sans,
                          .size = height * Zoom,
                          .bold = weight >= BoldWeight,
                          .italic = slant == litehtml::fontStyleItalic,
                          .alignment = TextAnchor::MiddleLeft,
                          .richText = false,
                          .wrap = false},
                         decoration});

        metrics->height = static_cast<int>(std::ceil(height * TextStyle::LineHeight));
        metrics->ascent = static_cast<int>(std::round(height * TextStyle::Ascent));
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = static_cast<int>(height / 2);
        metrics->draw_spaces = true;
        // Zero would mean no font.
        return fonts.size();
    }

    void delete_font(litehtml::uint_ptr) override {}

    int text_width(const char* text, litehtml::uint_ptr font) override
    {
        // A lone space is trimmed from a line, so it is measured as one that does not break.
        const std::string visible = Strings::Replace(text, " ", "\u00A0");
        // Rounded up: the words of a line are drawn as one text, which words rounded down would leave too little room,
        // so that it ran past the page's edge and under the next word of another look.
        return static_cast<int>(std::ceil(TextLayout::PreferredWidth(visible, fonts.at(font - 1).style) / Zoom));
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const Area& area) override
    {
        const Font* font = &fonts.at(handle - 1);
        if (run && run->font == font && run->color == ColorOf(color) && run->area.y == area.y &&
            run->area.right() == area.x)
        {
            run->text += text;
            run->area.width += area.width;
            return;
        }
        FlushText();
        run = TextRun{text, font, ColorOf(color), area};
    }

    /// Chinese has no spaces, and a line may break between any two of its letters: a word is what lies between two
    /// places where a line may break outside a word of the dictionary, so that "魅力" keeps to one line, and a name in
    /// corner brackets, as a tab's 「有期限」, is one word.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override
    {
        const std::string_view whole(text);
        AddParts(whole, LineBreaks(whole), {0, whole.size()}, LineBreak::Place::BetweenWords, onWord, onSpace);
    }

    /// The parts of a range between the places of one kind: each whole, unless it is too long to keep whole, when it
    /// is parted again at the next kind, so that a long name still keeps its words and a word its letters.
    void AddParts(std::string_view text, const std::vector<LineBreak>& breaks,
                  std::pair<std::size_t, std::size_t> range, LineBreak::Place place,
                  const std::function<void(const char*)>& onWord, const std::function<void(const char*)>& onSpace)
    {
        std::size_t begin = range.first;
        const auto addPart = [&](std::size_t end) {
            const std::string part(text.substr(begin, end - begin));
            if (place == LineBreak::Place::WithinWord || !IsLong(part))
                AddPiece(part, onWord, onSpace);
            else
                AddParts(text, breaks, {begin, end}, static_cast<LineBreak::Place>(static_cast<int>(place) + 1), onWord,
                         onSpace);
            begin = end;
        };
        for (const LineBreak& each : breaks)
        {
            if (each.offset > range.first && each.offset < range.second && each.place == place)
                addPart(each.offset);
        }
        addPart(range.second);
    }

    void AddPiece(const std::string& piece, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace)
    {
        std::string word;
        for (const char letter : piece)
        {
            if (!std::isspace(static_cast<unsigned char>(letter)))
            {
                word += letter;
                continue;
            }
            if (!word.empty())
                AddWord(std::exchange(word, {}), onWord);
            onSpace(std::string(1, letter).c_str());
        }
        if (!word.empty())
            AddWord(word, onWord);
    }

    /// A word wider than half a line, as an address, a mail's identifier or a list of years may be, would run past the
    /// edge, and no rule of the page breaks it: it breaks after its punctuation, so that a year or a name stays whole,
    /// and a piece still that wide between any two of its letters.
    void AddWord(const std::string& word, const std::function<void(const char*)>& onWord)
    {
        if (!IsLong(word))
            return onWord(word.c_str());
        constexpr std::string_view BreaksAfter = ",-/.;:_&?=@+";
        std::size_t begin = 0;
        for (std::size_t end = 0; end < word.size(); ++end)
        {
            if (BreaksAfter.find(word[end]) != std::string_view::npos || end + 1 == word.size())
                AddLetters(word.substr(begin, end + 1 - begin), onWord);
            if (BreaksAfter.find(word[end]) != std::string_view::npos)
                begin = end + 1;
        }
    }

    void AddLetters(const std::string& word, const std::function<void(const char*)>& onWord)
    {
        if (!IsLong(word))
            return onWord(word.c_str());
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUTextPointer source(utext_openUTF8(nullptr, word.data(), std::ssize(word), &status));
        if (!letters)
            letters.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getTraditionalChinese(), status));
        letters->setText(source.getAlias(), status);
        for (int begin = 0, end = letters->next(); end != icu::BreakIterator::DONE; begin = end, end = letters->next())
            onWord(word.substr(begin, end - begin).c_str());
    }

    bool IsLong(const std::string& word) const
    {
        // Measuring every word would cost; one of so few bytes fits half of any line.
        constexpr std::size_t ShortWordBytes = 12;
        if (word.size() < ShortWordBytes)
            return false;
        const TextStyle style{.size = DefaultFontSize * Zoom, .richText = false, .wrap = false};
        return TextLayout::PreferredWidth(word, style) / Zoom > static_cast<float>(view.width) / 2;
    }

    void transform_text(std::string& text, litehtml::text_transform transform) override
    {
        if (transform == litehtml::text_transform_uppercase)
            text = Strings::ToUpper(text);
        else if (transform == litehtml::text_transform_lowercase)
            text = Strings::ToLower(text);
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override
    {
        Add(Picture("system_dot").Tint(ColorOf(marker.color)), marker.pos);
    }

    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return DefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Boxes and pictures

    void load_image(const char* link, const char* base, bool) override { PictureAt(link, base); }

    void get_image_size(const char* link, const char* base, litehtml::size& size) override
    {
        const TexturePtr picture = PictureAt(link, base);
        size.width = picture ? picture->Width() : 0;
        size.height = picture ? picture->Height() : 0;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override
    {
        Fill(paint.clip_box, paint.color);
        const TexturePtr picture =
            paint.image.empty() ? nullptr : PictureAt(paint.image.c_str(), paint.baseurl.c_str());
        if (!picture)
            return;
        set_clip(paint.clip_box, {}, true, true);
        Add(RawPicture().With<RawImage>([&](RawImage& image) { image.SetTexture(picture); }),
            {paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
        del_clip();
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const Area& box, bool) override
    {
        const auto draw = [this](const litehtml::border& border, const Area& area) {
            if (border.style > litehtml::border_style_hidden)
                Fill(area, border.color);
        };
        draw(borders.top, {box.x, box.y, box.width, borders.top.width});
        draw(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        draw(borders.left, {box.x, box.y, borders.left.width, box.height});
        draw(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void set_clip(const Area& area, const litehtml::border_radiuses&, bool, bool) override
    {
        const Node layer = Node().Clip();
        Add(layer, area);
        layers.push_back({layer, area});
    }

    void del_clip() override
    {
        FlushText();
        layers.pop_back();
    }

    // The document

    void import_css(std::string& text, const std::string& link, std::string& base) override
    {
        base = base.empty() ? page.Resolve(link) : Url::Resolve(base, link);
        // Sheets that import one another would never end.
        if (std::ranges::count(importedSheets, base) == 0)
            text = page.resources.Text(importedSheets.emplace_back(base)).value_or("");
    }

    void get_client_rect(Area& client) const override { client = view; }

    void get_media_features(litehtml::media_features& media) const override
    {
        media = {};
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = view.width;
        media.height = media.device_height = view.height;
        media.color = 8;
        media.resolution = 96;
    }

    void get_language(std::string& language, std::string& culture) const override
    {
        language = "zh";
        culture = "TW";
    }

    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        return nullptr;
    }
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}

    Page& page;
    Area view;
    std::vector<Layer> layers;
    std::deque<Font> fonts;
    std::optional<TextRun> run;
    std::vector<std::string> importedSheets;
    std::unique_ptr<icu::BreakIterator> letters;
};

/// One area for a block; one a line for an element that flows with the text.
void CollectAreas(const litehtml::element& element, std::vector<Area>& areas)
{
    if (!element.is_visible())
        return;
    if (element.get_display() == litehtml::display_inline)
    {
        for (int index = 0; index < static_cast<int>(element.get_children_count()); ++index)
            CollectAreas(*element.get_child(index), areas);
        return;
    }

    Area area = element.get_placement();
    area += element.get_paddings();
    if (!areas.empty() && areas.back().y == area.y && areas.back().right() == area.x)
        areas.back().width += area.width;
    else
        areas.push_back(area);
}

void AddControls(const Node& root, const Dom& dom, const litehtml::element& element,
                 const std::function<void(Dom::Id)>& onClick)
{
    if (!element.is_visible())
        return;
    if (const auto id = ParseInt(element.get_attr(Dom::IdAttribute, "")); id && dom.Has(*id) && dom[*id].IsClickable())
    {
        const std::string name = dom[*id].Attribute("id");
        std::vector<Area> areas;
        CollectAreas(element, areas);
        for (const Area& area : areas)
            root.Add(Placed(
                Node().Name(name.empty() ? Strings::Trim(dom.Text(*id)) : name).OnClick(std::bind_front(onClick, *id)),
                area));
    }
    for (int index = 0; index < static_cast<int>(element.get_children_count()); ++index)
        AddControls(root, dom, *element.get_child(index), onClick);
}

/// The body's background covers the whole view, however short the page.
Color BackgroundOf(litehtml::element& root)
{
    const litehtml::web_color none(0, 0, 0, 0);
    const auto body = root.select_one("body");
    return ColorOf(
        root.get_color("background-color", false, body ? body->get_color("background-color", false, none) : none));
}

}

Node LayOutPage(Page& page, Vec2 viewSize, const std::function<void(Dom::Id)>& onClick)
{
    const Area view(0, 0, static_cast<int>(viewSize.x / Zoom), static_cast<int>(viewSize.y / Zoom));
    const Node root = Box(Color::Clear());
    Painter painter(page, view, root);
    litehtml::context context;
    context.load_master_stylesheet(DefaultStyleSheet);

    const auto document = litehtml::document::createFromUTF8(page.dom.Html().c_str(), &painter, &context);
    document->render(view.width);
    const Area whole(0, 0, view.width, std::max(view.height, document->height()));
    document->draw(0, 0, 0, &whole);
    painter.FlushText();
    AddControls(root, page.dom, *document->root(), onClick);
    return root.Tint(BackgroundOf(*document->root()))
        .Height(std::max(viewSize.y, static_cast<float>(whole.height) * Zoom));
}

}

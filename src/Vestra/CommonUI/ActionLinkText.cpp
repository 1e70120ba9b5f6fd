/*
 * Rewrites link markup into colour tags for drawing and notes which bytes of the result each link
 * covers. A tap repeats the rewriting, asks the layout for the boxes of those bytes and raises the
 * name of the first link that is hit. Nothing is cached, so text and links cannot drift apart.
 */
#include "Vestra/CommonUI/ActionLinkText.h"

#include "Engine/Text/TextLayout.h"

namespace Vestra::CommonUI
{

namespace
{

constexpr std::string_view OpenTag = "<a href=";
constexpr std::string_view CloseTag = "</a>";

struct LinkMatch
{
    std::string_view before, name, words, after;
};

// Finds the first well-formed link. A tag with an empty name, or with white space before its ">",
// is passed over and stays in the text as written. Links do not nest: the words run to the next
// closing tag, even across another opening one.
std::optional<LinkMatch> FindLink(std::string_view text)
{
    for (auto open = text.find(OpenTag); open != std::string_view::npos; open = text.find(OpenTag, open + 1))
    {
        const auto name = open + OpenTag.size();
        const auto nameEnd = text.find_first_of("> \t\n\r\f\v", name);
        // An unfinished tag leaves nameEnd at npos. This search then fails too, and the loop ends
        // before nameEnd is used as an index.
        const auto close = text.find(CloseTag, nameEnd);
        if (close == std::string_view::npos)
            break;
        if (nameEnd > name && text[nameEnd] == '>')
        {
            return LinkMatch{text.substr(0, open), text.substr(name, nameEnd - name),
                             text.substr(nameEnd + 1, close - nameEnd - 1), text.substr(close + CloseTag.size())};
        }
    }
    return std::nullopt;
}

}

ActionLinkText::Output ActionLinkText::GetOutputText(std::string_view inputText) const
{
    Output output;
    while (const auto link = FindLink(inputText))
    {
        output.text.append(link->before).append("<color=" + actionLinkColor + ">");
        // Offsets count bytes of the output, tags included. "Go <a href=x>here</a>" with the
        // default colour puts 3 + 15 bytes before the words, so the link covers 18 to 22.
        output.links.push_back({std::string(link->name), output.text.size(), output.text.size() + link->words.size()});
        output.text.append(link->words).append("</color>");
        inputText = link->after;
    }
    output.text.append(inputText);
    return output;
}

std::string ActionLinkText::DisplayedText() const
{
    return Style().richText ? GetOutputText(GetText()).text : GetText();
}

std::vector<ActionLinkText::ActionLinkInfo> ActionLinkText::Links() const
{
    if (!Style().richText)
        return {};
    const TextLayout layout = LayOut();
    std::vector<ActionLinkInfo> links;
    for (const Output::Link& link : GetOutputText(GetText()).links)
        links.push_back({link.name, layout.BoxesOf(link.begin, link.end)});
    return links;
}

void ActionLinkText::OnPointerClick(const PointerEvent& event)
{
    const Vec2 point = event.LocalPoint(*Owner());
    for (const ActionLinkInfo& link : Links())
    {
        if (std::ranges::any_of(link.boxList, [point](const Rect& box) { return box.Contains(point); }))
        {
            // The name belongs to a list made for this tap, so a handler may change the text.
            onActionLinkClick.Raise(link.name);
            return;
        }
    }
}

}

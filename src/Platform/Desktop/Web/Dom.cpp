/*
 * Turns HTML into a flat vector of nodes that point to each other by index, and writes that tree
 * back as HTML or plain text. Gumbo parses, and `Parser` copies its result through `Append` before
 * freeing it. Nodes are added at the end and never erased, so an index stays valid for the life of
 * the `Dom`. New content goes through `RemoveChildren` first, which also raises the revision.
 */
#include "Platform/Desktop/Web/Dom.h"

#include "Engine/Data/Strings.h"

#include <gumbo.h>

#include <algorithm>
#include <span>

namespace Platform::Desktop::Web
{

namespace
{

/// Whatever nests deeper is dropped: every walk over a page is recursive.
constexpr int MaxDepth = 100;

bool IsVoid(std::string_view tag)
{
    static constexpr std::string_view tags[] = {"area",  "base", "br",   "col",    "embed", "hr", "img",
                                                "input", "link", "meta", "source", "track", "wbr"};
    return std::ranges::count(tags, tag) > 0;
}

// Gumbo keeps its lists as untyped pointers, so the caller must name the right type. The span
// borrows Gumbo's memory and ends with `gumbo_destroy_output`.
template <class T>
std::span<T*> Items(const GumboVector& vector)
{
    return {reinterpret_cast<T**>(vector.data), vector.length};
}

}

std::string EscapeHtml(std::string_view text)
{
    using Strings::Replace;
    // The ampersand goes first: replaced later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return Replace(Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;"), "\"", "&quot;");
}

struct Dom::Parser
{
    /// Without a parent the text is a whole page.
    static void Read(Dom& dom, const std::string& html, std::optional<Id> parent)
    {
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;
        // In fragment mode Gumbo still wraps the result in a root element of its own, which is why
        // `CopyChildren` skips that root below. For a whole page the root itself is copied, and
        // becomes node 0, `Root`.
        if (parent)
            options.fragment_context = GUMBO_TAG_DIV;
        GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());

        // Counts the parent and its ancestors, so that content set again and again at the deepest
        // element still meets `MaxDepth`.
        int depth = 0;
        for (auto above = parent; above; above = dom[*above].parent)
            ++depth;
        if (parent)
            CopyChildren(dom, *output->root, *parent, depth);
        else
            Copy(dom, *output->root, parent, depth);
        gumbo_destroy_output(&options, output);
    }

    static void CopyChildren(Dom& dom, const GumboNode& source, Id parent, int depth)
    {
        for (const GumboNode* child : Items<GumboNode>(source.v.element.children))
            Copy(dom, *child, parent, depth + 1);
    }

    static void Copy(Dom& dom, const GumboNode& source, std::optional<Id> parent, int depth)
    {
        if (source.type == GUMBO_NODE_TEXT || source.type == GUMBO_NODE_WHITESPACE)
            dom.Append(parent, {.text = source.v.text.text});
        // Comments end here, as do elements that are too deep, together with all they hold.
        if (source.type != GUMBO_NODE_ELEMENT || depth > MaxDepth)
            return;

        const GumboElement& element = source.v.element;
        // Gumbo's name for an unknown tag is empty, which here would mark a text. As a "span" the
        // element keeps its attributes and children.
        Node node{.tag = element.tag == GUMBO_TAG_UNKNOWN ? "span" : gumbo_normalized_tagname(element.tag)};
        for (const GumboAttribute* attribute : Items<GumboAttribute>(element.attributes))
            node.attributes[attribute->name] = attribute->value;
        // The node is appended before its children are copied, so they have its number to refer
        // to.
        CopyChildren(dom, source, dom.Append(parent, std::move(node)), depth);
    }
};

std::string Dom::Node::Attribute(const std::string& name) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

bool Dom::Node::IsClickable() const
{
    return IsLink() || hasClickListener || attributes.contains("onclick");
}

Dom::Dom(const std::string& html)
{
    Parser::Read(*this, html, std::nullopt);
}

Dom::Id Dom::Append(std::optional<Id> parent, Node node)
{
    // Nodes are reached by index, not by a kept reference, because `push_back` may move the whole
    // vector.
    const Id id = nodes.size();
    node.parent = parent;
    nodes.push_back(std::move(node));
    if (parent)
        nodes[*parent].children.push_back(id);
    return id;
}

void Dom::RemoveChildren(Id id)
{
    // The children stay in `nodes` with their own subtrees and merely lose their parent, so a
    // script that holds their numbers can still read them.
    for (const Id child : std::exchange(nodes.at(id).children, {}))
        nodes[child].parent.reset();
    ++revision;
}

void Dom::Collect(Id id, std::vector<Id>& elements) const
{
    // An element comes before its children, which gives the order of the page.
    if (!nodes[id].tag.empty())
        elements.push_back(id);
    for (const Id child : nodes[id].children)
        Collect(child, elements);
}

std::vector<Dom::Id> Dom::Elements() const
{
    std::vector<Id> elements;
    Collect(Root, elements);
    return elements;
}

void Dom::Write(Id id, bool withIds, std::string& html) const
{
    const Node& node = nodes[id];
    if (node.tag.empty())
    {
        // A parser does not decode entities inside these two, so an escaped "a > b" in a style
        // sheet would stay "a &gt; b" and no longer match.
        const std::string around = node.parent ? nodes[*node.parent].tag : "";
        html += around == "style" || around == "script" ? node.text : EscapeHtml(node.text);
        return;
    }

    html += "<" + node.tag;
    // The number lets the layout lead a drawn element back to its node. `InnerHtml` leaves it out,
    // so scripts do not see it.
    if (withIds)
        html += fmt::format(" {}=\"{}\"", IdAttribute, id);
    for (const auto& [name, value] : node.attributes)
        html += fmt::format(" {}=\"{}\"", name, EscapeHtml(value));
    html += ">";
    for (const Id child : node.children)
        Write(child, withIds, html);
    // A closing tag would be wrong here: a parser reads "</br>" as a second line break.
    if (!IsVoid(node.tag))
        html += "</" + node.tag + ">";
}

std::string Dom::Html() const
{
    // The copy starts at the root element, so the page's own doctype is lost and one is written
    // here.
    std::string html = "<!DOCTYPE html>";
    Write(Root, true, html);
    return html;
}

std::string Dom::InnerHtml(Id id) const
{
    std::string html;
    for (const Id child : nodes.at(id).children)
        Write(child, false, html);
    return html;
}

std::string Dom::Text(Id id) const
{
    // An element's own text is empty, so "<p>a<b>b</b></p>" gives "ab".
    std::string text = nodes.at(id).text;
    for (const Id child : nodes[id].children)
        text += Text(child);
    return text;
}

void Dom::SetInnerHtml(Id id, const std::string& html)
{
    // The old children must go first, or the new ones would be detached with them.
    RemoveChildren(id);
    Parser::Read(*this, html, id);
}

void Dom::SetText(Id id, std::string text)
{
    RemoveChildren(id);
    Append(id, {.text = std::move(text)});
}

void Dom::SetAttribute(Id id, const std::string& name, std::string value)
{
    nodes.at(id).attributes[name] = std::move(value);
    ++revision;
}

void Dom::MarkClickListener(Id id)
{
    nodes.at(id).hasClickListener = true;
    ++revision;
}

}

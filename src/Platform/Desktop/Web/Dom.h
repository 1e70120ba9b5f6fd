#pragma once

#include "Engine/Core/Namespaces.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Desktop::Web
{

/// A page's tree of elements, which its scripts read and change. Nodes are known by number, and keep it when they are
/// taken out of the page.
class Dom
{
public:
    using Id = std::size_t;

    struct Node
    {
        /// Empty for a text.
        std::string tag;
        std::string text;
        std::map<std::string, std::string> attributes;
        std::optional<Id> parent;
        std::vector<Id> children;
        bool hasClickListener = false;

        /// Empty when absent.
        std::string Attribute(const std::string& name) const;
        bool IsLink() const { return tag == "a" && attributes.contains("href"); }
        bool IsClickable() const;
    };

    static constexpr Id Root = 0;
    /// Carries each element's number in `Html`.
    static constexpr char IdAttribute[] = "data-dom-node";

    explicit Dom(const std::string& html);

    bool Has(Id id) const { return id < nodes.size(); }
    const Node& operator[](Id id) const { return nodes.at(id); }
    /// In the order of the page.
    std::vector<Id> Elements() const;

    std::string Html() const;
    std::string InnerHtml(Id id) const;
    std::string Text(Id id) const;

    void SetInnerHtml(Id id, const std::string& html);
    void SetText(Id id, std::string text);
    void SetAttribute(Id id, const std::string& name, std::string value);
    void MarkClickListener(Id id);

    /// Grows with every change.
    int Revision() const { return revision; }

private:
    struct Parser;

    Id Append(std::optional<Id> parent, Node node);
    void RemoveChildren(Id id);
    void Collect(Id id, std::vector<Id>& elements) const;
    void Write(Id id, bool withIds, std::string& html) const;

    std::vector<Node> nodes;
    int revision = 0;
};

std::string EscapeHtml(std::string_view text);

}

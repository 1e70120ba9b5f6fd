#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/PointerHandlers.h"
#include "Vestra/CommonUI/CommonText.h"

namespace Vestra::CommonUI
{

/// A text with links that can be tapped, written as <a href=name>words</a>. They need rich text to be on.
class ActionLinkText : public CommonText, public IPointerClickHandler
{
public:
    /// With the link's name.
    using ActionLinkClickEvent = Event<const std::string&>;

    struct ActionLinkInfo
    {
        std::string name;
        /// One for each line that the link lies on, in the text's own space.
        std::vector<Rect> boxList;
    };

    /// As the text lies now.
    std::vector<ActionLinkInfo> Links() const;

    std::string DisplayedText() const override;
    void OnPointerClick(const PointerEvent& event) override;

    std::string actionLinkColor = "#0000FF";
    ActionLinkClickEvent onActionLinkClick;

protected:
    /// The text to draw, and the bytes of it that each link covers.
    struct Output
    {
        struct Link
        {
            std::string name;
            std::size_t begin = 0, end = 0;
        };

        std::string text;
        std::vector<Link> links;
    };

    virtual Output GetOutputText(std::string_view inputText) const;
};

}

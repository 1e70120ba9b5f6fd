/*
 * Fills a title card's two texts, choosing one line or wrapping by length, and can jump its
 * animation close to the end.
 */
#include "Vestra/Story/Driver/UserInterfaces/TitleView.h"

#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"

namespace Vestra::Story::Driver
{

namespace
{

void Write(const Ref<Text>& text, std::string_view value)
{
    const std::string lines = Strings::Replace(value, "\\n", "\n");
    // A TitleText on the same object takes over, because it also sets alignment and wrapping.
    if (const Ref<TitleText> title = text->Owner()->GetComponent<TitleText>())
        title->SetText(lines);
    else
        text->SetText(lines);
}

}

void TitleView::SetTitleText(std::string_view main, std::string_view sub)
{
    Write(mainTitle, main);
    Write(subTitle, sub);
}

void TitleView::SkipToEnd()
{
    // The flag is set even if there is no animation, so later calls do nothing either way.
    if (!std::exchange(isSkip, true) && simpleAnimation)
        simpleAnimation->Seek(0.99f);
}

void TitleText::SetText(std::string value)
{
    const Ref<Text> text = Owner()->GetComponent<Text>();
    // Counts UTF-16 units over the whole text, line breaks included. With a limit of 10, 10 units
    // stay on one line and 11 wrap.
    const bool isLong = static_cast<int>(Unicode::Utf16Length(value)) > maxLettersInLine;
    text->SetText(std::move(value));
    text->SetAlignment(isLong ? multiLineAnchor : singleLineAnchor);
    text->SetWrap(isLong);
}

}

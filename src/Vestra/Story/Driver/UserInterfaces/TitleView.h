#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Text.h"

namespace Vestra::Story::Driver
{

/// A title card.
class TitleView : public Component
{
public:
    static constexpr std::string_view AnimationName = "Default";

    /// A backslash and an n stand for a line break.
    void SetTitleText(std::string_view main, std::string_view sub);
    bool IsPlaying() const { return simpleAnimation && simpleAnimation->IsPlaying(); }
    /// Only the first call counts.
    void SkipToEnd();

    Ref<Animator> simpleAnimation;
    Ref<Text> mainTitle, subTitle;

private:
    bool isSkip = false;
};

/// Sets a text on one line while it is short, and wraps it when it is not.
class TitleText : public Component
{
public:
    const std::string& GetText() const { return Owner()->GetComponent<Text>()->GetText(); }
    void SetText(std::string value);

    int maxLettersInLine = 0;
    TextAnchor singleLineAnchor = TextAnchor::MiddleCenter;
    TextAnchor multiLineAnchor = TextAnchor::MiddleLeft;
};

/// The title cards by their kinds.
class TitleInfoList : public Component
{
public:
    struct TitleInfo
    {
        std::string key;
        /// On a template.
        Ref<TitleView> view;
    };

    std::vector<TitleInfo> infoList;
};

}

/*
 * Describes toasts as data: a base with the show time and the life events, and subclasses that add
 * what the banner prints. The tap action goes in through the constructor and becomes the first
 * handler of onClick. Launchers build these as shared pointers, and the toast content casts the
 * base back to its own subclass to read them.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Render/Texture.h"

#include <string>

namespace App::Common::UI
{

/// What one toast shows, and the events of its life.
struct AbstructModelessParam
{
    static constexpr float ShowTimeSecDefault = 3;

    explicit AbstructModelessParam(Action onClickAction) { onClick.Add(std::move(onClickAction)); }
    // Also makes the type polymorphic, which the dynamic_cast in ParamAs needs.
    virtual ~AbstructModelessParam() = default;

    /// The toast's layout has the last word.
    float showTimeSec = ShowTimeSecDefault;
    Event<> onClick, onClickClose, onShowStart, onShowEnd, onHideStart, onHideEnd;
};

// Filled by position in braces, so the field order matters; without a fourth value getFlag stays
// false.
struct ModelessNotice
{
    std::string title;
    std::string message;
    TexturePtr thumbnail;
    /// Marks the thumbnail as acquired.
    bool getFlag = false;
};

struct NoticeModelessParam : AbstructModelessParam, ModelessNotice
{
    explicit NoticeModelessParam(ModelessNotice notice, Action onClickAction = {})
        : AbstructModelessParam(std::move(onClickAction)), ModelessNotice(std::move(notice))
    {
    }
};

struct CommonModelessParam : NoticeModelessParam
{
    using NoticeModelessParam::NoticeModelessParam;
};

struct CollectEventModelessParam : NoticeModelessParam
{
    using NoticeModelessParam::NoticeModelessParam;
};

struct TitleModelessParam : NoticeModelessParam
{
    using NoticeModelessParam::NoticeModelessParam;
};

// With 3 of 5 the action is replaced by an empty one; with 5 of 5 it is kept.
struct PanelChallengeModelessParam : AbstructModelessParam
{
    /// Only a cleared panel keeps the action.
    PanelChallengeModelessParam(std::string message, std::int64_t currentCount, std::int64_t clearCount,
                                Action onClickAction = {})
        : AbstructModelessParam(currentCount >= clearCount ? std::move(onClickAction) : Action()),
          message(std::move(message)), currentCount(currentCount), clearCount(clearCount)
    {
    }

    std::string message;
    std::int64_t currentCount;
    std::int64_t clearCount;
};

}

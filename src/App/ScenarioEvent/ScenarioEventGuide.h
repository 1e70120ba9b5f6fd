#pragma once

#include "Engine/Data/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace App::ScenarioEvent
{

/// The guides that an event's package carries: each a title and pages of a picture and a text.
struct ScenarioEventGuide
{
    struct MainInfo
    {
        struct GuideInfo
        {
            struct ImagesInfo
            {
                std::string Id;
                /// The picture is shared by all events, not the event's own.
                bool Common = false;
                std::string Text;
            };

            std::string Title;
            std::vector<ImagesInfo> Images;
        };

        GuideInfo EventInfo;
        GuideInfo MissionInfo;
        GuideInfo MinigameInfo;
    };

    /// Without a document, or one without "guides", there is no guide.
    explicit ScenarioEventGuide(const std::optional<JsonObject>& data = {});

    /// Whether a picture's code can name a file of the package: no way up and no separators.
    static bool IsSafeImageId(std::string_view id);

    std::optional<MainInfo> Guides;
};

}

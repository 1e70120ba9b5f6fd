#pragma once

#include "Engine/Data/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace App::CommonUI::CollectEvent
{

/// The two guides that a collect event's package carries: the partner choice's and the touch game's.
struct CollectEventGuide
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

        GuideInfo ChangePartnerInfo;
        GuideInfo TouchGameInfo;
    };

    /// Without a document there is no guide; a document without "guides" has two empty ones. A page that does not
    /// say whether its picture is shared, or whose picture's code could lead out of the package, is left out.
    explicit CollectEventGuide(const std::optional<JsonObject>& data = {});

    std::optional<MainInfo> Guides;
};

}

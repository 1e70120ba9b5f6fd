#pragma once

#include "Engine/Core/Callback.h"

#include <optional>
#include <string>

namespace App::Navigation::Collection
{

/// The collection's characters.
void ChangeScene();

}

namespace App::Navigation::CollectionSelect
{

/// One character's menu; the argument is the code itself.
void ChangeScene(std::string charaCd);

}

namespace App::Navigation::CollectionStill
{

void ChangeScene(std::string charaCd);

}

namespace App::Navigation::CollectionCard
{

void ChangeScene(std::string charaCd);

}

namespace App::Navigation::CollectionTitle
{

/// The titles of every character.
void ChangeScene();

}

namespace App::Navigation::CollectionLetter
{

void ChangeScene(std::string charaCd);

}

namespace App::Navigation::CollectionSavedStory
{

enum class TabType
{
    Main,
    Other,
    Future
};

struct SceneParam
{
    /// Lets the screen choose.
    static constexpr int UndefinedTab = -1;

    std::string charaCd;
    /// A `TabType`, or `UndefinedTab`.
    int tabIndex = UndefinedTab;
    /// A story of the Other tab to scroll to.
    std::optional<std::string> specialStoryCd;
    /// Never read.
    Action cb;
};

void ChangeScene(std::string charaCd, int tabIndex = SceneParam::UndefinedTab,
                 std::optional<std::string> specialStoryCd = {});

}

namespace App::Navigation::CollectionCommuStory
{

struct SceneParam
{
    std::string charaCd;
    /// Never read.
    Action cb;
};

void ChangeScene(std::string charaCd);

}

namespace App::Navigation::CollectionSpecialTalk
{

/// The argument is the code itself.
void ChangeScene(std::string charaCd);

}

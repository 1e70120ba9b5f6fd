#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Namespaces.h"
#include "Engine/Text/TextStyle.h"
#include "Engine/UI/Node.h"

#include <string>

// What the debug screens draw their plain texts with, and the settings of two overlays that this build keeps as data
// only.
namespace App::Debug
{

/// A plain text's look: its style and its colour.
struct GuiStyle
{
    TextStyle style;
    Color color = Color::White();
};

struct GuiStyleFactory
{
    /// The font size is the screen's width divided by `fontBaseSize`, cut to a whole number.
    static GuiStyle Create(float fontBaseSize, float r, float g, float b, float a);
};

/// A memory, frame-rate and sound overlay, switched by its preference.
struct DebugInfoView
{
    static constexpr const char* DebugInfoViewOnKey = "HtullOlmaIngnPrAsq_302607wp3o594x0w6yc465y10w8rz103";
    static constexpr int EnableDebugInfoView = 1;

    bool isShow = true;
    bool isShowSubMemory = false;
    bool isShowGc = false;
    bool isShowSystem = false;
    bool isShowEditor = false;
    float fontBaseSize = 15.175f;
    std::int64_t usedMemory = 0;
    std::int64_t maxUsedMemory = 0;
    float collectionTime = 0;
    int collectionCount = 0;
    float allocationRate = 0;
    std::int64_t lastAllocationSize = 0;
    float lastAllocationTime = -9999;
    float frameRate = 0;
    float slicedFrameRate = 0;
    float slicedFrameRateTimer = 0;
    bool isShowSound = true;
    GuiStyle textStyle;
};

/// The last lines of the log over the screen.
struct LogView
{
    static constexpr float SecondsToClearLog = 2.0f;
    static constexpr int DefaultBufferSize = 20;
    static constexpr float DefaultFontSize = 15.75f;

    int bufferSize = DefaultBufferSize;
    float fontBaseSize = DefaultFontSize;
    Color textColor = Color::White();
};

/// Tools of the avatar art, which do nothing in this build.
struct AvatarPartsExporter
{
};

struct AvatarTestManager
{
    std::string avatarObjectName;
    Ref<SceneObject> avatarObject;
    std::vector<std::string> defaultAvatarSetTextList;
    std::vector<std::string> otherAvatarSetTextList;
};

/// The bar across the bottom of a debug story player, with the code of the scene under way.
Node SceneBar(Ref<CommonText>& text);

}

#pragma once

#include "Engine/Core/Namespaces.h"

/// The reference screen that every layout is made for.
namespace Vestra::Utilities::ScreenManager
{

inline constexpr float StandardScreenWidth = 750;
inline constexpr float StandardScreenHeight = 1334;
inline constexpr float StandardAcpectRatio = StandardScreenWidth / StandardScreenHeight;

enum class DeviceWidthType
{
    Horizontal = 1,
    Vertical = 2
};

/// `Horizontal` when the screen is wider than the reference.
DeviceWidthType CurrentWidthType();
/// Canvas units per pixel.
float GetCanvasScale();

}

#pragma once

#include <string>

namespace Sandbox
{

/// The side of a vast picture: its pixels take 256 MB once decoded.
constexpr int VastSide = 8192;

/// A valid picture of `VastSide` x `VastSide` pixels, all alike, in a file of a few hundred kilobytes: a JPEG, or else
/// a PNG. Made once.
const std::string& VastPicture(bool isJpeg);

}

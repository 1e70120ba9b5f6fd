#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace Platform
{

struct SharedContent
{
    std::string text;
    /// The bytes of a PNG file; empty to share the text alone.
    std::string imagePng;
    std::string imageFileName = "Image.png";
};

class IShareSheet
{
public:
    virtual ~IShareSheet() = default;

    virtual void Share(const SharedContent& content) = 0;
};

}

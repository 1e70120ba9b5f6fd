/*
 * Offers the clipboard as plain text only, to write and to read.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace Platform
{

class IClipboard
{
public:
    virtual ~IClipboard() = default;

    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

}

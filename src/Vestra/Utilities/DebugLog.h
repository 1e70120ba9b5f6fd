/*
 * Offers two thin sets of logging helpers. Info and Error pass a finished message to Log::Write
 * with a level, while the colour helpers all go through Coloured, which builds a line from a label
 * and a value.
 */
#pragma once

#include "Engine/Core/Log.h"

namespace Vestra::Utilities::DebugLog
{

inline void Info(std::string_view message)
{
    Log::Write(LogLevel::Info, message);
}

inline void Error(std::string_view message)
{
    Log::Write(LogLevel::Error, message);
}

}

/// Plain lines with a coloured label; they show only where the log filter lets plain lines through.
namespace Vestra::Utilities::ForLogExtensions
{

template <class T>
void Coloured(std::string_view colour, const T& value, std::string_view tabMessage)
{
    // Only the label is inside the colour tag: "red", 5 and "hp" give "<color=red>hp</color>:5".
    // The value's type must be one that the log's formatting accepts.
    Log::Info("<color={}>{}</color>:{}", colour, tabMessage, value);
}

template <class T>
void Red(const T& value, std::string_view tabMessage)
{
    Coloured("red", value, tabMessage);
}

template <class T>
void Green(const T& value, std::string_view tabMessage)
{
    Coloured("green", value, tabMessage);
}

template <class T>
void Cyan(const T& value, std::string_view tabMessage)
{
    Coloured("cyan", value, tabMessage);
}

template <class T>
void Yellow(const T& value, std::string_view tabMessage)
{
    Coloured("yellow", value, tabMessage);
}

template <class T>
void Orange(const T& value, std::string_view tabMessage)
{
    Coloured("orange", value, tabMessage);
}

template <class T>
void Magenda(const T& value, std::string_view tabMessage)
{
    // The tag's colour name differs from the function's name, so search the log output for
    // FUCHSIA.
    Coloured("FUCHSIA", value, tabMessage);
}

template <class T>
void Blue(const T& value, std::string_view tabMessage)
{
    Coloured("blue", value, tabMessage);
}

}

#pragma once

#include <map>
#include <string>

enum class ZipMethod
{
    Stored,
    Deflated,
};

/// The lowest `bytes` bytes of `value`, lowest first, as ZIP's fields hold numbers.
std::string Little(std::size_t value, int bytes);

/// The bytes of a ZIP archive of these paths and contents.
std::string MakeZip(const std::map<std::string, std::string>& files, ZipMethod method = ZipMethod::Stored);

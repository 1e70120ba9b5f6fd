#pragma once

#include <map>
#include <string>

/// The bytes of a ZIP archive of these paths and contents.
std::string MakeZip(const std::map<std::string, std::string>& files);

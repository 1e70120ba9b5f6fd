#pragma once

#include "Engine/Core/Namespaces.h"

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vestra::CommonUI
{

/// A record that is filled from one line of a CSV table.
class MasterBase
{
public:
    using Row = std::map<std::string, std::string>;

    virtual ~MasterBase() = default;

    void Load(const Row& param);

protected:
    /// The property that takes a column; null when the record has none of that name.
    virtual std::string* Field(std::string_view key) = 0;

private:
    void SetField(const std::string& key, const std::string& value);
};

/// Quotes enclose commas but are never unescaped, and a comma at the end of the line starts no field.
std::vector<std::string> SplitCsvLine(std::string_view line);

/// Calls `take` for each well-formed line of a built-in table, whose first line names the columns.
void ReadCsvTable(const std::string& filePath, const std::function<void(const MasterBase::Row&)>& take);

template <std::derived_from<MasterBase> T>
class MasterTableBase
{
public:
    /// `filePath` names a built-in resource, without its ".csv".
    void Load(const std::string& filePath)
    {
        masters.clear();
        ReadCsvTable(filePath, [this](const MasterBase::Row& row) { masters.emplace_back().Load(row); });
    }

    const std::vector<T>& All() const { return masters; }

private:
    std::vector<T> masters;
};

}

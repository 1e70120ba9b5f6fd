/*
 * Reads a CSV resource and hands its lines on as rows keyed by column name. `ReadCsvTable` takes
 * the first line as the header and passes the others through `ParseLine`, which rejects those that
 * do not match it. A record takes its row through `Load`, which asks `Field` where each value
 * goes. Lines are cut before quotes are looked at, so a quoted field cannot hold a line break.
 */
#include "Vestra/CommonUI/Tools/MasterTable.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Resources.h"

namespace Vestra::CommonUI
{

namespace
{

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const auto end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // A CR LF pair counts as one break, as does a lone CR or LF; at the end of the text there
        // is none to drop.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    }
    return lines;
}

/// Where the quoted field at the start of `text` closes. Without a single quote to close it, the last doubled one
/// does; an empty body is no quoted field.
std::optional<std::size_t> ClosingQuote(std::string_view text)
{
    if (!text.starts_with('"'))
        return std::nullopt;
    std::size_t close = 0;
    // A doubled quote is stepped over as a pair: in `"a""b",c` the search passes the pair at 2 and
    // stops at 5.
    for (auto at = text.find('"', 1); at != std::string_view::npos; at = text.find('"', at + 2))
    {
        close = at;
        if (!text.substr(at).starts_with("\"\""))
            break;
    }
    return close > 1 ? std::optional(close) : std::nullopt;
}

std::optional<MasterBase::Row> ParseLine(std::string_view line, const std::vector<std::string>& headerElements)
{
    std::vector<std::string> fields = SplitCsvLine(line);
    // A line with a single field is skipped silently; a blank line has no fields and goes on to
    // the count check.
    if (fields.size() == 1)
        return std::nullopt;
    if (fields.size() != headerElements.size())
    {
        Log::Warning("can't load: {0}", line);
        return std::nullopt;
    }
    MasterBase::Row row;
    // `emplace` keeps the first value when two columns share a name.
    for (std::size_t i = 0; i < fields.size(); ++i)
        row.emplace(headerElements[i], std::move(fields[i]));
    return row;
}

}

void MasterBase::Load(const Row& param)
{
    for (const auto& [key, value] : param)
        SetField(key, value);
}

void MasterBase::SetField(const std::string& key, const std::string& value)
{
    if (std::string* field = Field(key))
        *field = value;
    else
        Log::Warning("Unknown table column: {}", key);
}

std::vector<std::string> SplitCsvLine(std::string_view line)
{
    std::vector<std::string> fields;
    while (!line.empty())
    {
        const auto close = ClosingQuote(line);
        // `"a,b",c` gives `a,b` and `c`: the quotes are left out of the field but counted in
        // `end`.
        const auto end = close ? *close + 1 : std::min(line.find(','), line.size());
        fields.emplace_back(close ? line.substr(1, *close - 1) : line.substr(0, end));
        line.remove_prefix(end);
        if (line.starts_with(','))
            line.remove_prefix(1);
    }
    return fields;
}

void ReadCsvTable(const std::string& filePath, const std::function<void(const MasterBase::Row&)>& take)
{
    const std::string file = Service<Resources>().ReadFile(filePath + ".csv").value_or("");
    const auto lines = SplitLines(std::string_view(file).substr(file.starts_with(ByteOrderMark) ? 3 : 0));
    if (lines.empty())
    {
        Log::Error("The table {} is missing or empty", filePath);
        return;
    }
    const std::vector<std::string> header = SplitCsvLine(lines.front());
    for (auto line = lines.begin() + 1; line != lines.end(); ++line)
    {
        if (const auto row = ParseLine(*line, header))
            take(*row);
    }
}

}

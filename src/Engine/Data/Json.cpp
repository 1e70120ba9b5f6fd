/*
 * Writes Boost JSON values as text and parses text into them. `Writer` walks a value recursively
 * and appends to one string, compact or indented. Parsing with a budget reads the text twice:
 * `BudgetCount` first counts values and text bytes without building anything, and the document is
 * made only if the count stays within the budget. Both passes share their options, so they refuse
 * the same depth.
 */
#include "Engine/Data/Json.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/format.h>

#include <cmath>

namespace Engine
{
namespace
{

// Also bounds the recursion of `Writer` for parsed documents.
constexpr std::size_t MaxDepth = 128;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Boost's own serializer cannot indent, and writes 0.5 as 5E-1.
class Writer
{
public:
    explicit Writer(int indentWidth) : indentWidth(indentWidth) {}

    // Moves the text out, so a `Writer` serves for one document.
    std::string Text(const Json& json)
    {
        Write(json, 0);
        return std::move(text);
    }

private:
    void Write(const Json& json, int depth)
    {
        switch (json.kind())
        {
        case boost::json::kind::object: WriteItems('{', json.get_object(), '}', depth); break;
        case boost::json::kind::array: WriteItems('[', json.get_array(), ']', depth); break;
        case boost::json::kind::double_: WriteDouble(json.get_double()); break;
        // Null, booleans, whole numbers and strings; Boost does the escaping.
        default: text += boost::json::serialize(json);
        }
    }

    // `WriteItems` gets here with the members of an object; the items of an array go to the other
    // overload.
    void Write(const boost::json::key_value_pair& member, int depth)
    {
        text += boost::json::serialize(member.key());
        text += indentWidth > 0 ? ": " : ":";
        Write(member.value(), depth);
    }

    void WriteItems(char open, const auto& items, char close, int depth)
    {
        text += open;
        const char* separator = "";
        for (const auto& item : items)
        {
            text += std::exchange(separator, ",");
            BreakLine(depth + 1);
            Write(item, depth + 1);
        }
        // An empty array stays `[]`. `[1,2]` at width 4 puts 1 and 2 on lines of their own behind
        // four spaces, and the closing bracket on a line with none.
        if (!items.empty())
            BreakLine(depth);
        text += close;
    }

    void WriteDouble(double number)
    {
        // JSON has no infinity or NaN.
        if (!std::isfinite(number))
        {
            text += "null";
            return;
        }
        const std::string digits = fmt::format("{}", number);
        text += digits;
        // Keeps 3.0 a double when it is read back, as a bare 3 would parse as an integer. 1e+20
        // has its `e` and needs nothing.
        if (digits.find_first_of(".e") == std::string::npos)
            text += ".0";
    }

    void BreakLine(int depth)
    {
        if (indentWidth > 0)
            text.append("\n").append(depth * indentWidth, ' ');
    }

    int indentWidth;
    std::string text;
};

/// Counts what a document would make, making nothing, and stops once that passes the budget.
class BudgetCount
{
public:
    // The largest `std::size_t`, so that the budget decides and not a limit of the parser's.
    static constexpr std::size_t max_object_size = -1;
    static constexpr std::size_t max_array_size = -1;
    static constexpr std::size_t max_key_size = -1;
    static constexpr std::size_t max_string_size = -1;

    explicit BudgetCount(const JsonBudget& budget) : budget(budget) {}

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code& error) { return Value(error); }
    bool on_object_end(std::size_t, boost::json::error_code&) { return true; }
    bool on_array_begin(boost::json::error_code& error) { return Value(error); }
    bool on_array_end(std::size_t, boost::json::error_code&) { return true; }
    bool on_key_part(boost::json::string_view, std::size_t n, boost::json::error_code& error)
    {
        return Text(n, false, error);
    }
    bool on_key(boost::json::string_view, std::size_t n, boost::json::error_code& error)
    {
        // A key counts as a value too: `{"a":1}` makes three values, the object, the key and the
        // number, and one byte of text.
        return Text(n, true, error) && Value(error);
    }
    bool on_string_part(boost::json::string_view, std::size_t n, boost::json::error_code& error)
    {
        return Text(n, false, error);
    }
    bool on_string(boost::json::string_view, std::size_t n, boost::json::error_code& error)
    {
        return Text(n, true, error) && Value(error);
    }
    bool on_number_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_int64(std::int64_t, boost::json::string_view, boost::json::error_code& error) { return Value(error); }
    bool on_uint64(std::uint64_t, boost::json::string_view, boost::json::error_code& error) { return Value(error); }
    bool on_double(double, boost::json::string_view, boost::json::error_code& error) { return Value(error); }
    bool on_bool(bool, boost::json::error_code& error) { return Value(error); }
    bool on_null(boost::json::error_code& error) { return Value(error); }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

private:
    // A budget of 3 lets the third value through and stops at the fourth.
    bool Value(boost::json::error_code& error) { return Within(++values <= budget.values, error); }

    /// `n` is the length of the key or string so far.
    bool Text(std::size_t n, bool isWhole, boost::json::error_code& error)
    {
        // A long string can come in parts, with `n` growing from part to part, so a part is
        // checked but not added. With 4 of 10 bytes used, a part at 5 passes, and the whole at 8
        // is refused, as 12 is too much.
        const bool within = textBytes + n <= budget.textBytes;
        if (isWhole)
            textBytes += n;
        return Within(within, error);
    }

    static bool Within(bool within, boost::json::error_code& error)
    {
        // The error stops the parser. Which one it is does not matter, as `IsWithin` asks only
        // whether there is one.
        if (!within)
            error = boost::json::error::exception;
        return within;
    }

    JsonBudget budget;
    std::size_t values = 0;
    std::size_t textBytes = 0;
};

boost::json::parse_options Options()
{
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    return options;
}

bool IsWithin(std::string_view text, const JsonBudget& budget)
{
    boost::json::basic_parser<BudgetCount> counter(Options(), budget);
    boost::json::error_code error;
    // `false` says that no more text follows. Malformed JSON can fail here too, which gives the
    // caller the same empty result as the full parse.
    counter.write_some(false, text.data(), text.size(), error);
    return !error;
}

}

std::optional<Json> ParseJson(std::string_view text, const JsonBudget& budget)
{
    // The mark is cut for the count alone; the other overload gets the whole text and cuts it
    // itself.
    if (!IsWithin(text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text, budget))
        return std::nullopt;
    return ParseJson(text);
}

std::optional<Json> ParseJson(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    const boost::json::parse_options options = Options();
    boost::json::error_code error;
    Json json = boost::json::parse(text, error, {}, options);
    if (error)
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string WriteJson(const Json& json)
{
    return Writer(0).Text(json);
}

std::string WriteJsonIndented(const Json& json)
{
    return Writer(4).Text(json);
}

}

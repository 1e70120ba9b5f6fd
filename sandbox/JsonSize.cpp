/*
 * Counts the values in a JSON text without building them. BuildsAtMost runs Boost.JSON's
 * basic_parser with a Counter as its handler; the parser reports each value and key, and the
 * Counter stops it at the first one past the bound.
 */
#include "sandbox/JsonSize.h"

#include <boost/json/basic_parser_impl.hpp>

#include <limits>

namespace Sandbox
{
namespace
{

using boost::json::error_code;
using boost::json::string_view;

/// Counts the values as the parser meets them, and stops it once they pass the bound.
class Counter
{
public:
    // basic_parser requires these four limits of its handler. At their maximum they never end a
    // parse, which leaves the count as the bound.
    static constexpr std::size_t max_object_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_array_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_key_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_string_size = std::numeric_limits<std::size_t>::max();

    explicit Counter(std::size_t most) : left(most) {}

    bool Exceeded() const { return exceeded; }

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_array_begin(error_code& error) { return Count(error); }
    bool on_array_end(std::size_t, error_code&) { return true; }
    bool on_object_begin(error_code& error) { return Count(error); }
    bool on_object_end(std::size_t, error_code&) { return true; }
    // A long string may arrive in parts before its closing on_string, so parts are not counted, or
    // one string would count several times.
    bool on_string_part(string_view, std::size_t, error_code&) { return true; }
    bool on_string(string_view, std::size_t, error_code& error) { return Count(error); }
    bool on_key_part(string_view, std::size_t, error_code&) { return true; }
    // Keys count too, so {"a":1} comes to three: the object, the key and the number.
    bool on_key(string_view, std::size_t, error_code& error) { return Count(error); }
    bool on_number_part(string_view, error_code&) { return true; }
    bool on_int64(std::int64_t, string_view, error_code& error) { return Count(error); }
    bool on_uint64(std::uint64_t, string_view, error_code& error) { return Count(error); }
    bool on_double(double, string_view, error_code& error) { return Count(error); }
    bool on_bool(bool, error_code& error) { return Count(error); }
    bool on_null(error_code& error) { return Count(error); }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }

private:
    // With a bound of 2, the first two calls bring left to 0 and the third sets exceeded. Testing
    // before subtracting also keeps the unsigned count from wrapping when the bound is 0.
    bool Count(error_code& error)
    {
        if (left > 0)
        {
            --left;
            return true;
        }
        exceeded = true;
        // A handler that returns false must set an error. Which one does not matter here, since
        // BuildsAtMost asks only Exceeded.
        error = boost::json::error::exception;
        return false;
    }

    std::size_t left;
    bool exceeded = false;
};

}

bool BuildsAtMost(std::string_view json, std::size_t values)
{
    boost::json::parse_options options;
    // The parser's default depth limit would end the parse of a deeply nested text early, with the
    // rest of its values uncounted.
    options.max_depth = std::numeric_limits<std::size_t>::max();
    boost::json::basic_parser<Counter> parser(options, values);
    error_code error;
    // The false says that no more text follows. The error is not looked at, so a malformed text
    // gives true unless the bound was passed before the fault.
    parser.write_some(false, json.data(), json.size(), error);
    return !parser.handler().Exceeded();
}

}

/*
 * Parses an answer as an envelope and copies the refusal's fields out of its header.
 */
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

#include "Vestra/HTTPCommunication/Response.h"
#include "Vestra/Utilities/DictExtension.h"

namespace Vestra::HTTPCommunication
{

WWWRecoverableError WWWRecoverableError::FromAnswer(std::string_view text)
{
    using namespace Utilities::DictExtension;
    // Text that does not parse counts as an empty header, so `status` is empty and `WWWErrorModal`
    // falls back on the HTTP status.
    const JsonObject header = ResponseBody::Parse(text).value_or(ResponseBody{}).header;
    return {.status = GetAsString(header, "status"),
            .name = GetAsString(header, "error_name"),
            .message = GetAsString(header, "error_msg"),
            .timestamp = GetAsLong(header, "timestamp"),
            .timeZoneOffset = GetAsLong(header, "timezone_offset")};
}

}

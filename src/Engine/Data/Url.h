#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

/// The pieces of an absolute address, still escaped. Scheme and host are in lower case.
struct Url
{
    std::string scheme;
    std::string host;
    std::optional<int> port;
    std::string path;
    std::string query;
    std::string fragment;

    /// Empty for a text without a scheme, with control characters or with a bad port.
    static std::optional<Url> Parse(std::string_view address);
    /// An http or https address with a host.
    static bool IsWeb(std::string_view address);
    /// "scheme://host:port" of a web address, with the port always given; empty for any other.
    static std::string OriginOf(std::string_view address);
    /// The address that a link on the page `base` leads to.
    static std::string Resolve(std::string_view base, std::string_view link);

    /// Form escaping: a space becomes "+".
    static std::string Escape(std::string_view text);
    /// Escapes all but letters, digits and -._~ ; a space becomes "%20".
    static std::string EscapeData(std::string_view text);
    /// Escapes only what no address may hold (spaces, bytes beyond ASCII), so a whole address stays usable.
    static std::string EscapeAddress(std::string_view address);
    /// Reads "+" as a space. A "%" that starts no escape stays.
    static std::string Unescape(std::string_view text);
    /// Leaves "+" alone.
    static std::string UnescapeData(std::string_view text);

    /// The unescaped names and values of "a=1&b=2", in order.
    static std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query);
    std::optional<std::string> QueryValue(std::string_view name) const;
};

}

/*
 * Splits absolute addresses into pieces, resolves links against a page, and escapes and unescapes
 * text. Parse checks the scheme, then cuts from the back of the address to the front and leaves
 * host and port to ReadAuthority. IsWeb, OriginOf and Resolve all build on Parse. The pieces stay
 * escaped until ParseQuery decodes names and values, which QueryValue then searches.
 */
#include "Engine/Data/Url.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Engine
{
namespace
{

constexpr auto NotFound = std::string_view::npos;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsPlain(char c, std::string_view others)
{
    return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != NotFound;
}

std::string EscapeAllBut(std::string_view text, std::string_view kept)
{
    std::string escaped;
    for (const char c : text)
    {
        if (IsPlain(c, kept))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

/// Cuts `text` at the first `mark` and returns what followed it.
std::string_view CutTail(std::string_view& text, char mark)
{
    const std::size_t at = text.find(mark);
    const std::string_view tail = at == NotFound ? "" : text.substr(at + 1);
    // Without a mark `at` is npos, so the whole text stays and the tail is empty.
    text = text.substr(0, at);
    return tail;
}

bool HasScheme(std::string_view address)
{
    const std::size_t colon = address.find(':');
    // A colon was found, so the address has a first character to look at.
    return colon != NotFound && IsLetter(address[0]) &&
           std::ranges::all_of(address.substr(0, colon), [](char c) { return IsPlain(c, "+-."); });
}

bool ReadAuthority(std::string_view authority, Url& url)
{
    // Drops any user name and password. Without an "@", npos + 1 wraps to 0 and nothing is
    // removed.
    authority.remove_prefix(authority.rfind('@') + 1);
    // An IPv6 host has colons of its own: "[::1]" ends with a bracket and so has no port, while
    // "[::1]:80" is cut at its last colon.
    if (const std::size_t colon = authority.rfind(':'); colon != NotFound && !authority.ends_with(']'))
    {
        url.port = ParseInt(authority.substr(colon + 1));
        if (!url.port || *url.port < 0 || *url.port > 65535)
            return false;
        authority = authority.substr(0, colon);
    }
    url.host = Strings::ToLower(authority);
    return authority.find_first_of("\\ ") == NotFound;
}

}

std::optional<Url> Url::Parse(std::string_view address)
{
    // Compared as unsigned, since bytes beyond ASCII could be negative as plain char and pass for
    // control characters.
    if (!HasScheme(address) || std::ranges::any_of(address, [](unsigned char c) { return c < ' '; }))
        return std::nullopt;

    Url url;
    url.fragment = CutTail(address, '#');
    url.query = CutTail(address, '?');
    std::string_view rest = CutTail(address, ':');
    url.scheme = Strings::ToLower(address);
    if (rest.starts_with("//"))
    {
        // Without a slash the authority takes all the rest and the path stays empty.
        const std::size_t pathStart = std::min(rest.find('/', 2), rest.size());
        if (!ReadAuthority(rest.substr(2, pathStart - 2), url))
            return std::nullopt;
        rest.remove_prefix(pathStart);
    }
    url.path = rest;
    return url;
}

bool Url::IsWeb(std::string_view address)
{
    const auto url = Parse(address);
    return url && (url->scheme == "http" || url->scheme == "https") && !url->host.empty();
}

std::string Url::OriginOf(std::string_view address)
{
    if (!IsWeb(address))
        return {};
    const Url url = *Parse(address);
    return url.scheme + "://" + url.host + ":" + std::to_string(url.port.value_or(url.scheme == "https" ? 443 : 80));
}

std::string Url::Resolve(std::string_view base, std::string_view link)
{
    const auto page = Parse(base);
    if (!page || HasScheme(link))
        return std::string(link);
    if (link.starts_with("//"))
        return fmt::format("{}:{}", page->scheme, link);
    if (link.empty() || link[0] == '#' || link[0] == '?')
        return fmt::format("{}{}", base.substr(0, base.find_first_of(link.starts_with('?') ? "?#" : "#")), link);

    // The link's query and fragment are set aside so that dots and slashes in them are not
    // normalized as path.
    const std::string_view linkPath = link.substr(0, link.find_first_of("?#"));
    // On the page path "/a/b", "../c" joins to "/a/../c" and ends as "/c". A link path that starts
    // with "/" replaces the page's path altogether.
    const auto path = std::filesystem::path(page->path.empty() ? "/" : page->path).remove_filename() / linkPath;
    return fmt::format("{}://{}{}{}{}", page->scheme, page->host, page->port ? fmt::format(":{}", *page->port) : "",
                       path.lexically_normal().generic_string(), link.substr(linkPath.size()));
}

std::string Url::Escape(std::string_view text)
{
    // Spaces pass the first step and turn into "+" afterwards. A real plus is "%2B" by then, so
    // the two stay apart: "a b+c" gives "a+b%2Bc".
    return Strings::Replace(EscapeAllBut(text, "-._* "), " ", "+");
}

std::string Url::EscapeData(std::string_view text)
{
    return EscapeAllBut(text, "-._~");
}

std::string Url::EscapeAddress(std::string_view address)
{
    // "%" is kept, so escapes already in the address are not escaped twice.
    return EscapeAllBut(address, "-._~:/?#[]@!$&'()*+,;=%");
}

std::string Url::Unescape(std::string_view text)
{
    // The plus signs must go first, or one decoded from "%2B" would become a space as well.
    return UnescapeData(Strings::Replace(text, "+", " "));
}

std::string Url::UnescapeData(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        // Shorter than two near the end of the text, so a cut-off "%4" is copied as it stands,
        // while "%41" becomes "A".
        const std::string_view digits = text.substr(at + 1, 2);
        if (text[at] == '%' && digits.size() == 2 && digits.find_first_not_of("0123456789abcdefABCDEF") == NotFound)
        {
            plain += static_cast<char>(*ParseHex(digits));
            at += 2;
        }
        else
            plain += text[at];
    }
    return plain;
}

std::vector<std::pair<std::string, std::string>> Url::ParseQuery(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& piece : Strings::Split(query, "&", Strings::Empty::Drop))
    {
        std::string_view name = piece;
        // Split before unescaping, so "%26" and "%3D" stay part of a value. "a=b=c" gives the
        // value "b=c", and a lone "a" gives an empty one.
        const std::string_view value = CutTail(name, '=');
        pairs.emplace_back(Unescape(name), Unescape(value));
    }
    return pairs;
}

std::optional<std::string> Url::QueryValue(std::string_view name) const
{
    // The first of several equal names wins, and `name` is compared in its unescaped form.
    for (const auto& [key, value] : ParseQuery(query))
        if (key == name)
            return value;
    return std::nullopt;
}

}

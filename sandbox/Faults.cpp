/*
 * Damages a finished answer, either by changing its JSON or by changing its bytes. `Reshaped`
 * parses the text, applies a shape fault to the data of a batch's results or to the members of
 * another document, and writes it out again. The dense faults count the lists first, so that all
 * of them share one byte budget. `SpoiledAnswer` instead fixes a layout in its constructor: the
 * answer's own bytes, a lead, a repeated filler and an ending. `Read` then computes whatever range
 * is asked for from that layout, so pieces may be read in any order or repeatedly.
 */
#include "sandbox/Faults.h"

#include "sandbox/Pictures.h"

#include <array>

namespace Sandbox
{
namespace
{

/// Tens of megabytes: far beyond the largest answer of the sample game, a few hundred kilobytes.
constexpr std::size_t HugeBytes = 64 << 20;
constexpr std::size_t PaddingBytes = 4 << 10;
constexpr std::size_t FlippedBytes = 8;
/// Garbage for an answer that has fewer bytes.
constexpr std::size_t LeastGarbage = 64;
/// What the lists of a dense answer take in all: far more entries than any list of the game has, in far fewer bytes
/// than a client takes.
constexpr std::size_t DenseBytes = 6 << 20;
/// Few entries, but each list lies at a place whose name is megabytes long.
constexpr std::size_t LongKeyBytes = 2 << 20;
constexpr std::size_t ListsUnderLongKey = 800;

Json Reshape(const Json& value, Fault fault);

// `Fault::Lists` drops the keys and leaves an array of the values. `Fault::Fields` drops every
// other member, beginning with the first: a, b, c leaves b, and an object with one member becomes
// empty. Other faults keep the keys and change what is beneath them.
Json ReshapeObject(const JsonObject& object, Fault fault)
{
    if (fault == Fault::Lists)
    {
        JsonArray values;
        for (const auto& member : object)
            values.push_back(Reshape(member.value(), fault));
        return values;
    }
    JsonObject reshaped;
    bool keeps = fault != Fault::Fields;
    for (const auto& member : object)
    {
        if (keeps || fault != Fault::Fields)
            reshaped[member.key()] = Reshape(member.value(), fault);
        keeps = !keeps;
    }
    return reshaped;
}

// Under `Fault::Types` 5 becomes the string "5". Under `Fault::Negative` the result is below zero
// even for 0, hence the extra 1: 0 gives -1, 5 gives -6 and 2.5 gives -3.5.
Json ReshapeNumber(const Json& number, Fault fault)
{
    switch (fault)
    {
    case Fault::Nulls: return nullptr;
    case Fault::Types: return Json(WriteJson(number));
    case Fault::Negative:
        if (number.is_double())
            return -std::abs(number.get_double()) - 1;
        if (number.is_int64())
            return number.get_int64() < 0 ? number.get_int64() : -number.get_int64() - 1;
        // Halving first makes the value fit a signed 64-bit integer: the largest unsigned value
        // becomes 2^63 - 1, and the result is then exactly the lowest signed value.
        return -static_cast<std::int64_t>(number.get_uint64() >> 1) - 1;
    default: return number;
    }
}

Json Reshape(const Json& value, Fault fault)
{
    switch (value.kind())
    {
    case boost::json::kind::object: return ReshapeObject(value.get_object(), fault);
    case boost::json::kind::array:
    {
        JsonArray reshaped;
        for (const Json& item : value.get_array())
            reshaped.push_back(Reshape(item, fault));
        return reshaped;
    }
    case boost::json::kind::string:
        // A string turns into its length in bytes, so "abc" becomes 3, while a boolean below turns
        // into its text.
        return fault == Fault::Nulls   ? Json(nullptr)
               : fault == Fault::Types ? Json(static_cast<std::int64_t>(value.get_string().size()))
                                       : value;
    case boost::json::kind::bool_:
        return fault == Fault::Nulls ? Json(nullptr) : fault == Fault::Types ? Json(WriteJson(value)) : value;
    case boost::json::kind::null: return value;
    default: return ReshapeNumber(value, fault);
    }
}

bool IsDenseFault(Fault fault)
{
    // Depends on the order of the enumerators, as `IsShapeFault` does: a fault inserted between
    // the two bounds joins the group.
    return fault >= Fault::Zeros && fault <= Fault::Keys;
}

void AddListsUnderALongKey(Json& value)
{
    JsonObject* object = value.if_object();
    if (!object)
        return;
    JsonObject lists;
    for (std::size_t index = 0; index < ListsUnderLongKey; ++index)
        lists[std::to_string(index)] = JsonArray{};
    (*object)[std::string(LongKeyBytes, 'k')] = std::move(lists);
}

/// The lists that are no entry of another list.
std::size_t CountLists(const Json& value)
{
    // A list inside a list is not counted, because `Densen` replaces the outer list without
    // descending into it. The two must agree, or the shares would not add up to the budget.
    if (value.is_array())
        return 1;
    std::size_t count = 0;
    if (const JsonObject* object = value.if_object())
        for (const auto& member : *object)
            count += CountLists(member.value());
    return count;
}

// `Fault::Copies` repeats the list's own entries; otherwise, or when that list is empty, a single
// 0 or empty object is repeated.
JsonArray Densened(const JsonArray& list, Fault fault, std::size_t bytes)
{
    JsonArray own;
    if (fault == Fault::Copies)
        own = list;
    if (own.empty())
        own.push_back(fault == Fault::Zeros ? Json(0) : Json(JsonObject{}));
    std::size_t ownBytes = 0;
    for (const Json& entry : own)
        ownBytes += WriteJson(entry).size() + 1;
    // The size is estimated from the written entries plus a comma each. For three entries of 300
    // bytes together and a share of 1000, three rounds fit, which makes nine entries. The minimum
    // of one round keeps a list that is already larger than its share whole.
    const std::size_t count = std::max<std::size_t>(bytes / ownBytes, 1) * own.size();
    JsonArray dense;
    dense.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        dense.push_back(own[index % own.size()]);
    return dense;
}

void Densen(Json& value, Fault fault, std::size_t bytes)
{
    if (const JsonArray* list = value.if_array())
        value = Densened(*list, fault, bytes);
    else if (JsonObject* object = value.if_object())
        for (auto& member : *object)
            Densen(member.value(), fault, bytes);
}

/// Each list gets its share of `DenseBytes`.
void DensenAll(std::span<Json*> values, Fault fault)
{
    if (fault == Fault::Keys)
    {
        // Just the first value receives the long key, so its megabytes are spent once however many
        // results there are.
        if (!values.empty())
            AddListsUnderALongKey(*values.front());
        return;
    }
    // Counted over all values before any is changed: three lists among two results get 2 MiB each.
    // The minimum of 1 below avoids dividing by zero when there is no list.
    std::size_t lists = 0;
    for (const Json* value : values)
        lists += CountLists(*value);
    for (Json* value : values)
        Densen(*value, fault, DenseBytes / std::max<std::size_t>(lists, 1));
}

/// Each result keeps its action.
void ReshapeResults(JsonArray& results, Fault fault)
{
    if (IsDenseFault(fault))
    {
        // The pointers stay valid because `results` itself is not resized while they are in use.
        // Results without data are left alone here, whereas the other faults reshape them whole.
        std::vector<Json*> data;
        for (Json& result : results)
            if (JsonObject* fields = result.if_object(); fields && fields->contains("data"))
                data.push_back(&fields->at("data"));
        return DensenAll(data, fault);
    }
    for (Json& result : results)
    {
        if (JsonObject* fields = result.if_object(); fields && fields->contains("data"))
            (*fields)["data"] = Reshape(fields->at("data"), fault);
        else
            result = Reshape(result, fault);
    }
}

char GarbageAt(std::size_t offset)
{
    // Depends on the offset alone, so a range gives the same bytes however it is cut into pieces.
    return static_cast<char>((offset * 0x9E3779B97F4A7C15ULL) >> 56);
}

/// `text` without its closing brace, when it is one JSON object.
std::optional<std::size_t> ClosingBrace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
    // The test for npos must precede the indexing, since text that is blank has no first
    // character. Parsing, the costly test, comes last.
    if (first == std::string_view::npos || text[first] != '{' || text[last] != '}' || !ParseJson(text))
        return std::nullopt;
    return last;
}

}

bool IsShapeFault(Fault fault)
{
    return fault >= Fault::Nulls && fault <= Fault::Keys;
}

std::string Reshaped(std::string_view answer, Fault fault)
{
    std::optional<Json> parsed = ParseJson(answer);
    if (!parsed)
        return "[]";
    JsonObject* envelope = parsed->if_object();
    if (!envelope && IsDenseFault(fault))
    {
        Json* whole = &*parsed;
        DensenAll({&whole, 1}, fault);
        return WriteJson(*parsed);
    }
    if (!envelope)
        return WriteJson(Reshape(*parsed, fault));
    for (auto& member : *envelope)
    {
        if (member.key() == "header")
            continue;
        if (JsonArray* results = member.value().if_array(); results && member.key() == "response")
            ReshapeResults(*results, fault);
        else
            member.value() = Reshape(member.value(), fault);
    }
    return WriteJson(*parsed);
}

SpoiledAnswer::SpoiledAnswer(std::size_t size, Reader read, std::optional<Fault> fault, std::string_view text)
    : read(std::move(read)), fault(fault), kept(size)
{
    switch (fault.value_or(Fault::Drop))
    {
    // Fills up to the least length: 10 own bytes get 54 more, and 100 get none. `Mangle` later
    // overwrites them all.
    case Fault::Garbage: filler = LeastGarbage - std::min(size, LeastGarbage); break;
    case Fault::Huge:
        filler = HugeBytes;
        // The filler goes inside the object so that the result remains valid JSON: {"a":1} becomes
        // {"a":1,"filler":[0,0,...,0]}. An empty object needs no comma before the new member.
        // `HugeBytes` is even, so the filler stops after a whole "0," and the ending can supply
        // the last 0. Any other text is followed by spaces.
        if (const std::optional<std::size_t> brace = ClosingBrace(text))
        {
            const bool isEmpty = text.substr(0, *brace).find_last_not_of(" \t\r\n{") == std::string_view::npos;
            kept = *brace;
            lead = isEmpty ? R"("filler":[)" : R"(,"filler":[)";
            unit = "0,";
            ending = "0]}";
        }
        else
            unit = " ";
        break;
    // The announced length shrinks too, unlike `Fault::Truncate`, where `Size` stays whole and
    // `End` is halved.
    case Fault::Short: kept = size / 2; break;
    case Fault::Padded: filler = PaddingBytes; break;
    case Fault::Empty: kept = 0; break;
    case Fault::Vast:
    {
        std::array<char, 2> start{};
        // `this->read` is needed because the parameter of that name has been moved from. A JPEG
        // file starts with the bytes FF D8; an answer that is too short or cannot be read counts
        // as no JPEG.
        const bool isJpeg =
            size >= start.size() && this->read(0, start) && start == std::array<char, 2>{'\xFF', '\xD8'};
        kept = 0;
        lead = VastPicture(isJpeg);
        break;
    }
    default: break;
    }
}

// The range must lie within `Size()`; past it, `ending.at` throws. With 100 kept bytes, a read of
// 20 at offset 90 takes 10 from the reader and 10 from `AfterKept(0)` on.
bool SpoiledAnswer::Read(std::size_t offset, std::span<char> bytes) const
{
    const std::size_t own = offset < kept ? std::min(bytes.size(), kept - offset) : 0;
    if (own > 0 && !read(offset, bytes.first(own)))
        return false;
    for (std::size_t index = own; index < bytes.size(); ++index)
        bytes[index] = AfterKept(offset + index - kept);
    Mangle(offset, bytes);
    return true;
}

char SpoiledAnswer::AfterKept(std::size_t offset) const
{
    if (offset < lead.size())
        return lead[offset];
    offset -= lead.size();
    return offset < filler ? unit[offset % unit.size()] : ending.at(offset - filler);
}

void SpoiledAnswer::Mangle(std::size_t offset, std::span<char> bytes) const
{
    if (fault == Fault::Garbage)
        for (std::size_t index = 0; index < bytes.size(); ++index)
            bytes[index] = GarbageAt(offset + index);
    if (fault != Fault::Flipped)
        return;
    // Spread over the answer: the middle of each of its eighths.
    const std::size_t stride = std::max<std::size_t>(Size() / FlippedBytes, 1);
    // For 87 bytes the stride is 10, and the offsets 5, 15 and so on to 75 are inverted; the
    // second condition excludes a ninth at 85. Below 8 bytes the stride is 1 and all of them are
    // inverted.
    for (std::size_t index = 0; index < bytes.size(); ++index)
        if (const std::size_t at = offset + index; at % stride == stride / 2 && at / stride < FlippedBytes)
            bytes[index] = static_cast<char>(~bytes[index]);
}

}

// libFuzzer's entry points. The environment variable FUZZ_TARGET chooses the target.

#include "tools/fuzz/JsonMutator.h"
#include "tools/fuzz/Targets.h"

#include <cstdlib>

// libFuzzer defines this: it changes the bytes in place, to at most the capacity, and returns the
// new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace
{

using namespace Fuzz;

const Target& Chosen()
{
    static const char* name = std::getenv("FUZZ_TARGET");
    static const Target& target = FindTarget(name ? name : "");
    return target;
}

std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

void MutateBytes(std::string& text)
{
    // The 32 spare bytes let the text grow: 10 bytes are changed in a buffer of 42, then cut to
    // the size returned.
    const std::size_t size = text.size();
    text.resize(size + 32);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One device serves all inputs of the process, so a target that does not restart it meets what
    // earlier inputs left.
    static Device device;
    Chosen().run(device, AsText(data, size));
    device.FinishSaves();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    std::minstd_rand random(seed);
    std::optional<Json> document = Chosen().takesJson && random() % 8 ? ParseJson(AsText(data, size)) : std::nullopt;
    if (document)
    {
        MutateJson(*document, random, MutateBytes);
        // Nothing is copied to data before the length is known to fit, so a document that came out
        // too long falls through to the byte mutation with the input still whole.
        if (const std::string text = WriteJson(*document); text.size() <= capacity)
            return std::ranges::copy(text, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, capacity);
}

// Fontconfig keeps offsets in place of pointers, so what a live configuration holds looks leaked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

// The inputs that once found a fault, each in the folder named after its target, read again as the fuzzer read them.

#include "Engine/Data/Files.h"
#include "tools/fuzz/Targets.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

std::set<std::filesystem::path> FilesIn(const std::filesystem::path& folder)
{
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.is_regular_file())
            files.insert(entry.path());
    }
    return files;
}

TEST(FuzzFindings, EachInputThatOnceFoundAFaultIsReadSafely)
{
    Fuzz::Device device;
    int replayed = 0;
    for (const auto& folder : std::filesystem::directory_iterator(FINDINGS_FOLDER))
    {
        const Fuzz::Target& target = Fuzz::FindTarget(folder.path().filename().string());
        for (const std::filesystem::path& input : FilesIn(folder.path()))
        {
            SCOPED_TRACE(input.string());
            EXPECT_NO_THROW(target.run(device, Engine::Files::Read(input).value()));
            device.FinishSaves();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

}

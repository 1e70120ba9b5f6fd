/*
 * Draws each chosen sample in a child process and gathers the results into a folder with an index
 * page. `WriteGallery` hands the samples to `Workers`, which forks for each and keeps no more
 * running than its limit. The child runs `Picture`, and its exit status is the only result that
 * comes back to the parent; the picture goes to the folder and the problems to the error stream.
 */
#include "tools/playtest/Gallery.h"
#include "tools/playtest/View.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Strings.h"
#include "tools/playtest/Samples.h"

#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Playtest
{

namespace
{

// True only when no problem was found. A sample can thus fail although its picture was written:
// the checks of its texts and the player's own errors count as much as an exception.
bool Picture(const Sample& sample, const std::filesystem::path& folder)
{
    LocalServer server;
    Player player(server, {});
    std::vector<std::string> problems;
    try
    {
        sample.Show(player);
    }
    catch (const std::exception& error)
    {
        // Kept as a problem rather than passed on, so that the shot and the checks below still
        // run.
        problems.push_back(error.what());
    }
    // Also after a failure: the picture often tells why.
    player.Shot(folder / (sample.name + ".png"));
    // A text that stands out too little from what is drawn under it cannot be read.
    for (const View::DimText& dim : View::DimTexts())
    {
        std::ostringstream line;
        line << "reads dim: ";
        View::PrintTo(dim, &line);
        problems.push_back(line.str());
    }
    for (const std::string& text : View::UnfilledFormats())
        problems.push_back("shows a format unfilled: " + text);
    for (const std::string& text : View::UnseparatedNumbers())
        problems.push_back("shows a figure without its thousands' separator: " + text);
    for (const std::string& text : View::OverflowingTexts())
        problems.push_back("runs past its place: " + text);
    // Nor does a word that wraps in its middle.
    for (const std::string& text : View::WordsBrokenAcrossLines())
        problems.push_back("wraps inside a word: " + text);
    std::ranges::copy(player.Errors(), std::back_inserter(problems));
    for (const std::string& problem : problems)
        fmt::print(stderr, "{}: {}\n", sample.name, problem);
    return problems.empty();
}

/// Each picture is taken in a process of its own, so that they run side by side and a crash costs only one.
class Workers
{
public:
    explicit Workers(int limit) : limit(limit) {}

    void Start(const std::string& name, const std::function<bool()>& work)
    {
        // With a limit of 4, the fifth start waits here until one of the first four has ended.
        if (std::ssize(running) >= limit)
            WaitForOne();
        const pid_t child = fork();
        if (child < 0)
            throw Failure("cannot start a process");
        // The child must end here: if it returned, it would go on through the caller's loop and
        // start samples of its own.
        if (child == 0)
            std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
        running[child] = name;
    }

    /// The names of those that failed.
    std::vector<std::string> Finish()
    {
        while (!running.empty())
            WaitForOne();
        return failed;
    }

private:
    void WaitForOne()
    {
        int status = 0;
        // `wait` gives whichever child ended first, so the failed names come in the order of
        // ending, not of starting. Extracting takes the name out of the running ones and hands it
        // over in one step; a process that isn't listed gives an empty node and is passed over.
        // The status is also other than 0 when a signal ended the child, so a crash counts as a
        // failure.
        const auto ended = running.extract(wait(&status));
        if (ended && status != 0)
            failed.push_back(ended.mapped());
    }

    int limit;
    std::map<pid_t, std::string> running;
    std::vector<std::string> failed;
};

std::string IndexPage(const std::vector<std::string>& names)
{
    std::string page = "<!doctype html><meta charset=utf-8><title>Gallery</title>\n"
                       "<style>body{font:14px sans-serif;background:#f4efe8}figure{display:inline-block;margin:8px}"
                       "img{width:250px;display:block}</style>\n";
    for (const std::string& name : names)
        page += fmt::format("<figure><a href='{0}.png'><img src='{0}.png' alt=''></a>{0}</figure>\n", name);
    return page;
}

}

bool WriteGallery(const std::filesystem::path& folder, const std::string& only, int jobs)
{
    std::filesystem::create_directories(folder);
    Workers workers(jobs);
    std::vector<std::string> names;
    for (const auto& [name, sample] : AllSamples())
    {
        if (!Strings::Contains(name, only))
            continue;
        names.push_back(name);
        // Capturing by reference is enough, since the work runs in the child before `Start` could
        // return there.
        workers.Start(name, [&] { return Picture(sample, folder); });
    }
    const std::vector<std::string> failed = workers.Finish();
    fmt::print("{} pictures in {}\n", names.size(), folder.string());
    if (!failed.empty())
        fmt::print("failed: {}\n", Strings::Join(failed, ", "));
    // The index is written first, so it exists even when samples failed, and it lists those too.
    return Files::Write(folder / "index.html", IndexPage(names)) && failed.empty();
}

}

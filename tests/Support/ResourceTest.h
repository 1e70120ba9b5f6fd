/*
 * Publishes zip packages on the scripted server and drives the client's download manager against
 * them. Publish serves each partition as an archive and as loose files, then gives the client an
 * index that points to them. Download runs one package download to its end and returns the status
 * it reported. Progress gathers in members that are not reset between downloads, so the counts of
 * two runs add up.
 */
#pragma once

#include "Support/MakeZip.h"
#include "Support/NetworkTest.h"
#include "Vestra/ResourceData/ResourceDataDownloadManager.h"

/// A scripted server that also publishes resource packages.
class ResourceTest : public NetworkTest
{
protected:
    using DownloadResult = Vestra::ResourceData::DownloadStatus::Status;

    struct Published
    {
        std::string code;
        int number = 1;
        std::map<std::string, std::string> files;
        int version = 1;
        int expiredAt = 0;
        bool isFolder = false;
    };

    /// Replaces the manifest, on the server and in the client. A partition lies at "/<code>/<number>".
    void Publish(const std::vector<Published>& partitions)
    {
        using namespace Engine;
        JsonArray index;
        for (const Published& partition : partitions)
        {
            const std::string path = fmt::format("/{}/{}", partition.code, partition.number);
            const std::string archive = MakeZip(partition.files);
            server.Serve(path, {.body = archive});
            // A name is appended as it stands, so it needs its own leading slash: "/a.txt" in
            // partition "/x/1" is served at "/x/1/a.txt".
            for (const auto& [name, bytes] : partition.files)
                server.Serve(path + name, {.body = bytes});

            // Only the last entry is compared, so partitions of one code must be neighbours: a, a,
            // b gives two entries, but a, b, a gives three. The first partition of an entry
            // decides its filesystem.
            if (index.empty() || index.back().at("code") != Json(partition.code))
                index.push_back(JsonObject{{"code", partition.code},
                                           {"filesystem", partition.isFolder ? "dir" : "cri"},
                                           {"partitions", JsonArray{}}});
            index.back()
                .at("partitions")
                .as_array()
                .push_back(JsonObject{{"number", partition.number},
                                      {"url", server.Url(path)},
                                      {"version", partition.version},
                                      {"size", archive.size()},
                                      {"expired_at", partition.expiredAt}});
        }
        results["manifest/resource"] = JsonObject{{"index", index}};
        RunToEnd(Downloads().UpdateManifestData());
    }

    DownloadResult Download(std::vector<std::string> codes)
    {
        // Also what a run returns if it ends without reporting a status.
        auto result = DownloadResult::Stop;
        RunToEnd(Downloads().DownloadPackage(
            std::move(codes), {.percent = [this](float now) { percent = now; }, .ended = [this] { ++progressEnds; }},
            [&](DownloadResult status) { result = status; }));
        return result;
    }

    /// The paths of the files fetched so far.
    std::vector<std::string> Fetched() const
    {
        std::vector<std::string> paths;
        for (const auto& received : server.Log())
        {
            // Leaves out the calls that send a body.
            if (received.body.empty())
                paths.push_back(received.path);
        }
        return paths;
    }

    static Vestra::ResourceData::ResourceDataDownloadManager& Downloads()
    {
        return Vestra::ResourceData::ResourceDataDownloadManager::InstallBindings();
    }

    float percent = -1;
    /// How many runs told their progress that they had ended.
    int progressEnds = 0;
};

/*
 * Lets a test script the answers to an HTTP client and then look at what was sent and shown. Both
 * API paths lead to `AnswerBatch`, which notes each batch and builds its answer from the fields
 * that the test has filled in. `Connect` ties the notices, the endpoints and the frame waits to
 * the current engine, while the server and the records belong to the test and outlast a restart.
 */
#pragma once

#include "Engine/Data/Json.h"
#include "Platform/Desktop/Desktop.h"
#include "Support/EngineTest.h"
#include "Support/TestServer.h"
#include "Vestra/HTTPCommunication/INetworkNotices.h"
#include "Vestra/HTTPCommunication/WWWClient.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"

#include <set>

/// Notes the notices that would be shown: an error code, or the notice's name.
struct RecordedNotices : Vestra::HTTPCommunication::INetworkNotices
{
    // Keeps the last state only; it neither counts calls nor adds to `shown`.
    void ShowConnectingDisplay(bool) override { isConnecting = true; }
    void HideConnectingDisplay() override { isConnecting = false; }
    void ShowUncachedNetworkErrorNotice(const std::string& code) override { shown.push_back(code); }
    void ShowNetworkRetryLimitNotice() override { shown.emplace_back("limit"); }
    void ShowServerListRetryNotice(Engine::Action) override { shown.emplace_back("server list"); }
    void ShowCanNotReadResourceNotice() override { shown.emplace_back("unreadable"); }
    void ShowNetworkRetryNotice(Engine::Ref<Vestra::HTTPCommunication::WWWClient> client) override
    {
        shown.emplace_back("retry");
        // Kept for the test to act on; a later retry notice replaces it.
        waiting = client;
    }

    std::vector<std::string> shown;
    bool isConnecting = false;
    Engine::Ref<Vestra::HTTPCommunication::WWWClient> waiting;
};

/// An engine whose endpoint set names a scripted game server. Frames wait for transfers.
class NetworkTest : public EngineTest
{
protected:
    NetworkTest()
    {
        for (const char* api : {"/user", "/master"})
            server.Handle(api, [this](const TestServer::Received& received) { return AnswerBatch(received); });
        Connect();
    }

    /// Needed again after `Restart`.
    void Connect()
    {
        using namespace Vestra::HTTPCommunication;
        Platform::Desktop::Install();
        runtime->container.Bind<INetworkNotices>(notices);
        WWWClientConf::SetConf({.userApiUrl = server.Url("/user"),
                                .masterApiUrl = server.Url("/master"),
                                .iv = "0123456789abcde?",
                                .secret = "sixteen byte key"});
        frameWaits = runtime->On(Engine::Phase::Begin).Add(FinishTransfers);
    }

    /// The server refuses every batch that holds the action.
    void Refuse(const std::string& action, const std::string& status)
    {
        // A second refusal of the same action replaces its status. The expected error below must
        // then really be logged, so a test that never sends the action fails.
        refusals[action] = status;
        ExpectError("API Call Error");
    }

    void ExpectCommonErrorNotice()
    {
        // Each of the three must turn up in the error log, though one line may hold several.
        for (const char* line : {"API Call Error", "not error recovery", "想定外のエラー"})
            ExpectError(line);
    }

    /// The batches received since the last call, each as its actions with any parameters: `a/b{"x":1} c/d`.
    std::vector<std::string> TakeBatches() { return std::exchange(batches, {}); }

    // Goes out with each accepted batch, so a test can change a hash between two batches. A
    // refused batch gets a header of its own without these values.
    Engine::JsonObject header{
        {"status", "200"}, {"master_hash", "m1"}, {"resource_hash", "r1"}, {"timestamp", 1'000'000}};
    // Sent with accepted batches only.
    Engine::HttpHeaders httpHeaders;
    /// By action; any other answers with an empty object.
    std::map<std::string, Engine::Json> results;
    /// Actions that the answer holds no result for.
    std::set<std::string> omitted;
    std::map<std::string, std::string> refusals;
    const std::shared_ptr<RecordedNotices> notices = std::make_shared<RecordedNotices>();
    Engine::Subscription frameWaits;
    std::vector<std::string> batches;
    // Declared after the fields that its handler uses, so it is destroyed before them.
    TestServer server;

private:
    TestServer::Answer AnswerBatch(const TestServer::Received& received)
    {
        using namespace Engine;
        const Json envelope = ParseJson(received.body).value();
        // The batch is noted before it is judged, so refused ones show up in `TakeBatches` too.
        // The reference stays valid because nothing else is added to `batches` during the loop.
        std::string& summary = batches.emplace_back();
        std::optional<std::string> refusal;
        JsonArray response;
        for (const Json& request : envelope.at("requests").as_array())
        {
            const std::string action(request.at("action").as_string());
            const std::string data = WriteJson(request.at("data"));
            summary += (summary.empty() ? "" : " ") + action + (data == "{}" ? "" : data);
            // The loop goes on after a refusal, so the summary still names the whole batch. If
            // several actions are refused, the status of the last one is sent.
            if (refusals.contains(action))
                refusal = refusals[action];
            // Skipped only after the summary was written: the action counts as received but gets
            // no entry in the response.
            if (omitted.contains(action))
                continue;
            response.push_back(JsonObject{{"action", action},
                                          {"data", results.contains(action) ? results[action] : Json(JsonObject{})}});
        }
        // One refused action fails the whole batch: results gathered for the others are not sent.
        if (refusal)
            return {400, WriteJson(JsonObject{{"header", JsonObject{{"status", *refusal}, {"error_msg", "refused"}}}})};
        return {200, WriteJson(JsonObject{{"header", header}, {"response", response}}), httpHeaders};
    }
};

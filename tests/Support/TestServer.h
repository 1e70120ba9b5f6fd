#pragma once

#include "Engine/Net/HttpHeaders.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// Lets an answer's body out a byte at a time, as the test says.
class Trickle
{
public:
    void Let(int bytes = 1);
    /// Lets out the rest at once.
    void Open();
    /// Bytes written to the connection so far.
    int Sent() const;
    /// On the server's thread: waits for leave to write another byte, and counts it as written.
    bool AwaitLeave();
    void CountSent();

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    int allowed = 0;
    int sent = 0;
    bool isOpen = false;
};

/// A real HTTP server on a free loopback port, answering as a test tells it to.
class TestServer
{
public:
    struct Received
    {
        std::string path;
        /// The path and query as sent.
        std::string target;
        std::string body;
        Engine::HttpHeaders headers;
    };

    struct Answer
    {
        int status = 200;
        std::string body;
        Engine::HttpHeaders headers;
        /// The connection ends half-way through the body.
        bool isCutShort = false;
        /// The body comes in pieces, its length never announced.
        bool isChunked = false;
        /// The body, of the length announced, comes as this lets it out.
        std::shared_ptr<Trickle> trickle;
        /// So many zeros more after the body, made as they are sent, so that an answer may be larger than a test holds.
        /// Its length is announced unless it is chunked.
        std::int64_t padding = 0;
    };

    TestServer();
    ~TestServer();

    /// The handler runs on a thread of the server, one call at a time. Other paths answer 404.
    void Handle(const std::string& path, std::function<Answer(const Received&)> handler);
    void Serve(const std::string& path, Answer answer);

    std::string Url(const std::string& path) const;
    std::vector<Received> Log() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Holds the frame clock still until every transfer has ended.
void FinishTransfers();

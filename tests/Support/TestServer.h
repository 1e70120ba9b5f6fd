#pragma once

#include "Engine/Net/HttpHeaders.h"

#include <functional>
#include <memory>
#include <vector>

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

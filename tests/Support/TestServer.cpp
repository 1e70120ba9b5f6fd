/*
 * Runs an httplib server on its own threads and answers each request from a table of handlers
 * keyed by path. One mutex guards the handlers, the log and the list of trickles. A handler runs
 * while that mutex is held, so it must not call Handle, Serve or Log on the same server. Bodies
 * are written later, without the mutex, from copies that the content providers own. A trickle has
 * a lock of its own, through which the test's thread paces the server's.
 */
#include "Support/TestServer.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Net/Http.h"

#include <httplib.h>

#include <mutex>
#include <thread>

void Trickle::Let(int bytes)
{
    const std::lock_guard lock(mutex);
    allowed += bytes;
    changed.notify_all();
}

void Trickle::Open()
{
    const std::lock_guard lock(mutex);
    isOpen = true;
    changed.notify_all();
}

int Trickle::Sent() const
{
    const std::lock_guard lock(mutex);
    return sent;
}

// True gives leave for one byte, false means the trickle is open and the rest may go at once. The
// count is raised by CountSent after the write, not here. After Let(3), three bytes pass and the
// fourth call waits for another Let or for Open.
bool Trickle::AwaitLeave()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return isOpen || allowed > sent; });
    return !isOpen;
}

void Trickle::CountSent()
{
    const std::lock_guard lock(mutex);
    ++sent;
}

namespace
{

/// What a chunked or padded answer writes at a time.
constexpr std::size_t Piece = 64 << 10;

/// A byte at a time while the trickle holds it, and then the rest.
bool WriteTrickling(const std::string& body, Trickle& trickle, std::size_t offset, httplib::DataSink& sink)
{
    // httplib calls again with a higher offset until the announced length is out, so one write per
    // call is enough. What goes out after Open is not added to Sent.
    if (!trickle.AwaitLeave())
        return sink.write(body.data() + offset, body.size() - offset);
    const bool written = sink.write(body.data() + offset, 1);
    trickle.CountSent();
    return written;
}

/// The next piece of a body that goes on as `padding` zeros.
bool WritePadded(const std::string& body, std::size_t offset, std::size_t total, httplib::DataSink& sink)
{
    static const std::string zeros(Piece, '\0');
    // A write never spans both body and zeros. With a body of 100 bytes and a total of 1,000,000,
    // the first call writes 100 bytes and the next one 65,536 zeros.
    const std::size_t length = std::min(Piece, total - offset);
    if (offset >= body.size())
        return sink.write(zeros.data(), length);
    return sink.write(body.data() + offset, std::min(length, body.size() - offset));
}

}

struct TestServer::State
{
    void Respond(const httplib::Request& request, httplib::Response& response)
    {
        const std::lock_guard lock(mutex);
        log.push_back({request.path, request.target, request.body, {{request.headers.begin(), request.headers.end()}}});
        const auto handler = handlers.find(request.path);
        // The handler gets a reference into the log, which stays valid because the lock keeps
        // other requests from adding to it meanwhile.
        const Answer answer = handler == handlers.end() ? Answer{.status = 404} : handler->second(log.back());

        response.status = answer.status;
        for (const auto& [name, value] : answer.headers.fields)
            response.set_header(name, value);
        const std::string type = answer.headers.Find("Content-Type").value_or("text/plain");
        if (answer.trickle)
        {
            trickles.push_back(answer.trickle);
            return response.set_content_provider(answer.body.size(), "text/plain",
                                                 [body = answer.body, trickle = answer.trickle](
                                                     std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                     return WriteTrickling(body, *trickle, offset, sink);
                                                 });
        }
        if (answer.padding > 0)
        {
            const std::size_t total = answer.body.size() + static_cast<std::size_t>(answer.padding);
            const auto write = [body = answer.body, total](std::size_t offset, httplib::DataSink& sink) {
                // A chunked answer has no announced length to stop at, so it must be ended with
                // done() once everything is written.
                if (offset < total)
                    return WritePadded(body, offset, total, sink);
                sink.done();
                return true;
            };
            if (answer.isChunked)
                return response.set_chunked_content_provider(type, write);
            return response.set_content_provider(
                total, type,
                [write](std::size_t offset, std::size_t, httplib::DataSink& sink) { return write(offset, sink); });
        }
        if (answer.isChunked)
            return response.set_chunked_content_provider(
                type, [body = answer.body](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= body.size())
                        sink.done();
                    else
                        sink.write(body.data() + offset, std::min(Piece, body.size() - offset));
                    return true;
                });
        if (!answer.isCutShort)
            return response.set_content(answer.body, type);
        response.set_content_provider(answer.body.size(), "text/plain",
                                      [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          // The whole length is announced, but half is written
                                          // before the provider gives up: of 10 bytes the client
                                          // gets 5.
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::function<Answer(const Received&)>> handlers;
    std::vector<Received> log;
    /// Opened as the server stops, so that none holds up its threads.
    std::vector<std::shared_ptr<Trickle>> trickles;
};

TestServer::TestServer() : state(std::make_unique<State>())
{
    const auto respond = std::bind_front(&State::Respond, state.get());
    // Idle connections would hold up the shutdown.
    state->server.Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // A test may send requests as soon as the constructor returns, so it waits until the server
    // runs. A failed bind leaves no positive port and skips the wait, which would otherwise never
    // end.
    while (state->port > 0 && !state->server.is_running())
        std::this_thread::yield();
}

TestServer::~TestServer()
{
    {
        const std::lock_guard lock(state->mutex);
        // A server thread blocked in AwaitLeave would keep the join below from returning. The lock
        // is dropped before the stop, because a request still being answered needs it.
        for (const auto& trickle : state->trickles)
            trickle->Open();
    }
    state->server.stop();
    state->thread.join();
}

void TestServer::Handle(const std::string& path, std::function<Answer(const Received&)> handler)
{
    const std::lock_guard lock(state->mutex);
    // Replaces an earlier handler for the same path. The query is not part of the key.
    state->handlers[path] = std::move(handler);
}

void TestServer::Serve(const std::string& path, Answer answer)
{
    Handle(path, [answer](const Received&) { return answer; });
}

std::string TestServer::Url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", state->port, path);
}

std::vector<TestServer::Received> TestServer::Log() const
{
    const std::lock_guard lock(state->mutex);
    return state->log;
}

void FinishTransfers()
{
    auto* http = Engine::TryResolve<Engine::Http>();
    // There is no time limit, so a transfer that a trickle still holds back keeps this waiting;
    // open the trickle first.
    while (http && http->ActiveTransfers() > 0)
        http->Wait(std::chrono::milliseconds(20));
    // A download ends once its file is in place.
    if (auto* writer = Engine::TryResolve<Engine::FileWriter>())
        writer->Finish();
}

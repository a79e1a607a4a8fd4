/*
 * Serves canned replies over HTTP to clients on this machine. The test's thread stores a reply for
 * each path, and the server's threads look it up in Serve; both go through State, whose mutex
 * guards the replies, the request list and the stop flag. The listener thread runs from the
 * constructor to the destructor, which first has to wake the handlers that are still waiting.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace boltyard {

struct LoopbackServer::State {
    struct Reply {
        int Status = 404;
        std::string Body;
        std::string Location;
        std::chrono::milliseconds Delay{0};
        bool Hangs = false;
        bool Floods = false;
    };

    void SetReply(const std::string& path, Reply reply) {
        const std::lock_guard lock(Mutex);
        Replies[path] = std::move(reply);
    }

    // Logs the target with its query but looks the reply up by path alone: "/a?x=1" is listed in
    // full and answered as "/a". An unknown path gets a default Reply, hence the 404.
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        Requests.push_back(request.target);
        // A copy, because the waits below release the mutex and SetReply may replace the entry
        // meanwhile.
        const Reply reply = Replies[request.path];
        // Waiting on the condition gives up the mutex, so other requests are served while this one
        // hangs. Only the server's end wakes it for good.
        if (reply.Hangs) Stopping.wait(lock, [this] { return IsStopping; });
        Stopping.wait_for(lock, reply.Delay, [this] { return IsStopping; });
        response.status = reply.Status;
        if (reply.Floods) {
            // The provider never marks the body as done, so it is called again for 65536 more
            // spaces until a write fails or the server stops.
            return response.set_chunked_content_provider("application/json",
                                                         [](auto, httplib::DataSink& sink) {
                                                             const std::string spaces(1 << 16, ' ');
                                                             return sink.write(spaces.data(), spaces.size());
                                                         });
        }
        response.set_content(reply.Body, "application/json");
        if (!reply.Location.empty()) response.set_header("Location", reply.Location);
    }

    std::mutex Mutex;
    std::condition_variable Stopping;
    bool IsStopping = false;
    std::map<std::string, Reply> Replies;
    std::vector<std::string> Requests;
    httplib::Server Server;
    int Port = 0;
    std::thread Listener;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    httplib::Server& server = _state->Server;
    server.Get(".*", [this](const auto& request, auto& response) { _state->Serve(request, response); });
    // A connection that is kept open would hold up the server's end for seconds.
    server.set_keep_alive_max_count(1);
    _state->Port = server.bind_to_any_port("127.0.0.1");
    if (_state->Port < 0) throw std::runtime_error("no free port on loopback");
    // The port is bound before the thread starts, so Url is right as soon as the constructor
    // returns. The loop below waits until the server runs, so that the destructor's stop() finds
    // it running.
    _state->Listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

// The order matters. The flag is set under the mutex so that no handler can miss it between its
// check and its sleep, and the handlers are woken before the join, which would otherwise wait for
// one that hangs.
LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_state->Mutex);
        _state->IsStopping = true;
    }
    _state->Stopping.notify_all();
    _state->Server.stop();
    _state->Listener.join();
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    _state->SetReply(path, {.Status = status, .Body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    _state->SetReply(path, {.Status = 302, .Location = std::move(location)});
}

void LoopbackServer::AnswerSlowly(const std::string& path, std::string body,
                                  std::chrono::milliseconds delay) {
    _state->SetReply(path, {.Status = 200, .Body = std::move(body), .Delay = delay});
}

void LoopbackServer::Hang(const std::string& path) { _state->SetReply(path, {.Hangs = true}); }

void LoopbackServer::Flood(const std::string& path) {
    _state->SetReply(path, {.Status = 200, .Floods = true});
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _state->Port, path);
}

// Copies the list under the mutex, since handlers may be adding to it.
std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Requests;
}

}  // namespace boltyard

#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace boltyard {

/// A real web server on a free port of this machine. A path that was given no answer gets a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Answers each request for `path` only after `delay`.
    void AnswerSlowly(const std::string& path, std::string body, std::chrono::milliseconds delay);
    /// Accepts requests for `path` and never answers them.
    void Hang(const std::string& path);
    /// Answers with a body that never ends.
    void Flood(const std::string& path);

    std::string Url(const std::string& path) const;
    /// The path and query of every request so far.
    std::vector<std::string> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace boltyard

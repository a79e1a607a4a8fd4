#pragma once

#include <list>

#include "engine/machine/machine.h"

namespace boltyard {

/// Requests that are open when it is destroyed are dropped without an answer.
class CurlHttp : public IHttp {
public:
    static constexpr std::size_t kMaxBodyBytes = 4 << 20;

    CurlHttp();
    ~CurlHttp() override;

    void Get(const std::string& url, Seconds timeout, std::function<void(HttpResponse)> done) override;
    void Poll() override;

    /// Blocks until every open request has its answer ready for `Poll`, or `limit` has passed.
    void AwaitAnswers(Seconds limit);
    /// Counts every `Get`.
    int RequestCount() const { return _requestCount; }

private:
    struct Request;
    class Transfers;

    std::list<Request> _requests;
    /// Made for the first request: most runs never make one.
    std::unique_ptr<Transfers> _transfers;
    int _requestCount = 0;
};

}  // namespace boltyard

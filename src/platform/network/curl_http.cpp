/*
 * Runs GET requests side by side on one curl multi handle, moved on only from the caller's thread.
 * `Get` starts a transfer, `Poll` advances the open ones and hands out what is ready, and
 * `AwaitAnswers` blocks without calling anyone back. A null `Handle` marks a request as answered,
 * so an address refused in `Get` also reaches its callback through `Poll`. Curl holds raw pointers
 * into each open request, which is why they live in a list, whose nodes stay in place.
 */
#include "platform/network/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/network/address.h"

namespace boltyard {
namespace {

using Moment = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

constexpr int kMaxRedirects = 5;

Moment RealNow() { return std::chrono::steady_clock::now(); }

/// At least 1, because curl reads 0 as no limit.
int MillisecondsUntil(Moment moment) {
    // The upper bound, an hour, keeps the cast within an int: 2.5 seconds give 2500, and a whole
    // day gives 3,600,000.
    return static_cast<int>(std::clamp((moment - RealNow()).count() * 1000, 1.0, 3'600'000.0));
}

// The unnamed parameter is the size of one item, which curl passes as 1, so `count` is in bytes.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning less than `count` makes curl end the transfer with `CURLE_WRITE_ERROR`, which
    // `Finish` turns into its own message.
    if (body.size() + count > CurlHttp::kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

void Configure(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
    // Without this, a time-out or quitting would wait for a name lookup that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);

    // Parsing the whole bundle of authorities would take frames; from the folder only the needed one is read.
    char* authorityFolder = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAPATH, &authorityFolder);
    if (authorityFolder) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
}

}  // namespace

struct CurlHttp::Request {
    // Covers the whole chain of redirects, as each hop gets only the time that is left.
    Moment Deadline;
    std::function<void(HttpResponse)> Done;
    HttpResponse Response;
    int Redirects = 0;
    // Once true it stays true, because `Start` refuses to go from a remote address to any other
    // kind.
    bool IsRemote = false;
    /// Null once the answer is ready.
    CURL* Handle = nullptr;
};

class CurlHttp::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    // The library stays initialised, as an abandoned name lookup may still be running inside it.
    ~Transfers() { curl_multi_cleanup(_multi); }

    // Begins the first hop and each redirect, with a new handle each time, so `Handle` must be
    // null on entry. On failure it is null again and `Error` is set, which `Poll` takes for an
    // answer.
    void Start(Request& request, const std::string& url) {
        // Without this, the body of the redirecting answer would stand before that of the next
        // one.
        request.Response = {};
        const AddressKind kind = ClassifyAddress(url);
        // A remote server may not turn a request against this machine.
        if (kind == AddressKind::Refused || (request.IsRemote && kind != AddressKind::Remote)) {
            request.Response.Error = "The address must be https, or http on loopback";
            return;
        }
        request.IsRemote = kind == AddressKind::Remote;

        CURL* handle = request.Handle = curl_easy_init();
        Configure(handle);
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long{MillisecondsUntil(request.Deadline)});
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.Response.Body);
        // Lets `Advance` find the request again from a finished handle.
        curl_easy_setopt(handle, CURLOPT_PRIVATE, &request);
        // A proxy would look for the loopback address on its own machine.
        if (!request.IsRemote) curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
        if (curl_multi_add_handle(_multi, handle) != CURLM_OK) {
            Stop(request);
            request.Response.Error = "The request could not be started";
        }
    }

    void Stop(Request& request) {
        curl_multi_remove_handle(_multi, request.Handle);
        curl_easy_cleanup(std::exchange(request.Handle, nullptr));
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // Curl's message does not outlive the removal of its handle, so the result is passed
            // by value.
            Finish(*request, message->data.result);
        }
    }

    void AwaitActivity(Moment deadline) {
        curl_multi_poll(_multi, nullptr, 0, MillisecondsUntil(deadline), nullptr);
    }

private:
    /// Redirects are followed here and not by curl, so that each address passes the same check.
    void Finish(Request& request, CURLcode result) {
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(request.Handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(request.Handle, CURLINFO_REDIRECT_URL, &location);
        // Copied before `Stop`, because curl frees the text together with the handle.
        const std::string redirect = location ? location : "";
        Stop(request);

        if (result == CURLE_WRITE_ERROR) {
            // Replacing the whole response also drops the part of the body that had arrived.
            request.Response = {.Error = "The answer is too large"};
        } else if (result != CURLE_OK) {
            request.Response = {.Error = curl_easy_strerror(result)};
        } else if (redirect.empty()) {
            request.Response.Status = static_cast<int>(status);
        } else if (++request.Redirects > kMaxRedirects) {
            // Five redirects are followed and the sixth ends the request.
            request.Response = {.Error = "Too many redirects"};
        } else {
            Start(request, redirect);
        }
    }

    CURLM* _multi;
};

CurlHttp::CurlHttp() = default;

// The handles must go while both the multi handle and the bodies that they write to still exist.
CurlHttp::~CurlHttp() {
    for (Request& request : _requests) {
        if (request.Handle) _transfers->Stop(request);
    }
}

void CurlHttp::Get(const std::string& url, Seconds timeout, std::function<void(HttpResponse)> done) {
    if (!_transfers) _transfers = std::make_unique<Transfers>();
    ++_requestCount;
    _requests.push_back({.Deadline = RealNow() + timeout, .Done = std::move(done)});
    _transfers->Start(_requests.back(), url);
}

void CurlHttp::Poll() {
    // Also keeps `_transfers` from being used while null: it is made before the first request is
    // stored.
    if (_requests.empty()) return;
    _transfers->Advance();

    // Taken out first, because a callback may make the next request.
    std::list<Request> answered;
    for (auto next = _requests.begin(); next != _requests.end();) {
        // The iterator moves on before the splice, which would otherwise carry it over into
        // `answered`.
        const auto request = next++;
        if (!request->Handle) answered.splice(answered.end(), _requests, request);
    }
    for (Request& request : answered) Guarded([&] { request.Done(std::move(request.Response)); });
}

void CurlHttp::AwaitAnswers(Seconds limit) {
    const Moment deadline = RealNow() + limit;
    const auto isOpen = [](const Request& request) { return request.Handle != nullptr; };
    while (std::ranges::any_of(_requests, isOpen) && RealNow() < deadline) {
        // An open request implies that `_transfers` exists. A redirect leaves its request open, so
        // the loop waits through further hops too.
        _transfers->AwaitActivity(deadline);
        _transfers->Advance();
    }
}

}  // namespace boltyard

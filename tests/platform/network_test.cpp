/*
 * Runs the HTTP client against servers on this machine and checks which addresses it accepts, what
 * it answers and how it fails. Get starts a request, and its callback runs inside a later Poll, on
 * which Fetch builds a simple blocking call. A failed request answers with status 0, an empty body
 * and a reason.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/network/address.h"
#include "platform/network/curl_http.h"
#include "support/child_process.h"
#include "support/loopback_server.h"

namespace boltyard {
namespace {

using namespace testing;

class Http : public Test {
protected:
    HttpResponse Fetch(const std::string& url, Seconds timeout = 20s) {
        std::optional<HttpResponse> answer;
        _http.Get(url, timeout, [&](HttpResponse response) { answer = std::move(response); });
        // Waits longer than the default timeout of 20 s, so that a stuck request ends by its own
        // timeout first. The callback must still not have run by then; value() throws if Poll
        // brings no answer either.
        _http.AwaitAnswers(30s);
        EXPECT_FALSE(answer) << "only Poll may answer";
        _http.Poll();
        return answer.value();
    }

    // Declared before the client, so that the client is destroyed first, while the server still
    // holds any open request.
    LoopbackServer _server;
    CurlHttp _http;
};

TEST(Address, PlainHttpIsForThisMachineOnly) {
    using enum AddressKind;
    // Only the real host counts. A name may begin like a loopback number and still be remote, text
    // before an @ is a user name, and a # ends the host, whatever follows it.
    const std::pair<const char*, AddressKind> cases[] = {
        {"https://example.com/a?b", Remote},
        {"http://localhost:8080/", Loopback},
        {"HTTP://127.8.0.1", Loopback},
        {"https://[::1]:1/", Loopback},
        {"http://example.com/", Refused},
        {"http://127.0.0.1.example.com/", Refused},
        {"http://localhost@example.com/", Refused},
        {"http://example.com#@localhost/", Refused},
        {"file:///etc/passwd", Refused},
        {"ftp://localhost/", Refused},
        {"localhost", Refused},
        {"", Refused},
    };
    for (const auto& [url, kind] : cases) EXPECT_EQ(ClassifyAddress(url), kind) << url;
}

TEST_F(Http, GivesTheStatusAndBodyAtTheEndOfRedirects) {
    _server.Redirect("/old", "/config");
    _server.Answer("/config", "{}");
    _server.Answer("/broken", "sorry", 500);

    // The fields are status, body and error. A 500 is still an answer, so its error stays empty.
    EXPECT_THAT(Fetch(_server.Url("/old")), FieldsAre(200, "{}", ""));
    EXPECT_THAT(Fetch(_server.Url("/broken")), FieldsAre(500, "sorry", ""));
}

TEST_F(Http, FailsWithAReasonThatNeverQuotesTheAddress) {
    _server.Redirect("/away", "http://example.com/?key=secret");
    _server.Redirect("/file", "file:///etc/passwd");
    _server.Redirect("/loop", "/loop");
    // One byte over the limit.
    _server.Answer("/huge", std::string(CurlHttp::kMaxBodyBytes + 1, 'x'));
    const std::pair<std::string, const char*> cases[] = {
        {"http://example.com/", "must be https"}, {_server.Url("/away"), "must be https"},
        {_server.Url("/file"), "must be https"},  {_server.Url("/loop"), "redirects"},
        {_server.Url("/huge"), "too large"},      {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [url, reason] : cases) {
        // The query puts the word into every address requested, so a reason that quoted one would
        // contain it.
        EXPECT_THAT(Fetch(url + "?key=secret"),
                    FieldsAre(0, "", AllOf(HasSubstr(reason), Not(HasSubstr("secret")))))
            << url;
    }
}

TEST_F(Http, ASilentServerTimesOutAndHoldsUpNeitherOtherRequestsNorQuitting) {
    _server.Hang("/silent");
    EXPECT_THAT(Fetch(_server.Url("/silent"), 0.05s).Error, HasSubstr("Timeout"));

    _server.Answer("/quick", "here");
    std::string body;
    // With an hour's timeout this request is still open when the test ends, and destroying the
    // client must neither wait for it nor call it back.
    _http.Get(_server.Url("/silent"), 1h, [](HttpResponse) { ADD_FAILURE() << "never answered"; });
    // The next request starts inside a callback, so Poll must cope with new requests while it
    // hands out answers.
    _http.Get(_server.Url("/missing"), 20s, [&](HttpResponse) {
        _http.Get(_server.Url("/quick"), 20s, [&](HttpResponse response) { body = response.Body + "!"; });
    });
    while (body.empty()) _http.Poll();
    EXPECT_EQ(body, "here!");
}

/// A port that was free a moment ago.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Port 0 has the system pick a free port, which getsockname reads back. Closing the probe
    // releases it for the server.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

TEST_F(Http, RefusesAServerWhoseCertificateNoAuthorityVouchesFor) {
    const TempFolder folder;
    // The certificate is in date and names the very address that is fetched, which leaves its
    // being self-signed as the reason to refuse it.
    const auto made = ChildProcess({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                    "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1",
                                    "-keyout", folder / "key.pem", "-out", folder / "certificate.pem"})
                          .Await();
    ASSERT_EQ(made.Status, 0) << made.Errors;
    const std::string port = std::to_string(FreePort());
    const ChildProcess server({"openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + port,
                               "-cert", folder / "certificate.pem", "-key", folder / "key.pem"});

    HttpResponse answer;
    // Until the server listens, the error speaks of connecting; any other outcome ends the wait of
    // some five seconds.
    for (int tries = 0; tries < 100; ++tries) {
        answer = Fetch("https://127.0.0.1:" + port + "/");
        if (answer.Error.find("connect") == std::string::npos) break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(answer.Status, 0);
    EXPECT_EQ(answer.Body, "");
    EXPECT_THAT(answer.Error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace boltyard

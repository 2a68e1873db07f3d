// The HTTP client against a server on loopback that misbehaves in several ways.
#include "platform/http.h"

#include <future>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Platform {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// Runs a server on a free port for as long as it lives.
class Serving {
public:
    // The port is bound before the thread starts, so Url is right at once. The wait for is_running
    // matters too: a stop that came before the server listens could be lost, and the destructor
    // would then wait on join forever.
    explicit Serving(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // stop makes the listening call return. The join has to follow, as destroying a thread that is
    // still joinable ends the program.
    ~Serving() {
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server& server_;
    int port_;
    std::thread thread_;
};

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // One request for each connection, so no idle connection is kept open between them.
        server_.set_keep_alive_max_count(1);
        server_.Get("/page", [](const Request&, Response& reply) { reply.set_content("0123456789", "text/plain"); });
        server_.Get("/to",
                    [](const Request& asked, Response& reply) { reply.set_redirect(asked.get_param_value("url")); });
        // Holds the request until the fixture's destructor keeps the promise. The future is shared
        // because several requests may wait on it.
        server_.Get("/silent", [ended = ended_.get_future().share()](const Request&, Response&) { ended.wait(); });
        // Bytes keep coming, so a stall limit would not end this. Only the limit on the total time
        // does.
        server_.Get("/endless", [](const Request&, Response& reply) {
            reply.set_chunked_content_provider("text/plain",
                                               [](std::size_t, httplib::DataSink& sink) { return sink.write("x", 1); });
        });
        // Announces 100 bytes and closes after 5.
        server_.Get("/cut", [](const Request&, Response& reply) {
            reply.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("start", 5);
                return false;
            });
        });
        server_.Post("/echo", [](const Request& asked, Response& reply) {
            reply.status = 418;
            reply.set_content(asked.get_header_value("Content-Type") + asked.body, "text/plain");
        });
        serving_.emplace(server_);
    }
    // Runs before any member is destroyed, so the waiting handlers return first. Otherwise the
    // server's thread could not be joined, since it would still be held up by them.
    ~HttpTest() override { ended_.set_value(); }

    std::string Url(const std::string& path) const { return serving_->Url(path); }

    HttpResponse Fetch(HttpOptions options) {
        // The handle must be kept while polling, because dropping it cancels the request. Nothing
        // is finished before the first Poll.
        const auto request = client_.Send(std::move(options));
        EXPECT_FALSE(request->IsDone());
        while (client_.IsBusy()) client_.Poll(10);
        return request->Response();
    }

    std::promise<void> ended_;
    httplib::Server server_;
    std::optional<Serving> serving_;
    HttpClient client_;
};

TEST_F(HttpTest, GetsThroughARedirectAndPostsRawBytes) {
    const HttpResponse page = client_.Get(Url("/to?url=" + PercentEncode(Url("/page"))), 60);
    EXPECT_TRUE(page.IsSuccess());
    EXPECT_EQ(page.Body, "0123456789");

    // The length is given so that the null byte in the middle is sent and not taken for the end.
    const std::string body("a\0b", 3);
    const HttpResponse echo = Fetch({.Url = Url("/echo"), .Body = body, .Headers = {"Content-Type: x/y"}});
    EXPECT_EQ(echo.Status, 418);
    EXPECT_EQ(echo.Body, "x/y" + body);
    // A status such as 418 is an answer, not a network error, and its body is kept.
    EXPECT_FALSE(echo.IsSuccess() || echo.IsNetworkError());
}

TEST_F(HttpTest, WhatGoesWrongEndsInANetworkErrorWithoutABody) {
    // The page is 10 bytes, one more than its limit of 9. Other protocols are refused both as the
    // first address and as the target of a redirect, and bytes that came in before the failure are
    // dropped.
    const std::pair<HttpOptions, std::string> cases[] = {
        {{.Url = Url("/silent"), .StallSeconds = 0.05}, "too long"},
        {{.Url = Url("/endless"), .TotalSeconds = 0.05}, "too long"},
        {{.Url = Url("/page"), .MaxBytes = 9}, "too large"},
        {{.Url = Url("/cut")}, "partial"},
        {{.Url = "file:///etc/passwd"}, "protocol"},
        {{.Url = Url("/to?url=file:///etc/passwd")}, "protocol"},
        {{.Url = Url("/to?url=ftp://127.0.0.1:1/")}, "protocol"},
        {{.Url = ""}, "URL"},
    };
    for (const auto& [options, why] : cases) {
        const HttpResponse response = Fetch(options);
        EXPECT_THAT(response.NetworkError, HasSubstr(why)) << options.Url;
        EXPECT_FALSE(response.IsSuccess());
        EXPECT_EQ(response.Body, "");
    }
    EXPECT_TRUE(client_.Get(Url("/silent"), 0.05).IsNetworkError());
}

TEST_F(HttpTest, DroppingARequestCancelsItAndLeavesTheOthers) {
    auto silent = client_.Send({.Url = Url("/silent")});
    const auto page = client_.Send({.Url = Url("/page")});
    while (!page->IsDone()) client_.Poll(10);
    EXPECT_TRUE(page->Response().IsSuccess());
    EXPECT_TRUE(client_.IsBusy());
    // Letting go of the handle is the whole cancellation. The client has nothing left to do at
    // once, and a further Poll must cope with that.
    silent.reset();
    EXPECT_FALSE(client_.IsBusy());
    client_.Poll();

    // The client is a temporary and dies at the end of this statement. Its request lives on, never
    // finishes, and can still be asked.
    const auto orphan = HttpClient().Send({.Url = Url("/page")});
    EXPECT_FALSE(orphan->IsDone());
}

TEST(HttpsTest, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the certificate's own subject, so no known authority vouches for it. The name
    // matches the address and the dates cover an hour either way, so neither of those is the
    // reason for the refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers the fields set before it.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const Serving serving(server);
    EXPECT_THAT(HttpClient().Get(serving.Url("/", "https"), 60).NetworkError, HasSubstr("certificate"));
}

TEST(PercentEncodeTest, LeavesNothingThatCouldChangeAnAddress) {
    // A space becomes %20, not '+', and a letter outside ASCII is encoded byte by byte in its
    // UTF-8 form.
    EXPECT_EQ(PercentEncode("a-1_~./?#& پ"), "a-1_~.%2F%3F%23%26%20%D9%BE");
}

}  // namespace
}  // namespace Platform

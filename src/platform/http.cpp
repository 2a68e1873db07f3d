// Web requests over libcurl's multi interface.
#include "platform/http.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

namespace Platform {
namespace {

using RealClock = std::chrono::steady_clock;

// Set for the first address and for redirects alike, so a server cannot send the request on to a
// file or another scheme.
constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;

// The steady clock does not jump when the system's time is changed, so the time limits hold.
double SecondsSince(RealClock::time_point start) {
    return std::chrono::duration<double>(RealClock::now() - start).count();
}

bool IsLoopback(std::string_view url) {
    // Drops the scheme. Without "//" the search gives npos, which the minimum turns into the whole
    // length, and the empty rest matches nothing.
    url.remove_prefix(std::min(url.find("//"), url.size()));
    return url.starts_with("//127.0.0.1:") || url.starts_with("//localhost:");
}

}  // namespace

// One request. It ends through End, called either by Finish with libcurl's result or by Fail, and
// Poll drives both.
class HttpClient::Transfer final : public HttpRequest {
public:
    Transfer(std::shared_ptr<void> multi, HttpOptions options)
        : multi_(std::move(multi)), options_(std::move(options)) {
        for (const std::string& header : options_.Headers) headers_ = curl_slist_append(headers_, header.c_str());
        Configure();
        // Fail does not throw: the caller gets a request that has already ended with a network
        // error.
        if (curl_multi_add_handle(multi_.get(), easy_) != CURLM_OK) Fail("the request could not start");
    }

    ~Transfer() override {
        // The handle must leave the multi handle before it is cleaned up, and the header list must
        // last until the handle is gone. Removing it again after End does nothing.
        curl_multi_remove_handle(multi_.get(), easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    void Finish(CURLcode result) {
        // Receive refuses bytes only over the size limit, and libcurl reports that as a write
        // error.
        if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Any status counts as an answer, so a 404 arrives with its body and without a network
        // error.
        End({.Status = static_cast<int>(status), .Body = std::move(received_)});
    }

    // The library's own stall check averages over several seconds, which is too slow for short limits.
    void FailIfLate() {
        curl_off_t sent = 0;
        curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &sent);
        // Counts both directions, so a long upload does not look like a stall.
        const std::size_t moved = received_.size() + static_cast<std::size_t>(sent);
        // exchange stores the new count and returns the old one. When they differ, bytes have
        // moved since the last call and the stall time starts again.
        if (std::exchange(movedBytes_, moved) != moved) lastMove_ = RealClock::now();
        if (SecondsSince(start_) > options_.TotalSeconds || SecondsSince(lastMove_) > options_.StallSeconds) {
            Fail("the server took too long");
        }
    }

private:
    void Configure() {
        // Lets Poll find the transfer that belongs to a finished handle.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, options_.Url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 demands that the certificate names the host.
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its time-outs, which would disturb other threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // The user's proxy cannot reach the server that runs beside the game.
        if (IsLoopback(options_.Url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        if (options_.Body) {
            // With the size given, the body may contain zero bytes.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.Body->size()));
            // libcurl does not copy these bytes, so options_ must stay unchanged while the
            // transfer runs. Setting them also makes the request a POST, even with an empty body.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, options_.Body->data());
        }
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl abort. With a limit of 1,000 and 900
        // received, a piece of 200 is refused whole, while one of 100 still fits.
        if (transfer.received_.size() + count > transfer.options_.MaxBytes) return 0;
        transfer.received_.append(bytes, count);
        return count;
    }

    void Fail(std::string why) { End({.NetworkError = std::move(why)}); }

    void End(HttpResponse response) {
        // Once removed, the handle makes no more progress, so nothing is received after the
        // response is set.
        curl_multi_remove_handle(multi_.get(), easy_);
        response_ = std::move(response);
    }

    // Shared with the client, so a request that outlives it still has a valid multi handle to
    // leave.
    std::shared_ptr<void> multi_;
    HttpOptions options_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string received_;
    std::size_t movedBytes_ = 0;
    RealClock::time_point start_ = RealClock::now();
    // Must be declared after start_, since members are initialised in the order of their
    // declaration.
    RealClock::time_point lastMove_ = start_;
};

HttpClient::HttpClient() {
    // Static, so libcurl is set up once per process and later clients reuse the result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started == CURLE_OK) multi_.reset(curl_multi_init(), curl_multi_cleanup);
    if (!multi_) throw std::runtime_error("the HTTP client could not start");
}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::Send(HttpOptions options) {
    auto transfer = std::make_shared<Transfer>(multi_, std::move(options));
    // The list holds weak pointers. The caller's pointer keeps the request alive, and dropping it
    // cancels the transfer. Bytes move only while Poll is being called.
    transfers_.push_back(transfer);
    return transfer;
}

HttpResponse HttpClient::Get(std::string url, double totalSeconds) {
    // With both limits equal, the total time alone decides. The loop blocks the caller, but Poll
    // moves the other requests on meanwhile.
    const auto request = Send({.Url = std::move(url), .TotalSeconds = totalSeconds, .StallSeconds = totalSeconds});
    while (!request->IsDone()) Poll(20);
    return request->Response();
}

void HttpClient::Poll(int waitMilliseconds) {
    // Forgets requests that were dropped or have ended. The expired check comes first, since lock
    // would give null.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer.expired() || transfer.lock()->IsDone(); });
    if (transfers_.empty()) return;

    // Returns early when a socket is ready. With a wait of zero it is skipped, so a call from a
    // frame does not sleep.
    if (waitMilliseconds > 0) curl_multi_poll(multi_.get(), nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is read before Finish runs, because removing the handle there invalidates the
        // message.
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
    // Lateness is checked after the finished transfers are handled, so an answer that has just
    // come in beats the time limit.
    for (const auto& entry : transfers_) {
        if (const auto transfer = entry.lock(); !transfer->IsDone()) transfer->FailIfLate();
    }
}

bool HttpClient::IsBusy() const {
    // Ended requests stay in the list until the next Poll, so they are left out here.
    return std::ranges::any_of(transfers_,
                               [](const auto& transfer) { return !transfer.expired() && !transfer.lock()->IsDone(); });
}

std::string PercentEncode(std::string_view text) {
    // libcurl takes a length of zero as a request to measure the text itself, which would read
    // beyond an empty view.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    // The text is copied into the string before curl_free releases it.
    return escaped.get();
}

}  // namespace Platform

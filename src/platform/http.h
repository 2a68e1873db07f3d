// Web requests that advance a little each frame. Only http and https are spoken, and certificates are verified.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct HttpOptions {
    std::string Url;
    // With a body the request is a POST, without one a GET.
    std::optional<std::string> Body;
    // Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> Headers;
    // Real seconds for the whole request, and for any stretch in which no byte of a body moves, connecting included.
    double TotalSeconds = 600;
    double StallSeconds = 15;
    std::size_t MaxBytes = 64 << 20;
};

struct HttpResponse {
    // Why no whole answer came, in English; empty when one did, whatever its status.
    std::string NetworkError;
    // 0 and empty after a network error.
    int Status = 0;
    std::string Body;

    bool IsNetworkError() const { return !NetworkError.empty(); }
    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

// Dropping the last pointer to a request cancels it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    bool IsDone() const { return response_.has_value(); }
    // Throws until the request is done.
    const HttpResponse& Response() const { return response_.value(); }

protected:
    std::optional<HttpResponse> response_;
};

// A failed request never throws: it ends with a network error.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] std::shared_ptr<HttpRequest> Send(HttpOptions options);
    // Blocks until the answer is in or the seconds are over.
    HttpResponse Get(std::string url, double totalSeconds);

    // Advances every request. With a wait, it first sleeps that long at most for something to arrive.
    void Poll(int waitMilliseconds = 0);
    // Whether a request is under way.
    bool IsBusy() const;

private:
    class Transfer;

    // Shared with the transfers, which may outlive the client.
    std::shared_ptr<void> multi_;
    std::vector<std::weak_ptr<Transfer>> transfers_;
};

// Escapes everything but letters, digits and "-._~", for one segment or value of an address.
std::string PercentEncode(std::string_view text);

}  // namespace Platform

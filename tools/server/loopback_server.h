// An HTTP server on the loopback address that hands every request to one function.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace LocalServer {

struct Request {
    std::string Method;
    // As it was sent, with the query.
    std::string Target;
    // With the percent signs decoded.
    std::string Path;
    std::multimap<std::string, std::string> Query;
    std::string ContentType;
    std::string Body;
};

struct Response {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

// Serves from its construction to its destruction. The handler runs on several threads at once.
class LoopbackServer {
public:
    // Port 0 takes any free port. Throws when the port cannot be had.
    LoopbackServer(int port, std::function<Response(const Request&)> handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Such as "http://127.0.0.1:8000".
    const std::string& Address() const { return address_; }

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
    std::string address_;
};

}  // namespace LocalServer

// The one file of the server that knows the HTTP library.
#include "server/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>

namespace LocalServer {
namespace {

constexpr char Host[] = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = std::size_t{64} * 1024;

}  // namespace

struct LoopbackServer::Listener {
    httplib::Server Http;
    std::thread Thread;
    std::atomic<bool> HasEnded = false;
};

LoopbackServer::LoopbackServer(int port, std::function<Response(const Request&)> handler)
    : listener_(std::make_unique<Listener>()) {
    httplib::Server& http = listener_->Http;
    const auto serve = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        Response response =
            handler({in.method, in.target, in.path, in.params, in.get_header_value("Content-Type"), in.body});
        out.status = response.Status;
        out.set_content(response.Body, response.ContentType);
    };
    http.Get(".*", serve).Post(".*", serve);
    http.set_payload_max_length(MaxBodyBytes);
    // An idle connection would hold up the exit.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(1);
    // The library's own choice lets a second server share a port that is taken.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const int bound = port == 0 ? http.bind_to_any_port(Host) : (http.bind_to_port(Host, port) ? port : -1);
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    address_ = fmt::format("http://{}:{}", Host, bound);

    listener_->Thread = std::thread([listener = listener_.get()] {
        listener->Http.listen_after_bind();
        listener->HasEnded = true;
    });
    // A stop that came before the listening began would be lost.
    while (!http.is_running() && !listener_->HasEnded) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    listener_->Http.stop();
    listener_->Thread.join();
}

}  // namespace LocalServer

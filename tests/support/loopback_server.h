#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace brisquel {

/// A web server on a free local port that answers every GET and POST with one handler, on threads of its own.
class LoopbackServer {
public:
    explicit LoopbackServer(const httplib::Server::Handler& handler) {
        _server.Get(".*", handler).Post(".*", handler);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { _server.stop(); }

    /// Ends in a slash.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    httplib::Server _server;
    int _port = 0;
    std::jthread _thread;
};

}  // namespace brisquel

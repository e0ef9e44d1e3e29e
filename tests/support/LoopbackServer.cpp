/*
 * Runs an HTTP server on a thread of its own, at a free loopback port, with routes that answer
 * fully, redirect or break off. Handlers and thread share one State, which outlives them because
 * the destructor joins the thread first.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <future>

namespace mavu {

struct LoopbackServer::State {
    std::string content;
    httplib::Server server;
    int port = 0;
    std::promise<void> closing;
    // Shared, so that several stalled requests can wait at once.
    std::shared_future<void> closed = closing.get_future();
    std::thread thread;

    void serveHalf(const char* path, bool stalls) {
        server.Get(path, [=, this](const httplib::Request&, httplib::Response& response) {
            const auto sendHalf = [=, this](size_t, size_t, httplib::DataSink& sink) {
                sink.write(content.data(), content.size() / 2);
                if (stalls) closed.wait();
                // Ends the transfer short of the announced size: a content of 10 bytes is cut
                // after 5.
                return false;
            };
            response.set_content_provider(content.size(), "application/octet-stream", sendHalf);
        });
    }
};

LoopbackServer::LoopbackServer(std::string content) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.content = std::move(content);
    state.server.Get("/whole", [&state](auto&, auto& response) { response.set_content(state.content, "image/png"); });
    state.server.Get("/moved", [](auto&, auto& response) { response.set_redirect("/whole"); });
    state.server.Get("/escape", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    state.serveHalf("/stalling", true);
    state.serveHalf("/cut", false);

    ::setenv("no_proxy", "127.0.0.1", true);
    // Binding before the thread starts means the port is already known to url and to the wait
    // below.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (state.port > 0 && !state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Comes before the join, which would otherwise wait forever for a handler stalled on this
    // promise.
    _state->closing.set_value();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + "/" + name;
}

}  // namespace mavu

#pragma once

#include <memory>
#include <string>

namespace mavu {

/// Serves `content` on this machine, well and badly: "whole", "moved" (a redirect to it), "stalling" and "cut"
/// (half of it, then silence or a closed connection), "escape" (a redirect to a local file). All else is a 404.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string content);
    ~LoopbackServer();

    std::string url(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace mavu

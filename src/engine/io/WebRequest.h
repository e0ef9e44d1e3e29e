#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/Bytes.h"

namespace mavu {

/// Fetches an http, https, "file://" or "jar:" address off the main thread. It starts when it is made, is polled
/// once a frame, and is given up when it is destroyed.
class WebRequest {
public:
    /// A `timeout` (seconds, for the whole request) of 0 sets no limit, but a silent server is still given up on.
    explicit WebRequest(const std::string& url, float timeout = 0);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool isDone() const;
    /// 0 to 1.
    float progress() const;

    /// Done without an answer: no connection, a time-out, a cut-off body, a status of 400 or more, a missing file.
    bool failed() const { return !error().empty(); }
    /// Both are empty until the request is done, and one stays so.
    const std::string& error() const;
    const Bytes& data() const;
    /// The status of a server that answered with an error.
    std::optional<int> refusal() const;
    /// The data as UTF-8, without its byte-order mark.
    std::string text() const;

private:
    struct Transfer;
    std::shared_ptr<Transfer> _transfer;
    struct Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace mavu

// HTTP GET that never blocks a frame. Transfers run on a background thread with certificates verified; their answer
// reaches the main thread at the start of a frame, through a callback bound to an owner or by polling the request.
#pragma once

#include "engine/core/handle.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::io {

// Why no answer came, in the kinds that callers tell apart.
enum class HttpFailure {
    None,
    NameNotResolved,
    ConnectionRefused,
    ConnectionReset,
    TimedOut,
    // The answer passed the request's size limit, before or after decompression.
    TooLarge,
    TooManyRedirects,
    Cancelled,
    Other,
};

struct HttpResponse {
    // The answer's status; 0 when no answer came.
    int status = 0;
    std::string body;
    // As received, in order.
    std::vector<std::pair<std::string, std::string>> headers;
    // Empty when an answer came (whatever its status); else why none did: a time-out, a connection failure, a
    // certificate that does not verify, an answer over the size limit, a cancel.
    std::string error;
    HttpFailure failure = HttpFailure::None;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    // The first header of that name, ignoring case; empty when absent.
    std::string_view Header(std::string_view name) const;
};

struct HttpOptions {
    // The whole transfer, connecting included.
    double timeout_seconds = 30;
    // The largest body taken, counted after decompression; a longer answer is cut off and fails as TooLarge, so
    // that a host sending without end, or a small compressed bomb, cannot fill the memory. Callers that expect a
    // larger document of their kind raise it.
    std::size_t max_body_bytes = 256 * 1024;
    std::vector<std::pair<std::string, std::string>> headers;
};

// A running or finished request. Copies share one request; dropping every copy does not stop it.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit operator bool() const { return bool(state_); }
    const std::string& url() const;
    // Main thread: true from the frame in which the answer (or the failure) arrived, or at once after Cancel.
    bool done() const;
    // Valid once done.
    const HttpResponse& response() const;
    // Stops the transfer; its callback never runs. Harmless once done.
    void Cancel();

    struct State;

private:
    friend HttpRequest HttpGet(std::string, Id, std::function<void(const HttpResponse&)>, HttpOptions);
    std::shared_ptr<State> state_;
};

// Any thread, with nothing to call back: fire and forget, or poll from the main thread.
HttpRequest HttpGet(std::string url, HttpOptions options = {});
// Main thread: `done` runs on the main thread in a later frame while `owner` lives.
HttpRequest HttpGet(std::string url, Id owner, std::function<void(const HttpResponse&)> done, HttpOptions options = {});

}  // namespace engine::io

/*
 * Runs HTTP GETs side by side on one background thread with libcurl's multi interface. HttpGet
 * fills a State shared with the caller and queues it; the thread's loop turns it into a curl
 * handle, whose callbacks gather headers and body in `incoming`, and Finish then publishes the
 * result under the State's mutex. Cancel publishes its own result at once and leaves the handle
 * for the loop to drop. Whichever comes first sets `finished`, and the later one leaves the
 * response alone.
 */
#include "engine/io/http.hpp"

#include "engine/io/tasks.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace engine::io {

// Shared by the caller's copies and the transfer thread. `mutex` guards `finished` and `response`;
// `url`, `options` and `deliver` are set before the State is queued and only read afterwards.
// `cancelled` is atomic because the loop reads it without the mutex.
struct HttpRequest::State {
    std::string url;
    HttpOptions options;
    std::mutex mutex;
    bool finished = false;
    HttpResponse response;
    std::atomic<bool> cancelled{false};
    // Hands the finished response on; runs on the transfer thread.
    std::function<void()> deliver;
    // Transfer-thread side.
    std::string error_buffer = std::string(CURL_ERROR_SIZE, '\0');
    HttpResponse incoming;
    bool too_large = false;
};

namespace {
using State = HttpRequest::State;

constexpr long kMaxRedirects = 8;
// Both waits are upper bounds, since curl_multi_wakeup ends a poll early: a new request need not
// sit out the idle second.
constexpr int kIdlePollMilliseconds = 1000;
constexpr int kBusyPollMilliseconds = 50;
constexpr double kMillisecondsPerSecond = 1000.0;

// The encodings a compressed answer may use; each decoded body still counts against the size limit.
constexpr const char* kAcceptedEncodings = "gzip, deflate";

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<State*>(user);
    std::size_t bytes = size * count;
    // Compares with the room left instead of adding sizes, and the min keeps the unsigned
    // subtraction from wrapping. With a limit of 262144 and 262000 bytes held, 144 are left: a
    // chunk of 144 is taken, one of 145 refused.
    if (bytes > state->options.max_body_bytes - std::min(state->incoming.body.size(), state->options.max_body_bytes)) {
        // Taking fewer bytes than given ends the transfer.
        state->too_large = true;
        return 0;
    }
    state->incoming.body.append(data, bytes);
    return bytes;
}

HttpFailure FailureOf(CURLcode code, const State& state) {
    // Must come before the switch: when OnBody refuses a chunk, curl reports a write error, which
    // would otherwise end up as Other.
    if (state.too_large) return HttpFailure::TooLarge;
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpFailure::NameNotResolved;
        case CURLE_COULDNT_CONNECT:
            return HttpFailure::ConnectionRefused;
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpFailure::ConnectionReset;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpFailure::TooLarge;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpFailure::TooManyRedirects;
        default:
            return HttpFailure::Other;
    }
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& headers = static_cast<State*>(user)->incoming.headers;
    std::string_view line(data, size * count);
    // Each answer of a redirect chain starts its own block.
    if (line.starts_with("HTTP/")) headers.clear();
    auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        auto trim = [](std::string_view text) {
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
                text.remove_prefix(1);
            while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
                text.remove_suffix(1);
            return std::string(text);
        };
        headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * count;
}

// Publishes a result once: if Cancel has already set `finished`, the late answer is discarded and
// no callback is posted. `deliver` runs after the lock is released, so the request's mutex is not
// held while posting.
void Finish(const std::shared_ptr<State>& state, HttpResponse response) {
    {
        std::lock_guard lock(state->mutex);
        if (state->finished) return;
        state->response = std::move(response);
        state->finished = true;
    }
    if (state->deliver && !state->cancelled) state->deliver();
}

// One thread runs every transfer of the program side by side.
class Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because Loop uses multi_ straight away.
        thread_ = std::thread([this] { Loop(); });
    }
    // The join must come before the clean-up: until then the loop may be using multi_ and
    // running_. Curl wants easy handles removed from the multi handle before either is cleaned up.
    ~Transfers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& [easy, state] : running_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(std::shared_ptr<State> state) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(state));
        }
        // The one multi call that curl allows from another thread during a poll. A wake-up sent
        // while no poll is running makes the next one return at once, so the request is not left
        // waiting.
        curl_multi_wakeup(multi_);
    }

    void Wake() { curl_multi_wakeup(multi_); }

private:
    void Loop() {
        for (;;) {
            std::vector<std::shared_ptr<State>> added;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                // Takes the whole queue in one swap, so that Add never waits while handles are
                // being set up.
                added.swap(incoming_);
            }
            for (auto& state : added)
                Start(state);
            // Cancelled transfers go before curl moves any data, and finished ones are collected
            // right after it, so running_ is up to date when the wait is chosen.
            DropCancelled();
            int active = 0;
            curl_multi_perform(multi_, &active);
            Collect();
            int wait = running_.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds;
            curl_multi_poll(multi_, nullptr, 0, wait, nullptr);
        }
    }

    void Start(const std::shared_ptr<State>& state) {
        if (state->cancelled) return;
        CURL* easy = curl_easy_init();
        if (!easy) {
            Finish(state, HttpResponse{.error = "cannot start a transfer", .failure = HttpFailure::Other});
            return;
        }
        // Curl reads a time-out of 0 as no limit, so the floor of 0.001 s keeps at least 1 ms: 30
        // gives 30000, while 0 or a negative value gives 1.
        auto timeout = long(std::max(state->options.timeout_seconds, 0.001) * kMillisecondsPerSecond);
        curl_easy_setopt(easy, CURLOPT_URL, state->url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, kAcceptedEncodings);
        // Lets curl refuse an answer whose announced length is over the limit before its body
        // arrives. OnBody covers answers that announce none or grow when decompressed.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(state->options.max_body_bytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        // Curl keeps bare pointers to the State and its error buffer, so the shared_ptr in
        // running_ must outlive the handle's use.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, state.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->error_buffer.data());
        curl_slist* headers = nullptr;
        for (auto& [name, value] : state->options.headers)
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // Curl does not copy the list, so it is kept here until Release frees it after the handle.
        header_lists_[easy] = headers;
        curl_multi_add_handle(multi_, easy);
        running_.emplace_back(easy, state);
    }

    // Calls no Finish, as Cancel has filled in the response itself. The handle is released before
    // the erase, which may drop the last reference to the State it points to.
    void DropCancelled() {
        for (auto it = running_.begin(); it != running_.end();) {
            if (it->second->cancelled) {
                Release(it->first);
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Collect() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            auto found = std::find_if(running_.begin(), running_.end(), [easy](auto& r) { return r.first == easy; });
            if (found == running_.end()) continue;
            // Keeps the State alive once its entry leaves running_, through Release and Finish.
            std::shared_ptr<State> state = found->second;
            running_.erase(found);
            HttpResponse response = std::move(state->incoming);
            // Read before Release, because removing the handle invalidates the message.
            CURLcode code = message->data.result;
            // CURLE_OK means that an answer came, whatever its status: a 404 is stored as status
            // 404 with no error.
            if (code == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                response.status = int(status);
            } else {
                response.status = 0;
                response.failure = FailureOf(code, *state);
                response.error = Describe(code, *state);
                // A refused answer's part is of no use to anyone.
                if (response.failure == HttpFailure::TooLarge) response.body.clear();
            }
            Release(easy);
            Finish(state, std::move(response));
        }
    }

    static std::string Describe(CURLcode code, const State& state) {
        if (state.too_large || code == CURLE_FILESIZE_EXCEEDED)
            return fmt::format("the answer is larger than the {} bytes allowed", state.options.max_body_bytes);
        if (code == CURLE_OPERATION_TIMEDOUT) return fmt::format("timed out after {} s", state.options.timeout_seconds);
        // The buffer has a fixed size and is filled with zeros, so going through c_str() takes
        // just the text before the first zero. If curl wrote none, its general text for the code
        // is used.
        std::string detail = state.error_buffer.c_str();
        return detail.empty() ? curl_easy_strerror(code) : detail;
    }

    void Release(CURL* easy) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(header_lists_[easy]);
        header_lists_.erase(easy);
    }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    // Guards stopping_ and incoming_ only. running_ and header_lists_ need no lock, since the
    // transfer thread alone uses them until it has been joined.
    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<std::shared_ptr<State>> incoming_;
    std::vector<std::pair<CURL*, std::shared_ptr<State>>> running_;
    std::unordered_map<CURL*, curl_slist*> header_lists_;
};

// Built on first use, which starts the thread; the language guarantees a single construction even
// when several threads call at once.
Transfers& TheTransfers() {
    static Transfers transfers;
    return transfers;
}

}  // namespace

// The view points into `headers`, so it lasts only as long as this response stays unchanged.
std::string_view HttpResponse::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
        });
    };
    for (auto& [key, value] : headers)
        if (same(key, name)) return value;
    return {};
}

const std::string& HttpRequest::url() const {
    return state_->url;
}

bool HttpRequest::done() const {
    std::lock_guard lock(state_->mutex);
    return state_->finished;
}

// The reference points into the shared State, so some copy of the request must outlive its use.
// Once `finished` is set, neither Finish nor Cancel writes the response again.
const HttpResponse& HttpRequest::response() const {
    std::lock_guard lock(state_->mutex);
    return state_->response;
}

// After the answer has arrived the response stays as it is, but the flag still holds back a
// callback that was posted and has not yet run. The wake-up lets the loop drop the handle without
// waiting out its poll.
void HttpRequest::Cancel() {
    if (!state_) return;
    state_->cancelled = true;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->finished) {
            state_->finished = true;
            state_->response = HttpResponse{.error = "cancelled", .failure = HttpFailure::Cancelled};
        }
    }
    TheTransfers().Wake();
}

HttpRequest HttpGet(std::string url, HttpOptions options) {
    return HttpGet(std::move(url), Id{}, nullptr, std::move(options));
}

HttpRequest HttpGet(std::string url, Id owner, std::function<void(const HttpResponse&)> done, HttpOptions options) {
    HttpRequest request;
    request.state_ = std::make_shared<State>();
    State& state = *request.state_;
    state.url = std::move(url);
    state.options = std::move(options);
    if (done) {
        MainThread::Target target = MainThread::Here();
        // Weak because the State owns `deliver`: a shared_ptr captured here would form a cycle and
        // the State would never be freed.
        std::weak_ptr<State> weak = request.state_;
        // The posted call keeps the request alive until it has been delivered, even when nobody holds it.
        state.deliver = [target, owner, weak, done = std::move(done)] {
            auto alive = weak.lock();
            if (!alive) return;
            target.Post(
                [alive, done] {
                    // Checked again here because Cancel may come between the posting and this
                    // call.
                    if (!alive->cancelled) done(alive->response);
                },
                owner);
        };
    }
    // Queued last: from here on the transfer thread may read `url`, `options` and `deliver`
    // without a lock.
    TheTransfers().Add(request.state_);
    return request;
}

}  // namespace engine::io

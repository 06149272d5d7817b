// A configuration endpoint on the loopback address whose answer a test chooses: a document, an error status, garbage
// or no answer at all. It counts the requests it was sent and remembers the last one's path and query.
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace framework_testing {

class ConfigServer {
public:
    // Endless never answers; EndlessBody answers with a body that has no end; Redirect sends every request back to
    // itself.
    enum class Mode { Document, HttpError, Endless, EndlessBody, Redirect };

    ConfigServer() {
        server_.Get(R"(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            hits_ += 1;
            std::unique_lock lock(mutex_);
            last_path_ = request.path;
            hosts_.push_back(request.get_header_value("Host"));
            last_query_ = request.params;
            if (mode_ == Mode::Endless) {
                released_.wait(lock, [this] { return stopping_; });
                return;
            }
            if (mode_ == Mode::Redirect) {
                response.set_redirect(request.path);
                return;
            }
            if (mode_ == Mode::EndlessBody) {
                response.set_chunked_content_provider("application/json",
                                                      [this](std::size_t offset, httplib::DataSink& sink) {
                                                          std::string chunk(kChunk, ' ');
                                                          if (offset == 0) chunk.front() = '{';
                                                          std::lock_guard lock(mutex_);
                                                          return !stopping_ && sink.write(chunk.data(), chunk.size());
                                                      });
                return;
            }
            response.status = mode_ == Mode::HttpError ? 500 : 200;
            response.set_content(body_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        server_.set_keep_alive_max_count(1);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    void Serve(Mode mode, std::string body) {
        std::lock_guard lock(mutex_);
        mode_ = mode;
        body_ = std::move(body);
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    // The same server under a name whose first label differs.
    std::string localhost() const { return "localhost:" + std::to_string(port_); }
    int hits() const { return hits_; }
    std::string lastPath() {
        std::lock_guard lock(mutex_);
        return last_path_;
    }
    // The Host of every request, in the order they came.
    std::vector<std::string> hostsAsked() {
        std::lock_guard lock(mutex_);
        return hosts_;
    }
    std::string lastParam(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto found = last_query_.find(name);
        return found == last_query_.end() ? std::string("<absent>") : found->second;
    }

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    Mode mode_ = Mode::Document;
    std::string body_;
    std::string last_path_;
    std::vector<std::string> hosts_;
    httplib::Params last_query_;
};

}  // namespace framework_testing

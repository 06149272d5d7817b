// HTTP GET against a server on the loopback address: answers, error statuses, time-outs, cancels and owners.
#include "engine/io/http.hpp"

#include "engine/io/network.hpp"

#include "engine/io/tasks.hpp"
#include "support/engine_test.hpp"

#include <httplib.h>
#include <zlib.h>

#include <condition_variable>
#include <thread>

using namespace engine;
using namespace engine::io;

namespace {
// Carries no behaviour; a test needs only its id, to tie a request's callback to the life of a
// scene object.
struct Owner : Component {};

// Must stay well above the time-outs used with /slow (0.3 and 1.5 seconds), or the answer could
// win the race.
constexpr auto kSlowAnswer = std::chrono::seconds(5);
constexpr std::size_t kChunk = 64 * 1024;
// Expanded, this is 32 times kLimit, while the compressed body is far below it, so the limit has
// to count expanded bytes.
constexpr std::size_t kBombBytes = 32 * 1024 * 1024;
constexpr std::size_t kHugeBytes = 100 * 1024 * 1024;
constexpr std::size_t kLimit = 1024 * 1024;

// Zeros as a gzip stream: a few dozen kilobytes that expand to `bytes`.
std::string GzippedZeros(std::size_t bytes) {
    // Zeroed before the init call because zlib reads the allocator fields there; null selects its
    // own allocators.
    z_stream stream{};
    // 15 is the largest window, and the added 16 asks zlib for a gzip header and trailer in place
    // of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string zeros(kChunk, '\0');
    std::string out;
    char buffer[kChunk];
    for (std::size_t sent = 0; sent < bytes; sent += kChunk) {
        // deflate moves next_in forward, so the same block of zeros is offered afresh each round.
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = uInt(kChunk);
        // Only the last block finishes the stream. For 32 MiB in 64 KiB blocks that is the 512th;
        // a size that is no multiple of a block is rounded up to one.
        int flush = sent + kChunk >= bytes ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            // A completely filled buffer may mean that more output is waiting, so the loop repeats
            // until deflate leaves some room.
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// A loopback port that nothing listens on: bound for a moment and released.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which makes bind pick a free one; getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// The server runs on its own threads while the test thread drives the engine's frames. They share
// only stopping_, which mutex_ guards and released_ announces.
class Http : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server_.Get("/ok", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Pet", "cat");
            response.set_content("hello " + request.get_param_value("name"), "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // The wait gives up the mutex and ends early once stopping_ is set, so shutting down
            // does not take the full five seconds.
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, kSlowAnswer, [this] { return stopping_; });
            response.set_content("late", "text/plain");
        });
        // Hosts that misbehave: a body with no end, a compressed bomb, a huge declared document, a byte now and
        // then, and a redirect to itself.
        server_.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](std::size_t, httplib::DataSink& sink) {
                                                      std::string chunk(kChunk, 'x');
                                                      // Returning false ends the body. As the sink is
                                                      // never told that the data is done, only a stop or a
                                                      // failed write to a departed client gets there.
                                                      return !Stopping() && sink.write(chunk.data(), chunk.size());
                                                  });
        });
        server_.Get("/bomb", [](const httplib::Request&, httplib::Response& response) {
            // Built on the first request and then shared, since compressing 32 MiB each time would
            // be wasted work.
            static const std::string bomb = GzippedZeros(kBombBytes);
            response.set_header("Content-Encoding", "gzip");
            response.set_content(bomb, "application/octet-stream");
        });
        server_.Get("/huge", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kHugeBytes, "application/json",
                                          [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              // The first chunk is all opening brackets and the
                                              // later ones all spaces. Chunks are made on demand,
                                              // so the server never holds the 100 MiB it declares.
                                              std::string chunk(std::min(length, kChunk), offset == 0 ? '[' : ' ');
                                              return !Stopping() && sink.write(chunk.data(), chunk.size());
                                          });
        });
        server_.Get("/drip", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                std::unique_lock lock(mutex_);
                // One byte a second is more frequent than the 1.5 second time-out used with it. A
                // time-out that began again at each byte would never fire; one over the whole
                // request does.
                released_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; });
                // Reads stopping_ directly because the lock is already held; Stopping() would lock
                // the same non-recursive mutex again.
                return !stopping_ && sink.write("x", 1);
            });
        });
        server_.Get("/loop",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        server_.Get("/limit", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(kLimit, 'y'), "application/octet-stream");
        });
        // Binding before the thread starts means port_ is settled before any other thread runs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // One request per connection, so that stopping does not wait for idle connections to time out.
        server_.set_keep_alive_max_count(1);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            // The order matters: set the flag under the mutex, wake the waiting handlers, stop the
            // server, then join. Handlers left waiting would hold up the join, and destroying a
            // thread that was not joined ends the process.
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
        EngineTest::TearDown();
    }

    bool Stopping() {
        std::lock_guard lock(mutex_);
        return stopping_;
    }
    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    // Frames until the request is done; every request ends by its own time-out at the latest.
    void Await(const HttpRequest& request) {
        while (!request.done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Completion is handed over in frames on this thread, so sleeping alone would not be
            // enough.
            Frames(1);
        }
        ASSERT_TRUE(request.done());
        // A callback still due gets one more frame before the caller checks its effects.
        Frames(1);
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    // Set once and never cleared; each test has a fixture of its own and so starts with false.
    bool stopping_ = false;
};
}  // namespace

TEST_F(Http, AnswerArrivesOnTheMainThreadWithStatusBodyAndHeaders) {
    auto main = std::this_thread::get_id();
    HttpResponse got;
    int calls = 0;
    auto request = HttpGet(Url("/ok?name=Tom"), {}, [&](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        got = response;
        ++calls;
    });
    // No frame has run since the request was made, so the callback must not have run either,
    // however quickly the server answered.
    EXPECT_EQ(calls, 0);
    Await(request);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "hello Tom");
    // Sent as X-Pet and asked for in lower case: header names are looked up without regard to
    // case.
    EXPECT_EQ(got.Header("x-pet"), "cat");
    EXPECT_EQ(request.response().body, "hello Tom");
}

TEST_F(Http, ErrorStatusIsAnAnswerAndRefusedConnectionIsAnError) {
    auto missing = HttpGet(Url("/missing"));
    Await(missing);
    // No route is registered for this path, so the server itself answers 404. That is a complete
    // exchange: a status is set and error stays empty, though ok() is false.
    EXPECT_EQ(missing.response().status, 404);
    EXPECT_TRUE(missing.response().error.empty());
    EXPECT_FALSE(missing.response().ok());
    auto refused = HttpGet(fmt::format("http://127.0.0.1:{}/", ClosedPort()));
    Await(refused);
    // Zero stands for no HTTP answer at all.
    EXPECT_EQ(refused.response().status, 0);
    EXPECT_FALSE(refused.response().error.empty());
    // Only http and https are spoken.
    auto file = HttpGet("file:///etc/passwd");
    Await(file);
    EXPECT_FALSE(file.response().error.empty());
    EXPECT_TRUE(file.response().body.empty());
}

// Whatever a host sends, no more than the limit is ever held, and the request fails in a kind the caller can tell.
TEST_F(Http, HostileHostsEndInAFailureOfTheirKind) {
    struct Case {
        const char* path;
        HttpFailure failure;
        // Those meant to time out get a short while; the others more than a loaded machine needs.
        double timeout;
    };
    // Lies between the one second gap of /drip and the five second wait of /slow, so both must be
    // cut off.
    constexpr double kShort = 1.5;
    constexpr double kLong = 20;
    const Case cases[] = {
        {"/endless", HttpFailure::TooLarge, kLong},      {"/bomb", HttpFailure::TooLarge, kLong},
        {"/huge", HttpFailure::TooLarge, kLong},         {"/drip", HttpFailure::TimedOut, kShort},
        {"/loop", HttpFailure::TooManyRedirects, kLong}, {"/slow", HttpFailure::TimedOut, kShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // With a 1 MiB limit, /endless may send sixteen chunks of 64 KiB; the seventeenth goes
        // over.
        auto request = HttpGet(Url(c.path), HttpOptions{.timeout_seconds = c.timeout, .max_body_bytes = kLimit});
        Await(request);
        const HttpResponse& response = request.response();
        EXPECT_EQ(response.failure, c.failure) << response.error;
        EXPECT_FALSE(response.ok());
        // What arrived before the failure is dropped, so a caller cannot mistake a partial body
        // for a whole one.
        EXPECT_TRUE(response.body.empty()) << response.body.size();
    }
    // A body of exactly the limit is whole; a closed port is a refused connection.
    auto whole = HttpGet(Url("/limit"), HttpOptions{.max_body_bytes = kLimit});
    Await(whole);
    EXPECT_TRUE(whole.response().ok()) << whole.response().error;
    EXPECT_EQ(whole.response().body.size(), kLimit);
    auto refused = HttpGet(fmt::format("http://127.0.0.1:{}/", ClosedPort()));
    Await(refused);
    EXPECT_EQ(refused.response().failure, HttpFailure::ConnectionRefused);
}

// The slow answer comes long after the time-out, and would arrive whole if the time-out did not end the request.
TEST_F(Http, TimeOutEndsAHangingRequest) {
    auto request = HttpGet(Url("/slow"), HttpOptions{.timeout_seconds = 0.3});
    Await(request);
    EXPECT_NE(request.response().error.find("timed out"), std::string::npos) << request.response().error;
    EXPECT_TRUE(request.response().body.empty());
}

TEST_F(Http, CancelledRequestNeverCallsBack) {
    bool called = false;
    auto request = HttpGet(Url("/slow"), {}, [&](const HttpResponse&) { called = true; });
    // Gives the request a chance to get under way before it is cancelled.
    Frames(2);
    request.Cancel();
    // Holds straight after Cancel, with no frame between.
    EXPECT_TRUE(request.done());
    EXPECT_EQ(request.response().error, "cancelled");
    {
        std::lock_guard lock(mutex_);
        // Lets /slow answer at once, so the frames below would expose a late callback; otherwise
        // the test could pass merely because no answer had come.
        stopping_ = true;
    }
    released_.notify_all();
    Frames(30);
    EXPECT_FALSE(called);
}

TEST_F(Http, CallbackOfADestroyedOwnerNeverRuns) {
    auto& owner = scene().Create("owner").AddComponent<Owner>();
    bool called = false;
    bool other_called = false;
    auto request = HttpGet(Url("/ok"), owner.id(), [&](const HttpResponse&) { called = true; });
    // Dropped handle: the request still completes and calls back.
    HttpGet(Url("/ok"), {}, [&](const HttpResponse&) { other_called = true; });
    // Destroyed before any frame has run, so neither answer can have been delivered yet. The
    // request itself still completes, which Await depends on; only its callback is withheld.
    Destroy(owner.object());
    Await(request);
    // The second request left no handle to wait on, so its flag is polled, for at least half a
    // second before giving up.
    for (int i = 0; i < 100 && !other_called; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frames(1);
    }
    EXPECT_TRUE(other_called);
    EXPECT_FALSE(called);
}

TEST(Network, ReachabilityCanBeForced) {
    SetNetworkReachable(false);
    EXPECT_FALSE(NetworkReachable());
    SetNetworkReachable(true);
    EXPECT_TRUE(NetworkReachable());
    // An empty value takes the forced answer away again, so it does not leak into later tests.
    SetNetworkReachable(std::nullopt);
}

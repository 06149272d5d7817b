/*
 * Mutated inputs are fed to a reader on the calling thread while a second thread watches for
 * hangs. Run reads each sample as it is, then draws a sample at random and passes it through
 * Mutate until the time is spent or the reader throws. The current input is put in a global before
 * each call, so that a sanitizer report, an exception or the watchdog can write it to a file. One
 * seeded state drives the random choices, so the same seed, samples and tokens give the same
 * sequence of inputs; only its length depends on the machine.
 */
#include "fuzz/mutator.hpp"

#include "engine/core/log.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

// Being weak, this is null when no sanitizer runtime is linked in, so Run tests the address before
// calling it.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace fuzz {
namespace {
// An input that keeps a reader this long on the processor is a hang (sanitized builds are several times slower than
// plain ones). Processor time, not the clock on the wall: a busy machine must not make a slow input look hung.
constexpr double kHangSeconds = 20;
// That is 262144 bytes. It limits mutations only: a larger sample is still read whole once.
constexpr std::size_t kMaxInput = 1 << 18;
constexpr int kMaxStackedMutations = 4;
// Beside punctuation these hold numbers just past a type's range, such as 2147483648 for 32-bit
// signed and 18446744073709551616 for 64-bit unsigned, and bytes that are not valid UTF-8. The
// zero byte needs the counted constructor, since a "\0" literal would convert to an empty string.
const std::vector<std::string> kCommonTokens = {"\"",
                                                "{",
                                                "}",
                                                "[",
                                                "]",
                                                ",",
                                                ":",
                                                "\\",
                                                "\\u0000",
                                                "null",
                                                "true",
                                                "-1",
                                                "0",
                                                "2147483648",
                                                "-2147483649",
                                                "1e309",
                                                "-0.0",
                                                "NaN",
                                                "18446744073709551616",
                                                "\xff",
                                                "\xc3\x28",
                                                std::string(1, '\0'),
                                                "%",
                                                "%zz",
                                                "&",
                                                "=",
                                                ";",
                                                "/",
                                                "//",
                                                "?",
                                                "#"};

std::uint64_t Next(std::uint64_t& state) {
    // splitmix64: small, fast and the same everywhere.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The result lies in 0 to bound - 1. A bound of 0 gives 0, which avoids a division by zero, but it
// is no valid index into an empty list.
std::size_t Below(std::uint64_t& state, std::size_t bound) {
    return bound == 0 ? 0 : std::size_t(Next(state) % bound);
}

// The input being read, for the crash and hang reports.
std::string g_current;
// These are globals because the sanitizer's callback takes no arguments.
std::string g_name;

void WriteCurrent() {
    std::string file = fmt::format("fuzz-crash-{}.bin", g_name);
    std::ofstream(file, std::ios::binary) << g_current;
    std::fprintf(stderr, "fuzz: %s: the input being read is kept in %s\n", g_name.c_str(), file.c_str());
}
}  // namespace

Budget BudgetFromEnvironment() {
    Budget budget;
    // Text that is not a number reads as 0 seconds, and then only the samples are fed.
    if (const char* seconds = std::getenv("NORVALE_FUZZ_SECONDS")) budget.seconds = std::atof(seconds);
    if (const char* seed = std::getenv("NORVALE_FUZZ_SEED")) budget.seed = std::strtoull(seed, nullptr, 10);
    return budget;
}

std::string Mutate(const std::string& input, const std::vector<std::string>& samples,
                   const std::vector<std::string>& tokens, std::uint64_t& state) {
    std::string out = input;
    int count = 1 + int(Below(state, kMaxStackedMutations));
    for (int i = 0; i < count; ++i) {
        // The position may equal the size, so insertions can also append. The two byte-changing
        // cases wrap it: with 5 bytes, position 5 becomes index 0.
        std::size_t at = Below(state, out.size() + 1);
        switch (Below(state, 8)) {
            case 0:  // flip a bit
                if (!out.empty()) out[at % out.size()] ^= char(1 << Below(state, 8));
                break;
            case 1:  // a random byte
                if (!out.empty()) out[at % out.size()] = char(Next(state));
                break;
            case 2:  // cut a stretch out
                out.erase(at, Below(state, out.size() - at + 1));
                break;
            case 3:  // repeat a stretch
                if (at < out.size()) {
                    // The piece is 1 to 64 bytes long and never runs past the end: with 10 bytes
                    // left it is 1 to 10. It is copied out before the insertion moves the text.
                    std::string part = out.substr(at, 1 + Below(state, std::min<std::size_t>(64, out.size() - at)));
                    out.insert(at, part);
                }
                break;
            case 4:  // cut short
                out.resize(at);
                break;
            case 5: {  // splice in a piece of another sample
                // There must be at least one sample.
                const std::string& other = samples[Below(state, samples.size())];
                std::size_t from = Below(state, other.size() + 1);
                out.insert(at, other.substr(from, Below(state, 128)));
                break;
            }
            case 6: {  // a token of the format
                // The format's tokens get about half of these draws, or none when the list is
                // empty.
                const std::string& token = tokens.empty() || Below(state, 2)
                                               ? kCommonTokens[Below(state, kCommonTokens.size())]
                                               : tokens[Below(state, tokens.size())];
                out.insert(at, token);
                break;
            }
            default: {  // a token in place of what stood there
                const std::string& token = kCommonTokens[Below(state, kCommonTokens.size())];
                // The overwritten stretch stops at the end of the text, so the result can grow:
                // "null" at position 2 of "abc" gives "abnull".
                out.replace(at, std::min(token.size(), out.size() - at), token);
                break;
            }
        }
    }
    if (out.size() > kMaxInput) out.resize(kMaxInput);
    return out;
}

Outcome Run(std::string_view name, const std::vector<std::string>& samples, const std::vector<std::string>& tokens,
            const std::function<void(const std::string&)>& reader, Budget budget) {
    g_name = std::string(name);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteCurrent);
    std::atomic<std::uint64_t> started{0};
    std::atomic<bool> finished{false};
    clockid_t reader_clock = CLOCK_THREAD_CPUTIME_ID;
    // The watchdog needs the clock of this thread by its id; the generic thread clock read from
    // there would measure the watchdog itself.
    pthread_getcpuclockid(pthread_self(), &reader_clock);
    auto reader_seconds = [reader_clock] {
        timespec now{};
        clock_gettime(reader_clock, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    // The watchdog: an input that is still being read after kHangSeconds of the reader's processor time is a hang.
    std::thread watchdog([&] {
        std::uint64_t seen = 0;
        double since = reader_seconds();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::uint64_t now = started;
            // A changed counter means a new input, so timing starts again from this poll. An input
            // first noticed at 12 s of processor time is stopped once the clock passes 32 s.
            if (now != seen) {
                seen = now;
                since = reader_seconds();
            } else if (reader_seconds() - since > kHangSeconds) {
                std::fprintf(stderr, "fuzz: %s: an input has been read for %.0f s: a hang\n", g_name.c_str(),
                             kHangSeconds);
                WriteCurrent();
                // A stuck reader cannot be made to return from another thread, so the whole
                // process ends.
                std::abort();
            }
        }
    });
    // What the readers log about the inputs they refuse would drown the report.
    engine::log::SetQuiet(true);
    Outcome outcome;
    auto begin = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
    std::uint64_t state = budget.seed;
    auto feed = [&](const std::string& input) {
        // The input is stored before the counter moves and before the reader starts, so a report
        // names the right bytes.
        g_current = input;
        ++started;
        try {
            reader(input);
        } catch (const std::exception& error) {
            WriteCurrent();
            ADD_FAILURE() << name << ": an input made the reader throw: " << error.what();
            return false;
        }
        // An input that made the reader throw is not counted.
        ++outcome.inputs;
        return true;
    };
    bool going = true;
    // NORVALE_FUZZ_INPUT replays one kept input, to see its fault again.
    if (const char* kept = std::getenv("NORVALE_FUZZ_INPUT")) {
        std::ifstream in(kept, std::ios::binary);
        std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        feed(input);
        // Neither samples nor mutations follow a replayed input.
        going = false;
    }
    for (const std::string& sample : samples)
        going = going && feed(sample);
    // Time spent on the samples counts against the budget. Mutations start from samples, not from
    // earlier mutations, so an input is at most four steps from a real one.
    while (going && elapsed() < budget.seconds) {
        const std::string& base = samples[Below(state, samples.size())];
        going = feed(Mutate(base, samples, tokens, state));
    }
    // The flag must be set before the join, which may then wait for the watchdog's 200 ms sleep to
    // end.
    finished = true;
    watchdog.join();
    engine::log::SetQuiet(false);
    outcome.seconds = elapsed();
    fmt::print("fuzz: {} {} inputs in {:.0f} s\n", name, outcome.inputs, outcome.seconds);
    std::fflush(stdout);
    return outcome;
}

}  // namespace fuzz

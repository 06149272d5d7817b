// A small seeded mutation fuzzer: it feeds a reader inputs made from real samples by flipping, cutting, repeating
// and splicing bytes and by dropping in tokens the reader's format cares about, for a time budget. A reader that
// crashes leaves its input in a file; one that takes too long on an input is stopped as hanging, with that input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Budget {
    double seconds = 2;
    std::uint64_t seed = 1;
};

// From NORVALE_FUZZ_SECONDS and NORVALE_FUZZ_SEED, else a couple of seconds on seed 1. (NORVALE_FUZZ_INPUT names a
// kept input to read alone instead.)
Budget BudgetFromEnvironment();

struct Outcome {
    std::uint64_t inputs = 0;
    double seconds = 0;
};

// Runs `reader` on the samples themselves, then on mutations of them until the budget is spent. The reader must
// return normally for every input: an exception that escapes it fails the run with the input that caused it.
Outcome Run(std::string_view name, const std::vector<std::string>& samples, const std::vector<std::string>& tokens,
            const std::function<void(const std::string&)>& reader, Budget budget);

// One mutation of `input`; exposed so that a test can see mutations change their input.
std::string Mutate(const std::string& input, const std::vector<std::string>& samples,
                   const std::vector<std::string>& tokens, std::uint64_t& state);

}  // namespace fuzz

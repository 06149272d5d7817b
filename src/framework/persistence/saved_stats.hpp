// The game's small named values: whole-number stats (progress, flags, mute switches) and text stats (the last
// scene). They live in two dictionaries for the whole run and are saved as the record "Saved_Stats".
#pragma once

#include "engine/io/json.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary that keeps its names in the order they were first added.
template <class V>
class StatDictionary {
public:
    bool Contains(std::string_view _name) const { return index_.contains(std::string(_name)); }
    const V* Find(std::string_view _name) const {
        auto found = index_.find(std::string(_name));
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    // Adds the name at the end, or replaces its value where it stands.
    void Set(std::string_view _name, V _value) {
        auto [found, added] = index_.try_emplace(std::string(_name), entries_.size());
        if (added)
            entries_.emplace_back(std::string(_name), std::move(_value));
        else
            entries_[found->second].second = std::move(_value);
    }
    const std::vector<std::pair<std::string, V>>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, V>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

class SavedStats {
public:
    static constexpr const char* SAVE_KEY = "Saved_Stats";

    struct IntStatsPairs {
        std::string k;
        int v = 0;
        static auto JsonFields() {
            return engine::io::Fields(engine::io::Field("k", &IntStatsPairs::k),
                                      engine::io::Field("v", &IntStatsPairs::v));
        }
    };
    struct StringStatsPairs {
        std::string k;
        std::string v;
        static auto JsonFields() {
            return engine::io::Fields(engine::io::Field("k", &StringStatsPairs::k),
                                      engine::io::Field("v", &StringStatsPairs::v));
        }
    };

    std::vector<StringStatsPairs> stringData;
    std::vector<IntStatsPairs> intData;
    std::vector<std::string> statNames;
    std::vector<int> statOccurrences;
    std::vector<std::string> stringStatNames;
    std::vector<std::string> stringStatOccurrences;

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("stringData", &SavedStats::stringData), Field("intData", &SavedStats::intData),
                                  Field("statNames", &SavedStats::statNames),
                                  Field("statOccurrences", &SavedStats::statOccurrences),
                                  Field("stringStatNames", &SavedStats::stringStatNames),
                                  Field("stringStatOccurrences", &SavedStats::stringStatOccurrences));
    }

    // The live stats; empty until the first InitializeStats of the run.
    static inline std::optional<StatDictionary<int>> stats;
    static inline std::optional<StatDictionary<std::string>> stringStats;

    // Use them only once the stats exist (the save orchestration loads them first); before that they throw.
    static int GetStat(std::string_view _statName, int _default);
    static void SetStat(std::string_view _statName, int _value);
    // Stores the default when the name is absent, so later defaults do not change the answer.
    static std::string GetStringStat(std::string_view _statName, std::string_view _default);
    static void SetStringStat(std::string_view _statName, std::string_view _value);

    // Fills the dictionaries from this record, once per run; later records change nothing. Pairs come first; the
    // older parallel lists are read when there are none. A name given twice takes its last value, and lists of
    // unequal length give their complete pairs.
    void InitializeStats() const;
    // The pair lists from the dictionaries, as every save of the record writes them.
    void ReadDictionaryToKeyValue();
    // The older parallel lists from the dictionaries.
    void ReadDictionary();
    static const StatDictionary<int>& GetStats();
    static const StatDictionary<std::string>& GetStringStats();
    // Forgets the dictionaries, so that a test or a fresh start initialises them again.
    static void ResetForNewRun();
};

/*
 * Keeps the number and text stats in two static dictionaries and converts them to and from the
 * lists a record carries. InitializeStats fills the dictionaries from a loaded record, and until
 * then access through Live throws. The two Read methods go the other way; one of them must run
 * before the record is written if its lists are to hold later changes.
 */
#include "framework/persistence/saved_stats.hpp"

#include <algorithm>
#include <stdexcept>

namespace {
template <class V>
StatDictionary<V>& Live(std::optional<StatDictionary<V>>& dictionary) {
    // Creating an empty dictionary here instead could let early calls fill the stats first, and
    // InitializeStats would then ignore the saved values.
    if (!dictionary) throw std::logic_error("stats used before the record \"Saved_Stats\" was loaded");
    return *dictionary;
}

// The older form: name i has value i. Lists of unequal length give their complete pairs.
template <class V>
void AddParallel(StatDictionary<V>& into, const std::vector<std::string>& names, const std::vector<V>& values) {
    // Three names with two values add two stats; the third name stays absent.
    std::size_t count = std::min(names.size(), values.size());
    for (std::size_t i = 0; i < count; ++i)
        into.Set(names[i], values[i]);
}

template <class Pair, class V>
void AddPairs(StatDictionary<V>& into, const std::vector<Pair>& pairs) {
    for (const Pair& pair : pairs)
        into.Set(pair.k, pair.v);
}
}  // namespace

int SavedStats::GetStat(std::string_view _statName, int _default) {
    const int* value = Live(stats).Find(_statName);
    // Unlike GetStringStat, this does not store the default, so the next caller may get a
    // different one.
    return value ? *value : _default;
}

void SavedStats::SetStat(std::string_view _statName, int _value) {
    Live(stats).Set(_statName, _value);
}

std::string SavedStats::GetStringStat(std::string_view _statName, std::string_view _default) {
    auto& strings = Live(stringStats);
    if (const std::string* value = strings.Find(_statName)) return *value;
    strings.Set(_statName, std::string(_default));
    return std::string(_default);
}

void SavedStats::SetStringStat(std::string_view _statName, std::string_view _value) {
    Live(stringStats).Set(_statName, std::string(_value));
}

void SavedStats::InitializeStats() const {
    // Going past this with live stats would replace them with the record's older values.
    if (stats && stringStats) return;
    stats.emplace();
    stringStats.emplace();
    // Each kind picks its form separately, so numbers may come from pairs while texts come from
    // the parallel lists.
    if (!intData.empty())
        AddPairs(*stats, intData);
    else
        AddParallel(*stats, statNames, statOccurrences);
    if (!stringData.empty())
        AddPairs(*stringStats, stringData);
    else
        AddParallel(*stringStats, stringStatNames, stringStatOccurrences);
}

void SavedStats::ReadDictionaryToKeyValue() {
    stringData.clear();
    intData.clear();
    for (const auto& [name, value] : Live(stringStats).entries())
        stringData.push_back({name, value});
    for (const auto& [name, value] : Live(stats).entries())
        intData.push_back({name, value});
}

void SavedStats::ReadDictionary() {
    statNames.clear();
    statOccurrences.clear();
    stringStatNames.clear();
    stringStatOccurrences.clear();
    // Name and value are pushed together, so equal indexes match, as AddParallel expects.
    for (const auto& [name, value] : Live(stats).entries()) {
        statNames.push_back(name);
        statOccurrences.push_back(value);
    }
    for (const auto& [name, value] : Live(stringStats).entries()) {
        stringStatNames.push_back(name);
        stringStatOccurrences.push_back(value);
    }
}

const StatDictionary<int>& SavedStats::GetStats() {
    return Live(stats);
}

const StatDictionary<std::string>& SavedStats::GetStringStats() {
    return Live(stringStats);
}

void SavedStats::ResetForNewRun() {
    stats.reset();
    stringStats.reset();
}

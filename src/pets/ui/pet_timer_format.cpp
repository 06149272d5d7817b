// The pet canvas's timer text, apart from the rest of the canvas so that anything may format a time left alike.
#include "pets/ui/pet_ui_module.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerMinute = 60;
constexpr double kHoursPerDay = 24;
}  // namespace

std::string PetUiModule::GetTimerFormat(double _ts) {
    double whole = std::floor(std::max(0.0, _ts));
    long hours = long(std::fmod(std::floor(whole / kSecondsPerHour), kHoursPerDay));
    long minutes = long(std::fmod(std::floor(whole / kSecondsPerMinute), kSecondsPerMinute));
    long seconds = long(std::fmod(whole, kSecondsPerMinute));
    if (hours < 1) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

// The map's numbers and developer hooks for scripted runs: `mappet BREED` (its state; `_free`, `_reacting`,
// `_trick` and `_x` after the breed for those), `map talking|lost|invisible|camera_x`, `racoon intrashcan|shown|
// reacting|window_played`; `set racoon scene N` starts the raccoon's scene N on the map at once, `set racoon window 1`
// its run past the cats room's window.
#pragma once

#include <optional>
#include <string_view>

namespace scenes::map {

std::optional<double> ScriptedValue(std::string_view kind, std::string_view key);
bool SetScriptedValue(std::string_view kind, std::string_view key, double value);

}  // namespace scenes::map

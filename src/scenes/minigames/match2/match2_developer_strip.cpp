// The tile game's developer tools, placed only while cheats are on.
#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "Scripts/MiniGames/Match2/level_spawn_button.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/match2/match2_parts.hpp"
#include "scenes/prefabs/console_ui.hpp"

#include <functional>

namespace scenes::minigames::match2 {
namespace {
constexpr const char* kCheatsStat = "cheats_enabled";
constexpr glm::vec2 kCell{120.0f, 44.0f};
constexpr float kGap = 12.0f;
constexpr float kBottom = 40.0f;
// Right of the middle, clear of the pet's bowl on a 4:3 screen.
constexpr float kShift = 120.0f;
constexpr float kCountWidth = 200.0f;

// Places a cell in a row centred on the bottom middle, then moved right by the shift. With 4 cells
// the step is 132, so index 0 lands at -1.5 * 132 + 120 = -78 and index 3 at 318.
engine::RectTransform& Cell(engine::RectTransform& screen, const char* name, int index, int count) {
    engine::RectTransform& cell = engine::CreateElement(screen, name, kCell);
    cell.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    float step = kCell.x + kGap;
    cell.anchoredPosition = {(float(index) - float(count - 1) * 0.5f) * step + kShift, kBottom};
    return cell;
}

template <class T>
void Button(engine::RectTransform& cell, const char* label, const engine::Ref<T>& owner, std::function<void()> action) {
    prefabs::console_ui::TextButton(cell, label).onClick.Connect(owner, std::move(action));
}
}  // namespace

void PlaceDeveloperStrip(engine::RectTransform& screen, MiniGames::Match2::LevelManager& manager) {
    // Without a stored value the fallback of 0 applies, so nothing is placed unless the stat is
    // exactly 1.
    if (SavedStats::GetStat(kCheatsStat, 0) != 1) return;
    constexpr int kCells = 4;
    engine::RectTransform& field = Cell(screen, "LevelInput", 0, kCells);
    auto& jump = field.object().AddComponent<MiniGames::Match2::LevelSpawnButton>();
    jump.levelInput = prefabs::console_ui::Field(field, "level");
    engine::Ref<MiniGames::Match2::LevelSpawnButton> spawn(&jump);
    // The action keeps a checked reference to the button component, so a tap after that component
    // is gone does nothing.
    Button(Cell(screen, "SpawnLevel", 1, kCells), "GO", spawn, [spawn] {
        if (spawn) spawn->SpawnLevel();
    });
    engine::Ref<MiniGames::Match2::LevelManager> owner(&manager);
    Button(Cell(screen, "Reshuffle", 2, kCells), "Shuffle", owner, [owner] {
        if (owner) owner->Reshufle();
    });
    Button(Cell(screen, "SpreadIce", 3, kCells), "Ice", owner, [owner] {
        if (owner) owner->PopulateSpread();
    });
    // Over the field, its left edge on the field's.
    engine::RectTransform& count = Cell(screen, "PossibleTurns", 0, kCells);
    count.sizeDelta.x = kCountWidth;
    // Half the extra width goes to the right: (200 - 120) / 2 = 40 moves the centre from -78 to
    // -38, and the left edge stays at -138. The height rises by 44 + 12 = 56, one cell and a gap.
    count.anchoredPosition += glm::vec2((kCountWidth - kCell.x) * 0.5f, kCell.y + kGap);
    // The board has to be assigned to the manager before this call, or the text for the possible
    // turns is not made.
    if (manager.board) manager.board->possibleTurnsText = prefabs::console_ui::Label(count, "");
}

}  // namespace scenes::minigames::match2

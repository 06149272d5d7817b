#include "economy/gifts/gift_cheats.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/input/input.hpp"
#include "framework/persistence/saved_stats.hpp"

void GiftCheats::Update() {
    // Developer keys answer only where cheats are on: a child at a keyboard must not trigger them.
    if (SavedStats::GetStat("cheats_enabled", 0) != 1 || !engine::Input::GetKeyDown(WIN_KEY)) return;
    if (GiftBoxProgressHandler* progress = GiftBoxProgressHandler::instance()) progress->AddXp(WIN_XP, true);
}

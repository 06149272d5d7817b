// A test of room pets without a room: each test starts with a fresh stats store and fresh shared lists of the room's
// pets, and leaves neither behind.
#pragma once

#include "engine/io/files.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "framework/support/store_test.hpp"
#include "pets/pet_behaviour.hpp"

namespace pets_testing {

class PetsStoreTest : public framework_testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
        Pet::PetBehaviour::InitializeStaticLists();
    }
    void TearDown() override {
        Pet::PetBehaviour::ClearStaticLists();
        SavedStats::ResetForNewRun();
        StoreTest::TearDown();
    }

    // Game settings that price no pet and no room, for a test that places the game manager.
    void WriteEmptyGameSettings() {
        engine::io::MakeFolders(assets() / "data");
        engine::io::AtomicWrite(assets() / "data" / "game_settings.json", R"({"pets": [], "rooms": []})");
    }
};

}  // namespace pets_testing

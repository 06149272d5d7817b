/*
 * Exercises the saved-data page: making, listing, sorting, loading and deleting snapshots, and
 * resetting the records. Input goes through the page's own fields and buttons, and results are
 * read from its rows, its info text and the saved data itself. The game's reload hook is replaced
 * by a counter, which tells whether an action handed the game new records.
 */
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_saved_data.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_data.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace {
using namespace Norvale::Utils::Debug::Console;
using Norvale::SavedData;

class SavedDataPage : public diagnostics_testing::DiagnosticsTest {
protected:
    void SetUp() override {
        DiagnosticsTest::SetUp();
        // The hook is static and captures the fixture, so TearDown must clear it before the
        // fixture is destroyed.
        DebugConsole::reloadGame = [this] { ++reloads; };
        DebugConsole& console = PlaceConsole();
        console.onInputFieldChange(kCode);
        Frames(1);
        page = console.console->content_saved_data.get();
        console.console->ShowCustomTab(page->object());
        Frames(1);
    }
    void TearDown() override {
        DebugConsole::reloadGame = nullptr;
        DiagnosticsTest::TearDown();
    }
    // Leaves the text in the field without pressing the button, so a test can look at whether the
    // name is accepted.
    void Type(const std::string& name) {
        page->create_snapshot_input->ActivateInputField();
        page->create_snapshot_input->SetText(name);
        page->create_snapshot_input->DeactivateInputField();
    }
    void Create(const std::string& name) {
        Type(name);
        page->create_snapshot_button->onClick.Emit();
        Frames(1);
    }
    // Reads the names from the row objects in display order, so it checks what is shown and not
    // only the page's own list.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* child : page->snapshots_group->transform().children())
            names.push_back(child->object().GetComponent<SavedDataSnapshotEntry>()->snapshot->name);
        return names;
    }
    SavedDataSnapshotEntry& Row(std::size_t index) const {
        return *page->snapshots_group->transform().children()[index]->object().GetComponent<SavedDataSnapshotEntry>();
    }

    ContentSavedData* page = nullptr;
    int reloads = 0;
};

TEST_F(SavedDataPage, CreatesOnlyUnderNamesThatMakeAFolderOfTheirOwn) {
    // Blank, the parent folder and a name with a separator: none of them would give a snapshot a
    // folder of its own.
    for (const char* refused : {"   ", "..", "a/b"}) {
        Type(refused);
        EXPECT_FALSE(page->create_snapshot_button->interactable) << refused;
    }
    Create("  morning  ");
    Type("evening");
    EXPECT_TRUE(page->create_snapshot_button->interactable);
    // The surrounding spaces are trimmed from the name, and typing "evening" alone has made no
    // snapshot.
    EXPECT_EQ(Names(), (std::vector<std::string>{"morning"}));
    EXPECT_THAT(Row(0).label->text, testing::EndsWith(" morning"));
}

TEST_F(SavedDataPage, SortsNewestFirstAndByNameOnRequest) {
    Create("b");
    // Folder times are kept to the file system's resolution.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Create("a");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Create("c");
    // Created in the order b, a, c, so newest first gives c, a, b, which differs from both
    // alphabetical orders.
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "a", "b"}));
    // Changing the parameter keeps the descending order, hence c, b, a; the order dropdown then
    // turns it round.
    page->sort_parameter_dropdown->SetValue(int(ContentSavedData::SortByParameter::Name));
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b", "a"}));
    page->sort_order_dropdown->SetValue(int(ContentSavedData::SortByOrder::ASC));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SavedDataPage, LoadAndResetHandTheGameItsRecordsAgain) {
    SavedData::SetInt("coins_seen", 3);
    Create("three");
    // Moves the live value away from the snapshot's 3, so that reading 3 afterwards can only come
    // from loading.
    SavedData::SetInt("coins_seen", 8);
    Row(0).load_button->onClick.Emit();
    EXPECT_EQ(SavedData::GetInt("coins_seen", 0), 3);
    EXPECT_EQ(page->info_text->text, "'three' loaded.");
    EXPECT_EQ(reloads, 1);

    page->reset_button->onClick.Emit();
    EXPECT_EQ(page->info_text->text, "Saved data resetted");
    // The key is gone after a reset, so the default of 0 comes back.
    EXPECT_EQ(SavedData::GetInt("coins_seen", 0), 0);
    EXPECT_EQ(reloads, 2);
}

TEST_F(SavedDataPage, DeletesAfterConfirmationAndReportsAFailedLoadInRed) {
    Create("old");
    Create("kept");
    // The two snapshots are made without a pause and may carry the same folder time, so their
    // order is looked up instead of assumed.
    SavedDataSnapshotEntry& old = Row(page->entries[0]->snapshot->name == "old" ? 0 : 1);
    old.delete_button->onClick.Emit();
    // The delete button only opens the question; the row goes once the confirm button is pressed.
    ASSERT_TRUE(page->popup->object().activeInHierarchy());
    EXPECT_EQ(page->popup->label->text, "Delete 'old' snapshot?");
    page->popup->confirm_button->onClick.Emit();
    Frames(1);
    EXPECT_FALSE(page->popup->object().activeInHierarchy());
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept"}));

    // Removes the folder behind the page's back, so the row is still listed but has nothing to
    // load.
    std::filesystem::remove_all(data() / "game_snapshots" / "kept");
    Row(0).load_button->onClick.Emit();
    EXPECT_EQ(page->info_text->text, "'kept' failed to load.");
    EXPECT_EQ(page->info_text->color, ContentSavedData::FAILURE_COLOR);
    // Neither a deletion nor a failed load changes the live records, so the game must not be
    // reloaded.
    EXPECT_EQ(reloads, 0);
}

}  // namespace

/*
 * Lists stored game snapshots as rows and lets the user create, load, delete and sort them, or
 * reset the saved data. ContentSavedData builds a SavedDataSnapshotEntry per snapshot while it is
 * enabled, and each row points back to the page for its information line and shares the page's one
 * confirmation popup. Storage work goes through GameSnapshotController, whose deletion event makes
 * the page rebuild its rows. Listeners made in OnEnable are dropped in OnDisable, so the two must
 * stay in step.
 */
#include "diagnostics/console/content_saved_data.hpp"

#include "diagnostics/console/console_bind.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/io/format.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_data.hpp"

#include <algorithm>
#include <cctype>

namespace Norvale::Utils::Debug::Console {
namespace {
// Strips the given characters from both ends and leaves inner ones alone. "/save/" with "/\\" has
// its first kept character at 1 and its last at 4, so four characters are taken: "save". Text made
// only of those characters gives an empty string.
std::string Trim(const std::string& _text, std::string_view _characters) {
    std::size_t first = _text.find_first_not_of(_characters);
    if (first == std::string::npos) return {};
    return _text.substr(first, _text.find_last_not_of(_characters) - first + 1);
}

// Names compared as a reader would: letters alike whatever their case, then by case.
bool NameBefore(const std::string& _a, const std::string& _b) {
    // The unsigned char parameter matters: tolower has undefined behaviour for negative values,
    // which bytes above 127 can be in a plain char.
    auto lower = [](std::string _text) {
        std::transform(_text.begin(), _text.end(), _text.begin(), [](unsigned char c) { return std::tolower(c); });
        return _text;
    };
    std::string a = lower(_a);
    std::string b = lower(_b);
    // "alpha" comes before "Beta" although a plain comparison puts capitals first. "Save" and
    // "save" are equal in lower case, so the original spelling decides and "Save" goes first. The
    // order is thus total for distinct names.
    return a != b ? a < b : _a < _b;
}

}  // namespace

void ConfirmationDialogPopup::Awake() {
    OnClick(confirm_button, *this, &ConfirmationDialogPopup::Confirm);
    OnClick(cancel_button, *this, &ConfirmationDialogPopup::Cancel);
}

void ConfirmationDialogPopup::Present(const std::string& _label, const std::string& _cancel_label,
                                      const std::string& _confirm_label, std::function<void()> _on_cancel,
                                      std::function<void()> _on_confirm) {
    // One popup serves every caller, so each call replaces the labels and both callbacks of the
    // one before. Either callback may be empty; the button then just closes the popup.
    object().SetActive(true);
    if (label) label->text = _label;
    if (cancel_label) cancel_label->text = _cancel_label;
    if (confirm_label) confirm_label->text = _confirm_label;
    on_cancel_ = std::move(_on_cancel);
    on_confirm_ = std::move(_on_confirm);
}

void ConfirmationDialogPopup::Confirm() {
    // The callback is taken out and the popup hidden before it runs, so an action that calls
    // Present again keeps its new callbacks and stays visible. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified value.
    auto action = std::move(on_confirm_);
    on_confirm_ = nullptr;
    object().SetActive(false);
    if (action) action();
}

void ConfirmationDialogPopup::Cancel() {
    auto action = std::move(on_cancel_);
    on_cancel_ = nullptr;
    object().SetActive(false);
    if (action) action();
}

std::string SavedDataSnapshotEntry::GetFormattedLabel(const std::optional<GameSnapshot>& _snapshot) {
    if (!_snapshot) return "Failed loading entry. Provided snapshot data is null.";
    auto date = engine::io::ToDateTime(_snapshot->creation_date, engine::io::Zone::Local);
    // The slashes are trimmed for display only; the stored snapshot keeps its name, which the load
    // and delete messages show as it is.
    return engine::io::FormatDate(date, engine::io::kSortableDatePattern) + " " + Trim(_snapshot->name, "/\\");
}

SavedDataSnapshotEntry& SavedDataSnapshotEntry::Init(ContentSavedData& _content,
                                                     const std::optional<GameSnapshot>& _snapshot) {
    content = &_content;
    // The row keeps its own copy of the snapshot, so it does not depend on the list it was built
    // from.
    snapshot = _snapshot;
    confirmation_popup = _content.popup;
    if (label) label->text = GetFormattedLabel(snapshot);
    OnClick(load_button, *this, &SavedDataSnapshotEntry::OnClickLoad);
    OnClick(delete_button, *this, &SavedDataSnapshotEntry::OnClickDelete);
    return *this;
}

void SavedDataSnapshotEntry::OnClickLoad() {
    if (!snapshot || !content) return;
    // A failed load returns before ReloadGame, so the running game goes on as it was and only the
    // information line changes.
    if (!GameSnapshotController::Load(*snapshot)) {
        content->SetInfoText("'" + snapshot->name + "' failed to load.", ContentSavedData::FAILURE_COLOR);
        return;
    }
    content->SetInfoText("'" + snapshot->name + "' loaded.", ContentSavedData::SUCCESS_COLOR);
    DebugConsole::ReloadGame();
}

void SavedDataSnapshotEntry::OnClickDelete() {
    if (!snapshot || !confirmation_popup) return;
    // The popup's callback captures this copy and not the row. Removal can raise the deletion
    // event, and MakeRows then destroys the row while the callback is still running.
    GameSnapshot removed = *snapshot;
    confirmation_popup->Present("Delete '" + removed.name + "' snapshot?", "Cancel", "Delete", nullptr,
                                [removed] { GameSnapshotController::RemoveSnapshot(removed); });
}

bool ContentSavedData::ValidateCreateSnapshotInput(const std::string& _input) {
    // Trims the same spaces as OnSaveClicked, so the name checked is the name created.
    return GameSnapshotController::IsValidName(Trim(_input, " "));
}

void ContentSavedData::Awake() {
    entries.clear();
    if (sort_parameter_dropdown) {
        // The options must stay in the order of the enum values, since Sort casts the selected
        // index straight to the enum. The page starts with Date and DSC, newest first, and setting
        // them without notifying avoids a needless sort.
        sort_parameter_dropdown->options = {"Name", "Date"};
        sort_parameter_dropdown->SetValueWithoutNotify(int(SortByParameter::Date));
    }
    if (sort_order_dropdown) {
        sort_order_dropdown->options = {"ASC", "DSC"};
        sort_order_dropdown->SetValueWithoutNotify(int(SortByOrder::DSC));
    }
    OnClick(create_snapshot_button, *this, &ContentSavedData::OnSaveClicked);
    OnClick(reset_button, *this, &ContentSavedData::OnResetClicked);
    if (popup) popup->object().SetActive(false);
}

void ContentSavedData::OnEnable() {
    MakeRows();
    engine::Ref<ContentSavedData> self(this);
    if (create_snapshot_input) {
        // Each connection is kept so that OnDisable can drop it; otherwise every reopening of the
        // page would add another listener and one change would run the handlers several times.
        name_listener_ = create_snapshot_input->onValueChanged.Connect(self, [self](const std::string& _text) {
            if (self && self->create_snapshot_button)
                self->create_snapshot_button->interactable = ValidateCreateSnapshotInput(_text);
        });
        // The listener runs only on a change, so the button's state for the text already in the
        // field is set here.
        if (create_snapshot_button)
            create_snapshot_button->interactable = ValidateCreateSnapshotInput(create_snapshot_input->text());
    }
    auto sort = [self](int) {
        if (self) self->Sort();
    };
    if (sort_parameter_dropdown) parameter_listener_ = sort_parameter_dropdown->onValueChanged.Connect(self, sort);
    if (sort_order_dropdown) order_listener_ = sort_order_dropdown->onValueChanged.Connect(self, sort);
    deleted_listener_ =
        GameSnapshotController::OnSnapshotDeletedEvent().Connect(self, [self](SnapshotStorageType _type) {
            // Deletions in another storage type do not affect the rows shown here.
            if (self && _type == self->storage_type) self->MakeRows();
        });
}

void ContentSavedData::OnDisable() {
    for (auto& entry : entries)
        if (entry) engine::Destroy(entry->object());
    entries.clear();
    if (create_snapshot_input && name_listener_) create_snapshot_input->onValueChanged.Disconnect(*name_listener_);
    if (sort_parameter_dropdown && parameter_listener_)
        sort_parameter_dropdown->onValueChanged.Disconnect(*parameter_listener_);
    if (sort_order_dropdown && order_listener_) sort_order_dropdown->onValueChanged.Disconnect(*order_listener_);
    if (deleted_listener_) GameSnapshotController::OnSnapshotDeletedEvent().Disconnect(*deleted_listener_);
    name_listener_ = parameter_listener_ = order_listener_ = deleted_listener_ = std::nullopt;
}

void ContentSavedData::MakeRows() {
    entries.clear();
    if (!snapshots_group) return;
    engine::Engine& engine = engine::Engine::Current();
    for (engine::Transform* child : snapshots_group->transform().children())
        engine.DestroyImmediate(child->object());
    if (!snapshot_entry_template) return;
    for (const GameSnapshot& snapshot : GameSnapshotController::GetSnapshots(storage_type)) {
        engine::Object& row = engine.Instantiate(*snapshot_entry_template, &snapshots_group->transform());
        if (auto* entry = row.GetComponent<SavedDataSnapshotEntry>())
            entries.emplace_back(&entry->Init(*this, snapshot));
    }
    Sort();
}

void ContentSavedData::Sort() {
    // A missing dropdown counts as index 1, which gives the same Date and DSC order that Awake
    // selects.
    auto parameter = SortByParameter(sort_parameter_dropdown ? sort_parameter_dropdown->value() : 1);
    bool descending = SortByOrder(sort_order_dropdown ? sort_order_dropdown->value() : 1) == SortByOrder::DSC;
    // Rows may have been destroyed since they were listed, and the comparator below dereferences
    // every entry.
    std::erase_if(entries, [](const engine::Ref<SavedDataSnapshotEntry>& _entry) { return !_entry; });
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& _a, const auto& _b) {
        const GameSnapshot& a = *_a->snapshot;
        const GameSnapshot& b = *_b->snapshot;
        bool before =
            parameter == SortByParameter::Name ? NameBefore(a.name, b.name) : a.creation_date < b.creation_date;
        // Descending order swaps the operands instead of negating the result. Negation would make
        // equal items each come before the other, which stable_sort does not allow. Dates 5, 5, 9
        // become 9, 5, 5, with the two fives in their former order.
        bool after =
            parameter == SortByParameter::Name ? NameBefore(b.name, a.name) : b.creation_date < a.creation_date;
        return descending ? after : before;
    });
    // Sorting the vector alone changes nothing on screen; the sibling index places the rows in the
    // group.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->transform().SetSiblingIndex(i);
}

void ContentSavedData::OnSaveClicked() {
    std::string text = create_snapshot_input ? create_snapshot_input->text() : std::string();
    // Checked again here, so the rule holds even when the button's state was not updated.
    if (!ValidateCreateSnapshotInput(text)) return;
    // The game saves first so that the snapshot is taken after its current progress is written.
    DebugConsole::SaveGame();
    GameSnapshotController::CreateSnapshot(Trim(text, " "), storage_type);
    // The page listens only for deletions, so a new snapshot needs this rebuild to appear.
    MakeRows();
}

void ContentSavedData::OnResetClicked() {
    GameSnapshotController::ResetSavedData();
    // The store starts again as on a first launch, and the game reads its now empty records.
    SavedData::Init();
    SetInfoText("Saved data resetted", SUCCESS_COLOR);
    DebugConsole::ReloadGame();
}

void ContentSavedData::SetInfoText(const std::string& _message, engine::Color _color) {
    if (!info_text) return;
    info_text->text = _message;
    info_text->color = _color;
}

}  // namespace Norvale::Utils::Debug::Console

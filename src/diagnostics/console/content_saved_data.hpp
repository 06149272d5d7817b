// The console's "Saved Data" page: a name field with a create button, the snapshots as rows sortable by name or date
// either way round, a load and a delete button on each row (delete asks first), a reset button and an information
// line. A load or a reset is followed by the game reading its records again and reloading the scene, so that the
// running game never saves its old state over what was put back.
#pragma once

#include "diagnostics/console/game_snapshot_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/render/color.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class InputField;
class Object;
class Text;
}  // namespace engine

namespace Norvale::Utils::Debug::Console {

class ContentSavedData;

class ConfirmationDialogPopup : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> cancel_label;
    engine::Ref<engine::Text> confirm_label;
    engine::Ref<engine::Button> cancel_button;
    engine::Ref<engine::Button> confirm_button;

    void Present(const std::string& _label, const std::string& _cancel_label, const std::string& _confirm_label,
                 std::function<void()> _on_cancel, std::function<void()> _on_confirm);
    void Confirm();
    void Cancel();
    void Awake() override;

private:
    std::function<void()> on_cancel_;
    std::function<void()> on_confirm_;
};

class SavedDataSnapshotEntry : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> load_button;
    engine::Ref<engine::Button> delete_button;
    engine::Ref<ContentSavedData> content;
    std::optional<GameSnapshot> snapshot;
    engine::Ref<ConfirmationDialogPopup> confirmation_popup;

    SavedDataSnapshotEntry& Init(ContentSavedData& _content, const std::optional<GameSnapshot>& _snapshot);
    const std::optional<GameSnapshot>& GetSnapshot() const { return snapshot; }
    void OnClickLoad();
    void OnClickDelete();
    static std::string GetFormattedLabel(const std::optional<GameSnapshot>& _snapshot);
};

class ContentSavedData : public engine::Component {
public:
    enum class SortByParameter { Name = 0, Date = 1 };
    enum class SortByOrder { ASC = 0, DSC = 1 };
    static constexpr engine::Color SUCCESS_COLOR{0.3f, 0.9f, 0.4f, 1.0f};
    static constexpr engine::Color FAILURE_COLOR{1.0f, 0.35f, 0.3f, 1.0f};

    SnapshotStorageType storage_type = SnapshotStorageType::Local;
    engine::Ref<engine::Object> snapshot_entry_template;
    engine::Ref<ConfirmationDialogPopup> popup;
    engine::Ref<engine::Text> info_text;
    engine::Ref<engine::Object> snapshots_group;
    engine::Ref<engine::InputField> create_snapshot_input;
    engine::Ref<engine::Button> create_snapshot_button;
    engine::Ref<engine::Button> reset_button;
    engine::Ref<engine::Dropdown> sort_parameter_dropdown;
    engine::Ref<engine::Dropdown> sort_order_dropdown;
    std::vector<engine::Ref<SavedDataSnapshotEntry>> entries;

    static bool ValidateCreateSnapshotInput(const std::string& _input);
    void OnSaveClicked();
    void OnResetClicked();
    void SetInfoText(const std::string& _message, engine::Color _color);
    ConfirmationDialogPopup* GetPopup() const { return popup.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeRows();
    void Sort();
    std::optional<engine::Connection> name_listener_;
    std::optional<engine::Connection> parameter_listener_;
    std::optional<engine::Connection> order_listener_;
    std::optional<engine::Connection> deleted_listener_;
};

}  // namespace Norvale::Utils::Debug::Console

// A panel that announces new content once: shown to players who finished the tutorial, never again once closed.
#pragma once

#include "engine/core/component.hpp"

#include <string>

class NewContentPanel : public engine::Component {
public:
    static constexpr const char* UPDATE_STRING = "_update_panel_shown";
    // The name under which the panel of the first update was recorded.
    static constexpr const char* EASTER_UPDATE = "easter";

    engine::Ref<engine::Object> content;
    std::string updateName = EASTER_UPDATE;

    void Start() override;
    void Show();
    // Closed by the player: never shown again.
    void Disable();
    // Taken away without being seen (a player still in the tutorial).
    void Remove();

    std::string ShownKey() const { return updateName + UPDATE_STRING; }
};

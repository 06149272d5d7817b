// The badge on the button that opens the awards list: up while any award of the list has a badge waiting.
#pragma once

#include "engine/core/component.hpp"

#include <vector>

class UnseenAwardItemNotification;

class AwardItemsButtonNotification : public engine::Component {
public:
    std::vector<engine::Ref<UnseenAwardItemNotification>> unseenItemNotifications;

    void Start() override;

    void TryToShowNotification();
    // Makes every entry badge that should show visible and says whether there was any.
    bool ShouldShow();
    void TryCloseNotification();
};

// The panel in which the desktop's browser shows a page: a dimmed backdrop, a card with the page's title, its text
// in a scroll view, and a close button. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace platform::browser {

// Shows `text` under `title`, replacing any page shown before; `closed` runs when the player closes the panel.
void ShowPanel(const std::string& title, const std::string& text, std::function<void()> closed);
// Removes the panel, if it is there; `closed` does not run.
void HidePanel();

}  // namespace platform::browser

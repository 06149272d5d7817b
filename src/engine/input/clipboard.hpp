// The system clipboard, for developer tools that hand text to another program. Without a window (tests, scripted
// runs, a display that refuses) the text stays in the process, so copying and reading back still agree.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Clipboard {
    static void SetText(std::string_view text);
    // What was last copied: the system's clipboard when it has text, else the copy kept in the process.
    static std::string GetText();
};

}  // namespace engine

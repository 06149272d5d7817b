#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_text.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_data.hpp"

#include <gmock/gmock.h>

namespace {
using namespace Norvale::Utils::Debug::Console;

class DebugConsoles : public diagnostics_testing::DiagnosticsTest {
protected:
    void Tap(int times) {
        for (int i = 0; i < times; ++i)
            ++ActionButton::actions_couted;
        Frames(1);
    }
    bool Open(DebugConsole& console) {
        return console.console_active() && console.consoleContainer->activeInHierarchy();
    }
};

TEST_F(DebugConsoles, SevenTapsBringUpTheFieldAndTheCodeOpensTheConsole) {
    DebugConsole& console = PlaceConsole();
    EXPECT_FALSE(console.input->object().activeInHierarchy());
    Tap(7);
    EXPECT_TRUE(console.input->object().activeInHierarchy());
    console.onInputFieldChange(kCode);
    Frames(2);
    EXPECT_TRUE(Open(console));
    EXPECT_EQ(Norvale::SavedData::GetInt(DebugConsole::KEY_SAVED_STATE, 0), 1);
}

}  // namespace

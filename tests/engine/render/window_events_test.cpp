// The window as the system's pause: hidden or minimised it pauses the game, shown or restored it resumes it.
#include "render_fixture.hpp"

#include <SDL.h>

using namespace engine;

namespace {

class WindowEventsTest : public testing_support::RenderTest {
protected:
    void Send(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
        render().window()->PumpEvents(engine());
    }
};

TEST_F(WindowEventsTest, AWindowOutOfSightPausesTheGameUntilItIsBack) {
    struct Case {
        SDL_WindowEventID away;
        SDL_WindowEventID back;
    } cases[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                 {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    for (const Case& c : cases) {
        Send(c.away);
        EXPECT_TRUE(engine().paused()) << c.away;
        Send(c.back);
        EXPECT_FALSE(engine().paused()) << c.back;
    }
    // Shown without having been away, the game is not resumed from a pause of its own making.
    engine().Pause(true);
    Send(SDL_WINDOWEVENT_SHOWN);
    EXPECT_TRUE(engine().paused());
    engine().Pause(false);
}

}  // namespace

// Whether the window is on the screen after each window event: the program draws nothing while it is not.
#include "engine/render/window_renderer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace terrarch::engine::render {
namespace {

// Feeds hand-made SDL events to a function that takes an event and the previous shown state and
// returns the new one. Nothing here opens a window, since the answer depends on those two
// arguments.
SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

TEST(WindowShownAfter, HidingAndMinimisingTakeTheWindowOffAndShowingBringsItBack) {
    struct Case {
        Uint8 event;
        bool shownAfter;
    };
    for (const bool before : {false, true}) {
        // The table is built inside the loop because the last two cases expect the earlier state
        // back, whichever it was.
        for (const Case c : {Case{SDL_WINDOWEVENT_HIDDEN, false}, Case{SDL_WINDOWEVENT_MINIMIZED, false},
                             Case{SDL_WINDOWEVENT_SHOWN, true}, Case{SDL_WINDOWEVENT_RESTORED, true},
                             Case{SDL_WINDOWEVENT_MAXIMIZED, true}, Case{SDL_WINDOWEVENT_EXPOSED, true},
                             Case{SDL_WINDOWEVENT_MOVED, before}, Case{SDL_WINDOWEVENT_FOCUS_LOST, before}}) {
            EXPECT_EQ(WindowShownAfter(WindowEvent(c.event), before), c.shownAfter)
                << "window event " << static_cast<int>(c.event) << " after shown=" << before;
        }
    }
}

TEST(WindowShownAfter, OtherEventsLeaveItAsItWas) {
    SDL_Event key{};
    // SDL_Event is a union, so its window fields mean something only when the type is
    // SDL_WINDOWEVENT; the type has to be checked first.
    key.type = SDL_KEYDOWN;
    EXPECT_TRUE(WindowShownAfter(key, true));
    EXPECT_FALSE(WindowShownAfter(key, false));
}

}  // namespace
}  // namespace terrarch::engine::render

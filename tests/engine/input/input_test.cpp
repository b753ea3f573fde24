// Input: SDL events become pointer events with deltas, press positions and drags; keys and the wheel.
#include "engine/input/input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace terrarch::engine;
using input::PointerPhase;
using scene::Vector2;

// Feeds hand-built SDL events to an Input and checks the samples that a Recorder gathers from its
// pointer hook, besides key and wheel state asked for directly. SDL counts rows from the top while
// positions here count from the bottom, so y is height - 1 - row. New presses and wheel movement
// last until NextFrame, a held key until its release.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // An ordinary mouse; SDL gives mouse events it makes from touches the id SDL_TOUCH_MOUSEID.
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

struct Recorder {
    // The listener keeps this, so a Recorder must stay where it was built. As seen is declared
    // before hook, it exists before the first sample can arrive and outlives the hook.
    explicit Recorder(input::Input& in) : hook(in.OnPointer([this](const input::PointerSample& s) { seen.push_back(s); })) {}
    std::vector<input::PointerSample> seen;
    terrarch::engine::app::Connection hook;
};

TEST(Input, SdlMouseDragIsPointerZeroDownDragsWithDeltasThenUp) {
    input::Input in(100, 50);
    Recorder rec(in);
    in.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 9));  // row 9 from the top is y 40
    in.HandleSdlEvent(MouseMotion(15, 9));
    // Row 19 is y 50 - 1 - 19 = 30, so moving down the window gives a delta of -10.
    in.HandleSdlEvent(MouseMotion(15, 19));
    in.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 15, 19));

    ASSERT_EQ(rec.seen.size(), 4u);
    const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Drag, PointerPhase::Drag, PointerPhase::Up};
    const Vector2 positions[] = {{10, 40}, {15, 40}, {15, 30}, {15, 30}};
    const Vector2 deltas[] = {{0, 0}, {5, 0}, {0, -10}, {0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rec.seen[i].phase, phases[i]);
        EXPECT_EQ(rec.seen[i].pointerId, 0);
        EXPECT_EQ(rec.seen[i].position, positions[i]);
        EXPECT_EQ(rec.seen[i].delta, deltas[i]);
        // The press position stays at the first point through the drags and the release.
        EXPECT_EQ(rec.seen[i].pressPosition, (Vector2{10, 40}));
    }
    EXPECT_FALSE(in.IsPressed(0));
}

TEST(Input, MovesWithoutPressAreHoversAndAReleaseWithoutPressIsIgnored) {
    input::Input in(100, 50);
    Recorder rec(in);
    in.HandleSdlEvent(MouseMotion(1, 1));
    in.HandleSdlEvent(MouseMotion(4, 1));
    // Leaves no sample: the count below stays at two.
    in.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 4, 1));
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[0].phase, PointerPhase::Move);
    EXPECT_EQ(rec.seen[1].phase, PointerPhase::Move);
    EXPECT_EQ(rec.seen[1].delta, (Vector2{3, 0}));
    EXPECT_EQ(in.PointerPosition(), (Vector2{4, 48}));
}

TEST(Input, FingersArePointersFromOneAndTheirSlotsAreReused) {
    input::Input in(200, 100);
    Recorder rec(in);
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        in.HandleSdlEvent(e);
    };
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 99, 0.25f, 0.0f);
    finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f);
    ASSERT_EQ(rec.seen.size(), 4u);
    EXPECT_EQ(rec.seen[0].pointerId, 1);
    // SDL gives finger positions as fractions of the window: 0.5 of 200 is x 100, and 0.5 of 100
    // is row 50, so y is 49.
    EXPECT_EQ(rec.seen[0].position, (Vector2{100, 49}));
    // Fingers are numbered by slot, not by SDL's id, and start at 1 because the mouse is pointer
    // 0.
    EXPECT_EQ(rec.seen[1].pointerId, 2);
    EXPECT_EQ(rec.seen[2].phase, PointerPhase::Up);
    EXPECT_EQ(rec.seen[3].pointerId, 1);  // the freed slot
}

TEST(Input, KeyDownLastsOneFrameAndHeldUntilReleased) {
    input::Input in(10, 10);
    in.HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(in.GetKeyDown(input::KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(input::KeyCode::Escape));
    // Ends the press but not the hold: from here GetKeyDown is false while GetKey stays true.
    in.NextFrame();
    in.HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat is not a new press
    EXPECT_FALSE(in.GetKeyDown(input::KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(input::KeyCode::Escape));
    in.HandleSdlEvent(Key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_FALSE(in.GetKey(input::KeyCode::Escape));
    EXPECT_FALSE(in.GetKeyDown(input::KeyCode::Space));
}

TEST(Input, APressIsUsedOnceSoThatOnePressDoesOneThing) {
    input::Input in(10, 10);
    in.KeyDown(input::KeyCode::Escape);
    EXPECT_TRUE(in.UseKeyDown(input::KeyCode::Escape));
    EXPECT_FALSE(in.UseKeyDown(input::KeyCode::Escape));  // the second listener of the frame hears nothing
    // Using a press also hides it from plain queries for the rest of the frame.
    EXPECT_FALSE(in.GetKeyDown(input::KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(input::KeyCode::Escape));  // still held
    in.NextFrame();
    // A key that is merely still held gives no new press in the next frame.
    EXPECT_FALSE(in.UseKeyDown(input::KeyCode::Escape));
    in.KeyUp(input::KeyCode::Escape);
    // Release and press fall in one frame, and the press can still be used.
    in.KeyDown(input::KeyCode::Escape);  // a new press
    EXPECT_TRUE(in.UseKeyDown(input::KeyCode::Escape));
    EXPECT_FALSE(in.UseKeyDown(input::KeyCode::Return));
}

TEST(Input, WheelAddsUpWithinAFrameAndIsAScrollEvent) {
    input::Input in(10, 10);
    Recorder rec(in);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    in.HandleSdlEvent(e);
    in.HandleSdlEvent(e);
    // The state holds the sum of the frame, 1 + 1 = 2, while each sample carries its own step of
    // 1.
    EXPECT_EQ(in.MouseScrollDelta(), (Vector2{0, 2}));
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[0].phase, PointerPhase::Scroll);
    EXPECT_EQ(rec.seen[0].scrollDelta, (Vector2{0, 1}));
    in.NextFrame();
    EXPECT_EQ(in.MouseScrollDelta(), (Vector2{0, 0}));
}

}  // namespace

// Mouse, fingers and keys, fed from the window's event pump: pointer events for the UI, key and wheel state.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/scene/vector.hpp"

union SDL_Event;

namespace terrarch::engine::app {
class FrameLoop;
}

namespace terrarch::engine::input {

/// Key codes: printable keys are their lower-case ASCII code, as in SDL.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    // the arrow keys, SDL's codes of keys without a character
    Right = 0x4000004F,
    Left = 0x40000050,
    Down = 0x40000051,
    Up = 0x40000052,
};

enum class PointerPhase { Down, Move, Drag, Up, Scroll };

/// One raw pointer event; positions are pixels from the bottom-left of the screen.
struct PointerSample {
    PointerPhase phase = PointerPhase::Move;
    int pointerId = 0;                // the mouse is 0, fingers count from 1
    scene::Vector2 position;
    scene::Vector2 delta;             // movement since this pointer's previous event
    scene::Vector2 pressPosition;     // where it went down (its current position when not pressed)
    scene::Vector2 scrollDelta;       // Scroll only
};

/// The input state of one screen. Events arrive through HandleSdlEvent (the window's pump handler) or the
/// Pointer* calls (the synthetic source); each pointer event goes to the OnPointer subscribers at once.
class Input {
  public:
    static constexpr int kMousePointerId = 0;

    /// `loop` (nullable) counts frames for GetKeyDown; without one NextFrame does.
    Input(int screenWidth, int screenHeight, app::FrameLoop* loop = nullptr);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The input most recently made and still alive; nullptr when there is none.
    static Input* Current();

    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    void SetScreenSize(int width, int height);

    /// Turns one SDL event into pointer events and key state; events of other kinds are ignored.
    void HandleSdlEvent(const SDL_Event& event);

    void PointerDown(int pointerId, scene::Vector2 position);
    /// A move; for a pressed pointer it is a drag.
    void PointerMove(int pointerId, scene::Vector2 position);
    void PointerUp(int pointerId, scene::Vector2 position);
    void Scroll(scene::Vector2 delta);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    /// The key went down in the current frame.
    bool GetKeyDown(KeyCode key) const;
    /// GetKeyDown for the first asker only: true once per press, and GetKeyDown answers false for the rest
    /// of the frame, so that one press does one thing among several listeners.
    bool UseKeyDown(KeyCode key);
    /// The key is held.
    bool GetKey(KeyCode key) const;
    /// Wheel movement of the current frame.
    scene::Vector2 MouseScrollDelta() const;
    /// Where the mouse (or the last finger that moved) is.
    scene::Vector2 PointerPosition() const { return pointerPosition_; }
    bool IsPressed(int pointerId) const;

    /// Hears every pointer event, in subscription order.
    [[nodiscard]] app::Connection OnPointer(std::function<void(const PointerSample&)> callback);

    /// Advances the frame count when there is no frame loop.
    void NextFrame() { ++manualFrame_; }

  private:
    struct PointerState {
        scene::Vector2 last;
        scene::Vector2 press;
        bool pressed = false;
    };
    std::int64_t Frame() const;
    scene::Vector2 FromSdl(int x, int y) const;
    void Emit(PointerSample sample);
    int FingerPointer(std::int64_t fingerId, bool create);

    int width_;
    int height_;
    app::FrameLoop* loop_;
    std::int64_t manualFrame_ = 0;
    std::unordered_map<int, PointerState> pointers_;
    std::unordered_map<std::int32_t, std::int64_t> keysDown_;  // key -> frame it went down (-1: used)
    std::unordered_map<std::int32_t, bool> keysHeld_;
    std::vector<std::int64_t> fingers_;  // finger ids by slot; pointer id = slot + 1
    scene::Vector2 scroll_;
    std::int64_t scrollFrame_ = -1;
    scene::Vector2 pointerPosition_;
    app::CallbackList<const PointerSample&> listeners_;
    Input* previous_;
};

}  // namespace terrarch::engine::input

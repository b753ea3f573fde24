// Mouse, fingers and keys from SDL events.
#include "engine/input/input.hpp"

#include <SDL.h>

#include "engine/app/frame_loop.hpp"

namespace terrarch::engine::input {

namespace {
// Newest input still alive, the head of a chain linked through `previous_`; Current() reads it.
Input* current = nullptr;
}

// `previous_` takes the old head before the body replaces it. Make A, then B: Current() gives B,
// and once B is destroyed, A again.
Input::Input(int screenWidth, int screenHeight, app::FrameLoop* loop)
    : width_(screenWidth), height_(screenHeight), loop_(loop), previous_(current) {
    current = this;
}

Input::~Input() {
    if (current == this) current = previous_;
}

Input* Input::Current() { return current; }

void Input::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// With a loop its clock is the only count and NextFrame changes nothing here; key presses and
// wheel movement are both dated by this number.
std::int64_t Input::Frame() const { return loop_ ? loop_->GetClock().FrameCount() : manualFrame_; }

// With a height of 600, row 0 becomes y 599 and row 599 becomes y 0.
scene::Vector2 Input::FromSdl(int x, int y) const {
    // SDL counts rows from the top; pixel row r is y = height - 1 - r from the bottom
    return {static_cast<float>(x), static_cast<float>(height_ - 1 - y)};
}

// Slots keep pointer ids small and stable. Fingers A and B get 1 and 2; when A lifts, its slot
// turns to -1, and the next finger down takes 1 while B stays 2. The lookup comes first, so a
// finger already known keeps its slot.
int Input::FingerPointer(std::int64_t fingerId, bool create) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == fingerId) return static_cast<int>(i) + 1;
    }
    if (!create) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == -1) {
            fingers_[i] = fingerId;
            return static_cast<int>(i) + 1;
        }
    }
    fingers_.push_back(fingerId);
    return static_cast<int>(fingers_.size());
}

void Input::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; letting them in
            // would deliver one finger twice, as itself and as pointer 0.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerDown(kMousePointerId, FromSdl(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerUp(kMousePointerId, FromSdl(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) PointerMove(kMousePointerId, FromSdl(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so they are scaled to pixels
            // first: x 0.25 on a width of 800 is 200.
            const auto at = FromSdl(static_cast<int>(e.tfinger.x * static_cast<float>(width_)),
                                    static_cast<int>(e.tfinger.y * static_cast<float>(height_)));
            const int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // Motion or release of a finger whose press was not seen has no slot and is dropped.
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                PointerDown(id, at);
            } else if (e.type == SDL_FINGERMOTION) {
                PointerMove(id, at);
            } else {
                PointerUp(id, at);
                // Freed after PointerUp has returned, so listeners hear the release while the id
                // still belongs to this finger.
                fingers_[static_cast<std::size_t>(id - 1)] = -1;
            }
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat would stamp the key with a new frame and make GetKeyDown true again
            // during one long hold.
            if (!e.key.repeat) KeyDown(static_cast<KeyCode>(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            KeyUp(static_cast<KeyCode>(e.key.keysym.sym));
            break;
        default:
            break;
    }
}

void Input::Emit(PointerSample sample) {
    // Stored before the listeners run, so a callback that asks PointerPosition() gets the position
    // of the sample it is handling.
    pointerPosition_ = sample.position;
    listeners_.Invoke(sample);
}

void Input::PointerDown(int pointerId, scene::Vector2 position) {
    PointerState& p = pointers_[pointerId];
    // A new press starts with no movement; otherwise a finger on a reused slot would report the
    // jump from where the previous finger lifted.
    const scene::Vector2 delta = p.pressed ? position - p.last : scene::Vector2{};
    p.last = position;
    p.press = position;
    p.pressed = true;
    Emit({PointerPhase::Down, pointerId, position, delta, position, {}});
}

void Input::PointerMove(int pointerId, scene::Vector2 position) {
    // `fresh` marks a pointer's first event, which has no earlier position to measure from. A
    // later move from (10, 10) to (13, 14) gives the delta (3, 4).
    auto [it, fresh] = pointers_.try_emplace(pointerId);
    PointerState& p = it->second;
    const scene::Vector2 delta = fresh ? scene::Vector2{} : position - p.last;
    p.last = position;
    Emit({p.pressed ? PointerPhase::Drag : PointerPhase::Move, pointerId, position, delta,
          p.pressed ? p.press : position, {}});
}

void Input::PointerUp(int pointerId, scene::Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pressed) return;  // a release without a press (focus came back)
    PointerState& p = it->second;
    const scene::Vector2 delta = position - p.last;
    p.last = position;
    // The entry stays in the map with its last position, so the mouse's next hover still has a
    // proper delta.
    p.pressed = false;
    Emit({PointerPhase::Up, pointerId, position, delta, p.press, {}});
}

void Input::Scroll(scene::Vector2 delta) {
    // The first wheel event of a frame restarts the sum and later ones add to it: (0, 1) then (0,
    // 2) leaves (0, 3) for MouseScrollDelta, while each emitted sample carries just its own step.
    if (scrollFrame_ != Frame()) {
        scroll_ = {};
        scrollFrame_ = Frame();
    }
    scroll_ = scroll_ + delta;
    Emit({PointerPhase::Scroll, kMousePointerId, pointerPosition_, {}, pointerPosition_, delta});
}

void Input::KeyDown(KeyCode key) {
    // Storing the frame instead of a flag needs no reset at frame end: a press stamped 7 answers
    // true throughout frame 7, even after release, and false from frame 8.
    keysDown_[static_cast<std::int32_t>(key)] = Frame();
    keysHeld_[static_cast<std::int32_t>(key)] = true;
}

void Input::KeyUp(KeyCode key) { keysHeld_[static_cast<std::int32_t>(key)] = false; }

bool Input::GetKeyDown(KeyCode key) const {
    auto it = keysDown_.find(static_cast<std::int32_t>(key));
    return it != keysDown_.end() && it->second == Frame();
}

bool Input::UseKeyDown(KeyCode key) {
    if (!GetKeyDown(key)) return false;
    // Only the press is used up; GetKey still reports the key as held.
    keysDown_[static_cast<std::int32_t>(key)] = -1;
    return true;
}

bool Input::GetKey(KeyCode key) const {
    auto it = keysHeld_.find(static_cast<std::int32_t>(key));
    return it != keysHeld_.end() && it->second;
}

// An old sum is not erased when the frame changes, just hidden by this comparison.
scene::Vector2 Input::MouseScrollDelta() const { return scrollFrame_ == Frame() ? scroll_ : scene::Vector2{}; }

bool Input::IsPressed(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pressed;
}

app::Connection Input::OnPointer(std::function<void(const PointerSample&)> callback) {
    return listeners_.Add(std::move(callback));
}

}  // namespace terrarch::engine::input

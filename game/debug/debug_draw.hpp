// Debug drawing: the process-wide hide flag, and the shapes and labels the overlay systems draw while an
// overlay pass is under way. Calls made outside a pass draw nothing.
#pragma once

#include <string_view>

#include "engine/render/color.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::debug {

/// Where the shapes of one pass go. World shapes are in world units; labels in screen pixels with the
/// origin at the top-left corner.
class IDebugDrawTarget {
  public:
    virtual ~IDebugDrawTarget() = default;
    virtual void Line(engine::scene::Vector3 from, engine::scene::Vector3 to,
                      engine::render::Color color) = 0;
    virtual void Sphere(engine::scene::Vector3 centre, float radius, engine::render::Color color) = 0;
    virtual void WireRect(engine::scene::Vector3 centre, engine::scene::Vector2 size,
                          engine::render::Color color) = 0;
    virtual void Label(float x, float y, float width, float height, std::string_view text, int fontSize) = 0;
    /// The screen's height in pixels, for labels placed from screen points (origin bottom-left).
    virtual float ScreenHeight() const = 0;
};

class DebugDraw {
  public:
    /// While true the overlays draw nothing; the debug panel's hide button sets and clears it.
    static inline bool IsHidden = false;

    /// True while a pass is under way and the overlays are not hidden.
    static bool IsDrawing() { return target_ != nullptr && !IsHidden; }
    static void Line(engine::scene::Vector3 from, engine::scene::Vector3 to, engine::render::Color color) {
        if (IsDrawing()) target_->Line(from, to, color);
    }
    static void Sphere(engine::scene::Vector3 centre, float radius, engine::render::Color color) {
        if (IsDrawing()) target_->Sphere(centre, radius, color);
    }
    static void WireRect(engine::scene::Vector3 centre, engine::scene::Vector2 size,
                         engine::render::Color color) {
        if (IsDrawing()) target_->WireRect(centre, size, color);
    }
    static void Label(float x, float y, float width, float height, std::string_view text, int fontSize) {
        if (IsDrawing()) target_->Label(x, y, width, height, text, fontSize);
    }
    static float ScreenHeight() { return target_ ? target_->ScreenHeight() : 0.0f; }

    /// Sends the drawing calls to `target` for its own lifetime; the previous target comes back after.
    class Scope {
      public:
        explicit Scope(IDebugDrawTarget& target) : previous_(target_) { target_ = &target; }
        ~Scope() { target_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        IDebugDrawTarget* previous_;
    };

  private:
    static inline IDebugDrawTarget* target_ = nullptr;  // main thread only, like every drawing call
};

}  // namespace terrarch::debug

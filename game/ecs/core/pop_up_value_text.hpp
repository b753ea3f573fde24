// The pop-up value text of the HUD: "+amount" that rises and fades over a world position, then goes back.
#pragma once

#include <functional>

#include "engine/scene/vector.hpp"
#include "game/core/memory_pool.hpp"
#include "game/core/ui_view.hpp"

namespace terrarch::engine::ui {
class CanvasGroup;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::ecs::core::Impls {

/// A pooled element of the HUD's pop-up text collection.
class PopUpValueTextItemView final : public terrarch::core::UiView, public terrarch::core::IDespawnable {
  public:
    static constexpr float TIME_MOVING = 3.0f;
    static constexpr float DELAY_BEFORE_FADING = 1.5f;
    static constexpr float TIME_FADING = 0.5f;
    static constexpr float STARTING_Y_OFFSET = 55.0f;
    static constexpr float LENGTH_TRAJECTORY = 150.0f;

    /// The editor-set parts: the group that fades and the text.
    PopUpValueTextItemView(engine::ui::CanvasGroup& canvasGroup, engine::ui::Text& valueText)
        : canvasGroup_(canvasGroup), valueText_(valueText) {}

    /// Alpha 1 or 0.
    void SetElementVisible(bool visible);
    void SetDespawn(std::function<void()> despawn) override { _despawn = std::move(despawn); }
    /// Places the text `STARTING_Y_OFFSET` above `position` and shows "+" and the amount.
    void Initialize(int amount, engine::scene::Vector3 position);
    /// Shows it and moves it up by STARTING_Y_OFFSET + LENGTH_TRAJECTORY over TIME_MOVING while it fades
    /// out from DELAY_BEFORE_FADING for TIME_FADING; then gives it back.
    void PopUpInPosition();

  protected:
    void Awake() override;

  private:
    engine::ui::CanvasGroup& canvasGroup_;
    engine::ui::Text& valueText_;
    engine::scene::Transform* _transform = nullptr;
    std::function<void()> _despawn;
};

}  // namespace terrarch::ecs::core::Impls

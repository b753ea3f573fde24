// The debug panel of the game scene: readouts, the time-scale slider and the buttons the debug systems
// listen to, with the templates of its canvas and of the panel itself.
#pragma once

#include "engine/scene/template.hpp"
#include "game/core/ui_view.hpp"

namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::debug {

/// The systems use the fields directly; every field is set by the template.
class DebugView final : public core::UiView {
  public:
    engine::ui::Text* fpsText = nullptr;
    engine::ui::Text* timeScaleText = nullptr;
    engine::ui::Text* totalAllocatedMemoryText = nullptr;
    engine::ui::Text* totalReservedMemoryText = nullptr;
    engine::ui::Slider* timeScaleSlider = nullptr;
    engine::ui::Button* openDebugButton = nullptr;
    engine::ui::Button* consoleButton = nullptr;
    engine::ui::Button* hideUiButton = nullptr;
    engine::ui::Button* dropDailyLimitButton = nullptr;
    engine::ui::Button* openAllTechnologiesButton = nullptr;
    engine::ui::Button* nullifyRestoreEnergyButton = nullptr;
    engine::ui::Button* localPushButton = nullptr;
    engine::scene::GameObject* rootGo = nullptr;         // the panel the open button shows and hides
    engine::ui::CanvasGroup* debugViewGroup = nullptr;   // the whole view, faded out by the hide button
    engine::ui::CanvasGroup* debugPanelGroup = nullptr;  // the panel, kept from input while hidden
};

/// The debug canvas: a screen-space canvas drawn over the game's.
engine::scene::Template DebugCanvasTemplate();
/// The debug panel: readouts in the top-left corner, the open and hide buttons in the top-right one, and
/// the panel (closed at first) with the slider and the action buttons.
engine::scene::Template DebugViewTemplate();

}  // namespace terrarch::debug

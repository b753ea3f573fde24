// The debug panel of the game scene: readouts, the time-scale slider and the buttons the debug systems
// listen to, with the templates of its canvas and of the panel itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/progression_types.hpp"

namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::debug {

/// One combination button: its button and caption.
class CombinationButtonItemView final : public engine::ui::UiBehaviour {
  public:
    engine::ui::Button* button = nullptr;
    engine::ui::Text* text = nullptr;
};

/// One button per reel symbol, made when it starts; a click names the symbol and closes `slotsPanel`.
class DebugSlotsCombinationButtonsView final : public engine::ui::UiBehaviour {
  public:
    engine::scene::GameObject* slotsPanel = nullptr;
    /// Makes one button under the view (the editor's item template).
    std::function<CombinationButtonItemView&(engine::scene::GameObject& parent, int index)> makeItem;

    engine::rx::Observable<data::EReelSymbolType> CombinationClick() const { return _combinationClick.AsObservable(); }
    const std::vector<CombinationButtonItemView*>& Items() const { return _items; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::rx::Subject<data::EReelSymbolType> _combinationClick;
    std::vector<CombinationButtonItemView*> _items;
    engine::rx::CompositeDisposable _clicks;
};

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
    DebugSlotsCombinationButtonsView* slotsCombinationButtonsView = nullptr;
};

/// The debug canvas: a screen-space canvas drawn over the game's.
engine::scene::Template DebugCanvasTemplate();
/// The debug panel: readouts in the top-left corner, the open and hide buttons in the top-right one, and
/// the panel (closed at first) with the slider and the action buttons.
engine::scene::Template DebugViewTemplate();

}  // namespace terrarch::debug

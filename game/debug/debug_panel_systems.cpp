// The debug panel's systems.
#include "game/debug/debug_panel_systems.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/app/frame_loop.hpp"
#include "engine/app/process_memory.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/core/fixed_point_format.hpp"
#include "game/core/number_suffix.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/technology_tables.hpp"
#include "game/debug/debug_draw.hpp"
#include "game/debug/debug_view.hpp"
#include "game/debug/log_console.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/platform/local_notification_service.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/slots_window.hpp"

namespace terrarch::debug {

// Switches the canvas components and leaves the objects' active state alone, so a closed panel is
// still closed when its canvas comes back. No earlier state is remembered: `true` enables every
// canvas but `except`, whatever it was before. `except` is compared by address, so null spares
// none.
void SetCanvasesEnabled(engine::scene::Scene& scene, bool enabled, const engine::ui::Canvas* except) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (engine::ui::Canvas* canvas :
             scene.GetRoot(i).GetGameObject().GetComponentsInChildren<engine::ui::Canvas>(true))
            if (canvas != except) canvas->SetEnabled(enabled);
}

// ---- buttons

void DebugButtonSystem::Initialize() {
    // The panel's own active state is read at each click instead of a flag kept here. The slot
    // combination buttons close the same object, and the next click then opens it as expected.
    subscriptions_.Add(view_.openDebugButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { view_.rootGo->SetActive(!view_.rootGo->ActiveSelf()); }));
    subscriptions_.Add(
        view_.hideUiButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { OnHideClick(); }));
}

// The two groups differ in reach. The view group fades everything under the view, the Hide button
// included, while only the panel group stops taking input. The faded Hide button therefore still
// gets the clicks that the later steps depend on.
void DebugButtonSystem::SetPanelShown(bool shown) {
    view_.debugViewGroup->SetAlpha(shown ? 1.0f : 0.0f);
    view_.debugPanelGroup->SetInteractable(shown);
    view_.debugPanelGroup->SetBlocksRaycasts(shown);
    DebugDraw::IsHidden = !shown;
}

void DebugButtonSystem::OnHideClick() {
    engine::scene::GameObject& viewObject = view_.GetGameObject();
    // the debug view's own canvas stays on, or the button that brings everything back would go too
    const engine::ui::Canvas* own = engine::ui::Canvas::Of(viewObject);
    // The count goes up before it is tested: 0 becomes 1 and hides the panel, 1 becomes 2 and
    // turns the canvases off, and 2 becomes 3, which lands in the default case and starts again
    // from 0. The second step relies on the first having hidden the panel already.
    switch (++hideClicks_) {
        case 1:
            SetPanelShown(false);
            break;
        case 2:
            SetCanvasesEnabled(viewObject.GetScene(), false, own);
            break;
        default:
            hideClicks_ = 0;
            SetPanelShown(true);
            SetCanvasesEnabled(viewObject.GetScene(), true, own);
            break;
    }
}

void LogConsoleDebugButton::Initialize() {
    subscriptions_.Add(view_.consoleButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { console_.SetShowWindow(!console_.IsShowWindow()); }));
}

void DebugTechnologiesSystem::Initialize() {
    subscription_ =
        view_.openAllTechnologiesButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
            // The table is read at the click, and each entry is passed on without asking whether
            // it is already learned.
            for (const data::TechnologySettings& technology : technologies_.Settings())
                state_.SetLearned(technology.id);
        });
}

void DebugSlotCombinationSystem::Initialize() {
    subscription_ = view_.slotsCombinationButtonsView->CombinationClick().Subscribe(
        [this](data::EReelSymbolType symbol) { OnCombinationClick(symbol); });
}

void DebugSlotCombinationSystem::OnCombinationClick(data::EReelSymbolType symbol) {
    const std::int32_t amount = machine_.GetWinningAmountBySymbolType(symbol);
    // Amount, combination and reward type all come from the one clicked symbol, so what is
    // credited matches what the reels show.
    const data::SymbolsCombination combination(static_cast<std::int32_t>(data::ToUnderlying(symbol)));
    // Mana is the only reward type tested for below; any other is paid in coins.
    const data::ESlotRewardType rewardType = machine_.GetRewardTypeBySymbolType(combination);
    // credited now, its change signal raised when the reels stop, as a spin's win is
    core::PropertyEvent raise =
        rewardType == data::ESlotRewardType::Mana ? balance_.Mana().Add(amount) : balance_.Coins().Add(amount);
    // The pending change signal is moved into the result, so it travels with the spin and this
    // method must not use it again.
    slotsController_.PlaySpinAnimationAndChargeReward(
        std::make_shared<progression::SpinResult>(combination, amount, rewardType, std::move(raise)));
}

void DebugRestoreEnergySystem::Initialize() {
    subscription_ = view_.nullifyRestoreEnergyButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { handler_.NullifyRestoreEnergyTimer(); });
}

void DebugDailyEnergySystem::Initialize() {
    subscription_ = view_.dropDailyLimitButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        // Sets the amount instead of adding to it: with a limit of 50, an energy of 20 or of 80
        // both become 50. The era is read at the click, so the limit follows the player's
        // progress.
        balance_.Energy().Set(dailyEnergy_.Get(technologies_.Era().Value()).limit);
    });
}

// ---- local push

void DebugLocalPushNotificationSystem::Initialize() {
    // The due time is worked out at each click from the date provider: a click at 12:00:10 asks
    // for 12:00:40.
    subscription_ = view_.localPushButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        notifications_.ScheduleNotification("notification.restoreEnergy.title", "notification.restoreEnergy.message",
                                            dates_.Now() + std::chrono::seconds(kDelaySeconds));
    });
}

// ---- time scale

void DebugTimeScaleSystem::Initialize() {
    engine::ui::Slider& slider = *view_.timeScaleSlider;
    // Range and whole-number mode come before the value, and the subscription comes last, so the
    // first value the handler sees is already the minimum and not one left from an earlier world.
    slider.SetRange(MIN_VALUE, MAX_VALUE);
    slider.SetWholeNumbers(true);
    slider.SetValue(MIN_VALUE);
    // The old subscription is released first, so two handlers never listen together while the new
    // stream sends its starting value.
    subscription_.Dispose();
    // the stream starts with the slider's value, so the time scale is 1 from here on
    subscription_ = slider.OnValueChangedAsObservable().Subscribe([this](float value) {
        // Rounds to the nearest whole number, where a plain cast would cut 2.9999 down to 2. Label
        // and clock both use this integer and so cannot disagree.
        const int scale = static_cast<int>(std::lround(value));
        view_.timeScaleText->SetText(fmt::format("TimeScale: X{}", scale));
        // Without a running frame loop only the label changes.
        if (engine::app::FrameLoop* loop = engine::app::FrameLoop::Current())
            loop->GetClock().SetTimeScale(static_cast<float>(scale));
    });
}

// ---- readouts

void DebugFpsSystem::UpdateInterval() {
    // Unscaled time keeps the reading independent of the time-scale slider. It is the rate of this
    // one frame, not an average over the interval: a frame of 0.02 s shows 50.
    const float frame = TimeProvider().UnscaledDeltaTime();
    // a frame of no length has no rate: shown as 0 rather than as an infinity
    const double fps = frame > 0.0f ? 1.0 / frame : 0.0;
    view_.fpsText->SetText("FPS: " + core::FixedPointFormat::F0(fps));
}

void DebugMemorySystem::Update() {
    const std::optional<engine::app::ProcessMemory> memory = engine::app::ReadProcessMemory();
    // When the process sizes cannot be read, both texts keep their last values.
    if (!memory) return;
    view_.totalAllocatedMemoryText->SetText(
        "TAM: " + core::NumberSuffixHelper::ToStringWithMemorySuffix(memory->residentBytes));
    view_.totalReservedMemoryText->SetText(
        "TRM: " + core::NumberSuffixHelper::ToStringWithMemorySuffix(memory->virtualBytes));
}

// ---- keys and wheel

DebugUiHider::DebugUiHider(core::IGameCanvasHolder& canvasHolder) : canvasHolder_(canvasHolder) {}

void DebugUiHider::Update() {
    const engine::input::Input* input = engine::input::Input::Current();
    if (input == nullptr || !input->GetKeyDown(static_cast<engine::input::KeyCode>('h'))) return;
    // Flipped before use, so the first press passes `false` and turns the canvases off. This flag
    // is separate from the Hide button's click count, and neither is updated by the other.
    isHidden_ = !isHidden_;
    SetCanvasesEnabled(canvasHolder_.Canvas().GetGameObject().GetScene(), !isHidden_, nullptr);
}

void DebugCameraZoomSystem::Update() {
    // std::clamp needs the minimum to be no greater than the maximum. With limits of 3 and 10, a
    // size of 12 is written back as 10, and a size already inside is written back unchanged.
    camera_.SetSize(std::clamp(camera_.Size(), settings_.MinCameraSize(), settings_.MaxCameraSize()));
}

}  // namespace terrarch::debug

// The screens' stage with the slot machine: the shipped tables, a scripted machine (each spin spends the
// bet and lands on the next queued combination, paying as the real machine does), the reel switcher and
// ads recorded, an in-memory slot-machine state, the real reward service and energy handlers, and the slot
// window, the restore-energy windows and the two announcements bound with their controllers as the game
// scene binds them.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/constant_names.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/ad_service.hpp"
#include "game/progression/services/reels_changing_service.hpp"
#include "game/progression/services/reward_service.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/progression/services/spin_analytic_event.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/ui/screens/slot_announcements.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/slot_reels.hpp"
#include "game/ui/screens/slot_reward.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/persistence/profile_test_support.hpp"
#include "tests/game/persistence/world_file_support.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {

using data::SymbolsCombination;

/// Spends the bet and lands on the queued combinations (a losing 0, 1, 2 when none is queued). Three
/// equal symbols pay 10 x (symbol + 1) x bet, in coins at once with the signal deferred, or in mana for
/// three Mana, as the real machine pays them.
struct ScriptedMachine final : progression::ISlotMachineService {
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& Bet() override { return bet; }
    // Reads through the balance pointer, which is null until SlotStage sets it, so the machine
    // cannot be asked anything about energy before that.
    std::int32_t Energy() const override { return balance->Energy().Value(); }
    // Energy equal to the bet is enough: with 2 energy a bet of 2 may spin, with 1 it may not.
    bool IsCanSpin() const override { return Energy() >= bet.Value(); }
    // Three of symbol 0 at bet 1 pay 10 x 1 x 1 = 10, and three of symbol 1 at bet 2 pay 10 x 2 x
    // 2 = 40. Unequal symbols pay 0.
    static std::int32_t Pays(const SymbolsCombination& c, std::int32_t bet) {
        return c.AllSymbolsEqual() ? 10 * (c.symbol1 + 1) * bet : 0;
    }
    // Deducts the bet without asking IsCanSpin, so that check is the caller's task. The spin is
    // counted whatever it lands on.
    progression::SpinResult Spin() override {
        ++spins;
        balance->Energy().Set(Energy() - bet.Value());
        SymbolsCombination c(0, 1, 2);
        // Each queued combination serves one spin, first in, first out. Once the queue is empty
        // the unequal 0, 1, 2 stays, so further spins lose.
        if (!next.empty()) {
            c = next.front();
            next.pop_front();
        }
        const std::int32_t win = Pays(c, bet.Value());
        const bool mana = c == SymbolsCombination::Mana;
        // Add changes the balance and returns the deferred signal, which travels in the result for
        // the caller to run later, for instance after the reels stop. A losing spin also passes
        // here, adding 0 coins, so the callback is set in the same way.
        std::function<void()> complete = mana ? balance->Mana().Add(win) : balance->Coins().Add(win);
        return {c, win, mana ? data::ESlotRewardType::Mana : data::ESlotRewardType::None, std::move(complete)};
    }
    // Switches between the two bets: 1 becomes 2, and 2 becomes 1 again.
    void UpScaleBet() override { bet.Set(bet.Value() == 1 ? 2 : 1); }
    std::int32_t GetWinningAmountBySymbolType(data::EReelSymbolType s) const override {
        // One symbol is turned into a combination and paid by the same formula as a spin, at the
        // current bet, so an amount shown in advance agrees with what Spin would pay.
        return Pays(SymbolsCombination(static_cast<std::int32_t>(s)), bet.Value());
    }
    // The same rule as in Spin: only three Mana give the mana reward. Change both together.
    data::ESlotRewardType GetRewardTypeBySymbolType(const SymbolsCombination& c) const override {
        return c == SymbolsCombination::Mana ? data::ESlotRewardType::Mana : data::ESlotRewardType::None;
    }
    // The reel group has no influence here, because the results come from the queue.
    void SetReelsType(data::EReelGroupType, bool) override {}

    // Not owned. SlotStage points it at the inner stage's balance, which must exist before the
    // first spin.
    persistence::IBalanceState* balance = nullptr;
    engine::rx::ReactiveProperty<std::int32_t> bet{1};
    std::deque<SymbolsCombination> next;
    int spins = 0;
};

// Counts the calls and changes no reels, so a test can check how often the counter was updated or
// the state saved.
struct CountedReels final : progression::IReelsChangingService {
    void SpinCounterUpdate() override { ++counted; }
    void SaveState() override { ++saved; }
    int counted = 0;
    int saved = 0;
};

// Holds the win counters, the reel types and the two "already shown" flags as long as the object
// lives. One object handed to two stages in turn imitates a restart of the game with saved
// progress.
struct MemorySlotState final : persistence::ISlotMachineState {
    engine::rx::ReactiveProperty<std::int32_t>& SpinsWin() override { return spinsWin; }
    engine::rx::ReactiveProperty<std::int32_t>& SpinsMegaWin() override { return spinsMegaWin; }
    engine::rx::ReactiveProperty<data::EReelGroupType>& PreviousReelsType() override { return previous; }
    engine::rx::ReactiveProperty<data::EReelGroupType>& CurrentReelsType() override { return current; }
    bool WasBetMultipliersEnabledShow() const override { return betShown; }
    void WasBetMultipliersEnabledShow(bool value) override { betShown = value; }
    bool WasAutoSpinEnabledShow() const override { return autoShown; }
    void WasAutoSpinEnabledShow(bool value) override { autoShown = value; }
    engine::rx::ReactiveProperty<std::int32_t> spinsWin{0};
    engine::rx::ReactiveProperty<std::int32_t> spinsMegaWin{0};
    engine::rx::ReactiveProperty<data::EReelGroupType> previous{data::EReelGroupType::Default};
    engine::rx::ReactiveProperty<data::EReelGroupType> current{data::EReelGroupType::Default};
    bool betShown = false;
    bool autoShown = false;
};

// The start time is a default value until something stores one, and there is no separate sign that
// it was never set.
struct MemoryRestoreState final : persistence::IRestoreEnergyState {
    ecs::core::LocalDateTime StartRestoreRewardDateTime() const override { return start; }
    void StartRestoreRewardDateTime(ecs::core::LocalDateTime value) override { start = value; }
    ecs::core::LocalDateTime start{};
};

/// The video as the ad service shows it: the waiting window covers the game; a watched video runs the
/// reward while it is open and then closes the top window once more; a failure only closes the waiting
/// window and gives nothing.
struct EmulatedAds final : platform::IAdService {
    void ShowVideo(const core::AdPlace& place, std::function<void()> onComplete) override {
        places.push_back(std::string(place.Value));
        // Only one video can wait: a second ShowVideo before Watch or Fail replaces the first
        // reward, while both places stay recorded.
        pending = std::move(onComplete);
        ui::framework::OpenWindow(*bus, std::string("Waiting"), ui::framework::EWindowLayer::Local);
    }
    void Watch() {
        // The reward is moved to a local before it runs, so one that asks for another video can
        // store its own callback without replacing the function being executed. Without a pending
        // reward the top window is still closed.
        auto reward = std::move(pending);
        if (reward) reward();
        ui::framework::BackWindow(*bus, ui::framework::EWindowLayer::Local);
    }
    void Fail() {
        // Dropping the callback ensures that a later Watch cannot pay for the failed video.
        pending = nullptr;
        ui::framework::BackWindow(*bus, ui::framework::EWindowLayer::Local);
    }
    engine::di::SignalBus* bus = nullptr;
    std::vector<std::string> places;
    std::function<void()> pending;
};

class SlotStage {
  public:
    // A given state is used in place of the stage's own and is not owned, so it must outlive the
    // stage. Without one, ownState serves; it is declared before the pointer that takes its
    // address.
    explicit SlotStage(data::EEraType era = data::EEraType::Prehistoric, std::int32_t energy = 30,
                       MemorySlotState* sharedState = nullptr)
        : technologies(era), slotState(sharedState ? sharedState : &ownState) {
        namespace fw = ui::framework;
        auto& c = stage.c;
        // The inner stage is fully built by now, so its balance and bus exist. These pointers must
        // be set before Start() below, when controllers may begin to use the machine and the ads.
        machine.balance = stage.balance.get();
        ads.bus = &stage.Bus();
        // Set before the start, so the slot controllers begin with this energy and see no change
        // from 0.
        stage.balance->energy.Set(energy);
        // The inner stage does not declare these four, so they are added before the slot windows
        // and controllers that use them are bound.
        c.DeclareSignal<core::SignalSpinClick>();
        c.DeclareSignal<core::SignalSpinAnimationCompleted>();
        c.DeclareSignal<core::SignalOpenRestoreEnergyWindow>();
        c.DeclareSignal<core::SignalOpenTimeIsNotOverWindow>();
        c.Bind<engine::app::FrameLoop>().FromInstance(stage.loop);
        c.Bind<persistence::ITechnologiesState>().FromInstance(technologies);
        c.Bind<persistence::ISlotMachineState>().FromInstance(*slotState);
        c.Bind<persistence::IRestoreEnergyState>().FromInstance(restoreState);
        c.Bind<persistence::IPlayerPrefsManager>().FromInstance(prefs);
        c.Bind<ecs::core::IDateTimeProvider>().FromInstance(clock);
        c.Bind<progression::ISlotMachineService>().FromInstance(machine);
        c.Bind<progression::IReelsChangingService>().FromInstance(reels);
        c.Bind<platform::IAdService>().FromInstance(ads);
        c.Bind<progression::SpinAnalyticEvent>().AsSingle();
        c.BindInterfacesTo<progression::Impls::RewardService>().AsSingle();
        c.BindInterfacesTo<SlotsEnergyHandler>().AsSingle();
        c.BindInterfacesTo<RestoreEnergyButtonHandler>().AsSingle();
        c.Bind<fw::IWindow, SlotMachineWindow>().To<SlotMachineWindow>().AsSingle();
        c.Bind<fw::IWindow, RestoreEnergyWindow>().To<RestoreEnergyWindow>().AsSingle();
        c.Bind<fw::IWindow, TimeIsNotOverWindow>().To<TimeIsNotOverWindow>().AsSingle();
        c.Bind<fw::IWindow, BetMultipliersEnabledWindow>().To<BetMultipliersEnabledWindow>().AsSingle();
        c.Bind<fw::IWindow, AutoSpinEnabledWindow>().To<AutoSpinEnabledWindow>().AsSingle();
        // Taken from the container because the inner stage keeps its catalogue private; the
        // binding refers to that same catalogue.
        const core::PixelSpriteCatalogue& sprites = c.Resolve<core::PixelSpriteCatalogue>();
        auto& parent = stage.canvas->GetTransform();
        fw::BindUiView<SlotsController, SlotsView>(c, SlotsViewTemplate(sprites), parent);
        // The slot view itself gets an injection after its binding, which the other views here do
        // not need.
        c.Inject(c.Resolve<SlotsView>());
        fw::BindUiView<RestoreEnergyController, RestoreEnergyView>(c, RestoreEnergyViewTemplate(sprites), parent);
        fw::BindUiView<BetMultipliersEnabledController, BetMultipliersEnabledView>(
            c, BetMultipliersEnabledViewTemplate(), parent);
        fw::BindUiView<RestoreEnergyTimeIsNotOverController, RestoreEnergyTimeIsNotOverView>(
            c, TimeIsNotOverViewTemplate(), parent);
        fw::BindUiView<AutoSpinEnabledController, AutoSpinEnabledView>(c, AutoSpinEnabledViewTemplate(), parent);
        fw::BindUiView<RestoreEnergyButtonPanelController, RestoreEnergyButtonPanelView>(
            c, RestoreEnergyButtonPanelViewTemplate(sprites), parent);
        // The start comes last, so the windows, handlers and controllers bound above take part in
        // the container's start and in the start hooks. Start() shows only the HUD's views; the
        // slot views bound here are not in its list.
        stage.Start();
    }

    SlotsView& View() { return stage.Get<SlotsView>(); }
    SlotsController& Controller() { return stage.Get<SlotsController>(); }
    // Opens the window by signal, as the game does, and lets two frames pass, so a test finds it
    // open on return.
    void Open() {
        ui::framework::OpenWindow(stage.Bus(), std::string(SlotMachineWindow::kName), ui::framework::EWindowLayer::Local);
        stage.Frames(2);
    }
    std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (ui::framework::IWindow* w : stage.Get<ui::framework::IWindowsController>().Windows())
            names.push_back(w->Name());
        return names;
    }
    std::string TopWindow() {
        // Relies on the controller listing its topmost window first. With no window open the
        // result is an empty string.
        const auto names = Windows();
        return names.empty() ? std::string() : names.front();
    }
    /// The spin button's press and release, delivered to it as a finger's, with `heldSeconds` between.
    void Hold(float heldSeconds) {
        // The events go straight to this object, with no search by position, so the release
        // reaches the button even if something covers it meanwhile. Find still throws when the
        // button is hidden at the start.
        engine::scene::GameObject& button = stage.Find("[SlotsView] Button - Spin");
        auto data = engine::input::SyntheticInput::MakeEvent();
        stage.synthetic.Deliver(button, engine::input::EventKind::PointerDown, data);
        // One frame always passes between press and release: Hold(0) leaves exactly that one,
        // while Hold(1) leaves 1 + 30 = 31.
        stage.Frames(1);
        stage.Seconds(heldSeconds);
        stage.synthetic.Deliver(button, engine::input::EventKind::PointerUp, data);
        stage.Frames(1);
    }
    void Tap() { Hold(0); }
    /// Frames until the close button is back (at most `seconds`); the seconds waited.
    float UntilIdle(float seconds = 10) {
        // The check comes before each frame, so an idle window returns 0 at once. With 10 seconds
        // there are 300 checks, the last returning 299 / 30, about 9.97. A result equal to
        // `seconds` therefore means that the time ran out.
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            // Both conditions are needed: the close button must be active again and the controller
            // must report that no spin is running.
            if (stage.Has("[SlotsView] Button - Close") && !Controller().IsSpinning()) return frame / 30.0f;
            stage.Frames(1);
        }
        return seconds;
    }

    persistence::testing::FixedTechnologies technologies;
    MemorySlotState ownState;
    MemorySlotState* slotState;
    MemoryRestoreState restoreState;
    persistence::testing::MemoryPrefs prefs;
    persistence::testing::SetClock clock;
    ScriptedMachine machine;
    CountedReels reels;
    EmulatedAds ads;
    // Declared last and so destroyed first: its destructor disposes the container while the
    // machine, the ads, the states and the clock bound into it are still alive. Add new fakes
    // above it.
    ScreensStage stage;
};

}  // namespace terrarch::ui::screens::test

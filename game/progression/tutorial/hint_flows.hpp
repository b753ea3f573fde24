// The hint flows: after the tutorial, when the player seems idle, a pulsing finger points at what could be
// done next, and follows the player from window to window until it is done. The service lets one flow run
// at a time, a heavier one pre-empting a lighter one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::data {
class ITechnologyDatabase;
class ITechnologyTreeDatabase;
struct TechnologyId;
}  // namespace terrarch::data
namespace terrarch::persistence {
class IBalanceState;
class IGameModeService;
class ITechnologiesState;
}  // namespace terrarch::persistence
namespace terrarch::ui::framework {
class IWindowState;
}
namespace terrarch::ui::screens {
class BonusPanelView;
class BuyTechnologyView;
class FingersHintView;
class SlotsView;
class TechnologiesView;
}  // namespace terrarch::ui::screens

namespace terrarch::progression {

class ITechnologyService;
class ITutorialService;

enum class EHintFlowState { Canceled = 0, InProgress = 1, Complete = 2 };

class IHintFlow {
  public:
    virtual ~IHintFlow() = default;
    virtual std::int32_t Weight() const = 0;
    /// True when the flow wants to run, false when it must not.
    virtual engine::rx::IObservable<bool>& Trigger() = 0;
    virtual engine::rx::IReadOnlyReactiveProperty<EHintFlowState>& State() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

/// What every flow shares: the idle timer of 60 s of unscaled time (never while the tutorial runs for the
/// first time; then the flow checks once when it completes), the fingers placed for each window that comes
/// into focus on the local layer while the flow runs, and hiding them when it stops.
class AHintFlow : public IHintFlow, public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    static constexpr double WAIT_HINT = 60.0;

    engine::rx::IObservable<bool>& Trigger() override { return _trigger; }
    engine::rx::IReadOnlyReactiveProperty<EHintFlowState>& State() override { return _state; }
    void Start() override;
    void Stop() override;
    void Initialize() override;
    void Dispose() override;

  protected:
    AHintFlow(engine::di::SignalBus& signalBus, ITutorialService& tutorialService,
              ui::framework::IWindowState& windowState, ui::screens::FingersHintView& fingers);
    /// Places the fingers for the window called `windowName`.
    virtual void PlaceFingers(const std::string& windowName) = 0;
    /// Whether the flow's condition holds now.
    virtual bool Wanted() const = 0;
    /// Restarts the idle timer when the flow's condition holds, else cancels it and says false.
    void Check();
    /// The flow's own subscriptions, made at initialization.
    virtual void Subscribe() = 0;
    void StartIdleTimer();
    void CancelIdleTimer() { _idleTimer.Dispose(); }
    void Complete() { _state.Set(EHintFlowState::Complete); }
    void HideFingers();

    engine::di::SignalBus& _signalBus;
    ITutorialService& _tutorialService;
    ui::framework::IWindowState& _windowState;
    ui::screens::FingersHintView& _fingers;
    engine::rx::Subject<bool> _trigger;
    engine::rx::ReactiveProperty<EHintFlowState> _state{EHintFlowState::Canceled};
    engine::rx::CompositeDisposable _disposables;      // the flow's life
    engine::rx::CompositeDisposable _windowActions;    // what the current window's placement listens to

  private:
    engine::rx::Disposable _idleTimer;
    engine::rx::Disposable _focus;
};

/// With more than 10 energy and a minute without a coin or energy change, the finger points at the slot
/// machine on the HUD and at its spin button once it is open; a spin ends the hint. Sandbox leaves the
/// slot machine's button out of the HUD, so there the hint never runs.
class EarnCoinsHintFlow final : public AHintFlow {
  public:
    static constexpr std::int32_t kWeight = 500;
    static constexpr std::int32_t kEnergyAbove = 10;
    using Inject = engine::di::Inject<engine::di::SignalBus&, ITutorialService&, ui::framework::IWindowState&,
                                      ui::screens::FingersHintView&, persistence::IBalanceState&,
                                      const persistence::IGameModeService&, ui::screens::BonusPanelView&,
                                      ui::screens::SlotsView&>;
    using Contracts = engine::di::Contracts<IHintFlow>;
    EarnCoinsHintFlow(engine::di::SignalBus& signalBus, ITutorialService& tutorialService,
                      ui::framework::IWindowState& windowState, ui::screens::FingersHintView& fingers,
                      persistence::IBalanceState& balance, const persistence::IGameModeService& gameMode,
                      ui::screens::BonusPanelView& bonusPanel, ui::screens::SlotsView& slots)
        : AHintFlow(signalBus, tutorialService, windowState, fingers),
          _balance(balance), _gameMode(gameMode), _bonusPanel(bonusPanel), _slots(slots) {}
    std::int32_t Weight() const override { return kWeight; }

  protected:
    void PlaceFingers(const std::string& windowName) override;
    bool Wanted() const override;
    void Subscribe() override;

  private:
    persistence::IBalanceState& _balance;
    const persistence::IGameModeService& _gameMode;
    ui::screens::BonusPanelView& _bonusPanel;
    ui::screens::SlotsView& _slots;
};

/// With a technology that can be learned now and that the coins pay for, and a minute without a coin
/// change, the finger points at the technologies button on the HUD, at that technology in the tree and at
/// the purchase's buy button; the purchase ends the hint. With nothing to buy but a new era open, the
/// tree's finger points at the era button instead. Sandbox leaves the technologies button out of the HUD,
/// so there the hint never runs.
class LearnTechnologyHintFlow final : public AHintFlow {
  public:
    static constexpr std::int32_t kWeight = 1000;
    using Inject = engine::di::Inject<engine::di::SignalBus&, ITutorialService&, ui::framework::IWindowState&,
                                      ui::screens::FingersHintView&, persistence::IBalanceState&,
                                      const persistence::IGameModeService&, const ITechnologyService&, const data::ITechnologyDatabase&,
                                      const data::ITechnologyTreeDatabase&, persistence::ITechnologiesState&,
                                      ui::screens::BonusPanelView&, ui::screens::TechnologiesView&,
                                      ui::screens::BuyTechnologyView&>;
    using Contracts = engine::di::Contracts<IHintFlow>;
    LearnTechnologyHintFlow(engine::di::SignalBus& signalBus, ITutorialService& tutorialService,
                            ui::framework::IWindowState& windowState, ui::screens::FingersHintView& fingers,
                            persistence::IBalanceState& balance, const persistence::IGameModeService& gameMode,
                            const ITechnologyService& technologyService,
                            const data::ITechnologyDatabase& technologies,
                            const data::ITechnologyTreeDatabase& trees, persistence::ITechnologiesState& state,
                            ui::screens::BonusPanelView& bonusPanel, ui::screens::TechnologiesView& technologiesView,
                            ui::screens::BuyTechnologyView& buyView)
        : AHintFlow(signalBus, tutorialService, windowState, fingers), _balance(balance), _gameMode(gameMode),
          _technologyService(technologyService), _technologies(technologies), _trees(trees), _state(state),
          _bonusPanel(bonusPanel), _technologiesView(technologiesView), _buyView(buyView) {}
    std::int32_t Weight() const override { return kWeight; }

  protected:
    void PlaceFingers(const std::string& windowName) override;
    bool Wanted() const override;
    void Subscribe() override;

  private:
    /// The first technology that can be learned now and that the coins pay for; false when none.
    bool TechnologyToSuggest(data::TechnologyId& technology) const;
    void PlaceOnTechnologyButton();

    persistence::IBalanceState& _balance;
    const persistence::IGameModeService& _gameMode;
    const ITechnologyService& _technologyService;
    const data::ITechnologyDatabase& _technologies;
    const data::ITechnologyTreeDatabase& _trees;
    persistence::ITechnologiesState& _state;
    ui::screens::BonusPanelView& _bonusPanel;
    ui::screens::TechnologiesView& _technologiesView;
    ui::screens::BuyTechnologyView& _buyView;
};

/// At most one flow runs; a flow that wants to run replaces the current one unless that one is running
/// and weighs at least as much.
class HintFlowService final : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<std::vector<IHintFlow*>>;
    using Contracts = engine::di::Contracts<>;
    explicit HintFlowService(std::vector<IHintFlow*> flows) : _flows(std::move(flows)) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); _currentState.Dispose(); }
    IHintFlow* Current() const { return _current; }

  private:
    void OnTrigger(IHintFlow& flow, bool wants);

    std::vector<IHintFlow*> _flows;
    IHintFlow* _current = nullptr;
    engine::rx::Disposable _currentState;
    engine::rx::CompositeDisposable _disposables;
};

}  // namespace terrarch::progression

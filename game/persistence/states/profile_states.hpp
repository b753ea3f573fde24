// The economy's profile states (balance, happiness, technologies, slot machine) with their records and
// store interfaces, and the aggregate ProfileState.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/di/factory.hpp"
#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/record_fields.hpp"
#include "game/data/reel_group_type.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/persistent_data.hpp"
#include "game/persistence/states/technologies_state.hpp"

namespace terrarch::persistence {

// Forward declarations are enough because this header only keeps and returns references to these
// two; code that calls through the returned reference needs their full definitions.
class IDailyEnergyState;
class IUnlockToolState;

// ---- records ("balance", "happiness", "technologies", "slot_machine")

struct BalanceVo {
    std::int32_t points = 0;  // coins
    std::int32_t energy = 0;
    std::int32_t mana = 0;
    // The macro sees only the names passed to it, so a member added to the struct must be listed
    // here too to count as a field of the record. The same holds for the other records below.
    TERRARCH_FIELDS(BalanceVo, points, energy, mana)
};

struct HappinessVo {
    std::int32_t happinessPoints = 0;
    TERRARCH_FIELDS(HappinessVo, happinessPoints)
};

/// A technology id as the profile stores it: {"value": n}.
struct StoredTechnologyId {
    std::int32_t value = 0;
    TERRARCH_FIELDS(StoredTechnologyId, value)
};

struct TechnologiesVo {
    data::EEraType era = data::EEraType::Prehistoric;
    // The elements are wrapped ids, not bare numbers, and differ in type from the
    // data::TechnologyId list that TechnologiesState works on, so loading and saving both have to
    // convert. Replacing the wrapper with a plain integer would change the stored shape.
    std::vector<StoredTechnologyId> technologies;
    TERRARCH_FIELDS(TechnologiesVo, era, technologies)
};

struct SlotMachineStateVo {
    std::int32_t spinsWin = 0;
    std::int32_t spinsMegaWin = 0;
    data::EReelGroupType previousReelsType = data::EReelGroupType::Default;
    data::EReelGroupType currentReelsType = data::EReelGroupType::Default;
    // Unlike the four values above, the two flags have no reactive property in SlotMachineState:
    // the copy in its record is the live one.
    bool wasBetMultipliersEnabledShow = false;
    bool wasAutoSpinEnabledShow = false;
    TERRARCH_FIELDS(SlotMachineStateVo, spinsWin, spinsMegaWin, previousReelsType, currentReelsType,
                    wasBetMultipliersEnabledShow, wasAutoSpinEnabledShow)
};

// ---- store interfaces (the stores themselves are in profile_stores.hpp)

class IBalanceStateDao : public IDao<BalanceVo> {};
// Adds nothing to IDao; it gives the store of this record an interface type of its own, which the
// state names in its Inject list and the store in its Contracts.
class IHappinessStateDao : public IDao<HappinessVo> {};
class ITechnologiesStateDao : public IDao<TechnologiesVo> {};
class ISlotMachineStateDao : public IDao<SlotMachineStateVo> {};

// ---- balance

/// Coins: raises SignalCoinChange.
class CoinProperty final : public core::AIntPropertyWithEvent {
  public:
    using AIntPropertyWithEvent::AIntPropertyWithEvent;

  protected:
    // The property supplies only the choice of signal here; the bus, the kind of change and the
    // number arrive as arguments. It is protected, so users of the property cannot raise the
    // signal without a change.
    void InvokeEvent(engine::di::SignalBus& signalBus, core::ENumeralEventType eventType,
                     std::int32_t value) override;
};

/// Mana: raises SignalManaChange; the tools reach it through IBalanceProperty.
class ManaProperty final : public core::AIntPropertyWithEvent, public IBalanceProperty {
  public:
    using AIntPropertyWithEvent::AIntPropertyWithEvent;
    // A function inherited from one base does not implement the same function of the other base,
    // so these four overrides serve both. The qualified calls matter: a plain Value() here would
    // call itself without end.
    std::int32_t Value() const override { return AIntPropertyWithEvent::Value(); }
    void Set(std::int32_t value) override { AIntPropertyWithEvent::Set(value); }
    core::PropertyEvent Sub(std::int32_t value) override { return AIntPropertyWithEvent::Sub(value); }
    core::PropertyEvent Add(std::int32_t value) override { return AIntPropertyWithEvent::Add(value); }

  protected:
    void InvokeEvent(engine::di::SignalBus& signalBus, core::ENumeralEventType eventType,
                     std::int32_t value) override;
};

/// Happiness: raises SignalHappinessChange.
class HappinessProperty final : public core::AIntPropertyWithEvent {
  public:
    using AIntPropertyWithEvent::AIntPropertyWithEvent;

  protected:
    void InvokeEvent(engine::di::SignalBus& signalBus, core::ENumeralEventType eventType,
                     std::int32_t value) override;
};

/// The Classic balance, kept in "balance".
class BalanceState final : public APersistentData<BalanceVo>, public IBalanceState {
  public:
    using Factory = engine::di::PlaceholderFactory<BalanceState>;
    using Inject = engine::di::Inject<IBalanceStateDao&, engine::di::SignalBus&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IBalanceState>;

    /// Loads the file, sets the three values (the coins and the mana raise a Set signal) and subscribes,
    /// which schedules the first save at once.
    BalanceState(IBalanceStateDao& dao, engine::di::SignalBus& signalBus, ICrashChecker& crashChecker);
    ~BalanceState() override;

    core::IIntPropertyWithEvent& Coins() override { return _coins; }
    // Energy is a plain reactive property without a signal bus, so a change reaches its
    // subscribers but raises no signal, unlike coins and mana.
    engine::rx::ReactiveProperty<std::int32_t>& Energy() override { return _energy; }
    IBalanceProperty& Mana() override { return _mana; }
    void Dispose() override;

  private:
    // Returns a reference, so the record has to live in a member: _vo is that buffer, and a local
    // record would be gone before the caller could read it.
    const BalanceVo& ConvertToVo() override;

    // Held by reference and not owned, so the store has to outlive this state, which may still
    // have a save to write when it is torn down.
    IBalanceStateDao& _dao;
    engine::rx::CompositeDisposable _disposables;
    engine::rx::ReactiveProperty<std::int32_t> _energy{0};
    CoinProperty _coins;
    persistence::ManaProperty _mana;
    BalanceVo _vo;
};

/// Sandbox mana: unlimited, with the tools' face.
class SandboxManaProperty final
    : public core::AInfinityNumeralProperty<std::int32_t, core::IIntPropertyWithEvent>,
      public IBalanceProperty {
  public:
    explicit SandboxManaProperty(std::int32_t value) : _value(value) {}
    // _value is private and is not written after the constructor, so Set, Sub and Add, which go on
    // to the base class, cannot change what this returns. Built with kUnlimited, it reads
    // 2147483647 before and after a Sub(50).
    std::int32_t Value() const override { return _value; }
    void Set(std::int32_t value) override { AInfinityNumeralProperty::Set(value); }
    core::PropertyEvent Sub(std::int32_t value) override { return AInfinityNumeralProperty::Sub(value); }
    core::PropertyEvent Add(std::int32_t value) override { return AInfinityNumeralProperty::Add(value); }
    engine::rx::Observable<std::int32_t> UseFailObservable() const override;

  private:
    std::int32_t _value;
};

/// The Sandbox balance: unlimited coins and mana, energy in memory; no file, no signal.
class SandboxBalanceState final : public IBalanceState {
  public:
    using Contracts = engine::di::Contracts<IBalanceState>;
    // The largest 32-bit value, 2147483647: no 32-bit price is greater, so a check of the form
    // price <= Value() holds for each one. Adding even 1 to it in 32 bits would overflow, so do
    // not calculate with it.
    static constexpr std::int32_t kUnlimited = std::numeric_limits<std::int32_t>::max();

    // The same three accessors as in BalanceState, so code that holds an IBalanceState can spend
    // and read without asking for the game mode.
    core::IIntPropertyWithEvent& Coins() override { return _coins; }
    engine::rx::ReactiveProperty<std::int32_t>& Energy() override { return _energy; }
    IBalanceProperty& Mana() override { return _mana; }

  private:
    core::IntInfinityPropertyWithEvent _coins{kUnlimited};
    // Starts at 0 with each new object, since this class has no store to load it from.
    engine::rx::ReactiveProperty<std::int32_t> _energy{0};
    SandboxManaProperty _mana{kUnlimited};
};

/// Chooses the balance by the game mode when IBalanceState is first resolved.
class BalanceStateFactory {
  public:
    using Inject = engine::di::Inject<IGameModeService&, BalanceState::Factory&>;
    // Only keeps the references. Taking BalanceState::Factory instead of a BalanceState matters
    // because the constructor of BalanceState loads its file: the Classic balance is not built
    // merely because this factory exists.
    BalanceStateFactory(IGameModeService& gameModeService, BalanceState::Factory& balanceStateFactory)
        : _gameModeService(gameModeService), _balanceStateFactory(balanceStateFactory) {}
    /// std::out_of_range for a mode that is neither Classic nor Sandbox.
    std::unique_ptr<IBalanceState> Create();

  private:
    IGameModeService& _gameModeService;
    BalanceState::Factory& _balanceStateFactory;
};

// ---- happiness

class IHappinessState {
  public:
    virtual ~IHappinessState() = default;
    virtual core::INumeralPropertyWithEvent<std::int32_t>& Happiness() = 0;
};

// Follows the pattern of BalanceState with a single value: the property is the live number, and
// _vo is the record handed out for saving. The signal bus is needed because HappinessProperty
// raises a signal.
class HappinessState final : public APersistentData<HappinessVo>, public IHappinessState {
  public:
    using Inject = engine::di::Inject<IHappinessStateDao&, engine::di::SignalBus&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IHappinessState>;
    HappinessState(IHappinessStateDao& dao, engine::di::SignalBus& signalBus, ICrashChecker& crashChecker);
    ~HappinessState() override;
    core::INumeralPropertyWithEvent<std::int32_t>& Happiness() override { return _happiness; }
    void Dispose() override;

  private:
    const HappinessVo& ConvertToVo() override;

    IHappinessStateDao& _dao;
    engine::rx::CompositeDisposable _disposables;
    HappinessProperty _happiness;
    HappinessVo _vo;
};

// ---- technologies

/// The era and the learned technologies, kept in "technologies".
class TechnologiesState final : public APersistentData<TechnologiesVo>, public ITechnologiesState {
  public:
    using Inject = engine::di::Inject<ITechnologiesStateDao&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<ITechnologiesState>;
    TechnologiesState(ITechnologiesStateDao& technologiesStateDao, ICrashChecker& crashChecker);
    ~TechnologiesState() override;

    // Handed out read-only, so an era change from outside has to go through SetEra.
    engine::rx::IReadOnlyReactiveProperty<data::EEraType>& Era() override { return _eraProperty; }
    // Writes the property and requests no save itself, so storing a new era depends on a
    // subscriber of the property.
    void SetEra(data::EEraType era) override { _eraProperty.Set(era); }
    // Refers to the live list, not a copy. Do not call SetLearned while iterating over it: a
    // vector that grows invalidates its iterators.
    const std::vector<data::TechnologyId>& Learned() const override { return _technologies; }
    // Carries one id per notification; a listener that needs the whole list reads Learned().
    engine::rx::Observable<data::TechnologyId> LearnedObservable() const override {
        return _learnedCommand.AsObservable();
    }
    /// Not stored: false at every start.
    engine::rx::ReactiveProperty<bool>& IsNewEraAvailable() override { return _isNewEraAvailable; }
    bool IsLearned(data::TechnologyId id) const override;
    void SetLearned(data::TechnologyId id) override;

  private:
    const TechnologiesVo& ConvertToVo() override;

    ITechnologiesStateDao& _technologiesStateDao;
    engine::rx::ReactiveProperty<data::EEraType> _eraProperty{data::EEraType::Prehistoric};
    engine::rx::ReactiveCommand<data::TechnologyId> _learnedCommand;
    engine::rx::ReactiveProperty<bool> _isNewEraAvailable{false};
    std::vector<data::TechnologyId> _technologies;
    TechnologiesVo _vo;
    // Members are destroyed in reverse order, so as the last one this handle goes first, while the
    // properties and the record above still exist. Keep it at the end.
    engine::rx::Disposable _eraSubscription;
};

// ---- slot machine

class ISlotMachineState {
  public:
    virtual ~ISlotMachineState() = default;
    virtual engine::rx::ReactiveProperty<std::int32_t>& SpinsWin() = 0;
    virtual engine::rx::ReactiveProperty<std::int32_t>& SpinsMegaWin() = 0;
    virtual engine::rx::ReactiveProperty<data::EReelGroupType>& PreviousReelsType() = 0;
    virtual engine::rx::ReactiveProperty<data::EReelGroupType>& CurrentReelsType() = 0;
    // Getter and setter share one name and differ only in the parameter. The flag is a plain bool,
    // so nobody can subscribe to it.
    virtual bool WasBetMultipliersEnabledShow() const = 0;
    virtual void WasBetMultipliersEnabledShow(bool value) = 0;
    virtual bool WasAutoSpinEnabledShow() const = 0;
    virtual void WasAutoSpinEnabledShow(bool value) = 0;
};

// Keeps its values in two ways. The two counters and the two reel types live in reactive
// properties that callers write directly, and the record has to be brought up to date from them;
// the two flags live in the record itself and change through their setters.
class SlotMachineState final : public APersistentData<SlotMachineStateVo>, public ISlotMachineState {
  public:
    using Inject = engine::di::Inject<ISlotMachineStateDao&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<ISlotMachineState>;
    SlotMachineState(ISlotMachineStateDao& dao, ICrashChecker& crashChecker);
    ~SlotMachineState() override;

    engine::rx::ReactiveProperty<std::int32_t>& SpinsWin() override { return _spinsWin; }
    engine::rx::ReactiveProperty<std::int32_t>& SpinsMegaWin() override { return _spinsMegaWin; }
    engine::rx::ReactiveProperty<data::EReelGroupType>& PreviousReelsType() override {
        return _previousReelsType;
    }
    engine::rx::ReactiveProperty<data::EReelGroupType>& CurrentReelsType() override {
        return _currentReelsType;
    }
    // Reads the record directly, which is current for the flags at any time; for the counters and
    // reel types, read the properties instead.
    bool WasBetMultipliersEnabledShow() const override { return _vo.wasBetMultipliersEnabledShow; }
    void WasBetMultipliersEnabledShow(bool value) override;
    bool WasAutoSpinEnabledShow() const override { return _vo.wasAutoSpinEnabledShow; }
    void WasAutoSpinEnabledShow(bool value) override;
    void Dispose() override;

  private:
    // The implementation must keep the two flags already in _vo. Returning a freshly built record
    // would reset both to false, as no other member holds them.
    const SlotMachineStateVo& ConvertToVo() override;

    ISlotMachineStateDao& _dao;
    engine::rx::CompositeDisposable _disposables;
    engine::rx::ReactiveProperty<std::int32_t> _spinsWin{0};
    engine::rx::ReactiveProperty<std::int32_t> _spinsMegaWin{0};
    engine::rx::ReactiveProperty<data::EReelGroupType> _previousReelsType{data::EReelGroupType::Default};
    engine::rx::ReactiveProperty<data::EReelGroupType> _currentReelsType{data::EReelGroupType::Default};
    SlotMachineStateVo _vo;
};

// ---- the aggregate

class IProfileState {
  public:
    virtual ~IProfileState() = default;
    virtual IBalanceState& Balance() = 0;
    virtual IDailyEnergyState& DailyEnergy() = 0;
    virtual ITechnologiesState& Technologies() = 0;
    virtual IUnlockToolState& UnlockTool() = 0;
};

// Groups four states behind one interface. It owns none of them and copies nothing, so a change
// made through an accessor is seen by everyone who holds that state, and all four must outlive
// this object. Happiness and the slot machine are not part of it and are injected through their
// own interfaces.
class ProfileState final : public IProfileState {
  public:
    using Inject =
        engine::di::Inject<IBalanceState&, ITechnologiesState&, IUnlockToolState&, IDailyEnergyState&>;
    using Contracts = engine::di::Contracts<IProfileState>;
    // The Inject list above names the same four types in the order of these parameters, which
    // differs from the order of the accessors; change the list and the parameters together.
    ProfileState(IBalanceState& balance, ITechnologiesState& technologies, IUnlockToolState& unlockTool,
                 IDailyEnergyState& dailyEnergy)
        : _balance(balance),
          _technologies(technologies),
          _unlockTool(unlockTool),
          _dailyEnergy(dailyEnergy) {}
    IBalanceState& Balance() override { return _balance; }
    IDailyEnergyState& DailyEnergy() override { return _dailyEnergy; }
    ITechnologiesState& Technologies() override { return _technologies; }
    IUnlockToolState& UnlockTool() override { return _unlockTool; }

  private:
    IBalanceState& _balance;
    ITechnologiesState& _technologies;
    IUnlockToolState& _unlockTool;
    IDailyEnergyState& _dailyEnergy;
};

}  // namespace terrarch::persistence

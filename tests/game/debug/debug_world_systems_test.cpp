// The debug systems that apply the debug settings at a world start, give every new unit's hunger 0 and
// fire arrows at the pointer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/callbacks.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/data/debug_settings.hpp"
#include "game/data/particles.hpp"
#include "game/debug/debug_world_systems.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/world/tools/contracts/projectile_viewer_service.hpp"

namespace terrarch::debug {
namespace {

using Settings = data::Impls::DebugSettingsDatabase;

// A real integer property with its signal left out, so the coin balance can change without anyone
// listening on the bus.
class PlainCoins final : public core::AIntPropertyWithEvent {
  public:
    using AIntPropertyWithEvent::AIntPropertyWithEvent;

  protected:
    void InvokeEvent(engine::di::SignalBus&, core::ENumeralEventType, std::int32_t) override {}
};

class PlainMana final : public persistence::IBalanceProperty {
  public:
    std::int32_t value = 0;
    std::int32_t Value() const override { return value; }
    void Set(std::int32_t v) override { value = v; }
    // The value changes at once and the returned function does nothing. Calling or dropping it
    // makes no difference to the balance.
    std::function<void()> Sub(std::int32_t v) override {
        value -= v;
        return [] {};
    }
    std::function<void()> Add(std::int32_t v) override {
        value += v;
        return [] {};
    }
};

/// A profile whose balance is all there is.
class Profile final : public persistence::IProfileState, public persistence::IBalanceState {
  public:
    // Declared before coins, whose constructor takes it.
    engine::di::SignalBus bus;
    PlainCoins coins{bus, 7};
    // Each balance starts at 7, a value that none of the settings use, so an untouched balance is
    // easy to tell from a replaced one.
    engine::rx::ReactiveProperty<std::int32_t> energy{7};
    PlainMana mana;

    Profile() { mana.value = 7; }
    // The profile is its own balance state, so the systems reach coins, energy and mana through
    // one object. The other states throw, which makes a start system that strays outside the
    // balance fail.
    persistence::IBalanceState& Balance() override { return *this; }
    persistence::IDailyEnergyState& DailyEnergy() override { throw std::logic_error("not used"); }
    persistence::ITechnologiesState& Technologies() override { throw std::logic_error("not used"); }
    persistence::IUnlockToolState& UnlockTool() override { throw std::logic_error("not used"); }
    core::IIntPropertyWithEvent& Coins() override { return coins; }
    engine::rx::ReactiveProperty<std::int32_t>& Energy() override { return energy; }
    persistence::IBalanceProperty& Mana() override { return mana; }
};

TEST(DebugWorldSystems, TheEnabledStartBalancesReplaceTheProfilesAndTheOthersStay) {
    struct Case {
        Settings::Data data;
        std::int32_t coins, energy, mana;
    };
    Settings::Data all;
    // Three different amounts, so a system that writes to the wrong balance or reads the wrong
    // setting shows up.
    all.debugStartCoins = {true, 500};
    // Built from the amount alone, which leaves the setting enabled: the first case expects it to
    // be applied.
    all.debugStartEnergy = data::DebugStartEnergy(40);
    all.debugStartMana = data::DebugStartMana(900);
    // A copy that keeps the amounts and clears only the flags. The profile must then stay at 7
    // even though 500, 40 and 900 are still there to be read.
    Settings::Data off = all;
    off.debugStartCoins.isEnabled = false;
    off.debugStartEnergy.isEnabled = false;
    off.debugStartMana.isEnabled = false;
    for (const Case& c : {Case{all, 500, 40, 900}, Case{off, 7, 7, 7}}) {
        const Settings settings(c.data);
        // Both objects are new in each round, so the second case does not start from balances the
        // first one replaced.
        Profile profile;
        // The system is a temporary that is gone at the end of the statement. Its whole effect has
        // to happen inside Initialize, and nothing may depend on a later update.
        DebugStartCoinsSystem(settings, profile).Initialize();
        DebugStartEnergySystem(settings, profile).Initialize();
        DebugStartManaSystem(settings, profile).Initialize();
        EXPECT_EQ(profile.coins.Value(), c.coins);
        EXPECT_EQ(profile.energy.Value(), c.energy);
        EXPECT_EQ(profile.mana.Value(), c.mana);
    }
}

// Holds the two shown flags apart. The other pairs share one property each, so this class cannot
// tell a win from a mega win or the previous reels from the current ones.
class SlotMachine final : public persistence::ISlotMachineState {
  public:
    engine::rx::ReactiveProperty<std::int32_t> spins{0};
    engine::rx::ReactiveProperty<data::EReelGroupType> reels{data::EReelGroupType::Default};
    bool betShown = false, autoSpinShown = false;
    engine::rx::ReactiveProperty<std::int32_t>& SpinsWin() override { return spins; }
    engine::rx::ReactiveProperty<std::int32_t>& SpinsMegaWin() override { return spins; }
    engine::rx::ReactiveProperty<data::EReelGroupType>& PreviousReelsType() override { return reels; }
    engine::rx::ReactiveProperty<data::EReelGroupType>& CurrentReelsType() override { return reels; }
    bool WasBetMultipliersEnabledShow() const override { return betShown; }
    void WasBetMultipliersEnabledShow(bool value) override { betShown = value; }
    bool WasAutoSpinEnabledShow() const override { return autoSpinShown; }
    void WasAutoSpinEnabledShow(bool value) override { autoSpinShown = value; }
};

class DailyBonus final : public persistence::IDailyBonusState {
  public:
    bool turnedOff = false;
    std::int32_t CurrentDayIndex() const override { return 0; }
    bool IsTodayBonusCollected() const override { return false; }
    bool IsBonusTurnOff() const override { return turnedOff; }
    void IsBonusTurnOff(bool value) override { turnedOff = value; }
    void SetCurrentDayCollected(bool) override {}
};

TEST(DebugWorldSystems, AWindowOrABonusSwitchedOffCountsAsShownOrTurnedOff) {
    Settings::Data data;
    // The setting and the state have opposite senses: a window that is not enabled is recorded as
    // already shown, so false here becomes true in the slot state.
    data.enableAutoSpinWindow = false;
    data.enableBetMultipliersWindow = true;
    data.enableDailyBonus = false;
    Settings settings(data);
    SlotMachine slots;
    DebugSlotMachineEnabledWindowSystem(slots, settings).Initialize();
    EXPECT_TRUE(slots.autoSpinShown);
    // The enabled window stays at its initial false, so the system must not mark both windows
    // whenever one is off.
    EXPECT_FALSE(slots.betShown);
    DailyBonus bonus;
    DebugDailyBonusSystem(bonus, settings).Initialize();
    EXPECT_TRUE(bonus.turnedOff);

    // A second database is built from the changed data, while the same bonus object still holds
    // true from the first run. The system therefore has to write the flag in both directions; one
    // that only ever turned the bonus off would leave it true.
    data.enableDailyBonus = true;
    Settings enabled(data);
    DebugDailyBonusSystem(bonus, enabled).Initialize();
    EXPECT_FALSE(bonus.turnedOff);
}

TEST(DebugWorldSystems, WithTheSettingEveryNewHungerStartsAtZero) {
    // New contexts are made for each value, so no unit or collected change carries over from one
    // round to the other.
    for (const bool hungry : {true, false}) {
        ecs::core::Contexts contexts;
        ecs::core::Impls::GameUtils utils{contexts.Game()};
        ecs::core::Impls::CollectorFactory<ecs::generated::GameEntity> collectors(contexts.Game());
        Settings::Data data;
        data.allEnemiesSpawnHunger = hungry;
        Settings settings(data);
        // Built before the units exist, because it watches for hunger through the collector
        // factory and is meant for hunger added from then on. The order of these steps is part of
        // what is tested.
        DebugAllEnemiesSpawnHungerSystem system(collectors, settings);
        // The type is None, so the reset cannot depend on a particular kind of unit, whatever the
        // name of the setting suggests.
        auto& unit = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
        auto& gone = utils.CreateUnit(data::EObjectType::None, {0, 0}, 0);
        unit.AddHunger(30);
        gone.AddHunger(30);
        // Marked after its hunger was added and before the update. The unit may already have been
        // collected by then, so the check for destruction has to happen when the system updates.
        gone.IsDestroyed(true);
        system.Update();
        // With the setting off, the same steps must leave 30, so the zero comes from the setting
        // and not from creating or collecting the unit.
        EXPECT_EQ(unit.Hunger().Value, hungry ? 0 : 30);
        EXPECT_EQ(gone.Hunger().Value, 30);  // a destroyed unit is left alone
    }
}

// Writes each requested flight down as text instead of showing it, with the projectile type as its
// number, then the start, the target and the speed.
class NotingViewer final : public world::tools::IProjectileViewerService {
  public:
    std::vector<std::string> flights;
    core::ICompletable& Play(data::EProjectileType type, core::Vector2 from, core::Vector2 to,
                             float speed) override {
        flights.push_back(
            fmt::format("{} {},{} {},{} {}", static_cast<int>(type), from.x, from.y, to.x, to.y, speed));
        // Already complete, so nothing is left running and no frames are needed to finish a
        // flight.
        return core::Completable::Empty();
    }
};

TEST(DebugWorldSystems, WhilePIsHeldAnArrowFliesEveryFrameFromTheCornerToThePointer) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    // The system is given only the viewer and the camera, yet it reads the key and the pointer.
    // This object must therefore be alive during the updates.
    engine::input::Input input(960, 640, &loop);
    engine::scene::Scene scene;
    auto& cameraObject = scene.CreateObject("SceneCamera");
    auto& eye = cameraObject.AddComponent<engine::render::OrthographicCamera>(960, 640);
    auto& camera = cameraObject.AddComponent<core::Impls::SceneCamera>(&eye, nullptr);
    camera.SetSize(5.0f);  // 64 pixels a unit, the world's origin at the screen's centre
    NotingViewer viewer;
    DebugProjectileSystem system(viewer, camera);

    // From the centre 480,320 the pointer is 64 pixels to the right and 128 down, as pointer y
    // grows upwards. At 64 pixels a unit this is world 1,-2, the target expected below.
    input.PointerMove(engine::input::Input::kMousePointerId, {544.0f, 192.0f});
    system.Update();
    // Moving the pointer alone fires nothing; the key is required.
    EXPECT_TRUE(viewer.flights.empty());
    input.KeyDown(static_cast<engine::input::KeyCode>('p'));
    system.Update();
    // In the new frame the key is held but not newly pressed. Two recorded flights show that the
    // system asks for the held state, unlike the H key of the panel, which reacts once per press.
    loop.RunFrame();
    system.Update();  // still held
    const std::string arrow = fmt::format("{} 64,64 1,-2 10", static_cast<int>(data::EProjectileType::Arrow));
    // Comparing the whole vector also rules out a third flight, such as one from the update before
    // the key went down.
    EXPECT_EQ(viewer.flights, (std::vector<std::string>{arrow, arrow}));
}

}  // namespace
}  // namespace terrarch::debug

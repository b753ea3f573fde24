// The scenario bases: set-up that empties the substitution registry and lets the scenario class register
// its fakes, tear-down that leaves the next scenario a fresh start, and the game scenarios' switches.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/scenario/scenario.hpp"
#include "game/core/platform_shims.hpp"
#include "game/data/plants.hpp"
#include "game/scenarios/harness/stage.hpp"

namespace terrarch::app {
class GameHost;
}

namespace terrarch::scenarios::harness {
namespace Mock {
class DebugSettingsDatabase;
class SlotMachineSettingDatabase;
class InMemoryPlayerPrefs;
}

/// The base of every scenario class.
class AIntegrationTest : public engine::scenario::ScenarioFixture {
  public:
    /// Empties the substitution registry, then SubstituteResources.
    void SetUp(engine::app::FrameLoop& loop) override;
    /// Time scale 1, the registry emptied, the project container (and every scene) destroyed.
    void TearDown() override;

  protected:
    /// Registers the class's fakes; a derived class calls its base's first.
    virtual void SubstituteResources() = 0;
    /// Ends the project-wide container with every project service and window it owns.
    virtual void DestroyProjectContainer() {}
    engine::app::FrameLoop* Loop() const { return loop_; }

  private:
    engine::app::FrameLoop* loop_ = nullptr;
};

/// The base of the game scenarios: a game host on the run's loop, the seed of the run, the private data
/// folder emptied before every game.
class AGameTest : public AIntegrationTest {
  public:
    AGameTest();
    ~AGameTest() override;
    void SetUp(engine::app::FrameLoop& loop) override;
    /// The base's steps, then the command and scheduler pools emptied.
    void TearDown() override;
    bool PaceToWallTime() override;
    bool SavePicture(const std::filesystem::path& file) override;

    virtual core::EBuildType BuildType() const { return core::EBuildType::Debug; }
    virtual bool EnableTutorial() const { return false; }
    virtual bool EnableSpawnAnimals() const { return false; }

    /// The seed every run starts from: TERRARCH_SCENARIO_SEED, 1 when unset or unreadable.
    static std::uint32_t ScenarioSeed();

  protected:
    void SubstituteResources() override;
    void DestroyProjectContainer() override;

    std::array<data::PlantSpreadVo, 5> _plantSpreadVos;  // handed to the plant-spread fake at set-up
    /// Registered at set-up; a scenario's own set-up may change its start balances and window switches.
    std::shared_ptr<Mock::DebugSettingsDatabase> DebugSettingsDatabase;
    /// Registered at set-up; a scenario's own set-up may switch entries off before the game starts.
    std::shared_ptr<Mock::SlotMachineSettingDatabase> SlotMachineSettingDatabase;
    /// Registered at set-up: no player preference reaches the device.
    std::shared_ptr<Mock::InMemoryPlayerPrefs> _inMemoryPlayerPrefs;

  private:
    std::unique_ptr<app::GameHost> host_;
    Stage stage_;
};

/// The base of the tool scenarios: the game base's fakes, and no tool locked.
class AToolGameTest : public AGameTest {
  protected:
    void SubstituteResources() override;
};

}  // namespace terrarch::scenarios::harness

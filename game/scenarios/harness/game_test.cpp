// The scenario bases.
#include "game/scenarios/harness/game_test.hpp"

#include <cstdlib>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/random.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/app/game_host.hpp"
#include "game/app/start_up.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_meta.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/private_folder.hpp"

namespace terrarch::scenarios::harness {

// The registry is emptied before the fakes go in, so nothing registered by an earlier scenario
// survives into this one. SubstituteResources is virtual, so the call lands in the scenario's most
// derived version, which calls its base's in turn.
void AIntegrationTest::SetUp(engine::app::FrameLoop& loop) {
    loop_ = &loop;
    core::ResourceSubstitute::Clear();
    SubstituteResources();
}

// loop_ is null when SetUp never ran, and the clock is then left alone. The container goes last,
// through the virtual hook, which AGameTest answers by ending the host's project.
void AIntegrationTest::TearDown() {
    if (loop_) loop_->GetClock().SetTimeScale(1);
    core::ResourceSubstitute::Clear();
    DestroyProjectContainer();
}

// The table is filled at construction but read only when SubstituteResources builds the
// plant-spread fake, so a derived class can still change entries in its constructor.
AGameTest::AGameTest()
    : _plantSpreadVos{{{data::ESpreadType::Bush, 1000, 1000, 3, 1},
                       {data::ESpreadType::Sand, 6, 8, 5, 1},
                       {data::ESpreadType::Tree, 4, 5, 4, 2},
                       {data::ESpreadType::GardenBed, 0, 0, 0, 0},
                       {data::ESpreadType::Snow, 3, 4, 4, 2}}} {}

// Repeats two resets of TearDown for a fixture destroyed without it: host_ and stage_ die right
// after this body, and the global pointers must not outlive them.
AGameTest::~AGameTest() {
    TestUtils::SetHost(nullptr);
    Stage::Set(nullptr);
}

std::uint32_t AGameTest::ScenarioSeed() {
    const char* text = std::getenv("TERRARCH_SCENARIO_SEED");
    if (!text || !*text) return 1;
    char* end = nullptr;
    // strtoull leaves end at the first character it cannot use, so "12x" falls back to 1. So does
    // "4294967296", one above the 32-bit limit, and a number too large for unsigned long long
    // comes back as the largest value and fails the same range test.
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || value > 0xffffffffull) return 1;
    return static_cast<std::uint32_t>(value);
}

// The order matters. The random state is seeded before the host is built, so draws made from then
// on start from the run's seed. The stage and host are published before the base's SetUp, because
// that calls back into SubstituteResources, where TestUtils is already in use.
void AGameTest::SetUp(engine::app::FrameLoop& loop) {
    engine::app::Random::InitState(ScenarioSeed());
    host_ = std::make_unique<app::GameHost>(
        loop,
        app::GameHost::Settings{
            data::DefaultDataFolder(), ScenarioPrivateFolder::Path(), {}, engine::audio::Backend::Silent});
    stage_.loop = &loop;
    // Looked up afresh at each call, because the project comes and goes while the stage stays set:
    // the answer is null before a project exists and again after it is destroyed.
    stage_.scenes = [this]() -> engine::scene::SceneManager* {
        return host_ && host_->HasProject() ? &host_->Scenes() : nullptr;
    };
    // the loading and error windows live in the project's own scene
    stage_.extra = [this]() -> std::vector<engine::scene::Scene*> {
        if (!host_ || !host_->HasProject()) return {};
        return {&host_->Project().Scene()};
    };
    Stage::Set(&stage_);
    TestUtils::SetHost(host_.get());
    AIntegrationTest::SetUp(loop);
}

// Runs from AIntegrationTest::SetUp on a registry just emptied. BuildType, EnableTutorial and
// EnableSpawnAnimals are read here once, so a scenario changes them by overriding, not by setting
// something after set-up.
void AGameTest::SubstituteResources() {
    TestUtils::ClearPersistence();
    // the plant tools read the last synthetic touch: the scenario's touches never move the device pointer
    SyntheticPointerScreenPosition::Reset();
    core::ResourceSubstitute::AddSubstitute<world::tools::IPointerScreenPosition>(
        std::make_shared<SyntheticPointerScreenPosition>());
    // a debug build of the GooglePlay store: its store installers bind what the desktop build binds, so
    // nothing leaves this machine. The debug settings switch every extra off, the daily bonus among them,
    // so no bonus window covers the HUD of a new game, and no feature announcement either.
    core::ResourceSubstitute::AddSubstitute<core::IBuildSetting>(std::make_shared<Mock::BuildSetting>(BuildType()));
    DebugSettingsDatabase =
        std::make_shared<Mock::DebugSettingsDatabase>(EnableTutorial(), false, false, false, false, false, false, false);
    core::ResourceSubstitute::AddSubstitute<data::IDebugSettingsDatabase>(DebugSettingsDatabase);
    _inMemoryPlayerPrefs = std::make_shared<Mock::InMemoryPlayerPrefs>();
    core::ResourceSubstitute::AddSubstitute<persistence::IPlayerPrefsManager>(_inMemoryPlayerPrefs);
    // 5-6: the slot-machine settings and state fakes
    SlotMachineSettingDatabase = std::make_shared<Mock::SlotMachineSettingDatabase>();
    core::ResourceSubstitute::AddSubstitute<data::ISlotMachineSettingsDatabase>(SlotMachineSettingDatabase);
    core::ResourceSubstitute::AddSubstitute<persistence::ISlotMachineState>(std::make_shared<Mock::SlotMachineState>());
    // The fake receives a copy of the table, so later changes to _plantSpreadVos do not reach it.
    core::ResourceSubstitute::AddSubstitute<data::IPlantsSpreadDatabase>(std::make_shared<Mock::PlantSpreadDatabase>(
        std::vector<data::PlantSpreadVo>(_plantSpreadVos.begin(), _plantSpreadVos.end())));
    core::ResourceSubstitute::AddSubstitute<data::IGenerationSettingsDatabase>(
        std::make_shared<Mock::GenerationSettingDatabase>());
    // With animals enabled no substitute is registered here for the spawn database.
    if (!EnableSpawnAnimals())
        core::ResourceSubstitute::AddSubstitute<data::IAnimalsSpawnDatabase>(std::make_shared<Mock::AnimalsSpawnDatabase>());
}

void AToolGameTest::SubstituteResources() {
    AGameTest::SubstituteResources();
    Mock::LockedToolsDatabase::Apply();
}

// The base runs first because its last step ends the project through host_, which must still
// exist. The pools are emptied after that, so commands queued while the project shuts down are
// dropped too. The global pointers are cleared before the host they point to is freed.
void AGameTest::TearDown() {
    AIntegrationTest::TearDown();
    ecs::core::CommandsPoolUtils::ClearAll();
    ecs::core::SchedulerTaskUtils::ClearAll();
    TestUtils::SetHost(nullptr);
    Stage::Set(nullptr);
    host_.reset();
}

// Called through the base's TearDown, possibly with no host when set-up failed before making one.
void AGameTest::DestroyProjectContainer() {
    // the scene containers are children of the project's: the host ends the scenes first
    if (host_) host_->DestroyProject();
}

// True only while the progress service reports a save under way. A missing host, project,
// container or service each gives false.
bool AGameTest::PaceToWallTime() {
    if (!host_ || !host_->HasProject()) return false;
    auto* container = TestUtils::FindContainer();
    auto* progress = container ? container->TryResolve<persistence::IProgressService>() : nullptr;
    return progress && progress->IsSaveInProgress();
}

// Draws the current scenes into a fresh software renderer of the host's screen size, so the
// picture shows the state at the call. False means either no project or a failed write, and only
// the failed write is logged.
bool AGameTest::SavePicture(const std::filesystem::path& file) {
    if (!host_ || !host_->HasProject()) return false;
    engine::render::SoftwareRenderer renderer(app::GameHost::kScreenWidth, app::GameHost::kScreenHeight);
    app::DrawFrame(renderer, host_->Scenes());
    std::string error;
    if (!renderer.SavePng(file, &error)) {
        engine::app::Log::Warning("[AGameTest] cannot write {}: {}", file.string(), error);
        return false;
    }
    return true;
}

}  // namespace terrarch::scenarios::harness

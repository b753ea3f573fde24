// The main loop's two progress systems: the autosave's cadence and the autosave's load at scene start.
#pragma once

#include <limits>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/persistence/world/progress_interfaces.hpp"

namespace terrarch::persistence {

/// Asks for an autosave at the end of a frame once 5 seconds of unscaled time have passed since its
/// initialization (the scene's start, or the latest reset) or its latest request. At the end of the first
/// frame after an initialization it readies the autosave's records, so the frame that saves allocates none.
class SaveProgressSystem final : public engine::ecs::IInitializeSystem, public ecs::core::IEndOfFrameSystem {
  public:
    static constexpr float SAVE_PROGRESS_TIME_INTERVAL = 5.0f;

    using Inject = engine::di::Inject<ecs::core::ITimeProvider&, IProgressService&>;

    SaveProgressSystem(ecs::core::ITimeProvider& timeProvider, IProgressService& progressService)
        : _timeProvider(timeProvider), _progressService(progressService) {}

    void Initialize() override;
    void EndOfFrame() override;

  private:
    ecs::core::ITimeProvider& _timeProvider;
    IProgressService& _progressService;
    float _nextSaveTime = std::numeric_limits<float>::max();
    bool _prepare = false;
};

/// First of all initialize systems: a scene that starts without a world applies the autosave, if there
/// is one, before the map initializes.
class InitializeProgressSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IWorldUtils&, IProgressService&>;

    InitializeProgressSystem(ecs::core::IWorldUtils& worldUtils, IProgressService& progressService)
        : _worldUtils(worldUtils), _progressService(progressService) {}

    void Initialize() override;

  private:
    ecs::core::IWorldUtils& _worldUtils;
    IProgressService& _progressService;
};

}  // namespace terrarch::persistence

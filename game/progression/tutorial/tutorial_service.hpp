// The tutorial's spine: the store of its completion ("tutorial", whose existence alone marks the tutorial
// done) and the service that numbers the steps and saves the completion.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/reactive_command.hpp"
#include "game/data/record_fields.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/progression/contracts/tutorial_service.hpp"

namespace terrarch::persistence {
class IAppVersionService;
}

namespace terrarch::progression {

class ITutorialStepFactory;

/// The app version as the file holds it: {"major":…,"minor":…,"patch":…}.
struct TutorialVersionVo {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;
    TERRARCH_FIELDS(TutorialVersionVo, major, minor, patch)
};

/// The content of "tutorial": the app version at the completion. Nothing reads it back.
struct TutorialDto {
    TutorialVersionVo version;
    TERRARCH_FIELDS(TutorialDto, version)
};

class ITutorialDao : public persistence::IDao<TutorialDto> {};

namespace Impls {

/// Numbers its steps by their binding order at construction.
class TutorialService final : public ITutorialService {
  public:
    using Inject = engine::di::Inject<persistence::IAppVersionService&, ITutorialDao&,
                                      std::vector<ITutorialStepFactory*>>;
    using Contracts = engine::di::Contracts<ITutorialService>;
    TutorialService(persistence::IAppVersionService& appVersionService, ITutorialDao& tutorialDao,
                    std::vector<ITutorialStepFactory*> tutorialStepFactories);

    bool IsFirstStart() const override { return !_tutorialDao.Exists(); }
    ITutorialStepFactory* GetFirstTutorialStep() override;
    ITutorialStepFactory& GetNextTutorialStepFactory(std::int32_t previousStepIndex) override;
    bool IsLastStep(std::int32_t stepIndex) const override;
    void SaveCompleteTutorial() override;
    engine::rx::IObservable<engine::rx::Unit>& CompleteTutorialObservable() override {
        return _completeTutorialCommand;
    }

  private:
    persistence::IAppVersionService& _appVersionService;
    ITutorialDao& _tutorialDao;
    std::vector<ITutorialStepFactory*> _tutorialStepFactories;
    engine::rx::ReactiveCommand<> _completeTutorialCommand;
};

}  // namespace Impls
}  // namespace terrarch::progression

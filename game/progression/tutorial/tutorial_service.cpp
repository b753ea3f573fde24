// The tutorial service: the step order and the saved completion.
#include "game/progression/tutorial/tutorial_service.hpp"

#include <stdexcept>
#include <string>

#include "game/persistence/states/app_version_service.hpp"
#include "game/progression/contracts/tutorial_step_factory.hpp"

namespace terrarch::progression::Impls {

// Keeps the tutorial's steps in the order they were injected and finds its way through them by
// index. The constructor gives each factory its position, and the lookups compare that index
// instead of taking it as a subscript. The factories are held as raw pointers and not deleted
// here, so they must outlive the service. Completion is stored first and announced second.
TutorialService::TutorialService(persistence::IAppVersionService& appVersionService, ITutorialDao& tutorialDao,
                                 std::vector<ITutorialStepFactory*> tutorialStepFactories)
    : _appVersionService(appVersionService),
      _tutorialDao(tutorialDao),
      _tutorialStepFactories(std::move(tutorialStepFactories)) {
    for (std::size_t i = 0; i < _tutorialStepFactories.size(); ++i)
        _tutorialStepFactories[i]->SetIndex(static_cast<std::int32_t>(i));
}

ITutorialStepFactory* TutorialService::GetFirstTutorialStep() {
    return _tutorialStepFactories.empty() ? nullptr : _tutorialStepFactories.front();
}

ITutorialStepFactory& TutorialService::GetNextTutorialStepFactory(std::int32_t previousStepIndex) {
    // With three steps, index 0 gives the second step and index 2 throws out_of_range.
    for (std::size_t i = 0; i < _tutorialStepFactories.size(); ++i) {
        if (_tutorialStepFactories[i]->Index() != previousStepIndex) continue;
        if (i + 1 >= _tutorialStepFactories.size())
            throw std::out_of_range("[TutorialService] No step after the last one, " +
                                    std::to_string(previousStepIndex));
        return *_tutorialStepFactories[i + 1];
    }
    // Reached when no step carries the index, which includes an empty list.
    throw std::runtime_error("[TutorialService] No tutorial steps");
}

bool TutorialService::IsLastStep(std::int32_t stepIndex) const {
    // The empty() check must come first, since back() on an empty vector is undefined.
    return !_tutorialStepFactories.empty() && _tutorialStepFactories.back()->Index() == stepIndex;
}

void TutorialService::SaveCompleteTutorial() {
    const persistence::Version version = _appVersionService.GetVersion();
    _tutorialDao.Save(TutorialDto{{version.major, version.minor, version.patch}});
    // Fired after the save because IsFirstStart() goes by the record's existence.
    _completeTutorialCommand.Execute();
}

}  // namespace terrarch::progression::Impls

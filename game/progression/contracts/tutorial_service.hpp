// ITutorialService: the ordered tutorial steps, whether this is the first start, and the saved completion.
#pragma once

#include <cstdint>

#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"

namespace terrarch::progression {

class ITutorialStepFactory;

class ITutorialService {
  public:
    virtual ~ITutorialService() = default;
    /// True while the tutorial has never been completed (no "tutorial" file).
    virtual bool IsFirstStart() const = 0;
    /// The first step; nullptr when there are no steps.
    virtual ITutorialStepFactory* GetFirstTutorialStep() = 0;
    /// The step after the one numbered `previousStepIndex`. Throws std::runtime_error when no step has that
    /// number, std::out_of_range when it is the last one.
    virtual ITutorialStepFactory& GetNextTutorialStepFactory(std::int32_t previousStepIndex) = 0;
    virtual bool IsLastStep(std::int32_t stepIndex) const = 0;
    /// Saves the completion with the running app's version, then fires CompleteTutorialObservable.
    virtual void SaveCompleteTutorial() = 0;
    virtual engine::rx::IObservable<engine::rx::Unit>& CompleteTutorialObservable() = 0;
};

}  // namespace terrarch::progression

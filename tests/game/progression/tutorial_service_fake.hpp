// A tutorial service without steps for the tests of what only asks about the first start: the answer is
// a field, and saving the completion ends the first start and tells the subscribers.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/rx/reactive_command.hpp"
#include "game/progression/contracts/tutorial_service.hpp"

namespace terrarch::progression::test {

class FakeTutorialService final : public ITutorialService {
  public:
    explicit FakeTutorialService(bool firstStart = false) : firstStart(firstStart) {}
    bool IsFirstStart() const override { return firstStart; }
    ITutorialStepFactory* GetFirstTutorialStep() override { return nullptr; }
    ITutorialStepFactory& GetNextTutorialStepFactory(std::int32_t) override {
        throw std::runtime_error("[FakeTutorialService] No tutorial steps");
    }
    bool IsLastStep(std::int32_t) const override { return false; }
    void SaveCompleteTutorial() override {
        firstStart = false;
        ++saves;
        complete_.Execute();
    }
    engine::rx::IObservable<engine::rx::Unit>& CompleteTutorialObservable() override { return complete_; }

    bool firstStart;
    int saves = 0;

  private:
    engine::rx::ReactiveCommand<> complete_;
};

}  // namespace terrarch::progression::test

// A technologies state for tests that need the era and the learned list only: nothing is stored.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/rx/reactive_command.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/progression_types.hpp"
#include "game/persistence/states/technologies_state.hpp"

namespace terrarch::persistence::testing {

// Keeps the era, the learned ids and the new-era flag in public members, so a test can set them up
// directly or go through the interface. Ids pushed straight into the list are found by the lookup
// but notify nobody; the setter does both.
class FixedTechnologies final : public ITechnologiesState {
  public:
    explicit FixedTechnologies(data::EEraType era = data::EEraType::Prehistoric) : era(era) {}

    engine::rx::IReadOnlyReactiveProperty<data::EEraType>& Era() override { return era; }
    void SetEra(data::EEraType value) override { era.Set(value); }
    const std::vector<data::TechnologyId>& Learned() const override { return learned; }
    bool IsLearned(data::TechnologyId id) const override {
        return std::find(learned.begin(), learned.end(), id) != learned.end();
    }
    void SetLearned(data::TechnologyId id) override {
        // A repeated id is not added again but still runs the command: two calls leave one entry
        // and send two notifications. Observers run after the insertion, so they already find the
        // id learned.
        if (!IsLearned(id)) learned.push_back(id);
        learnedCommand.Execute(id);
    }
    engine::rx::Observable<data::TechnologyId> LearnedObservable() const override {
        return learnedCommand.AsObservable();
    }
    engine::rx::ReactiveProperty<bool>& IsNewEraAvailable() override { return newEra; }

    engine::rx::ReactiveProperty<data::EEraType> era;
    std::vector<data::TechnologyId> learned;
    engine::rx::ReactiveCommand<data::TechnologyId> learnedCommand;
    engine::rx::ReactiveProperty<bool> newEra{false};
};

}  // namespace terrarch::persistence::testing

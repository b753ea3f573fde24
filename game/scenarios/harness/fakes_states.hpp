// The harness's fakes of progression states: they take the place of a persisted state and neither read
// nor write a file.
#pragma once

#include <deque>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/technologies_state.hpp"

namespace terrarch::scenarios::harness::Mock {

/// Every technology counts as learned: the tools and buildings of every era are open. The container
/// builds one per states container (Apply registers the class).
class TechnologyState final : public persistence::ITechnologiesState {
  public:
    using Inject = engine::di::Inject<const data::ITechnologyDatabase&, const data::ITechnologyTreeDatabase&>;
    using Contracts = engine::di::Contracts<persistence::ITechnologiesState>;
    /// The era is the last era to learn; the learned list holds the technologies of every era to learn,
    /// era by era in the tree's order, each era's in the technology table's order.
    TechnologyState(const data::ITechnologyDatabase& technologies, const data::ITechnologyTreeDatabase& tree);

    engine::rx::IReadOnlyReactiveProperty<data::EEraType>& Era() override { return _era; }
    void SetEra(data::EEraType era) override { _era.Set(era); }
    const std::vector<data::TechnologyId>& Learned() const override { return _learned; }
    /// True for every technology, also one of an era the tree does not list.
    bool IsLearned(data::TechnologyId) const override { return true; }
    /// Changes nothing and tells no one.
    void SetLearned(data::TechnologyId) override {}
    /// Completes without a value.
    engine::rx::Observable<data::TechnologyId> LearnedObservable() const override {
        return engine::rx::Empty<data::TechnologyId>();
    }
    /// A new property holding false at every read: a value set on one is not seen by the next.
    engine::rx::ReactiveProperty<bool>& IsNewEraAvailable() override { return _newEraReads.emplace_back(false); }

    /// Registers the class for ITechnologiesState.
    static void Apply();

  private:
    engine::rx::ReactiveProperty<data::EEraType> _era;
    std::vector<data::TechnologyId> _learned;
    std::deque<engine::rx::ReactiveProperty<bool>> _newEraReads;  // one per read, each kept for its subscribers
};

}  // namespace terrarch::scenarios::harness::Mock

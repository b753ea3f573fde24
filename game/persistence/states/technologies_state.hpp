// ITechnologiesState: the era the player's technologies have reached, and which technologies are learned.
#pragma once

#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/era_type.hpp"

namespace terrarch::data {
struct TechnologyId;
}

namespace terrarch::persistence {

class ITechnologiesState {
  public:
    virtual ~ITechnologiesState() = default;
    /// The current era; it notifies when a new era is reached.
    virtual engine::rx::IReadOnlyReactiveProperty<data::EEraType>& Era() = 0;
    /// Moves to `era`; the era button of the technology tree does it.
    virtual void SetEra(data::EEraType era) = 0;
    /// In the order they were first learned (or listed in the file).
    virtual const std::vector<data::TechnologyId>& Learned() const = 0;
    virtual bool IsLearned(data::TechnologyId id) const = 0;
    /// Adds the id (once) and emits it on LearnedObservable, also when it was learned before.
    virtual void SetLearned(data::TechnologyId id) = 0;
    /// One id per SetLearned call, synchronously inside it.
    virtual engine::rx::Observable<data::TechnologyId> LearnedObservable() const = 0;
    /// Whether every technology of the current era is learned; kept by the era service, never stored.
    virtual engine::rx::ReactiveProperty<bool>& IsNewEraAvailable() = 0;
};

}  // namespace terrarch::persistence

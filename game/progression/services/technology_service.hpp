// ITechnologyService: which technologies are learned, learnable or closed, which one to suggest next, and
// what learning one does: a LearnTechEvent and its unlocks, replayed for every learned technology at each
// game-scene start. ITechnologyStrategy: one kind of unlock.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"

namespace terrarch::data {
class ITechnologyDatabase;
class ITechnologyTreeDatabase;
class TechnologyTree;
struct TechnologyNode;
struct TechnologySettings;
struct ValueParam;
}  // namespace terrarch::data
namespace terrarch::persistence {
class ITechnologiesState;
}

namespace terrarch::progression {

#define TERRARCH_TECHNOLOGY_STATES(X) X(Closed, 0) X(Opened, 1) X(Learned, 2)
TERRARCH_DEFINE_ENUM(ETechnologyState, std::int32_t, TERRARCH_TECHNOLOGY_STATES)
#undef TERRARCH_TECHNOLOGY_STATES

/// What a technology row's strategy of one type does with its parameters.
class ITechnologyStrategy {
  public:
    virtual ~ITechnologyStrategy() = default;
    virtual data::ETechnologyStrategyType StrategyType() const = 0;
    /// Parameters that break the type's form are a configuration error and throw.
    virtual void Apply(std::span<const data::ValueParam> valueParams) = 0;
};

class ITechnologyService {
  public:
    virtual ~ITechnologyService() = default;
    /// The row of the id; an id without one throws the database's error.
    virtual data::TechnologySettings GetTechnologySettings(data::TechnologyId technologyType) const = 0;
    /// At most one id: the first node of the current era's tree, in tree order, that is not learned and
    /// whose parents are.
    virtual std::vector<data::TechnologyId> GetTechnologyToLearn() const = 0;
    virtual std::vector<data::TechnologyId> GetLearnedTechnologies() const = 0;
    /// Whether the era is reached and every parent of the id's node in that era's tree is learned. An id
    /// that is not in the tree throws std::out_of_range naming both.
    virtual bool CanBeLearned(data::EEraType era, data::TechnologyId type) const = 0;
    /// Learned, else Opened when it can be learned, else Closed; the id must be in the era's tree.
    virtual ETechnologyState GetTechnologyState(data::EEraType era,
                                                data::TechnologyId technologyType) const = 0;
};

namespace Impls {

class TechnologyService final : public ITechnologyService,
                                public engine::di::IInitializable,
                                public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<persistence::ITechnologiesState&, const data::ITechnologyTreeDatabase&,
                                      const data::ITechnologyDatabase&, std::vector<ITechnologyStrategy*>>;
    using Contracts = engine::di::Contracts<ITechnologyService>;
    TechnologyService(persistence::ITechnologiesState& technologiesState,
                      const data::ITechnologyTreeDatabase& technologyTreeDatabase,
                      const data::ITechnologyDatabase& technologyDatabase,
                      std::vector<ITechnologyStrategy*> strategies);

    /// Replays every learned technology in the state's order, then learns along with the state.
    void Initialize() override;
    void Dispose() override;

    data::TechnologySettings GetTechnologySettings(data::TechnologyId technologyType) const override;
    std::vector<data::TechnologyId> GetTechnologyToLearn() const override;
    std::vector<data::TechnologyId> GetLearnedTechnologies() const override;
    bool CanBeLearned(data::EEraType era, data::TechnologyId type) const override;
    ETechnologyState GetTechnologyState(data::EEraType era, data::TechnologyId technologyType) const override;

    /// Pushes the row's LearnTechEvent, then applies its strategies in order, each through the first bound
    /// strategy of its type.
    void OnTechnologyLearned(data::TechnologyId technologyId);
    /// False before the era is reached; otherwise whether every parent of the node is learned.
    bool CanLearn(data::EEraType era, const data::TechnologyNode& node) const;
    /// Appends the first node, in the list's order, that is not learned and can be learned.
    void FindTechnologyToLearn(std::vector<data::TechnologyId>& toLearn,
                               const data::TechnologyTree& nodeList) const;

  private:
    /// The Human tree of the era, or nullptr when the era has none.
    const data::TechnologyTree* TreeOf(data::EEraType era) const;

    persistence::ITechnologiesState& _technologiesState;
    const data::ITechnologyTreeDatabase& _technologyTreeDatabase;
    const data::ITechnologyDatabase& _technologyDatabase;
    std::vector<ITechnologyStrategy*> _strategies;  // Empty, UnlockBuilding, UnlockUnit, UnlockTool
    engine::rx::Disposable _learnedSubscription;
};

}  // namespace Impls
}  // namespace terrarch::progression

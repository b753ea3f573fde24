// The harness's fakes of progression states.
#include "game/scenarios/harness/fakes_states.hpp"

#include <stdexcept>

#include "game/core/substitution_registry.hpp"

namespace terrarch::scenarios::harness::Mock {

namespace {
// Builds a progression state with the whole technology tree learned: the last listed era becomes
// the current one, then the ids of each listed era are gathered into one list. An empty tree
// throws before anything is gathered.
data::EEraType LastEra(const data::ITechnologyTreeDatabase& tree) {
    const auto& eras = tree.EraToLearn();
    if (eras.empty()) throw std::logic_error("[TechnologyState] The technology tree lists no era to learn");
    return eras.back();
}
}  // namespace

TechnologyState::TechnologyState(const data::ITechnologyDatabase& technologies,
                                 const data::ITechnologyTreeDatabase& tree)
    : _era(LastEra(tree)) {
    // Each call adds to the same list, so the tree's era order becomes the list's order.
    for (data::EEraType era : tree.EraToLearn()) technologies.GetEraTechnologies(era, _learned);
}

void TechnologyState::Apply() {
    core::ResourceSubstitute::AddSubstitute<persistence::ITechnologiesState, TechnologyState>();
}

}  // namespace terrarch::scenarios::harness::Mock

/*
 * Answers which technologies are learned, open or closed, and turns each learned one into an event
 * and its unlocks. The queries cache nothing: they read the learned set and the current era from
 * the state at the moment of the call. Initialize and the later subscription both end in
 * OnTechnologyLearned, which matches the row's strategies by type against the bound list. CanLearn
 * holds the one rule for being open, so the suggestion and the reported state follow the same
 * test.
 */
#include "game/progression/services/technology_service.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"

namespace terrarch::progression::Impls {

namespace {
// Scans the rows so that Initialize can test an id without running into the throw of Get.
bool HasTechnologyRow(const data::ITechnologyDatabase& database, data::TechnologyId id) {
    const auto& rows = database.Settings();
    return std::any_of(rows.begin(), rows.end(),
                       [id](const data::TechnologySettings& row) { return row.id == id; });
}
}  // namespace

TechnologyService::TechnologyService(persistence::ITechnologiesState& technologiesState,
                                     const data::ITechnologyTreeDatabase& technologyTreeDatabase,
                                     const data::ITechnologyDatabase& technologyDatabase,
                                     std::vector<ITechnologyStrategy*> strategies)
    : _technologiesState(technologiesState),
      _technologyTreeDatabase(technologyTreeDatabase),
      _technologyDatabase(technologyDatabase),
      _strategies(std::move(strategies)) {}

void TechnologyService::Initialize() {
    // a copy: what the replay unlocks must not disturb the walk
    const std::vector<data::TechnologyId> learned = _technologiesState.Learned();
    // Only a missing row is skipped. An unbound strategy or broken parameters still throw out of
    // this loop, and the subscription below is then not made.
    for (const data::TechnologyId id : learned) {
        // A data update may drop a technology the profile learned; the rest of the profile must still
        // start, and the id stays stored in case a later update brings the row back.
        if (!HasTechnologyRow(_technologyDatabase, id)) {
            engine::app::Log::Error(
                "[TechnologyService] The learned {} has no technology row: it unlocks nothing",
                id.ToString());
            continue;
        }
        OnTechnologyLearned(id);
    }
    // This path has no row check, so learning an id without a row throws from the handler. The
    // lambda holds this, so the subscription must end before the service does.
    _learnedSubscription = _technologiesState.LearnedObservable().Subscribe(
        [this](data::TechnologyId id) { OnTechnologyLearned(id); });
}

// Ends the reaction to later learning only: unlocks already applied stay, and the queries still
// work.
void TechnologyService::Dispose() {
    _learnedSubscription.Dispose();
}

data::TechnologySettings TechnologyService::GetTechnologySettings(data::TechnologyId technologyType) const {
    return _technologyDatabase.Get(technologyType);
}

std::vector<data::TechnologyId> TechnologyService::GetTechnologyToLearn() const {
    std::vector<data::TechnologyId> toLearn;
    // An era without a tree gives an empty list here, whereas CanBeLearned throws for it.
    if (const data::TechnologyTree* tree = TreeOf(_technologiesState.Era().Value()))
        FindTechnologyToLearn(toLearn, *tree);
    return toLearn;
}

std::vector<data::TechnologyId> TechnologyService::GetLearnedTechnologies() const {
    return _technologiesState.Learned();
}

bool TechnologyService::CanBeLearned(data::EEraType era, data::TechnologyId type) const {
    // The lookup comes before the era test, so an unknown id throws even for an era not yet
    // reached. A missing tree and a missing node end in the same error.
    const data::TechnologyTree* tree = TreeOf(era);
    const data::TechnologyNode* node = tree ? tree->GetNode(type) : nullptr;
    if (node == nullptr)
        throw std::out_of_range(
            fmt::format("[TechnologyService] {} is not in the technology tree of the era {}", type.ToString(),
                        data::EnumToString(era)));
    return CanLearn(era, *node);
}

ETechnologyState TechnologyService::GetTechnologyState(data::EEraType era,
                                                       data::TechnologyId technologyType) const {
    // This test must come first: CanBeLearned does not look at the id itself and would report a
    // learned technology with learned parents as open.
    if (_technologiesState.IsLearned(technologyType)) return ETechnologyState::Learned;
    return CanBeLearned(era, technologyType) ? ETechnologyState::Opened : ETechnologyState::Closed;
}

void TechnologyService::OnTechnologyLearned(data::TechnologyId technologyId) {
    const data::TechnologySettings row = _technologyDatabase.Get(technologyId);
    const data::ETechnologyType type = row.Name();
    GameEventService::Push<Events::LearnTechEvent>([type](Events::LearnTechEvent& e) { e.Set(type); });
    // Strategies run one by one with no rollback: if the second throws, the first stays applied. A
    // row without strategies only pushes its event.
    for (const data::TechnologyStrategy& strategy : row.strategies) {
        ITechnologyStrategy* bound = nullptr;
        for (ITechnologyStrategy* candidate : _strategies)
            if (candidate->StrategyType() == strategy.strategyType) {
                bound = candidate;
                break;
            }
        if (bound == nullptr)
            throw std::logic_error(
                fmt::format("[TechnologyService] No strategy {} is bound for the technology {}",
                            data::EnumToString(strategy.strategyType), row.name));
        bound->Apply(strategy.parameters);
    }
}

bool TechnologyService::CanLearn(data::EEraType era, const data::TechnologyNode& node) const {
    // Eras compare by their underlying number. With the current era at 1, a node of era 2 is
    // refused at once, while for era 1 or 0 the parents decide; a node without parents is then
    // open.
    if (data::ToUnderlying(_technologiesState.Era().Value()) < data::ToUnderlying(era)) return false;
    for (const data::TechnologyNode* parent : node.ParentNodes)
        if (!_technologiesState.IsLearned(parent->Type)) return false;
    return true;
}

void TechnologyService::FindTechnologyToLearn(std::vector<data::TechnologyId>& toLearn,
                                              const data::TechnologyTree& nodeList) const {
    const data::EEraType era = _technologiesState.Era().Value();
    // If the first node is learned, the second has an unlearned parent and the third has none,
    // only the third is appended. When no node qualifies, the list stays as it was.
    for (const data::TechnologyNode* node : nodeList) {
        if (_technologiesState.IsLearned(node->Type)) continue;
        if (!CanLearn(era, *node)) continue;
        toLearn.push_back(node->Type);
        return;
    }
}

const data::TechnologyTree* TechnologyService::TreeOf(data::EEraType era) const {
    return _technologyTreeDatabase.Get(data::ERaceType::Human, era);
}

}  // namespace terrarch::progression::Impls

// What the technology and era tests share: shipped tables, small trees made of graphs, technology rows,
// and the LearnTechEvents pushed meanwhile.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/table_file.hpp"
#include "game/data/technology_tables.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"

namespace terrarch::progression::testing {

/// A shipped table, initialised when it has an Initialize step.
template <typename Table>
std::unique_ptr<Table> Shipped() {
    auto table = std::make_unique<Table>(data::ReadTableFile<typename Table::Data>(
        data::TableFile(data::DefaultDataFolder(), Table::kTable), Table::kTable));
    if constexpr (std::is_base_of_v<engine::di::IInitializable, Table>) table->Initialize();
    return table;
}

/// One node of a graph: its technology id, its cell and the ids of its children (0 for an unconnected port).
struct NodeOf {
    std::int32_t technology;
    core::Vector2 position;
    std::vector<std::int32_t> children;
};

/// The Human graph of one era; node ids are the technology ids.
inline data::TechnologyGraph HumanGraph(data::EEraType era, const std::vector<NodeOf>& nodes) {
    data::TechnologyGraph graph;
    graph.race = data::ERaceType::Human;
    graph.era = era;
    for (const NodeOf& n : nodes) {
        data::TechnologyGraphNode node;
        node.id = n.technology;
        node.technologyId = data::TechnologyId(n.technology);
        node.position = n.position;
        for (std::int32_t child : n.children)
            node.children.push_back(child == 0 ? std::nullopt : std::optional<std::int32_t>(child));
        graph.nodes.push_back(std::move(node));
    }
    return graph;
}

/// The trees of these graphs, converted.
inline std::unique_ptr<data::Impls::TechnologyTreeDatabase> Trees(std::vector<data::TechnologyGraph> graphs) {
    data::Impls::TechnologyTreeDatabase::Data data;
    data.eraToLearn = {data::EEraType::Prehistoric, data::EEraType::Primal, data::EEraType::Agricultural};
    data.technologyGraphs = std::move(graphs);
    auto trees = std::make_unique<data::Impls::TechnologyTreeDatabase>(std::move(data));
    trees->Initialize();
    return trees;
}

/// A technology row with the unlocks given (none by default).
inline data::TechnologySettings Technology(std::int32_t id, data::ETechnologyType type, data::EEraType era,
                                           std::int32_t points,
                                           std::vector<data::TechnologyStrategy> strategies = {}) {
    data::TechnologySettings row;
    row.SetName(type);
    row.id = data::TechnologyId(id);
    row.era = era;
    row.points = points;
    row.strategies = std::move(strategies);
    return row;
}

/// The technology types of the LearnTechEvents pushed while it lives, in order.
class LearnedEvents {
  public:
    LearnedEvents()
        : subscription_(GameEventService::OnEventObservable<Events::LearnTechEvent>().Subscribe(
              [this](const Events::LearnTechEvent& e) { types.push_back(e.TechnologyType); })) {}
    std::vector<data::ETechnologyType> types;

  private:
    engine::rx::Disposable subscription_;
};

}  // namespace terrarch::progression::testing

// A tree factory over tree data given by a test, its task library holding the test's builders in order.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/data/unit_ai.hpp"
#include "game/world/units/ai/behaviour_tree_builders.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"

namespace terrarch::world::units::testing {

// Wires a behaviour tree factory out of a test's own task builders and action graphs: the builders
// are kept here, the library gets raw pointers to them in the given order, and the database is
// initialized before the factory receives it. Members are declared in dependency order, so
// destruction runs factory, database, library, builders, and nothing goes before what was built
// from it.
struct TreeData {
    TreeData(std::vector<std::unique_ptr<ITaskBuilder>> taskBuilders, std::vector<data::ActionGraph> graphs)
        : builders(std::move(taskBuilders)) {
        std::vector<ITaskBuilder*> pointers;
        for (auto& builder : builders)
            pointers.push_back(builder.get());
        library = std::make_unique<Impls::TaskBuildersLibrary>(pointers);
        database = std::make_unique<data::Impls::BehaviourTreesDatabase>(
            data::Impls::BehaviourTreesDatabase::Data{std::move(graphs)});
        database->Initialize();
        factory = std::make_unique<Impls::BehaviourTreeFactory>(*database, *library);
    }

    std::vector<std::unique_ptr<ITaskBuilder>> builders;
    std::unique_ptr<Impls::TaskBuildersLibrary> library;
    std::unique_ptr<data::Impls::BehaviourTreesDatabase> database;
    std::unique_ptr<Impls::BehaviourTreeFactory> factory;
};

}  // namespace terrarch::world::units::testing

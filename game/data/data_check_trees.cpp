// Data checker rules of the behaviour trees: every unit action has its tree, every node names a builder
// of its kind or a tree, and trees do not splice each other in a circle.
#include <algorithm>
#include <functional>

#include "game/data/data_check_rules.hpp"
#include "game/data/unit_ai.hpp"

namespace terrarch::data::check {

namespace {

// The tree each unit action runs, by the action's tree name.
constexpr std::pair<EActionType, std::string_view> kActionTrees[] = {
    {EActionType::EnemyAvoiding, "Avoid enemy"},
    {EActionType::HerbivorousWandering, "Herbivorous wandering"},
    {EActionType::ZombieHunting, "Zombie hunting"},
    {EActionType::Madness, "Madness"},
    {EActionType::CockroachHunting, "Cockroach hunting"},
    {EActionType::SelfDefence, "Self defence"},
    {EActionType::FoundationPlacement, "Place foundation"},
    {EActionType::BuildingConstruction, "Building construction"},
    {EActionType::BuildingUpgrade, "Upgrade building"},
    {EActionType::WheatPlanting, "Plant wheat"},
    {EActionType::WalkwayMaking, "Make walkway"},
    {EActionType::HarvestTree, "Harvest tree"},
    {EActionType::HarvestStraw, "Harvest straw"},
    {EActionType::MoveToGameEntity, "Move to game entity without end point"},
    {EActionType::AttackPredatorInRange, "Attack predator in range"},
    {EActionType::ProtectInhabitant, "Protect inhabitant"},
    {EActionType::AttackEnemySettlement, "Attack enemy settlement"},
    {EActionType::GardenBedCreation, "Garden bed creation"},
    {EActionType::HarvestWheat, "Harvest wheat"},
    {EActionType::SettlementWandering, "Settlement wandering"},
    {EActionType::MoveToEndPoint, "Move to end point"},
    {EActionType::SlimeHunting, "Slime hunting"},
    {EActionType::SettlementEat, "Settlement eat"},
    {EActionType::AttackEnemyBuilding, "Attack enemy building"},
    {EActionType::TowerDefence, "Tower defence"},
    {EActionType::BuildingProduceResource, "Building produce resource"},
    {EActionType::DeliverResource, "Deliver resource"},
    {EActionType::AttackAnyHumanBuilding, "Attack any human building"},
    {EActionType::AttackAnyHumans, "Attack any human"},
    {EActionType::AttackAnyoneExceptAnimal, "Attack anyone except animal"},
    {EActionType::UseSkill, "Use skill"},
    {EActionType::JoinToClosestSettlement, "Join to closest settlement"},
    {EActionType::ProtectSubordinates, "Protect subordinates"},
    {EActionType::WanderingAroundOwner, "Wandering around owner"},
    {EActionType::ProtectOwnerGroup, "Protect owner group"},
    {EActionType::Eating, "Eating"},
};

// The composites the tree factory builds, and the leaf tasks the AI registers, by name.
constexpr std::string_view kCollections[] = {"sequence", "sequence repeater", "selector", "selector repeater",
                                             "parallel"};
// Matched exactly, and only for nodes of the decorator kind: "sequence" on a decorator node is
// reported, although it is a valid collection name.
constexpr std::string_view kDecorators[] = {"return success",       "return failure",       "repeat forever",
                                            "repeat until success", "repeat until failure", "inverter"};
// A leaf name missing from this list is reported wherever a task node uses it, so a new leaf task
// has to be added here too. The alphabetical order only helps the reader, as the lookup is linear.
// Case matters: the leaf "make walkway" and the tree "Make walkway" differ only in their first
// letter, and so do "plant wheat" and "Plant wheat". Lowering the case of either side would mix up
// a leaf with a tree.
constexpr std::string_view kLeafTasks[] = {"add pursuit cooldown",
                                           "apply target",
                                           "assign as target closest warehouse",
                                           "assign closest enemy as target",
                                           "assign end border point for moving",
                                           "assign end point for planned building",
                                           "assign end point from tile target",
                                           "assign end point near owner",
                                           "assign target as group member target",
                                           "assign target as subordinate target",
                                           "assign target game entity as end point",
                                           "assign target to clear for planned building",
                                           "attack enemy settlement",
                                           "can clear building area",
                                           "choose far wander point",
                                           "choose point in settlement",
                                           "choose wander point",
                                           "close to end point condition",
                                           "close to target",
                                           "cockroach growing",
                                           "construct building",
                                           "consume food cooldown",
                                           "consume settlement food",
                                           "consume target as food",
                                           "destroy for settlement",
                                           "find closest enemy not animal",
                                           "find closest human",
                                           "find closest human building",
                                           "find closest meat entity",
                                           "find enemy building",
                                           "find enemy settler",
                                           "find food",
                                           "find predator",
                                           "find target for acid slime",
                                           "find target for skill in range",
                                           "find target for zombie",
                                           "foundation place is clear",
                                           "game entity target is exist condition",
                                           "get flee end point",
                                           "harvest cooldown",
                                           "harvest for settlement",
                                           "has end point condition",
                                           "has planned harvesting condition",
                                           "has pursuit cooldown condition",
                                           "has resources for build",
                                           "has settlement condition",
                                           "has target condition",
                                           "hide unit",
                                           "idle",
                                           "init attack",
                                           "is skill available",
                                           "is target alive",
                                           "is target game entity",
                                           "is target tile",
                                           "is target type attacking condition",
                                           "is target unit",
                                           "join to settlement",
                                           "kill target",
                                           "make garden bed",
                                           "make walkway",
                                           "move items to target",
                                           "place foundation",
                                           "place foundation cooldown",
                                           "plan straw harvesting",
                                           "plan tree harvesting",
                                           "plan wheat harvesting",
                                           "plant wheat",
                                           "protect inhabitant",
                                           "remove target",
                                           "replace garden bed making cooldown",
                                           "replace walkway making cooldown",
                                           "replace wheat planting cooldown",
                                           "return true",
                                           "skill using",
                                           "start moving",
                                           "start moving to game entity",
                                           "start protection",
                                           "stop move",
                                           "target any unit in range",
                                           "target in attack distance",
                                           "target is dead condition",
                                           "task type attack condition",
                                           "task type construct condition",
                                           "task type garden bed make condition",
                                           "task type harvest condition",
                                           "task type none condition",
                                           "task type place foundation condition",
                                           "task type upgrade condition",
                                           "task type walk condition",
                                           "task type walkway make condition",
                                           "transformation target to zombie",
                                           "upgrade building"};

// Takes the array by reference so that N is deduced from it; a name can be added to a list without
// keeping a count in step.
template <std::size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
    // Compares the text itself, with case and spaces. A name not found, the empty one included,
    // gives false.
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

// Works in three passes: trees the unit actions need, names used by the nodes of each tree, and
// last the search for circles. The passes do not depend on each other's outcome, so one run
// reports faults of all three kinds.
void CheckBehaviourTrees(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (!s.behaviourTrees) return;
    FaultSink f(out, Impls::BehaviourTreesDatabase::kTable);
    // Held by reference and not changed here. The circle search relies on that, as it identifies a
    // tree by its index in this list.
    const auto& graphs = s.behaviourTrees->GetData().graphs;
    CheckNoDuplicateKeys(f, "graphs", graphs, [](const auto& g) { return g.TreeName; });
    // Shared by the action pass and the node pass, so both mean the same thing by an existing
    // tree: an exact match with the TreeName of some graph.
    auto hasTree = [&](std::string_view name) {
        return std::any_of(graphs.begin(), graphs.end(), [&](const auto& g) { return g.TreeName == name; });
    };
    // Asks only that the tree exists; its nodes are checked in the loop below like those of any
    // other tree. A graph that no action uses is not a fault.
    for (const auto& [action, tree] : kActionTrees)
        if (!hasTree(tree)) f.At("graphs", "has no tree \"{}\" for the action {}", tree, EnumName(action));
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        const std::string where = Row("graphs", i, graphs[i].TreeName);
        for (const auto& node : graphs[i].nodes) {
            // Names the node by its own id, not by its position in the list, so it can be found by
            // the id written in the data.
            const std::string at = fmt::format("{}.nodes (id {})", where, node.id);
            // The kind decides which list of names applies. A name from the wrong list is a fault
            // even when it is valid for another kind.
            switch (node.kind) {
                // The name of a root node is not looked at, so it may hold anything.
                case EActionNodeKind::Root:
                    break;
                case EActionNodeKind::Tree:
                    // A tree node must name a graph. A leaf task name is refused here, while a
                    // task node accepts both.
                    if (!hasTree(node.taskName))
                        f.At(at, "names the tree \"{}\", which does not exist", node.taskName);
                    break;
                case EActionNodeKind::Collection:
                    if (!Contains(kCollections, node.taskName))
                        f.At(at, "\"{}\" is not a collection", node.taskName);
                    // Independent of the name test: a collection with an unknown name and no
                    // children gives two faults.
                    if (node.children.empty()) f.At(at, "a collection needs children");
                    break;
                case EActionNodeKind::Decorator:
                    if (!Contains(kDecorators, node.taskName))
                        f.At(at, "\"{}\" is not a decorator", node.taskName);
                    break;
                case EActionNodeKind::Task:
                    // A task node may name a leaf or a whole tree. That second meaning is why the
                    // circle search has to follow task nodes as well as tree nodes.
                    if (!Contains(kLeafTasks, node.taskName) && !hasTree(node.taskName))
                        f.At(at, "\"{}\" is not a task", node.taskName);
                    break;
            }
        }
    }
    // the factory splices a named tree into the tree that names it: a circle of names never ends
    std::vector<int> state(graphs.size(), 0);  // 0 unvisited, 1 on the path, 2 done
    // A depth-first walk along the names. It is a std::function because the lambda calls itself,
    // which it can do only through a variable whose type is already known. The capture is by
    // reference, so all levels of the recursion share one state list.
    std::function<void(std::size_t)> visit = [&](std::size_t g) {
        // Set before the nodes are read, so a tree that names itself is already found on the path
        // and is reported.
        state[g] = 1;
        for (const auto& node : graphs[g].nodes) {
            // Only these two kinds can bring in another tree. Leaf names pass this filter too, but
            // they match no TreeName below and so lead nowhere.
            if (node.kind != EActionNodeKind::Tree && node.kind != EActionNodeKind::Task) continue;
            // Turns the name into an index. If no graph matches, the loop simply ends; an unknown
            // name was already reported in the node pass.
            for (std::size_t h = 0; h < graphs.size(); ++h) {
                if (graphs[h].TreeName != node.taskName) continue;
                // State 1 means the named tree is still being walked further up, so following it
                // would close a circle. Example: A names B and B names A. The walk marks A, goes
                // into B, meets A in state 1 and puts the fault on the row of B, whose node closes
                // the circle. It does not descend again, which is what makes the recursion end.
                if (state[h] == 1)
                    f.At(Row("graphs", g, graphs[g].TreeName), "splices \"{}\", which leads back to it",
                         node.taskName);
                else if (state[h] == 0)
                    visit(h);
                // The first graph of that name is the one followed. When a name is repeated, the
                // later graphs are still walked from the outer loop.
                break;
            }
        }
        // Marks the tree as finished, which differs from being on the path. If A and B both name
        // C, C is in state 2 when B reaches it and is passed over; left in state 1, it would be
        // reported as a circle that does not exist.
        state[g] = 2;
    };
    // Starts from every tree not reached yet, because some trees are named by no other. Since
    // finished trees are skipped, each tree is walked once, and the recursion can go no deeper
    // than the number of graphs.
    for (std::size_t g = 0; g < graphs.size(); ++g)
        if (state[g] == 0) visit(g);
}

}  // namespace terrarch::data::check

namespace terrarch::data {

// The span looks into a constexpr array of static lifetime, so the caller may keep it and owns
// nothing. Handing out the checker's own array means that users of this function and the rules
// above cannot disagree about the names.
std::span<const std::string_view> TreeCollectionNames() {
    return check::kCollections;
}
// Has the same lifetime as the collection names. The names come in the order they are written in
// the list.
std::span<const std::string_view> TreeDecoratorNames() {
    return check::kDecorators;
}
// Holds the leaf tasks only. A task node may also name a tree, so a user that wants every name
// allowed there has to add the tree names of the loaded table.
std::span<const std::string_view> TreeLeafTaskNames() {
    return check::kLeafTasks;
}

}  // namespace terrarch::data

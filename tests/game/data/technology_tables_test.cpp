// The technology tables: graphs turned into trees and layouts, the trees by race and era, and the
// technology lookups with their misses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/technology_tables.hpp"

namespace terrarch::data {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

/// A node of technology `tech` with child ports holding node ids (0 for an unconnected port).
TechnologyGraphNode Node(int id, int tech, std::vector<int> ports = {}, core::Vector2 position = {}) {
    TechnologyGraphNode node;
    node.id = id;
    node.technologyId = TechnologyId(tech);
    node.position = position;
    // A zero stays in the list as an empty optional, so the number of ports survives: {0, 2, 0}
    // gives three children with the middle one set. Node ids in these tests therefore start at 1.
    for (int p : ports)
        node.children.push_back(p == 0 ? std::nullopt : std::optional<std::int32_t>(p));
    return node;
}

// Lists the technology numbers in list order, so one comparison checks both the content and the
// order.
std::vector<int> Types(const TechnologyNodeList& list) {
    std::vector<int> types;
    for (const TechnologyNode* node : list.nodes)
        types.push_back(node->Type.value);
    return types;
}

TEST(TechnologyGraph, SerialisesInPostOrderWithEveryParent) {
    // A -> B, A -> C, B -> D, C -> D, authored A, B, C, D
    TechnologyGraph diamond{ERaceType::Human,
                            EEraType::Primal,
                            {Node(1, 10, {2, 3}), Node(2, 20, {4}), Node(3, 30, {4}), Node(4, 40)}};
    // The walk goes from A to B to D, so D is listed first and B after it. C then finds D already
    // listed and is added itself, and A comes last: 40, 20, 30, 10.
    const TechnologyNodeList list = diamond.Serialize();
    EXPECT_EQ(Types(list), (std::vector<int>{40, 20, 30, 10}));
    const TechnologyNode* d = list.nodes[0];
    // D is listed once but keeps both parents, in the order in which they reached it.
    ASSERT_EQ(d->ParentNodes.size(), 2u);
    EXPECT_EQ(d->ParentNodes[0]->Type.value, 20);
    EXPECT_EQ(d->ParentNodes[1]->Type.value, 30);
    // This compares pointers, not values: links must lead to the nodes in the list, not to copies
    // of them.
    EXPECT_EQ(list.nodes[3]->ChildNodes[0], list.nodes[1]);  // A's children are the listed nodes

    TechnologyGraph chain{ERaceType::Human, EEraType::Primal, {Node(1, 1, {2}), Node(2, 2, {3}), Node(3, 3)}};
    EXPECT_EQ(Types(chain.Serialize()), (std::vector<int>{3, 2, 1}));

    // three child ports of which only the second is connected
    TechnologyGraph ports{ERaceType::Human, EEraType::Primal, {Node(1, 5, {0, 2, 0}), Node(2, 6)}};
    const TechnologyNodeList portList = ports.Serialize();
    const TechnologyNode* parent = portList.nodes[1];
    // The child array keeps its three places, but the connected child moves to the front and the
    // rest are null. A child's index therefore does not tell its port, and readers must check for
    // null.
    ASSERT_EQ(parent->ChildNodes.size(), 3u);
    EXPECT_EQ(parent->ChildNodes[0]->Type.value, 6);
    EXPECT_EQ(parent->ChildNodes[1], nullptr);
    EXPECT_EQ(parent->ChildNodes[2], nullptr);
}

TEST(TechnologyGraph, ACycleEndsAtTheDepthGuard) {
    // Each node leads to the other, so the descent has no natural end. With technology 7 at depth
    // 0, the even depths are all 7, and the first forbidden depth, 1024, falls on 7 again.
    TechnologyGraph cycle{ERaceType::Human, EEraType::Primal, {Node(1, 7, {2}), Node(2, 8, {1})}};
    EXPECT_THAT([&] { cycle.Serialize(); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("[TechnologyGraph Infinite loop for technology TechnologyId #7]")));
    // a chain of 1024 nodes reaches depth 1023, the deepest allowed
    TechnologyGraph longChain{ERaceType::Human, EEraType::Primal, {}};
    // Nodes 1 to 1025 form one line, which puts the last at depth 1024, one too deep.
    for (int i = 1; i <= 1025; ++i)
        longChain.nodes.push_back(Node(i, i, i < 1025 ? std::vector<int>{i + 1} : std::vector<int>{}));
    EXPECT_THROW(longChain.Serialize(), std::runtime_error);
    // Dropping the head leaves nodes 2 to 1025. No link pointed at the head, so the chain stays
    // whole, with 1024 nodes and a deepest level of 1023.
    longChain.nodes.erase(longChain.nodes.begin());
    EXPECT_EQ(longChain.Serialize().nodes.size(), 1024u);
}

TEST(TechnologyGraph, LayoutCellsAreFlooredCanvasPositions) {
    // A cell is 512 units wide. Flooring matters below zero: -1 / 512 gives -1 where truncation
    // would give 0, and -513 / 512 gives -2.
    EXPECT_EQ(TechnologyGraph::TransformPosition({-1.0f, 1023.9f}), core::Vector2Short(-1, 1));
    EXPECT_EQ(TechnologyGraph::TransformPosition({512.0f, 0.0f}), core::Vector2Short(1, 0));
    EXPECT_EQ(TechnologyGraph::TransformPosition({-512.0f, -513.0f}), core::Vector2Short(-1, -2));
    TechnologyGraph graph{
        ERaceType::Human,
        EEraType::Primal,
        {Node(1, 10, {0, 2, 3}, {0, 0}), Node(2, 20, {}, {600, -10}), Node(3, 30, {}, {1100, 2000})}};
    const auto layout = graph.GetPreviewData();
    ASSERT_EQ(layout.size(), 3u);
    EXPECT_EQ(layout[0].Type.value, 10);
    // The child at (600, -10) lands in cell (1, -1) and the one at (1100, 2000) in (2, 3). Unlike
    // Serialize, the layout leaves out the unconnected port, so both child lists have two entries
    // that match by index.
    EXPECT_EQ(layout[0].Children, (std::vector<core::Vector2Short>{{1, -1}, {2, 3}}));
    EXPECT_EQ(layout[0].ChildrenTypes, (std::vector<TechnologyId>{TechnologyId(20), TechnologyId(30)}));
    EXPECT_TRUE(layout[2].Children.empty());
    // Port 9 names a node that the graph lacks, and the layout throws instead of leaving the link
    // out.
    TechnologyGraph dangling{ERaceType::Human, EEraType::Primal, {Node(1, 10, {9})}};
    EXPECT_THROW(dangling.GetPreviewData(), std::runtime_error);
}

TEST(TechnologyTrees, OneTreePerRaceAndEraTheLaterGraphWinning) {
    Impls::TechnologyTreeDatabase db({{EEraType::Prehistoric, EEraType::Primal},
                                      {{ERaceType::Human, EEraType::Primal, {Node(1, 1)}},
                                       {ERaceType::Human, EEraType::Primal, {Node(1, 2, {2}), Node(2, 3)}}}});
    // The trees are built by Initialize, and asking for one earlier is an error, not a null
    // answer.
    EXPECT_THROW(db.Get(ERaceType::Human, EEraType::Primal), std::logic_error);
    db.Initialize();
    const TechnologyTree* tree = db.Get(ERaceType::Human, EEraType::Primal);
    ASSERT_NE(tree, nullptr);
    // The two graphs share race and era and are not merged: the tree has the two nodes of the
    // later graph, and technology 1 from the earlier one is gone.
    EXPECT_EQ(tree->Count(), 2u);
    ASSERT_NE(tree->GetNode(TechnologyId(2)), nullptr);
    EXPECT_EQ(tree->GetNode(TechnologyId(2))->ChildNodes[0]->Type, TechnologyId(3));
    EXPECT_EQ(tree->GetNode(TechnologyId(1)), nullptr);
    // An era without a graph, or the race None, gives null, which callers must check. A race
    // number outside the table throws instead.
    EXPECT_EQ(db.Get(ERaceType::Human, EEraType::Prehistoric), nullptr);
    EXPECT_EQ(db.GetTreeDataArray(ERaceType::None, EEraType::Primal), nullptr);
    EXPECT_EQ(db.GetTreeDataArray(ERaceType::Human, EEraType::Primal)->size(), 2u);
    // The list for a race has a place for each era, including those without a tree.
    EXPECT_EQ(db.Get(ERaceType::Human).size(), kEnumCount<EEraType>);
    EXPECT_THROW(db.Get(static_cast<ERaceType>(2), EEraType::Primal), std::out_of_range);
    EXPECT_EQ(db.LastEraToLearn(), EEraType::Primal);
    Impls::TechnologyTreeDatabase noEras({{}, {}});
    EXPECT_THROW(noEras.LastEraToLearn(), std::logic_error);
}

// Builds a technology row for the tests below. Each inner list of texts becomes the parameters of
// one UnlockBuilding strategy, so a row can unlock several buildings.
TechnologySettings Tech(ETechnologyType type, int id, EEraType era,
                        std::vector<std::vector<std::string>> strategies = {}) {
    TechnologySettings row;
    row.SetName(type);
    row.id = TechnologyId(id);
    row.era = era;
    row.points = 10;
    for (auto& params : strategies) {
        TechnologyStrategy s{ETechnologyStrategyType::UnlockBuilding, {}};
        for (auto& p : params)
            s.parameters.push_back({p});
        row.strategies.push_back(s);
    }
    return row;
}

TEST(Technologies, LookupsAndTheirMisses) {
    using E = EEraType;
    // The hut's level rises from 0 to 2 over three eras, while the mine is unlocked without a
    // level. The ids are out of order, so a lookup that relied on sorted rows would show.
    Impls::TechnologyDatabase db(
        {{Tech(ETechnologyType::Architecture1, 101, E::Prehistoric, {{"HumanHut", "0"}}),
          Tech(ETechnologyType::Storage1, 108, E::Prehistoric),
          Tech(ETechnologyType::Architecture2, 102, E::Primal, {{"HumanHut", "1"}, {"HumanMine"}}),
          Tech(ETechnologyType::Architecture3, 103, E::Agricultural, {{"HumanHut", "2"}})}});
    EXPECT_EQ(db.Get(TechnologyId(108)).Name(), ETechnologyType::Storage1);
    EXPECT_EQ(db.Get(ETechnologyType::Architecture2).id, TechnologyId(102));
    EXPECT_EQ(db.GetTechnologyIdByType(ETechnologyType::Architecture3), TechnologyId(103));
    EXPECT_THAT([&] { db.Get(TechnologyId(5)); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("[TechnologyDatabase] No technology with type TechnologyId #5")));
    EXPECT_THAT(
        [&] { db.Get(ETechnologyType::Laser); },
        ThrowsMessage<std::runtime_error>(StrEq("[TechnologyDatabase] No technology with type Laser")));
    EXPECT_THAT([&] { db.GetTechnologyIdByType(ETechnologyType::Ent); },
                ThrowsMessage<std::runtime_error>(StrEq("[TechnologyDatabase] No technology with type Ent")));

    // The list starts with an entry to show that matches are appended and that earlier content is
    // kept.
    std::vector<TechnologyId> ids{TechnologyId(1)};
    db.GetEraTechnologies(E::Prehistoric, ids);
    EXPECT_EQ(ids, (std::vector<TechnologyId>{TechnologyId(1), TechnologyId(101), TechnologyId(108)}));

    // the first row of a later era no longer counts
    EXPECT_EQ(db.GetBuildingLevelByEra(EObjectType::HumanHut, E::Prehistoric), 0);
    EXPECT_EQ(db.GetBuildingLevelByEra(EObjectType::HumanHut, E::Primal), 1);
    EXPECT_EQ(db.GetBuildingLevelByEra(EObjectType::HumanHut, E::MagicEpoch), 2);
    EXPECT_EQ(db.GetBuildingLevelByEra(EObjectType::HumanMine, E::MagicEpoch), 0);  // no level parameter
    // Zero is also the answer for a building that no row unlocks, so it can't tell a missing
    // building from one at level 0.
    EXPECT_EQ(db.GetBuildingLevelByEra(EObjectType::HumanBarrack, E::MagicEpoch), 0);

    Impls::TechnologyIconDatabase icons({{{ETechnologyType::Storage1, TechnologyId(108), "icon_storage"}}});
    ASSERT_NE(icons.GetIcon(TechnologyId(108)), nullptr);
    EXPECT_EQ(*icons.GetIcon(TechnologyId(108)), "icon_storage");
    // A missing icon gives null, whereas a missing technology throws.
    EXPECT_EQ(icons.GetIcon(TechnologyId(101)), nullptr);
}

TEST(Technologies, StrategiesAreCheckedAgainstTheirParameterForms) {
    // Puts a single strategy into a one-row table and returns the number of problems found, so 0
    // means the parameters were accepted.
    auto strategy = [](ETechnologyStrategyType type, std::vector<std::string> params) {
        TechnologySettings row = Tech(ETechnologyType::Seeds, 148, EEraType::Prehistoric);
        TechnologyStrategy s{type, {}};
        for (auto& p : params)
            s.parameters.push_back({p});
        row.strategies = {s};
        return Impls::TechnologyDatabase({{row}}).FindProblems().size();
    };
    using S = ETechnologyStrategyType;
    // The Empty strategy takes no notice of its parameters, so any text passes.
    EXPECT_EQ(strategy(S::Empty, {"anything"}), 0u);
    EXPECT_EQ(strategy(S::UnlockTool, {"PlantSeeds"}), 0u);
    EXPECT_EQ(strategy(S::UnlockBuilding, {"WoodenPier", "0"}), 0u);
    EXPECT_EQ(strategy(S::UnlockUnit, {"HumanWarrior", "2"}), 0u);
    EXPECT_EQ(strategy(S::UnlockTool, {"Seeds"}), 1u);
    EXPECT_EQ(strategy(S::UnlockBuilding, {"HumanWarrior", "1"}), 1u);  // a unit is no building
    EXPECT_EQ(strategy(S::UnlockBuilding, {"Volcano", "0"}), 1u);
    // The level must be a number in digits and must be present, as the next case shows.
    EXPECT_EQ(strategy(S::UnlockUnit, {"HumanWarrior", "two"}), 1u);
    EXPECT_EQ(strategy(S::UnlockUnit, {"HumanWarrior"}), 1u);
    TechnologySettings row = Tech(ETechnologyType::Seeds, 148, EEraType::Prehistoric);
    row.strategies = {{S::UnlockTool, {{"Sea"}}}};
    // The message names the technology and the strategy type but not the rejected parameter.
    EXPECT_THAT(Impls::TechnologyDatabase({{row}}).FindProblems(),
                ::testing::ElementsAre("[TechnologyDatabase] No valid Seeds strategy UnlockTool"));

    EXPECT_EQ(ValueParam{"-12"}.IntValue(), -12);
    // A fraction is refused as a whole number instead of being cut to 1, while the same text is
    // valid as a float.
    EXPECT_THROW(ValueParam{"1.5"}.IntValue(), std::invalid_argument);
    EXPECT_EQ(ValueParam{"1.5"}.FloatValue(), 1.5f);
    // A row whose name was not set throws when asked for it, so SetName has to come before Name.
    TechnologySettings unnamed;
    EXPECT_THROW(unnamed.Name(), std::invalid_argument);
}

}  // namespace
}  // namespace terrarch::data

// The shipped tables of buildings, units and progression, bound as the game binds them: the initialised
// tables answer before any service starts, and the debug settings bind on their own.
#include <gtest/gtest.h>

#include "engine/app/frame_loop.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/database_set.hpp"

namespace terrarch::data {
namespace {

/// A service bound before the tables that reads them in its own Initialize.
class EarlyReader final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IBehaviourTreesDatabase&, ITechnologyTreeDatabase&,
                                      IUnitSettingsDatabase&, IEraTaskDatabase&, IBuildingTilesDatabase&>;
    using Contracts = engine::di::Contracts<>;
    EarlyReader(IBehaviourTreesDatabase& trees, ITechnologyTreeDatabase& technologies,
                IUnitSettingsDatabase& units, IEraTaskDatabase& eraTasks, IBuildingTilesDatabase& tiles)
        : trees_(trees), technologies_(technologies), units_(units), eraTasks_(eraTasks), tiles_(tiles) {}
    void Initialize() override {
        eatingTree = trees_.Get("Eating") != nullptr;
        firstTree = technologies_.Get(ERaceType::Human, EEraType::Prehistoric);
        human = units_.Get(EObjectType::Human);
        spawnTool = eraTasks_
                        .GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric,
                                                                       EEraTaskType::SpawnHuman)
                        .ToolType();
        pier = tiles_.Get(EObjectType::WoodenPier);
    }
    bool eatingTree = false;
    const TechnologyTree* firstTree = nullptr;
    const UnitSettingVo* human = nullptr;
    EToolType spawnTool = EToolType::Down;
    const BuildingTilesVo* pier = nullptr;

  private:
    IBehaviourTreesDatabase& trees_;
    ITechnologyTreeDatabase& technologies_;
    IUnitSettingsDatabase& units_;
    IEraTaskDatabase& eraTasks_;
    IBuildingTilesDatabase& tiles_;
};

class ShippedTables : public ::testing::Test {
  protected:
    ShippedTables() { core::ResourceSubstitute::Clear(); }
    ~ShippedTables() override { core::ResourceSubstitute::Clear(); }
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    std::unique_ptr<StaticDatabases> tables = StaticDatabases::Load(DefaultDataFolder());
};

TEST_F(ShippedTables, InitialisedTablesAnswerBeforeServices) {
    engine::di::Container c;
    c.SetFrameLoop(loop);
    c.BindInterfacesAndSelfTo<EarlyReader>().AsSingle();
    BindDatabases(c, *tables);
    c.Start();
    const auto& reader = c.Resolve<EarlyReader>();
    EXPECT_TRUE(reader.eatingTree);
    ASSERT_NE(reader.firstTree, nullptr);
    ASSERT_NE(reader.human, nullptr);
    EXPECT_EQ(reader.human->unitType, EUnitType::Humanoid);
    EXPECT_EQ(reader.spawnTool, EToolType::Human);
    ASSERT_NE(reader.pier, nullptr);
    EXPECT_EQ(reader.pier->Tiles.size(), 15u);

    // the first technology to learn is the root of the first tree: the last node in tree order
    const TechnologyNode* root = reader.firstTree->Nodes().back();
    EXPECT_TRUE(root->ParentNodes.empty());
    EXPECT_EQ(c.Resolve<ITechnologyDatabase>().Get(root->Type).Name(), ETechnologyType::Architecture1);
    EXPECT_EQ(&c.Resolve<IAchievementDatabase>(), tables->achievements.get());
    EXPECT_EQ(c.Resolve<IResourceBuildingSettingsDatabase>().GetResourceItem(EObjectType::HumanSawmill),
              EItemType::WoodBoards);
    // the bridge layer of a pier lets walkers over water, and a wall stops them
    const auto& land = c.Resolve<IMovingLayersDatabase>().Get(EMoveType::Land);
    const auto& buildings = c.Resolve<IBuildingParametersDatabase>();
    EXPECT_NE(
        land.allowException & WidenBuildingLayerMask(buildings.GetBuildingLayerMask(EObjectType::WoodenPier)),
        0);
    EXPECT_NE(
        land.denyException & WidenBuildingLayerMask(buildings.GetBuildingLayerMask(EObjectType::WoodenWall)),
        0);
    EXPECT_FALSE(c.HasBinding<IDebugSettingsDatabase>());
}

TEST_F(ShippedTables, DebugSettingsBindOnlyThroughTheirOwnCall) {
    engine::di::Container c;
    c.SetFrameLoop(loop);
    BindDebugDatabases(c, *tables);
    c.Start();
    EXPECT_EQ(&c.Resolve<IDebugSettingsDatabase>(), tables->debugSettings.get());
    EXPECT_TRUE(c.Resolve<IDebugSettingsDatabase>().EnableTutorial());
}

}  // namespace
}  // namespace terrarch::data

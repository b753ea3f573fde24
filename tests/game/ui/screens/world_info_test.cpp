// The world panel of the information tab: its texts follow the World context's information entity from
// its creation on, in the frame the world systems change it, and again after a reset that makes a new one.
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/generated/world_context.hpp"
#include "game/ecs/generated/world_entity.hpp"
#include "game/ecs/generated/world_events.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

class WorldStage : public ScreensStage {
  public:
    WorldStage() { Start(); }
    WorldInfoPanelView& Panel() { return *Get<ToolPanelView>().mainInfoView->worldInfoPanelView; }
    /// The event systems' pass at the end of a frame's game systems.
    void Events() { events_.Update(); }
    ecs::generated::WorldContext& World() { return contexts.World(); }

  private:
    ecs::generated::WorldEventSystems events_{contexts.World()};
};

TEST(WorldInfo, ANewWorldsInformationEntityShowsOnceItExists) {
    WorldStage stage;
    EXPECT_EQ(stage.Panel().WorldAgeText().GetText(), "0");  // the layout's, before any world
    ecs::core::Impls::WorldUtils utils(stage.World());
    ecs::generated::WorldEntity& info = utils.InfoEntity();  // as the world systems make it
    info.AddPopulation(12);
    stage.Events();
    EXPECT_EQ(stage.Panel().WorldAgeText().GetText(), "0:y, 0:m");
    EXPECT_EQ(stage.Panel().WorldPopulationText().GetText(), "12");
    EXPECT_EQ(stage.Panel().TotalDeathsText().GetText(), "0");
    // a birth: the count replaced, shown by the same frame's event pass
    info.ReplacePopulation(13);
    info.AddAnimals(4);
    stage.Events();
    EXPECT_EQ(stage.Panel().WorldPopulationText().GetText(), "13");
    EXPECT_EQ(stage.Panel().AnimalsCountText().GetText(), "4");
}

TEST(WorldInfo, AfterAResetTheNextWorldsValuesReplaceThemAll) {
    WorldStage stage;
    ecs::core::Impls::WorldUtils utils(stage.World());
    ecs::generated::WorldEntity& first = utils.InfoEntity();
    first.AddPopulation(50);
    first.AddBuildings(9);
    stage.Events();
    // a load: every entity goes, the start hooks run again, and the loaded world's entity comes
    stage.World().DestroyAllEntities();
    stage.WorldStart();
    ecs::generated::WorldEntity& loaded = stage.World().CreateEntity();
    loaded.AddAge(ecs::core::AgeDate(0, 7, 3));
    loaded.AddPopulation(8);
    loaded.AddAnimals(2);
    loaded.AddInfected(1);
    loaded.AddDeaths(5);
    loaded.AddBuildings(4);
    loaded.IsInfo(true);
    stage.Events();
    WorldInfoPanelView& p = stage.Panel();
    EXPECT_EQ(p.WorldAgeText().GetText(), "3:y, 7:m");
    EXPECT_EQ(p.WorldPopulationText().GetText(), "8");
    EXPECT_EQ(p.AnimalsCountText().GetText(), "2");
    EXPECT_EQ(p.InfectedCountText().GetText(), "1");
    EXPECT_EQ(p.TotalDeathsText().GetText(), "5");
    EXPECT_EQ(p.BuildingsCountText().GetText(), "4");
}

}  // namespace
}  // namespace terrarch::ui::screens::test

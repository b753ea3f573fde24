// The pools of a started game scene: what each makes in advance (its objects lie in a row among the
// scene's top-level objects) and in which order the pools make it
// (every pool of the order -1000 in binding order, the laser ray after them all), a plant view made on
// demand once the 1024 are in use, and one model pool per unit model, three for a unit with three.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/app/game_scene.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/building_views.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/name_and_icons.hpp"
#include "game/data/plants.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/unit_settings.hpp"
#include "game/world/settlements/objects/plant_factory.hpp"
#include "game/world/units/life/unit_view_pools.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app {
namespace {

namespace settlements = world::settlements;

class PoolsInstallerTest : public testing::GameSceneSuite {
  protected:
    template <typename T>
    const T& Table() {
        return Container().Resolve<T>();
    }
    /// The scene the pools make their objects in, reached once through a plant view.
    engine::scene::Scene& Scene() {
        static engine::scene::Scene* scene = nullptr;
        if (!scene) {
            auto& plants = Container().Resolve<settlements::IPlantViewPool>();
            settlements::PlantView* view = plants.Spawn();
            scene = &view->GetGameObject().GetScene();
            plants.Despawn(view);
        }
        return *scene;
    }
    /// The positions among the scene's top-level objects of those called `name`, in creation order.
    std::vector<std::size_t> Positions(const std::string& name) {
        engine::scene::Scene& scene = Scene();
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            if (scene.GetRoot(i).GetGameObject().Name() == name) at.push_back(i);
        return at;
    }
    /// How many objects called `name` the scene's first such object begins in a row: what one pool made
    /// at once. Objects a pool makes later on demand come after other objects.
    std::size_t FirstRun(const std::string& name) {
        const std::vector<std::size_t> at = Positions(name);
        std::size_t run = at.empty() ? 0 : 1;
        while (run < at.size() && at[run] == at[run - 1] + 1) ++run;
        return run;
    }
};

TEST_F(PoolsInstallerTest, EachPoolMakesItsCapacityInAdvance) {
    const std::vector<std::pair<std::string, std::size_t>> made{
        {Table<data::IPlantPrefabsDatabase>().PlantView(), 1024},
        {Table<data::IBuildingPrefabsDatabase>().GetView(), 256},
        {Table<data::IItemIconsDatabase>().ItemView(), 256},
        {Table<data::IUnitDatabase>().UnitView(), 256},
        {Table<data::ICloudDatabase>().CloudPrefab(), 8},
        {"view_meteorite", 10},
        {"view_laser_ray", 1},
    };
    for (const auto& [name, capacity] : made) EXPECT_EQ(FirstRun(name), capacity) << name;
}

TEST_F(PoolsInstallerTest, PoolsOfTheEarlyOrderMakeTheirObjectsInBindingOrderAndTheRayComesAfterThemAll) {
    const std::vector<std::string> early{
        Table<data::IPlantPrefabsDatabase>().PlantView(), Table<data::IBuildingPrefabsDatabase>().GetView(),
        Table<data::IItemIconsDatabase>().ItemView(),     Table<data::IUnitDatabase>().UnitView(),
        Table<data::ICloudDatabase>().CloudPrefab(),      "view_meteorite"};
    std::size_t lastOfPrevious = 0;
    for (const std::string& name : early) {
        const std::vector<std::size_t> at = Positions(name);
        ASSERT_FALSE(at.empty()) << name;
        EXPECT_GT(at.front(), lastOfPrevious) << name << " began before the pool bound ahead of it ended";
        lastOfPrevious = at[FirstRun(name) - 1];
    }
    const std::vector<std::size_t> ray = Positions("view_laser_ray");
    ASSERT_EQ(ray.size(), 1u);
    EXPECT_GT(ray.front(), lastOfPrevious);
}

TEST_F(PoolsInstallerTest, APlantViewPastTheStockIsMadeOnDemand) {
    auto& pool = Container().Resolve<settlements::IPlantViewPool>();
    auto& stock = dynamic_cast<settlements::Impls::PlantViewPool&>(pool);
    const std::string name = Table<data::IPlantPrefabsDatabase>().PlantView();
    const std::size_t before = Positions(name).size();

    std::vector<settlements::PlantView*> taken;
    while (stock.FreeCount() > 0) taken.push_back(pool.Spawn());
    settlements::PlantView* extra = pool.Spawn();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), extra), 0);
    EXPECT_EQ(Positions(name).size(), before + 1);

    taken.push_back(extra);
    for (settlements::PlantView* view : taken) pool.Despawn(view);
    EXPECT_EQ(stock.FreeCount(), static_cast<std::int32_t>(before + 1));
}

TEST_F(PoolsInstallerTest, EveryUnitModelHasAPoolOfItsTypeAndIndexMaking32) {
    std::set<std::pair<data::EObjectType, std::int32_t>> expected;
    std::map<std::string, std::size_t> perTemplate;  // two units may share a model
    for (const data::UnitVo& unit : Table<data::IUnitDatabase>().Units())
        for (std::size_t i = 0; i < unit.prefabs.size(); ++i) {
            expected.emplace(unit.Type(), static_cast<std::int32_t>(i));
            perTemplate[unit.prefabs[i]] += 32;
        }
    std::set<std::pair<data::EObjectType, std::int32_t>> bound;
    for (world::units::IUnitModelViewPool* pool : Container().ResolveAll<world::units::IUnitModelViewPool>())
        bound.emplace(pool->Type(), pool->Index());
    EXPECT_EQ(bound.size(), 53u);
    EXPECT_EQ(bound, expected);
    for (const auto& [name, count] : perTemplate) EXPECT_GE(Positions(name).size(), count) << name;
}

/// The shipped units, with a third model for the human: the first one again.
class ThreeHumanModels final : public data::IUnitDatabase, public core::IWrapper<data::IUnitDatabase> {
  public:
    void SetWrapped(data::IUnitDatabase& shipped) override {
        view_ = shipped.UnitView();
        units_ = shipped.Units();
        for (data::UnitVo& unit : units_)
            if (unit.Type() == data::EObjectType::Human) unit.prefabs.push_back(unit.prefabs.front());
    }
    const data::PrefabId& UnitView() const override { return view_; }
    const std::vector<data::UnitVo>& Units() const override { return units_; }
    data::UnitVo GetUnit(data::EObjectType type) const override {
        for (const data::UnitVo& unit : units_)
            if (unit.Type() == type) return unit;
        throw std::out_of_range("[ThreeHumanModels] No unit");
    }

  private:
    data::PrefabId view_;
    std::vector<data::UnitVo> units_;
};

TEST(PoolsInstallerUnits, AUnitWithThreeModelsGetsThreePoolsOf32) {
    core::ResourceSubstitute::AddSubstitute<data::IUnitDatabase>(std::make_shared<ThreeHumanModels>());
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder folder;
    auto scene = std::make_unique<testing::GameSceneFixture>(loop, data::DefaultDataFolder(), folder);
    core::ResourceSubstitute::Clear();

    std::vector<std::int32_t> humanIndices;
    for (world::units::IUnitModelViewPool* pool : scene->Container().ResolveAll<world::units::IUnitModelViewPool>()) {
        if (pool->Type() != data::EObjectType::Human) continue;
        humanIndices.push_back(pool->Index());
        // no human walks the new world yet: each stock is whole
        EXPECT_EQ(dynamic_cast<world::units::UnitModelViewPool&>(*pool).FreeCount(), 32) << pool->Index();
    }
    EXPECT_EQ(humanIndices, (std::vector<std::int32_t>{0, 1, 2}));
}

}  // namespace
}  // namespace terrarch::app

// A real autosave whose values are damaged as a bit flip or a torn write would damage them: a value the
// apply would use to index a table or the map is refused with the file, which is kept aside while its
// backup loads; a garden bed that does not fit is dropped and the world loads; nothing crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/persistence/records/building_state.hpp"
#include "game/persistence/records/plant_state.hpp"
#include "game/persistence/records/settlement_state.hpp"
#include "game/persistence/records/unit_state.hpp"
#include "game/world/map/storage/map_state.hpp"
#include "tests/game/persistence/damaged_folder_support.hpp"

namespace terrarch::persistence {
namespace {

using testing::EStartedWorld;

struct DamagedValue {
    const char* name;
    void (*damage)(GameState&);
    EStartedWorld started;
    const char* logged;  // found in the error lines
};

class DamagedWorldFile : public testing::DamagedFolderSuite,
                         public ::testing::WithParamInterface<DamagedValue> {};

SettlementState& TownOf(GameState& s) {
    for (auto& settlement : s.Settlements)
        if (!settlement->GardenBed.empty()) return *settlement;
    throw std::logic_error("the saved world has no settlement with a bed");
}

BuildingState& FishPlaceOf(GameState& s) {
    for (auto& building : s.Buildings)
        if (building->ObjectType == data::EObjectType::FishPlace) return *building;
    throw std::logic_error("the saved world has no fish place");
}

TEST_P(DamagedWorldFile, StartsWithoutACrashFromTheRightCopy) {
    const DamagedValue& row = GetParam();
    Write(kFile, Changed(SavedBytes(), row.damage));
    std::vector<std::string> errors;
    const EStartedWorld started = Restart(10, &errors);
    EXPECT_EQ(started, row.started) << testing::NameOf(started);
    const bool refused = row.started != EStartedWorld::Saved;
    EXPECT_EQ(Exists(std::string(kFile) + ".corrupt"), refused)
        << "a refused file is kept aside, nothing else";
    EXPECT_EQ(Exists(kFile), !refused);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
        return line.find(row.logged) != std::string::npos;
    })) << (errors.empty() ? std::string("no error") : errors.front());
}

INSTANTIATE_TEST_SUITE_P(
    DamagedWorldFile, DamagedWorldFile,
    ::testing::Values(
        // a level indexes the per-level tables of its object's type
        DamagedValue{"PlantLevelPastItsSprites", [](GameState& s) { s.Plants[0]->Level = 3; },
                     EStartedWorld::Backup, "Plants[0]: the level 3 is not one of the"},
        DamagedValue{"PlantLevelNegative", [](GameState& s) { s.Plants[1]->Level = -1; },
                     EStartedWorld::Backup, "Plants[1]: the level -1"},
        DamagedValue{"PlantLevelHuge", [](GameState& s) { s.Plants[2]->Level = INT_MAX; },
                     EStartedWorld::Backup, "Plants[2]: the level 2147483647"},
        DamagedValue{"UnitLevel1000", [](GameState& s) { s.Units[0]->Level = 1000; }, EStartedWorld::Backup,
                     "Units[0]: the level 1000"},
        DamagedValue{"FishPlaceLevel99", [](GameState& s) { FishPlaceOf(s).Level = 99; },
                     EStartedWorld::Backup, "the level 99 is not one of the 1 levels of FishPlace"},
        // tile coordinates index the map
        DamagedValue{"SettlementCentreOffTheMap",
                     [](GameState& s) { TownOf(s).CenterPosition = core::Vector2Short(-5, -5); },
                     EStartedWorld::Backup, "the centre (-5, -5) lies off the 128 x 128 map"},
        DamagedValue{
            "WalkwayCellOffTheMap",
            [](GameState& s) { TownOf(s).Walkways[0].PlannedWalkwayCells[1] = core::Vector2Short(9, 128); },
            EStartedWorld::Backup, "a cell of walkway 0 (9, 128) lies off the"},
        // the occupant layer's values are distinct objects
        DamagedValue{
            "OccupantNamedTwice",
            [](GameState& s) { s.MapState->PlacedOnTile.Values[1] = s.MapState->PlacedOnTile.Values[0]; },
            EStartedWorld::Backup, "is named by two entries"},
        // a bed that does not fit the map or the bed's size is dropped at the apply, the world loads
        DamagedValue{"GardenBedOffTheMap",
                     [](GameState& s) {
                         TownOf(s).GardenBed[0]->Zone = {-5, -5, 3, 3};
                     },
                     EStartedWorld::Saved, "Saved garden bed dropped"},
        DamagedValue{"GardenBedLargerThanTheMap",
                     [](GameState& s) {
                         TownOf(s).GardenBed[0]->Zone = {0, 0, 30000, 30000};
                     },
                     EStartedWorld::Saved, "Saved garden bed dropped"}),
    [](const ::testing::TestParamInfo<DamagedValue>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terrarch::persistence

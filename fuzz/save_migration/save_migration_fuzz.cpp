// Fuzz target of the save-format migration: any bytes, taken as a file of each older layout, are either
// refused with an error or migrated into bytes that the current reader then reads or refuses; a migrated
// world that reads is written again byte for byte. Nothing crashes, leaks or asks for
// memory the input cannot back.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/app/dispatcher.hpp"
#include "game/persistence/bytes/dao_migration.hpp"
#include "tests/game/persistence/world_file_support.hpp"

namespace {

using namespace terrarch::persistence;

struct Migrator {
    terrarch::engine::app::Dispatcher dispatcher;
    testing::TestGameStatePools pools;
    GameStateByteConverter converter{dispatcher,  pools.game,   pools.settlements, pools.effects,
                                     pools.items, pools.plants, pools.units,       pools.buildings};
    GameStateDaoMigration_1_6_1_To_1_7_0 step;
    GameStateDaoMigration migration{{&step}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Migrator run;  // pools kept across inputs, as the game keeps them
    // every version a key may name, whichever layout it stands for
    for (const Version& version : {Version(0, 0, 0), Version(1, 4, 0), Version(1, 6, 1), Version(1, 7, 0)}) {
        std::vector<std::uint8_t> bytes(data, data + size);
        bool migrated = false;
        try {
            migrated = run.migration.Migrate(version, bytes);
        } catch (const std::exception&) {
            continue;  // refused: the loader names the file and this reason
        }
        GameState* state = nullptr;
        try {
            state = run.converter.FromBytes(bytes);
        } catch (const std::exception&) {
        }
        if (state) {
            // what a migration made is normalised: the game writes it back as it read it
            if (migrated && run.converter.ToBytesNow(*state) != bytes) __builtin_trap();
            run.converter.Release(state);
        }
        if (run.pools.Outstanding() != 0) __builtin_trap();  // a record lost from its pool
    }
    return 0;
}

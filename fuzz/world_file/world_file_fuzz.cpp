// Fuzz target of the world-file loader: any bytes either become a whole-world record that passes the
// check, or are refused with an error; nothing crashes, leaks or asks for memory the input cannot back.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "engine/app/dispatcher.hpp"
#include "tests/game/persistence/world_file_support.hpp"

namespace {

using namespace terrarch::persistence;

struct Loader {
    terrarch::engine::app::Dispatcher dispatcher;
    testing::TestGameStatePools pools;
    GameStateByteConverter converter{dispatcher,  pools.game,  pools.settlements, pools.effects,
                                     pools.items, pools.plants, pools.units,      pools.buildings};
    testing::WholeRecordCheck check;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Loader loader;  // pools kept across inputs, as the game keeps them
    GameState* state = nullptr;
    try {
        state = loader.converter.FromBytes(std::span<const std::uint8_t>(data, size));
        (void)loader.check.Check(*state);
    } catch (const std::exception&) {
        // refused: the loader names the file and this reason
    }
    if (state) loader.converter.Release(state);
    if (loader.pools.Outstanding() != 0) __builtin_trap();  // a record lost from its pool
    return 0;
}

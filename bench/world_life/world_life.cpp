// The world-life run: for each seed, a headless game on the virtual clock with two settlements tapped in
// as a player founds them, left to live for the given minutes of game time; prints the census of every
// minute and writes it as CSV ("seed,minute,category,key,value", the resident memory as category
// "memory"), then the frame cost of the last minute.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/ecs/core/context_utils.hpp"
#include "tests/game/app/world_life_census.hpp"

namespace {

using terrarch::app::testing::WorldLifeRow;
using terrarch::app::testing::WorldLifeRun;

struct Options {
    std::vector<std::int32_t> seeds{42, 7, 1234};
    int minutes = 30;
    std::string csv = "world_life.csv";
};

int Usage() {
    std::cerr << "usage: world_life [--seeds 42,7,1234] [--minutes 30] [--csv world_life.csv]\n";
    return 2;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        try {
            if (arg == "--seeds") {
                options.seeds.clear();
                std::stringstream list(value);
                for (std::string seed; std::getline(list, seed, ',');)
                    options.seeds.push_back(static_cast<std::int32_t>(std::stol(seed)));
            } else if (arg == "--minutes") {
                options.minutes = std::stoi(value);
            } else if (arg == "--csv") {
                options.csv = value;
            } else {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return !options.seeds.empty() && options.minutes > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return Usage();
    std::ofstream csv(options.csv);
    if (!csv) {
        std::cerr << "world_life: cannot write " << options.csv << "\n";
        return 1;
    }
    csv << "seed,minute,category,key,value\n";
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "terrarch-world-life";
    for (const std::int32_t seed : options.seeds) {
        WorldLifeRun run(seed, scratch);
        const int sites = run.Found();
        std::cout << "seed " << seed << ": " << sites << " settlement sites tapped\n";
        WorldLifeRow first = run.Census();
        std::cout << WorldLifeRun::Printed(seed, first) << std::flush;
        csv << WorldLifeRun::CsvLines(seed, first) << seed << ",0,memory,residentKb," << first.residentKb << '\n';
        double lastMinuteSeconds = 0;
        for (int minute = 1; minute <= options.minutes; ++minute) {
            const auto t0 = std::chrono::steady_clock::now();
            const WorldLifeRow row = run.RunMinute();
            lastMinuteSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::cout << WorldLifeRun::Printed(seed, row) << std::flush;
            csv << WorldLifeRun::CsvLines(seed, row) << seed << ',' << row.minute << ",memory,residentKb,"
                << row.residentKb << '\n';
            csv.flush();
        }
        // the frame cost of the last minute, per unit and per settlement alive at its end
        auto& c = run.Container();
        std::int64_t units = 0;
        {
            auto list = c.Resolve<terrarch::ecs::core::IGameUtils>().UnitsOnMapGroup();
            units = static_cast<std::int64_t>(list.List().size());
        }
        std::int64_t settlements = 0;
        {
            auto list = c.Resolve<terrarch::ecs::core::ISettlementUtils>().SettlementsGroup();
            settlements = static_cast<std::int64_t>(list.List().size());
        }
        const double frameUs = lastMinuteSeconds * 1e6 / (60.0 * WorldLifeRun::kFramesPerSecond);
        std::cout << "seed " << seed << " frame cost at minute " << options.minutes << ": " << frameUs
                  << " us a frame, " << units << " units (" << (units > 0 ? frameUs / units : 0.0)
                  << " us per unit-frame), " << settlements << " settlements ("
                  << (settlements > 0 ? frameUs / settlements : 0.0) << " us per settlement-frame)\n";
    }
    std::cout << "csv: " << options.csv << "\n";
    return 0;
}

// Fuzz target of the player's profile files and the preference store, read as a start reads them. An
// input is a file name, a newline and the file's bytes: a profile store's file ("balance", "eraTasks", ...)
// or "player_prefs". Any bytes are either read, and then written and read back to the same record, or
// refused and kept aside; nothing crashes, hangs or asks for memory the input cannot back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/persistence/states/json.hpp"
#include "game/persistence/states/profile_stores.hpp"

namespace {

using namespace terrarch;
using namespace terrarch::persistence;

struct Folder {
    fuzz::ScratchFolder scratch{"profiles"};
    PrivateDataFolder data{scratch.Path()};
};

/// Reads the file through the store; a record that was read is saved and must read back the same.
template <typename TStore>
void ThroughStore(const Folder& folder, const std::string& name) {
    TStore store = [&] {
        if constexpr (std::is_constructible_v<TStore, const PrivateDataFolder&>)
            return TStore(folder.data);
        else
            return TStore(folder.data, name);
    }();
    using Record = decltype(store.Load({}));
    const Record loaded = store.Load(Record{});
    if (!store.Exists()) return;  // refused and set aside
    const std::string text = Json::Serialize(loaded);
    store.Save(loaded);
    if (Json::Serialize(store.Load(Record{})) != text) __builtin_trap();
}

/// The store reads what it can; what it wrote reads back to the same file.
void ThroughPreferences(const Folder& folder) {
    engine::app::PlayerPrefsStore store(folder.data.Path);
    if (!store.Save()) return;
    const auto text = [&folder] {
        std::ifstream in(folder.data.Path / engine::app::PlayerPrefsStore::kFileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string written = text();
    engine::app::PlayerPrefsStore again(folder.data.Path);
    if (!again.Save() || text() != written) __builtin_trap();
}

using Reader = std::function<void(const Folder&, const std::string&)>;

const std::vector<std::pair<std::string_view, Reader>>& Readers() {
    static const std::vector<std::pair<std::string_view, Reader>> readers{
        {"technologies", ThroughStore<TechnologiesStateDao>},
        {"balance", ThroughStore<BalanceStateDao>},
        {"happiness", ThroughStore<HappinessStateDao>},
        {"daily_energy", ThroughStore<DailyEnergyStateDao>},
        {"unlocked_tools", ThroughStore<UnlockedToolsDao>},
        {"slot_machine", ThroughStore<SlotMachineStateDao>},
        {"daily_bonus", ThroughStore<DailyBonusStateDao>},
        {"achievements", ThroughStore<AchievementStateDao>},
        {"eraTasks", ThroughStore<EraTaskStateDao>},
        {"eraProgresses", ThroughStore<EraRewardsStateDao>},
        {"reward_after_time", ThroughStore<RestoreEnergyStateDao>},
        {"unlocked_world_slots", ThroughStore<UnlockedWorldSlotsDao>},  // the store names its own file
        {engine::app::PlayerPrefsStore::kFileName,
         [](const Folder& folder, const std::string&) { ThroughPreferences(folder); }},
    };
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;  // its files go when the process ends
    const std::optional<fuzz::NamedFile> input = fuzz::SplitNamedFile(data, size);
    if (!input) return 0;
    const std::string name(input->name);
    const auto& readers = Readers();
    const auto reader =
        std::find_if(readers.begin(), readers.end(), [&name](const auto& r) { return r.first == name; });
    if (reader == readers.end()) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.data.Path))
        std::filesystem::remove_all(entry);
    std::ofstream(folder.data.Path / name, std::ios::binary)
        .write(input->bytes.data(), static_cast<std::streamsize>(input->bytes.size()));
    reader->second(folder, name);
    return 0;
}

/*
 * Checks a world slots service over a small table built in memory and a map standing for the saved
 * progress. The slot count and the number of videos a slot needs come from the table, while the
 * watched counts come from the state. Adding a watched video passes through both the state, which
 * returns the raised count, and analytics, which reports that count. The last test leaves the
 * hand-made table aside and reads the real one from the default data folder.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/save_slots.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/table_file.hpp"
#include "game/persistence/files/world_slots_service.hpp"
#include "game/persistence/states/unlocked_world_slots_state.hpp"
#include "game/platform/analytics.hpp"

namespace terrarch::persistence {
namespace {

class MemorySlotsState final : public IUnlockedWorldSlotsState {
  public:
    std::int32_t GetWatched(std::int32_t slotId) const override {
        // A lookup with find leaves the map unchanged, so asking about a slot never watched gives
        // 0 without creating an entry.
        auto found = watched.find(slotId);
        return found == watched.end() ? 0 : found->second;
    }
    // A missing slot starts at 0 through operator[], so the first call returns 1, the count after
    // the increment.
    std::int32_t IncrementWatched(std::int32_t slotId) override { return ++watched[slotId]; }
    std::map<std::int32_t, std::int32_t> watched;
};

class SlotsEventLog final : public platform::IAnalyticWrapper {
  public:
    void Event(const std::string& key) override { events.push_back({key, {}}); }
    void Event(const std::string& key, const platform::AnalyticsParameters& parameters) override {
        events.push_back({key, parameters});
    }
    std::vector<std::pair<std::string, platform::AnalyticsParameters>> events;
};

// The position in the list becomes the slot id: with {0, 2, 5}, slot 1 needs 2 videos and slot 2
// needs 5.
data::Impls::SaveSlotsDatabase Slots(std::vector<std::int32_t> videos) {
    data::Impls::SaveSlotsDatabase::Data rows;
    for (std::int32_t v : videos) rows.slotsSetting.push_back({v});
    return data::Impls::SaveSlotsDatabase(std::move(rows));
}

TEST(WorldSlots, CountAndVideosComeFromTheTableAndNoSlotIsLocked) {
    const auto table = Slots({0, 2, 5});
    MemorySlotsState state;
    WorldSlotsService service(table, state);
    EXPECT_EQ(service.SlotsCount(), 3);
    EXPECT_EQ(service.NeedWatchedFor(1), 2);
    EXPECT_EQ(service.NeedWatchedFor(2), 5);
    EXPECT_THROW((void)service.NeedWatchedFor(3), std::out_of_range);
    EXPECT_THROW((void)service.NeedWatchedFor(-1), std::out_of_range);
    // Ids outside the table, on which NeedWatchedFor throws, must still get a plain false here.
    for (std::int32_t slot : {-1, 0, 1, 2, 3, 100}) EXPECT_FALSE(service.IsSlotLocked(slot)) << slot;
}

TEST(WorldSlots, AWatchedVideoRaisesTheSlotsCountAndIsSentToAnalytics) {
    const auto table = Slots({0, 2, 5});
    MemorySlotsState state;
    SlotsEventLog log;
    // The service is not handed this object, yet its events arrive in the log, so it has to exist
    // before AddWatchedFor is called.
    platform::Analytics analytics({&log});
    WorldSlotsService service(table, state);
    EXPECT_EQ(service.WatchedFor(2), 0);
    service.AddWatchedFor(2);
    EXPECT_EQ(service.WatchedFor(2), 1);
    service.AddWatchedFor(2);
    EXPECT_EQ(service.WatchedFor(2), 2);
    EXPECT_EQ(service.WatchedFor(1), 0);
    ASSERT_EQ(log.events.size(), 2u);
    // The slot id is part of the inner key and the value is the count after the increment, as
    // text: "1" for the first video, "2" for the second.
    const platform::AnalyticsParameters first{{"WorldSlots", platform::AnalyticsMap{{"Slot_2", "1"}}}};
    EXPECT_EQ(log.events[0].first, "ad.video.unlock");
    EXPECT_EQ(log.events[0].second, first);
    const platform::AnalyticsParameters second{{"WorldSlots", platform::AnalyticsMap{{"Slot_2", "2"}}}};
    EXPECT_EQ(log.events[1].second, second);
}

TEST(WorldSlots, TheShippedTableReads) {
    using Table = data::Impls::SaveSlotsDatabase;
    const Table table(data::ReadTableFile<Table::Data>(data::TableFile(data::DefaultDataFolder(), Table::kTable),
                                                       Table::kTable));
    // These numbers mirror the data file, so a change to its rows has to be made here too.
    EXPECT_EQ(table.Count(), 5);
    EXPECT_EQ(table.GetSlot(0).video, 0);
    EXPECT_EQ(table.GetSlot(4).video, 3);
}

}  // namespace
}  // namespace terrarch::persistence

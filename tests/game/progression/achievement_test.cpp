// The achievement model beside its saved half: the list's weight, equality by type, and the weight stream
// against the change stream as rewards wait and are collected.
#include <gtest/gtest.h>

#include <vector>

#include "game/progression/contracts/achievement.hpp"

namespace terrarch::progression {
namespace {

using data::EAchievementType;

// A lower weight sorts earlier: -1 with a reward waiting, 0 in work, 1 completed.
TEST(AchievementModel, WeightPutsWaitingRewardsFirstThenWorkThenCompleted) {
    struct Case {
        std::vector<std::int32_t> rewarded;
        bool completed;
        int weight;
    };
    // The third case is the one that decides the order of the checks: completed with reward 2
    // still waiting gives -1, so waiting wins. Two waiting rewards weigh no more than one.
    for (const Case& c :
         {Case{{}, false, 0}, Case{{}, true, 1}, Case{{2}, true, -1}, Case{{0, 1}, false, -1}}) {
        const Achievement a(EAchievementType::Jackpot, 2, 3, c.rewarded, {}, c.completed);
        EXPECT_EQ(Achievement::GetWeight(a), c.weight)
            << c.rewarded.size() << " waiting, completed " << c.completed;
    }
}

TEST(AchievementModel, AchievementsAreOneWhenTheirTypesAre) {
    const Achievement a(EAchievementType::Zombies, 0, 0, {}, {}, false);
    // Differs from the first in everything except the type.
    const Achievement sameType(EAchievementType::Zombies, 2, 40, {1}, {"x"}, true);
    const Achievement other(EAchievementType::Artist, 0, 0, {}, {}, false);
    EXPECT_TRUE(a.Equals(sameType));
    EXPECT_FALSE(a.Equals(other));
    // The pointer form accepts null and answers false for it.
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(nullptr));
}

TEST(AchievementModel, TheWeightStreamFollowsWaitingLevelsAndCompletionOnly) {
    Achievement a(EAchievementType::Technologies, 0, 0, {}, {}, false);
    int changes = 0;
    int weights = 0;
    const auto change = a.SubscribeOnChange().Subscribe([&](engine::rx::Unit) { ++changes; });
    const auto weight = a.OnWeightChangeObservable().Subscribe([&](engine::rx::Unit) { ++weights; });
    EXPECT_EQ(changes, 1);  // both tell at once
    EXPECT_EQ(weights, 1);

    a.SetCurrentProgress(5);
    a.SetLevel(1);
    a.SetParameters({"circle3"});
    // One call on subscribing plus one for each of the three setters.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(weights, 1) << "progress, level and parameters leave the weight";

    a.AddRewardedLevel(0);
    a.AddRewardedLevel(1);
    // Each added level is told, even the second, which leaves the weight at -1: the stream follows
    // its inputs, not the resulting value.
    EXPECT_EQ(weights, 3);
    EXPECT_EQ(Achievement::GetWeight(a), -1);
    a.RemoveRewardedLevelAt(0);  // collecting the first
    EXPECT_EQ(a.RewardedLevels(), std::vector<std::int32_t>{1});
    // 4 + 2 additions + 1 removal.
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(weights, 4);
    a.RemoveRewardedLevelAt(0);
    EXPECT_EQ(Achievement::GetWeight(a), 0);
    a.SetCompleted(true);
    a.SetCompleted(true);  // no change, nothing told
    // 4 + the second removal + the first SetCompleted; the repeated one is silent.
    EXPECT_EQ(weights, 6);
    EXPECT_EQ(Achievement::GetWeight(a), 1);
    // Removing from an empty list is allowed and tells neither stream.
    a.RemoveRewardedLevelAt(0);  // nothing left to collect
    EXPECT_EQ(changes, 9);
    EXPECT_EQ(weights, 6);
    EXPECT_FALSE(a.HasPendingSizeChange());
}

}  // namespace
}  // namespace terrarch::progression

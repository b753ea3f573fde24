// The technology-state fake: every listed era's technologies learned in order, the last era reached,
// nothing announced, and a new-era flag that no read keeps.
#include "game/scenarios/harness/fakes_states.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "game/data/database_set.hpp"

namespace terrarch::scenarios::harness {
namespace {

using data::EEraType;

// Checks the fake against the real technology table and a small hand-made tree of three eras. The
// fixture loads both anew for each test, and each test builds its own state from them, so nothing
// set in one test reaches the next. Expected lists are read from the table, not written out, so
// they follow the shipped data when it changes.
class TechnologyStateFake : public ::testing::Test {
  protected:
    TechnologyStateFake() : tables(data::StaticDatabases::Load(data::DefaultDataFolder())) {
        data::Impls::TechnologyTreeDatabase::Data listed;
        listed.eraToLearn = {EEraType::Prehistoric, EEraType::Primal, EEraType::Agricultural};
        tree = std::make_unique<data::Impls::TechnologyTreeDatabase>(std::move(listed));
    }
    std::vector<data::TechnologyId> EraTechnologies(EEraType era) const {
        std::vector<data::TechnologyId> ids;
        tables->technologies->GetEraTechnologies(era, ids);
        return ids;
    }

    // Both databases belong to the fixture and so outlive the state that a test builds on its
    // stack from them.
    std::unique_ptr<data::StaticDatabases> tables;
    std::unique_ptr<data::Impls::TechnologyTreeDatabase> tree;
};

TEST_F(TechnologyStateFake, ThreeErasGiveTheThirdEraAndTheirTechnologiesInOrder) {
    Mock::TechnologyState state(*tables->technologies, *tree);
    EXPECT_EQ(state.Era().Value(), EEraType::Agricultural);
    std::vector<data::TechnologyId> expected;
    for (EEraType era : {EEraType::Prehistoric, EEraType::Primal, EEraType::Agricultural}) {
        // The comparison below is between vectors and so depends on order: the eras must be walked
        // as eraToLearn lists them.
        const auto ids = EraTechnologies(era);
        ASSERT_FALSE(ids.empty()) << "the shipped table has technologies of every listed era";
        expected.insert(expected.end(), ids.begin(), ids.end());
    }
    EXPECT_EQ(state.Learned(), expected);
}

TEST_F(TechnologyStateFake, EveryTechnologyIsLearnedAndNothingIsAnnounced) {
    Mock::TechnologyState state(*tables->technologies, *tree);
    // This era is not in the fixture's tree, so its first technology is missing from Learned()
    // although IsLearned() answers true for it.
    const auto later = EraTechnologies(EEraType::MagicEpoch);
    ASSERT_FALSE(later.empty());
    EXPECT_TRUE(state.IsLearned(later.front()));
    EXPECT_EQ(std::count(state.Learned().begin(), state.Learned().end(), later.front()), 0);

    int heard = 0;
    bool completed = false;
    // The error handler rethrows so that an error cannot pass for the expected silence.
    auto subscription = state.LearnedObservable().Subscribe(
        [&](data::TechnologyId) { ++heard; }, [](std::exception_ptr error) { std::rethrow_exception(error); },
        [&] { completed = true; });
    const auto before = state.Learned();
    state.SetLearned(later.front());
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(state.Learned(), before);
}

TEST_F(TechnologyStateFake, EachReadOfTheNewEraFlagIsANewFalseProperty) {
    Mock::TechnologyState state(*tables->technologies, *tree);
    // The first property is read again after the second call, so the fake has to keep earlier ones
    // alive.
    auto& first = state.IsNewEraAvailable();
    first.Set(true);
    auto& second = state.IsNewEraAvailable();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.Value());
    EXPECT_FALSE(second.Value());
}

TEST_F(TechnologyStateFake, ATreeWithoutErasIsAClearError) {
    const data::Impls::TechnologyTreeDatabase empty(data::Impls::TechnologyTreeDatabase::Data{});
    EXPECT_THROW(Mock::TechnologyState(*tables->technologies, empty), std::logic_error);
}

}  // namespace
}  // namespace terrarch::scenarios::harness

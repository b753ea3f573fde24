// The era service over a small tree of two eras: the new-era flag at a start and after each learned
// technology (never on an era change), and the preview of an era as the tree screen draws it.
#include <gtest/gtest.h>

#include <vector>

#include "game/progression/services/era_service.hpp"
#include "game/progression/services/technology_service.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/progression/technology_test_support.hpp"

namespace terrarch::progression {
namespace {

using core::Vector2Short;
using data::EEraType;
using data::ETechnologyType;
using data::TechnologyId;

/// Prehistoric 1 -> 2 (1 with an icon, 2 without); Primal 3; Agricultural has no tree.
struct Eras : ::testing::Test {
    // The tables come first because both services are built from them, and the technology service
    // precedes the era service that takes it. The strategy list is empty, so learning has no
    // technology strategy to run here.
    Eras() {
        data::Impls::TechnologyDatabase::Data rows;
        rows.technologiesSetting = {
            testing::Technology(1, ETechnologyType::Architecture1, EEraType::Prehistoric, 60),
            testing::Technology(2, ETechnologyType::Storage1, EEraType::Prehistoric, 80),
            testing::Technology(3, ETechnologyType::Architecture2, EEraType::Primal, 130)};
        technologies = std::make_unique<data::Impls::TechnologyDatabase>(std::move(rows));
        data::Impls::TechnologyIconDatabase::Data iconRows;
        iconRows.models = {{ETechnologyType::Architecture1, TechnologyId(1), "architecture-icon"}};
        icons = std::make_unique<data::Impls::TechnologyIconDatabase>(std::move(iconRows));
        technologyService = std::make_unique<Impls::TechnologyService>(state, *trees, *technologies,
                                                                       std::vector<ITechnologyStrategy*>{});
        eras = std::make_unique<Impls::EraService>(*trees, *icons, *technologies, state, *technologyService);
    }
    bool NewEra() { return state.IsNewEraAvailable().Value(); }

    // Each node gives its id, its position and the ids its ports lead to. Port value 0 is an
    // unconnected port, so technology 1 has one real target, technology 2. The positions are
    // picked for the edges of the 512-unit cells: -1 falls in cell -1, 1023.9 in cell 1 and 512 in
    // cell 1.
    std::unique_ptr<data::Impls::TechnologyTreeDatabase> trees = testing::Trees(
        {testing::HumanGraph(EEraType::Prehistoric, {{1, {-1.0f, 1023.9f}, {0, 2}}, {2, {512.0f, 0.0f}, {}}}),
         testing::HumanGraph(EEraType::Primal, {{3, {0.0f, 0.0f}, {}}})});
    std::unique_ptr<data::Impls::TechnologyDatabase> technologies;
    std::unique_ptr<data::Impls::TechnologyIconDatabase> icons;
    // Stands in for the saved technologies. The tests fill its learned set directly or go through
    // SetLearned when the notification matters.
    persistence::testing::FixedTechnologies state;
    std::unique_ptr<Impls::TechnologyService> technologyService;
    // Declared last, so it is destroyed before the tables, the state and the service it was built
    // from.
    std::unique_ptr<Impls::EraService> eras;
};

TEST_F(Eras, LearningTheErasLastTechnologySetsTheFlagWithinTheCall) {
    // Nothing is learned yet, so a start that only ever raised the flag would leave this true.
    state.IsNewEraAvailable().Set(true);  // left from an earlier scene: a start decides anew
    eras->Initialize();
    EXPECT_FALSE(NewEra());
    std::vector<bool> seen;  // the flag as SetLearned leaves it, heard while the call runs
    // Limits the record to values heard during SetLearned, which leaves out whatever the
    // subscription itself delivers and anything sent between calls.
    bool inCall = false;
    const auto watch = state.IsNewEraAvailable().Subscribe([&](bool value) {
        if (inCall) seen.push_back(value);
    });
    // After technology 1 the era still lacks technology 2, so the flag stays false and no change
    // is sent. Technology 2 completes the era, and the change to true arrives before SetLearned
    // returns.
    for (const int id : {1, 2}) {
        inCall = true;
        state.SetLearned(TechnologyId(id));
        inCall = false;
    }
    EXPECT_EQ(seen, std::vector<bool>{true}) << "false after the first stays false; true inside the second";
    eras->Dispose();
}

TEST_F(Eras, AnEraAdvanceLeavesTheFlagAloneUntilTheNextLearnedTechnologyOrStart) {
    // Technology 3 completes Primal ahead of time, so only the lack of a check can keep the flag
    // false after the era change.
    state.learned = {TechnologyId(1), TechnologyId(2), TechnologyId(3)};  // the next era's too
    eras->Initialize();
    EXPECT_TRUE(NewEra());
    // the era button
    state.IsNewEraAvailable().Set(false);
    state.SetEra(EEraType::Primal);
    EXPECT_FALSE(NewEra()) << "every Primal technology is learned, yet the era change checks nothing";
    // Technology 1 belongs to the past era and is learned already, yet the notification still
    // starts a check. That check looks at the current era, Primal, where technology 3 is learned.
    state.SetLearned(TechnologyId(1));  // learning again, of any era
    EXPECT_TRUE(NewEra());

    state.IsNewEraAvailable().Set(false);
    // The first service stops listening before a second one is started over the same state, as
    // happens between two scenes.
    eras->Dispose();
    Impls::EraService next(*trees, *icons, *technologies, state, *technologyService);
    next.Initialize();
    EXPECT_TRUE(NewEra()) << "a new scene checks at its start";
    state.SetEra(EEraType::Agricultural);
    // Asked directly, because the era change just above does not update the flag. With no nodes
    // there is nothing left to learn.
    EXPECT_TRUE(next.CheckEraTechnologiesComplete()) << "an era without a tree is complete";
    next.Dispose();
}

TEST_F(Eras, ThePreviewCarriesIconCellStateTargetsAndPriceInLayoutOrder) {
    eras->Initialize();
    const std::vector<PreviewData> prehistoric = eras->GetData(EEraType::Prehistoric);
    ASSERT_EQ(prehistoric.size(), 2u);
    EXPECT_EQ(prehistoric[0].Icon, "architecture-icon");
    // Positions are divided by 512 and rounded down, not towards zero: -1 / 512 gives -1 and
    // 1023.9 / 512 gives 1.
    EXPECT_EQ(prehistoric[0].Position, Vector2Short(-1, 1));
    EXPECT_EQ(prehistoric[0].State, ETechnologyState::Opened);
    EXPECT_EQ(prehistoric[0].Type, TechnologyId(1));
    // The target is the cell of technology 2, (512, 0) / 512, and not its id; the port holding 0
    // adds no entry.
    EXPECT_EQ(prehistoric[0].Targets, std::vector<Vector2Short>{Vector2Short(1, 0)})
        << "the connected port only";
    EXPECT_EQ(prehistoric[0].Price, 60);
    EXPECT_EQ(prehistoric[1].Icon, "") << "no icon row";
    // Its parent, technology 1, is not learned yet.
    EXPECT_EQ(prehistoric[1].State, ETechnologyState::Closed);
    EXPECT_TRUE(prehistoric[1].Targets.empty());
    EXPECT_EQ(prehistoric[1].Price, 80);

    // Learning both completes Prehistoric but does not advance the era, so Primal is still ahead
    // when its preview is read.
    state.SetLearned(TechnologyId(1));
    state.SetLearned(TechnologyId(2));
    const std::vector<PreviewData> primal = eras->GetData(EEraType::Primal);
    ASSERT_EQ(primal.size(), 1u);
    EXPECT_EQ(primal[0].State, ETechnologyState::Closed) << "the era is not reached, whatever the parents";
    EXPECT_EQ(eras->GetData(EEraType::Prehistoric)[1].State, ETechnologyState::Learned);
    // An era without a tree gives an empty preview and not a failure.
    EXPECT_TRUE(eras->GetData(EEraType::Agricultural).empty());
    eras->Dispose();
}

}  // namespace
}  // namespace terrarch::progression

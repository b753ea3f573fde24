// The mana service: 500 mana, set with the set kind, on the tutorial's first start only.
#include "game/world/tools/flow/mana_service.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/persistence/states/balance_state.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "tests/game/progression/tutorial_service_fake.hpp"
#include "tests/game/world/tools/tools_fixture.hpp"

namespace terrarch::world::tools {
namespace {

using test::NotingMana;

using FixedTutorial = progression::test::FakeTutorialService;

// Builds the service on a mana that notes its sets and a tutorial fixed as a first or a later
// start, then calls Initialize and checks both the sets and the balance.
TEST(ManaService, FirstTutorialStartSetsExactly500WhateverTheManaWas) {
    // 900 shows that the mana is also brought down: it ends at 500, neither kept nor raised to
    // 1400.
    for (std::int32_t before : {0, 20, 900}) {
        NotingMana mana;
        mana.value = before;
        FixedTutorial tutorial(true);
        Impls::ManaService service(mana, tutorial);
        EXPECT_TRUE(mana.sets.empty());  // nothing before initialization
        service.Initialize();
        EXPECT_EQ(mana.sets, std::vector<std::int32_t>{500});
        EXPECT_EQ(mana.value, 500);
    }
}

TEST(ManaService, LaterStartsLeaveTheManaAlone) {
    NotingMana mana;
    mana.value = 37;
    FixedTutorial tutorial(false);
    Impls::ManaService service(mana, tutorial);
    service.Initialize();
    // Checked besides the value, because setting 37 again would leave the balance looking
    // untouched.
    EXPECT_TRUE(mana.sets.empty());
    EXPECT_EQ(mana.value, 37);
}

}  // namespace
}  // namespace terrarch::world::tools

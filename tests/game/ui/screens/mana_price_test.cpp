// The price on a tool: entry 0 of fewer than two prices, the brush size's entry otherwise, none in Sandbox;
// the factory's choice by the game mode.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/di/container.hpp"
#include "engine/di/factory.hpp"
#include "game/data/tool_settings.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/ui/screens/mana_price.hpp"

namespace terrarch::ui::screens {
namespace {

using data::EToolType;

data::Impls::ToolsManaPriceDatabase Prices() {
    return data::Impls::ToolsManaPriceDatabase(
        {{{EToolType::Human, {5}}, {EToolType::Sand, {5, 10, 20}}, {EToolType::Fire, {}}}});
}

TEST(ManaPrice, OnePriceAtEverySizeElseTheSizesEntry) {
    const auto prices = Prices();
    ClassicGetManaPriceStrategy classic(prices);
    for (int size : {0, 1, 4, 9}) EXPECT_EQ(classic.Get(EToolType::Human, size), 5) << size;
    EXPECT_EQ(classic.Get(EToolType::Sand, 0), 5);
    EXPECT_EQ(classic.Get(EToolType::Sand, 1), 10);
    EXPECT_EQ(classic.Get(EToolType::Sand, 2), 20);
    // a size the prices do not reach, an empty row and a tool without a row are faults of the table
    EXPECT_THROW(classic.Get(EToolType::Sand, 3), std::out_of_range);
    EXPECT_THROW(classic.Get(EToolType::Fire, 0), std::out_of_range);
    EXPECT_ANY_THROW(classic.Get(EToolType::Rain, 0));
    EXPECT_EQ(SandboxGetManaPriceStrategy().Get(EToolType::Sand, 2), 0);
}

TEST(ManaPrice, TheFactoryChoosesByTheGameModeAndRefusesAnUnknownOne) {
    auto prices = Prices();
    engine::di::Container c;
    persistence::GameModeService mode;
    c.Bind<data::IToolsManaPriceDatabase>().FromInstance(prices);
    c.Bind<persistence::IGameModeService>().FromInstance(mode);
    engine::di::BindFactory<ClassicGetManaPriceStrategy, ClassicGetManaPriceStrategy::Factory>(c);
    const std::unique_ptr<GetManaPriceStrategyFactory> made = c.Instantiate<GetManaPriceStrategyFactory>();
    GetManaPriceStrategyFactory& factory = *made;
    EXPECT_EQ(factory.Create()->Get(EToolType::Sand, 1), 10);
    mode.SetGameMode(persistence::EGameMode::Sandbox);
    EXPECT_EQ(factory.Create()->Get(EToolType::Sand, 1), 0);
    mode.SetGameMode(static_cast<persistence::EGameMode>(7));
    EXPECT_THROW(factory.Create(), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::ui::screens

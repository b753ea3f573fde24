// The settlement and unit information windows: their texts follow the shown entity in the frame its
// components change, a destruction freezes them with the window open, a hidden panel lets go of its
// entity for good, and the items block keeps one view per item of the settlement. The tests write
// settlement_info.png and unit_info.png beside their program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_suffix.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/item_context.hpp"
#include "game/ecs/generated/item_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "tests/game/ui/screens/info_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

using ecs::core::AgeDate;
using ecs::generated::GameEntity;
using ecs::generated::ItemEntity;
using ecs::generated::SettlementEntity;

std::string Text(const engine::ui::Text& text) {
    return text.GetText();
}

SettlementEntity& Village(InfoStage& info) {
    SettlementEntity& s = info.NewSettlement("Oakford");
    s.AddPopulation(12);
    s.AddMaxPopulation(20);
    s.AddArea(2500);
    s.AddBuildings(7);
    s.AddBorn(15);
    s.AddDeaths(3);
    s.AddInfected(1);
    s.AddAge(AgeDate(0, 4, 3));
    return s;
}

TEST(SettlementInformation, ShowsTheSettlementAndFollowsItInTheFrameOfAChange) {
    InfoStage info;
    SettlementEntity& village = Village(info);
    GameEntity& chief = info.NewUnit("Ada");
    village.AddLeader(chief.Uid().Value);
    info.SelectSettlement(village);
    SettlementInformationView& v = info.Settlement();
    ASSERT_TRUE(v.IsShow());
    EXPECT_EQ(Text(v.SettlementName()), "Oakford");
    EXPECT_EQ(Text(v.PopulationCountText()), "12/20");
    EXPECT_EQ(Text(v.AreaText()), core::NumberSuffixHelper::ToStringWithSuffix(2500, "N0"));
    EXPECT_EQ(Text(v.BuildingsText()), "7");
    EXPECT_EQ(Text(v.BornText()), "15");
    EXPECT_EQ(Text(v.DeathsText()), "3");
    EXPECT_EQ(Text(v.InfectedText()), "1");
    EXPECT_EQ(Text(v.VillageAgeText()), "3:y, 4:m");
    EXPECT_EQ(Text(v.LeaderText()), "Ada");
    EXPECT_EQ(Text(v.KingdomText()), "-");  // the layout's

    // a birth, shown by the event pass of the same frame; the capacity change re-reads both
    village.ReplacePopulation(13);
    info.Events();
    EXPECT_EQ(Text(v.PopulationCountText()), "13/20");
    village.ReplaceMaxPopulation(30);
    info.Events();
    EXPECT_EQ(Text(v.PopulationCountText()), "13/30");
    // the leader died and none was chosen yet: no name
    GameEntity& heir = info.NewUnit("Bo");
    village.ReplaceLeader(ecs::core::Uid(4242));
    info.Events();
    EXPECT_EQ(Text(v.LeaderText()), "");
    village.ReplaceLeader(heir.Uid().Value);
    info.Events();
    EXPECT_EQ(Text(v.LeaderText()), "Bo");

    // the rename button does nothing; the close button goes back
    info.stage.Press("[SettlementInformationView] Button - Rename");
    EXPECT_TRUE(v.IsShow());
    EXPECT_EQ(Text(v.SettlementName()), "Oakford");
    info.stage.Press("[SettlementInformationView] Button - Close");
    EXPECT_FALSE(v.IsShow());
    EXPECT_FALSE(village.HasSettlementPopulationAddedListener()) << "hiding takes every listener off";
    EXPECT_FALSE(village.HasSettlementDestroyedAddedListener());
}

TEST(SettlementInformation, ADestroyedSettlementFreezesThePanelAndAHiddenOneNeverTouchesTheNext) {
    InfoStage info;
    SettlementEntity& a = Village(info);
    info.SelectSettlement(a);
    info.DestroyAndClean(a);
    SettlementInformationView& v = info.Settlement();
    EXPECT_TRUE(v.IsShow()) << "the window stays open";
    EXPECT_EQ(Text(v.SettlementName()), "Oakford");
    EXPECT_EQ(Text(v.PopulationCountText()), "12/20");

    // the next settlement takes the destroyed one's entity object; the panel follows it alone
    info.stage.Press("[SettlementInformationView] Button - Close");
    SettlementEntity& b = info.NewSettlement("Brookvale");
    b.AddPopulation(4);
    b.AddMaxPopulation(10);
    info.SelectSettlement(b);
    EXPECT_EQ(Text(v.PopulationCountText()), "4/10");
    b.ReplacePopulation(5);
    info.Events();
    EXPECT_EQ(Text(v.PopulationCountText()), "5/10");

    // shown for A, closed, shown for B: A's end leaves B's panel alone
    SettlementEntity& c = Village(info);
    info.stage.Press("[SettlementInformationView] Button - Close");
    info.SelectSettlement(c);
    info.stage.Press("[SettlementInformationView] Button - Close");
    info.SelectSettlement(b);
    info.DestroyAndClean(c);
    b.ReplacePopulation(6);
    info.Events();
    EXPECT_EQ(Text(v.SettlementName()), "Brookvale");
    EXPECT_EQ(Text(v.PopulationCountText()), "6/10");

    // shown again for a settlement that is gone: nothing changes and nothing fails
    info.stage.Press("[SettlementInformationView] Button - Close");
    info.input.CurrentSettlement(ecs::core::Uid(4242));
    info.Open(SettlementInformationWindow::kName);
    EXPECT_TRUE(v.IsShow());
    EXPECT_EQ(Text(v.SettlementName()), "Brookvale");
    info.stage.Press("[SettlementInformationView] Button - Close");
    EXPECT_FALSE(v.IsShow());
}

TEST(SettlementInformation, TheItemsBlockKeepsOneViewPerItemOfTheSettlement) {
    InfoStage info;
    SettlementEntity& village = Village(info);
    SettlementEntity& other = info.NewSettlement("Elsewhere");
    const ecs::core::Uid home = village.Uid().Value;
    info.SelectSettlement(village);
    ResourcesInformationView& block = info.Items();
    auto& list = block.ResourcesInformationCollection();
    const auto paddings = [&block] {
        const engine::ui::GridLayoutGroup& g = block.ResourcesGroup();
        return std::vector<float>{g.paddingLeft, g.paddingRight, g.paddingTop, g.paddingBottom};
    };
    const auto h = static_cast<float>(block.HorizontalPadding());
    const auto low = static_cast<float>(block.MinVerticalPadding());
    const auto high = static_cast<float>(block.MaxVerticalPadding());
    ASSERT_NE(low, high) << "the layout's two paddings differ";
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(block.ResourcesLabel().GetGameObject().ActiveSelf());
    EXPECT_EQ(paddings(), (std::vector<float>{h, h, high, high}));

    // the first item of the settlement: one view, no label, the small padding
    ItemEntity& wheat = info.items.CreateItem(home, data::EItemType::Wheat, 12);
    info.Events();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_FALSE(block.ResourcesLabel().GetGameObject().ActiveSelf());
    EXPECT_EQ(paddings(), (std::vector<float>{h, h, low, low}));
    ItemInformationView& view = **list.begin();
    EXPECT_EQ(Text(*view.itemCountText), "12");
    EXPECT_NE(view.image->GetSprite(), nullptr) << "the wheat's icon";
    wheat.ReplaceAmount(1500);
    info.Events();
    EXPECT_EQ(Text(*view.itemCountText), core::NumberSuffixHelper::ToStringWithSuffix(1500, "N0"));

    // an owner replaced with the same value adds no second view
    wheat.ReplaceOwner(home);
    info.Events();
    EXPECT_EQ(list.Count(), 1);
    // another settlement's item is not listed; given to this one it is, given away it leaves
    ItemEntity& berries = info.items.CreateItem(other.Uid().Value, data::EItemType::Berry, 3);
    info.Events();
    EXPECT_EQ(list.Count(), 1);
    berries.ReplaceOwner(home);
    info.Events();
    EXPECT_EQ(list.Count(), 2);
    berries.ReplaceOwner(other.Uid().Value);
    info.Events();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ((*list.begin())->Item(), &wheat);
    berries.ReplaceAmount(4);  // its old view follows it no more
    info.Events();
    EXPECT_FALSE(berries.HasAmountAddedListener());

    // the last item eaten: the label and the large padding come back at once
    info.DestroyAndClean(wheat);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(block.ResourcesLabel().GetGameObject().ActiveSelf());
    EXPECT_EQ(paddings(), (std::vector<float>{h, h, high, high}));

    // closing ends the any-owner listening: its entity goes, and a later item adds nothing
    ItemEntity& stone = info.items.CreateItem(home, data::EItemType::Wheat, 1);
    info.Events();
    EXPECT_EQ(list.Count(), 1);
    info.stage.Press("[SettlementInformationView] Button - Close");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(stone.HasAmountAddedListener());
    info.items.CreateItem(home, data::EItemType::Berry, 2);
    info.Events();
    EXPECT_EQ(list.Count(), 0);
    std::vector<ItemEntity*> all;
    for (ItemEntity* item : info.stage.contexts.Item().GetEntities(all))
        EXPECT_FALSE(item->HasItemAnyOwnerAddedListener()) << item->ToString();

    // shown again: the settlement's items as they are now
    info.SelectSettlement(village);
    EXPECT_EQ(list.Count(), 2);
    info.DestroyAndClean(village);  // the items block keeps its own bindings
    stone.ReplaceAmount(9);
    info.Events();
    const ItemInformationView* stoneView = nullptr;
    for (const ItemInformationView* shown : list)
        if (shown->Item() == &stone) stoneView = shown;
    ASSERT_NE(stoneView, nullptr);
    EXPECT_EQ(Text(*stoneView->itemCountText), "9");

    info.stage.Frames(2);
    const auto frame = info.stage.Draw();
    EXPECT_EQ(info.stage.Save(frame, "settlement_info.png"), "");
}

TEST(SettlementInformation, AWorldResetWhileShownLeavesTheNextWorldsEntitiesAlone) {
    InfoStage info;
    SettlementEntity& village = Village(info);
    info.items.CreateItem(village.Uid().Value, data::EItemType::Wheat, 5);
    info.SelectSettlement(village);
    ASSERT_EQ(info.Items().ResourcesInformationCollection().Count(), 1);
    // a load: every entity goes and the next world's take their objects
    info.stage.contexts.Settlement().Reset();
    info.stage.contexts.Item().Reset();
    SettlementEntity& loaded = info.NewSettlement("Loaded");
    ItemEntity& first = info.stage.contexts.Item().CreateEntity();
    struct Amounts final : ecs::generated::IAmountAddedListener {
        void OnAmountAdded(ItemEntity&, std::int32_t) override {}
    } theirs;
    first.AddAmountAddedListener(&theirs);
    ItemEntity& second = info.stage.contexts.Item().CreateEntity();
    info.stage.Press("[SettlementInformationView] Button - Close");
    EXPECT_TRUE(first.IsEnabled());
    EXPECT_TRUE(second.IsEnabled()) << "the panel's old listener entity is not destroyed twice";
    EXPECT_TRUE(first.HasAmountAddedListener()) << "another's listener stays";
    EXPECT_TRUE(loaded.IsEnabled());
}

GameEntity& Fighter(InfoStage& info) {
    GameEntity& u = info.NewUnit("Ada");
    u.AddHealth(35);
    u.AddMaxHealth(50);
    u.AddHunger(10);
    u.AddMaxHunger(40);
    u.AddAge(AgeDate(0, 5, 2));
    u.AddKills(4);
    u.AddExperience(30);
    u.AddNextLevelExperience(100);
    u.AddLevel(2);
    u.AddDamage(9);
    u.AddDefence(3);
    u.AddSpeed(2.6f);
    u.AddDodge(0.125f);
    u.AddAccuracy(0.8f);
    u.AddFriends(5);
    u.AddSprite(info.stage.Get<core::PixelSpriteCatalogue>().Find("unit_human_front"));
    return u;
}

TEST(UnitInformation, ShowsTheUnitAndFollowsItInTheFrameOfAChange) {
    InfoStage info;
    GameEntity& unit = Fighter(info);
    info.SelectUnit(unit);
    UnitInformationView& v = info.Unit();
    ASSERT_TRUE(v.IsShow());
    EXPECT_EQ(Text(v.UnitName()), "Ada");
    EXPECT_EQ(Text(v.HealthText()), "35/50");
    EXPECT_FLOAT_EQ(v.HealthBar().FillAmount(), 0.7f);
    EXPECT_EQ(Text(v.HungryText()), "10/40");
    EXPECT_FLOAT_EQ(v.HungryBar().FillAmount(), 0.25f);
    EXPECT_EQ(Text(v.AgeValue()), "2");
    EXPECT_EQ(Text(v.KillsValue()), "4");
    EXPECT_EQ(Text(v.HomeValue()), "-");
    EXPECT_EQ(Text(v.ExperienceValue()), "30/100");
    EXPECT_EQ(Text(v.LevelValue()), "2");
    EXPECT_EQ(Text(v.DamageLabel()), "9");
    EXPECT_EQ(Text(v.DefenceLabel()), "3");
    EXPECT_EQ(Text(v.SpeedLabel()), "3");
    EXPECT_EQ(Text(v.DodgeLabel()), "13%") << "one eighth: 12.5 rounds away from zero";
    EXPECT_EQ(Text(v.AccuracyLabel()), "80%");
    EXPECT_EQ(Text(v.FriendsLabel()), "5");
    EXPECT_EQ(v.UnitIcon().GetSprite(), unit.Sprite().Value);
    info.stage.Frames(1);
    const auto frame = info.stage.Draw();
    EXPECT_EQ(info.stage.Save(frame, "unit_info.png"), "");
    // the health bar's fill ends at 70 % of its track (the track's left end is 50 units right of the
    // 100-unit icon frame, which starts 20 units into the 600-unit window)
    const float trackLeft = 480 - 300 + 250 - 150;
    EXPECT_EQ(ScreensStage::At(frame, {trackLeft + 0.6f * 300, 640 - 100 - 70}),
              engine::render::Color::Hex(0xd64541));
    EXPECT_NE(ScreensStage::At(frame, {trackLeft + 0.8f * 300, 640 - 100 - 70}),
              engine::render::Color::Hex(0xd64541));

    // a hit: text and bar in the same frame; above the maximum the real numbers and a full bar
    unit.ReplaceHealth(20);
    info.Events();
    EXPECT_EQ(Text(v.HealthText()), "20/50");
    EXPECT_FLOAT_EQ(v.HealthBar().FillAmount(), 0.4f);
    unit.ReplaceMaxHealth(10);
    info.Events();
    EXPECT_EQ(Text(v.HealthText()), "20/10");
    EXPECT_FLOAT_EQ(v.HealthBar().FillAmount(), 1.0f);
    // joining a settlement shows its name; losing it keeps the last home
    SettlementEntity& village = info.NewSettlement("Oakford");
    unit.AddInSettlement(village.Uid().Value);
    info.Events();
    EXPECT_EQ(Text(v.HomeValue()), "Oakford");
    unit.RemoveInSettlement();
    info.Events();
    EXPECT_EQ(Text(v.HomeValue()), "Oakford");
    unit.ReplaceDodge(0.3f);
    unit.ReplaceLevel(3);
    info.Events();
    EXPECT_EQ(Text(v.DodgeLabel()), "30%");
    EXPECT_EQ(Text(v.LevelValue()), "3");

    info.stage.Press("[UnitInformationView] Button - Rename");
    EXPECT_EQ(Text(v.UnitName()), "Ada");
    info.stage.Press("[UnitInformationView] Button - Close");
    EXPECT_FALSE(v.IsShow());
    EXPECT_FALSE(unit.HasHealthAddedListener());
    EXPECT_FALSE(unit.HasGameDestroyedAddedListener());
}

TEST(UnitInformation, TheIconTakesTheEffectsMaterialAndReturnsToTheUnitsOwn) {
    InfoStage info;
    UnitInformationView& v = info.Unit();
    const std::shared_ptr<engine::render::Material> iconOwn = v.UnitIcon().GetMaterial();
    auto own = std::make_shared<engine::render::Material>("unit");
    auto effect = std::make_shared<engine::render::Material>("frozen");
    GameEntity& unit = Fighter(info);
    unit.AddDefaultMaterial(own);
    info.SelectUnit(unit);
    EXPECT_EQ(v.UnitIcon().GetMaterial(), own);
    unit.AddMaterial(effect);
    info.Events();
    EXPECT_EQ(v.UnitIcon().GetMaterial(), effect);
    unit.ReplaceDefaultMaterial(
        std::make_shared<engine::render::Material>("other"));  // the effect stays on top
    info.Events();
    EXPECT_EQ(v.UnitIcon().GetMaterial(), effect);
    unit.ReplaceDefaultMaterial(own);
    unit.RemoveMaterial();
    info.Events();
    EXPECT_EQ(v.UnitIcon().GetMaterial(), own);

    // a unit without a default material returns to the icon's own
    info.stage.Press("[UnitInformationView] Button - Close");
    GameEntity& plain = Fighter(info);
    plain.AddMaterial(effect);
    info.SelectUnit(plain);
    EXPECT_EQ(v.UnitIcon().GetMaterial(), effect);
    plain.RemoveMaterial();
    info.Events();
    EXPECT_EQ(v.UnitIcon().GetMaterial(), iconOwn);
}

TEST(UnitInformation, ADeathFreezesThePanelAndAnEarlierUnitsDeathLeavesTheNextAlone) {
    InfoStage info;
    UnitInformationView& v = info.Unit();
    GameEntity& a = Fighter(info);
    info.SelectUnit(a);
    info.stage.Press("[UnitInformationView] Button - Close");
    GameEntity& b = Fighter(info);
    b.ReplaceName("Bo");
    info.SelectUnit(b);
    info.DestroyAndClean(a);
    b.ReplaceHealth(30);
    info.Events();
    EXPECT_EQ(Text(v.UnitName()), "Bo");
    EXPECT_EQ(Text(v.HealthText()), "30/50");

    // B dies: its panel stays open with its last values, and the next entity on its object is not followed
    b.ReplaceHealth(0);
    info.DestroyAndClean(b);
    EXPECT_TRUE(v.IsShow());
    EXPECT_EQ(Text(v.HealthText()), "0/50");
    GameEntity& c = Fighter(info);
    c.ReplaceName("Cy");
    info.Events();
    c.ReplaceHealth(1);
    info.Events();
    EXPECT_EQ(Text(v.UnitName()), "Bo");
    EXPECT_EQ(Text(v.HealthText()), "0/50");
    EXPECT_FALSE(c.HasHealthAddedListener());

    // shown again for a unit that is gone: nothing changes and nothing fails
    info.stage.Press("[UnitInformationView] Button - Close");
    info.input.CurrentUnit(ecs::core::Uid(4242));
    info.Open(UnitInformationWindow::kName);
    EXPECT_TRUE(v.IsShow());
    EXPECT_EQ(Text(v.UnitName()), "Bo");
}

}  // namespace
}  // namespace terrarch::ui::screens::test

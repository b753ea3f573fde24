// The rules engine: records nest to the left from a true rule, evaluation short-circuits with a record's
// own rule before its children, missing factories and bad comparison values fail loudly; the variables
// bag and the appliers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/data/building_upgrades.hpp"
#include "game/data/database_set.hpp"
#include "game/world/settlements/rules/rule_base.hpp"
#include "game/world/settlements/rules/rules.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EComparisonType;
using data::ERuleType;
using data::RuleVo;

// Test rules are SettlersCount records whose json is {"count": n}: true when n is odd. Each evaluation is
// logged by its n, so the order and the short circuit show.
struct CountVariable {
    std::int32_t count = 0;
    TERRARCH_FIELDS(CountVariable, count)
};

class OddCountRule final : public ARule<CountVariable> {
  public:
    OddCountRule(RuleVo vo, std::vector<int>& log) : ARule(std::move(vo)), log_(log) {}
    bool Match() override {
        const int n = Variable()->count;
        log_.push_back(n);
        return n % 2 == 1;
    }
    std::shared_ptr<CountVariable> Read() const { return Variable(); }

  private:
    std::vector<int>& log_;
};

class OddCountRuleFactory final : public ISpecialRuleFactory {
  public:
    explicit OddCountRuleFactory(std::vector<int>& log) : log_(log) {}
    ERuleType Type() const override { return ERuleType::SettlersCount; }
    RulePtr Create(const RuleVo& vo) override { return std::make_unique<OddCountRule>(vo, log_); }

  private:
    std::vector<int>& log_;
};

RuleVo Count(int n, EComparisonType next = EComparisonType::And, EComparisonType withChildren = EComparisonType::And,
             std::vector<RuleVo> children = {}) {
    RuleVo vo;
    vo.type = ERuleType::SettlersCount;
    vo.json = fmt::format(R"({{"count": {}}})", n);
    vo.comparisonRules = withChildren;
    vo.rules = std::move(children);
    vo.comparisonType = next;
    return vo;
}

class Rules : public ::testing::Test {
  protected:
    std::vector<int> log;
    NoneRuleFactory none;
    OddCountRuleFactory counts{log};
    RuleFactory factory{{&none, &counts}};
    RuleMatcher matcher{factory};

    bool Match(const std::vector<RuleVo>& records) { return matcher.Match(records); }
};

TEST_F(Rules, CombineToTheLeftAndNeverUseTheLastComparison) {
    EXPECT_TRUE(Match({}));
    EXPECT_TRUE(Match({RuleVo{}}));  // a None record
    EXPECT_TRUE(Match({RuleVo{}, RuleVo{}}));

    struct Case {
        std::vector<RuleVo> records;
        bool expected;
        std::vector<int> evaluated;
    };
    const Case cases[] = {
        // (true and A) or B: B alone suffices
        {{Count(2, EComparisonType::Or), Count(3)}, true, {2, 3}},
        {{Count(1, EComparisonType::Or), Count(4)}, true, {1}},
        {{Count(2, EComparisonType::Or), Count(4)}, false, {2, 4}},
        // ((true and A) or B) and C: C is still required
        {{Count(2, EComparisonType::Or), Count(3, EComparisonType::And), Count(4)}, false, {2, 3, 4}},
        // ((true and A) and B) or C: not A and (B or C)
        {{Count(2), Count(3, EComparisonType::Or), Count(5)}, true, {2, 5}},
        // the last record's own comparison is unused: Or on it does not rescue a failure
        {{Count(2, EComparisonType::Or)}, false, {2}},
        // an And skips its second rule after a failure
        {{Count(2), Count(3)}, false, {2}},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(Match(c.records), c.expected) << ::testing::PrintToString(c.evaluated);
        EXPECT_EQ(log, c.evaluated);
    }
}

TEST_F(Rules, ARecordsOwnRuleComesBeforeItsChildren) {
    // own Or children: true when either holds, the children not asked after the own rule holds
    EXPECT_TRUE(Match({Count(1, EComparisonType::And, EComparisonType::Or, {Count(2)})}));
    EXPECT_EQ(log, (std::vector<int>{1}));
    log.clear();
    EXPECT_FALSE(Match({Count(2, EComparisonType::And, EComparisonType::Or, {Count(4), Count(5)})}));
    EXPECT_EQ(log, (std::vector<int>{2, 4}));  // 4 fails, so its And skips 5
    log.clear();
    EXPECT_TRUE(Match({Count(2, EComparisonType::And, EComparisonType::Or,
                             {Count(4, EComparisonType::Or), Count(5)})}));
    EXPECT_EQ(log, (std::vector<int>{2, 4, 5}));
    log.clear();
    EXPECT_FALSE(Match({Count(1, EComparisonType::And, EComparisonType::And, {Count(3), Count(6)})}));
    EXPECT_EQ(log, (std::vector<int>{1, 3, 6}));
}

TEST_F(Rules, AMissingFactoryOrComparisonFailsWhileParsing) {
    RuleVo learn;
    learn.type = ERuleType::LearnTech;
    try {
        matcher.Parse(std::vector<RuleVo>{RuleVo{}, learn});
        FAIL() << "LearnTech has no factory";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[RuleFactory] No factory for rule type LearnTech");
    }
    // the children are parsed too
    RuleVo parent;
    parent.rules = {learn};
    EXPECT_THROW(matcher.Match(std::vector<RuleVo>{parent}), std::runtime_error);

    RuleVo odd;
    odd.comparisonRules = static_cast<EComparisonType>(7);
    try {
        matcher.Parse(std::vector<RuleVo>{odd});
        FAIL() << "7 is no comparison";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("comparisonType"), std::string::npos) << e.what();
    }
    RuleVo oddNext;
    oddNext.comparisonType = static_cast<EComparisonType>(2);
    EXPECT_NO_THROW(matcher.Parse(std::vector<RuleVo>{oddNext}));  // the last comparison is never read
    EXPECT_THROW(matcher.Parse(std::vector<RuleVo>{oddNext, RuleVo{}}), std::out_of_range);
}

TEST_F(Rules, TheFirstFactoryOfATypeWinsAndTheVariableIsReadAnew) {
    OddCountRuleFactory second{log};
    RuleFactory twice{{&counts, &second, &none}};
    RuleVo vo = Count(3);
    auto rule = twice.Create(vo);
    auto* odd = dynamic_cast<OddCountRule*>(rule.get());
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->Read()->count, 3);
    EXPECT_NE(odd->Read(), odd->Read());  // a new record at each read
    EXPECT_THROW(RuleFactory({}).Create(RuleVo{}), std::runtime_error);
}

TEST(RuleVariables, ParametersHoldTheOwnerAndAppliersRunInOrder) {
    Parameters::Builder builder;
    builder.AddOwner(ecs::core::Uid(42));
    const Parameters parameters = builder.Build();
    ASSERT_TRUE(parameters.Has<OwnerVariable>());
    ASSERT_NE(parameters.Get<OwnerVariable>(), nullptr);
    EXPECT_EQ(std::any_cast<ecs::core::Uid>(parameters.Get<OwnerVariable>()->Get()), ecs::core::Uid(42));
    EXPECT_THROW(builder.AddOwner(ecs::core::Uid(7)), std::invalid_argument);
    EXPECT_FALSE(Parameters().Has<OwnerVariable>());
    EXPECT_THROW(Parameters().Get<OwnerVariable>(), std::out_of_range);

    std::vector<int> order;
    auto first = std::make_shared<Applier>(
        std::vector<std::function<void()>>{[&] { order.push_back(1); }, nullptr, [&] { order.push_back(2); }});
    auto second = std::make_shared<Applier>(std::vector<std::function<void()>>{[&] { order.push_back(3); }});
    AppliersArray({first, nullptr, second, first}).Apply();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST(ShippedRules, EveryUpgradeRuleMatches) {
    const auto tables = data::StaticDatabases::Load(data::DefaultDataFolder());
    NoneRuleFactory none;
    RuleFactory factory{{&none}};
    RuleMatcher matcher{factory};
    int lists = 0;
    for (const auto& building : tables->buildingUpgrades->GetUpgradeRules())
        for (const auto& level : building.levels) {
            ++lists;
            EXPECT_TRUE(matcher.Match(tables->buildingUpgrades->GetRules(building.type, level.level)))
                << core::EnumToString(building.type) << " level " << level.level;
        }
    EXPECT_GT(lists, 0);
}

}  // namespace
}  // namespace terrarch::world::settlements

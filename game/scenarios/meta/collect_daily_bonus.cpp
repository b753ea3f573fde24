// The daily bonus over ten days of play: each day the game starts with the clock one day further, the bonus
// window lists the week with the days taken completed, today's available and the rest not yet, taking
// today's day pays exactly the coins and energy the daily-bonus table lists for that day number, and the
// window closes again.
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scenario/scenario.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/tile_type.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/expect.hpp"
#include "game/scenarios/harness/fakes_meta.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"
#include "game/ui/screens/bonus_types.hpp"
#include "game/ui/screens/daily_bonus_tab.hpp"
#include "game/ui/screens/bonus_window.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;
using progression::EBonusState;

namespace {

/// The state of the sprite changer of the collect button that the take button belongs to.
EBonusState ButtonState(engine::ui::Button& button) {
    engine::scene::Transform* parent = button.GetGameObject().GetTransform().Parent();
    auto* changer = parent ? parent->GetGameObject().GetComponent<ui::screens::DailyBonusButtonSpriteChanger>()
                           : nullptr;
    if (!changer) throw std::runtime_error("[CollectDailyBonusTest] The take button has no sprite changer");
    return changer->CurrentState();
}

}  // namespace

class CollectDailyBonusTest final : public AGameTest {
  public:
    static constexpr int kDays = 10;

    /// The take button of a week position counted from 0: "...Take1" for position 0.
    static std::string GetTakeButtonName(int index) {
        return ui::screens::DailyBonusView::BUTTON_NAME + std::to_string(index + 1);
    }

    Routine DailyBonus_CollectForEveryDay_Success() {
        for (int day = 0; day < kDays; ++day) {
            _dateTimeProvider->Offset = std::chrono::hours(24 * day);
            co_yield TestUtils::RunGame();
            co_yield engine::scenario::NextFrame{};
            co_yield TestUtils::Press("[MenuView] Button - Bonus");
            co_yield TestUtils::AssertUiViewActive<ui::screens::BonusView>();
            co_yield TestUtils::AssertToggle("[BonusView] Toggle - DailyBonus", true);

            const int position = day % 7;
            for (int j = 0; j < 7; ++j) {
                const EBonusState expected = j < position    ? EBonusState::Completed
                                             : j == position ? EBonusState::Available
                                                             : EBonusState::NonAvailable;
                Routine state = TestUtils::AssertObjectActiveComponentState<engine::ui::Button>(
                    GetTakeButtonName(j), [expected](engine::ui::Button& b) { return ButtonState(b) == expected; });
                co_yield std::move(state);
            }

            // the day number, not the week position: day 7 pays the eighth record
            const data::DailyBonusVariablesVo& record = TestUtils::Get<data::IDailyBonusDatabase>().GetByDayNumber(day);
            std::int32_t coinReward = 0;
            std::int32_t energyReward = 0;
            for (const data::Reward& reward : record.rewards) {
                if (reward.currencyRewardType == data::ECurrencyRewardType::Coin) coinReward += reward.value;
                if (reward.currencyRewardType == data::ECurrencyRewardType::Energy) energyReward += reward.value;
            }
            auto& balance = TestUtils::Get<persistence::IBalanceState>();
            const std::int32_t coinsBefore = balance.Coins().Value();
            const std::int32_t energyBefore = balance.Energy().Value();

            co_yield TestUtils::Press(GetTakeButtonName(position));
            TestUtils::ExpectEqual("coins gained on day " + std::to_string(day), coinReward,
                                   balance.Coins().Value() - coinsBefore);
            TestUtils::ExpectEqual("energy gained on day " + std::to_string(day), energyReward,
                                   balance.Energy().Value() - energyBefore);

            co_yield TestUtils::AssertObjectActive("[BonusView] Button - Close");
            co_yield TestUtils::Press("[BonusView] Button - Close");

            _dailyBonusState->CurrentDayIndex(_dailyBonusState->CurrentDayIndex() + 1);
            TestUtils::ClearContexts();
            co_yield engine::scenario::NextFrame{};
        }
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(8, data::ETileType::Forest);
        _dateTimeProvider = std::make_shared<Mock::DateTimeProvider>();
        core::ResourceSubstitute::AddSubstitute<ecs::core::IDateTimeProvider>(_dateTimeProvider);
        _dailyBonusState = std::make_shared<Mock::DailyBonusState>();
        core::ResourceSubstitute::AddSubstitute<persistence::IDailyBonusState>(_dailyBonusState);
    }

  private:
    std::shared_ptr<Mock::DateTimeProvider> _dateTimeProvider;
    std::shared_ptr<Mock::DailyBonusState> _dailyBonusState;
};

TERRARCH_SCENARIO("meta", CollectDailyBonusTest, DailyBonus_CollectForEveryDay_Success, 0);

}  // namespace terrarch::scenarios::meta

// The era-progress bar through a whole era of its own small task set: slot-machine spins and a tool use
// complete the tasks, a reward window follows each reward step, the bar and its reward marker survive
// restarts (one with the slot-machine window open), and the next era starts the bar again from 0.
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/json_fields.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_era.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/era_progress_views.hpp"

namespace terrarch::scenarios::era_progress_bar {

using namespace harness;
using data::EEraType;
using engine::scenario::WaitForSeconds;
namespace Meta = TestUtils::MetaElements;

namespace ExecuteEraTasksForNewEraTestInitialData {

namespace {
data::EraRewardRequirement CoinStep(std::int32_t requirement) {
    return {requirement, {data::Reward{data::ERewardType::Currency, data::ECurrencyRewardType::Coin, 10}}};
}
template <typename TVariable>
data::EraTaskExecuteSettings Task(data::EEraTaskType type, data::EEraTaskStrategy strategy,
                                  const TVariable& variables) {
    return {type, strategy, data::WriteJsonValue(variables).dump()};
}
}  // namespace

/// Two reward steps in Prehistoric, one in Primal.
const std::vector<data::EraRewardVariablesVo>& EraTaskBarVariablesVo() {
    static const std::vector<data::EraRewardVariablesVo> rows{
        {EEraType::Prehistoric, {CoinStep(1), CoinStep(2)}},
        {EEraType::Primal, {CoinStep(1)}},
    };
    return rows;
}

/// Prehistoric: earn a coin, spend two energy, place a chicken; Primal: earn a coin, spend two energy.
const std::vector<data::EraTaskVariablesVo>& EraTaskVariables() {
    using data::EEraTaskStrategy;
    using data::EEraTaskType;
    static const std::vector<data::EraTaskVariablesVo> rows{
        {EEraType::Prehistoric,
         {Task(EEraTaskType::EarnCoinsAmount, EEraTaskStrategy::EarnCoins, data::EarnCoinsTaskVariable(1)),
          Task(EEraTaskType::SlotSpendEnergy, EEraTaskStrategy::SpendEnergy,
               data::SpendEnergyTaskVariable(2)),
          Task(EEraTaskType::ToolUseBug, EEraTaskStrategy::UseTool,
               data::UseToolTaskVariable(data::EToolType::Chicken, 1))}},
        {EEraType::Primal,
         {Task(EEraTaskType::EarnCoinsAmount, EEraTaskStrategy::EarnCoins, data::EarnCoinsTaskVariable(1)),
          Task(EEraTaskType::SlotSpendEnergy, EEraTaskStrategy::SpendEnergy,
               data::SpendEnergyTaskVariable(2))}},
    };
    return rows;
}

}  // namespace ExecuteEraTasksForNewEraTestInitialData

class ExecuteEraTasksForNewEraTest final : public AGameTest {
  public:
    Routine EraTaskBar_ExecuteForNewEra_Success() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::AssertUiViewActive<ui::screens::EraProgressView>(2);
        co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 0, 2);
        co_yield TestUtils::AssertUiViewActive<ui::screens::BonusButtonView>(2);

        co_yield Spin();
        co_yield TestUtils::Press(kSlotsClose);
        co_yield Meta::SkipEraRewardView();
        co_yield WaitForSeconds{1};
        co_yield RewardMarkerTaken();
        co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 1, 2);

        TestUtils::ClearContexts();
        co_yield TestUtils::RunGame();
        co_yield RewardMarkerTaken();
        co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 1, 2);
        co_yield TestUtils::AssertUiViewActive<ui::screens::BonusButtonView>(2);

        // a restart with the slot-machine window still open
        co_yield Spin();
        TestUtils::ClearContexts();
        co_yield TestUtils::RunGame();
        co_yield Meta::SkipEraRewardView();
        co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 2, 2);

        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(data::EToolType::Chicken);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield WaitForSeconds{3};
        co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 3, 2);

        TestUtils::Get<persistence::ITechnologiesState>().IsNewEraAvailable().Set(true);
        co_yield TestUtils::Press("[MenuView] Button -Technologies");
        co_yield TestUtils::Press("[TechnologiesView] Button - Era");
        co_yield TestUtils::Press("[TechnologiesView] Button - Close");
        co_yield WaitForSeconds{1};
        co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 0, 2);

        const std::size_t expected =
            TestUtils::Get<data::IEraTaskDatabase>().GetByEra(EEraType::Primal).size();
        const std::size_t actual = TestUtils::Get<persistence::IEraTaskState>().EraTasks().Count();
        if (expected != actual)
            throw std::runtime_error(
                fmt::format("[ExecuteEraTasksForNewEraTest] Era tasks of Primal: Expected: {}, but was: {}",
                            expected, actual));
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(16, data::ETileType::GroundPlain);
        _eraRewardsDatabase = std::make_shared<Mock::EraRewardsDatabase>(
            ExecuteEraTasksForNewEraTestInitialData::EraTaskBarVariablesVo());
        core::ResourceSubstitute::AddSubstitute<data::IEraRewardsDatabase>(_eraRewardsDatabase);
        _eraTaskDatabase = std::make_shared<Mock::EraTaskDatabase>(
            ExecuteEraTasksForNewEraTestInitialData::EraTaskVariables());
        core::ResourceSubstitute::AddSubstitute<data::IEraTaskDatabase>(_eraTaskDatabase);
    }

  private:
    static constexpr const char* kSlotsClose = "[SlotsView] Button - Close";

    /// Opens the slot machine, spins once and lets the spin end.
    static Routine Spin() {
        co_yield TestUtils::Press("[MenuView] Button - SlotMachine");
        co_yield TestUtils::Press("[SlotsView] Button - Spin");
        co_yield WaitForSeconds{3};
    }

    /// The first reward step's marker faded out: its reward was taken.
    static Routine RewardMarkerTaken() {
        return TestUtils::AssertObjectActiveComponentState<engine::ui::CanvasGroup>(
            std::string(ui::screens::AProgressView::REWARD_ITEM_VIEW_NAME) + "0",
            [](engine::ui::CanvasGroup& group) { return group.Alpha() == 0; });
    }

    std::shared_ptr<Mock::EraRewardsDatabase> _eraRewardsDatabase;
    std::shared_ptr<Mock::EraTaskDatabase> _eraTaskDatabase;
};

TERRARCH_SCENARIO("era_tasks", ExecuteEraTasksForNewEraTest, EraTaskBar_ExecuteForNewEra_Success, 0);

}  // namespace terrarch::scenarios::era_progress_bar

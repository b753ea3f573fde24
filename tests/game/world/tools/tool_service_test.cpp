// The tool service: selections that change nothing report false and do nothing else; analytics of changes.
#include "game/world/tools/contracts/tool_service.hpp"

#include "tests/game/world/tools/tools_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using ToolService = ToolsFixture;

// SetTool depends on an earlier SelectToolCategory: the same call for Sand fails before it and
// succeeds after it. Both methods return true only when something changed, and the analytics and
// the change stream follow that result.
TEST_F(ToolService, SetToolNeedsACategoryAndThenSendsTheToolUnderItsCategory) {
    std::vector<std::optional<EToolType>> changes;
    auto subscription = toolService.OnToolChange().Subscribe([&](std::optional<EToolType> t) { changes.push_back(t); });

    // Without a category the call must leave no trace: no Tool component, no analytics event and
    // no published change.
    EXPECT_FALSE(toolService.SetTool(EToolType::Sand));
    EXPECT_EQ(toolService.CurrentTool(), std::nullopt);
    EXPECT_FALSE(contexts.Input().HasTool());
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(changes.empty());

    EXPECT_TRUE(toolService.SelectToolCategory(EToolCategory::Unit));
    // Choosing the same category again is no change; the analytics list below shows it sent
    // nothing.
    EXPECT_FALSE(toolService.SelectToolCategory(EToolCategory::Unit));
    // any tool is accepted, whatever the category
    EXPECT_TRUE(toolService.SetTool(EToolType::Sand));
    EXPECT_FALSE(toolService.SetTool(EToolType::Sand));

    EXPECT_EQ(contexts.Input().ToolCategory().Value, EToolCategory::Unit);
    EXPECT_EQ(contexts.Input().Tool().Value, EToolType::Sand);
    // The second event uses the category name as its key. Sand stands under Landscape in the tool
    // table but is sent under Unit, because the selected category counts and not the table's.
    EXPECT_EQ(analytics.Of("game.tool"), (std::vector<AnalyticsParameters>{
                                             {{"category", std::string("Unit")}},
                                             {{"Unit", std::string("Sand")}},
                                         }));
    // Only tools go through this stream; selecting the category added no entry.
    EXPECT_EQ(changes, (std::vector<std::optional<EToolType>>{EToolType::Sand}));
    EXPECT_EQ(toolService.CurrentToolExecutionEvent(), ETouchState::Begin | ETouchState::Drag);
    EXPECT_TRUE(toolService.IsToolUseBrush(EToolType::Sand));
    // The answer comes from the record of the tool passed in: Sand is current, yet Human gives its
    // own value.
    EXPECT_FALSE(toolService.IsToolUseBrush(EToolType::Human));
}

TEST_F(ToolService, RemoveToolOfTheCurrentToolMakesOneStopRequestAndPublishesNone) {
    toolService.SelectToolCategory(EToolCategory::Landscape);
    toolService.SetTool(EToolType::Sand);
    std::vector<std::optional<EToolType>> changes;
    auto subscription = toolService.OnToolChange().Subscribe([&](std::optional<EToolType> t) { changes.push_back(t); });

    // Human is not the current tool, so the call is refused and makes no stop request.
    EXPECT_FALSE(toolService.RemoveTool(EToolType::Human));
    EXPECT_EQ(StopRequests(), 0u);
    EXPECT_TRUE(toolService.RemoveTool(EToolType::Sand));
    EXPECT_FALSE(toolService.RemoveTool(EToolType::Sand));

    ASSERT_EQ(StopRequests(), 1u);
    // The request is an input entity that carries the removed tool's type. Reading back() relies
    // on GetEntities listing that entity last.
    EXPECT_EQ(InputEntities().back()->StopUseTool().ToolType, EToolType::Sand);
    EXPECT_FALSE(contexts.Input().HasTool());
    // RemoveTool keeps the category, so another tool can be set at once; RemoveCurrentTool drops
    // it.
    EXPECT_EQ(toolService.CurrentToolCategory(), EToolCategory::Landscape);
    EXPECT_EQ(changes, (std::vector<std::optional<EToolType>>{std::nullopt}));
    // the removed tool's record still answers the touch questions
    EXPECT_TRUE(toolService.CanUseTool(ETouchState::Drag));
    EXPECT_TRUE(toolService.IsStopUseTool(ETouchState::End));
}

TEST_F(ToolService, RemoveCurrentToolClearsBothOnlyWhenAToolIsSet) {
    toolService.SelectToolCategory(EToolCategory::Unit);
    // With no tool set this does nothing at all, so the category stays selected.
    toolService.RemoveCurrentTool();
    EXPECT_EQ(toolService.CurrentToolCategory(), EToolCategory::Unit);

    toolService.SetTool(EToolType::Human);
    toolService.RemoveCurrentTool();
    EXPECT_EQ(toolService.CurrentTool(), std::nullopt);
    EXPECT_EQ(toolService.CurrentToolCategory(), std::nullopt);
    EXPECT_EQ(StopRequests(), 1u);
    EXPECT_FALSE(toolService.SetTool(EToolType::Sand));  // no category any more
}

TEST_F(ToolService, TouchPhasesAnswerFromTheLastRecordSet) {
    // Before the first SetTool there is no record to ask, so the phase is empty and both questions
    // answer false instead of failing.
    EXPECT_EQ(toolService.CurrentToolExecutionEvent(), std::nullopt);
    EXPECT_FALSE(toolService.CanUseTool(ETouchState::End));
    EXPECT_FALSE(toolService.IsStopUseTool(ETouchState::End));

    toolService.SelectToolCategory(EToolCategory::Landscape);
    toolService.SetTool(EToolType::Sand);
    struct Case {
        ETouchState state;
        bool use;
        bool stop;
    };
    // Sand is used on Begin or Drag and stops on End. The last row combines phases: Drag with End
    // still counts as a use, and is then not a stop, although End is part of it.
    const std::vector<Case> sand{{ETouchState::Begin, true, false},
                                 {ETouchState::Drag, true, false},
                                 {ETouchState::End, false, true},
                                 {ETouchState::Update, false, false},
                                 {ETouchState::Drag | ETouchState::End, true, false}};
    for (const Case& c : sand) {
        EXPECT_EQ(toolService.CanUseTool(c.state), c.use) << static_cast<int>(c.state);
        EXPECT_EQ(toolService.IsStopUseTool(c.state), c.stop) << static_cast<int>(c.state);
    }
    // The new tool's record replaces Sand's, so the answers flip: End now uses the tool and Drag
    // does not.
    toolService.SetTool(EToolType::Human);
    EXPECT_TRUE(toolService.CanUseTool(ETouchState::End));
    EXPECT_FALSE(toolService.CanUseTool(ETouchState::Drag));
}

TEST_F(ToolService, AToolWithoutRecordFailsWithTheDatabaseError) {
    toolService.SelectToolCategory(EToolCategory::Unit);
    // A category is already selected, so Turtle's absent record is the only thing that can make
    // these calls fail.
    EXPECT_THROW(toolService.IsToolUseBrush(EToolType::Turtle), std::runtime_error);
    EXPECT_THROW(toolService.SetTool(EToolType::Turtle), std::runtime_error);
}

}  // namespace
}  // namespace terrarch::world::tools::test

// The tutorial service: steps numbered by their order, the lookups by number and their errors, and the
// completion saved as the file "tutorial" with the running version before the subscribers hear of it.
#include "game/progression/tutorial/tutorial_service.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bt/behaviour_tree.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/progression/contracts/tutorial_step_factory.hpp"
#include "game/progression/tutorial/tutorial_dao.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::progression {
namespace {

// A step that has only a name and a number. Its Create gives no tree, so it suits tests that look
// steps up but never run them.
class NamedStep final : public ITutorialStepFactory {
  public:
    explicit NamedStep(std::string name) : name_(std::move(name)) {}
    std::int32_t Index() const override { return index_; }
    void SetIndex(std::int32_t index) override { index_ = index; }
    const std::string& Name() const override { return name_; }
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity&) override { return nullptr; }

  private:
    std::string name_;
    // Stays -1 until someone numbers the step, so an index of 0 or more shows that SetIndex was
    // called.
    std::int32_t index_ = -1;
};

class FixedVersion final : public persistence::IAppVersionService {
  public:
    // The same three numbers must turn up in the saved file that the saving test compares.
    persistence::Version GetVersion() const override { return {1, 4, 2}; }
};

// The service with all it depends on. Members are built from top to bottom and destroyed in
// reverse, so the folder exists before the DAO that works in it, and the steps and version outlive
// the service; keep this order.
struct Service {
    app::testing::TempDataFolder folder{app::testing::TempDataFolder::EStart::FirstStart};
    persistence::PrivateDataFolder privateFolder{folder.Path()};
    Impls::TutorialDao dao{privateFolder};
    FixedVersion version;
    // Held by pointer so that each step keeps its address while the vector grows; the raw pointers
    // handed to the service depend on that.
    std::vector<std::unique_ptr<NamedStep>> steps;
    std::unique_ptr<Impls::TutorialService> service;

    explicit Service(std::vector<std::string> names) {
        std::vector<ITutorialStepFactory*> factories;
        for (auto& name : names) {
            steps.push_back(std::make_unique<NamedStep>(name));
            factories.push_back(steps.back().get());
        }
        // Construction alone numbers the steps: the tests read their indices without calling
        // anything else first.
        service = std::make_unique<Impls::TutorialService>(version, dao, factories);
    }
};

TEST(TutorialService, NumbersItsStepsInOrderAndWalksThemByNumber) {
    Service s({"hello", "middle", "end"});
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(s.steps[static_cast<std::size_t>(i)]->Index(), i);
    EXPECT_EQ(s.service->GetFirstTutorialStep(), s.steps[0].get());
    // The argument is the number of the step before the wanted one: 0 gives "middle", 1 gives
    // "end".
    EXPECT_EQ(&s.service->GetNextTutorialStepFactory(0), s.steps[1].get());
    EXPECT_EQ(&s.service->GetNextTutorialStepFactory(1), s.steps[2].get());
    EXPECT_FALSE(s.service->IsLastStep(1));
    EXPECT_TRUE(s.service->IsLastStep(2));
}

TEST(TutorialService, AnUnknownNumberOrTheSuccessorOfTheLastIsAnError) {
    Service s({"hello", "end"});
    try {
        // With two steps the numbers are 0 and 1, so 7 matches none and is reported with the
        // service's own message.
        s.service->GetNextTutorialStepFactory(7);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[TutorialService] No tutorial steps");
    }
    // Number 1 does exist but nothing follows it, which is a different exception: out_of_range is
    // a logic_error, so a handler for runtime_error does not catch it.
    EXPECT_THROW(s.service->GetNextTutorialStepFactory(1), std::out_of_range);
}

TEST(TutorialService, WithoutStepsThereIsNoFirstAndNoLast) {
    Service s({});
    // Having no steps is a valid state here, answered with null rather than an exception as in the
    // lookup by number.
    EXPECT_EQ(s.service->GetFirstTutorialStep(), nullptr);
    EXPECT_FALSE(s.service->IsLastStep(0));
}

TEST(TutorialService, SavingWritesTheVersionThenTellsAndEndsTheFirstStart) {
    Service s({"hello"});
    EXPECT_TRUE(s.service->IsFirstStart());
    int told = 0;
    bool savedWhenTold = false;
    // The file is looked for inside the callback because a check after the save could not tell
    // whether the writing or the telling came first. The returned subscription is kept in a
    // variable so that it lasts through the save.
    auto subscription = s.service->CompleteTutorialObservable().Subscribe([&](engine::rx::Unit) {
        ++told;
        savedWhenTold = std::filesystem::exists(s.folder.Path() / "tutorial");
    });
    s.service->SaveCompleteTutorial();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(savedWhenTold);
    // The same instance changes its answer at once, without being built anew.
    EXPECT_FALSE(s.service->IsFirstStart());
    std::ifstream file(s.folder.Path() / "tutorial");
    std::stringstream text;
    text << file.rdbuf();
    // The whole text is compared, so key order and the absence of spaces are part of the expected
    // format.
    EXPECT_EQ(text.str(), R"({"version":{"major":1,"minor":4,"patch":2}})");
    // a later service over the same folder: past the tutorial
    Impls::TutorialDao again(s.privateFolder);
    // A new DAO and a service without steps share only the folder and the version with the first,
    // so the answer has to come from the saved file.
    Impls::TutorialService later(s.version, again, {});
    EXPECT_FALSE(later.IsFirstStart());
}

}  // namespace
}  // namespace terrarch::progression

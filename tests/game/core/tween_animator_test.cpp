// The tween animator: registration, switching states, stopping and activation.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/tween_animator.hpp"

namespace terrarch::core {
namespace {

/// Records what the animator asks of it.
class RecordingAnimation final : public IAnimation {
  public:
    // The journal is shared by reference, so calls to different animations appear in one common
    // order. It must outlive the animation.
    RecordingAnimation(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    bool IsComplete() const override { return complete; }
    ICompletable& OnComplete() override { return completion; }
    void Play() override { journal_.push_back("play " + name_); }
    // Records the call but leaves complete as it is, so the animator goes on seeing a running
    // animation until a test sets the flag.
    void Stop() override { journal_.push_back("stop " + name_); }

    bool complete = false;
    Completable completion;

  private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// Members are initialised in the order they are declared: Add needs both the journal and the
// animator, so idle and moving have to come after them. Destruction runs the other way round, and
// the animator with its animations goes before the journal.
struct TweenAnimatorTest : ::testing::Test {
    std::vector<std::string> journal;
    std::vector<std::string> infos;
    engine::app::Connection sink =
        engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view line) {
            if (level == engine::app::LogLevel::Info) infos.emplace_back(line);
        });
    TweenAnimator animator;
    // Borrowed pointers; the animator owns both animations.
    RecordingAnimation* idle = Add("Idle");
    RecordingAnimation* moving = Add("Moving");

    RecordingAnimation* Add(const std::string& name) {
        auto animation = std::make_unique<RecordingAnimation>(name, journal);
        // Taken before the move below, which leaves the unique_ptr empty.
        RecordingAnimation* raw = animation.get();
        animator.AddState(name, std::move(animation));
        return raw;
    }
    using Journal = std::vector<std::string>;
};

TEST_F(TweenAnimatorTest, InactivePlaysNothing) {
    // Play returns a reference, so an inactive animator answers with the shared empty animation
    // and the caller needs no null check.
    EXPECT_EQ(&animator.Play("Idle"), &TweenAnimator::Animation::Empty());
    animator.Stop();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(animator.Current(), nullptr);
}

TEST_F(TweenAnimatorTest, PlayStopsThePreviousStateFirst) {
    animator.SetActive(true);
    EXPECT_EQ(&animator.Play("Moving"), moving);
    EXPECT_EQ(&animator.Play("Idle"), idle);
    // The old state is stopped before the new one starts, so two animations do not drive the same
    // object at once.
    EXPECT_EQ(journal, (Journal{"play Moving", "stop Moving", "play Idle"}));
}

TEST_F(TweenAnimatorTest, ACompleteAnimationIsNotStopped) {
    animator.SetActive(true);
    animator.Play("Moving");
    // Marks the animation as finished by itself, so the switch below has nothing to stop. Idle
    // stays incomplete and is still stopped.
    moving->complete = true;
    animator.Play("Idle");
    animator.Stop();
    EXPECT_EQ(journal, (Journal{"play Moving", "play Idle", "stop Idle"}));
}

TEST_F(TweenAnimatorTest, AnUnknownStateStopsTheCurrentOneAndPlaysNothing) {
    animator.SetActive(true);
    animator.Play("Idle");
    EXPECT_EQ(&animator.Play("Swimming"), &TweenAnimator::Animation::Empty());
    // The running state is stopped even though nothing takes its place.
    EXPECT_EQ(journal, (Journal{"play Idle", "stop Idle"}));
    EXPECT_EQ(infos, (Journal{"[TweenAnimator No state with name Swimming]"}));
    // the stopped state stays current, so a later Stop asks it again
    animator.Stop();
    EXPECT_EQ(journal.back(), "stop Idle");
}

TEST(TweenAnimatorEmpty, AnAnimatorWithoutStatesLogsAndPlaysNothing) {
    std::vector<std::string> infos;
    auto sink =
        engine::app::Log::AddSink([&](engine::app::LogLevel, std::string_view m) { infos.emplace_back(m); });
    TweenAnimator animator;
    animator.SetActive(true);
    EXPECT_EQ(&animator.Play("Idle"), &TweenAnimator::Animation::Empty());
    // An animator with no states at all reports this line instead of the "No state with name" one.
    EXPECT_EQ(infos, (std::vector<std::string>{
                         "[TweenAnimator] _animations == null || _animations.Count < 1; State name = Idle"}));
}

TEST_F(TweenAnimatorTest, ADuplicateStateThrows) {
    // Written as try and catch because the message is checked too, which EXPECT_THROW cannot do.
    try {
        Add("Idle");
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[TweenAnimator] State already added: Idle");
    }
    // names compare exactly
    EXPECT_NO_THROW(Add("idle"));
}

TEST_F(TweenAnimatorTest, AStateWithAMakerMakesItsAnimationAtItsFirstPlayOnly) {
    int made = 0;
    RecordingAnimation* appear = nullptr;
    // Registers a function instead of an animation. It captures locals by reference, so it may run
    // only while this test is running.
    animator.AddState("Appear", [&] {
        ++made;
        auto animation = std::make_unique<RecordingAnimation>("Appear", journal);
        appear = animation.get();
        return animation;
    });
    animator.Play("Appear");  // inactive: nothing is made
    animator.SetActive(true);
    animator.Play("Idle");
    EXPECT_EQ(made, 0);
    // The first Play calls the maker and keeps the result; the second returns the same object and
    // restarts it, which the journal shows as a stop followed by a play.
    EXPECT_EQ(&animator.Play("Appear"), appear);
    EXPECT_EQ(&animator.Play("Appear"), appear);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(animator.Current(), appear);
    EXPECT_EQ(journal, (Journal{"play Idle", "stop Idle", "play Appear", "stop Appear", "play Appear"}));
    // The name stays taken after its animation has been made.
    EXPECT_THROW(animator.AddState("Appear", [] { return std::unique_ptr<IAnimation>(); }), std::logic_error);

    // An empty function is refused at once. A maker that returns null can be found out only by
    // calling it, so that error appears at the first Play.
    EXPECT_THROW(animator.AddState("Null", AnimationMaker()), std::logic_error);
    animator.AddState("Nothing", [] { return std::unique_ptr<IAnimation>(); });
    try {
        animator.Play("Nothing");
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[TweenAnimator] State without animation: Nothing");
    }
}

// What the shared makers below made, for the transform of which object (plain function makers: the table
// is shared, so nothing can be captured).
struct SharedMade {
    std::string state;
    std::string object;
    RecordingAnimation* animation;
};
// Both pointers are null outside the test that sets them. MakeShared dereferences them unchecked,
// so they must be set before a shared state is first played.
std::vector<SharedMade>* sharedMade = nullptr;
std::vector<std::string>* sharedJournal = nullptr;

// Each name gives a separate function with the same signature, whose address can go into the
// shared table.
template <const char* Name>
std::unique_ptr<IAnimation> MakeShared(engine::scene::Transform& target) {
    auto animation = std::make_unique<RecordingAnimation>(Name, *sharedJournal);
    // Notes the raw pointer before ownership passes to the caller, so a test can compare it with
    // what Play returns.
    sharedMade->push_back({Name, target.GetGameObject().Name(), animation.get()});
    return animation;
}
// Named arrays are needed because a string literal cannot be a template argument.
constexpr char kGrow[] = "Grow";
constexpr char kWilt[] = "Wilt";
constexpr char kSway[] = "Sway";

TEST_F(TweenAnimatorTest, SharedStatesAreMadeForEachAnimatorsTargetAtTheirFirstPlay) {
    std::vector<SharedMade> made;
    sharedMade = &made;
    sharedJournal = &journal;
    const SharedAnimationStates states{{{"Grow", &MakeShared<kGrow>}, {"Wilt", &MakeShared<kWilt>}}};
    engine::scene::Scene scene;
    engine::scene::GameObject& first = scene.CreateObject("first");
    engine::scene::GameObject& second = scene.CreateObject("second");
    // Ties the table to this animator's target; the animations themselves are made later, one by
    // one. The same table is used again for the second animator below.
    animator.UseSharedStates(states, first.GetTransform());
    TweenAnimator other;
    other.UseSharedStates(states, second.GetTransform());

    animator.Play("Grow");  // inactive: nothing is made
    EXPECT_TRUE(made.empty());
    animator.SetActive(true);
    other.SetActive(true);
    IAnimation& grow = animator.Play("Grow");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(&grow, made[0].animation);
    EXPECT_EQ(made[0].object, "first");
    // the own states stay playable beside the shared ones, and a shared one is made once per animator
    EXPECT_EQ(&animator.Play("Idle"), idle);
    EXPECT_EQ(&animator.Play("Grow"), &grow);
    // Whichever call runs first makes the animation and the other finds it, so both addresses
    // agree.
    EXPECT_EQ(&other.Play("Wilt"), &other.Play("Wilt"));
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].state, "Wilt");
    EXPECT_EQ(made[1].object, "second");
    EXPECT_EQ(other.Current(), made[1].animation);
    // Also stops the running Wilt, which accounts for the last entry in the journal.
    EXPECT_EQ(&other.Play("Idle"), &TweenAnimator::Animation::Empty());  // not the first animator's own
    EXPECT_EQ(journal, (Journal{"play Grow", "stop Grow", "play Idle", "stop Idle", "play Grow", "play Wilt",
                                "stop Wilt", "play Wilt", "stop Wilt"}));
    // The pointers refer to this test's locals and would dangle after it returns.
    sharedMade = nullptr;
    sharedJournal = nullptr;
}

TEST_F(TweenAnimatorTest, SharedStatesRefuseClashesAndMakersThatMakeNothing) {
    engine::scene::Scene scene;
    engine::scene::Transform& target = scene.CreateObject("o").GetTransform();
    // Checks the exact message as well as the type, because these errors all share the type
    // logic_error.
    const auto expectThrow = [](auto&& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "no exception for " << message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    // Moving is one of the animator's own states from the fixture, so the two kinds share one set
    // of names.
    const SharedAnimationStates clashWithOwn{{{"Moving", &MakeShared<kSway>}}};
    expectThrow([&] { animator.UseSharedStates(clashWithOwn, target); },
                "[TweenAnimator] State already added: Moving");
    // The clash is inside the table itself, with no help from the animator's own states.
    const SharedAnimationStates twice{{{"Sway", &MakeShared<kSway>}, {"Sway", &MakeShared<kSway>}}};
    expectThrow([&] { animator.UseSharedStates(twice, target); }, "[TweenAnimator] State already added: Sway");
    // Five entries, one above the limit.
    const SharedAnimationStates tooMany{
        {{"a", &MakeShared<kSway>}, {"b", &MakeShared<kSway>}, {"c", &MakeShared<kSway>},
         {"d", &MakeShared<kSway>}, {"e", &MakeShared<kSway>}}};
    expectThrow([&] { animator.UseSharedStates(tooMany, target); }, "[TweenAnimator] More than 4 shared states");

    const SharedAnimationStates nothing{
        {{"Sway", &MakeShared<kSway>},
         {"Nothing", [](engine::scene::Transform&) { return std::unique_ptr<IAnimation>(); }}}};
    // Succeeds after three refused tables, so a refusal neither counts as use nor leaves "Sway"
    // behind. The maker that returns null is not noticed yet.
    animator.UseSharedStates(nothing, target);
    // The names clash as well, but the second use of shared states is what gets reported.
    expectThrow([&] { animator.UseSharedStates(nothing, target); }, "[TweenAnimator] Shared states already used");
    // The check works the other way round too: an own state cannot take a shared name.
    expectThrow([&] { animator.AddState("Sway", AnimationMaker([] { return std::unique_ptr<IAnimation>(); })); },
                "[TweenAnimator] State already added: Sway");
    animator.SetActive(true);
    expectThrow([&] { animator.Play("Nothing"); }, "[TweenAnimator] State without animation: Nothing");
}

TEST_F(TweenAnimatorTest, DeactivationStopsOnceAndOnlyOnChange) {
    animator.SetActive(true);
    animator.SetActive(true);
    animator.Play("Idle");
    animator.SetActive(false);
    // Idle still reports itself as incomplete, so if this call did anything, a second "stop Idle"
    // would follow.
    animator.SetActive(false);
    EXPECT_EQ(journal, (Journal{"play Idle", "stop Idle"}));
    EXPECT_FALSE(animator.IsActive());
}

TEST(TweenAnimatorEmpty, TheEmptyAnimationNeverCompletes) {
    IAnimation& empty = TweenAnimator::Animation::Empty();
    // Code that polls IsComplete on the result of a refused Play would therefore wait without end.
    EXPECT_FALSE(empty.IsComplete());
    EXPECT_EQ(&empty.OnComplete(), &Completable::Empty());
}

}  // namespace
}  // namespace terrarch::core

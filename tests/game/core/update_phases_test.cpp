// Extra update phases: order of the managers' lists, when in the frame they run, and failure wrapping.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/exception.hpp"
#include "game/core/update_phases.hpp"

namespace terrarch::core {
namespace {

using Log = std::vector<std::string>;

// The number makes each instance a class of its own, so a test can bind several of them and tell
// their entries apart. Each callback appends a line such as "late fixed 1 frame 2", with the frame
// number read at the time of the call.
template <int N>
class Phased final : public IEndOfFrame, public ILateFixed, public IGizmoRenderable {
  public:
    using Inject = engine::di::Inject<Log&, engine::app::FrameLoop&>;
    using Contracts = engine::di::Contracts<IEndOfFrame, ILateFixed, IGizmoRenderable>;
    // Log and loop are kept as pointers, so both must outlive the object.
    Phased(Log& log, engine::app::FrameLoop& loop) : log_(&log), loop_(&loop) {}
    void EndOfFrame() override { Write("end"); }
    void LateFixed() override { Write("late fixed"); }
    void GizmoRender() override { Write("gizmo"); }

  private:
    void Write(const char* what) {
        log_->push_back(std::string(what) + " " + std::to_string(N) + " frame " +
                        std::to_string(loop_->GetClock().FrameCount()));
    }
    Log* log_;
    engine::app::FrameLoop* loop_;
};

// Throws at each pass while armed, and does nothing once a test clears the flag.
class Thrower final : public IEndOfFrame {
  public:
    using Contracts = engine::di::Contracts<IEndOfFrame>;
    void EndOfFrame() override {
        if (armed) throw std::runtime_error("broken");
    }
    bool armed = true;
};

class UpdatePhases : public ::testing::Test {
  protected:
    UpdatePhases() {
        // The time left over from frame 1 carries into frame 2, which is why equal frames give
        // different numbers of fixed steps.
        loop.SetVirtualFrameSeconds(0.05);  // two fixed steps in frame 1, three in frame 2
        container.Bind<Log>().FromInstance(log);
        container.Bind<engine::app::FrameLoop>().FromInstance(loop);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            loop.RunFrame();
    }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    Log log;
    // Declared last and so destroyed first, before the loop and the log that its objects point to.
    engine::di::Container container;
};

TEST_F(UpdatePhases, EndOfFrameStartsAtTheEndOfTheSecondFrameInBindingOrder) {
    container.BindInterfacesTo<Phased<1>>().AsSingle();
    container.BindInterfacesTo<Phased<2>>().AsSingle();
    container.Install<UpdateManagersInstaller>();
    container.Start();
    // Connected only after the container has started, yet its mark comes before the "late fixed"
    // entries of the same step. LateFixed therefore follows the whole FixedUpdate phase and does
    // not depend on who subscribed first.
    engine::app::Connection fixedMark =
        loop.On(engine::app::Phase::FixedUpdate, [&] { log.push_back("fixed step"); });
    Run(2);
    // Five fixed steps with three entries each, then one end-of-frame pass. Frame 1 has no "end"
    // entry, because those calls begin with the second frame.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed step", "late fixed 1 frame 1", "late fixed 2 frame 1",
                                             "fixed step", "late fixed 1 frame 1", "late fixed 2 frame 1",
                                             "fixed step", "late fixed 1 frame 2", "late fixed 2 frame 2",
                                             "fixed step", "late fixed 1 frame 2", "late fixed 2 frame 2",
                                             "fixed step", "late fixed 1 frame 2", "late fixed 2 frame 2",
                                             "end 1 frame 2", "end 2 frame 2"}));
}

TEST_F(UpdatePhases, NothingBoundRunsAndDoesNothing) {
    container.Install<UpdateManagersInstaller>();
    container.Start();
    Run(3);
    // The manager resolves even when nobody implements the interface; its list is just empty.
    EXPECT_TRUE(container.Resolve<EndOfFrameManager>().Updatables().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(UpdatePhases, OrdersSortTheListStably) {
    container.BindInterfacesTo<Phased<1>>().AsSingle();
    container.BindInterfacesTo<Phased<2>>().AsSingle();
    container.BindInterfacesTo<Phased<3>>().AsSingle();
    // Phased<1> gets 5 and Phased<3> gets -1, while Phased<2> has no order and lands between them.
    // The result is 3, 2, 1, the reverse of the binding order.
    auto five = PhaseOrder<IGizmoRenderable>::For<Phased<1>>(5);
    auto minusOne = PhaseOrder<IGizmoRenderable>::For<Phased<3>>(-1);
    container.Bind<PhaseOrder<IGizmoRenderable>>()
        .FromInstance(five)
        .WhenInjectedInto<GizmoRenderableManager>();
    // A second binding of the same type adds to the first; the manager receives both orders.
    container.Bind<PhaseOrder<IGizmoRenderable>>()
        .FromInstance(minusOne)
        .WhenInjectedInto<GizmoRenderableManager>();
    container.Bind<GizmoRenderableManager>().AsSingle();
    container.Bind<GizmoRenderer>().AsSingle();
    container.Resolve<GizmoRenderer>().OnDrawGizmos();
    // The renderer is called directly without running the loop, hence frame 0.
    EXPECT_EQ(log, (std::vector<std::string>{"gizmo 3 frame 0", "gizmo 2 frame 0", "gizmo 1 frame 0"}));
}

TEST_F(UpdatePhases, AnOrderMatchesDerivedClassesAndTwoOrdersAreAnError) {
    Phased<1> object(log, loop);
    // An order for the interface matches any object that implements it, so this one applies to
    // Phased<1> as well.
    auto byInterface = PhaseOrder<IEndOfFrame>::For<IEndOfFrame>(3);
    auto byClass = PhaseOrder<IEndOfFrame>::For<Phased<1>>(4);
    EndOfFrameManager one({&object}, {&byInterface});
    EXPECT_EQ(one.Updatables().front().Priority, 3);
    // Both orders match the same object, and the constructor refuses the ambiguity instead of
    // choosing the more specific one.
    EXPECT_THROW(EndOfFrameManager({&object}, {&byInterface, &byClass}), std::logic_error);
}

TEST_F(UpdatePhases, AFailureNamesTheClassAndSkipsTheRestOfThatPass) {
    Thrower thrower;
    Phased<2> after(log, loop);
    // The thrower stands first, so the second entry shows whether the pass went on after the
    // failure.
    EndOfFrameManager manager({&thrower, &after}, {});
    try {
        manager.OnEndOfFrame();
        // Without this line the test would pass when nothing is thrown at all.
        FAIL() << "no exception";
    } catch (const engine::di::ContainerException& e) {
        EXPECT_STREQ(e.what(), "Error occurred while calling Thrower.EndOfFrame");
        // The original exception is nested in the wrapper, so its type is still available to a
        // handler.
        EXPECT_THROW(std::rethrow_if_nested(e), std::runtime_error);
    }
    // Phased<2> was not reached in the failed pass.
    EXPECT_TRUE(log.empty());
    thrower.armed = false;
    manager.OnEndOfFrame();  // the next pass starts from the first entry again
    EXPECT_EQ(log, std::vector<std::string>{"end 2 frame 0"});
}

}  // namespace
}  // namespace terrarch::core

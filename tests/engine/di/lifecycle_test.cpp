// Container lifecycle: eager creation, initialization order, ticking by the frame loop, disposal order.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/container.hpp"

namespace terrarch::engine::di {
namespace {

using Log = std::vector<std::string>;

// A service that writes every lifecycle call, with its name, into a shared log.
template <int N>
class Probe : public IInitializable,
              public ITickable,
              public ILateTickable,
              public IFixedTickable,
              public IDisposable {
  public:
    using Inject = di::Inject<Log&>;
    using Contracts = di::Contracts<>;
    // Written at construction, so the log tells when the container builds a service apart from
    // when it initializes it.
    explicit Probe(Log& log) : log_(&log) { Write("made"); }
    ~Probe() override { Write("destroyed"); }
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void FixedTick() override { Write("fixed"); }
    void Dispose() override { Write("dispose"); }

  private:
    // An entry is the call and the template number, such as "init 3" for Probe<3>. The tests
    // compare these strings exactly, order included.
    void Write(const std::string& what) { log_->push_back(what + " " + std::to_string(N)); }
    Log* log_;
};

TEST(Lifecycle, InitializesByOrderThenBindingOrder) {
    app::FrameLoop loop(app::ClockMode::Virtual);
    // The log is declared before the container and so is destroyed after it; the probes still
    // write into it while the container goes down.
    Log log;
    Container c;
    c.Bind<Log>().FromInstance(log);
    c.BindInterfacesTo<Probe<1>>().AsSingle();  // order 0, bound first
    c.BindInterfacesTo<Probe<2>>().AsSingle();  // order 0
    c.BindInterfacesTo<Probe<3>>().AsSingle();  // a database: order -10000, bound last
    // The order belongs to the class, not to the place of the binding: -10000 comes before the
    // default 0, and 0 before 5. The probes bound as 1, 2, 3 are therefore initialized as 3, 1, 2.
    c.BindInitializableExecutionOrder<Probe<3>>(-10000);
    c.BindInitializableExecutionOrder<Probe<2>>(5);
    c.Start();
    std::vector<std::string> inits;
    for (const auto& l : log) {
        // A search from position 0 tests for the prefix, which leaves the "made" entries out of
        // the comparison.
        if (l.rfind("init", 0) == 0) inits.push_back(l);
    }
    EXPECT_EQ(inits, (std::vector<std::string>{"init 3", "init 1", "init 2"}));
}

TEST(Lifecycle, EagerBindingsAreMadeAtStartLazyOnesAtFirstUse) {
    Log log;
    Container c;
    c.Bind<Log>().FromInstance(log);
    c.Bind<Probe<1>>().AsSingle();  // bound by its own class only: no lifecycle calls
    c.Bind<Probe<2>>().AsSingle().NonLazy();
    c.Start();
    // Comparing the whole log proves two things at this point: Probe<1> has not been built, and
    // Probe<2> was built without being initialized.
    EXPECT_EQ(log, std::vector<std::string>{"made 2"});
    (void)c.Resolve<Probe<1>>();
    EXPECT_EQ(log.back(), "made 1");
}

TEST(Lifecycle, TicksFollowTheFrameLoopUntilDisposed) {
    app::FrameLoop loop(app::ClockMode::Virtual);
    loop.SetVirtualFrameSeconds(0.05);  // two and a half fixed steps of 0.02 s per frame
    Log log;
    auto c = std::make_unique<Container>();
    c->Bind<Log>().FromInstance(log);
    c->BindInterfacesTo<Probe<1>>().AsSingle();
    c->Start();
    // Start has already written entries of its own; clearing them leaves exactly what one frame
    // writes.
    log.clear();
    loop.RunFrame();
    // A frame of 0.05 s holds two whole steps of 0.02 s, with 0.01 s left over, so FixedTick runs
    // twice, then Tick and LateTick once each.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed 1", "fixed 1", "tick 1", "late 1"}));
    c.reset();
    // Destroying the container writes its own entries, so the log is cleared only afterwards. An
    // entry found after the next frame could then come only from a probe still hooked to the loop.
    log.clear();
    loop.RunFrame();
    EXPECT_TRUE(log.empty());
}

TEST(Lifecycle, DisposesInReverseCreationOrderChildrenFirst) {
    Log log;
    Container parent;
    parent.Bind<Log>().FromInstance(log);
    parent.BindInterfacesAndSelfTo<Probe<1>>().AsSingle();
    parent.BindInterfacesAndSelfTo<Probe<2>>().AsSingle();
    auto child = parent.CreateSubContainer();
    child->BindInterfacesAndSelfTo<Probe<3>>().AsSingle();
    (void)parent.Resolve<Probe<2>>();  // created before Probe<1>
    (void)parent.Resolve<Probe<1>>();
    (void)child->Resolve<Probe<3>>();
    log.clear();
    parent.Dispose();
    // The parent made 2 and then 1, so it disposes 1 before 2. The child is finished completely
    // first, destruction included. Within the parent, both are disposed before either is
    // destroyed, so a service can still reach another one during Dispose.
    EXPECT_EQ(log, (std::vector<std::string>{"dispose 3", "destroyed 3", "dispose 1", "dispose 2",
                                             "destroyed 1", "destroyed 2"}));
    // The test's handle keeps the child object alive after the parent's disposal, so it must
    // report itself disposed and no longer point to its parent.
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_EQ(child->Parent(), nullptr);
}

struct Failing final : IDisposable {
    using Contracts = di::Contracts<>;
    void Dispose() override { throw std::runtime_error("[Failing] cannot let go"); }
};

TEST(Lifecycle, AFailingDisposalIsLoggedAndTheRestStillRun) {
    app::FrameLoop loop(app::ClockMode::Virtual);
    Log log;
    std::vector<std::string> logged;
    app::Connection sink =
        app::Log::AddSink([&](app::LogLevel, std::string_view m) { logged.emplace_back(m); });
    {
        // The inner scope ends the container while the log and the sink still exist, so disposal
        // here is started by the destructor, and the exception must not leave it.
        Container c;
        c.Bind<Log>().FromInstance(log);
        c.BindInterfacesTo<Probe<1>>().AsSingle().NonLazy();
        c.BindInterfacesTo<Failing>().AsSingle().NonLazy();
        c.Start();
    }
    // The exception's text arrives unchanged and as the only message; Probe<1> is still taken down
    // to its destructor.
    EXPECT_EQ(logged, std::vector<std::string>{"[Failing] cannot let go"});
    EXPECT_EQ(log.back(), "destroyed 1");
}

}  // namespace
}  // namespace terrarch::engine::di

// Container bind extensions: databases initialize first and can be substituted; value rebinding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "game/core/bind_extensions.hpp"

namespace terrarch::core {
namespace {

using Log = std::vector<std::string>;

// Checks the helpers that put databases, rebound values and factories into a container. The
// database and service stubs write each step into one Log that the container injects into both, so
// a test compares the whole order of injection and initialization as one list. A database test
// registers any substitute first, then binds, then calls Start, which runs the Initialize calls.
// The value and factory tests only resolve and need no Start.
class ITileDatabase {
  public:
    virtual ~ITileDatabase() = default;
    virtual std::string Name() const = 0;
};

// An asset: made outside the container, injected and initialized by it.
class TilesDatabase final : public ITileDatabase, public engine::di::IInitializable {
  public:
    using InjectMethod = engine::di::Inject<Log&>;
    // The container calls this through the InjectMethod alias, because the object already exists
    // and has no constructor call left to inject into. It has to run before Initialize, which uses
    // log_ without a null check.
    void Construct(Log& log) {
        log_ = &log;
        log_->push_back("inject database");
    }
    void Initialize() override { log_->push_back("init database"); }
    std::string Name() const override { return "tiles"; }

  private:
    Log* log_ = nullptr;
};

class FakeTiles final : public ITileDatabase, public engine::di::IInitializable {
  public:
    void Initialize() override { initialized = true; }
    std::string Name() const override { return "fake"; }
    bool initialized = false;
};

class TileReadingService final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<Log&, ITileDatabase&>;
    using Contracts = engine::di::Contracts<>;
    TileReadingService(Log& log, ITileDatabase& tiles) : log_(&log), tiles_(&tiles) {}
    // Uses the database while initializing, which is the case that makes the order matter.
    void Initialize() override { log_->push_back("init service reads " + tiles_->Name()); }

  private:
    Log* log_;
    ITileDatabase* tiles_;
};

class BindExtensions : public ::testing::Test {
  protected:
    // Substitutes live in static state outside any container, so they are cleared before and after
    // each test; one left behind would replace the database of the next test.
    BindExtensions() { ResourceSubstitute::Clear(); }
    ~BindExtensions() override { ResourceSubstitute::Clear(); }
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
};

TEST_F(BindExtensions, ADatabaseInitializesBeforeServicesBoundEarlier) {
    Log log;
    TilesDatabase tiles;
    engine::di::Container c;
    c.Bind<Log>().FromInstance(log);
    c.BindInterfacesTo<TileReadingService>().AsSingle();  // order 0, bound first
    // Bound second, yet its line must come before the service's in the log; bind order alone would
    // give the reverse.
    BindDatabase<ITileDatabase>(c, tiles);
    c.Start();
    EXPECT_EQ(log,
              (std::vector<std::string>{"inject database", "init database", "init service reads tiles"}));
}

TEST_F(BindExtensions, ASubstituteDatabaseIsBoundButTheAssetIsInitialized) {
    auto fake = std::make_shared<FakeTiles>();
    ResourceSubstitute::AddSubstitute<ITileDatabase>(fake);
    Log log;
    TilesDatabase tiles;
    engine::di::Container c;
    c.Bind<Log>().FromInstance(log);
    BindDatabase<ITileDatabase>(c, tiles);
    c.Start();
    EXPECT_EQ(c.Resolve<ITileDatabase>().Name(), "fake");
    // Resolving the interface gives the fake, but its own Initialize is not run. Whoever adds a
    // substitute has to hand over an object that is ready to use.
    EXPECT_FALSE(fake->initialized);
    EXPECT_EQ(log, (std::vector<std::string>{"inject database", "init database"}));
}

struct Setting {
    std::string value;
};

class SettingFactory final : public engine::di::IFactory<Setting> {
  public:
    explicit SettingFactory(std::string value) : value_(std::move(value)) {}
    // Null means that the factory has nothing to offer; RebindValue then leaves the Setting that
    // was bound before in place.
    std::unique_ptr<Setting> Create() override {
        ++calls;
        return value_.empty() ? nullptr : std::make_unique<Setting>(Setting{value_});
    }
    int calls = 0;

  private:
    std::string value_;
};

TEST_F(BindExtensions, RebindValueKeepsTheOldValueWhenTheFactoryGivesNothing) {
    struct Case {
        const char* factoryGives;
        const char* resolved;
    };
    for (const Case k : {Case{"", "default"}, Case{"made", "made"}}) {
        SCOPED_TRACE(k.resolved);
        Setting original{"default"};
        SettingFactory factory(k.factoryGives);
        engine::di::Container c;
        c.Bind<Setting>().FromInstance(original);
        RebindValue<Setting>(c, factory);
        EXPECT_EQ(factory.calls, 0);  // asked at the first resolution after rebinding
        EXPECT_EQ(c.Resolve<Setting>().value, k.resolved);
        EXPECT_EQ(&c.Resolve<Setting>(), &c.Resolve<Setting>());
        // Three resolutions have happened by now with one factory call, so the outcome is kept,
        // also when the factory gave null.
        EXPECT_EQ(factory.calls, 1);
    }
}

class LabelFactory final : public engine::di::IFactory<Setting, int> {
  public:
    std::unique_ptr<Setting> Create(int n) override {
        return std::make_unique<Setting>(Setting{std::to_string(n)});
    }
};

TEST_F(BindExtensions, BindFactoryInterfaceServesTheFactoryOfItsParameters) {
    engine::di::Container c;
    BindFactoryInterface<Setting, LabelFactory, int>(c);
    using LabelFactories = engine::di::IFactory<Setting, int>;
    auto& factory = c.Resolve<LabelFactories>();
    // Both resolutions give the same factory object, so state held in a factory is shared by its
    // users.
    EXPECT_EQ(&factory, &c.Resolve<LabelFactories>());
    EXPECT_EQ(factory.Create(4)->value, "4");
}

}  // namespace
}  // namespace terrarch::core

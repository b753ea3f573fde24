// Placeholder factories build new objects by injection, with the creation arguments in their parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di/factory.hpp"

namespace terrarch::engine::di {
namespace {

struct Settings {
    int capacity = 4;
};

class WorkAction {
  public:
    using Factory = PlaceholderFactory<WorkAction, int, const std::string&>;
    using Inject = di::Inject<const Settings&, int, const std::string&>;
    // The parameters follow the Inject list: Settings comes from the container, id and plan from
    // the arguments of Create. Settings is kept by address, so it must outlive the WorkAction,
    // while the plan is copied and the caller's string may go.
    WorkAction(const Settings& settings, int id, const std::string& plan)
        : settings(&settings), id(id), plan(plan) {}
    const Settings* settings;
    int id;
    std::string plan;
};

class Manager {
  public:
    using Inject = di::Inject<WorkAction::Factory&>;
    explicit Manager(WorkAction::Factory& factory) : factory(&factory) {}
    WorkAction::Factory* factory;
};

TEST(PlaceholderFactory, CreatesNewObjectsFromArgumentsAndBindings) {
    Container c;
    Settings settings;
    c.Bind<Settings>().FromInstance(settings);
    BindFactory<WorkAction, WorkAction::Factory>(c);
    c.Bind<Manager>().AsSingle();
    Manager& m = c.Resolve<Manager>();
    EXPECT_EQ(m.factory, &c.Resolve<WorkAction::Factory>());  // one shared factory
    std::unique_ptr<WorkAction> a = m.factory->Create(1, "build");
    std::unique_ptr<WorkAction> b = m.factory->Create(2, "plant");
    // Both objects are held at once, so different addresses prove that Create built two of them
    // rather than handing out one twice.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->plan, "plant");
    // Comparing addresses shows that the bound instance itself was injected, not a copy with equal
    // values.
    EXPECT_EQ(a->settings, &settings);
}

TEST(PlaceholderFactory, IsReachableThroughTheFactoryInterface) {
    struct Item {
        int made = 7;
    };
    Container c;
    c.Bind<IFactory<Item>>().To<PlaceholderFactory<Item>>().AsTransient();
    // AsTransient makes a new factory for each resolve; a single binding would give the same
    // address twice.
    EXPECT_NE(&c.Resolve<IFactory<Item>>(), &c.Resolve<IFactory<Item>>());
    EXPECT_EQ(c.Resolve<IFactory<Item>>().Create()->made, 7);
}

}  // namespace
}  // namespace terrarch::engine::di

// Signal bus: declaration rules, delivery across containers, ids, streams and subscription lifetimes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/di/exception.hpp"
#include "engine/di/signal_bus.hpp"

namespace terrarch::engine::di {
namespace {

struct SignalCoins {
    int value;
};
struct SignalQuiet {};
// Both enumerations have a member of value 0, which lets a test show that an id is compared by its
// type as well as its number.
enum class ELayer { Local = 0, Project = 1 };
enum class EOther { Zero = 0, One = 1 };

class SignalBusTest : public ::testing::Test {
  protected:
    SignalBusTest() {
        project.InstallSignalBus();
        // Only warnings are collected, so messages of other levels cannot disturb the counts that
        // the tests compare.
        sink = app::Log::AddSink([this](app::LogLevel level, std::string_view m) {
            if (level == app::LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    SignalBus& Bus() { return project.Resolve<SignalBus>(); }

    Container project;
    std::vector<std::string> warnings;
    // Members are destroyed in reverse order, so the connection goes before the list its callback
    // writes into. Keep it declared after the list.
    app::Connection sink;
};

TEST_F(SignalBusTest, WhatFiringWithoutSubscriberDoes) {
    struct Case {
        const char* name;
        SignalMissingHandler handler;
        bool throws;
        std::size_t warnings;
    };
    for (const Case c : {Case{"optional", SignalMissingHandler::Optional, false, 0},
                         Case{"warn", SignalMissingHandler::Warn, false, 1},
                         Case{"require", SignalMissingHandler::Require, true, 0}}) {
        SCOPED_TRACE(c.name);
        // Each case needs its own container, because declaring SignalQuiet a second time in one
        // container throws.
        Container own;
        own.InstallSignalBus();
        own.DeclareSignal<SignalQuiet>({.missingHandler = c.handler});
        warnings.clear();
        // Stays empty when nothing is thrown, so an empty text stands for "no exception" in the
        // checks below.
        std::string error;
        try {
            own.Resolve<SignalBus>().Fire(SignalQuiet{});
        } catch (const ContainerException& e) {
            error = e.what();
        }
        EXPECT_EQ(!error.empty(), c.throws);
        if (c.throws) {
            // The start and the end of the message are checked separately, which leaves open how
            // the signal's type is written between them.
            EXPECT_EQ(error.rfind("[SignalBus] Fired", 0), 0u);
            EXPECT_NE(error.find("SignalQuiet with no subscriber, but it requires one"), std::string::npos);
        }
        EXPECT_EQ(warnings.size(), c.warnings);
    }
}

TEST_F(SignalBusTest, UndeclaredAndTwiceDeclaredSignalsAreErrors) {
    EXPECT_THROW(Bus().Fire(SignalCoins{1}), ContainerException);
    // Subscribing needs the declaration as much as firing does; a subscription does not declare
    // the signal on its own.
    EXPECT_THROW((void)Bus().Subscribe<SignalCoins>([] {}), ContainerException);
    project.DeclareSignal<SignalCoins>();
    EXPECT_THROW(project.DeclareSignal<SignalCoins>(), ContainerException);
    Container noBus;
    // A declaration needs an installed bus, so a container without one refuses it.
    EXPECT_THROW(noBus.DeclareSignal<SignalCoins>(), ContainerException);
}

TEST_F(SignalBusTest, DeliversSynchronouslyToSubscribersOfTheContainerAndItsChildren) {
    project.DeclareSignal<SignalCoins>();
    // The signal is declared in the project only; the child fires and subscribes through that same
    // declaration.
    auto scene = project.CreateSubContainer();
    std::vector<std::string> seen;
    rx::Disposable a = Bus().Subscribe<SignalCoins>(
        [&](const SignalCoins& s) { seen.push_back("project " + std::to_string(s.value)); });
    rx::Disposable b = scene->Resolve<SignalBus>().Subscribe<SignalCoins>(
        [&](const SignalCoins& s) { seen.push_back("scene " + std::to_string(s.value)); });
    Bus().Fire(SignalCoins{5});
    // Fired on the child's bus, yet the project's subscriber hears it too, and first, as it
    // subscribed first. Delivery goes by the declaration, not by the bus that fires.
    scene->Resolve<SignalBus>().Fire(SignalCoins{6});
    a.Dispose();  // unsubscribe
    Bus().Fire(SignalCoins{7});
    scene.reset();  // the scene's subscriptions end with its bus
    // Leaves only what firing 8 logs. The single warning also shows that a signal declared without
    // options warns when nobody listens.
    warnings.clear();
    Bus().Fire(SignalCoins{8});
    // 5 and 6 reach both subscribers, 7 only the scene's after the project's was disposed, and 8
    // nobody. The list is complete as soon as Fire returns, since no frame is run.
    EXPECT_EQ(seen, (std::vector<std::string>{"project 5", "scene 5", "project 6", "scene 6", "scene 7"}));
    EXPECT_EQ(warnings.size(), 1u);  // nobody heard 8
}

TEST_F(SignalBusTest, IdsKeepDeclarationsApart) {
    project.DeclareSignal<SignalCoins>({.id = ELayer::Local});
    // The same signal type may be declared again here because the id differs; with equal ids it
    // would be a duplicate.
    project.DeclareSignal<SignalCoins>({.id = ELayer::Project});
    std::vector<int> local;
    rx::Disposable d = Bus().SubscribeId<SignalCoins>(
        ELayer::Local, [&](const SignalCoins& s) { local.push_back(s.value); });
    Bus().FireId(ELayer::Local, SignalCoins{1});
    // Declared but without a subscriber under this id, so it is accepted and does not reach the
    // Local one.
    Bus().FireId(ELayer::Project, SignalCoins{2});
    EXPECT_THROW(Bus().FireId(EOther::Zero, SignalCoins{3}),
                 ContainerException);                              // same number, other enumeration
    EXPECT_THROW(Bus().Fire(SignalCoins{4}), ContainerException);  // no id is an id of its own
    EXPECT_EQ(local, std::vector<int>{1});
}

TEST_F(SignalBusTest, StreamsSubscribeToTheBus) {
    project.DeclareSignal<SignalCoins>();
    std::vector<int> seen;
    rx::Disposable d = Bus()
                           .GetStream<SignalCoins>()
                           .Where([](const SignalCoins& s) { return s.value > 1; })
                           .Subscribe([&](const SignalCoins& s) { seen.push_back(s.value); });
    for (int v : {1, 2, 3})
        Bus().Fire(SignalCoins{v});
    d.Dispose();
    Bus().Fire(SignalCoins{4});
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace terrarch::engine::di

// The standalone injector: one shared instance per type, the cycle error, a failed construction that
// leaves no mark behind, and the disposal at ClearCache.
#include "game/scenarios/harness/dependency_injector.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace terrarch::scenarios::harness {
namespace {

struct Plain {
    int value = 0;
};

int gDisposed = 0;
struct Disposable final : engine::di::IDisposable {
    void Dispose() override { ++gDisposed; }
};

int gFlakyFailures = 0;
struct Flaky {
    Flaky() {
        if (gFlakyFailures > 0) {
            --gFlakyFailures;
            throw std::runtime_error("flaky constructor");
        }
    }
};

struct SelfNeeding {
    SelfNeeding() { DependencyInjector::Resolve<SelfNeeding>(); }
};

struct NeedsFlaky {
    Flaky& flaky = DependencyInjector::Resolve<Flaky>();
};

class DependencyInjectorTest : public ::testing::Test {
  protected:
    void SetUp() override { DependencyInjector::ClearCache(); }
    void TearDown() override { DependencyInjector::ClearCache(); }
};

TEST_F(DependencyInjectorTest, OneInstancePerTypeUntilClearCacheDisposesOnce) {
    Plain& first = DependencyInjector::Resolve<Plain>();
    first.value = 5;
    EXPECT_EQ(&DependencyInjector::Resolve<Plain>(), &first);
    gDisposed = 0;
    DependencyInjector::Resolve<Disposable>();
    DependencyInjector::ClearCache();
    EXPECT_EQ(gDisposed, 1);
    DependencyInjector::ClearCache();
    EXPECT_EQ(gDisposed, 1);
    EXPECT_EQ(DependencyInjector::Resolve<Plain>().value, 0);  // a new instance
}

TEST_F(DependencyInjectorTest, ATypeThatNeedsItselfIsACycle) {
    try {
        DependencyInjector::Resolve<SelfNeeding>();
        FAIL() << "no cycle reported";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cyclic dependency detected in ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("SelfNeeding"), std::string::npos) << e.what();
    }
}

TEST_F(DependencyInjectorTest, AFailedConstructionReachesTheCallerAndTheNextRequestRetries) {
    gFlakyFailures = 1;
    EXPECT_THROW(
        {
            try {
                DependencyInjector::Resolve<Flaky>();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "flaky constructor");
                throw;
            }
        },
        std::runtime_error);
    // no false cycle: the mark went with the failure
    EXPECT_NO_THROW(DependencyInjector::Resolve<Flaky>());

    // the same one level down: both marks are dropped
    DependencyInjector::ClearCache();
    gFlakyFailures = 1;
    EXPECT_THROW(DependencyInjector::Resolve<NeedsFlaky>(), std::runtime_error);
    NeedsFlaky& made = DependencyInjector::Resolve<NeedsFlaky>();
    EXPECT_EQ(&made.flaky, &DependencyInjector::Resolve<Flaky>());
}

}  // namespace
}  // namespace terrarch::scenarios::harness

// The standalone injector: one shared instance per type, the cycle error, a failed construction that
// leaves no mark behind, the disposal at ClearCache, marked fields of a class and its bases, the
// replacement that rewires fields of exactly its type, and the stopwatch's log line.
#include "game/scenarios/harness/dependency_injector.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/scene/component.hpp"

namespace terrarch::scenarios::harness {
namespace {

// Drives the static injector with small types, each made for one case: a plain instance, a failing
// constructor, a cycle, or marked fields in a class and its bases. The injector's cache is shared
// by the whole process, so the fixture empties it around each of its tests. The global counters
// are not reset with it: a test that relies on one sets it first.
struct Plain {
    int value = 0;
};

int gDisposed = 0;
struct Disposable final : engine::di::IDisposable {
    void Dispose() override { ++gDisposed; }
};

// Counts the constructions still to fail: at 1 the next Flaky throws and the one after it
// succeeds.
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
    // Asks for its own type while it is still being built, so there is no finished instance to
    // hand back.
    SelfNeeding() { DependencyInjector::Resolve<SelfNeeding>(); }
};

struct NeedsFlaky {
    // Resolved during construction, so a throw from Flaky leaves two types unfinished at once, the
    // outer and the inner.
    Flaky& flaky = DependencyInjector::Resolve<Flaky>();
};

struct IService {
    virtual ~IService() = default;
    virtual int Id() const = 0;
};
struct Service : IService {
    int Id() const override { return 1; }
};
struct SpecialService final : Service {};
struct Other {};

// two behaviours that both want the service
struct ServiceUser final : engine::scene::Component {
    Service* service = nullptr;
    static void MarkInjectFields(InjectMarks<ServiceUser>& marks) { marks.Field(&ServiceUser::service); }
};
struct OtherServiceUser final : engine::scene::Component {
    Other* other = nullptr;
    Service* service = nullptr;
    static void MarkInjectFields(InjectMarks<OtherServiceUser>& marks) {
        marks.Field(&OtherServiceUser::other).Field(&OtherServiceUser::service);
    }
};

class PrivateBase {
  public:
    // The mark is made inside the class because only there may the pointer to the private _service
    // be formed. _unmarked is left out on purpose, to show that unlisted fields stay null.
    static void MarkInjectFields(InjectMarks<PrivateBase>& marks) { marks.Field(&PrivateBase::_service); }
    Service* ServiceSeen() const { return _service; }
    Other* UnmarkedSeen() const { return _unmarked; }

  private:
    Service* _service = nullptr;
    Other* _unmarked = nullptr;
};
struct Padding {
    virtual ~Padding() = default;
    long pad[3] = {};
};
// the base sits past another one, so reaching its fields needs the real conversion
struct DerivedFromPrivateBase final : Padding, PrivateBase {
    Other* other = nullptr;
    static void MarkInjectFields(InjectMarks<DerivedFromPrivateBase>& marks) {
        // The base's marks join only because Base names it, and they follow the fields listed
        // before it; the field order test relies on this.
        marks.Field(&DerivedFromPrivateBase::other).Base<PrivateBase>();
    }
};
// declares no marks of its own, so it has none
struct UnlistedDerived final : PrivateBase {};

// held by the injector, with a field of the class and one of its interface
struct Holder {
    Service* service = nullptr;
    IService* iservice = nullptr;
    static void MarkInjectFields(InjectMarks<Holder>& marks) {
        marks.Field(&Holder::service).Field(&Holder::iservice);
    }
};

class DependencyInjectorTest : public ::testing::Test {
  protected:
    void SetUp() override { DependencyInjector::ClearCache(); }
    void TearDown() override { DependencyInjector::ClearCache(); }
};

TEST_F(DependencyInjectorTest, OneInstancePerTypeUntilClearCacheDisposesOnce) {
    Plain& first = DependencyInjector::Resolve<Plain>();
    // The changed value tells the old instance from a new one at the end, even if the allocator
    // reuses the address.
    first.value = 5;
    EXPECT_EQ(&DependencyInjector::Resolve<Plain>(), &first);
    gDisposed = 0;
    DependencyInjector::Resolve<Disposable>();
    DependencyInjector::ClearCache();
    EXPECT_EQ(gDisposed, 1);
    // Nothing is held any more, so a second clearing must not dispose again and the count stays at
    // 1.
    DependencyInjector::ClearCache();
    EXPECT_EQ(gDisposed, 1);
    EXPECT_EQ(DependencyInjector::Resolve<Plain>().value, 0);  // a new instance
}

TEST_F(DependencyInjectorTest, ATypeThatNeedsItselfIsACycle) {
    try {
        DependencyInjector::Resolve<SelfNeeding>();
        FAIL() << "no cycle reported";
    } catch (const std::logic_error& e) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(std::string(e.what()).rfind("Cyclic dependency detected in ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("SelfNeeding"), std::string::npos) << e.what();
    }
}

TEST_F(DependencyInjectorTest, AFailedConstructionReachesTheCallerAndTheNextRequestRetries) {
    gFlakyFailures = 1;
    EXPECT_THROW(
        {
            try {
                // The inner handler checks the message and rethrows, so that the outer macro can
                // still check the type.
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
    // The cache was just emptied, so NeedsFlaky has to build a new Flaky and meet this failure.
    // With the earlier Flaky still cached, the throwing constructor would not run.
    gFlakyFailures = 1;
    EXPECT_THROW(DependencyInjector::Resolve<NeedsFlaky>(), std::runtime_error);
    NeedsFlaky& made = DependencyInjector::Resolve<NeedsFlaky>();
    EXPECT_EQ(&made.flaky, &DependencyInjector::Resolve<Flaky>());
}

TEST_F(DependencyInjectorTest, TwoFieldsOfOneTypeGetTheOneInstance) {
    ServiceUser first;
    OtherServiceUser second;
    DependencyInjector::Inject(first);
    DependencyInjector::Inject(second);
    ASSERT_NE(first.service, nullptr);
    EXPECT_EQ(first.service, second.service);
    EXPECT_EQ(first.service, &DependencyInjector::Resolve<Service>());
    EXPECT_EQ(second.other, &DependencyInjector::Resolve<Other>());
}

TEST_F(DependencyInjectorTest, MarkedFieldsOfTheClassComeBeforeItsBasesAndPrivateOnesAreFilled) {
    const auto& fields = DependencyInjector::GetFields<DerivedFromPrivateBase>();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].type, std::type_index(typeid(Other)));
    EXPECT_EQ(fields[1].type, std::type_index(typeid(Service)));

    DerivedFromPrivateBase target;
    DependencyInjector::InjectObject(target);
    EXPECT_EQ(target.other, &DependencyInjector::Resolve<Other>());
    EXPECT_EQ(target.ServiceSeen(), &DependencyInjector::Resolve<Service>());
    EXPECT_EQ(target.UnmarkedSeen(), nullptr);
    EXPECT_EQ(target.pad[0], 0);  // the other base is untouched

    UnlistedDerived unlisted;
    // The inherited MarkInjectFields takes the marks of PrivateBase, not of UnlistedDerived, and
    // does not count for the derived class.
    EXPECT_TRUE(DependencyInjector::GetFields<UnlistedDerived>().empty());
    DependencyInjector::InjectObject(unlisted);
    EXPECT_EQ(unlisted.ServiceSeen(), nullptr);
}

TEST_F(DependencyInjectorTest, AnInterfaceIsOnlyWhatWasGivenForIt) {
    Holder holder;
    // Nothing has been given for IService yet, and an abstract class cannot be built on request.
    // The same holder is injected again below, so a failed attempt must not spoil the next one.
    EXPECT_THROW(DependencyInjector::InjectObject(holder), std::logic_error);
    auto given = std::make_shared<Service>();
    DependencyInjector::ReplaceComponent<IService>(given);
    DependencyInjector::InjectObject(holder);
    EXPECT_EQ(holder.iservice, given.get());
    EXPECT_NE(holder.service, given.get());  // the class's own instance, made on request
}

TEST_F(DependencyInjectorTest, ReplaceComponentRewiresFieldsOfExactlyItsTypeInHeldInstances) {
    auto forInterface = std::make_shared<Service>();
    // Has to come before the Holder is injected, as its IService field would throw otherwise.
    DependencyInjector::ReplaceComponent<IService>(forInterface);
    // Resolving makes the injector hold this instance, which is what lets later replacements reach
    // its fields.
    Holder& held = DependencyInjector::Resolve<Holder>();
    DependencyInjector::InjectObject(held);
    ServiceUser behaviour;  // injected, but not held by the injector
    DependencyInjector::Inject(behaviour);
    // After the replacement this pointer is only compared, never followed.
    Service* made = &DependencyInjector::Resolve<Service>();
    ASSERT_EQ(held.service, made);
    ASSERT_EQ(behaviour.service, made);

    auto replacement = std::make_shared<SpecialService>();
    DependencyInjector::ReplaceComponent<Service>(replacement);
    EXPECT_EQ(&DependencyInjector::Resolve<Service>(), replacement.get());
    EXPECT_EQ(held.service, replacement.get());
    EXPECT_EQ(held.iservice, forInterface.get());  // an interface of Service: left alone
    EXPECT_EQ(behaviour.service, made);            // not held: left alone

    auto otherInterface = std::make_shared<Service>();
    DependencyInjector::ReplaceComponent<IService>(otherInterface);
    EXPECT_EQ(held.iservice, otherInterface.get());
    EXPECT_EQ(held.service, replacement.get());
}

TEST_F(DependencyInjectorTest, AnInstanceGivenForTwoTypesIsDisposedOnce) {
    gDisposed = 0;
    // The test's own pointer keeps the object alive past ClearCache, so the new instance at the
    // end cannot take its address and the last comparison is sound.
    auto both = std::make_shared<Disposable>();
    DependencyInjector::ReplaceComponent<engine::di::IDisposable>(both);
    DependencyInjector::ReplaceComponent<Disposable>(both);
    DependencyInjector::ClearCache();
    EXPECT_EQ(gDisposed, 1);
    EXPECT_NE(&DependencyInjector::Resolve<Disposable>(), both.get());
}

TEST(StopwatchUtils, StopLogsTheElapsedMilliseconds) {
    std::vector<std::string> lines;
    auto sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    StopwatchUtils::Start();
    StopwatchUtils::Stop();
    // Exactly one line also means that Start logs nothing.
    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "[StopwatchUtils] ";
    ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
    std::size_t used = 0;
    // stod stops at the first character that is not part of the number and reports how many it
    // used. For "[StopwatchUtils] 12.5" that is 4, equal to 21 - 17; a trailing unit would make
    // the two differ.
    const double ms = std::stod(lines[0].substr(prefix.size()), &used);
    EXPECT_EQ(used, lines[0].size() - prefix.size()) << lines[0];
    EXPECT_GE(ms, 0.0);
}

}  // namespace
}  // namespace terrarch::scenarios::harness

// Container bindings: contracts, scopes, sources, lists, lazy and conditional injection, errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/exception.hpp"

namespace terrarch::engine::di {
namespace {

// Binds small classes in a Container and checks which object each request yields, how often one is
// made and what the errors say. Classes with dependencies list their constructor parameters in an
// Inject alias, which the container reads to supply them. AB implements IA and IB and answers 1
// from A(), while OtherA implements only IA and answers 2, so a number tells which binding was
// used. Failures arrive as ContainerException, and ErrorOf turns them into text to compare.
class IA {
  public:
    virtual ~IA() = default;
    virtual int A() const = 0;
};
class IB {
  public:
    virtual ~IB() = default;
};
// The Contracts alias names the interfaces that BindInterfacesTo and BindInterfacesAndSelfTo make
// this class reachable by.
class AB final : public IA, public IB {
  public:
    using Contracts = di::Contracts<IA, IB>;
    int A() const override { return 1; }
};
class OtherA final : public IA {
  public:
    int A() const override { return 2; }
};

// Records which objects it was built with.
class Consumer {
  public:
    using Inject = di::Inject<IA&, std::vector<IB*>>;
    // The list holds plain pointers, so a Consumer owns none of the objects it was given.
    Consumer(IA& a, std::vector<IB*> bs) : a(&a), bs(std::move(bs)) {}
    IA* a;
    std::vector<IB*> bs;
};

// Classes of single tests; declared here because their aliases are read only by templates.
struct Factory {
    // Points at the int the container injects. The test binds its own counter there, so it can
    // read the number of Create calls afterwards.
    int* calls;
    using Inject = di::Inject<int&>;
    explicit Factory(int& c) : calls(&c) {}
    std::unique_ptr<IA> Create() {
        ++*calls;
        return std::make_unique<OtherA>();
    }
};

// Takes its dependencies as Lazy, so it can be built before IA or IB has a binding; each is looked
// up when Value is called.
struct Holder {
    using Inject = di::Inject<Lazy<IA>, Lazy<std::vector<IB*>>>;
    Holder(Lazy<IA> a, Lazy<std::vector<IB*>> bs) : a(std::move(a)), bs(std::move(bs)) {}
    Lazy<IA> a;
    Lazy<std::vector<IB*>> bs;
};

// Needs IA as Consumer does, but matches none of the conditions used below, so it shows that a
// conditional binding stays closed to others.
struct Intruder {
    using Inject = di::Inject<IA&>;
    explicit Intruder(IA&) {}
};

class IMarker {
  public:
    virtual ~IMarker() = default;
};
struct MarkedConsumer : IMarker {
    using Inject = di::Inject<IA&>;
    explicit MarkedConsumer(IA& a) : a(&a) {}
    IA* a;
};
struct PlainConsumer {
    using Inject = di::Inject<IA&>;
    explicit PlainConsumer(IA& a) : a(&a) {}
    IA* a;
};

// Mixes both kinds of parameter: IA comes from a binding, the string and the int from arguments
// given with the binding or with Instantiate.
struct Store {
    using Inject = di::Inject<IA&, std::string, int>;
    Store(IA& a, std::string name, int capacity) : a(&a), name(std::move(name)), capacity(capacity) {}
    IA* a;
    std::string name;
    int capacity;
};

// Declared ahead because Cycle1 names Cycle2 in its alias and constructor; references need no
// complete type.
struct Cycle2;
struct Cycle1 {
    using Inject = di::Inject<Cycle2&>;
    explicit Cycle1(Cycle2&) {}
};
struct Cycle2 {
    using Inject = di::Inject<Cycle1&>;
    explicit Cycle2(Cycle1&) {}
};

struct NeedsName {
    using Inject = di::Inject<const std::string&>;
    explicit NeedsName(const std::string&) {}
};

// Asks for the message in its exception, or "" when nothing was thrown.
template <typename F>
std::string ErrorOf(F&& f) {
    // Other exception types are not caught here and fail the test.
    try {
        f();
    } catch (const ContainerException& e) {
        return e.what();
    }
    // No expected fragment is found in an empty text, so a call that wrongly succeeds fails the
    // caller's check as well.
    return "";
}

TEST(Container, ContractKindsDecideWhatIsReachable) {
    struct Case {
        const char* name;
        void (*bind)(Container&);
        bool asA, asB, asSelf;
    };
    // Only the contracts named in a binding count. Bind<IA>().To<AB>() leaves AB itself
    // unreachable, and the last row leaves IA unreachable although AB implements it.
    const std::vector<Case> cases = {
        {"one interface", [](Container& c) { c.Bind<IA>().To<AB>(); }, true, false, false},
        {"several interfaces", [](Container& c) { c.Bind<IA, IB>().To<AB>(); }, true, true, false},
        {"interfaces", [](Container& c) { c.BindInterfacesTo<AB>(); }, true, true, false},
        {"interfaces and self", [](Container& c) { c.BindInterfacesAndSelfTo<AB>(); }, true, true, true},
        {"self", [](Container& c) { c.Bind<AB>(); }, false, false, true},
        {"self and more", [](Container& c) { c.Bind<AB>().To<AB>().AlsoAs<IB>(); }, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Container container;
        c.bind(container);
        // TryResolve answers null for a contract without a binding, where Resolve would throw.
        EXPECT_EQ(container.TryResolve<IA>() != nullptr, c.asA);
        EXPECT_EQ(container.TryResolve<IB>() != nullptr, c.asB);
        EXPECT_EQ(container.TryResolve<AB>() != nullptr, c.asSelf);
    }
}

TEST(Container, ScopesShareAsDeclared) {
    Container c;
    c.Bind<IA>().To<AB>().AsSingle();
    c.Bind<IB>().To<AB>().AsSingle();  // single: one AB per container for every single binding of AB
    c.Bind<OtherA>().AsCached();
    c.Bind<Consumer>().AsTransient();
    // IA and IB are separate bases at different addresses inside one AB, so both references are
    // cast back to AB before comparing.
    EXPECT_EQ(static_cast<AB*>(&c.Resolve<IA>()), dynamic_cast<AB*>(&c.Resolve<IB>()));
    EXPECT_EQ(&c.Resolve<OtherA>(), &c.Resolve<OtherA>());
    EXPECT_NE(&c.Resolve<Consumer>(), &c.Resolve<Consumer>());
    // This is yet another new Consumer, but its IA is still the shared single one.
    EXPECT_EQ(c.Resolve<Consumer>().a, &c.Resolve<IA>());
}

TEST(Container, SourcesProduceTheirObjects) {
    int factoryCalls = 0;
    // Declared before the container, so it outlives it and the reference bound below stays valid.
    AB kept;
    Container c;
    c.Bind<int>().FromInstance(factoryCalls);
    c.Bind<AB>().FromInstance(kept);
    // A unique_ptr hands the object over to the container, unlike the reference to `kept` above,
    // which the test goes on owning.
    c.Bind<IB>().FromInstance(std::make_unique<AB>());
    c.Bind<OtherA>().FromMethod([](Container&) { return std::make_unique<OtherA>(); }).AsSingle();
    c.Bind<IA>().FromFactory<Factory>().AsSingle();
    EXPECT_EQ(&c.Resolve<AB>(), &kept);
    EXPECT_NE(dynamic_cast<AB*>(&c.Resolve<IB>()), nullptr);
    EXPECT_EQ(c.Resolve<OtherA>().A(), 2);
    // The 2 shows that the object came from Factory, which makes an OtherA.
    EXPECT_EQ(c.Resolve<IA>().A(), 2);
    EXPECT_EQ(&c.Resolve<IA>(), &c.Resolve<IA>());
    EXPECT_EQ(factoryCalls, 1);  // a single binding asks its factory once
}

TEST(Container, ListsKeepBindingOrderOwnBindingsFirst) {
    Container parent;
    AB first;
    AB second;
    AB third;
    parent.Bind<IB>().FromInstance(third);
    auto child = parent.CreateSubContainer();
    child->Bind<IB>().FromInstance(first);
    child->Bind<IB>().FromInstance(second);
    child->Bind<IA>().To<OtherA>();
    child->Bind<Consumer>();
    // The child's own two come first in the order they were bound, then the parent's, although
    // `third` was bound before either.
    EXPECT_EQ(child->Resolve<Consumer>().bs, (std::vector<IB*>{&first, &second, &third}));
    // Asking for all of an unbound type gives an empty list and no error.
    EXPECT_TRUE(child->ResolveAll<std::string>().empty());
    EXPECT_EQ(parent.ResolveAll<IB>(), std::vector<IB*>{&third});  // a parent does not see its children
}

TEST(Container, LazyDependenciesResolveOnFirstUse) {
    Container c;
    c.Bind<Holder>().AsSingle();
    Holder& h = c.Resolve<Holder>();  // nothing of IA or IB is bound yet
    c.Bind<IA, IB>().To<AB>().AsSingle();
    EXPECT_EQ(h.a.Value().A(), 1);
    EXPECT_EQ(h.bs.Value().size(), 1u);
    // The lazy value and a direct request lead to the same single AB.
    EXPECT_EQ(&h.a.Value(), &c.Resolve<IA>());
}

TEST(Container, ConditionalBindingsServeOnlyTheirConsumer) {
    Container c;
    c.Bind<IA>().To<AB>().WhenInjectedInto<Consumer>();
    c.Bind<Consumer>();
    EXPECT_EQ(c.Resolve<Consumer>().a->A(), 1);
    EXPECT_EQ(
        ErrorOf([&] { (void)c.Resolve<IA>(); }),
        "[Container] Unable to resolve terrarch::engine::di::(anonymous namespace)::IA (requested directly)");
    // Intruder has a binding of its own, so the failure comes from its IA parameter and the
    // message names a requester, not "requested directly".
    c.Bind<Intruder>();
    EXPECT_NE(ErrorOf([&] { (void)c.Resolve<Intruder>(); }).find("IA while building"), std::string::npos);
}

TEST(Container, ABindingForOneConsumerWinsOverTheGeneralOne) {
    Container c;
    c.Bind<IA>().To<OtherA>().AsSingle();
    // Both bindings match a Consumer. The conditional one takes precedence, so the pair is not
    // reported as several bindings of IA.
    c.Bind<IA>().To<AB>().AsSingle().WhenInjectedInto<Consumer>();
    c.Bind<Consumer>();
    EXPECT_EQ(c.Resolve<Consumer>().a->A(), 1);
    EXPECT_EQ(c.Resolve<IA>().A(), 2);
}

TEST(Container, ABindingForTheImplementersOfAMarkerReachesOnlyThem) {
    Container c;
    c.Bind<IA>().To<AB>().AsSingle().WhenInjectedIntoDerivedFrom<IMarker>();
    c.Bind<MarkedConsumer>();
    c.Bind<Intruder>();
    EXPECT_EQ(c.Resolve<MarkedConsumer>().a->A(), 1);
    // A direct request has no consumer that could implement IMarker, so the binding does not
    // apply.
    EXPECT_EQ(c.TryResolve<IA>(), nullptr);
    EXPECT_NE(ErrorOf([&] { (void)c.Resolve<Intruder>(); }).find("IA while building"), std::string::npos);

    // beside a general binding, the implementers get theirs and everyone else the general one
    Container both;
    both.Bind<IA>().To<OtherA>().AsSingle();
    both.Bind<IA>().To<AB>().AsSingle().WhenInjectedIntoDerivedFrom<IMarker>();
    both.Bind<MarkedConsumer>();
    both.Bind<PlainConsumer>();
    EXPECT_EQ(both.Resolve<MarkedConsumer>().a->A(), 1);
    EXPECT_EQ(both.Resolve<PlainConsumer>().a->A(), 2);
}

TEST(Container, ConstructionArgumentsFillParametersOfTheirType) {
    Container c;
    c.Bind<IA>().To<AB>().AsSingle();
    c.Bind<Store>().AsCached().WithArguments(std::string("technologies"), 500);
    // Builds a separate Store with its own arguments. The bound Store keeps "technologies" and
    // 500, while IA is still taken from the container for both.
    auto made = c.Instantiate<Store>(std::string("balance"), 7);
    EXPECT_EQ(c.Resolve<Store>().name, "technologies");
    EXPECT_EQ(c.Resolve<Store>().capacity, 500);
    EXPECT_EQ(made->name, "balance");
    EXPECT_EQ(made->a, &c.Resolve<IA>());
}

TEST(Container, ResolvesByRunTimeTypeAndFallsBackToItsParent) {
    Container parent;
    parent.BindInterfacesAndSelfTo<AB>().AsSingle();
    auto child = parent.CreateSubContainer();
    std::type_index type = typeid(AB);
    // The type to look up is a run-time value; the template argument only says what to return it
    // as. The child has no bindings, so the parent answers.
    EXPECT_EQ(child->ResolveType<IA>(type).A(), 1);
    EXPECT_EQ(&child->ResolveType<IA>(type), &parent.Resolve<IA>());
    // The lookup by type finds AB's binding, but AB cannot be returned as a Consumer, which gives
    // a different error from a missing binding.
    EXPECT_NE(ErrorOf([&] { (void)child->ResolveType<Consumer>(type); }).find("is bound, but not as"),
              std::string::npos);
}

TEST(Container, ResolutionErrorsNameTheContractAndTheRequester) {
    Container c;
    c.Bind<NeedsName>();
    // Bound twice on purpose: a request for one IB must then fail, because neither binding is
    // preferred.
    c.Bind<IB>().To<AB>();
    c.Bind<IB>().To<AB>();
    c.Bind<IA>();  // no source
    // Binding a cycle raises no error; it shows only when one of the two is resolved.
    c.Bind<Cycle1>().AsSingle();
    c.Bind<Cycle2>().AsSingle();
    struct Case {
        const char* name;
        std::function<void()> resolve;
        std::vector<std::string> fragments;
    };
    // The cases look for fragments because the full spelling of a type such as std::string differs
    // between standard libraries.
    const std::vector<Case> cases = {
        {"missing", [&] { (void)c.Resolve<double>(); }, {"Unable to resolve double (requested directly)"}},
        {"several", [&] { (void)c.Resolve<IB>(); }, {"Found several bindings of", "IB (requested directly)"}},
        {"no source", [&] { (void)c.Resolve<IA>(); }, {"binding of", "IA has no source"}},
        {"while building",
         [&] { (void)c.Resolve<NeedsName>(); },
         {"Unable to resolve std::", "while building", "NeedsName"}},
        {"cycle",
         [&] { (void)c.Resolve<Cycle1>(); },
         {"Circular dependency:", "Cycle1 -> ", "Cycle2 -> ", "Cycle1"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string message = ErrorOf(k.resolve);
        // rfind with position 0 can match only at the very start, so this checks the prefix.
        EXPECT_EQ(message.rfind("[Container] ", 0), 0u) << message;
        for (const auto& f : k.fragments)
            EXPECT_NE(message.find(f), std::string::npos) << message;
    }
}

TEST(Container, UnbindRemovesOneContractAndKeepsTheObject) {
    Container c;
    c.Bind<IA, IB>().To<AB>().AsSingle();
    IB* b = &c.Resolve<IB>();
    EXPECT_TRUE(c.Unbind<IA>());
    // The second call has nothing left to remove and says so with false.
    EXPECT_FALSE(c.Unbind<IA>());
    EXPECT_FALSE(c.HasBinding<IA>());
    // The same address as before: removing IA neither destroyed nor rebuilt the AB still bound as
    // IB.
    EXPECT_EQ(&c.Resolve<IB>(), b);
}

TEST(Container, NoBindingsOnceStartedOrAfterDisposal) {
    Container c;
    c.Start();
    EXPECT_NE(ErrorOf([&] { c.Bind<AB>(); }).find("before the container starts"), std::string::npos);
    c.Dispose();
    // After Dispose even TryResolve throws, where a missing binding would only give null.
    EXPECT_NE(ErrorOf([&] { (void)c.TryResolve<AB>(); }).find("disposed"), std::string::npos);
}

}  // namespace
}  // namespace terrarch::engine::di

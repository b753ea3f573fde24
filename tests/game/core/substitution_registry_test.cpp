// Substitution registry: precedence of substitutes over production, registration errors, wrappers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/di/container.hpp"
#include "game/core/substitution_registry.hpp"

namespace terrarch::core {
namespace {

class ISeedProvider {
  public:
    virtual ~ISeedProvider() = default;
    virtual std::string Name() const = 0;
};
// FixedSeedProvider implements this and SeedProvider does not, so resolving it shows whose
// contract list was bound.
class IResetable {
  public:
    virtual ~IResetable() = default;
};
// Unrelated to ISeedProvider by inheritance; SeedInstance implements both, which lets a test
// register the same class under the "wrong" key.
class ISeedBase {
  public:
    virtual ~ISeedBase() = default;
};

class SeedProvider final : public ISeedProvider {
  public:
    using Contracts = engine::di::Contracts<ISeedProvider>;
    std::string Name() const override { return "production"; }
};
// A fake with one more interface than production: binding it binds that contract too.
class FixedSeedProvider final : public ISeedProvider, public IResetable {
  public:
    using Contracts = engine::di::Contracts<ISeedProvider, IResetable>;
    std::string Name() const override { return "fixed type"; }
};
// The label given at construction tells which object was bound, so the class serves both as
// production object and as substitute.
class SeedInstance final : public ISeedProvider, public ISeedBase {
  public:
    explicit SeedInstance(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }

  private:
    std::string name_;
};
class SeedFactory {
  public:
    std::unique_ptr<ISeedProvider> Create() { return std::make_unique<SeedInstance>("from factory"); }
};
// Stands in for the contract and also asks for the object it displaces, which arrives through
// SetWrapped.
class SeedWrapper final : public ISeedProvider, public IWrapper<ISeedProvider> {
  public:
    // Keeps just the address, so the wrapped object must outlive the wrapper.
    void SetWrapped(ISeedProvider& wrapped) override { wrapped_ = &wrapped; }
    // Without a SetWrapped call the result is "wrapped nothing", so a missed hand-over shows up in
    // the string instead of crashing.
    std::string Name() const override {
        return "wrapped " + (wrapped_ ? wrapped_->Name() : std::string("nothing"));
    }

  private:
    ISeedProvider* wrapped_ = nullptr;
};

class Substitutes : public ::testing::Test {
  protected:
    // An entry left by an earlier test would change precedence here or make an Add call throw as a
    // duplicate.
    Substitutes() { ResourceSubstitute::Clear(); }
    ~Substitutes() override { ResourceSubstitute::Clear(); }

    // What each binding operation binds, read back as the bound provider's name.
    std::string ViaInstance() {
        // The container dies at the end of the helper; the name is returned by value, so nothing
        // dangles.
        engine::di::Container c;
        ResourceSubstitute::BindInstanceFromSubstitute<ISeedProvider>(c, production).AsSingle();
        return c.Resolve<ISeedProvider>().Name();
    }
    std::string ViaInterfaces() {
        engine::di::Container c;
        ResourceSubstitute::BindSubstituteInterfacesTo<ISeedProvider, SeedProvider>(c).AsSingle();
        return c.Resolve<ISeedProvider>().Name();
    }
    std::string ViaFactory() {
        engine::di::Container c;
        // This operation continues a binding already opened with Bind, while the other three
        // helpers pass the container itself.
        ResourceSubstitute::FromFactorySubstitute<ISeedProvider, SeedFactory>(c.Bind<ISeedProvider>())
            .AsSingle();
        return c.Resolve<ISeedProvider>().Name();
    }
    std::string ViaClass() {
        engine::di::Container c;
        // Takes the same template arguments as ViaInterfaces but does not react to a substitute
        // class, as the "a type" row shows.
        ResourceSubstitute::BindFromSubstitute<ISeedProvider, SeedProvider>(c).AsSingle();
        return c.Resolve<ISeedProvider>().Name();
    }

    SeedInstance production{"production instance"};
};

// A substitute object wins in all four operations, except that a substitute class beats it when
// interfaces are bound. With both registered, ViaInterfaces gives "fixed type" and the other three
// give "fake".
TEST_F(Substitutes, PrecedenceOfEveryBindingOperation) {
    struct Case {
        const char* name;
        bool type, instance;
        const char *viaInstance, *viaInterfaces, *viaFactory, *viaClass;
    };
    const Case cases[] = {
        {"nothing registered", false, false, "production instance", "production", "from factory",
         "production"},
        {"a type", true, false, "production instance", "fixed type", "from factory", "production"},
        {"an instance", false, true, "fake", "fake", "fake", "fake"},
        {"both", true, true, "fake", "fixed type", "fake", "fake"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture. Without this, the class from the second row would still be
        // there in the third, and the "both" row would throw on adding it again.
        ResourceSubstitute::Clear();
        if (c.type) ResourceSubstitute::AddSubstitute<ISeedProvider, FixedSeedProvider>();
        if (c.instance)
            ResourceSubstitute::AddSubstitute<ISeedProvider>(std::make_shared<SeedInstance>("fake"));
        EXPECT_EQ(ViaInstance(), c.viaInstance);
        EXPECT_EQ(ViaInterfaces(), c.viaInterfaces);
        EXPECT_EQ(ViaFactory(), c.viaFactory);
        EXPECT_EQ(ViaClass(), c.viaClass);
    }
}

TEST_F(Substitutes, ASubstituteClassBindsItsOwnInterfaces) {
    ResourceSubstitute::AddSubstitute<ISeedProvider, FixedSeedProvider>();
    engine::di::Container c;
    ResourceSubstitute::BindSubstituteInterfacesTo<ISeedProvider, SeedProvider>(c).AsSingle();
    // SeedProvider lists ISeedProvider alone, so a non-null result means the contracts came from
    // the substitute class.
    EXPECT_NE(c.TryResolve<IResetable>(), nullptr);
    EXPECT_EQ(*ResourceSubstitute::GetSubstituteType<ISeedProvider>(),
              std::type_index(typeid(FixedSeedProvider)));
}

TEST_F(Substitutes, DuplicatesAreErrorsAndReplaceOverwrites) {
    ResourceSubstitute::AddSubstitute<ISeedProvider>(std::make_shared<SeedInstance>("first"));
    // Does not throw although the contract already has an entry: object and class are kept as two
    // separate entries per contract.
    ResourceSubstitute::AddSubstitute<ISeedProvider, FixedSeedProvider>();
    EXPECT_THROW(ResourceSubstitute::AddSubstitute<ISeedProvider>(std::make_shared<SeedInstance>("again")),
                 std::invalid_argument);
    // The extra parentheses keep the macro from splitting its argument at the comma in the
    // template list.
    EXPECT_THROW((ResourceSubstitute::AddSubstitute<ISeedProvider, SeedProvider>()), std::invalid_argument);
    ResourceSubstitute::ReplaceSubstitute<ISeedProvider>(std::make_shared<SeedInstance>("second"));
    // Each Replace overwrites the entry of its own kind, so "second" set just before is still
    // there afterwards.
    ResourceSubstitute::ReplaceSubstitute<ISeedProvider, SeedProvider>();
    EXPECT_EQ(ResourceSubstitute::GetSubstituteData<ISeedProvider>()->Name(), "second");
    EXPECT_EQ(*ResourceSubstitute::GetSubstituteType<ISeedProvider>(), std::type_index(typeid(SeedProvider)));
}

TEST_F(Substitutes, RemoveClearsBothEntries) {
    ResourceSubstitute::AddSubstitute<ISeedProvider>(std::make_shared<SeedInstance>("fake"));
    ResourceSubstitute::AddSubstitute<ISeedProvider, FixedSeedProvider>();
    // One call drops both the object and the class and reports true; the next finds nothing and
    // reports false.
    EXPECT_TRUE(ResourceSubstitute::RemoveSubstitute<ISeedProvider>());
    EXPECT_FALSE(ResourceSubstitute::RemoveSubstitute<ISeedProvider>());
    EXPECT_EQ(ResourceSubstitute::GetSubstituteData<ISeedProvider>(), nullptr);
    EXPECT_FALSE(ResourceSubstitute::GetSubstituteType<ISeedProvider>().has_value());
}

TEST_F(Substitutes, AWrapperReceivesTheProductionObject) {
    ResourceSubstitute::AddSubstitute<ISeedProvider>(std::make_shared<SeedWrapper>());
    // The string proves two things at once: the wrapper was bound in place of production, and it
    // was given the production object.
    EXPECT_EQ(ViaInstance(), "wrapped production instance");
}

TEST_F(Substitutes, KeysMatchTheContractExactly) {
    // SeedInstance also implements ISeedProvider, yet the lookup goes by the registered key and
    // not by what the object could be cast to.
    ResourceSubstitute::AddSubstitute<ISeedBase>(std::make_shared<SeedInstance>("under a base"));
    EXPECT_EQ(ViaInstance(), "production instance");
    EXPECT_EQ(ViaInterfaces(), "production");
}

TEST_F(Substitutes, BindFromSubstitutionsKeysByTheObjectsOwnClass) {
    // Declared before the container, like plain below, so both objects outlive it.
    SeedInstance own("own");
    ResourceSubstitute::AddSubstitute<SeedInstance>(std::make_shared<SeedInstance>("substitute"));
    SeedProvider plain;
    engine::di::Container c;
    // No contract is named here: each argument is looked up under its own class, so own is
    // replaced and plain, which has no entry, is bound as it is.
    ResourceSubstitute::BindFromSubstitutions(c, own, plain);
    EXPECT_EQ(c.Resolve<SeedInstance>().Name(), "substitute");
    // Comparing addresses shows that the very object passed in was bound, not a copy.
    EXPECT_EQ(&c.Resolve<SeedProvider>(), &plain);
}

}  // namespace
}  // namespace terrarch::core

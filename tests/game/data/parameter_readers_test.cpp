// Parameter readers: named fields read by name, in declaration order, across readers.
#include <gtest/gtest.h>

#include "game/data/parameter_readers.hpp"
#include "game/data/tool_type.hpp"

namespace terrarch::data {
namespace {

// Checks that fields of a component can be read by name without knowing its type at the call. A
// component lists its parameters in a static function, the field reader turns the lists of the
// types added to it into accessors, and the service joins its readers' answers in the order the
// readers were given.
struct StepComponent {
    int Value = 0;
    std::string Name;
    bool hidden = false;  // not a parameter
    static constexpr auto Parameters() {
        return std::tuple{Parameter{"index", &StepComponent::Value}, Parameter{"name", &StepComponent::Name}};
    }
};

struct StopUseToolComponent {
    EToolType ToolType = EToolType::Down;
    static constexpr auto Parameters() {
        return std::tuple{Parameter{"tool", &StopUseToolComponent::ToolType}};
    }
};

struct Unnamed {};

class ExtraReader final : public IParameterReader {
  public:
    ParameterAccessList GetParametersAccess(std::type_index type) const override {
        // An empty list means this reader has nothing for the type; the service can then ask it
        // about other components without an error.
        if (type != typeid(StepComponent)) return {};
        return {std::make_shared<detail::FieldAccess<StepComponent, bool>>("hidden", &StepComponent::hidden)};
    }
};

TEST(ParameterReaders, ReadNamedFieldsInOrder) {
    Impls::FieldParameterReader fields;
    fields.Add<StepComponent>();
    fields.Add<StopUseToolComponent>();
    fields.Add<StepComponent>();  // a second add changes nothing
    ExtraReader extra;
    Impls::ParameterReaderService service({&fields, &extra});

    const StepComponent step{3, "intro", true};
    const auto accesses = service.GetParameterAccesses(typeid(StepComponent));
    // Two listed fields and the one from the extra reader. Had the repeated Add counted, there
    // would be five.
    ASSERT_EQ(accesses.size(), 3u);
    EXPECT_EQ(accesses[0]->Name(), "index");
    // Integers come back widened to 64 bits, so the int field is taken out as std::int64_t.
    EXPECT_EQ(std::get<std::int64_t>(accesses[0]->GetValue(&step)), 3);
    EXPECT_EQ(accesses[1]->Name(), "name");
    EXPECT_EQ(std::get<std::string>(accesses[1]->GetValue(&step)), "intro");
    EXPECT_EQ(accesses[2]->Name(), "hidden");
    EXPECT_TRUE(std::get<bool>(accesses[2]->GetValue(&step)));

    // The Н in this name is a Cyrillic letter, here and in the expected text below. Retyped with a
    // Latin H, it would be a different name.
    const StopUseToolComponent stop{EToolType::BlackНole};
    const auto tool = service.GetParameterAccesses(typeid(StopUseToolComponent));
    ASSERT_EQ(tool.size(), 1u);
    EXPECT_EQ(std::get<std::string>(tool[0]->GetValue(&stop)), "BlackНole");  // enumerations by name
    // A type that no reader knows gives an empty list, not an exception.
    EXPECT_TRUE(service.GetParameterAccesses(typeid(Unnamed)).empty());
}

}  // namespace
}  // namespace terrarch::data

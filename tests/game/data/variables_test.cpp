// JSON variables: the authoring routine, the lenient reader and the parse-once slot.
#include <gtest/gtest.h>

#include "game/data/variables.hpp"

namespace terrarch::data {
namespace {

// A record with one field of each basic kind. Fields() ties the JSON keys to the members, and the
// two overrides let the slot test read it through the interface.
struct TaskVariables : IVariable {
    int count = 0;
    std::string translation;
    bool repeat = false;
    float share = 0;
    int Count() const override { return count; }
    std::optional<std::string> GetTranslation() const override {
        // An empty text is reported as no translation, so a key left out of the JSON ends up as
        // nullopt.
        return translation.empty() ? std::nullopt : std::optional(translation);
    }
    static constexpr auto Fields() {
        return std::tuple{Field{"count", &TaskVariables::count},
                          Field{"translation", &TaskVariables::translation},
                          Field{"repeat", &TaskVariables::repeat}, Field{"share", &TaskVariables::share}};
    }
};

// Has the same "count" key as TaskVariables but does not derive from IVariable, so a refusal by
// the slot can only be about the type and not the text.
struct OtherVariables {
    int count = 0;
    static constexpr auto Fields() { return std::tuple{Field{"count", &OtherVariables::count}}; }
};

TEST(JsonFromVariables, QuotesEveryValueInListOrder) {
    struct Case {
        std::vector<Variable> pairs;
        std::string expected;
    };
    // Numbers are written as quoted strings too, which is why the reader must convert text to the
    // field's type. Quotes and backslashes inside a value are escaped.
    const Case cases[] = {
        {{}, "{}"},
        {{{"count", "3"}}, R"({"count":"3"})"},
        {{{"count", "3"}, {"tool", "Rain"}}, R"({"count":"3","tool":"Rain"})"},
        {{{"count", "3"}, {}, {"tool", ""}}, R"({"count":"3","":"","tool":""})"},  // empty pairs are kept
        {{{"name", "say \"hi\"\\"}}, R"({"name":"say \"hi\"\\"})"},                // still valid JSON
    };
    for (const Case& c : cases)
        EXPECT_EQ(VariableExtensions::JsonFromVariables(c.pairs), c.expected);
    EXPECT_TRUE(Variable().IsEmpty());
    // A name alone is enough to make a pair non-empty, even when its value is blank.
    EXPECT_FALSE(Variable("count", "").IsEmpty());
}

TEST(JsonDeserialize, ReadsWhatTheAuthoringRoutineWrites) {
    // The quoted "12", "true" and "0.25" must become an int, a bool and a float, and the key
    // without a field is skipped without an error.
    const std::string text = VariableExtensions::JsonFromVariables(
        {{"count", "12"}, {"repeat", "true"}, {"share", "0.25"}, {"unknown", "x"}});
    const auto record = JsonDeserialize<TaskVariables>(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->count, 12);
    EXPECT_TRUE(record->repeat);
    EXPECT_FLOAT_EQ(record->share, 0.25f);
    EXPECT_EQ(record->GetTranslation(), std::nullopt);  // absent key keeps the zero value

    // Empty text means no record and gives null, while text that is present but broken throws.
    EXPECT_EQ(JsonDeserialize<TaskVariables>(""), nullptr);
    EXPECT_THROW(JsonDeserialize<TaskVariables>("{\"count\":"), DataError);
    EXPECT_THROW(JsonDeserialize<TaskVariables>(R"({"count":"twelve"})"), DataError);
    // Leniency stops at conversion: 1.5 is neither rounded nor cut to fit an int.
    EXPECT_THROW(JsonDeserialize<TaskVariables>(R"({"count":1.5})"), DataError);
    // The JSON is fine, but an interface cannot be instantiated, so a concrete record type has to
    // be named.
    EXPECT_THROW(JsonDeserialize<IVariable>(R"({"count":1})"), std::invalid_argument);
}

TEST(VariablesSlot, KeepsTheFirstRecordTypeAndHandsOutTheSameRecord) {
    VariablesSlot slot;
    const auto first = slot.Fill(RecordTypeOf<TaskVariables>(), R"({"count":"5"})", "Table");
    ASSERT_TRUE(slot.IsFilled());
    EXPECT_EQ(slot.Get(RecordTypeOf<TaskVariables>(), "Table"), first);
    // The slot does not parse the text again for another type. It checks the request against the
    // stored record and refuses this one.
    EXPECT_THROW(slot.Get(RecordTypeOf<OtherVariables>(), "Table"), InvalidCastError);

    // once filled by the concrete record, the interface view works and points at the same record
    const auto asVariable =
        std::static_pointer_cast<const IVariable>(slot.Get(RecordTypeOf<IVariable>(), "Table"));
    EXPECT_EQ(asVariable->Count(), 5);
    // The interface part need not share the record's address, so the stored pointer is cast to the
    // concrete type first and then to the interface before comparing.
    EXPECT_EQ(asVariable.get(),
              static_cast<const IVariable*>(static_cast<const TaskVariables*>(first.get())));

    VariablesSlot unfilled;
    EXPECT_THROW(unfilled.Fill(RecordTypeOf<IVariable>(), R"({"count":1})", "Table"), std::invalid_argument);
    // A refused Fill leaves the slot open, so a later call with a concrete type can still fill it.
    EXPECT_FALSE(unfilled.IsFilled());
    EXPECT_THROW(unfilled.Fill(RecordTypeOf<TaskVariables>(), "{oops", "Table"), DataError);
    EXPECT_FALSE(unfilled.IsFilled());  // a parse error stores nothing

    VariablesSlot empty;
    EXPECT_EQ(empty.Fill(RecordTypeOf<TaskVariables>(), "", "Table"), nullptr);
    // Empty text fills the slot with a null record. IsFilled therefore says that Fill has
    // succeeded, not that Get returns a usable pointer.
    EXPECT_TRUE(empty.IsFilled());
    EXPECT_EQ(empty.Get(RecordTypeOf<TaskVariables>(), "Table"), nullptr);
}

}  // namespace
}  // namespace terrarch::data

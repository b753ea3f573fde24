// JSON variables: a row's small record of parameters kept as text, parsed into the record type its reader
// asks for on the first request and then kept; and the authoring routine that writes such text.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "game/data/json_fields.hpp"

namespace terrarch::data {

/// The parsed variables record of an era task or an achievement level.
class IVariable {
  public:
    virtual ~IVariable() = default;
    /// The amount that completes the task or the level.
    virtual int Count() const = 0;
    /// A localization key naming the subject in the description, or none.
    virtual std::optional<std::string> GetTranslation() const = 0;
};

/// A request for cached variables with a record type other than the one that filled the slot.
class InvalidCastError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

/// Readable name of a C++ type, for messages.
std::string TypeDisplayName(std::type_index type);

/// Parses `text` (one JSON object) into a new T: keys name fields, absent keys leave zero values, other
/// keys are ignored, numbers may be written as digit strings. Empty text gives nullptr; malformed text
/// throws DataError; an abstract T throws std::invalid_argument.
template <typename T>
std::shared_ptr<T> JsonDeserialize(std::string_view text) {
    if (text.empty()) return nullptr;
    if constexpr (std::is_abstract_v<T>) {
        throw std::invalid_argument(fmt::format("[JsonReader] Cannot make a record of the abstract type {}",
                                                TypeDisplayName(typeid(T))));
    } else {
        const nlohmann::json j = ParseJsonText(text, "variables");
        auto record = std::make_shared<T>();
        JsonReadContext ctx(JsonReadMode::Variables);
        ReadJsonRecord(j, *record, ctx);
        return record;
    }
}

/// What a cache needs to know of a requested record type, without knowing the type.
struct VariablesRecordType {
    std::type_index type;
    bool isAbstract;
    std::shared_ptr<void> (*parse)(std::string_view text);  // nullptr for an abstract type
    const IVariable* (*asVariable)(const void* record);           // nullptr unless the type is an IVariable
};

template <typename T>
const VariablesRecordType& RecordTypeOf() {
    static const VariablesRecordType info{
        typeid(T), std::is_abstract_v<T>,
        [] {
            if constexpr (std::is_abstract_v<T>) {
                return static_cast<std::shared_ptr<void> (*)(std::string_view)>(nullptr);
            } else {
                return +[](std::string_view text) -> std::shared_ptr<void> {
                    return JsonDeserialize<T>(text);
                };
            }
        }(),
        [] {
            if constexpr (std::is_base_of_v<IVariable, T> && !std::is_same_v<IVariable, T>) {
                return +[](const void* p) -> const IVariable* { return static_cast<const T*>(p); };
            } else {
                return static_cast<const IVariable* (*)(const void*)>(nullptr);
            }
        }()};
    return info;
}

/// One cache slot: empty, or filled with a record (or with none, for an empty text) of one type.
class VariablesSlot {
  public:
    bool IsFilled() const { return filled_; }
    void Clear() { *this = VariablesSlot(); }

    /// The record seen as `requested`; throws InvalidCastError when it is of another type. Filled slots only.
    std::shared_ptr<const void> Get(const VariablesRecordType& requested, std::string_view owner) const;
    /// The record itself, writable, when it is exactly of `requested` (no IVariable view); throws
    /// InvalidCastError otherwise. Filled slots only.
    std::shared_ptr<void> GetWritable(const VariablesRecordType& requested, std::string_view owner) const;
    /// Parses `text` as `requested` and fills the slot; a parse error leaves the slot empty.
    std::shared_ptr<const void> Fill(const VariablesRecordType& requested, std::string_view text,
                                     std::string_view owner);

  private:
    bool filled_ = false;
    const VariablesRecordType* type_ = nullptr;
    std::shared_ptr<void> record_;
};

/// Editor authoring pair: one field of a variables record and its value, both as text.
struct Variable {
    std::string field;
    std::string value;

    Variable() = default;
    Variable(std::string f, std::string v) : field(std::move(f)), value(std::move(v)) {}
    bool IsEmpty() const { return field.empty() && value.empty(); }
};

class VariableExtensions {
  public:
    /// The variables text of the pairs, in list order, every value quoted: {"f":"v","g":"w"}.
    static std::string JsonFromVariables(const std::vector<Variable>& variables);
};

}  // namespace terrarch::data

// JSON variables: parse-once slots and the authoring routine.
#include "game/data/variables.hpp"

#include "engine/app/type_name.hpp"

namespace terrarch::data {

// Keeps parsed variables records behind type-erased pointers, writes the JSON text they are parsed
// from, and shortens type names for error messages. Fill parses a text once and remembers the
// record with its type descriptor; later Get and GetWritable calls compare the requested type with
// that descriptor before handing the record out. Callers test IsFilled first, because a null
// result also stands for a slot filled from empty text. JsonFromVariables works on its own and
// touches no slot.
std::string TypeDisplayName(std::type_index type) {
    std::string full = engine::app::TypeName(type);
    // the namespace adds nothing to a message about data
    if (const auto colon = full.rfind("::");
        colon != std::string::npos && full.find('<') == std::string::npos)
        full.erase(0, colon + 2);
    return full;
}

std::shared_ptr<const void> VariablesSlot::Get(const VariablesRecordType& requested,
                                               std::string_view owner) const {
    // A slot filled from empty text answers null for whatever type is requested, with no type
    // check.
    if (!record_) return nullptr;
    if (type_->type == requested.type) return record_;
    if (requested.type == typeid(IVariable) && type_->asVariable) {
        const IVariable* v = type_->asVariable(record_.get());
        // The aliasing constructor shares ownership with record_ but points at the IVariable base,
        // which may sit at a different address than the record itself.
        return std::shared_ptr<const void>(record_, v);
    }
    throw InvalidCastError(fmt::format("[{}] Cached variables are {}, not {}", owner,
                                       TypeDisplayName(type_->type), TypeDisplayName(requested.type)));
}

// Shares the stored record rather than a copy, so changes made through it are seen by later Get
// calls.
std::shared_ptr<void> VariablesSlot::GetWritable(const VariablesRecordType& requested,
                                                 std::string_view owner) const {
    if (!record_) return nullptr;
    if (type_->type == requested.type) return record_;
    throw InvalidCastError(fmt::format("[{}] Cached variables are {}, not {}", owner,
                                       TypeDisplayName(type_->type), TypeDisplayName(requested.type)));
}

std::shared_ptr<const void> VariablesSlot::Fill(const VariablesRecordType& requested, std::string_view text,
                                                std::string_view owner) {
    // Tested before the abstract check, so empty text fills the slot with no record even when the
    // requested type could not be made.
    if (text.empty()) {
        filled_ = true;
        type_ = &requested;
        record_ = nullptr;
        return nullptr;
    }
    if (requested.isAbstract || !requested.parse)
        throw std::invalid_argument(fmt::format("[{}] Cannot make variables of the abstract type {}", owner,
                                                TypeDisplayName(requested.type)));
    auto record = requested.parse(text);  // throws before anything is stored
    filled_ = true;
    // Only the address is kept, so the descriptor must outlive the slot; those from RecordTypeOf
    // are function statics and do.
    type_ = &requested;
    record_ = record;
    return Get(requested, owner);
}

std::string VariableExtensions::JsonFromVariables(const std::vector<Variable>& variables) {
    // Texts are escaped so that a quote or backslash in a value cannot break the object.
    auto append = [](std::string& out, std::string_view text) {
        out += '"';
        for (char c : text) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20)
                        out += fmt::format("\\u{:04x}", static_cast<int>(c));
                    else
                        out += c;
            }
        }
        out += '"';
    };
    std::string out = "{";
    const std::size_t count = variables.size();
    for (std::size_t i = 0; i < count; ++i) {
        append(out, variables[i].field);
        out += ':';
        append(out, variables[i].value);
        // The comma goes between pairs only, so one pair gives {"f":"v"} and an empty list gives
        // {}.
        if (i + 1 < count) out += ',';
    }
    out += '}';
    return out;
}

}  // namespace terrarch::data

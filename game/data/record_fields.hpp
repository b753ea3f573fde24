// The stored fields of records (`Fields()`, TERRARCH_FIELDS), the data error, and the reading context the
// JSON forms are declared with. No JSON parser here: headers that declare records or their JSON forms
// include this; the files that read or write JSON include game/data/json_fields.hpp.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

/// A fault in a data file or a variables text; the message names where it is.
class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class JsonReadMode {
    Table,      // a shipped data table: a key that names no field is a fault (it is usually a typo)
    Variables,  // a row's variables text: keys without a field are ignored
};

/// Where the reader is (for messages) and how strict it is.
class JsonReadContext {
  public:
    explicit JsonReadContext(JsonReadMode mode, std::string root = {})
        : mode_(mode), path_(std::move(root)) {}

    JsonReadMode Mode() const { return mode_; }
    const std::string& Path() const { return path_; }

    /// Throws DataError naming the current place.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Adds ".key" or "[index]" to the path for the life of the scope.
    class Scope {
      public:
        Scope(JsonReadContext& ctx, std::string_view key);
        Scope(JsonReadContext& ctx, std::size_t index);
        ~Scope() { ctx_.path_.resize(size_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        JsonReadContext& ctx_;
        std::size_t size_;
    };

  private:
    JsonReadMode mode_;
    std::string path_;
};

/// One stored field of record C: its JSON key and the member it fills.
template <typename C, typename M>
struct Field {
    std::string_view key;
    M C::*member;
};
template <typename C, typename M>
Field(std::string_view, M C::*) -> Field<C, M>;

// TERRARCH_FIELDS(Type, a, b, c) declares Fields() for members a, b, c stored under their own names.
// clang-format off
#define TERRARCH_FIELD_(name) ::terrarch::data::Field{#name, &FieldsOwner_::name}
// clang-format on
#define TERRARCH_FOR_EACH_1_(m, a) m(a)
#define TERRARCH_FOR_EACH_2_(m, a, ...) m(a), TERRARCH_FOR_EACH_1_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_3_(m, a, ...) m(a), TERRARCH_FOR_EACH_2_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_4_(m, a, ...) m(a), TERRARCH_FOR_EACH_3_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_5_(m, a, ...) m(a), TERRARCH_FOR_EACH_4_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_6_(m, a, ...) m(a), TERRARCH_FOR_EACH_5_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_7_(m, a, ...) m(a), TERRARCH_FOR_EACH_6_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_8_(m, a, ...) m(a), TERRARCH_FOR_EACH_7_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_9_(m, a, ...) m(a), TERRARCH_FOR_EACH_8_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_10_(m, a, ...) m(a), TERRARCH_FOR_EACH_9_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_11_(m, a, ...) m(a), TERRARCH_FOR_EACH_10_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_12_(m, a, ...) m(a), TERRARCH_FOR_EACH_11_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_13_(m, a, ...) m(a), TERRARCH_FOR_EACH_12_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_14_(m, a, ...) m(a), TERRARCH_FOR_EACH_13_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_15_(m, a, ...) m(a), TERRARCH_FOR_EACH_14_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_16_(m, a, ...) m(a), TERRARCH_FOR_EACH_15_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_17_(m, a, ...) m(a), TERRARCH_FOR_EACH_16_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_18_(m, a, ...) m(a), TERRARCH_FOR_EACH_17_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_19_(m, a, ...) m(a), TERRARCH_FOR_EACH_18_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_20_(m, a, ...) m(a), TERRARCH_FOR_EACH_19_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_21_(m, a, ...) m(a), TERRARCH_FOR_EACH_20_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_22_(m, a, ...) m(a), TERRARCH_FOR_EACH_21_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_23_(m, a, ...) m(a), TERRARCH_FOR_EACH_22_(m, __VA_ARGS__)
#define TERRARCH_FOR_EACH_24_(m, a, ...) m(a), TERRARCH_FOR_EACH_23_(m, __VA_ARGS__)
#define TERRARCH_ARG_COUNT_(...)                                                                             \
    TERRARCH_PICK_N_(__VA_ARGS__, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, \
                     4, 3, 2, 1)
#define TERRARCH_PICK_N_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, \
                         _19, _20, _21, _22, _23, _24, N, ...)                                            \
    N
#define TERRARCH_CONCAT_(a, b) TERRARCH_CONCAT2_(a, b)
#define TERRARCH_CONCAT2_(a, b) a##b
#define TERRARCH_FOR_EACH_(m, ...)                                                              \
    TERRARCH_CONCAT_(TERRARCH_FOR_EACH_, TERRARCH_CONCAT_(TERRARCH_ARG_COUNT_(__VA_ARGS__), _)) \
    (m, __VA_ARGS__)
#define TERRARCH_FIELDS(Type, ...)                                           \
    static constexpr auto Fields() {                                         \
        using FieldsOwner_ = Type;                                           \
        return std::tuple{TERRARCH_FOR_EACH_(TERRARCH_FIELD_, __VA_ARGS__)}; \
    }

template <typename T>
concept JsonRecord = requires {
    T::Fields();
};

/// The JSON form of a type defined elsewhere: specialise with static Read(json, T&, ctx) and Write(const T&).
template <typename T>
struct JsonAdapter;

}  // namespace terrarch::data

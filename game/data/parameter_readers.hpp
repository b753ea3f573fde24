// Parameter readers: named fields of a type read from an object by name, so that an analytics event can
// carry the fields of a component without the event code knowing the component.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

/// A parameter's value; enumerations are given by member name.
using ParameterValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// One named field of one type.
class ParameterAccess {
  public:
    explicit ParameterAccess(std::string name) : name_(std::move(name)) {}
    virtual ~ParameterAccess() = default;
    const std::string& Name() const { return name_; }
    /// The field's value on `object`, which must be an object of the type the access was made for.
    virtual ParameterValue GetValue(const void* object) const = 0;

  private:
    std::string name_;
};

/// Names a field of C as a parameter: declare `static constexpr auto Parameters()` returning a tuple of them.
template <typename C, typename M>
struct Parameter {
    std::string_view name;
    M C::*field;
};
template <typename C, typename M>
Parameter(std::string_view, M C::*) -> Parameter<C, M>;

template <typename M>
ParameterValue ToParameterValue(const M& v) {
    if constexpr (std::is_same_v<M, bool>) {
        return v;
    } else if constexpr (DescribedEnum<M>) {
        return EnumToString(v);
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<std::int64_t>(ToUnderlying(v));
    } else if constexpr (std::is_integral_v<M>) {
        return static_cast<std::int64_t>(v);
    } else if constexpr (std::is_floating_point_v<M>) {
        return static_cast<double>(v);
    } else if constexpr (std::is_convertible_v<const M&, std::string>) {
        return std::string(v);
    } else if constexpr (requires { v.Value; }) {
        return ToParameterValue(v.Value);  // a wrapper of one value, such as an identity
    } else {
        static_assert(sizeof(M) == 0, "no parameter form for this field type");
    }
}

namespace detail {
template <typename C, typename M>
class FieldAccess final : public ParameterAccess {
  public:
    FieldAccess(std::string_view name, M C::*field) : ParameterAccess(std::string(name)), field_(field) {}
    ParameterValue GetValue(const void* object) const override {
        return ToParameterValue(static_cast<const C*>(object)->*field_);
    }

  private:
    M C::*field_;
};
}  // namespace detail

using ParameterAccessList = std::vector<std::shared_ptr<const ParameterAccess>>;

class IParameterReader {
  public:
    virtual ~IParameterReader() = default;
    /// The accesses this reader knows for `type`, in declaration order; empty when it knows none.
    virtual ParameterAccessList GetParametersAccess(std::type_index type) const = 0;
};

class IParameterReaderService {
  public:
    virtual ~IParameterReaderService() = default;
    /// Every reader's accesses for `type`, in the order of the readers.
    virtual ParameterAccessList GetParameterAccesses(std::type_index type) const = 0;
};

namespace Impls {

/// Reads the fields a type names in its `Parameters()`.
class FieldParameterReader final : public IParameterReader {
  public:
    /// Makes the accesses of T's named fields known; a type added twice keeps its first list.
    template <typename T>
    void Add() {
        if (accesses_.count(typeid(T))) return;
        ParameterAccessList list;
        std::apply(
            [&](const auto&... p) {
                (list.push_back(
                     std::make_shared<detail::FieldAccess<T, typename FieldType<decltype(p)>::type>>(
                         p.name, p.field)),
                 ...);
            },
            T::Parameters());
        accesses_.emplace(typeid(T), std::move(list));
    }

    ParameterAccessList GetParametersAccess(std::type_index type) const override;

  private:
    template <typename P>
    struct FieldType;
    template <typename C, typename M>
    struct FieldType<const Parameter<C, M>&> {
        using type = M;
    };

    std::unordered_map<std::type_index, ParameterAccessList> accesses_;  // lookups only
};

class ParameterReaderService final : public IParameterReaderService {
  public:
    explicit ParameterReaderService(std::vector<const IParameterReader*> readers)
        : readers_(std::move(readers)) {}
    ParameterAccessList GetParameterAccesses(std::type_index type) const override;

  private:
    std::vector<const IParameterReader*> readers_;
};

}  // namespace Impls
}  // namespace terrarch::data

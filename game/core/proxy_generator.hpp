// The proxy generator: describes a tagged interface, writes the source of a wrapper that reports every
// call to an INotifier, and saves such files inside their output folder only.
#pragma once

#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/type_name.hpp"

namespace terrarch::core {

struct ProxiedParameterInfo {
    std::string Name;  // empty for a return value
    std::string Type;  // as written in source
};

struct ProxiedMethodInfo {
    std::string Name;
    bool IsSpecial = false;  // a property getter: forwarded without reports
    ProxiedParameterInfo ReturnValue;
    std::vector<ProxiedParameterInfo> Parameters;
};

struct ProxiedInterfaceInfo {
    std::string Name;  // the interface name without its "I"
    std::vector<ProxiedMethodInfo> MethodInfos;
    std::vector<std::string> NameSpaces;  // what the generated file must import, the interface's first
};

struct ProxyFiles {
    std::filesystem::path InterfaceImplFilePath;
    std::string InterfaceImplData;
};

/// An interface to proxy, as it describes itself: C++ cannot list a class's methods, so a tagged
/// interface names its methods (with their signature types), its getters and the interfaces it extends.
/// Ordinary methods are written as non-const, getters as const.
class ProxyDescription {
  public:
    struct TypeRef {
        std::string demangled;
        bool isConst = false;
        bool isReference = false;
    };
    struct MethodEntry {
        std::string name;
        bool isSpecial = false;
        TypeRef returnType;
        std::vector<std::pair<std::string, TypeRef>> parameters;
    };

    template <typename TInterface>
    static ProxyDescription Of() {
        return ProxyDescription(engine::di::TypeName(typeid(TInterface)));
    }
    explicit ProxyDescription(std::string fullName) : fullName_(std::move(fullName)) {}

    /// A method returning R and taking A...; parameters without a given name are called arg0, arg1...
    template <typename R, typename... A>
    ProxyDescription& Method(std::string name, std::vector<std::string> parameterNames = {}) {
        MethodEntry m{std::move(name), false, Ref<R>(), {}};
        const std::vector<TypeRef> types{Ref<A>()...};
        for (std::size_t i = 0; i < types.size(); ++i) {
            m.parameters.emplace_back(
                i < parameterNames.size() ? parameterNames[i] : "arg" + std::to_string(i), types[i]);
        }
        methods_.push_back(std::move(m));
        return *this;
    }
    /// A getter `T Name() const`.
    template <typename T>
    ProxyDescription& Property(std::string name) {
        methods_.push_back(MethodEntry{std::move(name), true, Ref<T>(), {}});
        return *this;
    }
    ProxyDescription& Extends(ProxyDescription base) {
        bases_.push_back(std::move(base));
        return *this;
    }

    const std::string& FullName() const { return fullName_; }
    const std::vector<MethodEntry>& Methods() const { return methods_; }
    const std::vector<ProxyDescription>& Bases() const { return bases_; }

  private:
    template <typename T>
    static TypeRef Ref() {
        using D = std::remove_cvref_t<T>;
        return TypeRef{engine::di::TypeName(typeid(D)), std::is_const_v<std::remove_reference_t<T>>,
                       std::is_lvalue_reference_v<T>};
    }

    std::string fullName_;
    std::vector<MethodEntry> methods_;
    std::vector<ProxyDescription> bases_;
};

/// The tag of interfaces to proxy: a tagged interface registers its description here.
class ProxyAttribute {
  public:
    static void Tag(ProxyDescription description);
    /// Every tagged interface, in tagging order.
    static const std::vector<ProxyDescription>& Tagged();
    static void Clear();
};

struct ProxifierUtils {
    /// The interface's own methods, then those of every interface it extends that are not listed yet.
    static std::vector<ProxyDescription::MethodEntry> GetMethodsIncludingDerivedTypes(
        const ProxyDescription& type);
};

/// Maps the compiler's names of the fifteen built-in types (integers of 8 to 64 bits, both floats,
/// bool, char, text, any value and no value) to the names the source uses for them.
struct UniversalTypeConverter {
    static bool IsUniversalTypeName(const std::string& typeName);
    /// The source name; a name not in the table comes back unchanged.
    static std::string Convert(const std::string& typeName);
};

struct ProxifierGenerator {
    /// Creates `generationDirectory` when missing and generates one file per tagged interface.
    static std::vector<ProxyFiles> GenerateProxy(const std::filesystem::path& generationDirectory);
    /// The file of one interface: "<Name>Proxy.hpp" in `generationDirectory`.
    static ProxyFiles GenerateProxy(const ProxyDescription& proxied,
                                    const std::filesystem::path& generationDirectory);
    static ProxiedInterfaceInfo GetProxiedInfo(const ProxyDescription& proxied);
    static std::string GetProxiedImplBody(const ProxiedInterfaceInfo& info);
};

struct ProxifierSerializer {
    /// Writes each file, replacing an existing one, through a temporary file and a rename. A path outside
    /// `outputFolder` is refused with a logged error; false when any file was not written.
    static bool Save(const std::vector<ProxyFiles>& files, const std::filesystem::path& outputFolder);
};

}  // namespace terrarch::core

// Proxy generator: interface descriptions to source text, and the guarded writer.
#include "game/core/proxy_generator.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/log.hpp"

namespace terrarch::core {

namespace {

std::vector<ProxyDescription>& TaggedList() {
    static std::vector<ProxyDescription> list;
    return list;
}

struct Keyword {
    const char* compiler;
    const char* source;
};
constexpr std::array<Keyword, 15> kUniversalTypes = {{
    {"signed char", "std::int8_t"},
    {"unsigned char", "std::uint8_t"},
    {"short", "std::int16_t"},
    {"unsigned short", "std::uint16_t"},
    {"int", "std::int32_t"},
    {"unsigned int", "std::uint32_t"},
    {"long", "std::int64_t"},
    {"unsigned long", "std::uint64_t"},
    {"float", "float"},
    {"double", "double"},
    {"bool", "bool"},
    {"char", "char"},
    {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"},
    {"std::any", "std::any"},
    {"void", "void"},
}};

std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

/// A compiler type name split into its template name and its top-level template arguments.
struct Parsed {
    std::string base;
    std::vector<std::string> args;
};

Parsed Parse(const std::string& name) {
    const auto open = name.find('<');
    if (open == std::string::npos) return {name, {}};
    Parsed p{name.substr(0, open), {}};
    const auto close = name.rfind('>');
    const std::string inner = name.substr(open + 1, close - open - 1);
    int depth = 0;
    std::string current;
    for (char c : inner) {
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == ',' && depth == 0) {
            p.args.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!Trim(current).empty()) p.args.push_back(Trim(current));
    return p;
}

std::string ShortName(const std::string& qualified) {
    const auto at = qualified.rfind("::");
    return at == std::string::npos ? qualified : qualified.substr(at + 2);
}

std::string NamespaceOf(const std::string& qualified) {
    const auto at = qualified.rfind("::");
    return at == std::string::npos ? std::string() : qualified.substr(0, at);
}

std::string Written(const std::string& name) {
    if (UniversalTypeConverter::IsUniversalTypeName(name)) return UniversalTypeConverter::Convert(name);
    const Parsed p = Parse(name);
    if (p.args.empty()) return ShortName(p.base);
    std::string args;
    for (const auto& a : p.args)
        args += (args.empty() ? "" : ", ") + Written(a);
    return fmt::format("{}<{}>", ShortName(p.base), args);
}

void AddNamespaces(const std::string& name, std::vector<std::string>& into) {
    if (UniversalTypeConverter::IsUniversalTypeName(name)) return;
    const Parsed p = Parse(name);
    into.push_back(NamespaceOf(p.base));
    for (const auto& a : p.args)
        AddNamespaces(a, into);
}

std::string Written(const ProxyDescription::TypeRef& t) {
    return fmt::format("{}{}{}", t.isConst ? "const " : "", Written(t.demangled), t.isReference ? "&" : "");
}

bool SameSignature(const ProxyDescription::MethodEntry& a, const ProxyDescription::MethodEntry& b) {
    if (a.name != b.name || a.parameters.size() != b.parameters.size()) return false;
    for (std::size_t i = 0; i < a.parameters.size(); ++i) {
        if (Written(a.parameters[i].second) != Written(b.parameters[i].second)) return false;
    }
    return true;
}

void CollectMethods(const ProxyDescription& type, std::vector<ProxyDescription::MethodEntry>& into) {
    for (const auto& m : type.Methods()) {
        const bool listed =
            std::any_of(into.begin(), into.end(), [&](const auto& x) { return SameSignature(x, m); });
        if (!listed) into.push_back(m);
    }
    for (const auto& base : type.Bases())
        CollectMethods(base, into);
}

std::string Quoted(const std::string& s) {
    return fmt::format("\"{}\"", s);
}

std::string MethodBody(const ProxiedMethodInfo& m, const std::string& wrapped) {
    std::string params, args, anyArgs, types;
    for (const auto& p : m.Parameters) {
        params += (params.empty() ? "" : ", ") + p.Type + " " + p.Name;
        args += (args.empty() ? "" : ", ") + p.Name;
        anyArgs += (anyArgs.empty() ? "" : ", ") + fmt::format("std::any({})", p.Name);
        types += (types.empty() ? "" : ", ") + Quoted(p.Type);
    }
    const bool hasResult = m.ReturnValue.Type != "void";
    std::string body = fmt::format("    {} {}({}) override {{\n", m.ReturnValue.Type, m.Name, params);
    body += fmt::format("        const MethodDescription& method = _methods.at({});\n", Quoted(m.Name));
    body += fmt::format("        std::vector<std::any> args{{{}}};\n", anyArgs);
    body += "        Before(method, args);\n";
    if (hasResult) {
        body += fmt::format("        auto result = {}.{}({});\n", wrapped, m.Name, args);
        body += "        After(method, args, std::any(result));\n        return result;\n";
    } else {
        body += fmt::format("        {}.{}({});\n", wrapped, m.Name, args);
        body += "        After(method, args, std::any());\n";
    }
    return body + "    }\n";
}

}  // namespace

void ProxyAttribute::Tag(ProxyDescription description) {
    TaggedList().push_back(std::move(description));
}

const std::vector<ProxyDescription>& ProxyAttribute::Tagged() {
    return TaggedList();
}

void ProxyAttribute::Clear() {
    TaggedList().clear();
}

std::vector<ProxyDescription::MethodEntry> ProxifierUtils::GetMethodsIncludingDerivedTypes(
    const ProxyDescription& type) {
    std::vector<ProxyDescription::MethodEntry> methods;
    CollectMethods(type, methods);
    return methods;
}

bool UniversalTypeConverter::IsUniversalTypeName(const std::string& typeName) {
    if (typeName.empty()) return false;
    return std::any_of(kUniversalTypes.begin(), kUniversalTypes.end(),
                       [&](const Keyword& k) { return typeName == k.compiler; });
}

std::string UniversalTypeConverter::Convert(const std::string& typeName) {
    for (const Keyword& k : kUniversalTypes) {
        if (typeName == k.compiler) return k.source;
    }
    return typeName;
}

ProxiedInterfaceInfo ProxifierGenerator::GetProxiedInfo(const ProxyDescription& proxied) {
    ProxiedInterfaceInfo info;
    const std::string interfaceName = ShortName(Parse(proxied.FullName()).base);
    info.Name = interfaceName.size() > 1 ? interfaceName.substr(1) : interfaceName;
    info.NameSpaces.push_back(NamespaceOf(proxied.FullName()));
    for (const auto& m : ProxifierUtils::GetMethodsIncludingDerivedTypes(proxied)) {
        ProxiedMethodInfo method{m.name, m.isSpecial, {"", Written(m.returnType)}, {}};
        AddNamespaces(m.returnType.demangled, info.NameSpaces);
        for (const auto& [name, type] : m.parameters) {
            method.Parameters.push_back({name, Written(type)});
            AddNamespaces(type.demangled, info.NameSpaces);
        }
        info.MethodInfos.push_back(std::move(method));
    }
    return info;
}

std::string ProxifierGenerator::GetProxiedImplBody(const ProxiedInterfaceInfo& info) {
    const std::string rule(78, '-');
    std::string text = fmt::format("// {}\n// <auto-generated>\n", rule);
    text += "//     This code was generated by ProxifierGenerator.\n";
    text += "//     Changes to this file may cause incorrect behavior and will be lost if\n";
    text += "//     the code is regenerated.\n";
    text += fmt::format("// </auto-generated>\n// {}\n#pragma once\n\n", rule);
    text += "#include <any>\n#include <cstdint>\n#include <map>\n#include <memory>\n#include <stdexcept>\n";
    text += "#include <string>\n#include <vector>\n\n#include \"game/core/proxy_notifier.hpp\"\n\n";
    std::vector<std::string> imports{"terrarch::core"};
    for (const auto& ns : info.NameSpaces)
        imports.push_back(ns);
    std::vector<std::string> seen;
    for (const auto& ns : imports) {
        if (ns.empty() || std::find(seen.begin(), seen.end(), ns) != seen.end()) continue;
        seen.push_back(ns);
        text += fmt::format("using namespace {};\n", ns);
    }
    const std::string proxy = info.Name + "Proxy";
    std::string wrapped = "_" + info.Name;
    std::transform(wrapped.begin(), wrapped.end(), wrapped.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    text +=
        fmt::format("\nnamespace Proxies {{\n\nclass {} final : public I{} {{\npublic:\n", proxy, info.Name);
    text += fmt::format("    {}(I{}& {}, INotifier& notifier) : _notifier(notifier), {}({}) {{\n", proxy,
                        info.Name, wrapped.substr(1), wrapped, wrapped.substr(1));
    for (const auto& m : info.MethodInfos) {
        if (m.IsSpecial) continue;
        std::string types;
        for (const auto& p : m.Parameters)
            types += (types.empty() ? "" : ", ") + Quoted(p.Type);
        text += fmt::format("        AddMethod({}, {{{}}}, {});\n", Quoted(m.Name), types,
                            Quoted(m.ReturnValue.Type));
    }
    text += "    }\n";
    for (const auto& m : info.MethodInfos) {
        if (!m.IsSpecial) continue;
        text += fmt::format("\n    {} {}() const override {{ return {}.{}(); }}\n", m.ReturnValue.Type,
                            m.Name, wrapped, m.Name);
    }
    for (const auto& m : info.MethodInfos) {
        if (!m.IsSpecial) text += "\n" + MethodBody(m, wrapped);
    }
    text += "\nprivate:\n";
    text +=
        "    void AddMethod(std::string name, std::vector<std::string> parameterTypes, std::string "
        "returnType) {\n";
    text += "        MethodDescription method{name, std::move(parameterTypes), std::move(returnType)};\n";
    text += fmt::format("        if (!_methods.emplace(name, std::move(method)).second) {{\n");
    text += fmt::format(
        "            throw std::logic_error(\"[{}] Two methods are named \" + name);\n        }}\n    }}\n",
        proxy);
    text += "    void Before(const MethodDescription& method, const std::vector<std::any>& args) {\n";
    text += "        _notifier.Before(std::make_shared<MethodMessage>(method, args));\n    }\n";
    text +=
        "    void After(const MethodDescription& method, const std::vector<std::any>& args, std::any result) "
        "{\n";
    text +=
        "        _notifier.After(std::make_shared<ReturnMessage>(method, args, std::move(result)));\n    "
        "}\n\n";
    text += fmt::format("    INotifier& _notifier;\n    I{}& {};\n", info.Name, wrapped);
    text += "    std::map<std::string, MethodDescription> _methods;\n};\n\n}  // namespace Proxies\n";
    return text;
}

ProxyFiles ProxifierGenerator::GenerateProxy(const ProxyDescription& proxied,
                                             const std::filesystem::path& generationDirectory) {
    const ProxiedInterfaceInfo info = GetProxiedInfo(proxied);
    return ProxyFiles{generationDirectory / (info.Name + "Proxy.hpp"), GetProxiedImplBody(info)};
}

std::vector<ProxyFiles> ProxifierGenerator::GenerateProxy(const std::filesystem::path& generationDirectory) {
    std::filesystem::create_directories(generationDirectory);
    std::vector<ProxyFiles> files;
    for (const auto& tagged : ProxyAttribute::Tagged())
        files.push_back(GenerateProxy(tagged, generationDirectory));
    return files;
}

bool ProxifierSerializer::Save(const std::vector<ProxyFiles>& files,
                               const std::filesystem::path& outputFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(outputFolder), ec);
    if (ec) {
        engine::app::Log::Error("[ProxifierSerializer] Cannot resolve the output folder {}: {}",
                                outputFolder.string(), ec.message());
        return false;
    }
    bool all = true;
    for (const auto& file : files) {
        // resolved through links, so neither ".." nor a symbolic link can lead outside the folder
        const fs::path target = fs::weakly_canonical(fs::absolute(file.InterfaceImplFilePath), ec);
        const fs::path relative = ec ? fs::path() : target.lexically_relative(root);
        if (ec || relative.empty() || *relative.begin() == ".." || relative == ".") {
            engine::app::Log::Error("[ProxifierSerializer] Refusing to write {} outside {}",
                                    file.InterfaceImplFilePath.string(), root.string());
            all = false;
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        const fs::path temporary = target.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << file.InterfaceImplData;
            out.close();
            if (!out) {
                engine::app::Log::Error("[ProxifierSerializer] Cannot write {}", temporary.string());
                fs::remove(temporary, ec);
                all = false;
                continue;
            }
        }
        fs::rename(temporary, target, ec);
        if (ec) {
            engine::app::Log::Error("[ProxifierSerializer] Cannot replace {}: {}", target.string(),
                                    ec.message());
            fs::remove(temporary, ec);
            all = false;
        }
    }
    return all;
}

}  // namespace terrarch::core

"""Component classes, listener interfaces, the shared entity interfaces and each context's lookup."""

from cpp import cpp_string, header_file, param_name, source_file

ENGINE = "::terrarch::engine::ecs"
STD_INCLUDES = ["<array>", "<concepts>", "<cstdint>", "<memory>", "<string>", "<string_view>", "<tuple>",
                "<typeinfo>", "<vector>"]


def _alias(comp, f):
    return f"{comp.class_name}{f.name}Type"


def _needs_alias(comp, f):
    names = {g.name for g in comp.fields}
    return bool(f.type_tokens() & names)


def emit_class(w, comp):
    for f in comp.fields:
        if _needs_alias(comp, f):
            w(f"using {_alias(comp, f)} = {f.type};  // a field's name hides this type inside the class")
    kind = "listener list" if comp.is_listener else ("flag" if comp.is_flag else "data")
    w(f"/// {comp.full_name} ({kind}){': ' + comp.doc if comp.doc else '.'}")
    w(f"class {comp.class_name} : public {ENGINE}::IComponent {{")
    w("public:")
    w.depth += 1
    for f in comp.fields:
        t = _alias(comp, f) if _needs_alias(comp, f) else f.type
        w(f"{t} {f.name}{{}};")
    w("std::string ToString() const override;")
    named = [f for f in comp.fields if f.parameter]
    if named:
        # `Parameter` (a name and a member pointer) comes from the catalogue's includes.
        entries = ", ".join(f'Parameter{{{cpp_string(f.parameter)}, &{comp.class_name}::{f.name}}}' for f in named)
        w("/// The fields that the parameter readers know by name.")
        w(f"static constexpr auto Parameters() {{ return std::tuple{{{entries}}}; }}")
    w.depth -= 1
    w("};")
    w()


def _format_text(comp):
    """The catalogue's text with {Field} placeholders as an fmt format and its arguments."""
    fmt_parts, names, i, text = [], [], 0, comp.text
    while i < len(text):
        if text.startswith("{{", i) or text.startswith("}}", i):
            fmt_parts.append(text[i:i + 2])
            i += 2
        elif text[i] == "{":
            end = text.index("}", i)
            names.append(text[i + 1:end])
            fmt_parts.append("{}")
            i = end + 1
        else:
            fmt_parts.append(text[i])
            i += 1
    return "".join(fmt_parts), names


def emit_to_string(w, comp, text_with=None):
    if comp.text_custom:
        return  # written by hand beside the catalogue
    w(f"std::string {comp.class_name}::ToString() const {{")
    if comp.text is None:
        w(f"    return {cpp_string(comp.full_name)};")
    else:
        fmt_text, names = _format_text(comp)
        if names:
            values = [f"{text_with}({n})" if text_with else n for n in names]
            w(f"    return fmt::format({cpp_string(fmt_text)}, {', '.join(values)});")
        else:
            w(f"    return {cpp_string(comp.text.replace('{{', '{').replace('}}', '}'))};")
    w("}")
    w()


def emit_concept(w, comp):
    n = comp.name
    w(f"/// What every entity class with {n} offers.")
    w("template <typename E>")
    if comp.is_flag:
        w(f"concept I{n}Entity = requires(E& e, const E& c) {{")
        w(f"    {{ c.Is{n}() }} -> std::same_as<bool>;")
        w(f"    e.Is{n}(true);")
        w("};")
        w()
        return
    plist = ", ".join(
        (f"{f.type} {param_name(f)}" if f.by_value else f"const {f.type}& {param_name(f)}") for f in comp.fields)
    call = ", ".join(param_name(f) for f in comp.fields)
    w(f"concept I{n}Entity = requires(E& e, const E& c, {plist}) {{")
    w(f"    {{ c.{n}() }} -> std::convertible_to<const {comp.class_name}&>;")
    w(f"    {{ c.Has{n}() }} -> std::same_as<bool>;")
    w(f"    e.Add{n}({call});")
    w(f"    e.Replace{n}({call});")
    w(f"    e.Remove{n}();")
    w("};")
    w()


def emit_listener_interface(w, lst):
    comp = lst.component
    extra = "".join(
        (f", {f.type} {param_name(f, '')}" if f.by_value else f", const {f.type}& {param_name(f, '')}")
        for f in comp.fields) if lst.passes_fields else ""
    w(f"/// Told of {lst.event.target} {lst.event.type} of {comp.name} by the {lst.context.name} event layer.")
    if comp.doc and lst.passes_fields:
        w(f"/// {comp.name}: {comp.doc}")
    w(f"class {lst.interface} {{")
    w("public:")
    w(f"    virtual ~{lst.interface}() = default;")
    w(f"    virtual void {lst.method}({lst.context.entity}& entity{extra}) = 0;")
    w("};")
    w()


def _components_header(purpose, includes):
    return header_file(purpose, [STD_INCLUDES, ["engine/ecs/component.hpp", *includes]])


def shared_header(model, namespace):
    includes = []
    for ctx in model.contexts:
        if any(c.shared for c in ctx.own):
            includes += [i for i in ctx.includes if i not in includes]
    w = _components_header("Component classes that belong to more than one context, and their entity interfaces.",
                           includes)
    w(f"namespace {namespace} {{")
    w()
    for comp in model.shared:
        emit_class(w, comp)
    for comp in model.shared:
        emit_concept(w, comp)
    return w.finish(namespace)


def shared_source(model, namespace, header):
    w = source_file("Text forms of the components that belong to more than one context.", header,
                    [["<fmt/format.h>"]], namespace)
    for comp in model.shared:
        emit_to_string(w, comp, model.text_with)
    return w.finish(namespace)


def context_header(ctx, namespace, shared_include):
    listener_include = ["engine/ecs/listener_list.hpp"] if ctx.listeners else []
    w = _components_header(f"The {ctx.name} context's components, listener interfaces and component lookup.",
                           [*listener_include, shared_include, *ctx.includes])
    w(f"namespace {namespace} {{")
    w()
    w(f"class {ctx.entity};")
    w()
    for lst in ctx.listeners:
        emit_listener_interface(w, lst)
    own = [c for c in ctx.components if not c.shared]
    for comp in own:
        emit_class(w, comp)
    for comp in own:
        emit_concept(w, comp)
    lookup = f"{ctx.name}ComponentsLookup"
    n = len(ctx.components)
    w(f"/// Component indices, names and classes of the {ctx.name} context.")
    w(f"struct {lookup} {{")
    w.depth += 1
    for i, comp in enumerate(ctx.components):
        w(f"static constexpr int {comp.name} = {i};")
    w(f"static constexpr int TotalComponents = {n};")
    names = ", ".join(cpp_string(c.name) for c in ctx.components)
    # Qualified: inside the lookup, a bare class name (AttackTarget) would mean the index constant.
    types = ", ".join(f"&typeid(::{namespace}::{c.class_name})" for c in ctx.components)
    w(f"static constexpr std::array<std::string_view, {n}> ComponentNames{{{names}}};")
    w(f"static constexpr std::array<const std::type_info*, {n}> ComponentTypes{{{types}}};")
    w("/// The index of a component class in this context, or -1.")
    w("static int GetComponentIndex(const std::type_info& type);")
    w(f"static int GetComponentIndex(const {ENGINE}::IComponent& component) {{ return GetComponentIndex(typeid(component)); }}")
    w.end_class()
    return w.finish(namespace)


def context_lookup_source(w, ctx):
    lookup = f"{ctx.name}ComponentsLookup"
    w(f"int {lookup}::GetComponentIndex(const std::type_info& type) {{")
    w("    static const std::unordered_map<std::type_index, int> indices = [] {")
    w("        std::unordered_map<std::type_index, int> map;")
    w("        for (int i = 0; i < TotalComponents; ++i) map.emplace(*ComponentTypes[static_cast<std::size_t>(i)], i);")
    w("        return map;")
    w("    }();")
    w("    auto it = indices.find(std::type_index(type));")
    w("    return it == indices.end() ? -1 : it->second;")
    w("}")
    w()


def context_texts_source(w, ctx):
    for comp in ctx.components:
        if not comp.shared:
            emit_to_string(w, comp, ctx.text_with)

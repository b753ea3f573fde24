"""Each context's entity class (the accessor scheme), its copy operations and its matchers."""

from cpp import HEADER, Writer, param, param_name, params, qualify
from model import ENTITY_MEMBERS, entity_member_names, silent_writer_name

ENGINE = "::terrarch::engine::ecs"


def entity_members(ctx):
    names = set(ENTITY_MEMBERS)
    for comp in ctx.components:
        names.update(entity_member_names(comp))
    return names


def _data_accessors(w, ctx, comp, ns, members):
    n, cls = comp.name, qualify(ns, comp.class_name)
    idx = f"{qualify(ns, ctx.name + 'ComponentsLookup')}::{n}"
    total = f"{qualify(ns, ctx.name + 'ComponentsLookup')}::TotalComponents"
    p = params(ns, comp, members)
    w(f"const {cls}& {n}() const {{ return *static_cast<const {cls}*>(ComponentAt<{total}>({idx})); }}")
    w(f"bool Has{n}() const {{ return HasComponentAt<{total}>({idx}); }}")
    # Defined in the model's source: their bodies instantiate the pooling templates, which would cost
    # every file that includes this header.
    w(f"void Add{n}({p});")
    w(f"void Replace{n}({p});")
    w(f"void Copy{n}To(const {cls}& copyComponent);")
    w(f"void Remove{n}() {{ RemoveComponent({idx}); }}")
    for f in comp.fields:
        if f.silent_write:
            w(f"/// Stores {f.name} into the current {n} in place: no replace event, so no group, collector or")
            w(f"/// listener hears of it. The entity must have {n}.")
            w(f"void {silent_writer_name(comp, f)}({param(ns, comp, f, members)}) {{")
            w(f"    static_cast<{cls}*>(ComponentAt<{total}>({idx}))->{f.name} = {param_name(f)};")
            w("}")
    if comp.is_listener:
        iface = qualify(ns, comp.listener_of.interface)
        w(f"/// Registers one listener (duplicates allowed); the list component is replaced by itself, keeping the list.")
        w(f"void Add{n}({iface}* value);")
        w(f"/// Unregisters the first occurrence of `value`. Error: the entity has no {n}.")
        w(f"void Remove{n}({iface}* value, bool removeComponentWhenEmpty = true);")


def _flag_accessors(w, ctx, comp, ns):
    n, cls = comp.name, qualify(ns, comp.class_name)
    idx = f"{qualify(ns, ctx.name + 'ComponentsLookup')}::{n}"
    total = f"{qualify(ns, ctx.name + 'ComponentsLookup')}::TotalComponents"
    w(f"bool Is{n}() const {{ return HasComponentAt<{total}>({idx}); }}")
    w(f"void Is{n}(bool value) {{")
    w(f"    if (value == HasComponentAt<{total}>({idx})) return;")
    w("    if (!value) {")
    w(f"        RemoveComponent({idx});")
    w("        return;")
    w("    }")
    w(f"    {ENGINE}::IComponent* pooled = IsEnabled() ? PopPooledComponent({idx}) : nullptr;")
    w(f"    AddComponent({idx}, pooled ? pooled : &Shared{comp.class_name});")
    w("}")
    w(f"/// The one object that stands for {n} on every entity of the class.")
    w(f"static inline {cls} Shared{comp.class_name}{{}};")


def _data_definitions(w, ctx, comp, ns, members):
    n, cls = comp.name, qualify(ns, comp.class_name)
    idx = f"{qualify(ns, ctx.name + 'ComponentsLookup')}::{n}"
    p = params(ns, comp, members)
    total = f"{qualify(ns, ctx.name + 'ComponentsLookup')}::TotalComponents"
    for verb, step in (("Add", "AddComponent"), ("Replace", f"ReplaceComponentAt<{total}>")):
        w(f"void {ctx.entity}::{verb}{n}({p}) {{")
        w(f"    auto* component = CreateComponentAt<{cls}>({idx});")
        for f in comp.fields:
            w(f"    component->{f.name} = {param_name(f)};")
        w(f"    {step}({idx}, component);")
        w("}")
        w()
    w(f"void {ctx.entity}::Copy{n}To(const {cls}& copyComponent) {{")
    w(f"    auto* component = CreateComponent<{cls}>({idx});")
    for f in comp.fields:
        if f.clone:
            w(f"    component->{f.name} = copyComponent.{f.name}")
            w(f"        ? std::make_shared<std::remove_cvref_t<decltype(*copyComponent.{f.name})>>(*copyComponent.{f.name})")
            w("        : nullptr;  // a list of its own holding the same elements")
        else:
            w(f"    component->{f.name} = copyComponent.{f.name};")
    w(f"    ReplaceComponent({idx}, component);")
    w("}")
    w()


def _listener_definitions(w, ctx, comp, namespace):
    ent, n = ctx.entity, comp.name
    iface = qualify(namespace, comp.listener_of.interface)
    cls = qualify(namespace, comp.class_name)
    idx = f"{qualify(namespace, ctx.name + 'ComponentsLookup')}::{n}"
    total = f"{qualify(namespace, ctx.name + 'ComponentsLookup')}::TotalComponents"
    # The list changes in place and its component is replaced by itself (the replace events, nothing pooled);
    # a first listener takes the list of a pooled component that nothing else holds: a view subscribing to
    # a reused entity allocates nothing (a list of one listener is held in the component itself).
    w(f"void {ent}::Add{n}({iface}* value) {{")
    w(f"    if (Has{n}()) {{")
    w(f"        auto* component = static_cast<{cls}*>(ComponentAt<{total}>({idx}));")
    w("        component->value.push_back(value);  // makes the list when the component held none")
    w(f"        ReplaceComponent({idx}, component);")
    w("        return;")
    w("    }")
    w(f"    auto* component = CreateComponent<{cls}>({idx});")
    w("    if (component->value && component->value.use_count() == 1) {")
    w("        component->value.clear();")
    w("    } else {")
    w(f"        component->value = {ENGINE}::ListenerList<{iface}>::Make();")
    w("    }")
    w("    component->value.push_back(value);")
    w(f"    AddComponent({idx}, component);")
    w("}")
    w()
    w(f"void {ent}::Remove{n}({iface}* value, bool removeComponentWhenEmpty) {{")
    w(f"    auto* component = static_cast<{cls}*>(ComponentAt<{total}>({idx}));")
    w("    auto& list = component->value;")
    w("    if (list) {")
    w("        auto it = std::find(list.begin(), list.end(), value);")
    w("        if (it != list.end()) list.erase(it);")
    w("    }")
    w("    if (removeComponentWhenEmpty && (!list || list.empty())) {")
    w(f"        Remove{n}();")
    w("    } else {")
    w(f"        ReplaceComponent({idx}, component);")
    w("    }")
    w("}")
    w()


def accessor_chunks(ctx, size=24):
    """The data and listener-list components in groups whose accessors share one source file, so that a
    large context compiles in parallel."""
    data = [c for c in ctx.components if not c.is_flag]
    return [data[i:i + size] for i in range(0, len(data), size)]


def accessor_source(w, ctx, namespace, components):
    members = entity_members(ctx)
    for comp in components:
        _data_definitions(w, ctx, comp, namespace, members)
        if comp.is_listener:
            _listener_definitions(w, ctx, comp, namespace)


def entity_header(ctx, namespace, components_include, engine_includes):
    w = Writer()
    w(HEADER.format(purpose=f"The {ctx.name} context's entity class and matchers."))
    w("#pragma once")
    w()
    w("#include <initializer_list>")
    w("#include <span>")
    w("#include <type_traits>")
    w()
    for inc in engine_includes:
        w(f'#include "{inc}"')
    w(f'#include "{components_include}"')
    w()
    w(f"namespace {namespace} {{")
    w()
    members = entity_members(ctx)
    w(f"/// An entity of the {ctx.name} context: typed accessors over the framework's entity, no data of its own.")
    w(f"class {ctx.entity} : public {ENGINE}::Entity {{")
    w("public:")
    w.depth += 1
    w("/// The lookup of this entity's context, for code written once for the entities of every context.")
    w(f"using ComponentsLookup = {qualify(namespace, ctx.name + 'ComponentsLookup')};")
    w()
    for i, comp in enumerate(ctx.components):
        w(f"// {comp.name} ({i})")
        if comp.is_flag:
            _flag_accessors(w, ctx, comp, namespace)
        else:
            _data_accessors(w, ctx, comp, namespace, members)
        w()
    w("/// Copies one component object of this context onto this entity (a flag sets the flag); any other")
    w("/// class, or nullptr, is ignored.")
    w(f"void CopyComponentTo(const {ENGINE}::IComponent* component);")
    w("/// Copies every component onto `copyToEntity`. Error: it already has one of them (what was copied stays).")
    w(f"void CopyTo({ctx.entity}& copyToEntity) const;")
    w("/// Copies every component, overwriting (true) or skipping (false) those `copyToEntity` has.")
    w(f"void CopyTo({ctx.entity}& copyToEntity, bool replaceExisting) const;")
    w("/// The same, over `indices` in their order.")
    w(f"void CopyTo({ctx.entity}& copyToEntity, bool replaceExisting, std::span<const int> indices) const;")
    w.depth -= 1
    w("};")
    w()
    matcher = f"{ctx.name}Matcher"
    w(f"/// One cached matcher per component of the {ctx.name} context, and builders that print names.")
    w(f"struct {matcher} {{")
    w.depth += 1
    for comp in ctx.components:
        w(f"static const {ENGINE}::Matcher& {comp.name}() {{ return Get({qualify(namespace, ctx.name + 'ComponentsLookup')}::{comp.name}); }}")
    for builder in ("AllOf", "AnyOf"):
        w(f"static {ENGINE}::Matcher {builder}(std::initializer_list<int> indices);")
        w(f"static {ENGINE}::Matcher {builder}({ENGINE}::Matcher::MatcherList matchers);")
    w(f"/// The cached single-component matcher of `index`.")
    w(f"static const {ENGINE}::Matcher& Get(int index);")
    w.end_class()
    return w.finish(namespace)


def entity_source(w, ctx, namespace):
    ent = ctx.entity
    lookup = f"{ctx.name}ComponentsLookup"
    # Checked once here rather than in every file that includes the entity header.
    for comp in ctx.components:
        w(f"static_assert(I{comp.name}Entity<{ent}>);")
    w()
    w(f"void {ent}::CopyComponentTo(const {ENGINE}::IComponent* component) {{")
    w("    if (!component) return;")
    w(f"    switch ({lookup}::GetComponentIndex(*component)) {{")
    for comp in ctx.components:
        w(f"        case {lookup}::{comp.name}:")
        if comp.is_flag:
            w(f"            Is{comp.name}(true);")
        else:
            w(f"            Copy{comp.name}To(static_cast<const {qualify(namespace, comp.class_name)}&>(*component));")
        w("            break;")
    w("        default:")
    w("            break;  // a class of another context")
    w("    }")
    w("}")
    w()
    w("namespace {")
    w(f"void CopyInto{ent}({ENGINE}::Entity& receiver, const {ENGINE}::IComponent& component) {{")
    w(f"    static_cast<{ent}&>(receiver).CopyComponentTo(&component);")
    w("}")
    w("}  // namespace")
    w()
    w(f"void {ent}::CopyTo({ent}& copyToEntity) const {{")
    w(f"    {ENGINE}::CopyEntityTo(*this, copyToEntity, {ENGINE}::CopyExisting::Fail, &CopyInto{ent});")
    w("}")
    w()
    w(f"void {ent}::CopyTo({ent}& copyToEntity, bool replaceExisting) const {{")
    w(f"    {ENGINE}::CopyEntityTo(*this, copyToEntity,")
    w(f"                        replaceExisting ? {ENGINE}::CopyExisting::Replace : {ENGINE}::CopyExisting::Skip,")
    w(f"                        &CopyInto{ent});")
    w("}")
    w()
    w(f"void {ent}::CopyTo({ent}& copyToEntity, bool replaceExisting, std::span<const int> indices) const {{")
    w(f"    {ENGINE}::CopyEntityTo(*this, copyToEntity,")
    w(f"                        replaceExisting ? {ENGINE}::CopyExisting::Replace : {ENGINE}::CopyExisting::Skip,")
    w(f"                        indices, &CopyInto{ent});")
    w("}")
    w()
    matcher = f"{ctx.name}Matcher"
    names = f"{lookup}::ComponentNames"
    w(f"const {ENGINE}::Matcher& {matcher}::Get(int index) {{")
    w(f"    static const std::vector<{ENGINE}::Matcher> matchers = [] {{")
    w(f"        std::vector<{ENGINE}::Matcher> all;")
    w(f"        for (int i = 0; i < {lookup}::TotalComponents; ++i) all.push_back({ENGINE}::Matcher().AllOf({{i}}).WithNames({names}));")
    w("        return all;")
    w("    }();")
    w("    return matchers.at(static_cast<std::size_t>(index));")
    w("}")
    w()
    for builder in ("AllOf", "AnyOf"):
        w(f"{ENGINE}::Matcher {matcher}::{builder}(std::initializer_list<int> indices) {{")
        w(f"    return {ENGINE}::Matcher().{builder}(indices).WithNames({names});")
        w("}")
        w()
        w(f"{ENGINE}::Matcher {matcher}::{builder}({ENGINE}::Matcher::MatcherList matchers) {{")
        w(f"    return {ENGINE}::Matcher().{builder}(matchers).WithNames({names});")
        w("}")
        w()

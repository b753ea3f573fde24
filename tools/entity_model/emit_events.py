"""Each context's event systems (one reactive system per declared event) and its event feature."""

from cpp import header_file, qualify, source_file

ENGINE = "::terrarch::engine::ecs"
APP = "::terrarch::engine::app"


def _local(f):
    """The name under which a delivery keeps a field's value: `deliveredValue`, `deliveredUid`."""
    return "delivered" + f.name[0].upper() + f.name[1:]


def _delivered_fields(lst):
    return lst.component.fields if lst.passes_fields else []


def _summary(lst):
    comp, ctx = lst.component, lst.context
    change = ("was set" if comp.is_flag else "was added or replaced") if lst.event.type == "Added" \
        else ("was cleared" if comp.is_flag else "was removed")
    with_value = ", with its value" if lst.passes_fields else ""
    if lst.event.target == "Any":
        return (f"{lst.event_name}: once per update, tells the listeners held by every {ctx.name} entity with "
                f"{lst.name} of each {ctx.name} entity whose {comp.name} {change}{with_value}.")
    return (f"{lst.event_name}: once per update, tells the {lst.name} listeners of each {ctx.name} entity whose "
            f"{comp.name} {change}{with_value}.")


def _emit_system_class(w, lst, namespace):
    ctx, comp = lst.context, lst.component
    ent, context = qualify(namespace, ctx.entity), qualify(namespace, f"{ctx.name}Context")
    cls = lst.system
    w(f"/// {_summary(lst)}")
    w(f"class {cls} final : public {ENGINE}::ReactiveSystem<{ent}> {{")
    w("  public:")
    w.depth += 1
    w("/// Collects from now on; `context` must outlive the system.")
    w(f"explicit {cls}({context}& context);")
    side = "added" if lst.event.type == "Added" else "removed"
    w(f"/// {comp.name}'s group, collected on its {side} side.")
    w(f"static std::unique_ptr<{ENGINE}::Collector> GetTrigger({context}& context);")
    w.depth -= 1
    w()
    w("  protected:")
    w.depth += 1
    w(f"bool Filter({ent}& entity) override;")
    w(f"void Execute(std::span<{ent}* const> entities) override;")
    w.depth -= 1
    w()
    w("  private:")
    w.depth += 1
    w(f"std::vector<{qualify(namespace, lst.interface)}*> listenerBuffer_;  // refilled for each entity with several listeners")
    if lst.event.target == "Any":
        w(f"{ENGINE}::Group<{ent}>& listeners_;  // the entities holding {lst.name}")
        w(f"std::vector<{ent}*> entityBuffer_;  // those holders, refilled for each changed entity")
    for f in _delivered_fields(lst):
        if not f.by_value:
            w(f"decltype({qualify(namespace, comp.class_name)}::{f.name}) {_local(f)}_;  // kept for the delivery")
    w.depth -= 1
    w("};")
    w()


def events_header(ctx, namespace, context_include):
    w = header_file(f"The {ctx.name} context's event systems and its event feature.",
                    [["<memory>", "<span>", "<vector>"],
                     ["engine/ecs/collector.hpp", "engine/ecs/feature.hpp", "engine/ecs/reactive_system.hpp",
                      context_include]])
    w(f"namespace {namespace} {{")
    w()
    events = ctx.events
    for lst in events:
        _emit_system_class(w, lst, namespace)
    order = ", ".join(lst.event_name for lst in events)
    w(f"/// The {ctx.name} context's event systems, each run once per update in this order: {order}.")
    w(f"class {ctx.feature} final : public {ENGINE}::Feature {{")
    w("  public:")
    w(f"    /// `context` must outlive the feature.")
    w(f"    explicit {ctx.feature}({qualify(namespace, ctx.name + 'Context')}& context);")
    w("};")
    w()
    return w.finish(namespace)


def _emit_helpers(w, needs_buffers, needs_holding):
    w("namespace {")
    w()
    w("// A listener that throws is reported on the exception log, which the crash checker follows, and the")
    w("// delivery goes on: one faulty view must not keep the others, or the rest of the frame, from hearing.")
    w("void ReportListenerFailure(std::string_view system, std::string_view what) {")
    w(f"    {APP}::Log::Write({APP}::LogLevel::Exception, fmt::format(\"[{{}}] A listener failed: {{}}\", system, what));")
    w("}")
    w()
    w("template <typename TListener, typename TCall>")
    w("void Tell(std::string_view system, const TListener* listener, TCall&& call) {")
    w("    if (!listener) {")
    w('        ReportListenerFailure(system, "a null listener is registered");')
    w("        return;")
    w("    }")
    w("    try {")
    w("        call();")
    w("    } catch (const std::exception& e) {")
    w("        ReportListenerFailure(system, e.what());")
    w("    } catch (...) {")
    w('        ReportListenerFailure(system, "an exception of unknown type");')
    w("    }")
    w("}")
    w()
    if needs_buffers:
        w("// Lets go of a kept value once its delivery is over; text keeps its capacity for the next one.")
        w("template <typename T>")
        w("void Forget(T& value) {")
        w("    value = T{};")
        w("}")
        w()
        w("[[maybe_unused]] void Forget(std::string& value) {")
        w("    value.clear();")
        w("}")
        w()
    if needs_holding:
        w("// Holds the holders of an Any event while they are told, so that one destroyed by a callback is")
        w("// not handed out again as a new entity under the walk.")
        w("template <typename TEntity>")
        w("class Holding {")
        w("  public:")
        w("    explicit Holding(const std::vector<TEntity*>& entities) : entities_(entities) {")
        w("        for (TEntity* entity : entities_)")
        w("            entity->Retain();")
        w("    }")
        w("    Holding(const Holding&) = delete;")
        w("    Holding& operator=(const Holding&) = delete;")
        w("    ~Holding() {")
        w("        for (TEntity* entity : entities_)")
        w("            entity->Release();")
        w("    }")
        w()
        w("  private:")
        w("    const std::vector<TEntity*>& entities_;")
        w("};")
        w()
    w("}  // namespace")
    w()


def _filter(lst):
    comp = lst.component
    has = f"entity.Is{comp.name}()" if comp.is_flag else f"entity.Has{comp.name}()"
    if lst.event.type == "Removed":
        has = "!" + has
    if lst.event.target == "Any":
        return has
    return f"{has} && entity.Has{lst.name}()"


def _read_values(w, lst, source):
    """Reads every delivered field once, before the first callback."""
    comp = lst.component
    fields = _delivered_fields(lst)
    if not fields:
        return
    w(f"// Read once, before any callback: a listener that replaces {comp.name}, here or on another entity, must")
    w("// not change what the later listeners receive.")
    for f in fields:
        if f.by_value:
            w(f"const auto {_local(f)} = {source}->{comp.name}().{f.name};")
        else:
            w(f"{_local(f)}_ = {source}->{comp.name}().{f.name};")


def _call(lst, entity):
    args = [f"*{entity}"] + [(_local(f) if f.by_value else _local(f) + "_") for f in _delivered_fields(lst)]
    return f"listener->{lst.method}({', '.join(args)})"


def _tell_listeners(w, lst, holder, entity, namespace, read_values=False):
    w(f"const auto& list = {holder}->{lst.name}().value;")
    w("if (!list) continue;")
    if read_values:
        _read_values(w, lst, entity)
    iface = qualify(namespace, lst.interface)
    w("// A listener removed meanwhile is still told, one added is told next time: the calls walk a copy,")
    w("// unless there is one listener, which is read before its call and so needs none.")
    w(f"std::span<{iface}* const> listeners(list.begin(), list.size());")
    w("if (listeners.size() > 1) {")
    w("    listenerBuffer_.assign(list.begin(), list.end());")
    w("    listeners = listenerBuffer_;")
    w("}")
    w(f"for ({iface}* listener : listeners)")
    w(f'    Tell("{lst.system}", listener, [&] {{ {_call(lst, entity)}; }});')


def _forget_values(w, lst):
    for f in _delivered_fields(lst):
        if not f.by_value:
            w(f"Forget({_local(f)}_);")


def _emit_system_source(w, lst, namespace):
    ctx = lst.context
    ent, context = qualify(namespace, ctx.entity), qualify(namespace, f"{ctx.name}Context")
    matcher = qualify(namespace, f"{ctx.name}Matcher")
    cls = lst.system
    init = f"ReactiveSystem(GetTrigger(context))"
    if lst.event.target == "Any":
        init += f", listeners_(context.GetGroup({matcher}::{lst.name}()))"
    w(f"{cls}::{cls}({context}& context) : {init} {{}}")
    w()
    side = "Added" if lst.event.type == "Added" else "Removed"
    w(f"std::unique_ptr<{ENGINE}::Collector> {cls}::GetTrigger({context}& context) {{")
    w(f"    return context.CreateCollector({matcher}::{lst.component.name}(), {ENGINE}::GroupEvent::{side});")
    w("}")
    w()
    w(f"bool {cls}::Filter({ent}& entity) {{")
    w(f"    return {_filter(lst)};")
    w("}")
    w()
    w(f"void {cls}::Execute(std::span<{ent}* const> entities) {{")
    w.depth += 1
    w(f"for ({ent}* entity : entities) {{")
    w.depth += 1
    w("// An earlier callback of this run may have taken away what the filter saw.")
    w("if (!Filter(*entity)) continue;")
    if lst.event.target == "Any":
        _read_values(w, lst, "entity")
        w("listeners_.GetEntities(entityBuffer_);")
        w(f"Holding<{ent}> holding(entityBuffer_);")
        w(f"for ({ent}* holder : entityBuffer_) {{")
        w.depth += 1
        w(f"if (!holder->Has{lst.name}()) continue;  // stopped listening, or destroyed, meanwhile")
        _tell_listeners(w, lst, "holder", "entity", namespace)
        w.depth -= 1
        w("}")
    else:
        _tell_listeners(w, lst, "entity", "entity", namespace, read_values=True)
    _forget_values(w, lst)
    w.depth -= 1
    w("}")
    w.depth -= 1
    w("}")
    w()


def events_source(ctx, namespace, own_header):
    w = source_file(f"The {ctx.name} context's event systems and its event feature.", own_header,
                    [["<exception>", "<string>", "<string_view>"], ["<fmt/format.h>"], ['"engine/app/log.hpp"']],
                    namespace)
    events = ctx.events
    needs_buffers = any(not f.by_value for lst in events for f in _delivered_fields(lst))
    _emit_helpers(w, needs_buffers, any(lst.event.target == "Any" for lst in events))
    for lst in events:
        _emit_system_source(w, lst, namespace)
    w(f"{ctx.feature}::{ctx.feature}({qualify(namespace, ctx.name + 'Context')}& context) : Feature(\"{ctx.feature}\") {{")
    for lst in events:
        w(f"    Add(std::make_unique<{lst.system}>(context));")
    w("}")
    w()
    return w.finish(namespace)


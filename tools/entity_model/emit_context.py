"""Each context's class: construction, clone, unique-component accessors and entity-index lookups."""

from cpp import HEADER, Writer, args, cpp_string, field_type, params, qualify
from model import CONTEXT_MEMBERS, context_member_names

ENGINE = "::terrarch::engine::ecs"


def context_members(ctx):
    return set(CONTEXT_MEMBERS) | set(context_member_names(ctx))


def _index_type(ctx, idx, ns):
    key = field_type(ns, idx.component, idx.field, context_members(ctx))
    kind = "PrimaryEntityIndex" if idx.primary else "EntityIndex"
    return f"{ENGINE}::{kind}<{qualify(ns, ctx.entity)}, {key}>", key


def _member(name):
    return name[0].lower() + name[1:]


def context_header(ctx, namespace, entity_include):
    w = Writer()
    w(HEADER.format(purpose=f"The {ctx.name} context: entities, unique components and entity indices."))
    w("#pragma once")
    w()
    w("#include <span>")
    w()
    w('#include "engine/ecs/context.hpp"')
    w(f'#include "{entity_include}"')
    w()
    w(f"namespace {namespace} {{")
    w()
    members = context_members(ctx)
    ent = qualify(namespace, ctx.entity)
    w(f"/// The {ctx.name} context.")
    w(f"class {ctx.name}Context : public {ENGINE}::Context<{ent}> {{")
    w("public:")
    w.depth += 1
    w(f"{ctx.name}Context();")
    w()
    w("/// A new entity carrying copies of the listed components of `entity`.")
    w(f"{ent}& CloneEntity(const {ent}& entity, bool replaceExisting, std::span<const int> indices);")
    for comp in ctx.components:
        if not comp.unique:
            continue
        n, cls = comp.name, qualify(namespace, comp.class_name)
        w()
        w(f"// {n}: held by at most one entity of the context.")
        w(f"/// The holder of {n}, or nullptr. Error: several entities hold it.")
        w(f"{ent}* {n}Entity();")
        if comp.is_flag:
            w(f"bool Is{n}() {{ return {n}Entity() != nullptr; }}")
            w(f"/// true makes a holder carrying only the flag; false destroys the holder.")
            w(f"void Is{n}(bool value);")
            continue
        p = params(namespace, comp, members)
        w(f"/// Error: no entity holds {n}.")
        w(f"const {cls}& {n}();")
        w(f"bool Has{n}() {{ return {n}Entity() != nullptr; }}")
        w(f"/// Makes a new holder. Error: an entity holds {n} already.")
        w(f"{ent}& Set{n}({p});")
        w(f"/// Replaces the holder's {n}, or sets it when there is no holder.")
        w(f"void Replace{n}({p});")
        w(f"/// Destroys the holder with everything on it. Error: no entity holds {n}.")
        w(f"void Remove{n}();")
    if ctx.indices:
        w()
        w("/// Registers the context's entity indices (once, before use).")
        w("void InitializeEntityIndices();")
        for idx in ctx.indices:
            _, key = _index_type(ctx, idx, namespace)
            # inline: a loop over many entities looks each one's relation up without a call
            member = f"{_member(idx.name)}Index_"
            if idx.primary:
                w(f"/// The entity whose {idx.component.name}.{idx.field.name} is `key`, or nullptr.")
                w(f"{ent}* GetEntityWith{idx.name}(const {key}& key) {{")
                w(f"    if (!{member}) Fetch{idx.name}Index();")
                w(f"    return {member}->GetEntity(key);")
                w("}")
            else:
                w(f"/// The index's own set of the entities whose {idx.component.name}.{idx.field.name} is `key`.")
                w(f"{ENGINE}::EntityRange<{ent}> GetEntitiesWith{idx.name}(const {key}& key) {{")
                w(f"    if (!{member}) Fetch{idx.name}Index();")
                w(f"    return {member}->GetEntities(key);")
                w("}")
    private = [c for c in ctx.components if c.unique] or ctx.indices
    if private:
        w()
        w.depth -= 1
        w("private:")
        w.depth += 1
        for comp in ctx.components:
            if comp.unique:
                w(f"{ENGINE}::Group<{ent}>* {_member(comp.name)}Group_ = nullptr;")
        for idx in ctx.indices:
            w(f"void Fetch{idx.name}Index();")
        for idx in ctx.indices:
            t, _ = _index_type(ctx, idx, namespace)
            w(f"{t}* {_member(idx.name)}Index_ = nullptr;")
    w.end_class()
    return w.finish(namespace)


def context_source(w, ctx, namespace):
    name = f"{ctx.name}Context"
    ent = qualify(namespace, ctx.entity)
    lookup = qualify(namespace, f"{ctx.name}ComponentsLookup")
    matcher = qualify(namespace, f"{ctx.name}Matcher")
    members = context_members(ctx)
    w(f"{name}::{name}()")
    w(f"    : Context({lookup}::TotalComponents, 0,")
    w(f"              {ENGINE}::ContextInfo{{{cpp_string(ctx.name)}, {lookup}::ComponentNames, {lookup}::ComponentTypes}}) {{")
    # the first block of every kind with fields is taken with the context: a kind the world first makes in a
    # running frame (the first unit) then allocates nothing there; flags share one instance and need none
    for comp in ctx.components:
        if not comp.is_flag:
            w(f"    Pools().Prepare<{qualify(namespace, comp.class_name)}>({lookup}::{comp.name});")
    w("}")
    w()
    w(f"{ent}& {name}::CloneEntity(const {ent}& entity, bool replaceExisting, std::span<const int> indices) {{")
    w(f"    {ent}& clone = CreateEntity();")
    w("    entity.CopyTo(clone, replaceExisting, indices);")
    w("    return clone;")
    w("}")
    w()
    for comp in ctx.components:
        if not comp.unique:
            continue
        n, cls = comp.name, qualify(namespace, comp.class_name)
        group = f"{_member(n)}Group_"
        w(f"{ent}* {name}::{n}Entity() {{")
        w(f"    if (!{group}) {group} = &GetGroup({matcher}::{n}());")
        w(f"    return {group}->GetSingleEntity();")
        w("}")
        w()
        if comp.is_flag:
            w(f"void {name}::Is{n}(bool value) {{")
            w(f"    {ent}* holder = {n}Entity();")
            w("    if (value == (holder != nullptr)) return;")
            w("    if (value) {")
            w(f"        CreateEntity().Is{n}(true);")
            w("    } else {")
            w("        holder->Destroy();")
            w("    }")
            w("}")
            w()
            continue
        p = params(namespace, comp, members)
        missing = (f'throw {ENGINE}::EcsException({cpp_string(f"[{name}] No entity holds {n}!")}, '
                   f'{cpp_string(f"Test Has{n}() first.")})')
        w(f"const {cls}& {name}::{n}() {{")
        w(f"    {ent}* holder = {n}Entity();")
        w(f"    if (!holder) {missing};")
        w(f"    return holder->{n}();")
        w("}")
        w()
        w(f"{ent}& {name}::Set{n}({p}) {{")
        w(f"    if ({n}Entity()) {{")
        w(f"        throw {ENGINE}::EcsException(")
        w(f"            {cpp_string(f'Could not set {n}!')} \"\\n\" + ToString() + {cpp_string(f' already has an entity with {comp.full_name}!')},")
        w(f"            {cpp_string(f'You should check if the context already has a {n}Entity before setting it or use context.Replace{n}().')});")
        w("    }")
        w(f"    {ent}& entity = CreateEntity();")
        w(f"    entity.Add{n}({args(comp)});")
        w("    return entity;")
        w("}")
        w()
        w(f"void {name}::Replace{n}({p}) {{")
        w(f"    if ({ent}* holder = {n}Entity()) {{")
        w(f"        holder->Replace{n}({args(comp)});")
        w("    } else {")
        w(f"        Set{n}({args(comp)});")
        w("    }")
        w("}")
        w()
        w(f"void {name}::Remove{n}() {{")
        w(f"    {ent}* holder = {n}Entity();")
        w(f"    if (!holder) {missing};")
        w("    holder->Destroy();")
        w("}")
        w()
    if not ctx.indices:
        return
    w(f"void {name}::InitializeEntityIndices() {{")
    for idx in ctx.indices:
        t, _ = _index_type(ctx, idx, namespace)
        cls = qualify(namespace, idx.component.class_name)
        c, f = idx.component.name, idx.field.name
        w(f"    {_member(idx.name)}Index_ = &static_cast<{t}&>(AddEntityIndex(std::make_unique<{t}>(")
        w(f"        {cpp_string(idx.name)}, GetGroup({matcher}::{c}()),")
        w(f"        [](const {ent}& entity, const {ENGINE}::IComponent* component) {{")
        w(f"            return (component ? static_cast<const {cls}&>(*component) : entity.{c}()).{f};")
        w("        })));")
    w("}")
    w()
    for idx in ctx.indices:
        t, key = _index_type(ctx, idx, namespace)
        member = f"{_member(idx.name)}Index_"
        w(f"void {name}::Fetch{idx.name}Index() {{")
        w(f"    {member} = &GetEntityIndex<{t}>({cpp_string(idx.name)});")
        w("}")
        w()

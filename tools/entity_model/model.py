"""The entity model: catalogues read, checked and resolved into contexts, components and indices."""

import json
import re
from dataclasses import dataclass, field
from pathlib import Path


class CatalogueError(Exception):
    """A catalogue that cannot be generated; the message names the file and the entry."""


IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
TYPE_TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")

# Members of the framework's entity, context, lookup and matcher classes: a generated accessor of the same
# name would hide them.
ENTITY_MEMBERS = {
    "CreationIndex", "Id", "IsEnabled", "TotalComponents", "GetContext", "GetInfo", "AddComponent",
    "ReplaceComponent", "RemoveComponent", "GetComponent", "HasComponent", "HasComponents", "HasAnyComponent",
    "ComponentAt", "HasComponentAt", "CreateComponentAt", "ReplaceComponentAt", "ReplaceHeld",
    "GetComponentIndices", "CreateComponent", "PopPooledComponent", "Retain", "Release", "RetainCount",
    "Destroy", "ToString", "OnComponentAdded", "OnComponentRemoved", "OnComponentReplaced",
    "OnWillBeDestroyed", "OnDestroyed", "CopyTo", "CopyComponentTo", "ComponentsLookup",
}
CONTEXT_MEMBERS = {
    "GetInfo", "TotalComponents", "ToString", "Count", "HasEntity", "RetainedEntitiesCount",
    "ReusableEntitiesCount", "CreationIndex", "ResetCreationIndex", "DestroyAllEntities", "Reset",
    "GetGroupBase", "GetGroup", "CreateCollector", "AddEntityIndex", "GetEntityIndex", "HasEntityIndex",
    "Pools", "OnEntityCreated", "OnEntityWillBeDestroyed", "OnEntityDestroyed", "CreateEntity", "Entities",
    "GetEntities", "CloneEntity", "InitializeEntityIndices",
}
LOOKUP_MEMBERS = {"TotalComponents", "ComponentNames", "ComponentTypes", "GetComponentIndex"}
MATCHER_MEMBERS = {"AllOf", "AnyOf", "Get"}

SCALARS = {
    "bool", "char", "signed char", "unsigned char", "short", "unsigned short", "int", "unsigned",
    "unsigned int", "long", "unsigned long", "long long", "unsigned long long", "float", "double",
    "std::size_t", "size_t", "std::ptrdiff_t",
} | {f"{p}{kind}{bits}_t" for p in ("", "std::") for kind in ("int", "uint") for bits in (8, 16, 32, 64)}

COMPONENT_KEYS = {"class", "fields", "unique", "events", "text", "text_custom", "doc"}
FIELD_KEYS = {"name", "type", "copy", "index", "parameter", "pass", "silent_write"}
EVENT_KEYS = {"target", "type", "priority"}
INDEX_KEYS = {"name", "primary"}
CATALOGUE_KEYS = {"context", "includes", "components", "text_with"}


@dataclass
class Field:
    name: str
    type: str
    clone: bool = False        # copying makes a new object holding the same elements
    by_value: bool = False     # accessors take it by value rather than by const reference
    index_name: str | None = None
    index_primary: bool = False
    parameter: str | None = None
    silent_write: bool = False  # the entity gets Write<Component><Field>, a store that raises no event

    def type_tokens(self):
        return set(TYPE_TOKEN.findall(self.type))


@dataclass
class EventDecl:
    target: str     # "Self" or "Any"
    type: str       # "Added" or "Removed"
    priority: int


@dataclass
class Component:
    full_name: str
    fields: list
    unique: bool = False
    events: list = field(default_factory=list)
    text: str | None = None
    text_custom: bool = False
    listener_of: object = None   # for a listener component: (component, event)
    contexts: list = field(default_factory=list)
    doc: str | None = None       # one line on what the component means, for the generated comments

    @property
    def class_name(self):
        return self.full_name.rsplit(".", 1)[-1]

    @property
    def name(self):
        c = self.class_name
        return c[: -len("Component")] if c.endswith("Component") and c != "Component" else c

    @property
    def is_flag(self):
        return not self.fields

    @property
    def is_listener(self):
        return self.listener_of is not None

    @property
    def shared(self):
        return len(self.contexts) > 1

    def declaration(self):
        """What must be equal wherever the class is declared."""
        return (
            [(f.name, f.type, f.clone, f.by_value, f.index_name, f.index_primary, f.parameter, f.silent_write)
             for f in self.fields],
            self.unique,
            [(e.target, e.type, e.priority) for e in self.events],
            self.text,
            self.text_custom,
            self.doc,
        )


@dataclass
class Listener:
    """One declared event in one context: its listener component, interface and callback."""
    context: "Context"
    component: Component
    event: EventDecl

    @property
    def event_name(self):
        prefix = self.context.name if self.component.shared else ""
        any_ = "Any" if self.event.target == "Any" else ""
        return f"{prefix}{any_}{self.component.name}{self.event.type}"

    @property
    def name(self):
        return self.event_name + "Listener"

    @property
    def interface(self):
        return "I" + self.name

    @property
    def method(self):
        any_ = "Any" if self.event.target == "Any" else ""
        return f"On{any_}{self.component.name}{self.event.type}"

    @property
    def passes_fields(self):
        return self.event.type == "Added" and not self.component.is_flag

    @property
    def system(self):
        return self.event_name + "EventSystem"

    @property
    def order_key(self):
        """Place in the context's event feature: priority, then the bare component name by character code
        (the context prefix and Any do not count), Added before Removed."""
        return (self.event.priority, self.component.name, self.event.type != "Added", self.event.target != "Self")


@dataclass
class EntityIndexDecl:
    name: str
    primary: bool
    component: Component
    field: Field


@dataclass
class Context:
    name: str
    source: str
    includes: list
    own: list = field(default_factory=list)          # declared components, catalogue order
    components: list = field(default_factory=list)   # every component by index
    listeners: list = field(default_factory=list)
    indices: list = field(default_factory=list)      # entity indices, by name
    text_with: str | None = None                      # function every text placeholder value passes through

    @property
    def entity(self):
        return f"{self.name}Entity"

    @property
    def snake(self):
        return re.sub(r"(?<!^)(?=[A-Z])", "_", self.name).lower()

    @property
    def feature(self):
        return f"{self.name}EventSystems"

    @property
    def events(self):
        """The context's events in the order its event feature runs them."""
        return sorted(self.listeners, key=lambda lst: lst.order_key)

    def index_of(self, component):
        return self.components.index(component)


@dataclass
class Model:
    contexts: list
    shared: list   # component classes of more than one context, by full name
    text_with: str | None = None


def _fail(source, where, message):
    raise CatalogueError(f"{source}: {where}: {message}")


def _check_keys(source, where, entry, allowed):
    if not isinstance(entry, dict):
        _fail(source, where, "expected an object")
    unknown = sorted(set(entry) - allowed)
    if unknown:
        _fail(source, where, f"unknown key(s) {', '.join(unknown)}")


def _identifier(source, where, value, what):
    if not isinstance(value, str) or not IDENTIFIER.match(value):
        _fail(source, where, f"{what} {value!r} is not an identifier")
    return value


def _read_field(source, where, raw):
    _check_keys(source, where, raw, FIELD_KEYS)
    name = _identifier(source, where, raw.get("name"), "field name")
    type_ = raw.get("type")
    if not isinstance(type_, str) or not type_.strip():
        _fail(source, where, f"field {name} needs a type")
    type_ = type_.strip()
    copy = raw.get("copy", "share")
    if copy not in ("share", "clone"):
        _fail(source, where, f"field {name}: copy must be 'share' or 'clone'")
    if copy == "clone" and not type_.startswith("std::shared_ptr<"):
        _fail(source, where, f"field {name}: only a std::shared_ptr field can be cloned")
    pass_ = raw.get("pass", "value" if type_ in SCALARS or type_.endswith("*") else "reference")
    if pass_ not in ("value", "reference"):
        _fail(source, where, f"field {name}: pass must be 'value' or 'reference'")
    silent = raw.get("silent_write", False)
    if not isinstance(silent, bool):
        _fail(source, where, f"field {name}: silent_write must be true or false")
    f = Field(name, type_, clone=copy == "clone", by_value=pass_ == "value", silent_write=silent)
    if "index" in raw:
        idx = raw["index"]
        _check_keys(source, where, idx, INDEX_KEYS)
        f.index_name = _identifier(source, where, idx.get("name"), "index name")
        f.index_primary = bool(idx.get("primary", False))
    if "parameter" in raw:
        if not isinstance(raw["parameter"], str) or not raw["parameter"]:
            _fail(source, where, f"field {name}: parameter must be a text")
        f.parameter = raw["parameter"]
    return f


def _read_event(source, where, raw):
    _check_keys(source, where, raw, EVENT_KEYS)
    target = raw.get("target", "Self")
    type_ = raw.get("type", "Added")
    priority = raw.get("priority", 0)
    if target not in ("Self", "Any"):
        _fail(source, where, f"event target must be Self or Any, not {target!r}")
    if type_ not in ("Added", "Removed"):
        _fail(source, where, f"event type must be Added or Removed, not {type_!r}")
    if not isinstance(priority, int) or isinstance(priority, bool) or not -2**31 <= priority < 2**31:
        _fail(source, where, "event priority must be a 32-bit integer")
    return EventDecl(target, type_, priority)


def _check_text(source, where, comp):
    if comp.text is None:
        return
    if not isinstance(comp.text, str):
        _fail(source, where, "text must be a format text")
    names = {f.name for f in comp.fields}
    for placeholder in re.findall(r"(?<!\{)\{([^{}]*)\}", comp.text.replace("{{", "").replace("}}", "")):
        if placeholder not in names:
            _fail(source, where, f"text placeholder {{{placeholder}}} names no field")


def _read_component(source, where, raw):
    _check_keys(source, where, raw, COMPONENT_KEYS)
    full = raw.get("class")
    if not isinstance(full, str) or not all(IDENTIFIER.match(p) for p in full.split(".")):
        _fail(source, where, f"class {full!r} is not a dotted name")
    where = f"{where} ({full})"
    fields = [_read_field(source, f"{where} field {i}", f) for i, f in enumerate(raw.get("fields", []))]
    if len({f.name for f in fields}) != len(fields):
        _fail(source, where, "two fields have one name")
    events = [_read_event(source, f"{where} event {i}", e) for i, e in enumerate(raw.get("events", []))]
    if len({(e.target, e.type) for e in events}) != len(events):
        _fail(source, where, "an event is declared twice")
    doc = raw.get("doc")
    if doc is not None and (not isinstance(doc, str) or not doc.strip() or "\n" in doc):
        _fail(source, where, "doc must be one line of text")
    comp = Component(full, fields, unique=bool(raw.get("unique", False)), events=events,
                     text=raw.get("text"), text_custom=bool(raw.get("text_custom", False)), doc=doc)
    if comp.text is not None and comp.text_custom:
        _fail(source, where, "text and text_custom exclude each other")
    _check_text(source, where, comp)
    return comp


def _read_catalogue(path):
    source = str(path)
    try:
        raw = json.loads(Path(path).read_text(encoding="utf-8"))
    except (OSError, json.JSONDecodeError) as e:
        raise CatalogueError(f"{source}: cannot read: {e}") from e
    _check_keys(source, "catalogue", raw, CATALOGUE_KEYS)
    name = _identifier(source, "catalogue", raw.get("context"), "context name")
    includes = raw.get("includes", [])
    if not isinstance(includes, list) or not all(isinstance(i, str) and i for i in includes):
        _fail(source, "catalogue", "includes must be a list of header names")
    comps = raw.get("components", [])
    if not isinstance(comps, list):
        _fail(source, "catalogue", "components must be a list")
    text_with = raw.get("text_with")
    if text_with is not None:
        text_with = _identifier(source, "catalogue", text_with, "text_with")
    ctx = Context(name, source, includes, text_with=text_with)
    seen = set()
    for i, c in enumerate(comps):
        comp = _read_component(source, f"component {i}", c)
        if comp.full_name in seen:
            _fail(source, f"component {i}", f"{comp.full_name} is listed twice")
        seen.add(comp.full_name)
        ctx.own.append(comp)
    return ctx


def _unify(contexts):
    """One Component object per class across the catalogues; a class declared twice must match."""
    by_class = {}
    short_names = {}
    names = {}
    for ctx in contexts:
        for i, comp in enumerate(ctx.own):
            known = by_class.get(comp.full_name)
            if known is None:
                other = short_names.get(comp.class_name)
                if other is not None:
                    _fail(ctx.source, comp.full_name, f"class name {comp.class_name} is also that of {other}")
                other = names.get(comp.name)
                if other is not None:
                    _fail(ctx.source, comp.full_name, f"component name {comp.name} is also that of {other}")
                short_names[comp.class_name] = comp.full_name
                names[comp.name] = comp.full_name
                by_class[comp.full_name] = comp
            elif known.declaration() != comp.declaration():
                _fail(ctx.source, comp.full_name, f"declared otherwise in the {known.contexts[0]} catalogue")
            unified = by_class[comp.full_name]
            unified.contexts.append(ctx.name)
            ctx.own[i] = unified
    return by_class


def _resolve(ctx, by_class):
    for comp in ctx.own:
        for event in comp.events:
            ctx.listeners.append(Listener(ctx, comp, event))
    listener_components = []
    for lst in ctx.listeners:
        value = Field("value", f"::terrarch::engine::ecs::ListenerList<{lst.interface}>")
        lc = Component(lst.name + "Component", [value], listener_of=lst, contexts=[ctx.name])
        if lc.full_name in by_class:
            _fail(ctx.source, lc.full_name, "a listener component has the name of a declared class")
        listener_components.append(lc)
    ctx.components = sorted(ctx.own + listener_components, key=lambda c: c.full_name)
    names = {}
    for comp in ctx.components:
        if comp.name in names:
            _fail(ctx.source, comp.full_name, f"component name {comp.name} is also that of {names[comp.name]}")
        names[comp.name] = comp.full_name
    by_index = {}
    for comp in ctx.own:
        for f in comp.fields:
            if f.index_name is None:
                continue
            if f.index_name in by_index:
                _fail(ctx.source, comp.full_name, f"a second entity index named {f.index_name}")
            by_index[f.index_name] = EntityIndexDecl(f.index_name, f.index_primary, comp, f)
    ctx.indices = [by_index[k] for k in sorted(by_index)]
    _check_names(ctx)


def entity_member_names(comp):
    n = comp.name
    if comp.is_flag:
        return [f"Is{n}", f"Shared{comp.class_name}"]
    names = [n, f"Has{n}", f"Add{n}", f"Replace{n}", f"Remove{n}", f"Copy{n}To"]
    names += [silent_writer_name(comp, f) for f in comp.fields if f.silent_write]
    return names


def silent_writer_name(comp, f):
    return f"Write{comp.name}{f.name}"


def context_member_names(ctx):
    names = []
    for comp in ctx.components:
        if comp.unique:
            n = comp.name
            names += [f"{n}Entity", f"Is{n}"] if comp.is_flag else [f"{n}Entity", n, f"Has{n}", f"Set{n}",
                                                                     f"Replace{n}", f"Remove{n}"]
    for idx in ctx.indices:
        names += [f"GetEntityWith{idx.name}" if idx.primary else f"GetEntitiesWith{idx.name}",
                  f"Fetch{idx.name}Index"]
    return names


def _check_names(ctx):
    owners = {}
    for comp in ctx.components:
        for member in entity_member_names(comp):
            if owners.setdefault(member, comp.full_name) != comp.full_name:
                _fail(ctx.source, comp.full_name, f"accessor {member} is also one of {owners[member]}")
            if member in ENTITY_MEMBERS:
                _fail(ctx.source, comp.full_name, f"accessor {member} would hide a member of the framework's entity")
        if comp.name in LOOKUP_MEMBERS or comp.name in MATCHER_MEMBERS:
            _fail(ctx.source, comp.full_name, f"component name {comp.name} is reserved by the lookup or matcher")
    for member in context_member_names(ctx):
        if member in CONTEXT_MEMBERS:
            _fail(ctx.source, ctx.name, f"accessor {member} would hide a member of the framework's context")


def _check_class_names(contexts, by_class):
    """Every generated class lives in one namespace: a component class, listener interface, event system
    or context class may not take another's name."""
    owners = {comp.class_name: comp.full_name for comp in by_class.values()}

    def claim(ctx, name, what):
        if name in owners:
            _fail(ctx.source, ctx.name, f"the {what} {name} has the name of {owners[name]}")
        owners[name] = f"the {what} of the {ctx.name} context"

    for ctx in contexts:
        for name, what in ((ctx.entity, "entity class"), (f"{ctx.name}Context", "context class"),
                           (f"{ctx.name}ComponentsLookup", "lookup"), (f"{ctx.name}Matcher", "matcher")):
            claim(ctx, name, what)
        for lst in ctx.listeners:
            claim(ctx, lst.name + "Component", "listener component")
            claim(ctx, lst.interface, "listener interface")
            claim(ctx, lst.system, "event system")
        if ctx.listeners:
            claim(ctx, ctx.feature, "event feature")


def load(paths):
    """Reads every catalogue (one per context) and resolves them together; contexts come by name, whatever
    the order of the files."""
    contexts = sorted((_read_catalogue(p) for p in paths), key=lambda c: c.name)
    seen = {}
    for ctx in contexts:
        if ctx.name in seen:
            raise CatalogueError(f"{ctx.source}: context {ctx.name} is also declared in {seen[ctx.name]}")
        seen[ctx.name] = ctx.source
    by_class = _unify(contexts)
    for ctx in contexts:
        _resolve(ctx, by_class)
    _check_class_names(contexts, by_class)
    shared = sorted((c for c in by_class.values() if c.shared), key=lambda c: c.full_name)
    text_with = _text_with(contexts)
    for ctx in contexts:
        ctx.text_with = text_with
    return Model(contexts, shared, text_with)


def _text_with(contexts):
    """The one text function of the model: shared classes are formatted once for every context."""
    chosen = None
    for ctx in contexts:
        if ctx.text_with is None:
            continue
        if chosen is not None and chosen[0] != ctx.text_with:
            raise CatalogueError(f"{ctx.source}: catalogue: text_with {ctx.text_with} differs from {chosen[0]} "
                                 f"of {chosen[1]}")
        chosen = (ctx.text_with, ctx.source)
    return chosen[0] if chosen else None

"""Generates the entity model (entities, contexts, components, lookups, matchers, event systems and event
features) from the catalogues.

    python3 generate.py --namespace NS --out DIR --include-prefix PREFIX [--list-outputs] CATALOGUE...

Files are rewritten only when their text changes, so an unchanged model rebuilds nothing.
"""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import emit_components  # noqa: E402
import emit_context  # noqa: E402
import emit_entity  # noqa: E402
import emit_events  # noqa: E402
from cpp import header_file, source_file  # noqa: E402
from model import CatalogueError, load  # noqa: E402

ENGINE_INCLUDES = ["engine/ecs/entity.hpp", "engine/ecs/matcher.hpp"]


def _model_source(ctx, namespace, prefix):
    w = source_file(f"Out-of-line parts of the {ctx.name} context's entity model.", f"{prefix}{ctx.snake}_context.hpp",
                [["<algorithm>", "<typeindex>", "<unordered_map>"], ["<fmt/format.h>"], ['"engine/ecs/errors.hpp"']],
                namespace)
    emit_components.context_lookup_source(w, ctx)
    emit_entity.entity_source(w, ctx, namespace)
    emit_context.context_source(w, ctx, namespace)
    return w.finish(namespace)


def _texts_source(ctx, namespace, prefix):
    w = source_file(f"Text forms of the {ctx.name} context's components.", f"{prefix}{ctx.snake}_components.hpp",
                [["<fmt/format.h>"]], namespace)
    emit_components.context_texts_source(w, ctx)
    return w.finish(namespace)


def _accessors_source(ctx, namespace, prefix, components, part):
    w = source_file(f"Add, replace and copy accessors of the {ctx.name} entity, part {part + 1}.",
                f"{prefix}{ctx.snake}_entity.hpp", [["<algorithm>", "<memory>", "<type_traits>"]], namespace)
    emit_entity.accessor_source(w, ctx, namespace, components)
    return w.finish(namespace)


def _umbrellas(model, prefix):
    """The headers that include every context, and every event feature."""
    contexts = header_file("Every context of the entity model.",
                           [[f"{prefix}{ctx.snake}_context.hpp" for ctx in model.contexts]])
    events = header_file("The event systems and event features of every context that has events.",
                         [[f"{prefix}{ctx.snake}_events.hpp" for ctx in model.contexts if ctx.listeners]])
    return {name: w.text().rstrip("\n") + "\n" for name, w in (("entity_model.hpp", contexts),
                                                                ("entity_events.hpp", events))}


def render(model, namespace, prefix):
    """File name -> text of every generated file."""
    files = {
        "shared_components.hpp": emit_components.shared_header(model, namespace),
        "shared_components.cpp": emit_components.shared_source(model, namespace, f"{prefix}shared_components.hpp"),
        **_umbrellas(model, prefix),
    }
    for ctx in model.contexts:
        files[f"{ctx.snake}_components.hpp"] = emit_components.context_header(
            ctx, namespace, f"{prefix}shared_components.hpp")
        files[f"{ctx.snake}_entity.hpp"] = emit_entity.entity_header(
            ctx, namespace, f"{prefix}{ctx.snake}_components.hpp", ENGINE_INCLUDES)
        files[f"{ctx.snake}_context.hpp"] = emit_context.context_header(ctx, namespace, f"{prefix}{ctx.snake}_entity.hpp")
        files[f"{ctx.snake}_model.cpp"] = _model_source(ctx, namespace, prefix)
        files[f"{ctx.snake}_texts.cpp"] = _texts_source(ctx, namespace, prefix)
        if ctx.listeners:
            files[f"{ctx.snake}_events.hpp"] = emit_events.events_header(ctx, namespace, f"{prefix}{ctx.snake}_context.hpp")
            files[f"{ctx.snake}_events.cpp"] = emit_events.events_source(ctx, namespace, f"{prefix}{ctx.snake}_events.hpp")
        for part, components in enumerate(emit_entity.accessor_chunks(ctx)):
            files[f"{ctx.snake}_accessors_{part}.cpp"] = _accessors_source(ctx, namespace, prefix, components, part)
    return files


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return False
    path.write_text(text, encoding="utf-8")
    return True


def main(argv=None):
    parser = argparse.ArgumentParser(description="Generate the entity model from its catalogues.")
    parser.add_argument("--namespace", required=True, help="C++ namespace of the generated code")
    parser.add_argument("--out", required=True, type=Path, help="output folder")
    parser.add_argument("--include-prefix", default="", help="path of the output folder as #include sees it")
    parser.add_argument("--list-outputs", action="store_true", help="print the output files and stop")
    parser.add_argument("catalogues", nargs="+", type=Path)
    a = parser.parse_args(argv)
    prefix = a.include_prefix.rstrip("/") + "/" if a.include_prefix else ""
    try:
        model = load(a.catalogues)
    except CatalogueError as e:
        print(f"entity model: {e}", file=sys.stderr)
        return 1
    files = render(model, a.namespace.strip(":"), prefix)
    if a.list_outputs:
        print(";".join(str(a.out / name) for name in sorted(files)))
        return 0
    for name, text in files.items():
        write_if_changed(a.out / name, text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

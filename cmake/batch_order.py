"""Cuts a target's sources into its compiled batches: the files that include the entity framework (directly or
through other headers of the repository) in batches of their own, the others in theirs, each in their given
order. A change to the entity framework, the most widely included code, then recompiles the batches that need
it, not every batch where one file does. A target whose sources fit in one batch is one batch.

Usage: batch_order.py ROOT SIZE SOURCE... ; prints "<batch name> <source>" for every source."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
FRAMEWORK = ("engine/ecs/", "game/ecs/generated/")


def main():
    root, size, sources = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    known = {}

    def reaches(path, seen):
        if path in known:
            return known[path]
        if path in seen:
            return False
        seen.add(path)
        try:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            return False  # a system header, or one generated outside the framework
        result = any(inc.startswith(FRAMEWORK) or reaches(inc, seen) for inc in INCLUDE.findall(text))
        known[path] = result
        return result

    framework = [s for s in sources if reaches(os.path.relpath(s, root), set())]
    chosen = set(framework)
    others = [s for s in sources if s not in chosen]
    # A target whose sources fit in one batch is one batch: a second, small one would parse the shared
    # headers again on every full build to spare a few files' recompiling when the framework changes.
    if framework and others and len(sources) <= size:
        framework, others = sources, []
    for kind, files in (("ecs", framework), ("plain", others)):
        for i, source in enumerate(files):
            print(f"{kind}_{i // size} {source}")


main()

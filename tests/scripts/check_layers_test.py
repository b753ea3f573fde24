"""scripts/check-layers on small fixture trees: a clean tree passes, each kind of fault is printed with its
file and line and fails the run; the repository itself passes."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "check-layers")

TABLE = """# a fixture table
engine/app
game/low
game/knot/a game/knot/b
    game/knot/c
game/high
"""

CLEAN = {
    "engine/app/clock.hpp": "#pragma once\n#include <vector>\n",
    "game/low/low.hpp": '#pragma once\n#include "engine/app/clock.hpp"\n',
    "game/low/low.cpp": '#include "game/low/low.hpp"\n#include "terrarch_version.hpp"\n',
    "game/knot/a/a.hpp": '#pragma once\n#include "game/knot/b/b.hpp"\n',
    "game/knot/b/b.hpp": '#pragma once\n#include "game/knot/c/c.hpp"\n',
    "game/knot/c/c.hpp": '#pragma once\n#include "game/knot/a/a.hpp"\n#include "game/low/low.hpp"\n',
    # a header that only the build writes still belongs to its table folder
    "game/high/high.cpp": '#include "game/knot/a/a.hpp"\n#include "game/low/generated/model.hpp"\n',
    "game/high/notes.txt": '#include "game/high/nowhere.hpp"\n',
}


def run(tree):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "scripts"))
        with open(os.path.join(root, "scripts", "layers.txt"), "w", encoding="utf-8") as table:
            table.write(TABLE)
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as source:
                source.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayers(unittest.TestCase):
    def test_a_tree_whose_includes_go_down_passes(self):
        self.assertEqual(run(CLEAN), (0, ""))

    def test_an_upward_include_is_printed_with_its_line_and_fails(self):
        tree = dict(CLEAN)
        tree["game/low/low.cpp"] = '#include "game/low/low.hpp"\n\n  #  include "game/high/high.hpp"\n'
        code, out = run(tree)
        self.assertEqual(code, 1)
        self.assertEqual(out, 'game/low/low.cpp:3: #include "game/high/high.hpp": game/low may not include '
                              "game/high, which stands above it\n")

    def test_the_engine_may_not_include_the_game(self):
        tree = dict(CLEAN)
        tree["engine/app/clock.cpp"] = '#include "engine/app/clock.hpp"\n#include "game/low/low.hpp"\n'
        code, out = run(tree)
        self.assertEqual(code, 1)
        self.assertIn("engine/app/clock.cpp:2: ", out)

    def test_a_folder_or_an_include_outside_the_table_fails(self):
        tree = dict(CLEAN)
        tree["game/other/other.cpp"] = "int x;\n"
        tree["game/high/high.hpp"] = '#pragma once\n#include "game/unknown/thing.hpp"\n'
        code, out = run(tree)
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines(), [
            'game/high/high.hpp:2: #include "game/unknown/thing.hpp": its folder is no library of '
            "scripts/layers.txt",
            "game/other/other.cpp: its folder is no library of scripts/layers.txt",
        ])

    def test_a_library_listed_twice_is_a_broken_table(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "scripts"))
            with open(os.path.join(root, "scripts", "layers.txt"), "w", encoding="utf-8") as table:
                table.write(TABLE + "game/low\n")
            done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("game/low is listed twice", done.stderr)

    def test_the_repository_keeps_its_layers(self):
        done = subprocess.run([sys.executable, SCRIPT, ROOT], capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()

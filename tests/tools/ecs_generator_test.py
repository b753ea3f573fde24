"""The generator's model: index order, listener naming, checks of the catalogues, and its file output."""

import json
import tempfile
import unittest
from pathlib import Path

import generate
from model import CatalogueError, load

HERE = Path(__file__).resolve().parent
CATALOGUES = sorted((HERE / "catalogues").glob("*.json"))


class Catalogues:
    """Writes catalogues into a temporary folder."""

    def __init__(self):
        self.dir = tempfile.TemporaryDirectory()

    def write(self, context, components, **extra):
        path = Path(self.dir.name) / f"{context}.json"
        path.write_text(json.dumps({"context": context, "components": components, **extra}))
        return path

    def close(self):
        self.dir.cleanup()


def comp(full, **kw):
    return {"class": full, **kw}


INT = [{"name": "Value", "type": "int"}]


class ModelTest(unittest.TestCase):
    def setUp(self):
        self.c = Catalogues()

    def tearDown(self):
        self.c.close()

    def names(self, ctx):
        return [x.name for x in ctx.components]

    def test_indices_follow_ordinal_order_of_full_names_listeners_included(self):
        model = load([self.c.write("A", [
            comp("Ecs.b.LowerComponent", fields=INT),
            comp("Ecs.B.UpperComponent", fields=INT, events=[{"type": "Added"}]),
            comp("Ecs.B.Zed", fields=INT, events=[{"type": "Removed"}]),
            comp("Ecs.A.DoneComponent", events=[{"type": "Added"}]),
        ])])
        # Upper case sorts before lower case and '.' before letters; listener classes have no namespace.
        self.assertEqual(self.names(model.contexts[0]), [
            "DoneAddedListener", "Done", "Upper", "Zed", "Lower", "UpperAddedListener", "ZedRemovedListener"])

    def test_listener_names_carry_the_context_only_for_shared_classes(self):
        owner = comp("Ecs.C.OwnerComponent", fields=[{"name": "Uid", "type": "int"}],
                     events=[{"target": "Any", "type": "Added"}])
        lone = comp("Ecs.C.LoneComponent", fields=INT, events=[{"type": "Added"}])
        model = load([self.c.write("Item", [owner, lone]), self.c.write("Game", [owner])])
        item = next(c for c in model.contexts if c.name == "Item")
        self.assertEqual([(x.name, x.interface, x.method) for x in item.listeners], [
            ("ItemAnyOwnerAddedListener", "IItemAnyOwnerAddedListener", "OnAnyOwnerAdded"),
            ("LoneAddedListener", "ILoneAddedListener", "OnLoneAdded")])
        self.assertEqual([x.full_name for x in model.shared], ["Ecs.C.OwnerComponent"])

    def test_the_test_catalogues_resolve(self):
        model = load(CATALOGUES)
        self.assertEqual([c.name for c in model.contexts], ["Empty", "Item", "Town", "World"])
        town = model.contexts[2]
        self.assertEqual([(i.name, i.primary) for i in town.indices], [("Owner", False), ("Uid", True)])

    def test_faulty_catalogues_are_refused_with_the_reason(self):
        cases = [
            ("unknown key", [comp("Ecs.XComponent", feilds=INT)], "unknown key(s) feilds"),
            ("class listed twice", [comp("Ecs.XComponent"), comp("Ecs.XComponent")], "listed twice"),
            ("bad class", [comp("Ecs.X-Component")], "is not a dotted name"),
            ("bad field", [comp("Ecs.XComponent", fields=[{"name": "1x", "type": "int"}])], "not an identifier"),
            ("no type", [comp("Ecs.XComponent", fields=[{"name": "V"}])], "needs a type"),
            ("bad event", [comp("Ecs.XComponent", events=[{"type": "Changed"}])], "Added or Removed"),
            ("event twice", [comp("Ecs.XComponent", events=[{}, {"type": "Added"}])], "declared twice"),
            ("bad clone", [comp("Ecs.XComponent", fields=[{"name": "V", "type": "int", "copy": "clone"}])],
             "only a std::shared_ptr"),
            ("bad text", [comp("Ecs.XComponent", fields=INT, text="X: {Valeu}")], "names no field"),
            ("same name", [comp("Ecs.A.XComponent"), comp("Ecs.B.X")], "component name X"),
            ("same class name", [comp("Ecs.A.XComponent"), comp("Ecs.B.XComponent")], "class name XComponent"),
            ("hides entity member", [comp("Ecs.Component", fields=INT)], "would hide a member"),
            ("hides context member", [comp("Ecs.CloneComponent", unique=True, fields=INT)],
             "would hide a member of the framework's context"),
            ("reserved", [comp("Ecs.AllOfComponent")], "reserved"),
            ("bad silent write", [comp("Ecs.XComponent", fields=[{"name": "V", "type": "int", "silent_write": 1}])],
             "silent_write must be true or false"),
            ("writer is another accessor",
             [comp("Ecs.PathComponent", fields=[{"name": "Start", "type": "int", "silent_write": True}]),
              comp("Ecs.WritePathStartComponent", fields=INT)], "accessor WritePathStart is also one of"),
            ("index twice", [comp("Ecs.AComponent", fields=[{"name": "V", "type": "int", "index": {"name": "I"}}]),
                             comp("Ecs.BComponent", fields=[{"name": "V", "type": "int", "index": {"name": "I"}}])],
             "second entity index"),
        ]
        for name, components, reason in cases:
            with self.subTest(name):
                with self.assertRaises(CatalogueError) as raised:
                    load([self.c.write("A", components)])
                self.assertIn(reason, str(raised.exception))
                self.assertIn("A.json", str(raised.exception))

    def test_a_shared_class_must_be_declared_alike(self):
        a = self.c.write("A", [comp("Ecs.SComponent", fields=INT)])
        b = self.c.write("B", [comp("Ecs.SComponent", fields=[{"name": "Value", "type": "float"}])])
        with self.assertRaisesRegex(CatalogueError, "declared otherwise in the A catalogue"):
            load([a, b])

    def test_catalogues_that_name_a_text_function_agree_on_it(self):
        a = self.c.write("A", [], text_with="TextOf")
        b = self.c.write("B", [], text_with="Show")
        with self.assertRaisesRegex(CatalogueError, "text_with Show differs from TextOf"):
            load([a, b])
        model = load([a, self.c.write("B", [])])
        self.assertEqual([c.text_with for c in model.contexts], ["TextOf", "TextOf"])

    def test_pointers_pass_by_value_unless_told_otherwise(self):
        model = load([self.c.write("A", [comp("Ecs.PComponent", fields=[
            {"name": "Raw", "type": "View*"}, {"name": "Text", "type": "std::string"},
            {"name": "Held", "type": "Point", "pass": "value"}])])])
        self.assertEqual([f.by_value for f in model.contexts[0].components[0].fields], [True, False, True])

    def test_a_context_is_declared_once(self):
        a = self.c.write("A", [])
        other = Path(self.c.dir.name) / "again.json"
        other.write_text(json.dumps({"context": "A", "components": []}))
        with self.assertRaisesRegex(CatalogueError, "also declared"):
            load([a, other])


class RenderTest(unittest.TestCase):
    def setUp(self):
        self.c = Catalogues()

    def tearDown(self):
        self.c.close()

    def render(self, components, **extra):
        return generate.render(load([self.c.write("A", components, **extra)]), "t", "gen/")

    def test_text_placeholders_pass_through_the_text_function(self):
        files = self.render([comp("Ecs.HealthComponent", fields=INT, text="Health: {Value}")], text_with="TextOf")
        self.assertIn('fmt::format("Health: {}", TextOf(Value))', files["a_texts.cpp"])

    def test_named_fields_give_the_component_its_parameters(self):
        files = self.render([comp("Ecs.StepComponent", fields=[
            {"name": "Index", "type": "int", "parameter": "index"}, {"name": "Other", "type": "int"},
            {"name": "Name", "type": "std::string", "parameter": "name"}]), comp("Ecs.PlainComponent", fields=INT)])
        header = files["a_components.hpp"]
        self.assertIn('return std::tuple{Parameter{"index", &StepComponent::Index}, '
                      'Parameter{"name", &StepComponent::Name}};', header)
        self.assertEqual(header.count("Parameters()"), 1)

    def test_mutators_are_defined_in_the_source_and_reads_in_the_header(self):
        files = self.render([comp("Ecs.HealthComponent", fields=INT)])
        entity, model, accessors = files["a_entity.hpp"], files["a_model.cpp"], files["a_accessors_0.cpp"]
        self.assertIn("void AddHealth(int newValue);", entity)
        self.assertIn("bool HasHealth() const { return "
                      "HasComponentAt<::t::AComponentsLookup::TotalComponents>(", entity)
        self.assertIn("void AEntity::AddHealth(int newValue) {", accessors)
        self.assertIn("static_assert(IHealthEntity<AEntity>);", model)
        self.assertNotIn("static_assert", entity)

    def test_a_silent_write_is_generated_only_for_the_fields_that_ask(self):
        files = self.render([comp("Ecs.PathComponent", fields=[
            {"name": "Start", "type": "int", "silent_write": True}, {"name": "End", "type": "int"}])])
        entity = files["a_entity.hpp"]
        self.assertIn("void WritePathStart(int newStart) {", entity)
        self.assertIn("->Start = newStart;", entity)
        self.assertNotIn("WritePathEnd", entity)

    def test_the_accessors_of_a_large_context_are_spread_over_several_sources(self):
        components = [comp(f"Ecs.C{i:02}Component", fields=INT) for i in range(40)] + [comp("Ecs.FlagComponent")]
        files = self.render(components)
        parts = sorted(name for name in files if name.startswith("a_accessors_"))
        self.assertEqual(parts, ["a_accessors_0.cpp", "a_accessors_1.cpp"])
        self.assertIn("void AEntity::AddC23(", files["a_accessors_0.cpp"])
        self.assertIn("void AEntity::AddC24(", files["a_accessors_1.cpp"])
        self.assertNotIn("Flag", files["a_accessors_1.cpp"])


class OutputTest(unittest.TestCase):
    def test_lists_and_writes_the_same_files_and_leaves_unchanged_ones_alone(self):
        with tempfile.TemporaryDirectory() as out:
            args = ["--namespace", "t", "--out", out, "--include-prefix", "gen", *map(str, CATALOGUES)]
            self.assertEqual(generate.main(args), 0)
            written = sorted(p.name for p in Path(out).iterdir())
            self.assertIn("item_entity.hpp", written)
            self.assertIn("shared_components.cpp", written)
            stamp = {p.name: p.stat().st_mtime_ns for p in Path(out).iterdir()}
            self.assertEqual(generate.main(args), 0)
            self.assertEqual(stamp, {p.name: p.stat().st_mtime_ns for p in Path(out).iterdir()})

    def test_a_faulty_catalogue_fails_the_run(self):
        with tempfile.TemporaryDirectory() as d:
            bad = Path(d) / "bad.json"
            bad.write_text("{not json")
            self.assertEqual(generate.main(["--namespace", "t", "--out", d, str(bad)]), 1)


if __name__ == "__main__":
    unittest.main()

"""The generator's event layer: event order in a feature, the files it writes, and the names it refuses."""

import unittest

import generate
from ecs_generator_test import INT, Catalogues, comp
from model import CatalogueError, load


class EventLayerTest(unittest.TestCase):
    def setUp(self):
        self.c = Catalogues()

    def tearDown(self):
        self.c.close()

    def test_events_run_by_priority_then_bare_name_with_added_before_removed(self):
        shared_age = comp("Ecs.AgeComponent", fields=INT, events=[{}])
        model = load([
            self.c.write("Town", [
                comp("Ecs.DestroyedComponent", events=[{"priority": 1000}]),
                comp("Ecs.OwnerComponent", fields=INT, events=[{"target": "Any"}]),
                comp("Ecs.DamagedComponent", events=[{}]),
                comp("Ecs.DamageComponent", fields=INT, events=[{}]),
                comp("Ecs.ColorComponent", fields=INT, events=[{"type": "Removed"}, {"type": "Added"}]),
                comp("Ecs.AnimationComponent", fields=INT, events=[{"priority": 100}]),
                comp("Ecs.PackComponent", fields=INT, events=[{"priority": 10}]),
                comp("Ecs.InsideComponent", fields=INT, events=[{}]),
                comp("Ecs.InSettlementComponent", fields=INT, events=[{}]),
                shared_age,
            ]),
            self.c.write("World", [shared_age]),
        ])
        town = next(c for c in model.contexts if c.name == "Town")
        # the prefix of a shared class does not count: TownAge sorts as Age
        self.assertEqual([e.system for e in town.events], [
            "TownAgeAddedEventSystem", "ColorAddedEventSystem", "ColorRemovedEventSystem",
            "DamageAddedEventSystem", "DamagedAddedEventSystem", "InSettlementAddedEventSystem",
            "InsideAddedEventSystem", "AnyOwnerAddedEventSystem", "PackAddedEventSystem",
            "AnimationAddedEventSystem", "DestroyedAddedEventSystem"])
        self.assertEqual(town.feature, "TownEventSystems")

    def test_only_contexts_with_events_get_event_files(self):
        files = generate.render(load([
            self.c.write("Quiet", [comp("Ecs.QuietComponent", fields=INT)]),
            self.c.write("Loud", [comp("Ecs.LoudComponent", fields=INT, events=[{}])]),
        ]), "t", "gen/")
        self.assertIn("loud_events.cpp", files)
        self.assertNotIn("quiet_events.cpp", files)
        self.assertIn('#include "gen/loud_events.hpp"', files["entity_events.hpp"])
        self.assertNotIn("quiet", files["entity_events.hpp"])

    def test_a_delivery_keeps_its_values_and_an_any_event_walks_the_holders(self):
        files = generate.render(load([self.c.write("A", [
            comp("Ecs.NameComponent", fields=[{"name": "Value", "type": "std::string"}], events=[{}]),
            comp("Ecs.OwnerComponent", fields=[{"name": "Uid", "type": "int"}], events=[{"target": "Any"}]),
        ])]), "t", "gen/")
        header, source = files["a_events.hpp"], files["a_events.cpp"]
        # text is kept in a member (its capacity survives), a number is copied
        self.assertIn("decltype(::t::NameComponent::Value) deliveredValue_;", header)
        self.assertIn("deliveredValue_ = entity->Name().Value;", source)
        self.assertIn("const auto deliveredUid = entity->Owner().Uid;", source)
        self.assertIn("listeners_(context.GetGroup(::t::AMatcher::AnyOwnerAddedListener()))", source)
        self.assertIn("Add(std::make_unique<NameAddedEventSystem>(context));\n"
                      "    Add(std::make_unique<AnyOwnerAddedEventSystem>(context));", source)

    def test_generated_class_names_may_not_meet(self):
        cases = [
            ("event system", [comp("Ecs.HitComponent", fields=INT, events=[{}]), comp("Ecs.HitAddedEventSystem")],
             "event system HitAddedEventSystem has the name of Ecs.HitAddedEventSystem"),
            ("feature", [comp("Ecs.HitComponent", events=[{}]), comp("Ecs.AEventSystems")],
             "event feature AEventSystems"),
            ("context class", [comp("Ecs.AContext")], "context class AContext"),
        ]
        for name, components, reason in cases:
            with self.subTest(name):
                with self.assertRaises(CatalogueError) as raised:
                    load([self.c.write("A", components)])
                self.assertIn(reason, str(raised.exception))

    def test_a_doc_line_goes_into_the_comments(self):
        files = generate.render(load([self.c.write("A", [
            comp("Ecs.CooldownComponent", fields=[{"name": "TimeS", "type": "float"}], events=[{}],
                 doc="the game time at which it ends")])]), "t", "gen/")
        header = files["a_components.hpp"]
        self.assertIn("/// Ecs.CooldownComponent (data): the game time at which it ends", header)
        self.assertIn("/// Cooldown: the game time at which it ends", header)
        with self.assertRaisesRegex(CatalogueError, "doc must be one line"):
            load([self.c.write("B", [comp("Ecs.XComponent", doc="two\nlines")])])


if __name__ == "__main__":
    unittest.main()

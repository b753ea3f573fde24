"""The sound clips in assets/sounds are what tools/sound_clips/make_sound_clips.py writes, byte for byte,
and every clip the sound table names is one of them."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "sound_clips"))

import make_sound_clips  # noqa: E402


class SoundClips(unittest.TestCase):
    def test_the_committed_clips_are_the_generators_output(self):
        shipped = ROOT / "assets" / "sounds"
        with tempfile.TemporaryDirectory() as out:
            make_sound_clips.main(["make_sound_clips.py", out])
            made = sorted(p.name for p in Path(out).iterdir())
            self.assertEqual(made, sorted(p.name for p in shipped.iterdir()))
            for name in made:
                self.assertEqual((Path(out) / name).read_bytes(), (shipped / name).read_bytes(), name)

    def test_every_clip_the_table_names_is_made(self):
        table = json.loads((ROOT / "assets" / "data" / "audio_packs.json").read_text())
        named = {clip for pack in table["soundPacks"] for clip in pack["clips"]}
        self.assertTrue(named <= set(make_sound_clips.clips()), named - set(make_sound_clips.clips()))


if __name__ == "__main__":
    unittest.main()

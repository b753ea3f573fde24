"""Writes the game's sound clips into assets/sounds: short tones, sweeps and filtered noise, computed
rather than recorded, so the same script always gives the same files.

    python3 make_sound_clips.py [OUT_DIR]

Each clip is a 16-bit mono WAV at 22050 Hz; the game converts it to its mixer's format when it loads it.
The loops ("_loop") start and end at silence so that they repeat without a click.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def envelope(n, attack, release):
    """Gains for n samples: a linear rise over `attack` seconds and a fall over the last `release`."""
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    return [min(1.0, i / a, (n - 1 - i) / r) for i in range(n)]


def tone(seconds, start_hz, end_hz=None, shape="sine", attack=0.005, release=0.05):
    """A tone sliding from start_hz to end_hz."""
    end_hz = start_hz if end_hz is None else end_hz
    n = int(seconds * RATE)
    gains = envelope(n, attack, release)
    out, phase = [], 0.0
    for i in range(n):
        hz = start_hz + (end_hz - start_hz) * i / n
        phase += 2 * math.pi * hz / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        elif shape == "saw":
            v = (phase / math.pi) % 2.0 - 1.0
        else:
            v = math.sin(phase)
        out.append(v * gains[i])
    return out


def noise(seconds, seed, smooth=0.0, attack=0.01, release=0.1, decay=0.0):
    """White noise through a one-pole low-pass (smooth near 1 is darker), optionally fading exponentially."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    gains = envelope(n, attack, release)
    out, last = [], 0.0
    for i in range(n):
        last = last * smooth + rng.uniform(-1.0, 1.0) * (1.0 - smooth)
        fade = math.exp(-decay * i / RATE) if decay else 1.0
        out.append(last * gains[i] * fade)
    return out


def mix(*parts):
    """The sum of the parts, as long as the longest."""
    out = [0.0] * max(len(p) for p in parts)
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def then(*parts):
    """The parts one after another."""
    out = []
    for p in parts:
        out += p
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tremolo(samples, hz, depth):
    return [v * (1.0 - depth * (0.5 + 0.5 * math.sin(2 * math.pi * hz * i / RATE))) for i, v in enumerate(samples)]


def normalized(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def clips():
    """Every clip by file name."""
    return {
        "click.wav": normalized(tone(0.045, 1800, 1200, attack=0.001, release=0.03), 0.5),
        "rustle.wav": normalized(noise(0.3, 11, smooth=0.6, release=0.2), 0.35),
        "creak.wav": normalized(mix(tone(0.35, 140, 110, "saw", release=0.2), noise(0.35, 12, smooth=0.9)), 0.4),
        "rumble.wav": normalized(tremolo(noise(1.2, 13, smooth=0.985, attack=0.1, release=0.5), 7, 0.5), 0.8),
        "volcano.wav": normalized(mix(noise(1.5, 14, smooth=0.99, attack=0.2, release=0.6),
                                      tone(1.5, 55, 40, attack=0.2, release=0.6)), 0.7),
        "thunder.wav": normalized(mix(noise(0.9, 15, smooth=0.2, attack=0.001, decay=6.0),
                                      noise(0.9, 16, smooth=0.98, attack=0.001, decay=3.0)), 0.8),
        "lava_loop.wav": normalized(tremolo(noise(1.0, 17, smooth=0.97, attack=0.05, release=0.05), 5, 0.7), 0.5),
        "rain_loop.wav": normalized(noise(1.0, 18, smooth=0.3, attack=0.05, release=0.05), 0.3),
        "heat_loop.wav": normalized(tremolo(noise(1.0, 19, smooth=0.1, attack=0.05, release=0.05), 3, 0.3), 0.25),
        "freezing_loop.wav": normalized(mix(tone(1.0, 2400, attack=0.05, release=0.05),
                                            tone(1.0, 3100, attack=0.05, release=0.05),
                                            noise(1.0, 20, smooth=0.05, attack=0.05, release=0.05)), 0.2),
        "laser_loop.wav": normalized(tremolo(tone(1.0, 220, shape="saw", attack=0.02, release=0.02), 30, 0.4), 0.35),
        "explosion_small.wav": normalized(noise(0.6, 21, smooth=0.9, attack=0.001, decay=7.0), 0.8),
        "explosion_big.wav": normalized(mix(noise(1.2, 22, smooth=0.97, attack=0.001, decay=3.0),
                                            tone(1.2, 70, 35, attack=0.001, release=0.8)), 0.9),
        "black_hole.wav": normalized(mix(tone(1.2, 600, 40, "saw", attack=0.05, release=0.4),
                                         noise(1.2, 23, smooth=0.95, attack=0.3, release=0.4)), 0.6),
        "whistle.wav": normalized(tone(1.0, 1400, 500, attack=0.1, release=0.2), 0.3),
        "construction.wav": normalized(then(noise(0.08, 24, smooth=0.8, attack=0.001, decay=40.0), silence(0.12),
                                            noise(0.08, 25, smooth=0.8, attack=0.001, decay=40.0)), 0.5),
        "energy_burst.wav": normalized(then(tone(0.08, 523), tone(0.08, 659), tone(0.08, 784), tone(0.2, 1047)), 0.4),
        "slot_roll_loop.wav": normalized(tremolo(tone(0.6, 880, shape="square", attack=0.01, release=0.01), 16, 0.9), 0.2),
        "slot_stop.wav": normalized(tone(0.12, 330, 220, "square", attack=0.001, release=0.08), 0.4),
        "slot_win.wav": normalized(then(tone(0.1, 659), tone(0.1, 784), tone(0.25, 988)), 0.4),
        "slot_jackpot.wav": normalized(then(*[tone(0.08, f) for f in (523, 659, 784, 1047, 784, 1047)],
                                            tone(0.4, 1319)), 0.45),
        "animal_small.wav": normalized(then(tone(0.07, 2000, 2600), silence(0.04), tone(0.07, 2100, 2700)), 0.35),
        "animal_large.wav": normalized(mix(tone(0.4, 120, 90, "saw", release=0.2), noise(0.4, 26, smooth=0.9)), 0.45),
        "human.wav": normalized(then(tone(0.12, 330, shape="saw"), tone(0.16, 392, 370, "saw")), 0.3),
        "undead.wav": normalized(mix(tone(0.6, 180, 150, "saw"), tone(0.6, 191, 160, shape="saw")), 0.4),
        "golem.wav": normalized(mix(noise(0.5, 27, smooth=0.98, attack=0.001, decay=8.0),
                                    tone(0.5, 60, 45, attack=0.001, release=0.3)), 0.7),
        "water.wav": normalized(tone(0.15, 300, 900, attack=0.005, release=0.08), 0.35),
        "squish.wav": normalized(mix(tone(0.2, 400, 150), noise(0.2, 28, smooth=0.7, decay=10.0)), 0.35),
    }


def write(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    out = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "sounds"
    out.mkdir(parents=True, exist_ok=True)
    for name, samples in clips().items():
        write(out / name, samples)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

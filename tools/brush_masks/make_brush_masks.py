"""Writes the mask images of the "spray" and "earthquake" brushes into assets/data/brushes; the spray
scatters the circle masks found there.

    python3 make_brush_masks.py [OUT_DIR]

The shapes are computed, not drawn, so the same script always gives the same files. A mask is read by
the game with row 0 at the image's bottom and red above 0 as a filled cell; every shape here is
symmetric enough that the flip does not matter for its look. Sizes 0 to 4, as the other brushes offer.
"""

import struct
import sys
import zlib
from pathlib import Path

# the earthquake stamps sizes 0, 1 and 2 together, so its shapes are longer cracks
QUAKE_SIDES = [5, 9, 15, 21, 31]


def mix(*values):
    """A 32-bit integer hash of a few small integers (Wang's steps over a running xor)."""
    h = 0x9E3779B9
    for v in values:
        h = (h ^ (v & 0xFFFFFFFF)) & 0xFFFFFFFF
        h = ((h ^ 61) ^ (h >> 16)) & 0xFFFFFFFF
        h = (h * 9) & 0xFFFFFFFF
        h ^= h >> 4
        h = (h * 0x27D4EB2D) & 0xFFFFFFFF
        h ^= h >> 15
    return h


def read_mask(path):
    """The filled cells of an 8-bit RGBA mask written without row filters (as these masks are)."""
    data = path.read_bytes()
    pos, idat = 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 6):
                raise SystemExit(f"{path}: not an 8-bit RGBA image")
        elif kind == b"IDAT":
            idat += body
    raw, stride = zlib.decompress(idat), width * 4 + 1
    cells = set()
    for y in range(height):
        if raw[y * stride] != 0:
            raise SystemExit(f"{path}: row {y} is filtered")
        for x in range(width):
            if raw[y * stride + 1 + x * 4] > 0:
                cells.add((x, y))
    return width, cells


def spray(size, folder):
    """The circle of the same size with about two cells in five kept, the centre always."""
    side, disc = read_mask(folder / f"brush_circle_{size}.png")
    c = side // 2
    return side, {(x, y) for (x, y) in disc if (x, y) == (c, c) or mix(x, y, size) % 100 < 40}


def quake(size, folder):
    """A jagged crack through the centre from the left edge to the right, with branches on the
    larger sizes; every size holds the centre, so a tile there sinks once per stamped size."""
    side = QUAKE_SIDES[size]
    c = side // 2
    cells = {(c, c)}

    def walk(x, y, dx, length, salt):
        for step in range(length):
            x += dx
            if not 0 <= x < side:
                return
            cells.add((x, y))
            turn = mix(step, salt, size) % 5  # 0: up, 1: down, else straight on; a step keeps the
            if turn == 0 and y > 1:  # crack joined at the sides
                y -= 1
            elif turn == 1 and y < side - 2:
                y += 1
            cells.add((x, y))
            if mix(step, salt, size, 7) % 3 == 0:  # a wider spot of the crack
                cells.add((x, y + 1 if y < side - 1 else y - 1))

    walk(c, c, -1, c, 1)
    walk(c, c, 1, c, 2)
    for branch in range(size):  # one branch per size above 0, off the main crack
        x = c + (branch // 2 + 1) * (c // (size + 1)) * (1 if branch % 2 else -1)
        ys = sorted(y for (cx, y) in cells if cx == x)
        if not ys:
            continue
        y = ys[0] if branch % 2 else ys[-1]
        dy = -1 if branch % 2 else 1
        for step in range(c // 2 + 1):
            y += dy
            if not 0 <= y < side:
                break
            cells.add((x, y))
            x = min(max(x + [-1, 0, 1][mix(step, branch, size, 3) % 3], 0), side - 1)
            cells.add((x, y))
    return side, cells


def png(side, cells):
    """An RGBA PNG of side x side pixels: white and opaque where filled, clear elsewhere."""
    raw = bytearray()
    for y in range(side):
        raw.append(0)  # no filter
        for x in range(side):
            raw += b"\xff\xff\xff\xff" if (x, y) in cells else b"\x00\x00\x00\x00"

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
        chunk(b"IEND", b"")


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parents[2] / "assets" / "data" / "brushes"
    for name, shape in (("spray", spray), ("earthquake", quake)):
        for size in range(5):
            side, cells = shape(size, out)
            (out / f"brush_{name}_{size}.png").write_bytes(png(side, cells))


if __name__ == "__main__":
    main()

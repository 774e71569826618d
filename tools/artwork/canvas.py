"""A small rasteriser. A shape is a function from a point to its distance from the outline, negative inside."""

import math
import struct
import zlib

FACE = (240, 240, 240)
KEY = (255, 0, 255)


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        dx, dy = max(left - x, x - right) + radius, max(top - y, y - bottom) + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius
    return distance


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def line(points, width=1):
    def to_segment(x, y, ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = min(max(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0), 1)
        return math.hypot(x - ax - t * dx, y - ay - t * dy)
    segments = [a + b for a, b in zip(points, points[1:])]
    return lambda x, y: min(to_segment(x, y, *segment) for segment in segments) - width / 2


def polygon(points):
    closed = points + points[:1]
    edge = line(closed, 0)

    def distance(x, y):
        crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                        for (ax, ay), (bx, by) in zip(closed, closed[1:]))
        return -edge(x, y) if crossings % 2 else edge(x, y)
    return distance


def arc(cx, cy, rx, ry, start=0, end=360):
    """The points of an elliptic arc, clockwise from the east, in degrees."""
    angles = [math.radians(start + (end - start) * i / 16) for i in range(17)]
    return [(cx + rx * math.cos(angle), cy + ry * math.sin(angle)) for angle in angles]


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def grown(shape, amount):
    return lambda x, y: shape(x, y) - amount


def outline(shape, width=1):
    return lambda x, y: abs(shape(x, y)) - width / 2


def transposed(layers):
    return [(lambda x, y, shape=shape: shape(y, x), colour) for shape, colour in layers]


def moved(layers, dx, dy=0):
    return [(lambda x, y, shape=shape: shape(x - dx, y - dy), colour) for shape, colour in layers]


def framed(shape, border, fill):
    return [(shape, border), (grown(shape, -1), fill)]


def render(width, height, layers, scale=1):
    """Rows of RGBA pixels. Layers are (shape, RGB or RGBA colour), the lowest first."""
    def pixel(x, y):
        colour, alpha = (0, 0, 0), 0
        for shape, paint in layers:
            cover = min(0.5 - shape(x, y) * scale, 1) * (paint[3] / 255 if len(paint) > 3 else 1)
            if cover > 0:
                colour = [new * cover + old * (1 - cover) for new, old in zip(paint, colour)]
                alpha += cover * (1 - alpha)
        return (*(round(part / alpha) for part in colour), round(alpha * 255)) if alpha else (0, 0, 0, 0)
    return [[pixel((x + 0.5) / scale, (y + 0.5) / scale) for x in range(width * scale)] for y in range(height * scale)]


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    data = b"".join(b"\0" + bytes(part for pixel in row for part in pixel) for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b"")


def bmp(rows):
    """A 24-bit BMP, or, when the top-left pixel is clear, a palette BMP whose key colour stands for clear pixels."""
    def flatten(pixel):
        alpha = pixel[3] / 255
        return KEY if alpha < 0.25 else tuple(round(a * alpha + b * (1 - alpha)) for a, b in zip(pixel, FACE))
    flat = [[flatten(pixel) for pixel in row] for row in reversed(rows)]
    palette = sorted({colour for row in flat for colour in row}) if flat[-1][0] == KEY else []
    lines = [bytes(map(palette.index, row)) if palette else b"".join(bytes(c[::-1]) for c in row) for row in flat]
    data = b"".join(row + bytes(-len(row) % 4) for row in lines)
    table = b"".join(bytes(colour[::-1]) + b"\0" for colour in palette).ljust(1024 if palette else 0, b"\0")
    info = struct.pack("<IiiHHII16x", 40, len(rows[0]), len(rows), 1, 8 if palette else 24, 0, len(data))
    offset = 14 + len(info) + len(table)
    return struct.pack("<2sI4xI", b"BM", offset + len(data), offset) + info + table + data


def cur(images):
    """A cursor file of (hot spot, rows) images, each a 32-bit bitmap that its alpha makes clear, with the mask that
    older systems read."""
    def bitmap(rows):
        width, height = len(rows[0]), len(rows)
        colours = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
        stride = (width + 31) // 32 * 4
        mask = b"".join(sum(1 << (7 - x % 8) for x in range(byte * 8, byte * 8 + 8) if x < width and row[x][3] == 0)
                        .to_bytes(1, "little") for row in reversed(rows) for byte in range(stride))
        return struct.pack("<IiiHHI20x", 40, width, 2 * height, 1, 32, 0) + colours + mask
    blobs = [bitmap(rows) for _, rows in images]
    offset = 6 + 16 * len(images)
    entries = b""
    for ((x, y), rows), blob in zip(images, blobs):
        entries += struct.pack("<BBBBHHII", len(rows[0]) % 256, len(rows) % 256, 0, 0, x, y, len(blob), offset)
        offset += len(blob)
    return struct.pack("<HHH", 0, 2, len(images)) + entries + b"".join(blobs)

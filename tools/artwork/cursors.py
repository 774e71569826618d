"""The standard cursors, as name: (hot spot, layers), on a square of SIZE pixels."""

from canvas import arc, box, disc, grown, line, moved, outline, polygon, transposed, union
from look import ACCENT, INK, TINT, WHITE

SIZE = 32
CENTRE = (15, 15)
TIP = (1, 1)
RED = (200, 40, 40)


def dark(*shapes, colour=INK):
    """With a white halo, to show on any background."""
    shape = union(*shapes)
    return [(grown(shape, 1), WHITE), (shape, colour)]


def light(*shapes):
    shape = union(*shapes)
    return [(grown(shape, 1), INK), (shape, WHITE)]


def solid(body, *edges):
    return [(grown(body, 1.5), WHITE), (body, TINT), (union(outline(body, 1.2), *map(line, edges)), ACCENT)]


def pointer(scale=1):
    points = [(0, 0), (0, 14.5), (3.6, 11.2), (6.3, 17), (8, 16.2), (5.4, 10.4), (10.4, 10.4)]
    return light(polygon([(2 + x * scale, 2 + y * scale) for x, y in points]))


def hand(*tops):
    """Four fingers that end at the given heights, and a thumb."""
    fingers = [line([(11.5 + 4 * i, top), (11.5 + 4 * i, 19)], 3) for i, top in enumerate(tops)]
    thumb = line([(5.5, 16), (12, 24)] if min(tops) < 10 else [(7.5, 17), (8, 20), (12, 24)], 3.2)
    gaps = [line([(13.5 + 4 * i, max(tops[i:i + 2])), (13.5 + 4 * i, 17)]) for i in range(3)]
    return light(box(10, 16, 25, 27, 4), thumb, *fingers) + [(union(*gaps), INK)]


def leaning(layers):
    """Turned 37 degrees to the left about the tip of the index finger, which lands on (3, 5)."""
    def turn(shape):
        return lambda x, y: shape(11.5 + 0.8 * (x - 4) - 0.6 * (y - 6), 4 + 0.6 * (x - 4) + 0.8 * (y - 6))
    return [(turn(shape), colour) for shape, colour in layers]


def head(tip, base, half=4.5):
    return polygon([(tip, 15.5), (base, 15.5 - half), (base, 15.5 + half)])


def cross(gap=0):
    bars = [box(5, 15, 15.5 - gap, 16), box(15.5 + gap, 15, 26, 16)] if gap else [box(5, 15, 26, 16)]
    return bars + [lambda x, y, bar=bar: bar(y, x) for bar in bars]


def no_entry(x, y, radius, width):
    reach = radius * 0.7
    return dark(outline(disc(x, y, radius), width), line([(x - reach, y - reach), (x + reach, y + reach)], width),
                colour=RED)


def question(x, y):
    """A question mark in a round badge about (x, y)."""
    hook = arc(x, y - 1.8, 2.4, 2.2, 180, 400) + [(x, y + 1.2), (x, y + 1.9)]
    return dark(disc(x, y, 6.5), colour=ACCENT) + [(union(line(hook, 1.7), disc(x, y + 4, 1.1)), WHITE)]


def context_help():
    """The cursor of context help, which the library keeps as a resource of its own."""
    return TIP, pointer() + question(22.5, 21.5)


def digit(number):
    strokes = {1: [(-1.5, -2), (0.5, -3.5), (0.5, 3.5)],
               2: arc(0, -1.4, 2.1, 2.1, 190, 395) + [(-2.2, 3.5), (2.3, 3.5)],
               3: arc(0, -1.8, 2, 1.7, 200, 450) + arc(0, 1.7, 2.2, 1.9, 275, 520)}
    return moved(dark(box(-4.5, -5.5, 4.5, 5.5, 2), colour=ACCENT) + [(line(strokes[number], 1.3), WHITE)], 25.5, 6.5)


def geometry():
    """Badges for the bottom-right corner, each on a square of 14 pixels."""
    def stroke(*shapes):
        return dark(*shapes, colour=ACCENT)
    wave = arc(4, 7, 3, 4, 180, 360) + arc(10, 7, 3, 4, 180, 0)[1:]
    badges = {
        "Plane": solid(polygon([(4, 3.5), (13.5, 3.5), (9.5, 11.5), (0, 11.5)])),
        "Cylinder": solid(polygon(arc(7, 2.5, 4.5, 2, 180, 360) + arc(7, 11, 4.5, 2, 0, 180)),
                          arc(7, 2.5, 4.5, 2, 0, 180)),
        "Cone": solid(polygon([(7, 0.5)] + arc(7, 10.8, 5.5, 2.2, 0, 180)), arc(7, 10.8, 5.5, 1.8, 180, 360)),
        "Sphere": solid(disc(7, 7, 6), arc(7, 7, 6, 2.2, 0, 180)),
        "Surface": solid(polygon(arc(7, 7, 7, 5, 205, 335) + arc(7, 14, 5, 5, 335, 205))),
        "Line": stroke(line([(1.5, 12.5), (12.5, 1.5)], 1.8)),
        "Circle": stroke(outline(disc(7, 7, 5.3), 1.6)),
        "Curve": stroke(line(wave, 1.6)),
        "Point": stroke(disc(6, 6, 2.8)),
        "AxisSystem": stroke(line([(5.5, 0.5), (5.5, 8.5), (13, 8.5)], 1.4), line([(5.5, 8.5), (1, 13)], 1.4)),
        "Volume": solid(polygon([(1.5, 4.5), (4.5, 1.5), (12.5, 1.5), (12.5, 9.5), (9.5, 12.5), (1.5, 12.5)]),
                        [(1.5, 4.5), (9.5, 4.5), (9.5, 12.5)], [(9.5, 4.5), (12.5, 1.5)]),
    }
    return {name: moved(layers, 16, 16) for name, layers in badges.items()}


def general():
    shaft = box(8, 14, 23, 17)
    both_ways = dark(shaft, head(3, 9.5, 5), head(28, 21.5, 5))
    across = union(box(8, 15, 23, 16), head(3, 8.5, 4), head(28, 22.5, 4))
    pointing = hand(4, 12.5, 13.5, 15)
    funnel = polygon([(1, 21), (11, 21), (7, 26), (7, 31), (5, 29.5), (5, 26)])
    menu = solid(box(17.5, 15.5, 28.5, 28.5), *([(20.5, y), (25.5, y)] for y in (19.5, 22.5, 25.5)))
    badges, small = geometry(), pointer(0.75)
    return {
        "NorthWestArrow": (TIP, pointer()),
        "Cross": (CENTRE, [(grown(union(*cross()), 1), WHITE + (110,)), (union(*cross()), INK)]),
        "CrossWhiteContour": (CENTRE, dark(*cross())),
        "NorthHand": ((11, 2), pointing),
        "NorthWestHand": ((3, 5), leaning(pointing)),
        "FilterNorthWestHand": ((3, 5), leaning(pointing) + dark(funnel, colour=ACCENT)),
        "OpenedHand": (CENTRE, hand(7, 5, 6, 9)),
        "ClosedHand": (CENTRE, hand(13, 12, 12.5, 14)),
        "NoArrow": (TIP, pointer() + no_entry(21, 22, 5.5, 2)),
        "NoEntry": (CENTRE, no_entry(15.5, 15.5, 9, 3)),
        "MoveArrow": (CENTRE, dark(across, lambda x, y: across(y, x))),
        "EastWestArrow": (CENTRE, both_ways),
        "NorthSouthArrow": (CENTRE, transposed(both_ways)),
        "EastArrow": ((26, 15), dark(shaft, head(28, 20, 6))),
        "Forward": (CENTRE, dark(head(16.5, 8, 7), head(25, 16.5, 7))),
        "Backward": (CENTRE, dark(head(14.5, 23, 7), head(6, 14.5, 7))),
        "Target": (CENTRE, dark(*cross(2.5), outline(disc(15.5, 15.5, 7), 1.3))),
        "Magnifier": ((12, 12), dark(outline(disc(12.5, 12.5, 7.5), 2), line([(19, 19), (26, 26)], 3.4))),
        "NorthWestSmallArrow": (TIP, small),
        "NorthWestSmallArrowWithPoint": (TIP, small + moved(badges["Point"], -5, -5)),
        "NorthWestSmallArrowWithEdge": (TIP, small + moved(badges["Line"], -5, -5)),
        "NorthWestSmallArrowWithFace": (TIP, small + moved(badges["Plane"], -5, -5)),
        "NorthWestContextualArrow": (TIP, pointer() + moved(menu, -3, -2)),
    }


def measuring():
    ticks = [[(x, 20.5), (x, 23.5)] for x in (18.5, 21.5, 24.5, 27.5)]
    ruler = solid(box(15.5, 20.5, 30.5, 27.5), *ticks)
    sight = moved(dark(*cross(2.5), outline(disc(15.5, 15.5, 5), 1.3)), -6, -6)
    hot, minus = (9, 9), box(21, 6, 29, 8)
    angle = dark(line([(26, 17), (17.5, 28.5), (30, 28.5)], 1.5), line(arc(17.5, 28.5, 8, 8, 307, 360)), colour=ACCENT)
    result = {
        "ItemSeek": (TIP, pointer() + ruler),
        "ItemOnTarget": (hot, sight + ruler),
        "ItemOnTargetPlus": (hot, sight + ruler + dark(minus, box(24, 3, 26, 11), colour=ACCENT)),
        "ItemOnTargetMinus": (hot, sight + ruler + dark(minus, colour=ACCENT)),
        "BetweenOnFirstTarget": (hot, sight + ruler + digit(1)),
        "BetweenOnSecondTarget": (hot, sight + ruler + digit(2)),
    }
    for number, ordinal in enumerate(("First", "Second", "Third"), 1):
        result[f"ThreePointsOn{ordinal}Point"] = hot, sight + angle + digit(number)
    for name, badge in geometry().items():
        for prefix, mark in (("Item", []), ("Btwn1", digit(1)), ("Btwn2", digit(2))):
            result[f"{prefix}On{name}"] = TIP, pointer() + badge + moved(mark, -3, 1)
    return {"Measure" + name: cursor for name, cursor in result.items()}


def images():
    return general() | measuring()

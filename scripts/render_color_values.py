#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Prints colour values in every syntax a style sheet may hold, one a line, for make render-check
# to read back through stylarc's preview and a browser: every named colour, the forms' edge
# cases, values that are no colour, and COUNT random values in each syntax (with and without
# alpha, in either letter case), drawn from SEED.
#   render_color_values.py COUNT SEED
import random
import sys

NAMES = """aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue
blueviolet brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson
cyan darkblue darkcyan darkgoldenrod darkgray darkgreen darkgrey darkkhaki darkmagenta
darkolivegreen darkorange darkorchid darkred darksalmon darkseagreen darkslateblue darkslategray
darkslategrey darkturquoise darkviolet deeppink deepskyblue dimgray dimgrey dodgerblue firebrick
floralwhite forestgreen fuchsia gainsboro ghostwhite gold goldenrod gray green greenyellow grey
honeydew hotpink indianred indigo ivory khaki lavender lavenderblush lawngreen lemonchiffon
lightblue lightcoral lightcyan lightgoldenrodyellow lightgray lightgreen lightgrey lightpink
lightsalmon lightseagreen lightskyblue lightslategray lightslategrey lightsteelblue lightyellow
lime limegreen linen magenta maroon mediumaquamarine mediumblue mediumorchid mediumpurple
mediumseagreen mediumslateblue mediumspringgreen mediumturquoise mediumvioletred midnightblue
mintcream mistyrose moccasin navajowhite navy oldlace olive olivedrab orange orangered orchid
palegoldenrod palegreen paleturquoise palevioletred papayawhip peachpuff peru pink plum
powderblue purple rebeccapurple red rosybrown royalblue saddlebrown salmon sandybrown seagreen
seashell sienna silver skyblue slateblue slategray slategrey snow springgreen steelblue tan teal
thistle tomato turquoise violet wheat white whitesmoke yellow yellowgreen""".split()

EDGES = [
    "transparent", "currentColor", "RebeccaPurple", "#F0A", "#F0A8", "#ff00aa80", "#12345",
    "rgb(255, 0, 0)", "rgb(100%, 50%, 0%)", "rgb(100%, 50, 0)", "rgb(0 128 0 / 50%)",
    "RGB(0 128 0/.25)", "rgb(300 -20 127.5)", "rgb(none 10 20)", "rgb(255 0 0 0.5)",
    "rgb(1,2,3,)", "rgb(255, 0 0)", "rgba(10 20 30)", "rgb(10, 20, 30, 50%)",
    "hsl(240, 100%, 90%)", "hsl(120, 100, 25)", "hsl(120 100 25)", "hsla(120, 100%, 25%, 0.5)",
    "hsl(0.5turn 100% 50%)", "hsl(400grad 100% 50%)", "hsl(3.14159rad 100% 50%)",
    "hsl(none 100% 50%)", "hsl(-120 100% 50%)", "hsl(120 150% 50%)", "hwb(120 20% 30%)",
    "hwb(0 60% 60%)", "hwb(120, 20%, 30%)", "lab(50 20 30)", "lab(50% 20% -30%)",
    "lch(50 40 60)", "oklab(0.5 0.1 -0.1)", "oklch(0.786 0.07 4)", "oklch(70% 50% 200)",
    "rgb(+1e1 .5 0)", "blurple", "calc(1)", "rgb(calc(1) 0 0)",
]


def number(r, low, high, places):
    return ("%.*f" % (places, r.uniform(low, high))).rstrip("0").rstrip(".") or "0"


def alpha(r):
    return r.choice(["", " / " + number(r, 0, 1, 2), " / " + number(r, 0, 100, 0) + "%"])


def values(r):
    a = alpha(r)
    legacy_alpha = r.choice(["", ", " + number(r, 0, 1, 2)])
    yield "#%06x" % r.randrange(1 << 24)
    yield "#%08X" % r.randrange(1 << 32)
    yield "rgb(%d, %d, %d)" % (r.randrange(256), r.randrange(256), r.randrange(256))
    yield "rgba(%s, %s, %s%s)" % (number(r, 0, 255, 1), number(r, 0, 255, 1),
                                  number(r, 0, 255, 1), legacy_alpha)
    yield "rgb(%s %s%% %s%s)" % (number(r, 0, 255, 2), number(r, 0, 100, 1),
                                 number(r, 0, 255, 0), a)
    yield "hsl(%s, %s%%, %s%%)" % (number(r, 0, 360, 1), number(r, 0, 100, 1),
                                   number(r, 0, 100, 1))
    yield "HSLA(%sdeg %s%% %s%%%s)" % (number(r, -360, 720, 2), number(r, 0, 100, 2),
                                       number(r, 0, 100, 2), a)
    yield "hwb(%s %s%% %s%%%s)" % (number(r, 0, 360, 0), number(r, 0, 70, 1),
                                   number(r, 0, 70, 1), a)
    yield "lab(%s %s %s%s)" % (number(r, 0, 100, 2), number(r, -60, 60, 2),
                               number(r, -60, 60, 2), a)
    yield "lch(%s%% %s %s)" % (number(r, 0, 100, 2), number(r, 0, 60, 2), number(r, 0, 360, 1))
    yield "oklab(%s %s %s%s)" % (number(r, 0, 1, 4), number(r, -0.2, 0.2, 4),
                                 number(r, -0.2, 0.2, 4), a)
    yield "oklch(%s %s %s)" % (number(r, 0, 1, 4), number(r, 0, 0.2, 4), number(r, 0, 360, 2))


def main():
    count, seed = int(sys.argv[1]), int(sys.argv[2])
    r = random.Random(seed)
    for value in NAMES + [n.upper() for n in NAMES[:10]] + EDGES:
        print(value)
    for _ in range(count):
        for value in values(r):
            print(value)


if __name__ == "__main__":
    main()

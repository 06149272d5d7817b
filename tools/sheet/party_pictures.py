#!/usr/bin/env python3
"""Writes the birthday party's pictures: the cake in pieces (plate, two tiers, candle, flame, smoke, crumbs), the
guests' party hat and the birthday pet's crown hat, the star mats the guests stand on, the bunting and balloons that
hang up for the party, and a glitter speck for the special tricks' trails. Run from the repository's root:
tools/sheet/party_pictures.py assets/art"""
import json
import os
import sys

GRAD = ('<radialGradient id="{id}" cx="0.32" cy="0.25" r="0.85" fx="0.32" fy="0.25">'
        '<stop offset="0" stop-color="{a}"/><stop offset="0.55" stop-color="{b}"/><stop offset="1" stop-color="{c}"/>'
        '</radialGradient>')


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{"".join(defs)}</defs>{body}</svg>')


def grad(id_, light, mid, dark):
    return GRAD.format(id=id_, a=light, b=mid, c=dark)


def plate():
    return svg(220, 60, [grad("g", "#ffffff", "#f3ecf7", "#d9cde3")],
               '<ellipse cx="110" cy="38" rx="104" ry="17" fill="#6b4f7a" opacity="0.18"/>'
               '<ellipse cx="110" cy="30" rx="100" ry="22" fill="url(#g)" stroke="#9d87ad" stroke-width="4"/>'
               '<ellipse cx="110" cy="26" rx="74" ry="13" fill="none" stroke="#e4d8ec" stroke-width="3"/>')


def tier(w, h, light, mid, dark, line, icing, dots):
    body = (f'<path d="M6,{h*0.28} Q{w/2},{h*0.46} {w-6},{h*0.28} L{w-6},{h-16} Q{w/2},{h+2} 6,{h-16} Z" '
            f'fill="url(#g)" stroke="{line}" stroke-width="5" stroke-linejoin="round"/>')
    drips = "".join(f'<path d="M{x-9},{h*0.3} Q{x},{h*0.62} {x+9},{h*0.3} Z" fill="{icing}"/>'
                    for x in range(24, w - 16, 30))
    body += (f'<ellipse cx="{w/2}" cy="{h*0.28}" rx="{w/2-6}" ry="{h*0.2}" fill="{icing}" stroke="{line}" '
             f'stroke-width="5"/>{drips}')
    body += "".join(f'<circle cx="{x}" cy="{h*0.68 + (6 if i % 2 else 0)}" r="6" fill="{dots[i % len(dots)]}" '
                    f'stroke="{line}" stroke-width="2"/>' for i, x in enumerate(range(28, w - 20, 34)))
    body += f'<path d="M22,{h*0.55} Q30,{h*0.8} 44,{h*0.86}" fill="none" stroke="#ffffff" stroke-width="6" ' \
            f'stroke-linecap="round" opacity="0.45"/>'
    return svg(w, h, [grad("g", light, mid, dark)], body)


def candle():
    stripes = "".join(f'<path d="M4,{y} L20,{y-8} L20,{y-2} L4,{y+6} Z" fill="#ff7fa0"/>' for y in range(12, 70, 14))
    return svg(24, 72, [grad("g", "#eaf8ff", "#bfe6fb", "#8ccbee")],
               f'<rect x="4" y="2" width="16" height="68" rx="6" fill="url(#g)"/>{stripes}'
               '<rect x="4" y="2" width="16" height="68" rx="6" fill="none" stroke="#3f7fa6" stroke-width="3"/>')


def flame():
    return svg(36, 56, [grad("g", "#fff6c2", "#ffd54a", "#ff9a2e")],
               '<path d="M18,3 Q34,26 29,40 Q25,53 18,53 Q11,53 7,40 Q2,26 18,3 Z" fill="url(#g)" '
               'stroke="#e07a18" stroke-width="3"/><ellipse cx="18" cy="40" rx="5" ry="8" fill="#fffbe6"/>')


def smoke():
    return svg(60, 70, [], '<circle cx="30" cy="52" r="12" fill="#e9e4ef" opacity="0.9"/>'
               '<circle cx="22" cy="34" r="10" fill="#efeaf4" opacity="0.8"/>'
               '<circle cx="36" cy="18" r="9" fill="#f4f0f8" opacity="0.7"/>')


def crumbs():
    return svg(120, 40, [], "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="#9a5a6b" stroke-width="1.5"/>'
        for x, y, r, c in [(14, 26, 6, "#ffd1dc"), (34, 30, 4, "#fff0c8"), (58, 24, 7, "#ffb2c6"),
                           (80, 31, 5, "#fff0c8"), (102, 25, 6, "#ffd1dc"), (46, 14, 3, "#ff7fa0")]))


def hat(light, mid, dark, line, spots, pom):
    shape = "M10,72 L34,6 L60,72 Q35,80 10,72 Z"
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>' for x, y, r, c in spots)
    return svg(70, 80, [grad("g", light, mid, dark), f'<clipPath id="c"><path d="{shape}"/></clipPath>',
                        grad("p", *pom)],
               f'<path d="{shape}" fill="url(#g)"/><g clip-path="url(#c)">{dots}'
               '<path d="M8,70 Q35,78 62,70 L62,80 L8,80 Z" fill="#ffffff" opacity="0.9"/></g>'
               f'<path d="{shape}" fill="none" stroke="{line}" stroke-width="4.5" stroke-linejoin="round"/>'
               f'<circle cx="34" cy="8" r="8" fill="url(#p)" stroke="{pom[2]}" stroke-width="3"/>')


def crown_hat():
    star = "M35,0 L39.5,9 L49,10 L42,17 L44,27 L35,22 L26,27 L28,17 L21,10 L30.5,9 Z"
    shape = "M10,76 L14,34 L24,50 L35,26 L46,50 L56,34 L60,76 Q35,84 10,76 Z"
    return svg(70, 86, [grad("g", "#fff3a8", "#ffd84a", "#e8a915"), grad("s", "#ffc2d4", "#ff7fa0", "#e05478")],
               f'<path d="{shape}" fill="url(#g)" stroke="#a5701a" stroke-width="4.5" stroke-linejoin="round"/>'
               '<circle cx="24" cy="64" r="5" fill="#7fd6ff" stroke="#2f7fa8" stroke-width="2"/>'
               '<circle cx="35" cy="66" r="6" fill="#ff7fa0" stroke="#a5334f" stroke-width="2"/>'
               '<circle cx="46" cy="64" r="5" fill="#9be38a" stroke="#3f8f30" stroke-width="2"/>'
               f'<path d="{star}" transform="translate(0,8) scale(1)" fill="url(#s)" stroke="#a5334f" '
               'stroke-width="2.5" stroke-linejoin="round"/>')


def spot():
    import math
    points = []
    for i in range(10):
        r = 100 if i % 2 == 0 else 62
        a = -math.pi / 2 + i * math.pi / 5
        points.append(f"{110 + r * math.cos(a):.1f},{110 + r * math.sin(a):.1f}")
    return svg(220, 220, [grad("g", "#fff7c9", "#ffe47a", "#f2c440")],
               '<circle cx="110" cy="110" r="104" fill="#ffffff" opacity="0.5"/>'
               f'<polygon points="{" ".join(points)}" fill="url(#g)" stroke="#d6a531" stroke-width="5" '
               'stroke-linejoin="round" opacity="0.92"/>')


def bunting():
    colours = ["#ff7fa0", "#ffd84a", "#7fd6ff", "#9be38a", "#c59bff"]
    flags = []
    for i in range(12):
        x = 20 + i * 56
        y = 18 + 22 * (1 - ((x - 350) / 340) ** 2)
        c = colours[i % len(colours)]
        flags.append(f'<path d="M{x-22},{y} L{x+22},{y} L{x},{y+52} Z" fill="{c}" stroke="#8a5a7a" '
                     'stroke-width="3" stroke-linejoin="round"/>')
    return svg(700, 100, [], '<path d="M0,14 Q350,62 700,14" fill="none" stroke="#8a5a7a" stroke-width="4"/>'
               + "".join(flags))


def balloons():
    out = []
    for cx, cy, light, mid, dark in [(50, 62, "#ffc2d4", "#ff7fa0", "#d2486c"),
                                     (96, 46, "#d8f3ff", "#7fd6ff", "#3b9fcf"),
                                     (138, 70, "#fff3a8", "#ffd84a", "#d9a61b")]:
        out.append(f'<path d="M{cx},{cy+40} Q{cx-8},{cy+90} 94,196" fill="none" stroke="#8a7a9a" '
                   'stroke-width="2.5"/>')
    defs = []
    for i, (cx, cy, light, mid, dark) in enumerate([(50, 62, "#ffc2d4", "#ff7fa0", "#d2486c"),
                                                    (96, 46, "#d8f3ff", "#7fd6ff", "#3b9fcf"),
                                                    (138, 70, "#fff3a8", "#ffd84a", "#d9a61b")]):
        defs.append(grad(f"b{i}", light, mid, dark))
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="32" ry="38" fill="url(#b{i})" stroke="{dark}" '
                   'stroke-width="3.5"/>')
        out.append(f'<path d="M{cx-5},{cy+38} L{cx+5},{cy+38} L{cx},{cy+30} Z" fill="{dark}"/>')
        out.append(f'<ellipse cx="{cx-12}" cy="{cy-16}" rx="7" ry="11" fill="#ffffff" opacity="0.6"/>')
    return svg(190, 200, defs, "".join(out))


def glitter():
    return svg(24, 24, [grad("g", "#ffffff", "#f6e3ff", "#d2a6ff")],
               '<path d="M12,1 L14.5,9.5 L23,12 L14.5,14.5 L12,23 L9.5,14.5 L1,12 L9.5,9.5 Z" fill="url(#g)"/>')


PICTURES = {
    "cake-plate": (plate(), [0.5, 0.35]),
    "cake-bottom": (tier(190, 96, "#ffd1dc", "#ffb2c6", "#e9849e", "#9a4a60", "#fff6f8",
                         ["#7fd6ff", "#ffd84a", "#9be38a"]), [0.5, 0.1]),
    "cake-top": (tier(130, 76, "#fff4d6", "#ffe6a8", "#e8c36e", "#9a7032", "#ffffff",
                      ["#ff7fa0", "#c59bff"]), [0.5, 0.12]),
    "cake-candle": (candle(), [0.5, 0.0]),
    "cake-flame": (flame(), [0.5, 0.05]),
    "cake-smoke": (smoke(), [0.5, 0.1]),
    "cake-crumbs": (crumbs(), [0.5, 0.3]),
    "party-hat-guest": (hat("#c8f2b8", "#8fdc78", "#5bb544", "#2f6e22",
                            [(30, 40, 5, "#ffffff"), (42, 58, 5, "#ffd84a"), (24, 62, 4, "#ff7fa0")],
                            ("#ffc2d4", "#ff7fa0", "#c44a6a")), [0.5, 0.1]),
    "party-hat-jubilee": (crown_hat(), [0.5, 0.1]),
    "party-spot": (spot(), [0.5, 0.5]),
    "party-bunting": (bunting(), [0.5, 1.0]),
    "party-balloons": (balloons(), [0.5, 0.0]),
    "particle_glitter": (glitter(), [0.5, 0.5]),
}

# The cake and the hats are drawn in the pets' rig units; the hangings are scenery.
PPU = {"party-bunting": 100, "party-balloons": 100, "party-spot": 100, "particle_glitter": 100}


def main():
    folder = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "assets/art", "party")
    os.makedirs(folder, exist_ok=True)
    atlas = {"scale": 1.0, "sprites": {}}
    for name, (text, pivot) in PICTURES.items():
        with open(os.path.join(folder, name + ".svg"), "w") as out:
            out.write(text)
        atlas["sprites"][name] = {"pivot": pivot, "ppu": PPU.get(name, 200)}
    with open(os.path.join(folder, "atlas.json"), "w") as out:
        json.dump(atlas, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# Writes the wardrobe's furniture and its interface pieces: the cabinet with its two doors and the clothes hanging
# inside, the round podium a pet hops onto, the stand that shows a collar in the not-bought pop-up, and the light
# shaft behind the new-clothes badge. Drawn in the pets' rig units (200 pixels a unit), lit from the upper left.
# Usage: wardrobe_pictures.py assets/art/wardrobe
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, filled, light  # noqa: E402

OUT = sys.argv[1]
PPU = 200
LINE = 5
os.makedirs(OUT, exist_ok=True)
meta = {}

WOOD = '#f3b8d4'
FRAME = '#d889b6'
DOOR = '#ffd1e6'


def save(name, svg, pivot=(0.5, 0.5)):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg.text())
    meta[name] = {"pivot": [pivot[0], pivot[1]], "ppu": PPU}


def rounded(x, y, w, h, r):
    return (f'M{x + r},{y} L{x + w - r},{y} Q{x + w},{y} {x + w},{y + r} L{x + w},{y + h - r} '
            f'Q{x + w},{y + h} {x + w - r},{y + h} L{x + r},{y + h} Q{x},{y + h} {x},{y + h - r} '
            f'L{x},{y + r} Q{x},{y} {x + r},{y} Z')


# The cabinet's back and frame: 300 x 440, standing on its feet at the bottom middle.
def cabinet():
    s = Svg(300, 440)
    filled(s, 'M40,430 L56,400 L72,430 Z M228,430 L244,400 L260,430 Z', FRAME, width=4)
    filled(s, rounded(14, 44, 272, 366, 26), WOOD, width=LINE)
    s.add(f'<path d="{rounded(34, 64, 232, 300, 14)}" fill="#b06f9a"/>')
    # The rail and the clothes that hang inside, seen when the doors open.
    s.add('<path d="M44,96 L256,96" stroke="#f5e6c8" stroke-width="7" stroke-linecap="round"/>')
    for x, c in ((74, '#7fd6ff'), (122, '#ffd84a'), (170, '#8fe0b0'), (218, '#ff9ac8')):
        s.add(f'<path d="M{x},96 L{x},106" stroke="#f5e6c8" stroke-width="4"/>')
        filled(s, f'M{x - 24},112 Q{x},102 {x + 24},112 L{x + 20},196 Q{x},204 {x - 20},196 Z', c, width=4)
    s.add(f'<path d="{rounded(40, 300, 220, 52, 10)}" fill="#9c5d88"/>')
    for x in (70, 120, 180, 230):
        filled(s, f'M{x - 16},346 Q{x},322 {x + 16},346 Z', '#ffe27a', width=3)
    # The crown on top.
    filled(s, 'M70,50 Q150,-6 230,50 Z', FRAME, width=LINE)
    s.add(f'<path d="M132,24 L150,6 L168,24 L150,42 Z" fill="{s.lit("#ffd84a")}" stroke="{dark("#ffd84a")}" '
          f'stroke-width="3"/>')
    filled(s, rounded(24, 366, 252, 40, 12), FRAME, width=4)
    s.add(f'<path d="{rounded(128, 376, 44, 20, 8)}" fill="#ffe9f3"/>')
    save('wardrobe-cabinet', s, (0.5, 0.02))


# A door: 124 x 300, hinged at its outer edge (the pivot) so that it swings open by shrinking in x.
def door(name, hinge_left):
    s = Svg(124, 300)
    heart_x = 62
    pattern = ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="#ffffff" opacity="0.7"/>'
                      for x in (30, 94) for y in (40, 260))
    filled(s, rounded(4, 4, 116, 292, 16), DOOR, extra=pattern, width=LINE, line=dark(FRAME, 0.35))
    s.add(f'<path d="{rounded(20, 24, 84, 252, 12)}" fill="none" stroke="{FRAME}" stroke-width="4"/>')
    s.add(f'<path d="M{heart_x},170 C{heart_x - 26},150 {heart_x - 18},122 {heart_x},136 '
          f'C{heart_x + 18},122 {heart_x + 26},150 {heart_x},170 Z" fill="{s.lit("#ff8fb8")}" '
          f'stroke="{dark("#ff8fb8")}" stroke-width="3"/>')
    knob_x = 104 if hinge_left else 20
    s.add(f'<circle cx="{knob_x}" cy="150" r="8" fill="{s.lit("#ffd84a")}" stroke="{dark("#ffd84a")}" '
          f'stroke-width="3"/>')
    save(name, s, (0.0 if hinge_left else 1.0, 0.5))


# The podium: a round stage 220 x 110 seen a little from above, its top face separate.
def podium():
    s = Svg(230, 90)
    stripes = ''.join(f'<path d="M{x},0 L{x + 14},0 L{x + 14},90 L{x},90 Z" fill="#fff1a8" opacity="0.8"/>'
                      for x in range(8, 230, 34))
    filled(s, 'M6,24 L6,58 Q115,96 224,58 L224,24 Z', '#8a6cf0', extra=stripes, width=LINE)
    save('podium-base', s, (0.5, 0.72))
    t = Svg(236, 64)
    sparkle = ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff" opacity="0.8"/>'
                      for x, y in ((60, 26), (118, 18), (176, 28), (92, 40), (150, 42)))
    filled(t, 'M4,32 Q4,4 118,4 Q232,4 232,32 Q232,60 118,60 Q4,60 4,32 Z', '#ff9ad0', extra=sparkle, width=LINE)
    save('podium-top', t, (0.5, 0.5))
    sh = Svg(260, 60)
    sh.add('<ellipse cx="130" cy="30" rx="124" ry="24" fill="#5a3a70" opacity="0.25"/>')
    save('podium-shadow', sh, (0.5, 0.5))
    star = Svg(40, 40)
    star.add('<path d="M20,2 L25,15 L38,20 L25,25 L20,38 L15,25 L2,20 L15,15 Z" fill="#fff6b0" stroke="#ffc83d" '
             'stroke-width="2.5" stroke-linejoin="round"/>')
    save('podium-star', star)


# The stand a collar is shown on in the pop-up: a soft round neck form.
def collar_stand():
    s = Svg(120, 120)
    filled(s, 'M30,118 L36,70 Q20,52 28,30 Q60,4 92,30 Q100,52 84,70 L90,118 Z', '#f7e4d4', width=4)
    save('wardrobe-collar-stand', s, (0.5, 0.5))


# The badge's light shaft: soft rays around a glow.
def light_shaft():
    s = Svg(160, 160)
    rays = []
    for i in range(12):
        a = i * math.pi / 6
        b = a + math.pi / 18
        p = [(80, 80), (80 + 80 * math.cos(a), 80 + 80 * math.sin(a)), (80 + 80 * math.cos(b), 80 + 80 * math.sin(b))]
        rays.append('M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in p) + ' Z')
    s.defs.append('<radialGradient id="glow"><stop offset="0" stop-color="#fff6b0" stop-opacity="0.95"/>'
                  '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient>')
    s.add(f'<path d="{" ".join(rays)}" fill="url(#glow)"/>')
    s.add('<circle cx="80" cy="80" r="34" fill="url(#glow)"/>')
    save('wardrobe-light-shaft', s)


cabinet()
door('wardrobe-door-left', True)
door('wardrobe-door-right', False)
podium()
collar_stand()
light_shaft()

with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({"scale": 1.0, "sprites": meta}, f, indent=1, sort_keys=True)
    f.write('\n')

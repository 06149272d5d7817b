#!/usr/bin/env python3
# Writes the wardrobe's clothes: six hats, six glasses, six neck pieces and six back pieces. Each is drawn at the size
# of the rigs' stand-in for its place, with the stand-in's pivot (a hat's brim, the middle of the glasses' bridge, the
# collar's band, the middle of a back piece), so that it takes the stand-in's place on every breed of every species.
# The same pictures serve as the wardrobe's cells. Usage: clothes_pictures.py assets/art/clothes
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, filled, light  # noqa: E402

OUT = sys.argv[1]
PPU = 200
LINE = 4.5
os.makedirs(OUT, exist_ok=True)
meta = {}

HAT_PIVOT = (0.5, 0.1)
GLASSES_PIVOT = (0.5, 0.5)
COLLAR_PIVOT = (0.5, 0.55)
BACK_PIVOT = (0.5, 0.5)


def save(name, svg, pivot):
    with open(os.path.join(OUT, 'clothes-' + name + '.svg'), 'w') as f:
        f.write(svg.text())
    meta['clothes-' + name] = {"pivot": [pivot[0], pivot[1]], "ppu": PPU}


def outline(svg, d, color, width=LINE):
    svg.add(f'<path d="{d}" fill="none" stroke="{dark(color)}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"/>')


def circle(svg, cx, cy, r, color, width=3):
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{svg.lit(color)}" stroke="{dark(color)}" '
            f'stroke-width="{width}"/>')


def star_d(x, y, big, small, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        a = turn + i * math.pi / points
        r = big if i % 2 == 0 else small
        pts.append(f'{x + r * math.cos(a):.1f},{y + r * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'


def heart_d(x, y, s):
    return (f'M{x},{y + s * 0.9} C{x - s * 1.3},{y + s * 0.1} {x - s * 0.9},{y - s * 0.9} {x},{y - s * 0.35} '
            f'C{x + s * 0.9},{y - s * 0.9} {x + s * 1.3},{y + s * 0.1} {x},{y + s * 0.9} Z')


def flower(svg, x, y, r, petal, centre='#ffd84a'):
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        circle(svg, x + r * math.cos(a), y + r * math.sin(a), r * 0.75, petal, 2.2)
    circle(svg, x, y, r * 0.6, centre, 2)


# ---- Hats: 70 x 80, brim at the bottom ----
def hat_party():
    s = Svg(70, 80)
    d = 'M10,72 L35,6 L60,72 Q35,80 10,72 Z'
    dots = ''.join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="#fff7a8"/>' for x, y in ((30, 36), (43, 56), (24, 62)))
    filled(s, d, '#ff7eb6', extra=dots, width=LINE)
    circle(s, 35, 8, 7, '#7fe0ff')
    return s


def hat_crown():
    s = Svg(76, 60)
    d = 'M8,54 L6,14 L22,32 L38,6 L54,32 L70,14 L68,54 Q38,60 8,54 Z'
    band = '<path d="M0,42 L76,42 L76,60 L0,60 Z" fill="#ffe892"/>'
    filled(s, d, '#ffcc33', extra=band, width=LINE)
    for x, c in ((22, '#ff5c8a'), (38, '#49c6ff'), (54, '#7be07b')):
        circle(s, x, 48, 4.5, c, 2)
    return s


def hat_top():
    s = Svg(80, 76)
    filled(s, 'M22,8 Q40,2 58,8 L56,58 Q40,64 24,58 Z', '#8a6cf0', width=LINE)
    s.add('<path d="M23,44 Q40,50 57,44 L57,54 Q40,60 23,54 Z" fill="#ff6f91"/>')
    filled(s, 'M4,62 Q40,52 76,62 Q78,72 40,72 Q2,72 4,62 Z', '#7a5ce0', width=LINE)
    return s


def hat_beanie():
    s = Svg(78, 70)
    stripes = ''.join(f'<path d="M0,{y} L78,{y} L78,{y + 6} L0,{y + 6} Z" fill="#b8f5da"/>' for y in (24, 38))
    filled(s, 'M8,60 Q6,14 39,14 Q72,14 70,60 Z', '#38c99a', extra=stripes, width=LINE)
    filled(s, 'M4,56 Q39,48 74,56 L74,66 Q39,58 4,66 Z', '#2eb489', width=LINE)
    circle(s, 39, 11, 9, '#ffffff', 3.5)
    return s


def hat_sun():
    s = Svg(96, 56)
    filled(s, 'M26,40 Q24,10 48,10 Q72,10 70,40 Z', '#f6d27a', width=LINE)
    s.add('<path d="M26,32 Q48,38 70,32 L70,40 Q48,46 26,40 Z" fill="#ff8fb8"/>')
    filled(s, 'M2,44 Q48,30 94,44 Q92,54 48,52 Q4,54 2,44 Z', '#f2c65a', width=LINE)
    flower(s, 64, 32, 6, '#ffffff')
    return s


def hat_bow():
    s = Svg(84, 52)
    filled(s, 'M42,30 L10,8 Q0,28 10,48 Z M42,30 L74,8 Q84,28 74,48 Z', '#ff4f6d', width=LINE)
    s.add('<path d="M18,20 Q14,28 18,38" fill="none" stroke="#ffc2cc" stroke-width="4" stroke-linecap="round"/>')
    s.add('<path d="M66,20 Q70,28 66,38" fill="none" stroke="#ffc2cc" stroke-width="4" stroke-linecap="round"/>')
    circle(s, 42, 30, 10, '#ff7a90', 3.5)
    return s


# ---- Glasses: about 110 x 46, the bridge in the middle ----
def glasses_frame(s, lens_d_left, lens_d_right, color, tint='#bfe8ff', tint_op=0.3, bridge='M49,20 Q55,13 61,20'):
    for d in (lens_d_left, lens_d_right):
        s.add(f'<path d="{d}" fill="{tint}" fill-opacity="{tint_op}"/>')
        s.add(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="5.5" stroke-linejoin="round"/>')
    s.add(f'<path d="{bridge}" fill="none" stroke="{color}" stroke-width="5" stroke-linecap="round"/>')
    for x, y in ((34, 14), (82, 14)):
        s.add(f'<path d="M{x - 8},{y} Q{x - 4},{y - 3} {x},{y}" fill="none" stroke="#ffffff" stroke-width="3" '
              f'stroke-linecap="round" opacity="0.85"/>')


def lens_circle(cx, cy, r):
    return f'M{cx - r},{cy} A{r},{r} 0 1,0 {cx + r},{cy} A{r},{r} 0 1,0 {cx - r},{cy} Z'


def glasses_round():
    s = Svg(110, 46)
    glasses_frame(s, lens_circle(30, 23, 19), lens_circle(80, 23, 19), '#4aa3ff')
    return s


def glasses_heart():
    s = Svg(112, 48)
    glasses_frame(s, heart_d(30, 24, 19), heart_d(82, 24, 19), '#ff3f7a', tint='#ff9ac0', tint_op=0.45,
                  bridge='M50,18 Q56,12 62,18')
    return s


def glasses_star():
    s = Svg(116, 50)
    glasses_frame(s, star_d(31, 26, 23, 11), star_d(85, 26, 23, 11), '#ffb400', tint='#fff1a0', tint_op=0.5,
                  bridge='M49,22 Q58,15 67,22')
    return s


def glasses_sun():
    s = Svg(112, 46)
    left = 'M10,10 L50,10 Q52,36 30,38 Q8,36 10,10 Z'
    right = 'M62,10 L102,10 Q104,36 82,38 Q60,36 62,10 Z'
    glasses_frame(s, left, right, '#3a3f7a', tint='#2b2f66', tint_op=0.85, bridge='M50,14 Q56,9 62,14')
    return s


def glasses_square():
    s = Svg(110, 44)
    left = 'M10,8 Q10,4 14,4 L46,4 Q50,4 50,8 L50,34 Q50,38 46,38 L14,38 Q10,38 10,34 Z'
    right = 'M60,8 Q60,4 64,4 L96,4 Q100,4 100,8 L100,34 Q100,38 96,38 L64,38 Q60,38 60,34 Z'
    glasses_frame(s, left, right, '#27a36a', tint='#c8ffe2', tint_op=0.35, bridge='M50,16 Q55,11 60,16')
    return s


def glasses_flower():
    s = Svg(116, 50)
    glasses_frame(s, lens_circle(31, 25, 15), lens_circle(85, 25, 15), '#b05be0', tint='#f2d8ff', tint_op=0.4,
                  bridge='M46,20 Q58,12 70,20')
    for cx in (31, 85):
        for i in range(6):
            a = i * math.pi / 3
            circle(s, cx + 20 * math.cos(a), 25 + 20 * math.sin(a), 5, '#ff9ad6', 2)
    return s


# ---- Neck pieces: 90 x 40 (a scarf and a lei hang lower), the band across the top half ----
BAND = 'M6,10 Q45,26 84,10 L84,20 Q45,36 6,20 Z'


def collar_bell():
    s = Svg(90, 40)
    filled(s, BAND, '#ff5a5f', width=LINE)
    circle(s, 46, 30, 8, '#ffd84a', 2.5)
    s.add('<path d="M42,31 L50,31" stroke="#8a6a10" stroke-width="2"/>')
    return s


def collar_bowtie():
    s = Svg(90, 44)
    filled(s, 'M12,12 Q45,26 78,12 L78,18 Q45,32 12,18 Z', '#2f74d0', width=3.5)
    filled(s, 'M45,26 L20,12 Q14,26 20,40 Z M45,26 L70,12 Q76,26 70,40 Z', '#4aa3ff', width=LINE)
    circle(s, 45, 26, 7, '#7ec3ff', 3)
    return s


def collar_scarf():
    s = Svg(96, 60)
    stripes = ''.join(f'<path d="M{x},0 L{x + 8},0 L{x - 12},60 L{x - 20},60 Z" fill="#fff2a8"/>'
                      for x in range(10, 110, 22))
    filled(s, 'M6,12 Q48,30 90,12 L90,24 Q60,36 52,36 L58,56 L40,58 L38,36 Q20,32 6,24 Z', '#ff8a3d',
           extra=stripes, width=LINE)
    return s


def collar_pearls():
    s = Svg(90, 40)
    for i in range(11):
        t = i / 10
        x = 8 + 74 * t
        y = 14 + 14 * math.sin(math.pi * t)
        circle(s, x, y, 5.2, '#fff4fa', 2)
    circle(s, 45, 31, 7, '#ff9ad6', 2.5)
    return s


def collar_bandana():
    s = Svg(90, 52)
    dots = ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="#ffffff"/>' for x, y in
                   ((30, 22), (45, 30), (60, 22), (45, 42), (38, 16), (52, 16)))
    filled(s, 'M6,10 Q45,24 84,10 L82,20 Q62,28 45,50 Q28,28 8,20 Z', '#e04bd0', extra=dots, width=LINE)
    return s


def collar_lei():
    s = Svg(96, 44)
    colours = ('#ff6f91', '#ffd84a', '#7fd6ff', '#b98cff', '#ff9a5a', '#7be07b')
    for i in range(9):
        t = i / 8
        x = 10 + 76 * t
        y = 14 + 16 * math.sin(math.pi * t)
        flower(s, x, y, 4.2, colours[i % len(colours)])
    return s


# ---- Back pieces: about 70 x 56, drawn on the back ----
def back_bow():
    s = Svg(70, 56)
    filled(s, 'M35,28 L8,8 Q2,28 8,48 Z M35,28 L62,8 Q68,28 62,48 Z', '#3cc9b8', width=LINE)
    circle(s, 35, 28, 9, '#7fe6d6', 3.5)
    return s


def back_cape():
    s = Svg(84, 60)
    trim = '<path d="M0,48 L84,48 L84,60 L0,60 Z" fill="#ffd84a"/>'
    filled(s, 'M10,8 Q42,0 74,8 Q82,32 76,54 Q42,62 8,54 Q2,32 10,8 Z', '#e0344f', extra=trim, width=LINE)
    for x, y in ((28, 26), (56, 26), (42, 38)):
        s.add(f'<path d="{star_d(x, y, 6, 2.6)}" fill="#fff2a8"/>')
    return s


def back_blanket():
    s = Svg(90, 56)
    checks = ''.join(f'<path d="M{x},0 L{x + 10},0 L{x + 10},56 L{x},56 Z" fill="#fff0f6" opacity="0.75"/>'
                     for x in range(8, 90, 22))
    checks += ''.join(f'<path d="M0,{y} L90,{y} L90,{y + 8} L0,{y + 8} Z" fill="#fff0f6" opacity="0.6"/>'
                      for y in (14, 34))
    filled(s, 'M6,10 Q45,0 84,10 L80,46 Q45,56 10,46 Z', '#8a6cf0', extra=checks, width=LINE)
    return s


def back_backpack():
    s = Svg(64, 62)
    filled(s, 'M12,18 Q12,6 32,6 Q52,6 52,18 L54,52 Q32,60 10,52 Z', '#ff9a3d', width=LINE)
    filled(s, 'M18,34 Q32,28 46,34 L46,48 Q32,54 18,48 Z', '#ffc07a', width=3.5)
    s.add(f'<path d="{heart_d(32, 20, 7)}" fill="#ff4f6d" stroke="{dark("#ff4f6d")}" stroke-width="2"/>')
    return s


def back_flower():
    s = Svg(64, 64)
    for i in range(6):
        a = i * math.pi / 3
        circle(s, 32 + 17 * math.cos(a), 32 + 17 * math.sin(a), 12, '#ff8fc8', 3)
    circle(s, 32, 32, 11, '#ffd84a', 3)
    return s


def back_butterfly():
    s = Svg(84, 60)
    filled(s, 'M42,30 Q20,-4 6,12 Q0,30 40,32 Z M42,30 Q64,-4 78,12 Q84,30 44,32 Z', '#49b6ff', width=LINE)
    filled(s, 'M40,32 Q12,36 14,52 Q26,60 42,34 Z M44,32 Q72,36 70,52 Q58,60 42,34 Z', '#9d7bff', width=LINE)
    for x in (22, 62):
        s.add(f'<circle cx="{x}" cy="18" r="5" fill="#ffffff" opacity="0.8"/>')
    s.add(f'<path d="M42,14 L42,46" stroke="{dark("#49b6ff")}" stroke-width="6" stroke-linecap="round"/>')
    return s


PIECES = [
    ('hat', HAT_PIVOT, [hat_party, hat_crown, hat_top, hat_beanie, hat_sun, hat_bow]),
    ('glasses', GLASSES_PIVOT, [glasses_round, glasses_heart, glasses_star, glasses_sun, glasses_square,
                                glasses_flower]),
    ('collar', COLLAR_PIVOT, [collar_bell, collar_bowtie, collar_scarf, collar_pearls, collar_bandana, collar_lei]),
    ('outfit', BACK_PIVOT, [back_bow, back_cape, back_blanket, back_backpack, back_flower, back_butterfly]),
]

for place, pivot, makers in PIECES:
    for number, make in enumerate(makers, 1):
        picture = make()
        # A hat's brim and a neck piece's band sit at the stand-in's pivot, whatever the picture's own height.
        if place == 'hat':
            brim = {hat_party: 72, hat_crown: 54, hat_top: 66, hat_beanie: 60, hat_sun: 46, hat_bow: 44}[make]
            p = (0.5, round(1 - brim / picture.h, 3))
        elif place == 'collar':
            p = (0.5, round(1 - 20 / picture.h, 3))
        else:
            p = pivot
        save(f'{number}-{place}', picture, p)

# Worn clothes share the pets' page, so that a dressed pet draws in one go.
with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({"page": "pets", "scale": 1.0, "sprites": meta}, f, indent=1, sort_keys=True)
    f.write('\n')

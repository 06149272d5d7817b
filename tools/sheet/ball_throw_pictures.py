#!/usr/bin/env python3
# Writes the pictures of the ball-throw game into assets/art/minigames/bubble_shooter: the eleven fruit and their
# shadow, the ball and its path dots, the stones, planks, bouncy mushrooms and the bottomless basket of the layouts,
# the big-ball pick-up, and the pieces of the backgrounds (skies, hills, trees, bushes, clouds, sun and moon), plus the
# ball icon of the balls-left counter. World pieces are drawn at 72 pixels per world unit, the game's camera scale.
# Usage: ball_throw_pictures.py assets/art
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, filled, light  # noqa: E402

ART = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art')
OUT = os.path.join(ART, 'minigames', 'bubble_shooter')
PPU = 72
table = {}


def save(name, svg, pivot=(0.5, 0.5), ppu=PPU):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg.text())
    entry = {"pivot": [round(pivot[0], 4), round(pivot[1], 4)]}
    if ppu:
        entry["ppu"] = ppu
    table[name] = entry


def circle_d(cx, cy, r):
    return f'M{cx - r},{cy} A{r},{r} 0 1 0 {cx + r},{cy} A{r},{r} 0 1 0 {cx - r},{cy} Z'


def ellipse_d(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1 0 {cx + rx},{cy} A{rx},{ry} 0 1 0 {cx - rx},{cy} Z'


def rrect_d(x, y, w, h, r):
    return (f'M{x + r},{y} H{x + w - r} Q{x + w},{y} {x + w},{y + r} V{y + h - r} Q{x + w},{y + h} {x + w - r},{y + h} '
            f'H{x + r} Q{x},{y + h} {x},{y + h - r} V{y + r} Q{x},{y} {x + r},{y} Z')


def gloss(s, cx, cy, r, opacity=0.55):
    s.add(f'<ellipse cx="{cx - r * 0.35}" cy="{cy - r * 0.42}" rx="{r * 0.3}" ry="{r * 0.18}" fill="#ffffff" '
          f'opacity="{opacity}" transform="rotate(-30 {cx - r * 0.35} {cy - r * 0.42})"/>')


def leaf(s, x, y, angle, length=16, color='#5fbf4a'):
    d = f'M{x},{y} q{length * 0.5},{-length * 0.45} {length},0 q{-length * 0.5},{length * 0.45} {-length},0 Z'
    s.add(f'<g transform="rotate({angle} {x} {y})"><path d="{d}" fill="{color}" stroke="{dark(color)}" '
          f'stroke-width="2.5" stroke-linejoin="round"/></g>')


def stem(s, x, y, dx=4, dy=-10, color='#7a4a26'):
    s.add(f'<path d="M{x},{y} q{dx * 0.2},{dy * 0.6} {dx},{dy}" stroke="{color}" stroke-width="4" fill="none" '
          f'stroke-linecap="round"/>')


SIZE = 72
C = SIZE / 2
R = 27


# ---------------------------------------------------------------- fruit
def round_fruit(name, color, extra='', after=None, r=R, cy=C + 3):
    s = Svg(SIZE, SIZE)
    filled(s, circle_d(C, cy, r), color, extra=extra(s) if callable(extra) else extra)
    if after:
        after(s)
    gloss(s, C, cy, r)
    save('fruit_' + name, s)


def watermelon():
    def stripes(s):
        out = ''
        for i in range(-3, 4):
            x = C + i * 9
            out += (f'<path d="M{x},{C - 30} q{-6 if i % 2 else 6},{30} 0,{62}" stroke="#2f7d32" stroke-width="5" '
                    f'fill="none" opacity="0.8"/>')
        return out
    round_fruit('watermelon', '#6ccf5a', stripes, lambda s: stem(s, C, C - R + 3))


def strawberry():
    s = Svg(SIZE, SIZE)
    d = f'M{C},{C + 29} C{C - 30},{C + 8} {C - 30},{C - 22} {C},{C - 18} C{C + 30},{C - 22} {C + 30},{C + 8} {C},{C + 29} Z'
    seeds = ''.join(f'<ellipse cx="{C + dx}" cy="{C + dy}" rx="1.8" ry="2.8" fill="#ffe27a"/>'
                    for dx, dy in [(-12, -6), (0, -8), (12, -6), (-16, 4), (-5, 3), (6, 4), (16, 3), (-9, 13),
                                   (2, 14), (10, 12), (-2, 22)])
    filled(s, d, '#f0475a', extra=seeds)
    for a in (-60, -20, 20, 60, 100):
        leaf(s, C, C - 19, a - 90 + 10, 15, '#4fb548')
    gloss(s, C, C, 24, 0.45)
    save('fruit_strawberry', s)


def kiwi():
    def inside(s):
        seeds = ''.join(
            f'<ellipse cx="{C + 15 * math.cos(a)}" cy="{C + 3 + 15 * math.sin(a)}" rx="1.6" ry="3" fill="#2b2b1a" '
            f'transform="rotate({math.degrees(a) + 90} {C + 15 * math.cos(a)} {C + 3 + 15 * math.sin(a)})"/>'
            for a in [i * math.pi / 6 for i in range(12)])
        return (f'<circle cx="{C}" cy="{C + 3}" r="22" fill="#9ad84a"/><circle cx="{C}" cy="{C + 3}" r="8" '
                f'fill="#f4f7d0"/>' + seeds)
    round_fruit('kiwi', '#a5773f', inside)


def passion_fruit():
    spots = ''.join(f'<circle cx="{C + dx}" cy="{C + dy}" r="2" fill="#e7c4ff" opacity="0.8"/>'
                    for dx, dy in [(-12, -4), (8, -12), (14, 6), (-4, 14), (-16, 10), (2, 2)])
    round_fruit('passionfruit', '#8a3fb8', spots, lambda s: stem(s, C, C - R + 3, 6, -9, '#5a8a2a'))


def dragon_fruit():
    s = Svg(SIZE, SIZE)
    d = ellipse_d(C, C + 3, 24, 28)
    scales = ''
    for ax, ay, ang in [(-20, -4, -60), (20, -4, 60), (-18, 14, -110), (18, 14, 110), (0, -18, 0), (-8, 6, -30),
                        (10, 4, 30)]:
        scales += (f'<path d="M{C + ax - 6},{C + ay + 6} q6,-14 14,-16 q-2,10 -14,16 Z" fill="#7ccf4a" '
                   f'transform="rotate({ang * 0.3} {C + ax} {C + ay})"/>')
    filled(s, d, '#f05aa8', extra=scales)
    leaf(s, C, C - 24, -90, 14, '#7ccf4a')
    gloss(s, C, C + 3, 24, 0.45)
    save('fruit_dragonfruit', s)


def coconut():
    def hair(s):
        out = ''
        for i in range(18):
            a = i * math.pi / 9
            x, y = C + 20 * math.cos(a), C + 3 + 20 * math.sin(a)
            out += (f'<path d="M{x},{y} l{5 * math.cos(a + 0.6)},{5 * math.sin(a + 0.6)}" stroke="#6a4426" '
                    f'stroke-width="2" stroke-linecap="round"/>')
        return out
    round_fruit('coconut', '#9a6a3e', hair, lambda s: s.add(
        ''.join(f'<circle cx="{C + dx}" cy="{C - 10}" r="3.2" fill="#4a2c16"/>' for dx in (-8, 0, 8))))


def peach():
    s = Svg(SIZE, SIZE)
    d = (f'M{C},{C - 18} C{C + 10},{C - 28} {C + 30},{C - 18} {C + 27},{C + 6} C{C + 24},{C + 28} {C - 24},{C + 28} '
         f'{C - 27},{C + 6} C{C - 30},{C - 18} {C - 10},{C - 28} {C},{C - 18} Z')
    filled(s, d, '#ffa47a', extra=f'<circle cx="{C + 14}" cy="{C + 10}" r="16" fill="#ff7a7a" opacity="0.45"/>',
           gl={'hi': 0.5})
    s.add(f'<path d="M{C},{C - 16} q-4,18 2,40" stroke="{dark("#ffa47a", 0.3)}" stroke-width="2.5" fill="none" '
          'opacity="0.7"/>')
    stem(s, C, C - 18, 3, -8)
    leaf(s, C + 2, C - 24, -20, 18)
    gloss(s, C, C + 2, 24, 0.5)
    save('fruit_peach', s)


def pomegranate():
    s = Svg(SIZE, SIZE)
    filled(s, circle_d(C, C + 5, 25), '#d6303e')
    crown = (f'M{C - 8},{C - 17} L{C - 9},{C - 27} L{C - 4},{C - 21} L{C},{C - 29} L{C + 4},{C - 21} '
             f'L{C + 9},{C - 27} L{C + 8},{C - 17} Z')
    filled(s, crown, '#b8232f', width=3)
    gloss(s, C, C + 5, 25)
    save('fruit_pomegranate', s)


def plum():
    s = Svg(SIZE, SIZE)
    d = ellipse_d(C, C + 3, 25, 27)
    filled(s, d, '#5b4ad0', extra=f'<path d="M{C + 4},{C - 22} q-10,24 0,50" stroke="#3b2c9a" stroke-width="3" '
                                  'fill="none" opacity="0.6"/>', gl={'hi': 0.5})
    stem(s, C + 3, C - 22, 3, -8)
    leaf(s, C + 5, C - 27, -30, 16)
    gloss(s, C, C + 3, 25)
    save('fruit_plum', s)


def avocado():
    s = Svg(SIZE, SIZE)
    d = (f'M{C},{C - 28} C{C + 14},{C - 28} {C + 12},{C - 6} {C + 22},{C + 10} C{C + 28},{C + 30} {C - 28},{C + 30} '
         f'{C - 22},{C + 10} C{C - 12},{C - 6} {C - 14},{C - 28} {C},{C - 28} Z')
    filled(s, d, '#4e8f2e', extra=(f'<path d="{ellipse_d(C, C + 8, 17, 18)}" fill="#d8ef8a"/>'
                                   f'<circle cx="{C}" cy="{C + 12}" r="9" fill="#9a5a2e"/>'
                                   f'<circle cx="{C - 3}" cy="{C + 9}" r="3" fill="#ffffff" opacity="0.4"/>'))
    save('fruit_avocado', s)


def mangosteen():
    def cap(s):
        for a in range(0, 360, 60):
            leaf(s, C, C - 20, a, 11, '#5e9f3a')
        s.add(f'<circle cx="{C}" cy="{C - 20}" r="4" fill="#4a7a2a"/>')
    round_fruit('mangosteen', '#6a2a4a', '', cap)


# ---------------------------------------------------------------- pieces
def fruit_shadow():
    s = Svg(56, 18)
    s.defs.append('<radialGradient id="sh"><stop offset="0" stop-color="#5a3a6a" stop-opacity="0.35"/>'
                  '<stop offset="1" stop-color="#5a3a6a" stop-opacity="0"/></radialGradient>')
    s.add('<ellipse cx="28" cy="9" rx="27" ry="8.5" fill="url(#sh)"/>')
    save('fruit_shadow', s)


def ball(name='ball', size=44, color='#3fa9f5'):
    s = Svg(size, size)
    c = size / 2
    r = size / 2 - 3
    band = (f'<path d="M{c - r},{c + 2} Q{c},{c - 10} {c + r},{c + 2}" stroke="#ffffff" stroke-width="6" '
            f'fill="none"/><path d="M{c - r},{c + 9} Q{c},{c - 3} {c + r},{c + 9}" stroke="#ffd23f" '
            f'stroke-width="5" fill="none"/>')
    filled(s, circle_d(c, c, r), color, extra=band, width=3.5)
    gloss(s, c, c, r, 0.7)
    save(name, s)


def dot():
    s = Svg(16, 16)
    s.add('<circle cx="8" cy="8" r="6.5" fill="#ffffff" stroke="#b8a8e0" stroke-width="2"/>')
    save('path_dot', s)


def stone():
    s = Svg(84, 84)
    d = ('M42,4 C64,4 80,18 80,40 C80,64 64,80 42,80 C20,80 4,66 4,42 C4,20 20,4 42,4 Z')
    filled(s, d, '#a9a3c4', extra='<circle cx="58" cy="56" r="6" fill="#8e86ad"/><circle cx="28" cy="60" r="4" '
                                  'fill="#8e86ad"/>', width=4)
    gloss(s, 42, 42, 38, 0.5)
    save('stone', s)


def plank():
    s = Svg(200, 40)
    d = rrect_d(3, 3, 194, 34, 15)
    grain = ''.join(f'<path d="M{x},10 q14,4 30,0" stroke="#b5763a" stroke-width="2.5" fill="none" opacity="0.6"/>'
                    for x in (20, 80, 140))
    filled(s, d, '#e6a15a', extra=grain, width=4)
    for x in (16, 184):
        s.add(f'<circle cx="{x}" cy="20" r="4" fill="#9a6030"/>')
    save('plank', s)


def mushroom():
    s = Svg(110, 100)
    filled(s, rrect_d(42, 52, 26, 44, 12), '#fff4e0', width=4)
    cap = 'M8,58 C8,18 102,18 102,58 C80,66 30,66 8,58 Z'
    spots = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff"/>'
                    for x, y, r in [(32, 40, 7), (58, 30, 8), (82, 44, 6)])
    filled(s, cap, '#ff6f91', extra=spots, width=4)
    save('mushroom', s, (0.5, 0.42))


def flower():
    s = Svg(100, 100)
    for a in range(0, 360, 60):
        x = 50 + 26 * math.cos(math.radians(a))
        y = 50 + 26 * math.sin(math.radians(a))
        filled(s, circle_d(x, y, 17), '#ffd23f', width=3.5)
    filled(s, circle_d(50, 50, 18), '#ff9f43', width=3.5)
    s.add('<circle cx="44" cy="47" r="2.8" fill="#5a2a1a"/><circle cx="56" cy="47" r="2.8" fill="#5a2a1a"/>'
          '<path d="M43,55 q7,6 14,0" stroke="#5a2a1a" stroke-width="2.5" fill="none" stroke-linecap="round"/>')
    save('bumper_flower', s)


def basket():
    # Two walls that meet nothing at the bottom, with pointed tops, so that a ball never comes to rest on them.
    s = Svg(260, 110)
    weave = ''.join(f'<path d="M0,{y} H260" stroke="#b5763a" stroke-width="3" opacity="0.55"/>' for y in (34, 56, 78))
    left = 'M20,2 L38,16 L66,104 L42,104 L4,16 Z'
    right = 'M240,2 L222,16 L194,104 L218,104 L256,16 Z'
    filled(s, left, '#e0a460', extra=weave, width=4)
    filled(s, right, '#e0a460', extra=weave, width=4)
    save('basket', s)


def power_up():
    s = Svg(84, 84)
    s.defs.append('<radialGradient id="glow"><stop offset="0.4" stop-color="#fff6a0" stop-opacity="0.9"/>'
                  '<stop offset="1" stop-color="#fff6a0" stop-opacity="0"/></radialGradient>')
    s.add('<circle cx="42" cy="42" r="41" fill="url(#glow)"/>')
    filled(s, circle_d(42, 42, 26), '#ff8c42', width=4)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = 16 if i % 2 == 0 else 7
        pts.append(f'{42 + rr * math.cos(a):.1f},{43 + rr * math.sin(a):.1f}')
    s.add(f'<path d="M{" L".join(pts)} Z" fill="#fff4a8" stroke="#d06a20" stroke-width="2.5" '
          'stroke-linejoin="round"/>')
    gloss(s, 42, 42, 26, 0.6)
    save('power_up', s)


# ---------------------------------------------------------------- backgrounds
SKIES = {'day': ('#8fd3ff', '#e8f8ff'), 'sunset': ('#ffb38a', '#fff0c8'), 'dusk': ('#8a7fd8', '#f6d6ef')}
HILLS = {'green': ('#8fd46a', '#b9e88c'), 'gold': ('#e9c36a', '#f6dc94'), 'blue': ('#7fb6d8', '#a8d4ea')}


def sky(name, top, bottom):
    s = Svg(16, 256)
    s.defs.append(f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                  f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    s.add('<rect width="16" height="256" fill="url(#sky)"/>')
    save('sky_' + name, s)


def hills(name, back, front):
    s = Svg(1024, 260)
    s.add(f'<path d="M0,120 C160,40 300,60 420,110 C560,170 700,40 860,70 C940,85 990,100 1024,120 V260 H0 Z" '
          f'fill="{back}"/>')
    s.add(f'<path d="M0,180 C200,120 380,150 520,170 C700,200 820,120 1024,170 V260 H0 Z" fill="{front}"/>')
    s.add(f'<path d="M0,180 C200,120 380,150 520,170 C700,200 820,120 1024,170" fill="none" '
          f'stroke="{light(front, 0.35)}" stroke-width="6" opacity="0.8"/>')
    save('hills_' + name, s, (0.5, 0.0))


def tree():
    s = Svg(200, 300)
    filled(s, rrect_d(86, 150, 28, 148, 12), '#b07a4a', width=4)
    for cx, cy, r in [(100, 100, 70), (60, 140, 45), (140, 140, 45)]:
        filled(s, circle_d(cx, cy, r), '#6cc65a', width=4)
    for x, y in [(70, 90), (120, 70), (140, 130), (80, 150)]:
        s.add(f'<circle cx="{x}" cy="{y}" r="8" fill="#ff6f6f" stroke="#c0404a" stroke-width="2"/>')
    save('tree', s, (0.5, 0.0))


def bush():
    s = Svg(170, 90)
    for cx, cy, r in [(50, 55, 35), (90, 45, 42), (130, 58, 32)]:
        filled(s, circle_d(cx, cy, r), '#79c95f', width=4)
    save('bush', s, (0.5, 0.05))


def cloud():
    s = Svg(220, 100)
    d = 'M30,80 C0,80 0,44 34,46 C36,16 84,10 98,36 C112,8 168,12 168,48 C206,42 214,80 184,80 Z'
    filled(s, d, '#ffffff', line='#d8e8f8', width=4, gl={'hi': 0.1, 'lo': 0.04})
    save('cloud', s)


def sun():
    s = Svg(140, 140)
    for i in range(12):
        a = i * math.pi / 6
        s.add(f'<path d="M{70 + 46 * math.cos(a)},{70 + 46 * math.sin(a)} L{70 + 64 * math.cos(a)},'
              f'{70 + 64 * math.sin(a)}" stroke="#ffd23f" stroke-width="8" stroke-linecap="round"/>')
    filled(s, circle_d(70, 70, 38), '#ffd84a', width=4)
    save('sun', s)


def moon():
    s = Svg(120, 120)
    d = 'M80,10 C40,14 18,48 26,78 C34,106 70,118 98,104 C70,104 50,82 52,56 C54,34 66,18 80,10 Z'
    filled(s, d, '#fff3b8', width=4)
    save('moon', s)


# ---------------------------------------------------------------- interface
def ball_icon():
    s = Svg(72, 72)
    filled(s, circle_d(36, 36, 30), '#3fa9f5', extra=(
        '<path d="M6,38 Q36,22 66,38" stroke="#ffffff" stroke-width="8" fill="none"/>'
        '<path d="M6,48 Q36,32 66,48" stroke="#ffd23f" stroke-width="6" fill="none"/>'), width=4)
    gloss(s, 36, 36, 30, 0.7)
    save('icon_ball', s, ppu=None)


def main():
    for f in (watermelon, strawberry, kiwi, passion_fruit, dragon_fruit, coconut, peach, pomegranate, plum, avocado,
              mangosteen, fruit_shadow, ball, dot, stone, plank, mushroom, flower, basket, power_up, tree, bush,
              cloud, sun, moon, ball_icon):
        f()
    for name, (top, bottom) in SKIES.items():
        sky(name, top, bottom)
    for name, (back, front) in HILLS.items():
        hills(name, back, front)
    with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
        json.dump({"scale": 2, "sprites": table}, f, indent=1)
        f.write('\n')


main()

#!/usr/bin/env python3
# Writes the map's pictures into assets/art/map: the sky, two rows of hills, the meadow's grass and paths, the pond
# with its duck house, trees, bushes, flowers, rocks and a fence, the river's pieces (water, bank, waves, fish and
# reeds), the boat, the dolphin, the three room houses with their construction site, and the house buttons' icons.
# The landscape is drawn at 48 pixels per world unit, the houses' and river's rig pieces at 100.
# Usage: map_pictures.py assets/art
import json, math, os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, filled, light, mix  # noqa: E402

ART = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art')
OUT = os.path.join(ART, 'map')
LAND_PPU = 48
RIG_PPU = 100
table = {}
rnd = random.Random(7)


def save(name, svg, pivot=(0.5, 0.0), ppu=LAND_PPU, border=None):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg.text())
    entry = {"pivot": [round(pivot[0], 4), round(pivot[1], 4)], "ppu": ppu}
    if border:
        entry["border"] = border
    table[name] = entry


def ellipse_d(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1 0 {cx + rx},{cy} A{rx},{ry} 0 1 0 {cx - rx},{cy} Z'


def rrect_d(x, y, w, h, r):
    return (f'M{x + r},{y} H{x + w - r} Q{x + w},{y} {x + w},{y + r} V{y + h - r} Q{x + w},{y + h} {x + w - r},{y + h} '
            f'H{x + r} Q{x},{y + h} {x},{y + h - r} V{y + r} Q{x},{y} {x + r},{y} Z')


def blob_d(cx, cy, r, bumps, wobble, seed):
    g = random.Random(seed)
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        rr = r * (1 + g.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f'M{(pts[0][0] + pts[-1][0]) / 2:.1f},{(pts[0][1] + pts[-1][1]) / 2:.1f} '
    for i in range(bumps):
        p, q = pts[i], pts[(i + 1) % bumps]
        d += f'Q{p[0]:.1f},{p[1]:.1f} {(p[0] + q[0]) / 2:.1f},{(p[1] + q[1]) / 2:.1f} '
    return d + 'Z'


def cloud_d(cx, cy, w, h, n, seed):
    # A row of round puffs on a flat-ish bottom.
    g = random.Random(seed)
    d = ''
    for i in range(n):
        x = cx - w / 2 + w * (i + 0.5) / n
        r = h * g.uniform(0.35, 0.55) * (1.2 if 0 < i < n - 1 else 0.9)
        d += ellipse_d(x, cy - r * 0.4, r, r)
    return d


def shine(d, opacity=0.55, width=5):
    return (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{width}" stroke-linecap="round" '
            f'opacity="{opacity}"/>')


def star_d(cx, cy, r, inner=0.45, n=5, turn=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        a = turn + i * math.pi / n
        rr = r if i % 2 == 0 else r * inner
        pts.append(f'{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'


def shadow_ellipse(s, cx, cy, rx, ry, opacity=0.25):
    i = s.gid()
    s.defs.append(f'<radialGradient id="{i}"><stop offset="0" stop-color="#3c6a2c" stop-opacity="{opacity}"/>'
                  f'<stop offset="1" stop-color="#3c6a2c" stop-opacity="0"/></radialGradient>')
    s.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{i})"/>')


# ---------------------------------------------------------------- sky and hills
def sky():
    s = Svg(64, 512)
    s.defs.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd3ff"/>'
                  '<stop offset="0.6" stop-color="#c6ecff"/><stop offset="1" stop-color="#fff4e0"/></linearGradient>')
    s.add('<rect width="64" height="512" fill="url(#sky)"/>')
    save('map_sky', s, (0.5, 0.0))


def hills(name, w, h, base, top, color, seed, trees):
    # A tileable row of rolling hills: the outline starts and ends at the same height.
    g = random.Random(seed)
    s = Svg(w, h)
    n = 5
    crests = [top + g.uniform(-0.12, 0.12) * h for _ in range(n)]
    crests.append(crests[0])
    d = f'M0,{h} L0,{crests[0]:.1f} '
    for i in range(n):
        x0, x1 = w * i / n, w * (i + 1) / n
        d += f'C{x0 + w / n * 0.35:.1f},{crests[i] - h * 0.12:.1f} {x1 - w / n * 0.35:.1f},{crests[i + 1] - h * 0.12:.1f} '
        d += f'{x1:.1f},{crests[i + 1]:.1f} '
    d += f'L{w},{h} Z'
    extra = ''
    for i in range(trees):
        x = w * (i + g.uniform(0.2, 0.8)) / trees
        y = top + h * 0.05 + g.uniform(0, h * 0.3)
        r = h * g.uniform(0.05, 0.08)
        extra += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r:.1f}" ry="{r * 1.15:.1f}" fill="{dark(color, 0.18)}"/>'
        extra += f'<ellipse cx="{x - r * 0.3:.1f}" cy="{y - r * 0.35:.1f}" rx="{r * 0.45:.1f}" ry="{r * 0.4:.1f}" ' \
                 f'fill="{light(color, 0.25)}"/>'
    for i in range(7):
        x = w * (i + 0.5) / 7
        extra += f'<ellipse cx="{x:.1f}" cy="{base + h * 0.2:.1f}" rx="{w / 12:.1f}" ry="{h * 0.1:.1f}" ' \
                 f'fill="{light(color, 0.12)}" opacity="0.6"/>'
    s.defs.append(f'<linearGradient id="h{seed}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
                  f'stop-color="{light(color, 0.2)}"/><stop offset="1" stop-color="{dark(color, 0.08)}"/></linearGradient>')
    s.add(f'<path d="{d}" fill="url(#h{seed})"/>')
    c = s.clip(f'<path d="{d}"/>')
    s.add(f'<g clip-path="url(#{c})">{extra}</g>')
    s.add(f'<path d="{d}" fill="none" stroke="{dark(color, 0.15)}" stroke-width="3" opacity="0.5"/>')
    save(name, s, (0.5, 0.0))


def grass():
    s = Svg(256, 256)
    s.add('<rect width="256" height="256" fill="#a3df7f"/>')
    for (x, y, rx, ry) in [(40, 50, 30, 16), (180, 90, 36, 18), (90, 190, 34, 17), (220, 220, 26, 13),
                           (130, 130, 22, 11)]:
        s.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#94d672" opacity="0.8"/>')
    for (x, y) in [(30, 120), (150, 30), (200, 160), (110, 240), (70, 80), (230, 60)]:
        s.add(f'<path d="M{x} {y} l4 -10 M{x + 8} {y + 2} l2 -12 M{x + 16} {y} l-2 -9" stroke="#7cc45c" '
              f'stroke-width="4" stroke-linecap="round" fill="none"/>')
    save('map_grass', s, (0.5, 0.5), ppu=80)


def path_patch():
    s = Svg(256, 256)
    d = blob_d(128, 128, 118, 14, 0.06, 3)
    s.add(f'<path d="{d}" fill="#f3dca6"/>')
    s.add(f'<path d="{blob_d(128, 128, 100, 12, 0.08, 4)}" fill="#f8e7bf" opacity="0.8"/>')
    for _ in range(14):
        x, y = rnd.uniform(50, 206), rnd.uniform(50, 206)
        s.add(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(6, 11):.0f}" ry="{rnd.uniform(4, 7):.0f}" '
              f'fill="#e1c58a"/>')
    save('map_path', s, (0.5, 0.5))


def pond():
    s = Svg(512, 264)
    rim = ellipse_d(256, 132, 248, 124)
    filled(s, rim, '#b9c3cf', width=5, line='#7d8aa0', gl={'hi': 0.3})
    for i in range(26):
        a = 2 * math.pi * i / 26
        x, y = 256 + 240 * math.cos(a), 132 + 118 * math.sin(a)
        s.add(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="20" ry="14" fill="{mix("#c9d1dc", "#a7b3c4", i % 3 / 2)}" '
              f'stroke="#8190a6" stroke-width="3"/>')
    water = ellipse_d(256, 134, 222, 104)
    s.defs.append('<radialGradient id="pw" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#9ff0ff"/>'
                  '<stop offset="0.6" stop-color="#5cc8f0"/><stop offset="1" stop-color="#3a9fd8"/></radialGradient>')
    s.add(f'<path d="{water}" fill="url(#pw)"/>')
    extra = ''
    for (x, y, r) in [(150, 110, 30), (330, 170, 26), (380, 96, 22)]:
        extra += f'<path d="M{x},{y} L{x + r},{y - 6} A{r},{r * 0.6} 0 1 1 {x + r * 0.8},{y + r * 0.45} Z" ' \
                 f'fill="#6ccf6a" stroke="#3f9a48" stroke-width="3"/>'
    extra += '<ellipse cx="338" cy="162" rx="9" ry="7" fill="#ff9ccc" stroke="#d45f95" stroke-width="2"/>'
    for (x, y, w) in [(200, 80, 60), (260, 190, 80), (120, 160, 40)]:
        extra += shine(f'M{x},{y} q{w / 2},-8 {w},0', 0.7, 4)
    c = s.clip(f'<path d="{water}"/>')
    s.add(f'<g clip-path="url(#{c})">{extra}</g>')
    s.add(f'<path d="{water}" fill="none" stroke="#2f86bf" stroke-width="4" opacity="0.6"/>')
    save('map_pond', s, (0.5, 0.5))


# ---------------------------------------------------------------- trees, bushes, flowers, rocks
def trunk(s, cx, bottom, top, w, color='#b8794a'):
    d = f'M{cx - w / 2},{bottom} Q{cx - w * 0.35},{(bottom + top) / 2} {cx - w * 0.3},{top} H{cx + w * 0.3} ' \
        f'Q{cx + w * 0.35},{(bottom + top) / 2} {cx + w / 2},{bottom} Z'
    filled(s, d, color, width=4)


def tree_round(name, leaf, fruit=None, seed=1):
    s = Svg(220, 290)
    shadow_ellipse(s, 110, 276, 90, 14)
    trunk(s, 110, 280, 170, 34)
    for (cx, cy, r, sd) in [(70, 150, 54, 1), (150, 150, 54, 2), (110, 95, 76, 3), (110, 150, 60, 4)]:
        pass
    crown = blob_d(110, 120, 96, 11, 0.08, seed)
    extra = ''
    for i in range(6):
        x, y = rnd.uniform(40, 180), rnd.uniform(50, 190)
        extra += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="22" ry="16" fill="{light(leaf, 0.18)}" opacity="0.7"/>'
    if fruit:
        for i in range(7):
            x, y = rnd.uniform(45, 175), rnd.uniform(70, 185)
            extra += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="9" fill="{fruit}" stroke="{dark(fruit)}" ' \
                     f'stroke-width="2.5"/><circle cx="{x - 3:.0f}" cy="{y - 3:.0f}" r="2.5" fill="#fff"/>'
    filled(s, crown, leaf, extra, width=5, gl={'cx': 0.3, 'cy': 0.22})
    s.add(shine('M50,90 Q70,50 112,40', 0.5, 6))
    save(name, s, (0.5, 0.035))


def tree_pine():
    s = Svg(180, 300)
    shadow_ellipse(s, 90, 288, 70, 12)
    trunk(s, 90, 292, 230, 26)
    leaf = '#4fb56a'
    for i, (y, w) in enumerate([(240, 84), (180, 70), (120, 54)]):
        d = f'M{90 - w},{y} Q90,{y + 22} {90 + w},{y} L90,{y - 120} Z'
        filled(s, d, mix(leaf, '#6fcf7e', i * 0.3), width=5, gl={'cx': 0.35, 'cy': 0.3})
    s.add(shine('M70,60 L52,110', 0.5, 5))
    save('map_tree_pine', s, (0.5, 0.027))


def bush(name, color, berries=None, seed=5):
    s = Svg(150, 96)
    shadow_ellipse(s, 75, 86, 66, 10)
    d = blob_d(75, 56, 44, 9, 0.1, seed)
    d = f'M12,84 Q4,50 34,40 Q44,10 76,16 Q110,8 120,38 Q148,48 140,84 Z'
    extra = ''
    if berries:
        for i in range(6):
            extra += f'<circle cx="{rnd.uniform(30, 120):.0f}" cy="{rnd.uniform(34, 72):.0f}" r="6" ' \
                     f'fill="{berries}" stroke="{dark(berries)}" stroke-width="2"/>'
    filled(s, d, color, extra, width=4)
    s.add(shine('M34,44 Q48,22 74,22', 0.5, 4))
    save(name, s, (0.5, 0.1))


def flowers(name, petal, seed):
    g = random.Random(seed)
    s = Svg(90, 70)
    for i in range(4):
        x, y = 14 + i * 20 + g.uniform(-4, 4), 34 + g.uniform(-8, 10)
        s.add(f'<path d="M{x},{y} L{x},{66}" stroke="#4ea85a" stroke-width="3"/>')
        s.add(f'<ellipse cx="{x + 5}" cy="{56}" rx="6" ry="3" fill="#5cbd62" transform="rotate(-30 {x + 5} 56)"/>')
        for k in range(5):
            a = 2 * math.pi * k / 5
            s.add(f'<circle cx="{x + 7 * math.cos(a):.1f}" cy="{y + 7 * math.sin(a):.1f}" r="5.5" fill="{petal}" '
                  f'stroke="{dark(petal, 0.35)}" stroke-width="1.5"/>')
        s.add(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffd84a"/>')
    save(name, s, (0.5, 0.05))


def rock():
    s = Svg(100, 64)
    shadow_ellipse(s, 50, 56, 46, 8)
    filled(s, 'M8,56 Q4,30 28,20 Q50,6 74,18 Q96,28 92,56 Z', '#c3c9d6', width=4)
    s.add(shine('M26,26 Q40,16 56,16', 0.6, 4))
    save('map_rock', s, (0.5, 0.1))


def mushroom():
    s = Svg(60, 60)
    filled(s, 'M22,56 L24,32 H36 L38,56 Z', '#fff4e4', width=3)
    filled(s, 'M6,34 Q8,6 30,6 Q52,6 54,34 Z', '#ff6a6a', '<circle cx="20" cy="20" r="5" fill="#fff"/>'
           '<circle cx="38" cy="16" r="4" fill="#fff"/><circle cx="42" cy="28" r="3" fill="#fff"/>', width=3)
    save('map_mushroom', s, (0.5, 0.05))


def fence():
    s = Svg(256, 96)
    wood = '#f5e2c4'
    filled(s, rrect_d(0, 36, 256, 12, 5), wood, width=3, line='#c49a6c')
    filled(s, rrect_d(0, 64, 256, 12, 5), wood, width=3, line='#c49a6c')
    for i in range(4):
        x = 16 + i * 64
        filled(s, f'M{x},92 V20 L{x + 16},6 L{x + 32},20 V92 Z', '#fff3dc', width=3, line='#c49a6c')
    save('map_fence', s, (0.5, 0.05))


def pond_house():
    # A little duck house on stilts at the pond's far bank.
    s = Svg(170, 200)
    for x in (48, 122):
        filled(s, rrect_d(x - 6, 120, 12, 76, 4), '#b8794a', width=3)
    filled(s, rrect_d(28, 112, 114, 14, 5), '#d9a06a', width=3)
    filled(s, 'M40,114 V64 H130 V114 Z', '#ffe08a', '<ellipse cx="85" cy="94" rx="18" ry="20" fill="#7a4a2e"/>',
           width=4)
    filled(s, 'M24,70 L85,16 L146,70 Z', '#ff8a6a', width=4)
    s.add(shine('M44,62 L84,26', 0.5, 5))
    filled(s, 'M70,110 q15,-16 30,0 Z', '#fff6f0', width=2)
    save('map_pond_house', s, (0.5, 0.02))


def trashcan_spot():
    # Paving stones where the raccoon's trashcan stands, beside a lamp post.
    s = Svg(220, 110)
    for (x, y, rx, ry) in [(60, 60, 44, 22), (120, 48, 40, 20), (160, 78, 44, 22), (96, 88, 38, 18)]:
        s.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#d7d2cc" stroke="#a69d96" stroke-width="4"/>')
        s.add(f'<ellipse cx="{x - 8}" cy="{y - 6}" rx="{rx * 0.5}" ry="{ry * 0.4}" fill="#ebe7e2"/>')
    save('map_paving', s, (0.5, 0.5))


def lamp():
    s = Svg(70, 240)
    shadow_ellipse(s, 35, 232, 30, 6)
    filled(s, rrect_d(28, 60, 14, 172, 6), '#5a6a8a', width=3)
    filled(s, 'M14,66 L20,20 H50 L56,66 Z', '#fff1a6', '<rect x="10" y="40" width="50" height="6" fill="#ffe066"/>',
           width=4, line='#5a6a8a')
    filled(s, 'M10,24 L35,4 L60,24 Z', '#6f80a6', width=3)
    save('map_lamp', s, (0.5, 0.03))


# ---------------------------------------------------------------- river, boat, dolphin (rig pieces)
def river():
    w, h = 1024, 150
    s = Svg(w, h)
    s.defs.append('<linearGradient id="rw" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fdcff"/>'
                  '<stop offset="1" stop-color="#3fa8e6"/></linearGradient>')
    s.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#rw)"/>')
    for i in range(9):
        x = i * w / 8
        s.add(shine(f'M{x - 30},{40 + (i % 3) * 28} q30,-8 60,0', 0.45, 4))
    save('map_river_water', s, (0.5, 0.0), ppu=RIG_PPU)
    s = Svg(w, 44)
    d = f'M0,44 V18 ' + ''.join(f'Q{i * 64 + 32},{6 if i % 2 else 14} {(i + 1) * 64},{18} ' for i in range(16)) + \
        f'V44 Z'
    filled(s, d, '#f3dca6', width=4, line='#d0b07a', gl={'cy': 0.1})
    save('map_river_bank', s, (0.5, 1.0), ppu=RIG_PPU)
    s = Svg(w, 36)
    d = f'M0,36 V20 ' + ''.join(f'Q{i * 80 + 40},{4 if i % 2 else 10} {(i + 1) * 80},{16} ' for i in range(13)) + \
        f'V36 Z'
    filled(s, d, '#8fd96e', width=4, line='#5aa84a')
    save('map_river_far_bank', s, (0.5, 0.0), ppu=RIG_PPU)
    s = Svg(90, 30)
    s.add('<path d="M4,24 Q20,4 44,14 Q56,20 48,26 Q64,10 86,22" fill="none" stroke="#ffffff" stroke-width="6" '
          'stroke-linecap="round" opacity="0.9"/>')
    save('map_river_wave', s, (0.5, 0.5), ppu=RIG_PPU)
    s = Svg(70, 40)
    filled(s, 'M10,20 Q30,2 50,16 L66,4 L62,20 L66,36 L50,24 Q30,38 10,20 Z', '#ff9a3c',
           '<circle cx="22" cy="17" r="3.5" fill="#3a2a2a"/>', width=3)
    save('map_river_fish', s, (0.5, 0.5), ppu=RIG_PPU)
    s = Svg(70, 110)
    for (x, top, c) in [(20, 10, '#5db85a'), (36, 0, '#4fa84e'), (52, 18, '#6cc464')]:
        s.add(f'<path d="M{x},108 Q{x - 6},{top + 50} {x},{top}" fill="none" stroke="{c}" stroke-width="7" '
              f'stroke-linecap="round"/>')
    filled(s, rrect_d(31, 6, 10, 30, 5), '#b8794a', width=2)
    save('map_river_reeds', s, (0.5, 0.0), ppu=RIG_PPU)
    s = Svg(80, 40)
    for (x, r) in [(18, 10), (40, 14), (62, 10)]:
        s.add(f'<circle cx="{x}" cy="{34 - r}" r="{r}" fill="#ffffff" opacity="0.85"/>')
    save('map_splash', s, (0.5, 0.0), ppu=RIG_PPU)


def boat():
    s = Svg(200, 70)
    filled(s, 'M6,14 H194 Q180,66 130,66 H70 Q20,66 6,14 Z', '#ff7a7a',
           '<rect x="0" y="26" width="200" height="8" fill="#ffffff" opacity="0.9"/>', width=5)
    save('map_boat_hull', s, (0.5, 0.3))
    s = Svg(200, 190)
    filled(s, rrect_d(96, 10, 8, 180, 4), '#b8794a', width=3)
    filled(s, 'M108,16 Q168,80 178,170 H108 Z', '#fffaf0',
           '<path d="M108,90 H180 V110 H108 Z" fill="#7fc8ff"/>', width=4, line='#8a9ab8')
    filled(s, 'M92,40 Q52,100 34,170 H92 Z', '#fff1b8', width=4, line='#c0a060')
    filled(s, 'M104,10 L140,18 L104,28 Z', '#ffce3a', width=3)
    save('map_boat_sail', s, (0.5, 0.0))


def dolphin():
    s = Svg(160, 90)
    filled(s, 'M10,60 Q30,10 90,14 Q128,16 150,40 Q132,44 120,56 Q100,70 70,64 Q40,60 10,60 Z', '#7ab8f0',
           '<path d="M40,58 Q80,66 118,52 Q96,76 60,70 Z" fill="#e8f6ff"/>'
           '<circle cx="122" cy="34" r="5" fill="#233650"/><circle cx="120" cy="32" r="1.8" fill="#fff"/>', width=4)
    filled(s, 'M70,18 Q74,0 92,2 Q84,10 86,18 Z', '#5fa0de', width=3)
    filled(s, 'M12,60 Q0,44 4,34 Q14,48 24,54 Z', '#5fa0de', width=3)
    save('map_dolphin', s, (0.5, 0.5), ppu=RIG_PPU)


# ---------------------------------------------------------------- houses (rig pieces, 100 per unit)
HOUSES = {
    'cats': {'wall': '#ffc2dc', 'roof': '#a988f0', 'door': '#ff8cc0', 'trim': '#ffffff'},
    'horses': {'wall': '#ffe7a8', 'roof': '#ff8a6a', 'door': '#8fd6ff', 'trim': '#ffffff'},
    'bears': {'wall': '#f0c08a', 'roof': '#7fcf8a', 'door': '#ffd35a', 'trim': '#fff2d8'},
}
HW, HH = 420, 330


def house_pieces(kind, c):
    # The walls with two windows, and the door's dark opening that the curtains cover.
    s = Svg(HW, HH)
    body = rrect_d(20, 30, HW - 40, HH - 40, 26)
    extra = ''
    if kind == 'horses':
        for x in range(40, HW - 20, 34):
            extra += f'<rect x="{x}" y="30" width="4" height="{HH}" fill="{dark(c["wall"], 0.1)}" opacity="0.5"/>'
        extra += f'<path d="M150,140 L270,260 M270,140 L150,260" stroke="#ffffff" stroke-width="10"/>'
    if kind == 'bears':
        for y in range(56, HH, 40):
            extra += f'<rect x="0" y="{y}" width="{HW}" height="6" rx="3" fill="{dark(c["wall"], 0.18)}" opacity="0.6"/>'
    if kind == 'cats':
        for x in range(40, HW, 60):
            extra += f'<circle cx="{x}" cy="{HH - 40}" r="9" fill="#ffffff" opacity="0.5"/>'
    filled(s, body, c['wall'], extra, width=6)
    for x in (66, HW - 146):
        filled(s, rrect_d(x, 80, 80, 80, 16), '#bfeaff',
               f'<rect x="{x + 37}" y="80" width="6" height="80" fill="#ffffff"/>'
               f'<rect x="{x}" y="117" width="80" height="6" fill="#ffffff"/>', width=6, line=dark(c['wall'], 0.45))
        filled(s, rrect_d(x - 8, 156, 96, 16, 6), '#fffaf3', width=4, line=dark(c['wall'], 0.45))
        for k in range(4):
            s.add(f'<circle cx="{x + 10 + k * 20}" cy="152" r="8" fill="{["#ff7aa8", "#ffd84a", "#9ad0ff", "#ff9a5a"][k]}"/>')
    s.add(shine(f'M44,70 Q44,44 70,42', 0.55, 6))
    filled(s, f'M150,{HH} V200 Q150,150 210,150 Q270,150 270,200 V{HH} Z', '#5a3a4a', width=6,
           line=dark(c['wall'], 0.45))
    save(f'house_{kind}_walls', s, (0.5, 0.0), ppu=RIG_PPU)

    s = Svg(HW + 80, 230)
    if kind == 'cats':
        d = f'M10,220 L80,60 L110,0 L150,70 L{(HW + 80) / 2},40 L{HW - 70},70 L{HW - 30},0 L{HW},60 L{HW + 70},220 Z'
    elif kind == 'horses':
        d = f'M10,220 L90,40 Q{(HW + 80) / 2},-20 {HW - 10},40 L{HW + 70},220 Z'
    else:
        d = f'M10,220 L{(HW + 80) / 2},10 L{HW + 70},220 Z'
    extra = ''
    for y in range(60, 230, 36):
        extra += f'<path d="M0,{y} H{HW + 80}" stroke="{dark(c["roof"], 0.15)}" stroke-width="5" opacity="0.5"/>'
    filled(s, d, c['roof'], extra, width=6)
    if kind == 'cats':
        for x in (110, HW - 30):
            filled(s, f'M{x - 22},64 L{x},14 L{x + 22},64 Z', '#ffb6d6', width=3)
    s.add(shine('M60,170 L120,60', 0.5, 7))
    save(f'house_{kind}_roof', s, (0.5, 0.0), ppu=RIG_PPU)

    s = Svg(70, 150)
    filled(s, rrect_d(6, 0, 58, 150, 14), c['door'], '<path d="M20,20 V130" stroke="#ffffff" stroke-width="5" '
           'opacity="0.6"/>', width=5)
    save(f'house_{kind}_curtain', s, (0.5, 1.0), ppu=RIG_PPU)

    s = Svg(150, 110)
    filled(s, rrect_d(4, 10, 142, 96, 26), '#fffaf0', width=5, line=dark(c['roof'], 0.4))
    if kind == 'cats':
        filled(s, 'M28,58 Q58,28 92,58 Q58,88 28,58 Z M92,58 L120,36 L116,58 L120,80 Z', '#ff9a3c', width=4)
        s.add('<circle cx="48" cy="54" r="5" fill="#3a2a2a"/>')
    elif kind == 'horses':
        s.add('<path d="M45,90 V52 Q45,24 75,24 Q105,24 105,52 V90" fill="none" stroke="#b0b8c8" stroke-width="18" '
              'stroke-linecap="round"/><path d="M45,90 V52 Q45,24 75,24 Q105,24 105,52 V90" fill="none" '
              'stroke="#e4e9f2" stroke-width="8" stroke-linecap="round"/>')
    else:
        filled(s, 'M40,38 H110 Q120,90 75,96 Q30,90 40,38 Z', '#ffb52e',
               '<rect x="30" y="46" width="90" height="10" fill="#ffffff" opacity="0.5"/>', width=4)
        filled(s, rrect_d(36, 28, 78, 16, 7), '#d98a2a', width=3)
    save(f'house_{kind}_sign', s, (0.5, 0.5), ppu=RIG_PPU)


def house_shared():
    s = Svg(80, 120)
    filled(s, rrect_d(10, 20, 60, 100, 10), '#d9826a',
           '<rect x="10" y="46" width="60" height="6" fill="#ffffff" opacity="0.4"/>', width=5)
    filled(s, rrect_d(2, 6, 76, 22, 8), '#c86a56', width=4)
    save('house_chimney', s, (0.5, 0.0), ppu=RIG_PPU)
    s = Svg(80, 70)
    filled(s, cloud_d(40, 46, 64, 40, 3, 5), '#ffffff', width=3, line='#c6d3e6')
    save('house_smoke', s, (0.5, 0.5), ppu=RIG_PPU)
    s = Svg(HW + 40, 90)
    filled(s, rrect_d(0, 10, HW + 40, 74, 30), '#8fd96e', '<ellipse cx="120" cy="30" rx="90" ry="14" '
           'fill="#b6ec9a"/>', width=5, line='#5aa84a')
    for x in (30, 90, HW - 40, HW + 10):
        s.add(f'<circle cx="{x}" cy="36" r="9" fill="#ff8cc0" stroke="#d45f95" stroke-width="3"/>')
    save('house_garden', s, (0.5, 0.35), ppu=RIG_PPU)
    # The construction site: a frame of beams, a striped tarp, a little crane and cones.
    s = Svg(HW + 40, 380)
    beam = '#d9a06a'
    for x in (30, (HW + 40) / 2 - 12, HW - 2):
        filled(s, rrect_d(x, 40, 24, 340, 6), beam, width=4)
    for y in (110, 230, 350):
        filled(s, rrect_d(10, y, HW + 20, 22, 6), beam, width=4)
    s.add(f'<path d="M40,110 L{(HW + 40) / 2},230 M{(HW + 40) / 2},110 L{HW + 10},230" stroke="#b8794a" '
          f'stroke-width="10" stroke-linecap="round"/>')
    save('house_scaffold', s, (0.5, 0.0), ppu=RIG_PPU)
    s = Svg(HW - 20, 250)
    d = f'M10,240 L30,20 Q{(HW - 20) / 2},-10 {HW - 50},20 L{HW - 30},240 Q{(HW - 20) / 2},220 10,240 Z'
    extra = ''.join(f'<rect x="{x}" y="0" width="36" height="260" fill="#ffffff" opacity="0.55"/>'
                    for x in range(0, HW, 72))
    filled(s, d, '#7fb8ff', extra, width=5)
    save('house_tarp', s, (0.5, 0.0), ppu=RIG_PPU)
    s = Svg(300, 60)
    filled(s, rrect_d(0, 16, 300, 26, 10), '#ffce3a',
           ''.join(f'<path d="M{x},16 L{x + 20},42 H{x + 34} L{x + 14},16 Z" fill="#4a4a5a"/>'
                   for x in range(0, 300, 40)), width=4, line='#b88a10')
    save('house_crane_arm', s, (0.0, 0.5), ppu=RIG_PPU)
    s = Svg(60, 300)
    filled(s, rrect_d(16, 0, 28, 300, 8), '#ffce3a', width=4, line='#b88a10')
    save('house_crane_mast', s, (0.5, 0.0), ppu=RIG_PPU)
    s = Svg(70, 110)
    s.add('<path d="M35,0 V50" stroke="#6a6a7a" stroke-width="4"/>')
    filled(s, rrect_d(6, 50, 58, 56, 8), '#d9a06a', '<path d="M6,78 H64 M35,50 V106" stroke="#b8794a" '
           'stroke-width="4"/>', width=4)
    save('house_crate', s, (0.5, 1.0), ppu=RIG_PPU)
    s = Svg(60, 70)
    filled(s, 'M6,66 L24,6 H36 L54,66 Z', '#ff8a3c', '<rect x="0" y="26" width="60" height="10" fill="#ffffff"/>'
           '<rect x="0" y="46" width="60" height="10" fill="#ffffff"/>', width=4)
    save('house_cone', s, (0.5, 0.05), ppu=RIG_PPU)
    s = Svg(90, 90)
    filled(s, rrect_d(40, 20, 12, 66, 5), '#b8794a', width=3)
    filled(s, rrect_d(12, 6, 66, 28, 8), '#9aa6bd', width=4)
    save('house_hammer', s, (0.5, 0.2), ppu=RIG_PPU)


# ---------------------------------------------------------------- interface pictures
def icons():
    s = Svg(96, 96)
    filled(s, rrect_d(42, 34, 16, 56, 6), '#d9a06a', width=4, line='#8a5a2e')
    filled(s, 'M16,18 Q20,8 32,8 H74 Q84,8 84,18 V34 Q84,42 74,42 H32 Q20,42 16,34 Z', '#c4cde0', width=4,
           line='#5a6680')
    s.add(shine('M28,16 H60', 0.7, 4))
    save('map_icon_hammer', s, (0.5, 0.5), ppu=100)
    s = Svg(96, 96)
    filled(s, 'M14,84 Q6,44 22,30 L18,6 L40,22 Q48,20 56,22 L78,6 L74,30 Q90,44 82,84 Z', '#ffb35a',
           '<circle cx="36" cy="52" r="7" fill="#3a2a2a"/><circle cx="60" cy="52" r="7" fill="#3a2a2a"/>'
           '<circle cx="34" cy="50" r="2.5" fill="#fff"/><circle cx="58" cy="50" r="2.5" fill="#fff"/>'
           '<path d="M42,66 Q48,72 54,66" stroke="#7a3a2a" stroke-width="3" fill="none"/>'
           '<ellipse cx="26" cy="66" rx="7" ry="4" fill="#ff8a9a" opacity="0.6"/>'
           '<ellipse cx="70" cy="66" rx="7" ry="4" fill="#ff8a9a" opacity="0.6"/>', width=5)
    save('map_icon_cat_head', s, (0.5, 0.5), ppu=100)
    s = Svg(120, 120)
    filled(s, 'M60,8 Q94,8 94,44 Q94,62 80,72 L84,112 H36 L40,72 Q26,62 26,44 Q26,8 60,8 Z', '#e6e9f2',
           '<text x="60" y="62" font-family="Quicksand, sans-serif" font-weight="bold" font-size="46" '
           'text-anchor="middle" fill="#a8b0c4">?</text>', width=5, line='#a8b0c4')
    save('map_missing_pet', s, (0.5, 0.5), ppu=100)
    s = Svg(80, 80)
    filled(s, ellipse_d(40, 40, 34, 34), '#5ed36a', '<path d="M22,42 L35,55 L59,27" stroke="#ffffff" '
           'stroke-width="10" stroke-linecap="round" stroke-linejoin="round" fill="none"/>', width=4)
    save('map_check', s, (0.5, 0.5), ppu=100)
    s = Svg(64, 64)
    filled(s, star_d(32, 32, 29, 0.4, 4, 0), '#fff27a', width=3, line='#e0a21e')
    s.add('<circle cx="26" cy="26" r="4" fill="#ffffff"/>')
    save('map_sparkle', s, (0.5, 0.5), ppu=100)
    s = Svg(60, 60)
    filled(s, ellipse_d(30, 30, 26, 26), '#ffffff', width=0)
    save('map_puff', s, (0.5, 0.5), ppu=100)


def main():
    sky()
    hills('map_hills_far', 1024, 256, 200, 90, '#b9e3c9', 11, 0)
    hills('map_hills_near', 1024, 256, 200, 80, '#8fd47a', 12, 9)
    grass()
    path_patch()
    pond()
    tree_round('map_tree_round', '#6cc95e', seed=2)
    tree_round('map_tree_apple', '#5fbf5a', fruit='#ff5a5a', seed=3)
    tree_round('map_tree_blossom', '#ffb6d6', fruit='#ffffff', seed=4)
    tree_pine()
    bush('map_bush', '#6fcf62')
    bush('map_bush_berry', '#5cbd5a', berries='#7a5cff', seed=6)
    flowers('map_flowers_pink', '#ff8cc0', 1)
    flowers('map_flowers_yellow', '#ffe066', 2)
    flowers('map_flowers_blue', '#8fc8ff', 3)
    rock()
    mushroom()
    fence()
    pond_house()
    trashcan_spot()
    lamp()
    river()
    boat()
    dolphin()
    for kind, colors in HOUSES.items():
        house_pieces(kind, colors)
    house_shared()
    icons()
    with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
        json.dump({"scale": 1.0, "sprites": table}, f, indent=1, sort_keys=True)
        f.write('\n')


main()

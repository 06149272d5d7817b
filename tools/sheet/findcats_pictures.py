#!/usr/bin/env python3
# Writes the hidden-cat search's pictures into assets/art/minigames/findcats: the wide town picture's pieces (sky,
# hills, cottages, shop, tower, windmill, barn, trees, pond, fences, bushes, flowers and the small things of a
# garden), the mask that uncovers it, the hidden cats' rig pieces, the magician's hat and cape, and the hint's
# magnifier and ring. Pieces are drawn at 72 pixels per world unit (a 720-line screen shows ten units); the cats'
# pieces at 100 per rig unit and the magician's clothes at the pets' 200.
# Usage: findcats_pictures.py assets/art
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, filled, light  # noqa: E402

ART = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art')
OUT = os.path.join(ART, 'minigames', 'findcats')
PPU = 72
CAT_PPU = 100
PET_PPU = 200
table = {}


def save(name, svg, pivot=(0.5, 0.0), ppu=PPU):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg.text())
    table[name] = {"pivot": [round(pivot[0], 4), round(pivot[1], 4)], "ppu": ppu}


def rr(x, y, w, h, r):
    return (f'M{x + r},{y} H{x + w - r} Q{x + w},{y} {x + w},{y + r} V{y + h - r} Q{x + w},{y + h} {x + w - r},{y + h} '
            f'H{x + r} Q{x},{y + h} {x},{y + h - r} V{y + r} Q{x},{y} {x + r},{y} Z')


def ell(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1 0 {cx + rx},{cy} A{rx},{ry} 0 1 0 {cx - rx},{cy} Z'


def blob(cx, cy, r, lumps, wob=0.18, seed=0):
    pts = []
    for i in range(lumps):
        a = 2 * math.pi * i / lumps
        k = 1 + wob * math.sin(i * 2.3 + seed)
        pts.append((cx + r * k * math.cos(a), cy + r * 0.82 * k * math.sin(a)))
    d = f'M{(pts[0][0] + pts[-1][0]) / 2:.1f},{(pts[0][1] + pts[-1][1]) / 2:.1f} '
    for i, p in enumerate(pts):
        n = pts[(i + 1) % lumps]
        d += f'Q{p[0]:.1f},{p[1]:.1f} {(p[0] + n[0]) / 2:.1f},{(p[1] + n[1]) / 2:.1f} '
    return d + 'Z'


def star(cx, cy, r, inner=0.45, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        rr_ = r if i % 2 == 0 else r * inner
        pts.append(f'{cx + rr_ * math.cos(a):.1f},{cy + rr_ * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'


def shadow(s, cx, cy, rx, ry, opacity=0.22):
    s.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#4a6a3a" opacity="{opacity}"/>')


# ---------------------------------------------------------------- the far layer
def sky():
    s = Svg(64, 256)
    s.defs.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7cc8f4"/>'
                  '<stop offset="0.55" stop-color="#bfe6fb"/><stop offset="1" stop-color="#fff3dc"/></linearGradient>')
    s.add('<rect width="64" height="256" fill="url(#sky)"/>')
    save('fc-sky', s, (0.5, 0.5))


def sun():
    s = Svg(170, 170)
    for i in range(12):
        a = i * math.pi / 6
        x, y = 85 + 78 * math.cos(a), 85 + 78 * math.sin(a)
        s.add(f'<line x1="85" y1="85" x2="{x:.1f}" y2="{y:.1f}" stroke="#ffd95a" stroke-width="10" '
              f'stroke-linecap="round" opacity="0.7"/>')
    filled(s, ell(85, 85, 50, 50), '#ffd23f', line='#e8a020', width=4)
    s.add('<circle cx="70" cy="80" r="5" fill="#8a5a1a"/><circle cx="100" cy="80" r="5" fill="#8a5a1a"/>'
          '<path d="M70,98 Q85,110 100,98" fill="none" stroke="#8a5a1a" stroke-width="4" stroke-linecap="round"/>')
    save('fc-sun', s, (0.5, 0.5))


def cloud(name, w, h):
    s = Svg(w, h)
    d = (f'M{w * 0.12},{h * 0.9} Q0,{h * 0.9} {w * 0.06},{h * 0.62} Q{w * 0.1},{h * 0.35} {w * 0.3},{h * 0.42} '
         f'Q{w * 0.36},{h * 0.05} {w * 0.58},{h * 0.2} Q{w * 0.8},{h * 0.08} {w * 0.84},{h * 0.45} '
         f'Q{w},{h * 0.5} {w * 0.94},{h * 0.9} Z')
    filled(s, d, '#ffffff', line='#c4dcf2', width=4, gl={'lo': 0.04})
    save(name, s, (0.5, 0.5))


def hills(name, w, h, color, bumps, seed):
    s = Svg(w, h)
    d = f'M0,{h} L0,{h * 0.55} '
    step = w / bumps
    for i in range(bumps):
        top = h * (0.12 + 0.25 * (0.5 + 0.5 * math.sin(i * 1.7 + seed)))
        d += f'Q{step * i + step / 2:.1f},{top - h * 0.2:.1f} {step * (i + 1):.1f},{h * 0.5:.1f} '
    d += f'L{w},{h} Z'
    s.add(f'<path d="{d}" fill="{s.lit(color, cy=0.1, hi=0.25, lo=0.08)}"/>')
    save(name, s, (0.5, 0.0))


def far_tree():
    s = Svg(90, 150)
    s.add('<rect x="40" y="90" width="10" height="60" rx="4" fill="#9a8a8a"/>')
    s.add(f'<path d="{blob(45, 60, 38, 9, 0.12)}" fill="{s.lit("#8fc6a0", hi=0.3, lo=0.06)}"/>')
    save('fc-tree-far', s)


# ---------------------------------------------------------------- ground
def ground():
    w, h = 1200, 260
    s = Svg(w, h)
    d = f'M0,{h} L0,40 '
    for i in range(8):
        d += f'Q{i * 150 + 75},{10 if i % 2 else 30} {(i + 1) * 150},40 '
    d += f'L{w},{h} Z'
    s.add(f'<path d="{d}" fill="{s.lit("#8fd16a", cx=0.4, cy=0.05, r=1.2, hi=0.25, lo=0.1)}"/>')
    s.add(f'<path d="{d}" fill="none" stroke="#5ea84a" stroke-width="5"/>')
    for i in range(40):
        x = (i * 97) % w
        y = 70 + (i * 53) % 170
        s.add(f'<path d="M{x},{y} q4,-12 8,0 M{x + 6},{y} q4,-10 8,0" stroke="#6cb854" stroke-width="3" '
              f'fill="none" stroke-linecap="round"/>')
    save('fc-ground', s, (0.5, 1.0))


def path_piece():
    s = Svg(620, 90)
    filled(s, f'M10,70 Q150,20 310,30 Q470,40 610,70 Q480,88 310,84 Q140,80 10,70 Z', '#f4dca4', width=4)
    for x in (90, 200, 330, 450, 540):
        s.add(f'<ellipse cx="{x}" cy="{58 + (x % 3) * 4}" rx="14" ry="6" fill="#e2c384"/>')
    save('fc-path', s, (0.5, 0.5))


# ---------------------------------------------------------------- buildings
def window(x, y, w, h, frame='#ffffff', glass='#9fd8f7'):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{glass}" stroke="{frame}" stroke-width="6"/>'
            f'<line x1="{x + w / 2}" y1="{y}" x2="{x + w / 2}" y2="{y + h}" stroke="{frame}" stroke-width="4"/>'
            f'<line x1="{x}" y1="{y + h / 2}" x2="{x + w}" y2="{y + h / 2}" stroke="{frame}" stroke-width="4"/>'
            f'<path d="M{x + 6},{y + h / 2 - 6} L{x + w / 2 - 6},{y + 6}" stroke="#ffffff" stroke-width="4" '
            f'opacity="0.6" stroke-linecap="round"/>')


def house(name, wall, roof, door, flowers):
    w, h = 270, 320
    s = Svg(w, h)
    shadow(s, 135, 312, 120, 9)
    filled(s, rr(30, 130, 210, 180, 14), wall)
    filled(s, 'M10,146 L135,26 L260,146 Q260,158 248,158 L22,158 Q10,158 10,146 Z', roof)
    s.add(f'<rect x="180" y="40" width="30" height="60" rx="5" fill="{light(roof, 0.2)}" stroke="{dark(roof)}" '
          f'stroke-width="4"/>')
    s.add(window(52, 180, 56, 52))
    s.add(window(162, 180, 56, 52))
    filled(s, rr(112, 230, 46, 80, 20), door, width=4)
    s.add(f'<circle cx="148" cy="272" r="4" fill="#ffe27a"/>')
    s.add(window(114, 76, 42, 40))
    for i in range(4):
        s.add(f'<circle cx="{56 + i * 16}" cy="240" r="7" fill="{flowers[i % 2]}" stroke="{dark(flowers[i % 2])}" '
              f'stroke-width="2"/>')
    save(name, s)


def shop():
    w, h = 310, 320
    s = Svg(w, h)
    shadow(s, 155, 312, 140, 9)
    filled(s, rr(20, 60, 270, 250, 14), '#fff0c8')
    filled(s, rr(10, 30, 290, 50, 14), '#ff8fab')
    s.add('<text x="155" y="66" font-family="Quicksand" font-weight="bold" font-size="30" text-anchor="middle" '
          'fill="#ffffff">CAKES</text>')
    stripes = ''.join(f'<path d="M{20 + i * 30},95 h30 v30 q-15,14 -30,0 Z" fill="{"#ff6f91" if i % 2 else "#ffffff"}"/>'
                      for i in range(9))
    s.add(stripes)
    s.add('<path d="M20,95 H290" stroke="#d04a70" stroke-width="4"/>')
    s.add(window(40, 150, 120, 90, glass='#bfe9ff'))
    filled(s, rr(190, 170, 70, 140, 24), '#7fb6e8', width=4)
    s.add('<circle cx="246" cy="245" r="5" fill="#ffe27a"/>')
    for i, c in enumerate(('#ffb3c7', '#ffe08a', '#b9f0c8')):
        s.add(f'<circle cx="{70 + i * 30}" cy="228" r="12" fill="{c}" stroke="{dark(c)}" stroke-width="3"/>')
    save('fc-shop', s)


def tower():
    w, h = 200, 470
    s = Svg(w, h)
    shadow(s, 100, 462, 90, 8)
    filled(s, rr(40, 150, 120, 310, 12), '#f6e2c8')
    filled(s, 'M26,164 L100,20 L174,164 Z', '#6f9be0')
    s.add('<path d="M100,20 V4" stroke="#e8a020" stroke-width="6"/><circle cx="100" cy="6" r="7" fill="#ffd23f"/>')
    filled(s, ell(100, 220, 40, 40), '#ffffff', line='#b59a7a', width=5)
    s.add('<path d="M100,220 V194 M100,220 L120,230" stroke="#7a5a3a" stroke-width="6" stroke-linecap="round"/>')
    filled(s, rr(76, 290, 48, 60, 22), '#ffd86a', width=4)
    s.add('<path d="M100,300 q-10,8 -6,22 h12 q4,-14 -6,-22 Z" fill="#e8a020"/>')
    filled(s, rr(74, 380, 52, 80, 24), '#b07a50', width=4)
    save('fc-tower', s)


def windmill():
    s = Svg(200, 370)
    shadow(s, 100, 362, 86, 8)
    filled(s, 'M50,362 L70,90 L130,90 L150,362 Z', '#f4efe6')
    filled(s, 'M56,104 Q100,40 144,104 Z', '#e8735a')
    filled(s, rr(82, 290, 36, 72, 16), '#8fc6e8', width=4)
    s.add(window(84, 170, 32, 34))
    save('fc-windmill', s)
    t = Svg(320, 320)
    for i in range(4):
        a = i * 90
        t.add(f'<g transform="rotate({a} 160 160)"><rect x="148" y="12" width="24" height="140" rx="6" '
              f'fill="#fffaf0" stroke="#b8a58a" stroke-width="4"/>'
              + ''.join(f'<line x1="148" y1="{30 + k * 24}" x2="172" y2="{30 + k * 24}" stroke="#d8c8aa" '
                        f'stroke-width="3"/>' for k in range(5)) + '</g>')
    filled(t, ell(160, 160, 18, 18), '#c46a4a', width=4)
    save('fc-windmill-sails', t, (0.5, 0.5))


def barn():
    w, h = 330, 290
    s = Svg(w, h)
    shadow(s, 165, 282, 150, 8)
    filled(s, 'M20,120 L60,50 L270,50 L310,120 L310,280 L20,280 Z', '#e45a4a')
    filled(s, 'M8,124 L62,40 L268,40 L322,124 Q322,132 312,132 L18,132 Q8,132 8,124 Z', '#9a6a58')
    filled(s, rr(115, 160, 100, 120, 8), '#fff4e6', width=4)
    s.add('<path d="M115,160 L215,280 M215,160 L115,280" stroke="#e45a4a" stroke-width="10"/>')
    filled(s, ell(165, 92, 22, 22), '#fff4e6', width=4)
    save('fc-barn', s)


# ---------------------------------------------------------------- trees and garden
def tree(name, leaves, kind):
    w, h = 240, 320
    s = Svg(w, h)
    shadow(s, 120, 312, 70, 8)
    filled(s, 'M104,320 Q108,220 100,170 L140,170 Q132,220 136,320 Z', '#b07a50', width=4)
    if kind == 'pine':
        for i, (y, r) in enumerate(((60, 60), (120, 80), (180, 100))):
            filled(s, f'M120,{y - 50} L{120 + r},{y + 40} Q120,{y + 58} {120 - r},{y + 40} Z', leaves)
    else:
        filled(s, blob(120, 120, 100, 11, 0.1, seed=len(name)), leaves)
        if kind == 'apple':
            for cx, cy in ((80, 90), (150, 70), (120, 150), (170, 130), (70, 150)):
                filled(s, ell(cx, cy, 11, 11), '#ff5a5a', width=3)
    save(name, s)


def fence():
    s = Svg(300, 100)
    filled(s, rr(0, 38, 300, 14, 6), '#fff7ea', width=3, line='#c8b090')
    filled(s, rr(0, 66, 300, 14, 6), '#fff7ea', width=3, line='#c8b090')
    for i in range(6):
        filled(s, f'M{14 + i * 50},96 V20 L{32 + i * 50},4 L{50 + i * 50},20 V96 Z', '#ffffff', width=3,
               line='#c8b090')
    save('fc-fence', s)


def well():
    s = Svg(160, 190)
    shadow(s, 80, 184, 70, 6)
    s.add('<rect x="22" y="40" width="10" height="100" fill="#9a6a48"/><rect x="128" y="40" width="10" '
          'height="100" fill="#9a6a48"/>')
    filled(s, 'M6,52 L80,6 L154,52 Z', '#e45a4a')
    s.add('<path d="M80,52 V110" stroke="#7a5a3a" stroke-width="3"/>')
    filled(s, rr(66, 104, 28, 24, 5), '#c8924a', width=3)
    filled(s, rr(14, 120, 132, 64, 16), '#b8c4d4',
           ''.join(f'<rect x="{14 + (i % 4) * 34 + (i // 4) * 17}" y="{122 + (i // 4) * 20}" width="30" height="16" '
                   f'rx="5" fill="#cfd8e4"/>' for i in range(12)))
    save('fc-well', s)


def pond():
    s = Svg(380, 120)
    filled(s, ell(190, 60, 184, 52), '#6ec4ef', f'<ellipse cx="150" cy="48" rx="90" ry="16" fill="#ffffff" '
                                              f'opacity="0.35"/>', line='#4a9ad0')
    for cx in (90, 300):
        filled(s, f'M{cx},70 a22,12 0 1 0 1,0 l-10,-2 Z', '#8fd16a', width=3)
    filled(s, ell(256, 62, 8, 8), '#ff9ad0', width=2)
    save('fc-pond', s, (0.5, 0.5))


def bridge():
    s = Svg(320, 120)
    filled(s, 'M10,110 Q160,-10 310,110 L290,110 Q160,20 30,110 Z', '#c98a58')
    for i in range(7):
        x = 40 + i * 40
        y = 110 - 80 * math.sin(math.pi * (x - 10) / 300)
        s.add(f'<line x1="{x}" y1="{y:.1f}" x2="{x}" y2="{y - 26:.1f}" stroke="#9a6a48" stroke-width="6" '
              f'stroke-linecap="round"/>')
    save('fc-bridge', s)


def lamp():
    s = Svg(60, 230)
    s.add('<rect x="26" y="50" width="8" height="176" rx="3" fill="#5a6a8a"/>')
    filled(s, rr(10, 10, 40, 46, 10), '#ffe9a0', width=4, line='#5a6a8a')
    save('fc-lamp', s)


def bench():
    s = Svg(180, 90)
    filled(s, rr(10, 20, 160, 16, 6), '#c98a58', width=3)
    filled(s, rr(6, 48, 168, 16, 6), '#c98a58', width=3)
    s.add('<rect x="24" y="60" width="10" height="30" fill="#6a5a6a"/><rect x="146" y="60" width="10" height="30" '
          'fill="#6a5a6a"/>')
    save('fc-bench', s)


def birdhouse():
    s = Svg(90, 190)
    s.add('<rect x="40" y="80" width="10" height="110" fill="#9a6a48"/>')
    filled(s, rr(14, 40, 62, 56, 8), '#ffd86a')
    filled(s, 'M4,46 L45,8 L86,46 Z', '#6f9be0')
    s.add('<circle cx="45" cy="66" r="10" fill="#6a4a3a"/>')
    save('fc-birdhouse', s)


def bush(name, color, w, h, berries):
    s = Svg(w, h)
    shadow(s, w / 2, h - 6, w * 0.44, 6)
    d = f'M{w * 0.06},{h - 8} '
    n = 5
    for i in range(n):
        x0 = w * 0.06 + (w * 0.88) * i / n
        x1 = w * 0.06 + (w * 0.88) * (i + 1) / n
        top = h * (0.05 + 0.18 * ((i * 7) % 3) / 2)
        d += f'Q{(x0 + x1) / 2:.1f},{top:.1f} {x1:.1f},{h * 0.45:.1f} '
    d += f'Q{w},{h * 0.8} {w * 0.92},{h - 8} Z'
    extra = ''.join(f'<circle cx="{w * (0.2 + 0.15 * i):.1f}" cy="{h * (0.45 + 0.12 * (i % 2)):.1f}" r="7" '
                    f'fill="{berries}" stroke="{dark(berries)}" stroke-width="2"/>' for i in range(5)) if berries else ''
    filled(s, d, color, extra)
    save(name, s)


def flowers(name, colors):
    s = Svg(160, 90)
    for i in range(5):
        x = 20 + i * 30
        s.add(f'<path d="M{x},90 Q{x + 4},60 {x},40" stroke="#5ea84a" stroke-width="4" fill="none"/>')
        c = colors[i % len(colors)]
        filled(s, star(x, 34, 16, 0.6, 5), c, f'<circle cx="{x}" cy="34" r="5" fill="#ffe27a"/>', width=3)
    save(name, s)


def pot():
    s = Svg(90, 110)
    filled(s, blob(45, 36, 32, 8, 0.12), '#7cc46a')
    for cx, cy in ((30, 28), (56, 22), (46, 44)):
        filled(s, ell(cx, cy, 7, 7), '#ff7aa8', width=2)
    filled(s, 'M14,62 H76 L68,106 H22 Z', '#e8825a')
    save('fc-pot', s)


def mailbox():
    s = Svg(80, 140)
    s.add('<rect x="35" y="50" width="10" height="90" fill="#9a6a48"/>')
    filled(s, 'M8,60 V30 Q8,10 40,10 Q72,10 72,30 V60 Z', '#4a8ae8')
    s.add('<rect x="66" y="14" width="6" height="30" fill="#ff5a5a"/>')
    save('fc-mailbox', s)


def barrel():
    s = Svg(100, 120)
    filled(s, 'M16,10 Q6,60 16,110 H84 Q94,60 84,10 Z', '#c98a58',
           '<rect x="0" y="28" width="100" height="8" fill="#8a6a5a"/><rect x="0" y="84" width="100" height="8" '
           'fill="#8a6a5a"/>')
    save('fc-barrel', s)


def crate():
    s = Svg(110, 100)
    filled(s, rr(6, 6, 98, 88, 8), '#e0b070', '<path d="M6,6 L104,94 M104,6 L6,94" stroke="#b8844a" '
                                             'stroke-width="8"/>')
    save('fc-crate', s)


def cart():
    s = Svg(230, 170)
    filled(s, rr(20, 70, 170, 56, 10), '#6fb0e0')
    for i, c in enumerate(('#ff7aa8', '#ffe27a', '#ff9a5a', '#c89af0', '#ff5a7a')):
        filled(s, star(44 + i * 30, 60, 18, 0.6, 6), c, width=3)
    s.add('<path d="M190,80 L226,50" stroke="#7a5a3a" stroke-width="8" stroke-linecap="round"/>')
    for cx in (60, 150):
        filled(s, ell(cx, 138, 26, 26), '#8a6a5a', f'<circle cx="{cx}" cy="138" r="8" fill="#ffe27a"/>', width=4)
    save('fc-cart', s)


def grass():
    s = Svg(130, 56)
    for i in range(9):
        x = 8 + i * 14
        s.add(f'<path d="M{x},56 Q{x - 6},26 {x + 4},{8 + (i % 3) * 8} Q{x + 6},30 {x + 10},56 Z" fill="#6cc454" '
              f'stroke="#4a9a3a" stroke-width="2"/>')
    save('fc-grass', s)


def mushroom():
    s = Svg(70, 70)
    filled(s, rr(26, 34, 18, 34, 6), '#fff4e6', width=3)
    filled(s, 'M4,38 Q6,4 35,4 Q64,4 66,38 Z', '#ff5a5a',
           '<circle cx="22" cy="20" r="6" fill="#ffffff"/><circle cx="46" cy="16" r="5" fill="#ffffff"/>')
    save('fc-mushroom', s)


# ---------------------------------------------------------------- mask, hint and effects
def mask():
    s = Svg(100, 100)
    s.add('<rect x="0" y="0" width="100" height="100" rx="6" fill="#ffffff"/>')
    save('fc-mask', s, (0.5, 0.5), ppu=100)


def magnifier():
    s = Svg(90, 90)
    s.add('<path d="M56,56 L80,80" stroke="#8a5a3a" stroke-width="14" stroke-linecap="round"/>')
    filled(s, ell(38, 38, 28, 28), '#bfe9ff', '<path d="M24,30 Q30,18 42,16" stroke="#ffffff" stroke-width="6" '
                                              'fill="none" stroke-linecap="round"/>', width=7, line='#e8a020')
    save('fc-magnifier', s, (0.5, 0.5))


def ring():
    s = Svg(160, 160)
    s.add('<circle cx="80" cy="80" r="68" fill="none" stroke="#fff27a" stroke-width="12" opacity="0.9"/>')
    s.add('<circle cx="80" cy="80" r="68" fill="none" stroke="#ffffff" stroke-width="4"/>')
    save('fc-ring', s, (0.5, 0.5))


# ---------------------------------------------------------------- the hidden cats' pieces (tinted by their skins)
def cat_pieces():
    fur = '#f4f0f4'
    s = Svg(64, 60)
    filled(s, 'M6,58 Q0,10 32,4 Q64,10 58,58 Z', fur, width=4, line='#8a7a8a')
    save('hc-body', s, (0.5, 0.05), CAT_PPU)
    s = Svg(80, 70)
    filled(s, ell(40, 38, 36, 30), fur, '<ellipse cx="20" cy="48" rx="8" ry="5" fill="#ffb0c0" opacity="0.6"/>'
                                      '<ellipse cx="60" cy="48" rx="8" ry="5" fill="#ffb0c0" opacity="0.6"/>',
           width=4, line='#8a7a8a')
    save('hc-head', s, (0.5, 0.45), CAT_PPU)
    s = Svg(30, 34)
    filled(s, 'M3,32 L12,3 Q15,0 18,3 L27,32 Z', fur, '<path d="M10,28 L15,10 L20,28 Z" fill="#ffb0c0"/>', width=3,
           line='#8a7a8a')
    save('hc-ear', s, (0.5, 0.05), CAT_PPU)
    s = Svg(24, 70)
    filled(s, 'M12,68 Q2,40 8,10 Q12,0 16,10 Q22,40 12,68 Z', fur, width=3, line='#8a7a8a')
    save('hc-tail', s, (0.5, 0.0), CAT_PPU)
    s = Svg(26, 20)
    filled(s, ell(13, 10, 11, 8), fur, width=3, line='#8a7a8a')
    save('hc-paw', s, (0.5, 0.5), CAT_PPU)
    s = Svg(60, 30)
    for cx in (14, 46):
        s.add(f'<ellipse cx="{cx}" cy="14" rx="8" ry="10" fill="#3a2a3a"/><circle cx="{cx - 3}" cy="10" r="3" '
              f'fill="#ffffff"/>')
    s.add('<path d="M26,22 L34,22 L30,27 Z" fill="#ff8aa0"/>')
    save('hc-eyes', s, (0.5, 0.5), CAT_PPU)
    s = Svg(60, 30)
    for cx in (14, 46):
        s.add(f'<path d="M{cx - 8},14 Q{cx},6 {cx + 8},14" fill="none" stroke="#3a2a3a" stroke-width="4" '
              f'stroke-linecap="round"/>')
    s.add('<path d="M26,22 L34,22 L30,27 Z" fill="#ff8aa0"/>')
    save('hc-eyes-happy', s, (0.5, 0.5), CAT_PPU)
    s = Svg(60, 30)
    for cx in (14, 46):
        s.add(f'<path d="M{cx - 8},14 Q{cx},20 {cx + 8},14" fill="none" stroke="#3a2a3a" stroke-width="4" '
              f'stroke-linecap="round"/>')
    s.add('<path d="M26,22 L34,22 L30,27 Z" fill="#ff8aa0"/>')
    save('hc-eyes-closed', s, (0.5, 0.5), CAT_PPU)
    s = Svg(30, 22)
    s.add('<path d="M4,4 Q15,20 26,4 Q15,10 4,4 Z" fill="#c04a6a"/>')
    save('hc-mouth-open', s, (0.5, 0.7), CAT_PPU)
    s = Svg(40, 30)
    for y in (6, 15, 24):
        s.add(f'<path d="M4,{y} Q20,{y - 4} 36,{y}" stroke="#000000" stroke-width="5" fill="none" opacity="0.25" '
              f'stroke-linecap="round"/>')
    save('hc-stripes', s, (0.5, 0.5), CAT_PPU)


# ---------------------------------------------------------------- the magician's clothes, at the pets' scale
def magician():
    s = Svg(150, 150)
    filled(s, ell(75, 128, 70, 16), '#5a3a9a', width=5)
    filled(s, 'M34,128 L42,22 Q75,8 108,22 L116,128 Z', '#6a44b8',
           '<rect x="30" y="92" width="90" height="18" fill="#ff5a8a"/>'
           + ''.join(f'<path d="{star(x, y, 8, 0.45)}" fill="#ffe27a"/>' for x, y in ((58, 50), (90, 64), (70, 80))))
    save('fc-magician-hat', s, (0.5, 0.12), PET_PPU)
    s = Svg(180, 150)
    filled(s, 'M40,8 Q90,28 140,8 L172,142 Q90,122 8,142 Z', '#5a3a9a',
           ''.join(f'<path d="{star(x, y, 9, 0.45)}" fill="#ffe27a" opacity="0.9"/>'
                   for x, y in ((50, 70), (110, 60), (80, 110), (140, 112), (30, 118))), width=5)
    filled(s, ell(90, 14, 26, 12), '#ff5a8a', width=4)
    save('fc-magician-cape', s, (0.5, 0.9), PET_PPU)


def main():
    sky(); sun(); cloud('fc-cloud-1', 260, 110); cloud('fc-cloud-2', 200, 90)
    hills('fc-hills-far', 1200, 300, '#a9d8c8', 6, 0.3); hills('fc-hills-near', 1200, 260, '#9fd89a', 5, 1.9)
    far_tree(); ground(); path_piece()
    house('fc-house-1', '#ffe6c8', '#e8735a', '#7fb6e8', ('#ff7aa8', '#ffe27a'))
    house('fc-house-2', '#d8f0ff', '#6f9be0', '#ff9a6a', ('#ffffff', '#ff7aa8'))
    house('fc-house-3', '#ffe0ea', '#b07ad8', '#8fd16a', ('#ffe27a', '#ff9a5a'))
    house('fc-house-4', '#e6f8d8', '#e8a03a', '#e45a7a', ('#c89af0', '#ffffff'))
    shop(); tower(); windmill(); barn()
    tree('fc-tree-round', '#6cc454', 'round'); tree('fc-tree-pine', '#4aa86a', 'pine')
    tree('fc-tree-apple', '#7ccc5a', 'apple')
    fence(); well(); pond(); bridge(); lamp(); bench(); birdhouse()
    bush('fc-bush-1', '#5ebc5a', 210, 130, None); bush('fc-bush-2', '#6cc86a', 170, 110, '#ff6a8a')
    bush('fc-hedge', '#4eaa5a', 310, 120, None)
    flowers('fc-flowers-1', ('#ff7aa8', '#ffffff', '#ffb347')); flowers('fc-flowers-2', ('#c89af0', '#ff5a7a'))
    pot(); mailbox(); barrel(); crate(); cart(); grass(); mushroom()
    mask(); magnifier(); ring(); cat_pieces(); magician()
    with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
        json.dump({"scale": 1, "sprites": table}, f, indent=1)
        f.write('\n')


main()

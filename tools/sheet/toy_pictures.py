#!/usr/bin/env python3
# Writes the pictures of the cats room's toys into one atlas: the fan, the chimes, the pinata and its sweets, the
# hiding bush, the mouse house and its wind-up mouse. Every toy is saturated, lit from the upper left and outlined
# in a dark shade of its own colour; each picture's pivot is its middle unless given, so a rig places it by its centre.
# They are drawn at the pets' scale (200 pixels a rig unit), so a cat and a toy placed alike meet where the rigs say.
# Usage: toy_pictures.py assets/art/cat_toys
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, light  # noqa: E402

OUT = sys.argv[1]
PPU = 200
STROKE = 4.5
os.makedirs(OUT, exist_ok=True)
meta = {}


def save(name, svg, pivot=(0.5, 0.5)):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg.text())
    meta[name] = {'pivot': [round(pivot[0], 4), round(pivot[1], 4)], 'ppu': PPU}


def shape(svg, d, color, width=STROKE, extra='', shine=None):
    svg.add(f'<path d="{d}" fill="{svg.lit(color)}"/>')
    svg.add(extra)
    if shine:
        svg.add(f'<path d="{shine}" fill="#ffffff" opacity="0.5"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{dark(color)}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"/>')


def part(name, w, h, d, color, width=STROKE, extra='', shine=None, pivot=(0.5, 0.5)):
    """A picture of one lit, outlined shape."""
    s = Svg(w, h)
    shape(s, d, color, width, extra, shine)
    save(name, s, pivot)


def ellipse(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1,0 {cx + rx},{cy} A{rx},{ry} 0 1,0 {cx - rx},{cy} Z'


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f'M{x + r},{y} H{x + w - r} A{r},{r} 0 0 1 {x + w},{y + r} V{y + h - r} A{r},{r} 0 0 1 {x + w - r},{y + h} '
            f'H{x + r} A{r},{r} 0 0 1 {x},{y + h - r} V{y + r} A{r},{r} 0 0 1 {x + r},{y} Z')


def star(cx, cy, R, r, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn) + i * math.pi / n
        k = R if i % 2 == 0 else r
        pts.append(f'{cx + k * math.cos(a):.1f},{cy + k * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'


def rounded_star(cx, cy, R, r, n=5):
    # A plump star: the points joined by curves bulging outward.
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        k = R if i % 2 == 0 else r
        pts.append((cx + k * math.cos(a), cy + k * math.sin(a)))
    d = f'M{pts[0][0]:.1f},{pts[0][1]:.1f}'
    for i in range(1, 2 * n + 1):
        x, y = pts[i % (2 * n)]
        px, py = pts[i - 1]
        mx, my = (px + x) / 2, (py + y) / 2
        ox, oy = mx - cx, my - cy
        d += f' Q{cx + ox * 1.12:.1f},{cy + oy * 1.12:.1f} {x:.1f},{y:.1f}'
    return d + ' Z'


def eyes(svg, pts, r):
    for x, y in pts:
        svg.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#3b2a4a"/><circle cx="{x - r * 0.35}" cy="{y - r * 0.35}" '
                f'r="{r * 0.38}" fill="#ffffff"/><circle cx="{x + r * 0.3}" cy="{y + r * 0.3}" r="{r * 0.16}" '
                f'fill="#ffffff"/>')


def shadow(name, w, h):
    s = Svg(w, h)
    s.defs.append('<radialGradient id="sh"><stop offset="0" stop-color="#6a4a70" stop-opacity="0.32"/>'
                  '<stop offset="1" stop-color="#6a4a70" stop-opacity="0"/></radialGradient>')
    s.add(f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" ry="{h / 2 - 2}" fill="url(#sh)"/>')
    save(name, s)


# ---------------------------------------------------------------- fan: a round floor fan with flower blades
shadow('toyfan-shadow', 220, 50)
part('toyfan-base', 170, 60, ellipse(85, 32, 78, 24), '#b99cff', shine=ellipse(60, 24, 30, 8))
part('toyfan-pole', 36, 170, rrect(6, 4, 24, 162, 12), '#ffc4de', shine=rrect(10, 10, 6, 120, 3))
part('toyfan-motor', 90, 80, rrect(6, 6, 78, 68, 26), '#8fe3c3', shine=rrect(14, 12, 24, 14, 7))
s = Svg(220, 220)
s.add(f'<circle cx="110" cy="110" r="98" fill="#e9f6ff" opacity="0.55"/>')
s.add(f'<circle cx="110" cy="110" r="98" fill="none" stroke="#3f86c0" stroke-width="14"/>')
s.add(f'<circle cx="110" cy="110" r="98" fill="none" stroke="#8fd0ff" stroke-width="8"/>')
save('toyfan-cage-back', s)
s = Svg(190, 190)
for k in range(3):
    a = k * 120
    petal = f'M95,95 C70,70 60,20 95,12 C130,20 120,70 95,95 Z'
    s.add(f'<g transform="rotate({a} 95 95)">')
    shape(s, petal, ('#ff8fb8', '#ffd36b', '#8fd6ff')[k], 4)
    s.add('</g>')
shape(s, ellipse(95, 95, 20, 20), '#ffffff', 4)
save('toyfan-blades', s)
s = Svg(220, 220)
for k in range(12):
    a = math.radians(k * 30)
    s.add(f'<line x1="{110 + 22 * math.cos(a):.1f}" y1="{110 + 22 * math.sin(a):.1f}" x2="{110 + 96 * math.cos(a):.1f}" '
          f'y2="{110 + 96 * math.sin(a):.1f}" stroke="#5f9bc8" stroke-width="3.5" opacity="0.75" '
          f'stroke-linecap="round"/>')
s.add('<circle cx="110" cy="110" r="60" fill="none" stroke="#5f9bc8" stroke-width="3" opacity="0.6"/>')
s.add('<circle cx="110" cy="110" r="99" fill="none" stroke="#3f86c0" stroke-width="13"/>')
s.add('<circle cx="110" cy="110" r="99" fill="none" stroke="#a8dcff" stroke-width="7"/>')
s.add('<path d="M42,60 Q60,30 92,20" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
      'opacity="0.9"/>')
shape(s, ellipse(110, 110, 24, 24), '#ffd36b', 4)
shape(s, star(110, 110, 15, 7), '#ff8fb8', 3)
save('toyfan-cage-front', s)
part('toyfan-ribbon', 36, 110, 'M8,6 Q18,2 28,6 Q34,40 26,70 Q22,90 18,104 Q14,90 10,70 Q2,40 8,6 Z', '#f4f4fa', 3.5, pivot=(0.5, 0.95))

# ---------------------------------------------------------------- chimes: a wooden stand with rainbow tubes and a star
shadow('toychimes-shadow', 240, 50)
part('toychimes-base', 190, 56, ellipse(95, 30, 86, 22), '#e8b27a', shine=ellipse(68, 22, 30, 7))
part('toychimes-post', 40, 280, rrect(7, 4, 26, 272, 13), '#f3d9a8', shine=rrect(11, 12, 6, 220, 3))
part('toychimes-arm', 250, 40, rrect(4, 7, 242, 26, 13), '#f3d9a8', shine=rrect(12, 10, 120, 6, 3))
s = Svg(200, 80)
cloud = 'M30,58 C6,58 6,30 30,30 C32,10 64,6 76,22 C88,4 124,4 130,24 C150,10 180,20 174,42 C194,46 190,70 168,70 H40 C30,70 26,64 30,58 Z'
shape(s, cloud, '#ffffff', shine='M40,34 C44,22 60,18 70,26 C58,28 50,32 40,34 Z')
save('toychimes-cloud', s)
part('toychimes-tube', 30, 130, rrect(5, 4, 20, 122, 10), '#f0f0f8', 3.5, shine=rrect(8, 10, 5, 90, 2.5), pivot=(0.5, 1.0))
s = Svg(10, 100)
s.add('<line x1="5" y1="2" x2="5" y2="98" stroke="#a07850" stroke-width="3" stroke-linecap="round"/>')
save('toychimes-string', s, (0.5, 1.0))
s = Svg(64, 64)
shape(s, rounded_star(32, 34, 28, 14), '#ffd36b', 4, extra=''.join([]))
eyes(s, [(25, 36), (39, 36)], 3.2)
s.add('<path d="M28,43 Q32,47 36,43" fill="none" stroke="#a8741c" stroke-width="2.5" stroke-linecap="round"/>')
save('toychimes-star', s, (0.5, 0.92))

# ---------------------------------------------------------------- pinata: a candy-striped stand and a rainbow star
shadow('toypinata-shadow', 260, 54)
part('toypinata-base', 200, 56, ellipse(100, 30, 92, 22), '#8fe3c3', shine=ellipse(70, 22, 30, 7))
s = Svg(40, 290)
band = ''.join(f'<path d="M7,{y} L33,{y - 14} L33,{y - 2} L7,{y + 12} Z" fill="#ff8fb8"/>' for y in range(20, 290, 30))
s.add(f'<path d="{rrect(7, 4, 26, 282, 13)}" fill="{s.lit("#fff4f8")}"/>')
c = s.clip(f'<path d="{rrect(7, 4, 26, 282, 13)}"/>')
s.add(f'<g clip-path="url(#{c})">{band}</g>')
s.add(f'<path d="{rrect(7, 4, 26, 282, 13)}" fill="none" stroke="{dark("#ff8fb8")}" stroke-width="{STROKE}"/>')
save('toypinata-post', s)
s = Svg(220, 40)
s.add(f'<path d="{rrect(4, 7, 212, 26, 13)}" fill="{s.lit("#fff4f8")}"/>')
c = s.clip(f'<path d="{rrect(4, 7, 212, 26, 13)}"/>')
s.add(f'<g clip-path="url(#{c})">' + ''.join(f'<path d="M{x},40 L{x + 14},0 L{x + 26},0 L{x + 12},40 Z" '
                                             f'fill="#ff8fb8"/>' for x in range(0, 220, 30)) + '</g>')
s.add(f'<path d="{rrect(4, 7, 212, 26, 13)}" fill="none" stroke="{dark("#ff8fb8")}" stroke-width="{STROKE}"/>')
save('toypinata-arm', s)
s = Svg(10, 120)
s.add('<line x1="5" y1="2" x2="5" y2="118" stroke="#b08458" stroke-width="4" stroke-linecap="round"/>')
save('toypinata-rope', s, (0.5, 1.0))
s = Svg(180, 180)
body = rounded_star(90, 96, 84, 44)
s.add(f'<path d="{body}" fill="{s.lit("#ff9cc6")}"/>')
c = s.clip(f'<path d="{body}"/>')
bands = ''.join(f'<rect x="0" y="{y}" width="180" height="14" fill="{col}" opacity="0.9"/>'
                for y, col in ((40, '#ffd36b'), (70, '#8fe3c3'), (100, '#8fd0ff'), (130, '#b99cff'), (160, '#ffd36b')))
fringe = ''.join(f'<path d="M{x},{y} l6,8 l6,-8" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.7"/>'
                 for y in (40, 70, 100, 130) for x in range(0, 180, 12))
s.add(f'<g clip-path="url(#{c})">{bands}{fringe}</g>')
s.add(f'<path d="{body}" fill="none" stroke="{dark("#ff9cc6")}" stroke-width="{STROKE}" stroke-linejoin="round"/>')
eyes(s, [(74, 96), (106, 96)], 8)
s.add('<ellipse cx="62" cy="110" rx="9" ry="5" fill="#ff6f9f" opacity="0.55"/>'
      '<ellipse cx="118" cy="110" rx="9" ry="5" fill="#ff6f9f" opacity="0.55"/>')
s.add('<path d="M82,112 Q90,120 98,112" fill="none" stroke="#a8305f" stroke-width="3.5" stroke-linecap="round"/>')
s.add('<path d="M52,52 Q64,36 84,30" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
      'opacity="0.7"/>')
save('toypinata-star', s, (0.5, 0.95))
part('toypinata-tassel', 30, 70, 'M10,4 Q15,2 20,4 L24,60 Q15,68 6,60 Z', '#f4f4fa', 3, pivot=(0.5, 0.95))
# Sweets that burst out: a wrapped candy, a lollipop, a heart and a little star.
s = Svg(60, 34)
shape(s, 'M4,6 L18,14 L18,20 L4,28 Z', '#ffd36b', 3)
shape(s, 'M56,6 L42,14 L42,20 L56,28 Z', '#ffd36b', 3)
shape(s, ellipse(30, 17, 14, 11), '#ff8fb8', 3.5)
save('toypinata-candy1', s)
s = Svg(40, 60)
s.add('<line x1="20" y1="30" x2="20" y2="56" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'
      '<line x1="20" y1="30" x2="20" y2="56" stroke="#c8b8d8" stroke-width="2" stroke-linecap="round"/>')
shape(s, ellipse(20, 20, 16, 16), '#8fd0ff', 3.5, extra='<path d="M20,20 m-8,0 a8,8 0 1,1 8,8" fill="none" '
      'stroke="#ffffff" stroke-width="3"/>')
save('toypinata-candy2', s)
part('toypinata-candy3', 44, 40, 'M22,36 C4,24 2,10 12,6 C18,4 22,10 22,12 C22,10 26,4 32,6 C42,10 40,24 22,36 Z', '#ff7aa8', 3.5)
part('toypinata-candy4', 44, 44, rounded_star(22, 23, 19, 9), '#8fe3c3', 3.5)

# ---------------------------------------------------------------- hiding bush: a round back, a leafy front layer
BUSH = '#5fc77a'
s = Svg(320, 210)
back = ('M20,196 C2,150 22,110 56,104 C52,60 96,30 136,50 C156,14 214,18 226,60 C266,50 300,84 288,122 '
        'C316,140 316,184 298,196 Z')
shape(s, back, '#4fb06a', shine='M70,96 C80,70 104,58 126,64 C104,70 88,82 70,96 Z')
for x, y in ((96, 96), (180, 70), (240, 120), (140, 140)):
    s.add(f'<path d="M{x},{y} q10,-14 22,-6" fill="none" stroke="{dark("#4fb06a", 0.3)}" stroke-width="3" '
          f'stroke-linecap="round" opacity="0.6"/>')
save('toybush-back', s, (0.5, 0.03))
s = Svg(330, 150)
front = ('M8,138 C0,104 24,84 50,86 C54,56 92,46 116,62 C134,38 176,36 192,60 C214,42 254,50 258,78 '
         'C290,72 322,96 318,138 Z')
shape(s, front, BUSH, shine='M40,92 C52,78 72,74 86,80 C70,84 54,88 40,92 Z')
for x, y, col in ((86, 96, '#ff8fb8'), (150, 72, '#ffd36b'), (226, 88, '#ff8fb8'), (270, 110, '#ffffff'),
                  (40, 118, '#ffd36b'), (190, 112, '#ffffff')):
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.add(f'<circle cx="{x + 7 * math.cos(a):.1f}" cy="{y + 7 * math.sin(a):.1f}" r="5.5" fill="{col}" '
              f'stroke="{dark(col, 0.35)}" stroke-width="1.5"/>')
    s.add(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffb347"/>')
save('toybush-front', s, (0.5, 0.03))
s = Svg(90, 70)
shape(s, 'M6,64 C0,40 14,24 30,28 C34,8 60,4 70,22 C86,22 92,44 84,64 Z', '#6ad486',
      shine='M20,40 C26,32 34,30 40,32 C32,36 26,38 20,40 Z')
save('toybush-tuft', s, (0.5, 0.05))
part('toybush-leaf', 30, 24, 'M3,20 C4,6 18,2 27,4 C26,16 14,22 3,20 Z', '#7fe09a', 3)

# ---------------------------------------------------------------- mouse house: a cheese cottage with a bell and sign
CHEESE = '#ffd36b'
shadow('toymousehouse-shadow', 240, 50)
part('toymousehouse-step', 210, 40, rrect(4, 6, 202, 28, 14), '#b99cff', shine=rrect(14, 10, 70, 6, 3))
s = Svg(180, 150)
walls = 'M10,142 V30 Q10,14 26,14 H154 Q170,14 170,30 V142 Z'
holes = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#f2b93a"/>' for x, y, r in
                ((34, 40, 9), (146, 52, 12), (150, 110, 7), (26, 104, 8), (120, 30, 6)))
shape(s, walls, CHEESE, extra=holes, shine='M20,28 Q22,20 34,20 H60 Q40,26 20,40 Z')
s.add('<path d="M60,142 V92 A30,30 0 0 1 120,92 V142 Z" fill="#7a4a3a"/>')
s.add('<path d="M66,142 V94 A24,24 0 0 1 114,94 V142 Z" fill="#4e2f2a"/>')
save('toymousehouse-walls', s, (0.5, 0.0))
s = Svg(60, 96)
door = 'M4,92 V34 A26,26 0 0 1 56,34 V92 Z'
shape(s, door, '#ff8fb8', 4, extra='<circle cx="44" cy="62" r="4.5" fill="#ffd36b" stroke="#a8741c" '
      'stroke-width="2"/><path d="M14,40 A16,16 0 0 1 46,40" fill="none" stroke="#ffd0e2" stroke-width="4"/>')
save('toymousehouse-door', s, (0.05, 0.03))
s = Svg(230, 110)
roof = 'M8,96 Q6,80 20,72 L100,14 Q115,4 130,14 L210,72 Q224,80 222,96 Q220,106 206,104 H24 Q10,106 8,96 Z'
dots = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.9"/>' for x, y, r in
               ((70, 66, 9), (115, 38, 10), (160, 70, 8), (40, 88, 6), (190, 90, 6), (118, 84, 7)))
shape(s, roof, '#ff6f7d', extra=dots, shine='M40,76 L104,28 Q110,24 114,26 L50,80 Z')
save('toymousehouse-roof', s, (0.04, 0.05))
s = Svg(80, 70)
s.add('<line x1="22" y1="2" x2="22" y2="18" stroke="#a07850" stroke-width="3"/>'
      '<line x1="58" y1="2" x2="58" y2="18" stroke="#a07850" stroke-width="3"/>')
shape(s, rrect(6, 16, 68, 48, 12), '#f3d9a8', 4)
shape(s, 'M22,50 L58,50 L54,30 Z', CHEESE, 3)
s.add('<circle cx="44" cy="42" r="3" fill="#f2b93a"/>')
save('toymousehouse-sign', s, (0.5, 0.97))
s = Svg(56, 64)
shape(s, 'M28,6 C12,6 10,22 10,36 C10,44 4,48 4,52 H52 C52,48 46,44 46,36 C46,22 44,6 28,6 Z', '#ffc83a', 4,
      shine='M18,34 C18,22 22,14 28,12 C24,20 22,28 18,34 Z')
shape(s, ellipse(28, 56, 7, 6), '#e59a2a', 3)
save('toymousehouse-bell', s, (0.5, 0.95))
part('toymousehouse-bracket', 70, 24, rrect(4, 6, 62, 12, 6), '#a07850', 3.5)

# ---------------------------------------------------------------- the wind-up mouse, facing left
shadow('toymouse-shadow', 90, 24)
s = Svg(90, 60)
mouse = 'M6,40 C6,20 26,8 50,10 C72,12 86,28 84,46 C84,54 76,56 66,56 H20 C10,56 6,50 6,40 Z'
shape(s, mouse, '#c9bde0', shine='M22,22 C30,14 42,12 50,14 C40,18 30,22 22,26 Z')
s.add('<ellipse cx="8" cy="40" rx="5" ry="4.5" fill="#ff8fb8" stroke="#b0507a" stroke-width="2"/>')
s.add('<ellipse cx="30" cy="44" rx="6" ry="3.5" fill="#ff8fb8" opacity="0.5"/>')
save('toymouse-body', s, (0.5, 0.1))
s = Svg(40, 40)
eyes(s, [(20, 20)], 7)
save('toymouse-eye', s)
s = Svg(40, 40)
s.add('<path d="M11,22 Q20,12 29,22" fill="none" stroke="#3b2a4a" stroke-width="4" stroke-linecap="round"/>')
save('toymouse-eye-closed', s)
part('toymouse-ear', 40, 40, ellipse(20, 20, 16, 16), '#c9bde0', 3.5, extra=f'<circle cx="20" cy="20" r="9" fill="#ffb8d2"/>')
s = Svg(28, 28)
shape(s, ellipse(14, 14, 11, 11), '#7a6a98', 3, extra='<circle cx="14" cy="14" r="4" fill="#e6ddf3"/>'
      '<line x1="14" y1="5" x2="14" y2="10" stroke="#e6ddf3" stroke-width="2.5"/>')
save('toymouse-wheel', s)
s = Svg(40, 40)
shape(s, 'M18,22 H10 C2,22 2,6 10,6 C16,6 18,12 18,16 V24 M22,16 C22,12 24,6 30,6 C38,6 38,22 30,22 H22 Z',
      '#ffd36b', 3)
shape(s, rrect(16, 18, 8, 20, 3), '#ffd36b', 3)
save('toymouse-key', s, (0.5, 0.1))
s = Svg(60, 40)
s.add('<path d="M4,30 C20,34 30,10 44,14 C54,17 50,30 42,28" fill="none" stroke="#9a88c0" stroke-width="7" '
      'stroke-linecap="round"/>'
      '<path d="M4,30 C20,34 30,10 44,14 C54,17 50,30 42,28" fill="none" stroke="#ffb8d2" stroke-width="3" '
      'stroke-linecap="round"/>')
save('toymouse-tail', s, (0.04, 0.25))

with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({'scale': 1.0, 'sprites': dict(sorted(meta.items()))}, f, indent=1)
    f.write('\n')
print(len(meta), 'pictures')

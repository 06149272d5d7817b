#!/usr/bin/env python3
# Writes the pictures of the horses room's toys into one atlas: the kicker, the lantern, the massager, the trumpet,
# the ice machine, the balloon machine and its seven balloons. Like the cats' toys they are saturated, lit from the
# upper left and outlined in a dark shade of their own colour, drawn at the pets' scale (200 pixels a rig unit);
# each picture's pivot is its middle unless given.
# Usage: horse_toy_pictures.py assets/art/horse_toys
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
    if extra:
        c = svg.clip(f'<path d="{d}"/>')
        svg.add(f'<g clip-path="url(#{c})">{extra}</g>')
    if shine:
        svg.add(f'<path d="{shine}" fill="#ffffff" opacity="0.5"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{dark(color)}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"/>')


def part(name, w, h, d, color, width=STROKE, extra='', shine=None, pivot=(0.5, 0.5)):
    s = Svg(w, h)
    shape(s, d, color, width, extra, shine)
    save(name, s, pivot)


def ellipse(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1,0 {cx + rx},{cy} A{rx},{ry} 0 1,0 {cx - rx},{cy} Z'


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f'M{x + r},{y} H{x + w - r} A{r},{r} 0 0 1 {x + w},{y + r} V{y + h - r} A{r},{r} 0 0 1 {x + w - r},{y + h} '
            f'H{x + r} A{r},{r} 0 0 1 {x},{y + h - r} V{y + r} A{r},{r} 0 0 1 {x + r},{y} Z')


def rounded_star(cx, cy, R, r, n=5):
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
        d += f' Q{cx + (mx - cx) * 1.12:.1f},{cy + (my - cy) * 1.12:.1f} {x:.1f},{y:.1f}'
    return d + ' Z'


def face(svg, cx, cy, r, smile=True):
    # Two shiny eyes and a little smile, as every toy of the room wears one.
    for dx in (-r, r):
        svg.add(f'<circle cx="{cx + dx}" cy="{cy}" r="{r * 0.42}" fill="#3b2a4a"/>'
                f'<circle cx="{cx + dx - r * 0.15}" cy="{cy - r * 0.15}" r="{r * 0.16}" fill="#ffffff"/>')
        svg.add(f'<ellipse cx="{cx + dx * 1.5}" cy="{cy + r * 0.7}" rx="{r * 0.35}" ry="{r * 0.2}" fill="#ff8fb8" '
                f'opacity="0.6"/>')
    if smile:
        svg.add(f'<path d="M{cx - r * 0.45},{cy + r * 0.55} Q{cx},{cy + r} {cx + r * 0.45},{cy + r * 0.55}" '
                f'fill="none" stroke="#3b2a4a" stroke-width="{max(2.5, r * 0.18)}" stroke-linecap="round"/>')


def shadow(name, w, h):
    s = Svg(w, h)
    s.defs.append('<radialGradient id="sh"><stop offset="0" stop-color="#6a4a70" stop-opacity="0.32"/>'
                  '<stop offset="1" stop-color="#6a4a70" stop-opacity="0"/></radialGradient>')
    s.add(f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" ry="{h / 2 - 2}" fill="url(#sh)"/>')
    save(name, s)


def glow(name, w, color):
    s = Svg(w, w)
    s.defs.append(f'<radialGradient id="gl"><stop offset="0" stop-color="{color}" stop-opacity="0.75"/>'
                  f'<stop offset="0.5" stop-color="{color}" stop-opacity="0.3"/>'
                  f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>')
    s.add(f'<circle cx="{w / 2}" cy="{w / 2}" r="{w / 2 - 1}" fill="url(#gl)"/>')
    save(name, s)


# ---------------------------------------------------------------- kicker: a padded post on a spring
shadow('horsekicker-shadow', 200, 46)
part('horsekicker-base', 170, 56, ellipse(85, 30, 78, 22), '#9b7bff', shine=ellipse(60, 22, 28, 7),
     pivot=(0.5, 0.4))
s = Svg(70, 110)
coil = ''.join(f'<path d="M10,{12 + 16 * k} Q35,{4 + 16 * k} 60,{12 + 16 * k} Q35,{22 + 16 * k} 10,{12 + 16 * k}" '
               f'fill="none" stroke="#5e6f9a" stroke-width="9" stroke-linecap="round"/>'
               f'<path d="M10,{12 + 16 * k} Q35,{4 + 16 * k} 60,{12 + 16 * k}" fill="none" stroke="#c8d6f5" '
               f'stroke-width="4" stroke-linecap="round"/>' for k in range(6))
s.add(coil)
save('horsekicker-spring', s, (0.5, 0.02))
s = Svg(130, 230)
pad = rrect(8, 8, 114, 214, 54)
stripes = ''.join(f'<rect x="0" y="{30 + 46 * k}" width="130" height="14" fill="#ffe27a" opacity="0.55"/>'
                  for k in range(4))
shape(s, pad, '#ff6f7d', 5, extra=stripes, shine='M26,40 Q30,20 52,16 Q36,34 32,80 Z')
shape(s, rounded_star(65, 100, 34, 16), '#ffd36b', 4)
face(s, 65, 104, 11)
save('horsekicker-pad', s, (0.5, 0.03))
s = Svg(90, 90)
for k in range(8):
    a = math.radians(k * 45)
    s.add(f'<line x1="{45 + 16 * math.cos(a):.1f}" y1="{45 + 16 * math.sin(a):.1f}" x2="{45 + 40 * math.cos(a):.1f}" '
          f'y2="{45 + 40 * math.sin(a):.1f}" stroke="#ffd36b" stroke-width="7" stroke-linecap="round"/>')
save('horsekicker-pow', s)

# ---------------------------------------------------------------- lantern: a paper lantern on a crooked pole
shadow('horselantern-shadow', 160, 40)
part('horselantern-base', 120, 50, 'M10,44 Q10,16 60,12 Q110,16 110,44 Z', '#7d9cff', shine=ellipse(44, 26, 20, 6),
     pivot=(0.5, 0.1))
part('horselantern-pole', 34, 300, rrect(6, 4, 22, 292, 11), '#a67c52', 4, shine=rrect(10, 10, 5, 260, 2),
     pivot=(0.5, 0.01))
s = Svg(150, 60)
shape(s, 'M10,48 Q10,14 50,12 H130 Q142,12 142,24 V40 Q142,50 132,50 H128 V30 H52 Q30,30 30,48 Z', '#a67c52', 4)
save('horselantern-arm', s, (0.08, 0.2))
glow('horselantern-glow', 280, '#ffd86b')
s = Svg(150, 170)
body = 'M75,18 C140,20 148,70 144,90 C140,130 120,150 75,152 C30,150 10,130 6,90 C2,70 10,20 75,18 Z'
ribs = ''.join(f'<path d="M{75 + dx},18 Q{75 + dx * 2.1},85 {75 + dx},152" fill="none" stroke="#e05a3a" '
               f'stroke-width="3" opacity="0.55"/>' for dx in (-48, -24, 0, 24, 48))
inner = '<ellipse cx="75" cy="88" rx="46" ry="52" fill="#fff4b0" opacity="0.55"/>'
shape(s, body, '#ff9a55', 5, extra=inner + ribs, shine='M30,50 Q44,30 70,28 Q50,44 40,76 Z')
shape(s, rrect(44, 6, 62, 18, 8), '#d94f4f', 4)
shape(s, rrect(48, 146, 54, 16, 7), '#d94f4f', 4)
face(s, 75, 88, 12)
save('horselantern-lantern', s, (0.5, 0.92))
s = Svg(40, 90)
s.add('<line x1="20" y1="2" x2="20" y2="30" stroke="#d94f4f" stroke-width="4"/>')
shape(s, 'M8,30 H32 L26,86 Q20,90 14,86 Z', '#ffd36b', 3.5)
save('horselantern-tassel', s, (0.5, 0.98))

# ---------------------------------------------------------------- massager: an arch with two fluffy round brushes
shadow('horsemassager-shadow', 340, 60)
part('horsemassager-post', 60, 330, rrect(8, 6, 44, 318, 20), '#5fc6b0', shine=rrect(14, 14, 8, 280, 4),
     extra=''.join(f'<rect x="0" y="{30 + 60 * k}" width="60" height="16" fill="#ffffff" opacity="0.45"/>'
                   for k in range(5)), pivot=(0.5, 0.02))
s = Svg(360, 80)
shape(s, 'M10,70 Q10,10 70,10 H290 Q350,10 350,70 Z', '#ff8fb8', 5,
      extra=''.join(f'<circle cx="{50 + 52 * k}" cy="44" r="9" fill="#ffffff" opacity="0.7"/>' for k in range(6)),
      shine='M40,30 Q60,18 110,18 Q70,26 52,40 Z')
face(s, 180, 40, 9)
save('horsemassager-beam', s, (0.5, 0.12))
s = Svg(140, 140)
tufts = ''
for k in range(12):
    a = math.radians(k * 30)
    tufts += (f'<ellipse cx="{70 + 44 * math.cos(a):.1f}" cy="{70 + 44 * math.sin(a):.1f}" rx="22" ry="14" '
              f'transform="rotate({k * 30} {70 + 44 * math.cos(a):.1f} {70 + 44 * math.sin(a):.1f})" '
              f'fill="{"#8fd6ff" if k % 2 else "#c4a8ff"}" stroke="{dark("#8fd6ff")}" stroke-width="3"/>')
s.add(tufts)
shape(s, ellipse(70, 70, 40, 40), '#b4e4ff', 4, extra='<circle cx="70" cy="70" r="14" fill="#ffffff" opacity="0.8"/>')
s.add('<path d="M46,50 Q56,38 72,36" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
      'opacity="0.7"/>')
save('horsemassager-brush', s)
s = Svg(40, 40)
s.add('<circle cx="20" cy="20" r="15" fill="#e9f8ff" opacity="0.6" stroke="#7cc4e8" stroke-width="3"/>'
      '<circle cx="14" cy="14" r="4" fill="#ffffff"/>')
save('horsemassager-bubble', s)

# ---------------------------------------------------------------- trumpet: a big golden horn on a little stand
shadow('horsetrumpet-shadow', 260, 50)
s = Svg(120, 100)
shape(s, 'M20,94 L44,30 H76 L100,94 Z', '#9b7bff', 4, shine='M38,80 L52,38 H58 L46,80 Z')
shape(s, rrect(34, 14, 52, 22, 10), '#7a5ccc', 4)
save('horsetrumpet-stand', s, (0.5, 0.02))
s = Svg(300, 150)
tube = 'M22,66 H40 Q60,66 80,62 H150 Q176,62 196,48 Q236,14 282,10 Q294,10 294,22 V128 Q294,140 282,140 ' \
       'Q236,136 196,102 Q176,88 150,88 H80 Q60,84 40,84 H22 Z'
shape(s, tube, '#ffc83a', 5, extra='<rect x="100" y="52" width="16" height="46" fill="#e59a2a" opacity="0.6"/>'
      '<rect x="130" y="52" width="16" height="46" fill="#e59a2a" opacity="0.6"/>'
      '<ellipse cx="280" cy="75" rx="10" ry="58" fill="#b36b10" opacity="0.45"/>',
      shine='M90,66 H150 Q176,64 200,50 Q230,30 262,24 Q222,40 198,62 Q176,72 150,72 H90 Z')
shape(s, rrect(8, 60, 26, 30, 8), '#e59a2a', 4)
for x, y in ((112, 50), (138, 50)):
    shape(s, rrect(x - 7, y - 26, 14, 28, 6), '#ffe27a', 3.5)
save('horsetrumpet-horn', s, (0.06, 0.5))
s = Svg(60, 80)
shape(s, 'M40,8 V54 C40,66 26,72 16,66 C6,60 10,46 22,44 C28,43 32,45 34,47 V16 L52,10 V22 L40,26 Z', '#ff6f9d', 3.5)
save('horsetrumpet-note', s)

# ---------------------------------------------------------------- ice machine: a striped cart with a glass dome
shadow('horseice-shadow', 260, 54)
s = Svg(230, 170)
cart = rrect(10, 10, 210, 130, 30)
stripes = ''.join(f'<rect x="{-20 + 40 * k}" y="0" width="20" height="170" fill="#ffffff" opacity="0.45" '
                  f'transform="skewX(-14)"/>' for k in range(8))
shape(s, cart, '#7fdcc4', 5, extra=stripes, shine='M30,34 Q34,18 56,16 Q40,30 38,60 Z')
shape(s, rrect(60, 60, 110, 44, 18), '#ff8fb8', 4)
face(s, 115, 78, 9)
save('horseice-cart', s, (0.5, 0.12))
part('horseice-wheel', 60, 60, ellipse(30, 30, 24, 24), '#9b7bff', 4,
     extra='<circle cx="30" cy="30" r="9" fill="#ffe27a"/>')
s = Svg(170, 110)
s.add('<path d="M10,104 Q10,10 85,8 Q160,10 160,104 Z" fill="#e9f8ff" opacity="0.55"/>')
s.add('<path d="M10,104 Q10,10 85,8 Q160,10 160,104 Z" fill="none" stroke="#6fb6d8" stroke-width="5"/>')
s.add('<path d="M36,60 Q44,30 74,22" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
      'opacity="0.85"/>')
save('horseice-dome', s, (0.5, 0.04))
s = Svg(240, 110)
canopy = 'M10,90 Q20,20 120,12 Q220,20 230,90 Q205,76 178,90 Q150,76 120,90 Q90,76 62,90 Q35,76 10,90 Z'
cstripes = ''.join(f'<path d="M120,12 L{10 + 44 * k},95 L{32 + 44 * k},95 Z" fill="#ffffff" opacity="0.6"/>'
                   for k in range(6))
shape(s, canopy, '#ff6f7d', 5, extra=cstripes)
shape(s, ellipse(120, 12, 10, 8), '#ffd36b', 3)
save('horseice-canopy', s, (0.5, 0.15))
part('horseice-stick', 20, 200, rrect(4, 2, 12, 196, 6), '#ffffff', 3, pivot=(0.5, 0.01))
s = Svg(60, 90)
waffle = ''.join(f'<line x1="{k * 14}" y1="0" x2="{k * 14 + 40}" y2="90" stroke="#c98a3c" stroke-width="2.5"/>'
                 f'<line x1="{k * 14 + 40}" y1="0" x2="{k * 14}" y2="90" stroke="#c98a3c" stroke-width="2.5"/>'
                 for k in range(-3, 5))
shape(s, 'M6,8 H54 L32,86 Q30,90 28,86 Z', '#f2c27a', 4, extra=waffle)
save('horseice-cone', s, (0.5, 0.9))
s = Svg(80, 70)
scoop = 'M8,50 C4,20 24,6 40,6 C56,6 76,20 72,50 Q64,44 56,52 Q48,44 40,52 Q32,44 24,52 Q16,44 8,50 Z'
shape(s, scoop, '#ffffff', 4, shine='M20,30 Q26,16 40,14 Q28,22 26,36 Z',
      extra=''.join(f'<rect x="{x}" y="{y}" width="9" height="3.5" rx="1.5" fill="{c}" transform="rotate({r} {x} {y})"/>'
                    for x, y, c, r in ((22, 26, '#ff6f9d', 30), (44, 18, '#7fdcc4', -20), (54, 34, '#ffd36b', 50),
                                       (32, 40, '#9b7bff', -40))))
save('horseice-scoop', s, (0.5, 0.15))

# ---------------------------------------------------------------- balloon machine: a box with a nozzle and a button
shadow('horseballoonm-shadow', 250, 50)
s = Svg(220, 190)
box = rrect(10, 10, 200, 170, 36)
rainbow = ''.join(f'<path d="M46,150 A64,64 0 0 1 174,150" fill="none" stroke="{c}" stroke-width="11" '
                  f'transform="translate(0,{-12 * k}) scale(1,1)" opacity="0.85"/>'
                  for k, c in enumerate(('#9b7bff', '#7fc8ff', '#7fdcc4', '#ffe27a', '#ff8fb8')))
shape(s, box, '#5fb8ff', 5, extra=rainbow, shine='M30,40 Q34,22 58,20 Q42,34 40,70 Z')
face(s, 110, 120, 12)
save('horseballoonm-body', s, (0.5, 0.05))
s = Svg(80, 140)
shape(s, 'M26,136 V40 Q26,28 16,20 Q8,12 18,6 H62 Q72,12 64,20 Q54,28 54,40 V136 Z', '#ffc83a', 4.5,
      shine='M32,130 V44 Q32,34 26,26 Q34,30 36,44 V130 Z')
save('horseballoonm-nozzle', s, (0.5, 0.02))
s = Svg(90, 70)
shape(s, rrect(8, 38, 74, 26, 10), '#8a8fa8', 4)
shape(s, 'M16,44 Q16,8 45,8 Q74,8 74,44 Z', '#ff4f6a', 4.5, shine='M26,30 Q30,16 44,14 Q32,22 32,34 Z')
save('horseballoonm-button', s, (0.5, 0.1))
part('horseballoonm-wheel', 56, 56, ellipse(28, 28, 22, 22), '#9b7bff', 4,
     extra='<circle cx="28" cy="28" r="8" fill="#ffe27a"/>')

# ---------------------------------------------------------------- balloons
BALLOON = 'M70,8 C112,8 132,42 130,78 C128,118 98,146 76,150 L82,160 H58 L64,150 C42,146 12,118 10,78 C8,42 28,8 70,8 Z'
SHINE = 'M34,44 Q42,22 66,20 Q48,32 44,60 Z'


def balloon(name, d, color, extra='', w=140, h=170):
    s = Svg(w, h)
    shape(s, d, color, 5, extra=extra, shine=SHINE)
    save(name, s, (0.5, 0.03))


balloon('balloon-yellow', BALLOON, '#ffd84a')
balloon('balloon-rainbow', BALLOON, '#ff8fb8',
        extra=''.join(f'<rect x="0" y="{10 + 28 * k}" width="140" height="28" fill="{c}"/>'
                      for k, c in enumerate(('#ff6f7d', '#ffb35a', '#ffe27a', '#7fdcc4', '#7fc8ff', '#b48cff'))))
for skin, color in (('star', '#ffc83a'), ('starBlue', '#6fc4ff'), ('starPink', '#ff8fc4')):
    s = Svg(170, 180)
    shape(s, rounded_star(85, 82, 78, 38), color, 5, shine='M50,70 Q58,48 76,44 Q62,58 58,80 Z')
    shape(s, 'M80,150 L76,164 H94 L90,150 Z', color, 3.5)
    face(s, 85, 84, 12)
    save(f'balloon-{skin}', s, (0.5, 0.05))
s = Svg(160, 190)
bunny = ('M80,60 C122,60 142,90 140,120 C138,150 110,170 86,172 L90,182 H70 L74,172 C50,170 22,150 20,120 '
         'C18,90 38,60 80,60 Z M48,70 C36,40 38,8 54,8 C70,8 70,40 66,64 Z M112,70 C124,40 122,8 106,8 '
         'C90,8 90,40 94,64 Z')
shape(s, bunny, '#ffb0d0', 5, extra='<ellipse cx="54" cy="36" rx="7" ry="20" fill="#ffffff" opacity="0.6"/>'
      '<ellipse cx="106" cy="36" rx="7" ry="20" fill="#ffffff" opacity="0.6"/>', shine='M44,100 Q50,80 70,76 Q56,90 52,110 Z')
face(s, 80, 116, 12)
save('balloon-bunny', s, (0.5, 0.04))
s = Svg(170, 180)
duck = ('M74,30 C100,30 112,52 108,72 C134,66 160,86 158,114 C156,148 124,166 86,166 L90,176 H70 L74,166 '
        'C40,164 14,146 14,112 C14,86 30,74 48,72 C40,52 50,30 74,30 Z')
shape(s, duck, '#ffd84a', 5, shine='M36,104 Q42,86 60,82 Q48,96 46,114 Z')
shape(s, 'M30,54 Q10,56 6,62 Q14,70 34,66 Z', '#ff9a3a', 3.5)
s.add('<circle cx="62" cy="50" r="6" fill="#3b2a4a"/><circle cx="60" cy="48" r="2.2" fill="#ffffff"/>')
s.add('<path d="M90,110 Q116,104 130,120 Q112,130 92,124 Z" fill="#f2b93a" opacity="0.8"/>')
save('balloon-duck', s, (0.5, 0.04))
s = Svg(40, 150)
s.add('<path d="M20,2 C34,22 6,40 20,60 C34,80 6,100 20,120 C30,134 18,144 20,148" fill="none" stroke="#8a7aa8" '
      'stroke-width="3" stroke-linecap="round"/>')
save('balloon-string', s, (0.5, 0.99))
s = Svg(200, 200)
for k in range(10):
    a = math.radians(k * 36 + 8)
    r0, r1 = 30, 90 if k % 2 else 70
    x0, y0, x1, y1 = 100 + r0 * math.cos(a), 100 + r0 * math.sin(a), 100 + r1 * math.cos(a), 100 + r1 * math.sin(a)
    s.add(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="#ffffff" stroke-width="10" '
          f'stroke-linecap="round"/><line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" '
          f'stroke="{("#ff8fb8", "#ffd36b", "#7fc8ff")[k % 3]}" stroke-width="6" stroke-linecap="round"/>')
save('balloon-burst', s)

with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({'scale': 1.0, 'sprites': dict(sorted(meta.items()))}, f, indent=1)
    f.write('\n')
print(len(meta), 'pictures')

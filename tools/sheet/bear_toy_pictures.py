#!/usr/bin/env python3
# Writes the pictures of the bears room's toys into one atlas: the balls machine with its button, cannon and dome of
# balls, the mini balls in their six colours, the grass bag and its hay, the scratcher with its rope post, platforms
# and hanging toy, the trampoline and the toy box; and the bears' own bed, a broad log bed with a patchwork quilt on
# which six bears sleep side by side. Every toy is saturated, lit from the upper left and outlined in a
# dark shade of its own colour. They are drawn at the pets' scale (200 pixels a rig unit), as the cats' toys are.
# Usage: bear_toy_pictures.py assets/art/bear_toys (after bear_pictures.py, whose atlas the mini balls join)
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, light  # noqa: E402

OUT = sys.argv[1]
PPU = 200
STROKE = 4.5
os.makedirs(OUT, exist_ok=True)
meta = {}

# The mini balls' colours, in the order of the pets' carried-ball attachments.
BALL_COLOURS = [('red', '#ff6b5e'), ('blue', '#5fb4ff'), ('yellow', '#ffd84a'), ('green', '#6fdc8c'),
                ('pink', '#ff8fcf'), ('purple', '#b08cff')]


# The mini balls go into the bears' own atlas: a ball a bear carries is part of its skin, and the balls rolling
# among the bears draw with them in one go.
BEARS = os.path.join(os.path.dirname(OUT.rstrip('/')), 'bear')
bear_meta = {}


def save(name, svg, pivot=(0.5, 0.5), folder=None):
    with open(os.path.join(folder or OUT, name + '.svg'), 'w') as f:
        f.write(svg.text())
    (bear_meta if folder else meta)[name] = {'pivot': [round(pivot[0], 4), round(pivot[1], 4)], 'ppu': PPU}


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


def shadow(name, w, h):
    s = Svg(w, h)
    s.defs.append('<radialGradient id="sh"><stop offset="0" stop-color="#5a4a3a" stop-opacity="0.34"/>'
                  '<stop offset="1" stop-color="#5a4a3a" stop-opacity="0"/></radialGradient>')
    s.add(f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" ry="{h / 2 - 2}" fill="url(#sh)"/>')
    save(name, s)


def ball(svg, cx, cy, r, color, width=3.5):
    shape(svg, ellipse(cx, cy, r, r), color, width,
          extra=f'<path d="M{cx - r},{cy - r * 0.2} Q{cx},{cy + r * 0.55} {cx + r},{cy - r * 0.2}" fill="none" '
          f'stroke="#ffffff" stroke-width="{r * 0.22:.1f}" opacity="0.8"/>',
          shine=ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18))


# ---------------------------------------------------------------- the mini balls, one per colour, and their shadow
for name, colour in BALL_COLOURS:
    s = Svg(44, 44)
    ball(s, 22, 22, 18, colour, 4)
    save('toyball-' + name, s, folder=BEARS)

# ---------------------------------------------------------------- balls machine: a round-shouldered box with a dome
shadow('toyballs-shadow', 260, 60)
part('toyballs-body', 200, 170, 'M20,30 Q20,8 44,8 H156 Q180,8 180,30 V140 Q180,162 156,162 H44 Q20,162 20,140 Z',
     '#ff9d5c', extra='<rect x="20" y="104" width="160" height="16" fill="#ffd36b"/><circle cx="52" cy="136" r="9" fill="#ffe6a0"/>'
     '<circle cx="148" cy="136" r="9" fill="#ffe6a0"/>', shine=rrect(34, 18, 70, 16, 8), pivot=(0.5, 0.05))
s = Svg(170, 130)
s.add(f'<path d="M10,124 Q10,10 85,10 Q160,10 160,124 Z" fill="#e9f6ff" opacity="0.6"/>')
# A heap of balls in rows that narrow towards the top of the dome.
rows = [6, 5, 4]
k = 0
for row, count in enumerate(rows):
    for i in range(count):
        name, colour = BALL_COLOURS[(k * 5 + row) % len(BALL_COLOURS)]
        k += 1
        ball(s, 85 + (i - (count - 1) / 2) * 23, 108 - row * 21, 11, colour, 2.5)
s.add(f'<path d="M10,124 Q10,10 85,10 Q160,10 160,124" fill="none" stroke="#4f95c8" stroke-width="5"/>')
s.add(f'<path d="M36,52 Q50,26 80,22" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
      f'opacity="0.8"/>')
save('toyballs-dome', s, (0.5, 0.04))
part('toyballs-cannon', 120, 70, 'M8,18 Q8,8 18,8 H96 Q104,8 106,2 H116 V68 H106 Q104,62 96,62 H18 Q8,62 8,52 Z',
     '#7cc8ff', extra='<rect x="60" y="8" width="14" height="54" fill="#ffd36b"/>', shine=rrect(16, 14, 60, 10, 5),
     pivot=(0.08, 0.5))
s = Svg(90, 60)
shape(s, rrect(10, 34, 70, 22, 8), '#c08cff', 4)
shape(s, 'M18,38 Q18,6 45,6 Q72,6 72,38 Z', '#ff5a6e', 4, shine=ellipse(34, 18, 10, 6))
save('toyballs-button', s, (0.5, 0.08))
s = Svg(70, 70)
for k in range(8):
    a = math.radians(k * 45)
    s.add(f'<line x1="{35 + 12 * math.cos(a):.1f}" y1="{35 + 12 * math.sin(a):.1f}" x2="{35 + 30 * math.cos(a):.1f}" '
          f'y2="{35 + 30 * math.sin(a):.1f}" stroke="#fff3a0" stroke-width="6" stroke-linecap="round"/>')
save('toyballs-puff', s)

# ---------------------------------------------------------------- grass bag: a burlap sack of hay, tied at the top
shadow('toygrassbag-shadow', 220, 50)
weave = ''.join(f'<line x1="0" y1="{y}" x2="220" y2="{y}" stroke="#b88a4e" stroke-width="2" opacity="0.35"/>'
                for y in range(20, 200, 14))
part('toygrassbag-sack', 190, 190, 'M30,40 Q20,60 16,120 Q12,182 95,184 Q178,182 174,120 Q170,60 160,40 Q95,58 30,40 Z',
     '#e8c27e', extra=weave + '<path d="M40,150 Q95,170 150,150" fill="none" stroke="#b88a4e" stroke-width="4"/>',
     shine=ellipse(60, 86, 18, 30), pivot=(0.5, 0.03))
part('toygrassbag-flap', 170, 70, 'M10,50 Q30,8 85,12 Q140,8 160,50 Q85,70 10,50 Z', '#d9ad66',
     extra=weave, shine=ellipse(55, 30, 22, 8), pivot=(0.5, 0.2))
s = Svg(180, 110)
for k in range(13):
    x = 18 + k * 12
    tip = 10 + (k * 37 % 30)
    s.add(f'<path d="M{x},104 Q{x - 10 + (k % 3) * 8},{60} {x + (k % 2) * 10 - 4},{tip}" fill="none" '
          f'stroke="{("#9bd35a", "#7cc243", "#c7e36b")[k % 3]}" stroke-width="8" stroke-linecap="round"/>')
s.add('<path d="M14,104 Q90,80 166,104 Z" fill="#7cc243" stroke="#4c8a24" stroke-width="4"/>')
save('toygrassbag-hay', s, (0.5, 0.05))
part('toygrassbag-tie', 70, 40, 'M8,20 Q20,4 35,18 Q50,4 62,20 Q50,36 35,22 Q20,36 8,20 Z', '#ff7a9c', 3.5)

# ---------------------------------------------------------------- scratcher: a rope post with two platforms
shadow('toyscratcher-shadow', 300, 60)
part('toyscratcher-base', 280, 70, rrect(6, 8, 268, 56, 26), '#a98bff', shine=rrect(26, 16, 110, 12, 6),
     pivot=(0.5, 0.1))
rope = ''.join(f'<path d="M0,{y} Q30,{y - 8} 60,{y}" fill="none" stroke="#b88a4e" stroke-width="4"/>'
               for y in range(6, 400, 12))
part('toyscratcher-post', 60, 360, rrect(4, 2, 52, 356, 14), '#f0cf8c', extra=rope, pivot=(0.5, 0.0))
part('toyscratcher-platform', 200, 60, rrect(6, 8, 188, 44, 20), '#ff9cc6', shine=rrect(22, 14, 80, 10, 5),
     extra='<rect x="6" y="38" width="188" height="14" fill="#e07aa8"/>', pivot=(0.5, 0.5))
s = Svg(60, 140)
s.add('<line x1="30" y1="0" x2="30" y2="96" stroke="#7a5aa8" stroke-width="5"/>')
shape(s, ellipse(30, 112, 22, 22), '#ffd84a', 4, shine=ellipse(22, 104, 7, 5),
      extra='<path d="M8,112 Q30,128 52,112" fill="none" stroke="#ff8f5a" stroke-width="5"/>')
save('toyscratcher-toy', s, (0.5, 1.0))
part('toyscratcher-cap', 110, 70, 'M8,60 Q8,14 55,10 Q102,14 102,60 Z', '#8fe3c3',
     extra='<circle cx="32" cy="22" r="12" fill="#6fcfa8"/><circle cx="78" cy="22" r="12" fill="#6fcfa8"/>',
     shine=ellipse(40, 30, 14, 8), pivot=(0.5, 0.1))

# ---------------------------------------------------------------- trampoline and toy box
s = Svg(300, 150)
for x in (40, 150, 260):
    shape(s, rrect(x - 9, 70, 18, 76, 8), '#7c8cff', 4)
shape(s, ellipse(150, 62, 142, 44), '#4fc3f7', 5, shine=ellipse(90, 48, 40, 10),
      extra='<ellipse cx="150" cy="66" rx="112" ry="30" fill="#3a4a8a"/>'
      '<ellipse cx="150" cy="66" rx="100" ry="24" fill="#5a6ac0"/>'
      '<path d="M80,64 Q150,48 220,64" fill="none" stroke="#8fa0ff" stroke-width="4" opacity="0.8"/>')
save('toytrampoline', s, (0.5, 0.03))
shadow('toytrampoline-shadow', 320, 60)
s = Svg(220, 190)
shape(s, rrect(14, 60, 192, 124, 18), '#ff8f5a', 5, shine=rrect(30, 74, 60, 14, 7),
      extra='<rect x="14" y="104" width="192" height="20" fill="#ffd36b"/>'
      '<circle cx="110" cy="114" r="22" fill="#ff5a6e" stroke="#a8283a" stroke-width="4"/>'
      '<path d="M98,112 L106,120 L122,104" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
shape(s, 'M8,64 Q8,30 40,26 H180 Q212,30 212,64 Z', '#ffb07a', 5, shine=ellipse(70, 40, 30, 7))
ball(s, 168, 22, 18, '#5fb4ff')
s.add('<path d="M40,28 L52,6 L62,26" fill="#ffd84a" stroke="#a8861a" stroke-width="3" stroke-linejoin="round"/>')
save('toybox', s, (0.5, 0.03))
shadow('toybox-shadow', 240, 50)

# ---------------------------------------------------------------- the bears' bed: six places on one broad quilt
# Seen from the front: a back of three round logs between two stout posts and a deep patchwork quilt before it, low
# enough for a bear to step up onto; the rig squashes the quilt to its height and puts the places along it.
BED_W = 1000
WOOD, WOOD_END = '#c98a55', '#f0c48c'
QUILT = ('#ff8f8f', '#8fd38a', '#ffd36b', '#9cc8ff')


def log(svg, x, y, w, h):
    """A round log lying across, its cut end showing its rings on the right."""
    shape(svg, rrect(x, y, w, h, h / 2), WOOD, STROKE, shine=rrect(x + 30, y + h * 0.18, w * 0.35, h * 0.18, 5),
          extra=f'<path d="M{x + 40},{y + h * 0.62} H{x + w * 0.45}" stroke="{dark(WOOD, 0.3)}" stroke-width="3" '
          f'opacity="0.5" stroke-linecap="round"/>')
    cx, cy, r = x + w - h / 2, y + h / 2, h / 2 - 3
    shape(svg, ellipse(cx, cy, r * 0.8, r), WOOD_END, 3.5,
          extra=f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.45}" ry="{r * 0.58}" fill="none" stroke="#c98a55" '
          f'stroke-width="3"/>')


s = Svg(BED_W, 300)
for x in (6, BED_W - 76):
    shape(s, rrect(x, 26, 70, 270, 30), WOOD, STROKE, shine=rrect(x + 14, 44, 12, 90, 6))
    shape(s, ellipse(x + 35, 30, 36, 26), WOOD_END, 4,
          extra=f'<ellipse cx="{x + 35}" cy="30" rx="20" ry="13" fill="none" stroke="#c98a55" stroke-width="3"/>')
for k, y in enumerate((70, 130, 190)):
    log(s, 70, y, BED_W - 140, 62)
# A honey-coloured paw carved in the middle log.
s.add(f'<g transform="translate({BED_W / 2},160)" fill="#ffd36b" stroke="#a8761a" stroke-width="3">'
      '<ellipse cx="0" cy="8" rx="20" ry="15"/><circle cx="-20" cy="-12" r="7"/><circle cx="-7" cy="-20" r="7"/>'
      '<circle cx="7" cy="-20" r="7"/><circle cx="20" cy="-12" r="7"/></g>')
save('bearbed-back', s, (0.5, 0.0))

s = Svg(BED_W - 90, 62)
patches = ''.join(f'<rect x="{x}" y="0" width="70" height="62" fill="{QUILT[(x // 70) % len(QUILT)]}"/>'
                  for x in range(0, BED_W, 70))
stitches = ''.join(f'<path d="M{x},6 V56" stroke="#ffffff" stroke-width="3" stroke-dasharray="6 6" opacity="0.8"/>'
                   for x in range(70, BED_W - 90, 70))
shape(s, 'M10,30 Q10,6 40,6 H{0} Q{1},6 {1},30 V44 Q{1},58 {0},58 H40 Q10,58 10,44 Z'.format(BED_W - 130, BED_W - 100),
      '#ff9cc2', STROKE, extra=patches + stitches + '<path d="M10,20 H900" stroke="#ffffff" stroke-width="6" '
      'opacity="0.45"/>')
save('bearbed-quilt', s, (0.5, 0.0))

part('bearbed-pillow', 140, 70, 'M14,36 Q10,10 40,10 L100,10 Q130,10 126,36 Q130,62 100,60 L40,60 Q10,62 14,36 Z',
     '#fff4d6', 4, extra='<path d="M28,36 L112,36" stroke="#ffd36b" stroke-width="4" stroke-dasharray="8 8"/>',
     shine=ellipse(44, 22, 16, 5))
shadow('bearbed-shadow', BED_W + 40, 90)

with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({'scale': 1.0, 'sprites': dict(sorted(meta.items()))}, f, indent=1)
    f.write('\n')
# Added to the bears' atlas, which bear_pictures.py writes first.
bear_file = os.path.join(BEARS, 'atlas.json')
with open(bear_file) as f:
    bears = json.load(f)
bears['sprites'].update(bear_meta)
bears['sprites'] = dict(sorted(bears['sprites'].items()))
with open(bear_file, 'w') as f:
    json.dump(bears, f, indent=1)
    f.write('\n')
print(len(meta) + len(bear_meta), 'pictures')

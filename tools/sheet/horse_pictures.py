#!/usr/bin/env python3
# Writes the horse pictures and the horses' eggs: every shape lit from the upper left, outlined in a dark shade of its
# own colour. The egg pictures join the cradle's atlas beside the other species' eggs.
# Usage: horse_pictures.py assets/art/horse assets/art/eggs
import json, math, os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, hexc, light, mix, rgb  # noqa: E402

OUT = sys.argv[1]
EGGS = sys.argv[2]
PPU = 200
STROKE = 4.5
os.makedirs(OUT, exist_ok=True)
os.makedirs(EGGS, exist_ok=True)
meta = {}
egg_meta = {}


def save(name, svg, pivot=(0.5, 0.5), folder=None, table=None):
    """Pivots count from the picture's lower left, as the rig does."""
    folder = folder or OUT
    table = meta if table is None else table
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(svg.text())
    table[name] = {"pivot": [round(pivot[0], 4), round(pivot[1], 4)], "ppu": PPU}


def pivot_px(svg, x, y):
    return (x / svg.w, 1 - y / svg.h)


def filled(svg, shape_d, color, extra='', stroke=True, pattern=None, gl=None, line=None):
    """A path lit from the upper left with an optional pattern clipped inside and the outline on top."""
    gl = gl or {}
    svg.add(f'<path d="{shape_d}" fill="{svg.lit(color, **gl)}"/>')
    if pattern:
        c = svg.clip(f'<path d="{shape_d}"/>')
        svg.add(f'<g clip-path="url(#{c})">{pattern}</g>')
    svg.add(extra)
    if stroke:
        svg.add(f'<path d="{shape_d}" fill="none" stroke="{line or dark(color)}" stroke-width="{STROKE}" '
                f'stroke-linejoin="round" stroke-linecap="round"/>')


def ellipse_d(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1,0 {cx + rx},{cy} A{rx},{ry} 0 1,0 {cx - rx},{cy} Z'


def capsule_d(x, y, w, h):
    r = w / 2
    return (f'M{x},{y + r} A{r},{r} 0 0,1 {x + w},{y + r} L{x + w},{y + h - r} '
            f'A{r},{r} 0 0,1 {x},{y + h - r} Z')


def star_path(x, y, R, r, fill, op=1.0, stroke=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rad = R if i % 2 == 0 else r
        pts.append(f'{x + rad * math.cos(a):.2f},{y + rad * math.sin(a):.2f}')
    st = f' stroke="{stroke}" stroke-width="2" stroke-linejoin="round"' if stroke else ''
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" opacity="{op}"{st}/>'


RAINBOW = ['#ff8fb8', '#ffb86b', '#ffe27a', '#8fe3a0', '#7fc8ff', '#b79cff']

# ---------------------------------------------------------------- breeds
# coat: the body; cream: belly and socks; muzzle: the nose; mane: mane and tail hair; mark: the pattern.
BREEDS = {
    'zebraHorse': dict(fur='#fbfaff', cream='#ffffff', muzzle='#f6c2d6', mane='#9b7fe6', mark='#5b4a8c',
                       hoof='#6a5a9a', eye='blue', pattern='stripes', ear='round', tail='tuft', mane_kind='mohawk'),
    'gazelleHorse': dict(fur='#e9b27a', cream='#fff2df', muzzle='#fbe1c4', mane='#a8683a', mark='#8a5230',
                         hoof='#6e4a30', eye='amber', pattern='flank', ear='long', tail='flick', mane_kind='none'),
    'giraffeHorse': dict(fur='#f8d27a', cream='#fff3cf', muzzle='#f7e0b0', mane='#b0672e', mark='#c47a3a',
                         hoof='#7a4a2a', eye='green', pattern='patches', ear='round', tail='thin', mane_kind='short'),
    'donkeyHorse': dict(fur='#aab0c4', cream='#f2f2f8', muzzle='#f4f2f8', mane='#5e6278', mark='#6e7490',
                        hoof='#4e5268', eye='gold', pattern='cross', ear='donkey', tail='thin', mane_kind='brush'),
    'alpacaHorse': dict(fur='#fff1dc', cream='#fffaf0', muzzle='#f7dcc4', mane='#f4d6b6', mark='#e8c49c',
                        hoof='#9a7656', eye='brown', pattern='wool', ear='banana', tail='puff', mane_kind='wool'),
    'specialHorse': dict(fur='#fdf4ff', cream='#ffffff', muzzle='#ffd2ec', mane='#c99cff', mark='#ff9fe0',
                         hoof='#b48ce8', eye='magic', pattern='stars', ear='round', tail='rainbow',
                         mane_kind='rainbow'),
}
EYES = {'blue': '#4a8cea', 'amber': '#d9822e', 'green': '#3fb37a', 'gold': '#c9a83c', 'brown': '#9a5a34',
        'magic': '#ff6fd2'}


def pattern_marks(kind, b, w, h, seed, area='body'):
    """The breed's coat pattern inside a w by h picture."""
    mark = b['mark']
    s = []
    r = random.Random(seed)
    if kind == 'stripes':
        if area == 'body':
            for x in (0.18, 0.34, 0.5, 0.66, 0.82):
                X = x * w
                s.append(f'<path d="M{X - 7},-4 Q{X + 8},{h * 0.3} {X - 3},{h * 0.62} Q{X + 3},{h * 0.32} '
                         f'{X + 8},-4 Z" fill="{mark}"/>')
        elif area == 'neck':
            for y in (0.2, 0.42, 0.64):
                s.append(f'<path d="M-4,{y * h} Q{w * 0.4},{y * h - 6} {w * 0.75},{y * h + 4} Q{w * 0.4},'
                         f'{y * h + 6} -4,{y * h + 10} Z" fill="{mark}"/>')
        elif area == 'head':
            for dx in (-16, 0, 16):
                s.append(f'<path d="M{w * 0.4 + dx - 6},4 Q{w * 0.4 + dx},{h * 0.24} {w * 0.4 + dx + 6},4 Z" '
                         f'fill="{mark}"/>')
            for k in range(2):
                y = h * (0.36 + k * 0.12)
                s.append(f'<path d="M-2,{y - 5} L{w * 0.13},{y} L-2,{y + 5} Z" fill="{mark}"/>')
        else:
            for y in (0.3, 0.55, 0.8):
                s.append(f'<rect x="0" y="{y * h - 3.5}" width="{w}" height="7" rx="3" fill="{mark}"/>')
    elif kind == 'patches':
        n = {'body': 10, 'neck': 5, 'head': 3, 'leg': 2, 'tail': 1}[area]
        for i in range(n):
            x, y = w * r.uniform(0.1, 0.9), h * r.uniform(0.1, 0.65 if area == 'body' else 0.85)
            if area == 'head':
                y = h * r.uniform(0.1, 0.3)
            rr = r.uniform(6, 10) if area in ('body', 'neck') else 4.5
            pts = []
            for k in range(6):
                a = k * math.pi / 3 + r.uniform(-0.3, 0.3)
                q = rr * r.uniform(0.8, 1.15)
                pts.append(f'{x + q * math.cos(a):.1f},{y + q * math.sin(a):.1f}')
            s.append(f'<polygon points="{" ".join(pts)}" fill="{mark}" stroke="{mark}" stroke-width="3" '
                     f'stroke-linejoin="round"/>')
    elif kind == 'flank' and area == 'body':
        s.append(f'<path d="M{w * 0.12},{h * 0.52} Q{w * 0.5},{h * 0.44} {w * 0.9},{h * 0.5} L{w * 0.9},{h * 0.58} '
                 f'Q{w * 0.5},{h * 0.52} {w * 0.12},{h * 0.6} Z" fill="{mark}" opacity="0.85"/>')
    elif kind == 'cross' and area == 'body':
        s.append(f'<path d="M0,{h * 0.12} Q{w * 0.5},{h * 0.02} {w},{h * 0.14}" fill="none" stroke="{mark}" '
                 f'stroke-width="6" opacity="0.7"/>')
    elif kind == 'wool':
        n = {'body': 14, 'neck': 6, 'head': 0, 'leg': 0, 'tail': 2}[area]
        for i in range(n):
            x, y = w * r.uniform(0.1, 0.9), h * r.uniform(0.1, 0.7)
            s.append(f'<path d="M{x - 7},{y} q3,-6 7,0 q4,-6 7,0" fill="none" stroke="{mark}" stroke-width="2.5" '
                     f'stroke-linecap="round" opacity="0.8"/>')
    elif kind == 'stars':
        s.append(f'<ellipse cx="{w * 0.3}" cy="{h * 0.35}" rx="{w * 0.28}" ry="{h * 0.2}" fill="#ffc8f0" '
                 f'opacity="0.45"/>')
        s.append(f'<ellipse cx="{w * 0.72}" cy="{h * 0.25}" rx="{w * 0.2}" ry="{h * 0.15}" fill="#b8e6ff" '
                 f'opacity="0.45"/>')
        n = {'body': 6, 'neck': 2, 'head': 0, 'leg': 1, 'tail': 1}[area]
        for i in range(n):
            x, y = w * r.uniform(0.12, 0.88), h * r.uniform(0.12, 0.6)
            s.append(star_path(x, y, 4.5, 1.9, '#ffe9a8', 1))
    return ''.join(s)


def body_sprite(name, b, slim=False):
    W, H = 156, 96
    svg = Svg(W, H)
    if slim:  # sloping back: high withers, low rump
        d = 'M18,54 C14,30 36,20 70,20 C100,18 130,12 140,36 C146,56 132,84 90,84 C56,86 22,80 18,54 Z'
    else:
        d = 'M16,50 C12,24 40,14 78,14 C112,14 144,24 142,50 C142,74 118,84 78,84 C40,84 18,76 16,50 Z'
    pat = pattern_marks(b['pattern'], b, W, H, sum(map(ord, name)) % 1000, 'body')
    belly = f'<ellipse cx="84" cy="82" rx="46" ry="20" fill="{b["cream"]}"/>'
    if b['pattern'] == 'wool':
        belly = ''
    filled(svg, d, b['fur'], pattern=pat + belly, line=dark(b['mark'] if b['pattern'] == 'stripes' else b['fur']))
    if b['pattern'] == 'wool':  # scalloped fleece edge
        scallop = ''.join(f'<circle cx="{x}" cy="{y}" r="9" fill="{light(b["fur"], 0.3)}" stroke="{dark(b["fur"], 0.35)}" '
                          f'stroke-width="3"/>' for x, y in ((26, 70), (44, 80), (64, 84), (86, 85), (108, 83),
                                                             (126, 74), (20, 44), (30, 24)))
        svg.add(scallop)
    save(name, svg, (0.5, 0.5))


def neck_sprite(name, b, kind='plain'):
    # The neck rises from inside the body (the pivot) forward and up into the head. A 'tall' neck (the alpaca's) is
    # longer; a 'giraffe' neck is longer still and slender, for the giraffe whose head rides high on it.
    W, H = {'plain': (84, 118), 'tall': (84, 150), 'giraffe': (76, 196)}[kind]
    svg = Svg(W, H)
    base = H - 22
    if kind == 'giraffe':
        d = (f'M10,{base + 14} C10,{base - 50} 24,{base - 120} 30,20 C34,4 62,4 64,20 C66,{base - 120} 66,{base - 50} '
             f'72,{base + 14} Z')
    elif kind == 'tall':
        d = (f'M12,{base + 14} C12,{base - 40} 28,{base - 90} 36,{20} C40,4 70,4 72,{20} C74,{base - 90} 72,{base - 40} '
             f'76,{base + 14} Z')
    else:
        d = (f'M8,{base + 14} C6,{base - 40} 22,{base - 64} 30,20 C34,4 72,4 74,20 C76,{base - 50} 78,{base - 30} '
             f'80,{base + 14} Z')
    pat = pattern_marks(b['pattern'], b, W, H, sum(map(ord, name)) % 555, 'neck')
    throat = f'<path d="M{W * 0.72},{H} C{W * 0.76},{H * 0.5} {W * 0.8},{H * 0.3} {W * 0.84},0 L{W},0 L{W},{H} Z" ' \
             f'fill="{b["cream"]}" opacity="0.8"/>'
    filled(svg, d, b['fur'], pattern=pat + throat, line=dark(b['mark'] if b['pattern'] == 'stripes' else b['fur']))
    save(name, svg, pivot_px(svg, W / 2, base))


HEAD_W, HEAD_H = 164, 146
CRANIUM = (70, 64, 62, 58)
MUZZLE = (102, 108, 46, 31)


def head_sprite(name, b):
    svg = Svg(HEAD_W, HEAD_H)
    cx, cy, rx, ry = CRANIUM
    d = ellipse_d(cx, cy, rx, ry)
    pat = pattern_marks(b['pattern'], b, HEAD_W, HEAD_H, sum(map(ord, name)) % 997, 'head')
    line = dark(b['mark'] if b['pattern'] == 'stripes' else b['fur'])
    filled(svg, d, b['fur'], pattern=pat, line=line)
    if b['pattern'] == 'stars':
        svg.add(star_path(58, 30, 9, 3.8, '#fff4a8', 1, '#e2a52c'))
    if b['pattern'] == 'cross':  # a pale ring round the donkey's eyes
        svg.add(f'<ellipse cx="80" cy="66" rx="44" ry="22" fill="{b["cream"]}" opacity="0.35"/>')
    if name.startswith('gazelle'):  # the gazelle's face stripes
        svg.add(f'<path d="M40,40 Q60,70 82,88" fill="none" stroke="{light(b["cream"], 0.2)}" stroke-width="9" '
                f'stroke-linecap="round" opacity="0.9"/>')
    mx, my, mrx, mry = MUZZLE
    md = ellipse_d(mx, my, mrx, mry)
    filled(svg, md, b['muzzle'], gl=dict(cx=0.35, cy=0.2, hi=0.5), line=dark(b['muzzle'], 0.42))
    for nx, ny, s in ((90, 100, 1), (118, 98, 1.15)):
        svg.add(f'<ellipse cx="{nx}" cy="{ny}" rx="{4 * s}" ry="{5.5 * s}" fill="{dark(b["muzzle"], 0.45)}" '
                f'transform="rotate(-15 {nx} {ny})"/>')
    svg.add(f'<ellipse cx="{mx - 16}" cy="{my - 18}" rx="12" ry="5" fill="#ffffff" opacity="0.55"/>')
    save(name, svg, pivot_px(svg, cx, cy))


def ear_sprite(name, b):
    kind = b['ear']
    W, H = {'round': (48, 72), 'long': (44, 88), 'donkey': (52, 118), 'banana': (42, 104)}[kind]
    svg = Svg(W, H)
    cx = W / 2
    half = W / 2 - 5
    if kind == 'banana':
        d = (f'M{cx - half},{H - 4} C{cx - half - 4},{H * 0.5} {cx - half + 2},{12} {cx + 4},{6} '
             f'C{cx + half + 2},{10} {cx + half - 4},{H * 0.5} {cx + half},{H - 4} Z')
    else:
        tip = 5
        d = (f'M{cx - half},{H - 4} C{cx - half - 3},{H * 0.45} {cx - 6},{tip + 6} {cx},{tip} '
             f'C{cx + 6},{tip + 6} {cx + half + 3},{H * 0.45} {cx + half},{H - 4} Z')
    inner = (f'M{cx - half + 8},{H - 6} C{cx - half + 6},{H * 0.5} {cx - 4},{tip_y(kind, H)} {cx},{tip_y(kind, H) - 2} '
             f'C{cx + 4},{tip_y(kind, H)} {cx + half - 6},{H * 0.5} {cx + half - 8},{H - 6} Z')
    inner_c = '#ffc2d6' if b['pattern'] != 'stars' else '#ffd6f6'
    extra = f'<path d="{inner}" fill="{inner_c}"/>'
    if kind == 'donkey':
        tip_c = svg.clip(f'<path d="{d}"/>')
        extra += f'<g clip-path="url(#{tip_c})"><path d="M0,0 L{W},0 L{W},22 Q{cx},8 0,22 Z" ' \
                 f'fill="{dark(b["fur"], 0.35)}"/></g>'
    filled(svg, d, b['fur'], extra=extra, line=dark(b['mark'] if b['pattern'] == 'stripes' else b['fur']))
    save(name, svg, (0.5, 0.1))


def tip_y(kind, H):
    return {'round': 22, 'long': 24, 'donkey': 30, 'banana': 26}[kind]


def leg_sprite(name, b, w, h):
    W, H = w + 8, h + 8
    svg = Svg(W, H)
    d = capsule_d(4, 4, w, h)
    pat = pattern_marks(b['pattern'], b, W, H, sum(map(ord, name)) % 991, 'leg')
    line = dark(b['mark'] if b['pattern'] == 'stripes' else b['fur'])
    filled(svg, d, b['fur'], pattern=pat, line=line)
    save(name, svg, (0.5, 1 - (4 + w / 2) / H))


def hoof_sprite(name, b):
    # A round foal's hoof with a pale sock above it; the pivot is where the shin ends.
    W, H = 38, 40
    svg = Svg(W, H)
    sock = capsule_d(8, 2, 22, 24)
    sock_c = b['cream'] if b['pattern'] not in ('wool',) else light(b['fur'], 0.2)
    filled(svg, sock, sock_c, line=dark(sock_c, 0.4))
    d = 'M5,36 C4,24 10,20 19,20 C28,20 34,24 33,36 C33,38 31,39 29,39 L9,39 C7,39 5,38 5,36 Z'
    filled(svg, d, b['hoof'], extra=f'<path d="M10,25 Q19,22 28,25" fill="none" stroke="{light(b["hoof"], 0.45)}" '
                                   f'stroke-width="2.5" stroke-linecap="round"/>')
    save(name, svg, pivot_px(svg, 19, 12))


def hair_strand(svg, x0, y0, length, width, color, bend=0.0, pattern='', stroke=True):
    # A lock of hair lying along +x from (x0, y0): round at the root, tapering to a soft point.
    d = (f'M{x0},{y0 - width / 2} C{x0 + length * 0.5},{y0 - width * 0.7 + bend} {x0 + length * 0.85},'
         f'{y0 - width * 0.2 + bend} {x0 + length},{y0 + bend * 1.2} C{x0 + length * 0.8},{y0 + width * 0.5 + bend} '
         f'{x0 + length * 0.45},{y0 + width * 0.75 + bend * 0.5} {x0},{y0 + width / 2} '
         f'A{width / 2},{width / 2} 0 0,1 {x0},{y0 - width / 2} Z')
    filled(svg, d, color, pattern=pattern or None, stroke=stroke, gl=dict(cx=0.3, cy=0.15, r=1.0))
    return d


def tail_sprites(prefix, b):
    kind = b['tail']
    hair = b['mane']
    # The dock: a short piece of coat where the tail leaves the body.
    W, H = 56, 30
    svg = Svg(W, H)
    t = 18
    d = (f'M{4 + t / 2},{15 - t / 2} L{44},{15 - t / 2 + 2} A{t / 2 - 2},{t / 2 - 2} 0 0,1 {44},{15 + t / 2 - 2} '
         f'L{4 + t / 2},{15 + t / 2} A{t / 2},{t / 2} 0 0,1 {4 + t / 2},{15 - t / 2} Z')
    filled(svg, d, b['fur'], line=dark(b['mark'] if b['pattern'] == 'stripes' else b['fur']))
    save(f'{prefix}-tail1', svg, pivot_px(svg, 4 + t / 2, 15))
    for i in (2, 3):
        W, H = 64, 44
        svg = Svg(W, H)
        if kind in ('thin', 'tuft', 'flick'):
            w = 14 - (i - 2) * 2
            d = capsule_d(0, 0, 1, 1)
            d = (f'M8,{22 - w / 2} L52,{22 - w / 2 + 1} A{w / 2 - 1},{w / 2 - 1} 0 0,1 52,{22 + w / 2 - 1} '
                 f'L8,{22 + w / 2} A{w / 2},{w / 2} 0 0,1 8,{22 - w / 2} Z')
            if kind == 'flick' and i == 3:
                svg.add('')
            filled(svg, d, b['fur'], pattern=pattern_marks(b['pattern'], b, W, H, i, 'tail'),
                   line=dark(b['mark'] if b['pattern'] == 'stripes' else b['fur']))
        elif kind == 'puff':
            for k, (x, y, rr) in enumerate(((16, 22, 13), (32, 20, 15), (46, 23, 13))):
                filled(svg, ellipse_d(x, y, rr, rr), light(b['fur'], 0.1) if k % 2 else b['fur'])
        else:
            colors = RAINBOW if kind == 'rainbow' else [hair, light(hair, 0.2), dark(hair, 0.15)]
            hair_strand(svg, 8, 22, 54, 26, hair if kind != 'rainbow' else '#f7c6ff',
                        pattern=''.join(f'<path d="M0,{10 + k * 5} Q32,{6 + k * 6} 64,{16 + k * 3}" fill="none" '
                                        f'stroke="{c}" stroke-width="5" opacity="0.9"/>'
                                        for k, c in enumerate(colors)))
        save(f'{prefix}-tail{i}', svg, pivot_px(svg, 8, 22))
    # The tip: a tuft or a flowing end of hair.
    W, H = 76, 60
    svg = Svg(W, H)
    if kind in ('thin', 'tuft'):
        c = hair if kind == 'thin' else b['mark']
        for k, (dy, ln, bend) in enumerate(((-4, 44, -3), (4, 44, 3), (0, 54, 0))):
            hair_strand(svg, 10, 30 + dy, ln, 22, c if k < 2 else light(c, 0.12), bend=bend)
    elif kind == 'flick':
        hair_strand(svg, 8, 30, 30, 18, dark(b['mark'], 0.2))
    elif kind == 'puff':
        filled(svg, ellipse_d(24, 30, 16, 15), light(b['fur'], 0.15))
    else:
        colors = RAINBOW if kind == 'rainbow' else [hair, light(hair, 0.2), dark(hair, 0.15)]
        for k, (dy, ln, bend, c) in enumerate(((-10, 52, -10, colors[1]), (10, 50, 10, colors[4 % len(colors)]),
                                                (0, 62, 0, colors[0]))):
            hair_strand(svg, 8, 30 + dy, ln, 22, c if kind == 'rainbow' else hair, bend=bend)
        if kind == 'rainbow':
            svg.add(star_path(58, 26, 8, 3.4, '#fff4a8', 1, '#e2a52c'))
    save(f'{prefix}-tailTip', svg, pivot_px(svg, 10, 30))


def mane_sprite(name, b):
    """The crest of mane along the back of the neck, from the crown down to the withers."""
    kind = b['mane_kind']
    W, H = 90, 150
    svg = Svg(W, H)
    hair = b['mane']
    if kind == 'mohawk':  # the zebra's upright brush, striped dark and light
        d = 'M40,8 C62,4 76,18 70,30 L60,60 L52,96 L38,136 C24,138 14,132 16,120 L24,84 L28,46 C26,24 28,10 40,8 Z'
        stripes = ''.join(f'<path d="M0,{y} L{W},{y - 14} L{W},{y - 6} L0,{y + 8} Z" fill="{b["mark"]}"/>'
                          for y in (24, 48, 72, 96, 120))
        filled(svg, d, hair, pattern=stripes)
    elif kind == 'brush':  # the donkey's short standing mane
        d = 'M44,14 C58,12 66,22 60,34 L50,70 L40,110 L30,138 C22,138 18,132 20,124 L26,86 L30,48 C30,28 34,16 44,14 Z'
        filled(svg, d, hair)
    elif kind == 'short':
        d = 'M46,18 C58,16 64,26 58,36 L50,70 L42,108 L34,134 C26,136 22,130 24,122 L30,84 L34,48 C34,30 38,20 46,18 Z'
        filled(svg, d, hair, extra=''.join(f'<path d="M{52 - k * 4},{30 + k * 22} l-10,4" stroke="{dark(hair, 0.3)}" '
                                           f'stroke-width="3" stroke-linecap="round"/>' for k in range(5)))
    elif kind == 'wool':  # a woolly topknot falling down the neck
        for k, (x, y, r) in enumerate(((44, 24, 20), (56, 40, 16), (32, 46, 18), (40, 72, 17), (30, 98, 16),
                                       (24, 122, 15))):
            filled(svg, ellipse_d(x, y, r, r * 0.9), light(hair, 0.1) if k % 2 else hair)
    elif kind == 'rainbow':  # flowing locks of every colour
        for k, c in enumerate(RAINBOW):
            x = 62 - k * 6
            d = (f'M{x},{6 + k * 4} C{x + 20},{30 + k * 6} {x - 4},{70 + k * 8} {x - 26},{112 + k * 5} '
                 f'C{x - 34},{126 + k * 3} {x - 42},{126} {x - 44},{116} C{x - 30},{84} {x - 20},{44} {x - 12},{16 + k * 3} '
                 f'C{x - 8},{6 + k * 3} {x - 4},{4 + k * 4} {x},{6 + k * 4} Z')
            filled(svg, d, c, line=dark(c, 0.4))
        svg.add(star_path(60, 18, 7, 3, '#ffffff', 0.95))
    else:
        svg.add('<rect width="4" height="4" fill="#ffffff" opacity="0.004"/>')
    save(name, svg, pivot_px(svg, 54, 24))


def forelock_sprite(name, b):
    kind = b['mane_kind']
    W, H = 80, 60
    svg = Svg(W, H)
    hair = b['mane']
    if kind == 'rainbow':
        for k, c in enumerate(RAINBOW[:4]):
            hair_strand(svg, 12 + k * 8, 14 + k * 3, 44 - k * 4, 18, c, bend=14 + k * 2)
    elif kind == 'wool':
        for k, (x, y, r) in enumerate(((24, 30, 17), (42, 24, 19), (58, 32, 15))):
            filled(svg, ellipse_d(x, y, r, r * 0.9), light(hair, 0.12) if k % 2 else hair)
    elif kind == 'mohawk':
        hair_strand(svg, 14, 18, 46, 20, hair, bend=18,
                    pattern=f'<rect x="30" y="0" width="7" height="60" fill="{b["mark"]}"/>')
    else:
        hair_strand(svg, 14, 18, 40, 18, hair, bend=16)
    save(name, svg, pivot_px(svg, 36, 26))


def horns_sprite(name, kind, b):
    if kind == 'unicorn':
        W, H = 40, 84
        svg = Svg(W, H)
        d = 'M20,4 L34,76 Q20,84 6,76 Z'
        bands = ''.join(f'<path d="M0,{y} L40,{y - 10}" stroke="#f2a8dc" stroke-width="4"/>' for y in (30, 48, 66))
        filled(svg, d, '#fff3b0', pattern=bands, line='#c9902c')
        svg.add(f'<circle cx="20" cy="6" r="5" fill="#ffffff" opacity="0.9"/>')
        save(name, svg, (0.5, 0.06))
    elif kind == 'gazelle':  # two ringed horns curving back
        W, H = 80, 96
        svg = Svg(W, H)
        for dx, c in ((-10, '#6e5a4a'), (8, '#8e7866')):
            d = (f'M{36 + dx},{92} C{30 + dx},{60} {34 + dx},{30} {18 + dx},{6} C{28 + dx},{10} {48 + dx},{34} '
                 f'{50 + dx},{92} Z')
            rings = ''.join(f'<path d="M0,{y} L80,{y + 6}" stroke="{dark(c, 0.35)}" stroke-width="3"/>'
                            for y in (40, 54, 68, 82))
            filled(svg, d, c, pattern=rings)
        save(name, svg, (0.5, 0.06))
    else:  # the giraffe's ossicones, knobbed
        W, H = 72, 56
        svg = Svg(W, H)
        for x in (20, 50):
            filled(svg, capsule_d(x - 7, 14, 14, 40), b['fur'])
            filled(svg, ellipse_d(x, 14, 10, 10), b['mane'])
        save(name, svg, (0.5, 0.08))


def breed_pictures(breed, b):
    p = breed
    tall = breed in ('giraffeHorse', 'alpacaHorse')
    body_sprite(f'{p}-body', b, slim=tall)
    neck_sprite(f'{p}-neck', b, 'giraffe' if breed == 'giraffeHorse' else 'tall' if tall else 'plain')
    head_sprite(f'{p}-head', b)
    ear_sprite(f'{p}-ear', b)
    leg_sprite(f'{p}-thigh', b, 30, 48)
    leg_sprite(f'{p}-shin', b, 24, 42)
    hoof_sprite(f'{p}-hoof', b)
    tail_sprites(p, b)
    mane_sprite(f'{p}-mane', b)
    forelock_sprite(f'{p}-forelock', b)


for breed, b in BREEDS.items():
    breed_pictures(breed, b)
horns_sprite('specialHorse-horn', 'unicorn', BREEDS['specialHorse'])
horns_sprite('gazelleHorse-horns', 'gazelle', BREEDS['gazelleHorse'])
horns_sprite('giraffeHorse-horns', 'giraffe', BREEDS['giraffeHorse'])


# ---------------------------------------------------------------- the face, shared by every breed
def eyes_sprite():
    W, H = 100, 58
    svg = Svg(W, H)
    for cx, rx in ((27, 18), (73, 21)):
        svg.add(f'<ellipse cx="{cx}" cy="29" rx="{rx}" ry="24" fill="#fffdfb" stroke="#54466a" stroke-width="3"/>')
    # Lashes at the outer corners.
    svg.add('<path d="M10,16 L3,11 M13,11 L8,5 M92,16 L99,11 M88,11 L93,5" stroke="#54466a" stroke-width="3" '
            'stroke-linecap="round"/>')
    save('horse-eyes', svg, (0.5, 0.5))


def iris_sprite(name, color):
    W, H = 100, 58
    svg = Svg(W, H)
    for cx, rx in ((27, 13), (73, 15.5)):
        i = svg.gid()
        svg.defs.append(f'<linearGradient id="{i}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#231a30"/>'
                        f'<stop offset="0.5" stop-color="{dark(color, 0.5)}"/><stop offset="1" '
                        f'stop-color="{light(color, 0.25)}"/></linearGradient>')
        svg.add(f'<ellipse cx="{cx}" cy="31" rx="{rx}" ry="19" fill="url(#{i})"/>')
        svg.add(f'<ellipse cx="{cx}" cy="29" rx="{rx * 0.52}" ry="13" fill="#1b1424"/>')
        if name.endswith('magic'):
            svg.add(star_path(cx - rx * 0.3, 20, 7.5, 3.2, '#ffffff'))
        else:
            svg.add(f'<ellipse cx="{cx - rx * 0.32}" cy="19" rx="{rx * 0.38}" ry="7" fill="#ffffff"/>')
        svg.add(f'<circle cx="{cx + rx * 0.4}" cy="40" r="3.6" fill="#ffffff" opacity="0.95"/>')
    save(name, svg, (0.5, 0.5))


def lids():
    W, H = 104, 62
    for kind in ('closed', 'half', 'happy', 'angry', 'sad'):
        svg = Svg(W, H)
        for cx, rx in ((29, 20), (75, 23)):
            x0, x1 = cx - rx - 1, cx + rx + 1
            top = 3
            inner = x1 if cx < 50 else x0
            outer = x0 if cx < 50 else x1
            if kind == 'closed':
                fill = f'M{x0},{H} L{x0},{top + 10} C{x0},{top} {x1},{top} {x1},{top + 10} L{x1},{H} Z'
                lash = f'M{x0 + 3},30 Q{cx},43 {x1 - 3},30'
            elif kind == 'half':
                fill = f'M{x0},29 C{x0},{top} {x1},{top} {x1},29 Q{cx},25 {x0},29 Z'
                lash = f'M{x0 + 2},28.5 Q{cx},25 {x1 - 2},28.5'
            elif kind == 'happy':
                # The lid covers just the eye, so that no square of fur shows round a smiling eye.
                svg.add(f'<ellipse cx="{cx}" cy="{H / 2}" rx="{rx + 1}" ry="{H / 2 - 4}" fill="#ffffff"/>')
                svg.add(f'<path d="M{x0 + 3},37 Q{cx},17 {x1 - 3},37" fill="none" stroke="#54466a" stroke-width="4.5" '
                        f'stroke-linecap="round"/>')
                continue
            elif kind == 'angry':
                fill = f'M{outer},{top + 4} L{inner},{top} L{inner},24 L{outer},13 Z'
                lash = f'M{outer},13 L{inner},24'
            else:
                fill = f'M{outer},{top} L{inner},{top} L{inner},13 L{outer},22 Z'
                lash = f'M{outer},22 L{inner},13'
            svg.add(f'<path d="{fill}" fill="#ffffff"/>')
            svg.add(f'<path d="{lash}" fill="none" stroke="#54466a" stroke-width="4" stroke-linecap="round"/>')
        save(f'horse-lids-{kind}', svg, (0.5, 0.5))


def mouths():
    W, H = 52, 38
    ink = '#6b3a50'
    inside = '#c2475e'
    tongue = '#ff8fa3'
    teeth = '#ffffff'
    defs = {
        'smile': f'<path d="M12,12 Q26,24 40,12" fill="none" stroke="{ink}" stroke-width="3.2" stroke-linecap="round"/>',
        'open': f'<path d="M12,10 Q26,13 40,10 Q38,28 26,29 Q14,28 12,10 Z" fill="{inside}" stroke="{ink}" '
                f'stroke-width="2.6" stroke-linejoin="round"/><path d="M17,22 Q26,17 35,22 Q31,28 26,28 Q21,28 17,22 Z" '
                f'fill="{tongue}"/>',
        'wide': f'<path d="M8,6 Q26,10 44,6 Q44,34 26,35 Q8,34 8,6 Z" fill="{inside}" stroke="{ink}" stroke-width="2.6" '
                f'stroke-linejoin="round"/><path d="M13,27 Q26,18 39,27 Q34,34 26,34 Q18,34 13,27 Z" fill="{tongue}"/>'
                f'<rect x="17" y="7.5" width="18" height="5" rx="2" fill="{teeth}"/>',
        'chew': f'<path d="M14,13 Q26,22 38,13" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>'
                f'<path d="M30,16 l8,-6 M33,19 l9,-3" stroke="#7cc45a" stroke-width="3" stroke-linecap="round"/>',
        'frown': f'<path d="M14,22 Q26,11 38,22" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>',
        'o': f'<ellipse cx="26" cy="18" rx="7" ry="9" fill="{inside}" stroke="{ink}" stroke-width="2.6"/>',
        'tongue': f'<path d="M12,12 Q26,22 40,12" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>'
                  f'<path d="M21,16 L31,16 L31,27 Q26,34 21,27 Z" fill="{tongue}" stroke="{ink}" stroke-width="2.2" '
                  f'stroke-linejoin="round"/>',
        'flat': f'<path d="M16,15 Q26,17 36,15" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>',
        'lap': f'<path d="M13,9 Q26,12 39,9 Q37,21 26,22 Q15,21 13,9 Z" fill="{inside}" stroke="{ink}" stroke-width="2.4"/>'
               f'<path d="M20,16 L32,16 L32,31 Q26,37 20,31 Z" fill="{tongue}" stroke="{ink}" stroke-width="2.2"/>',
    }
    for k, v in defs.items():
        svg = Svg(W, H)
        svg.add(v)
        save(f'horse-mouth-{k}', svg, (0.5, 0.72))


def misc():
    svg = Svg(110, 26)
    svg.add('<ellipse cx="22" cy="13" rx="14" ry="8.5" fill="#ff8fb0" opacity="0.55"/>'
            '<ellipse cx="86" cy="13" rx="15" ry="8.5" fill="#ff8fb0" opacity="0.55"/>')
    save('horse-cheeks', svg, (0.5, 0.5))
    i = Svg(150, 30)
    i.defs.append('<radialGradient id="s"><stop offset="0" stop-color="#3a2a48" stop-opacity="0.32"/>'
                  '<stop offset="1" stop-color="#3a2a48" stop-opacity="0"/></radialGradient>')
    i.add('<ellipse cx="75" cy="15" rx="73" ry="13" fill="url(#s)"/>')
    save('horse-shadow', i, (0.5, 0.5))
    a = Svg(220, 220)
    a.defs.append('<radialGradient id="a"><stop offset="0" stop-color="#ffe0fb" stop-opacity="0.7"/>'
                  '<stop offset="0.6" stop-color="#d8c0ff" stop-opacity="0.3"/><stop offset="1" stop-color="#c9b0ff" '
                  'stop-opacity="0"/></radialGradient>')
    a.add('<circle cx="110" cy="110" r="108" fill="url(#a)"/>')
    save('horse-aura', a, (0.5, 0.5))
    s = Svg(32, 32)
    s.add(star_path(16, 16, 14, 5, '#fff8c8', 1, '#f0b83c'))
    save('horse-sparkle', s, (0.5, 0.5))
    # A feathered wing, lying back from its root at the shoulder.
    for name, tint in (('horse-wing', '#ffffff'), ('horse-wingFar', '#efe4ff')):
        w = Svg(130, 96)
        d = ('M10,14 C40,2 90,4 122,18 C118,28 110,30 104,30 C112,38 108,46 98,46 C104,56 96,64 84,62 '
             'C88,72 78,80 66,76 C62,86 48,88 40,80 C24,78 8,56 6,36 C5,26 6,18 10,14 Z')
        feathers = ''.join(f'<path d="M{20 + k * 3},{30 + k * 4} Q{60 + k * 2},{30 + k * 10} {100 - k * 8},{26 + k * 10}" '
                           f'fill="none" stroke="#d6c4f4" stroke-width="2.5"/>' for k in range(4))
        filled(w, d, tint, pattern=feathers, line='#9f86d6', gl=dict(hi=0.2))
        # Drawn pointing back, away from the head.
        w.body = ['<g transform="translate(130,0) scale(-1,1)">'] + w.body + ['</g>']
        save(name, w, pivot_px(w, 130 - 14, 20))
    for k, (rx, ry) in enumerate(((16, 10), (12, 9), (10, 7))):
        m = Svg(44, 32)
        d = (f'M{22 - rx},{16} Q{22 - rx},{16 - ry} {22},{16 - ry} Q{22 + rx + 3},{16 - ry} {22 + rx},{16} '
             f'Q{22 + rx},{16 + ry} {22},{16 + ry} Q{22 - rx - 3},{16 + ry} {22 - rx},{16} Z')
        filled(m, d, '#8a6546', extra=f'<circle cx="{22 + rx + 3}" cy="{16 - ry + 2}" r="2.5" fill="#8a6546"/>')
        save(f'horse-mud{k + 1}', m, (0.5, 0.5))
    st = Svg(64, 64)
    st.add('<path d="M16,60 C6,48 26,40 16,28 C8,18 24,10 18,2 M34,60 C24,48 44,40 34,28 C26,18 42,10 36,2 '
           'M52,60 C42,48 60,40 52,28" fill="none" stroke="#9bb86a" stroke-width="4.5" stroke-linecap="round" '
           'opacity="0.85"/>')
    save('horse-stink', st, (0.5, 1.0))
    dp = Svg(76, 58)
    d = 'M6,10 Q38,2 70,10 Q72,36 52,52 Q38,58 24,52 Q4,36 6,10 Z'
    filled(dp, d, '#ffffff', extra='<path d="M8,14 Q38,8 68,14" fill="none" stroke="#bfe6ff" stroke-width="5"/>'
                                 '<circle cx="20" cy="18" r="4" fill="#ffd36b" stroke="#c99a2a" stroke-width="1.5"/>',
           gl=dict(hi=0.0, lo=0.08), line='#9aa9c4')
    save('horse-diaper', dp, (0.5, 0.5))
    pc = Svg(44, 40)
    pc.add(f'<ellipse cx="22" cy="12" rx="18" ry="9" fill="{pc.lit("#ffb0d8")}" stroke="#c4587e" stroke-width="3"/>')
    pc.add('<circle cx="22" cy="26" r="10" fill="none" stroke="#8fd0ff" stroke-width="5"/>'
           '<circle cx="22" cy="26" r="10" fill="none" stroke="#3f7fb8" stroke-width="1.5"/>'
           '<ellipse cx="17" cy="9" rx="5" ry="2.5" fill="#ffffff" opacity="0.8"/>')
    save('horse-pacifier', pc, (0.5, 0.65))
    none = Svg(4, 4)
    none.add('<rect width="4" height="4" fill="#ffffff" opacity="0.004"/>')
    save('horse-none', none)


def clothes():
    # The wardrobe's stand-ins: each clothes item replaces one of these, keeping its place.
    h = Svg(70, 80)
    d = 'M10,72 L34,6 L60,72 Q35,80 10,72 Z'
    filled(h, d, '#ff9ac8', pattern='<circle cx="30" cy="40" r="5" fill="#ffffff"/><circle cx="42" cy="60" r="5" '
                                   'fill="#ffffff"/><circle cx="24" cy="64" r="4" fill="#ffffff"/>')
    h.add(f'<circle cx="34" cy="7" r="7" fill="{h.lit("#8fe3ff")}" stroke="#3f8fb8" stroke-width="3"/>')
    save('horse-hat', h, (0.5, 0.1))
    g = Svg(116, 50)
    for cx in (31, 82):
        g.add(f'<circle cx="{cx}" cy="25" r="21" fill="#bfe8ff" fill-opacity="0.25" stroke="#3fa8e0" stroke-width="5"/>')
    g.add('<path d="M52,22 Q56.5,16 61,22" fill="none" stroke="#3fa8e0" stroke-width="5"/>')
    save('horse-glasses', g, (0.5, 0.5))
    c = Svg(90, 40)
    d = 'M6,10 Q45,26 84,10 L84,20 Q45,36 6,20 Z'
    filled(c, d, '#5fc7a0')
    c.add(f'<circle cx="46" cy="30" r="8" fill="{c.lit("#ffd84a")}" stroke="#b8901c" stroke-width="2.5"/>'
          '<path d="M42,31 L50,31" stroke="#8a6a10" stroke-width="2"/>')
    save('horse-collar', c, (0.5, 0.55))
    o = Svg(96, 60)
    d = 'M6,12 Q48,0 90,12 L86,48 Q48,60 10,48 Z'
    filled(o, d, '#ff8f7a', pattern='<path d="M0,26 L96,26 L96,34 L0,34 Z" fill="#ffe27a"/>')
    save('horse-saddle', o, (0.5, 0.5))
    bl = Svg(44, 44)
    bl.add(f'<circle cx="22" cy="22" r="18" fill="{bl.lit("#ff7a59")}" stroke="{dark("#ff7a59")}" stroke-width="4"/>')
    bl.add('<path d="M6,18 Q22,30 38,18" fill="none" stroke="#ffe27a" stroke-width="4"/>')
    save('horse-ball', bl, (0.5, 0.5))


eyes_sprite()
for k, c in EYES.items():
    iris_sprite(f'horse-iris-{k}', c)
lids()
mouths()
misc()
clothes()


# ---------------------------------------------------------------- eggs in cradles
def egg(breed, b):
    W, H = 120, 150
    s = Svg(W, H)
    d = 'M60,6 C96,6 112,62 112,94 C112,126 90,144 60,144 C30,144 8,126 8,94 C8,62 24,6 60,6 Z'
    shell = light(b['fur'], 0.3)
    pat = ''
    kind = b['pattern']
    if kind == 'stripes':
        pat = ''.join(f'<path d="M0,{y} Q60,{y - 16} 120,{y} L120,{y + 11} Q60,{y - 5} 0,{y + 11} Z" fill="{b["mark"]}"/>'
                      for y in (34, 64, 94, 124))
    elif kind == 'patches':
        pat = pattern_marks('patches', b, W, H, 7, 'neck')
    elif kind == 'flank':
        pat = (f'<path d="M0,80 Q60,66 120,80 L120,150 L0,150 Z" fill="{b["cream"]}"/>'
               f'<path d="M0,74 Q60,60 120,74 L120,84 Q60,70 0,84 Z" fill="{b["mark"]}"/>')
    elif kind == 'cross':
        pat = (f'<path d="M0,100 Q60,88 120,100 L120,150 L0,150 Z" fill="{b["cream"]}"/>'
               f'<path d="M52,0 L68,0 L68,100 L52,100 Z" fill="{b["mark"]}" opacity="0.55"/>')
    elif kind == 'wool':
        pat = ''.join(f'<circle cx="{x}" cy="{y}" r="13" fill="{light(b["fur"], 0.3)}" stroke="{b["mark"]}" '
                      f'stroke-width="3"/>' for y in (40, 70, 100, 130) for x in range(10 + (y // 30 % 2) * 14, 120, 28))
    else:
        pat = ''.join(f'<path d="M0,{30 + k * 18} Q60,{14 + k * 18} 120,{30 + k * 18} L120,{42 + k * 18} '
                      f'Q60,{26 + k * 18} 0,{42 + k * 18} Z" fill="{c}" opacity="0.8"/>' for k, c in enumerate(RAINBOW))
        pat += star_path(84, 36, 11, 4.6, '#fff4a8', 1, '#e2a52c') + star_path(34, 112, 8, 3.3, '#ffffff', 1)
    filled(s, d, shell, pattern=pat, line=dark(b['mark'] if kind != 'wool' else '#c8a27a', 0.35))
    s.add('<ellipse cx="40" cy="40" rx="12" ry="20" fill="#ffffff" opacity="0.45" transform="rotate(20 40 40)"/>')
    save(f'egg-{breed}', s, (0.5, 0.08), folder=EGGS, table=egg_meta)


for breed, b in BREEDS.items():
    egg(breed, b)

# The three species share one page, so that the map's mixed crowd draws without changing texture between pets.
with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({"page": "pets", "scale": 1.0, "sprites": meta}, f, indent=1, sort_keys=True)
    f.write('\n')
# The eggs' atlas is shared with the other species: only the horses' entries are replaced.
egg_atlas = os.path.join(EGGS, 'atlas.json')
shared = {"scale": 1.0, "sprites": {}}
if os.path.exists(egg_atlas):
    with open(egg_atlas) as f:
        shared = json.load(f)
shared['sprites'].update(egg_meta)
with open(egg_atlas, 'w') as f:
    json.dump(shared, f, indent=1, sort_keys=True)
    f.write('\n')
print(len(meta), 'horse pictures,', len(egg_meta), 'horse eggs')

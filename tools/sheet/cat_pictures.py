#!/usr/bin/env python3
# Writes the cat pictures and the egg cradles: every shape lit from the upper left, outlined in a dark shade of its
# own colour. Usage: cat_pictures.py assets/art/cat assets/art/eggs
import json, math, os, sys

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
    folder = folder or OUT
    table = meta if table is None else table
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(svg.text())
    table[name] = {"pivot": [round(pivot[0], 4), round(pivot[1], 4)], "ppu": PPU}


def filled(svg, shape_d, color, extra='', stroke=True, pattern=None, gl=None):
    """A path lit from the upper left with an optional pattern clipped inside and the outline on top."""
    gl = gl or {}
    svg.add(f'<path d="{shape_d}" fill="{svg.lit(color, **gl)}"/>')
    if pattern:
        c = svg.clip(f'<path d="{shape_d}"/>')
        svg.add(f'<g clip-path="url(#{c})">{pattern}</g>')
    svg.add(extra)
    if stroke:
        svg.add(f'<path d="{shape_d}" fill="none" stroke="{dark(color)}" stroke-width="{STROKE}" '
                f'stroke-linejoin="round"/>')


def ellipse_d(cx, cy, rx, ry):
    return (f'M{cx - rx},{cy} A{rx},{ry} 0 1,0 {cx + rx},{cy} A{rx},{ry} 0 1,0 {cx - rx},{cy} Z')


def capsule_d(x, y, w, h):
    r = w / 2
    return (f'M{x},{y + r} A{r},{r} 0 0,1 {x + w},{y + r} L{x + w},{y + h - r} '
            f'A{r},{r} 0 0,1 {x},{y + h - r} Z')


# ---------------------------------------------------------------- breeds
BREEDS = {
    'tigerCat': dict(fur='#f7a04a', cream='#ffe9c9', mark='#d9672b', eye='green', ear='pointed', tail='long',
                     pattern='stripes'),
    'lynxCat': dict(fur='#dcb78c', cream='#f8ead6', mark='#8e6a4c', eye='gold', ear='tufted', tail='bob',
                    pattern='spots'),
    'leopardCat': dict(fur='#f5d06c', cream='#fff4d2', mark='#a8692a', eye='blue', ear='round', tail='long',
                       pattern='rosettes'),
    'lionCat': dict(fur='#ecbb6a', cream='#fdebc6', mark='#c4753a', eye='amber', ear='small', tail='tuft',
                    pattern='none'),
    'blackLeopardCat': dict(fur='#4f4870', cream='#726a98', mark='#3b355a', eye='lime', ear='pointed',
                            tail='long', pattern='faint'),
    'specialCat': dict(fur='#9a86f0', cream='#f3d6ff', mark='#ff9fe0', eye='magic', ear='tall', tail='star',
                       pattern='galaxy'),
}
EYES = {'green': '#46c07e', 'gold': '#d9c23c', 'blue': '#4aa8ea', 'amber': '#e0912e', 'lime': '#b9e03a',
        'magic': '#ff6fd2'}


def pattern_marks(kind, mark, w, h, seed, area='body'):
    s = []
    if kind == 'stripes':
        if area == 'body':
            for x in (0.25, 0.42, 0.58, 0.74):
                X = x * w
                s.append(f'<path d="M{X - 6},{-2} Q{X + 6},{h * 0.22} {X - 2},{h * 0.42} Q{X + 2},{h * 0.25} '
                         f'{X + 8},{-2} Z" fill="{mark}"/>')
        elif area == 'head':
            cx = w * 0.5
            for dx in (-14, 0, 14):
                s.append(f'<path d="M{cx + dx - 5},{h * 0.06} Q{cx + dx},{h * 0.22} {cx + dx + 5},{h * 0.06} Z" '
                         f'fill="{mark}"/>')
            for side in (-1, 1):
                for k in range(2):
                    y = h * (0.45 + k * 0.1)
                    x0 = w * 0.5 + side * w * 0.5
                    s.append(f'<path d="M{x0},{y - 4} L{x0 - side * w * 0.14},{y} L{x0},{y + 4} Z" fill="{mark}"/>')
        else:
            for y in (0.3, 0.55, 0.8):
                s.append(f'<rect x="0" y="{y * h - 3.5}" width="{w}" height="7" rx="3" fill="{mark}"/>')
    elif kind in ('spots', 'rosettes', 'faint'):
        import random
        r = random.Random(seed)
        n = {'body': 9, 'head': 4, 'tail': 3, 'leg': 2}[area]
        for i in range(n):
            if area == 'head':
                x, y = w * r.uniform(0.3, 0.7), h * r.uniform(0.08, 0.25)
            elif area == 'body':
                x, y = w * r.uniform(0.12, 0.88), h * r.uniform(0.12, 0.55)
            else:
                x, y = w * r.uniform(0.25, 0.75), h * r.uniform(0.2, 0.8)
            rr = r.uniform(4, 7) if area != 'head' else 3.5
            if kind == 'spots':
                s.append(f'<circle cx="{x}" cy="{y}" r="{rr * 0.7}" fill="{mark}" opacity="0.75"/>')
            else:
                op = 0.9 if kind == 'rosettes' else 0.55
                s.append(f'<circle cx="{x}" cy="{y}" r="{rr}" fill="none" stroke="{mark}" stroke-width="3" '
                         f'stroke-dasharray="7 3" opacity="{op}"/>')
    elif kind == 'galaxy':
        import random
        r = random.Random(seed)
        s.append(f'<ellipse cx="{w * 0.35}" cy="{h * 0.3}" rx="{w * 0.3}" ry="{h * 0.22}" fill="{mark}" '
                 f'opacity="0.45"/>')
        s.append(f'<ellipse cx="{w * 0.7}" cy="{h * 0.2}" rx="{w * 0.22}" ry="{h * 0.16}" fill="#7fd8ff" '
                 f'opacity="0.35"/>')
        for i in range({'body': 9, 'head': 4, 'tail': 3, 'leg': 2}[area]):
            x, y = w * r.uniform(0.1, 0.9), h * r.uniform(0.1, 0.7)
            k = r.uniform(2, 3.6)
            s.append(star_path(x, y, k, k * 0.4, '#ffffff', 0.95))
    return ''.join(s)


def star_path(x, y, R, r, fill, op=1.0, stroke=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rad = R if i % 2 == 0 else r
        pts.append(f'{x + rad * math.cos(a):.2f},{y + rad * math.sin(a):.2f}')
    st = f' stroke="{stroke}" stroke-width="2" stroke-linejoin="round"' if stroke else ''
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" opacity="{op}"{st}/>'


def body_sprite(name, b):
    W, H = 132, 88
    svg = Svg(W, H)
    d = (f'M18,46 C14,20 40,10 70,12 C98,13 122,22 122,46 C122,70 100,80 70,80 C40,80 20,72 18,46 Z')
    pat = pattern_marks(b['pattern'], b['mark'], W, H, sum(map(ord, name)) % 1000, 'body')
    pat += f'<ellipse cx="78" cy="76" rx="40" ry="20" fill="{b["cream"]}"/>'
    if b['pattern'] == 'galaxy':
        pat += f'<ellipse cx="78" cy="76" rx="40" ry="20" fill="{b["cream"]}" opacity="0.3"/>'
    filled(svg, d, b['fur'], pattern=pat)
    save(name, svg, (0.5, 0.5))


def head_sprite(name, b):
    W, H = 148, 128
    svg = Svg(W, H)
    # Rounder than wide at the crown, cheeks full; turned a little toward +x.
    d = ('M14,70 C10,34 40,10 76,10 C112,10 140,34 136,72 C134,100 110,120 76,120 C40,120 16,100 14,70 Z')
    pat = pattern_marks(b['pattern'], b['mark'], W, H, sum(map(ord, name)) % 997, 'head')
    muz = f'<ellipse cx="86" cy="98" rx="30" ry="18" fill="{b["cream"]}"/>'
    chin = f'<ellipse cx="86" cy="108" rx="17" ry="8" fill="{light(b["cream"], 0.3)}" opacity="0.7"/>'
    filled(svg, d, b['fur'], pattern=pat + muz + chin)
    # The nose: a soft pink heart above the mouth.
    svg.add(f'<path d="M79,85 Q86,81 93,85 Q90,93 86,94 Q82,93 79,85 Z" fill="#ff8fa8" stroke="#c45a74" '
            f'stroke-width="2.2" stroke-linejoin="round"/>')
    svg.add('<ellipse cx="84" cy="85.5" rx="2.5" ry="1.3" fill="#ffffff" opacity="0.8"/>')
    if b['pattern'] == 'galaxy':
        svg.add(star_path(84, 30, 10, 4.2, '#fff7b0', 1, '#e0a92a'))
    if b['pattern'] == 'faint':
        svg.add(f'<path d="M36,40 Q44,34 52,38" fill="none" stroke="{light(b["fur"], 0.3)}" stroke-width="2" '
                f'opacity="0.6"/>')
    save(name, svg, (0.5, 0.5))


def ear_sprite(name, b, far):
    W, H = 60, 76
    svg = Svg(W, H)
    kind = b['ear']
    tip = {'pointed': 8, 'tufted': 4, 'round': 16, 'small': 30, 'tall': 2}[kind]
    half = {'pointed': 24, 'tufted': 24, 'round': 25, 'small': 22, 'tall': 21}[kind]
    cx = 30
    if kind in ('round', 'small'):
        d = f'M{cx - half},{H - 4} C{cx - half},{tip - 6} {cx + half},{tip - 6} {cx + half},{H - 4} Z'
        inner = f'M{cx - half + 9},{H - 6} C{cx - half + 9},{tip + 8} {cx + half - 9},{tip + 8} {cx + half - 9},{H - 6} Z'
    else:
        d = (f'M{cx - half},{H - 4} Q{cx - half * 0.6},{tip + 20} {cx - 3},{tip + 2} Q{cx},{tip - 2} {cx + 3},{tip + 2} '
             f'Q{cx + half * 0.6},{tip + 20} {cx + half},{H - 4} Z')
        inner = (f'M{cx - half + 9},{H - 6} Q{cx - half * 0.4},{tip + 26} {cx},{tip + 14} '
                 f'Q{cx + half * 0.4},{tip + 26} {cx + half - 9},{H - 6} Z')
    inner_c = '#ffb3c6' if b['pattern'] != 'galaxy' else '#ffd2f4'
    extra = f'<path d="{inner}" fill="{inner_c}" opacity="0.95"/>'
    if b['pattern'] == 'galaxy':
        extra += f'<path d="{inner}" fill="#ffffff" opacity="0.35"/>'
    filled(svg, d, b['fur'], extra=extra)
    if kind == 'tufted':
        svg.add(f'<path d="M{cx - 3},{tip + 4} Q{cx - 4},{-2} {cx + 1},{-6} Q{cx + 4},{0} {cx + 3},{tip + 4} Z" '
                f'fill="{dark(b["mark"], 0.3)}" stroke="{dark(b["mark"], 0.6)}" stroke-width="2"/>')
    save(name, svg, (0.5, 0.12))


def leg_sprite(name, b, w, h, area='leg', paw=False):
    W, H = w + 8, h + 8
    svg = Svg(W, H)
    d = capsule_d(4, 4, w, h)
    pat = pattern_marks(b['pattern'], b['mark'], W, H, sum(map(ord, name)) % 991, 'leg' if area == 'leg' else area)
    filled(svg, d, b['fur'], pattern=pat)
    save(name, svg, (0.5, 1 - (4 + w / 2) / H))


def paw_sprite(name, b):
    W, H = 40, 26
    svg = Svg(W, H)
    d = 'M5,20 C4,8 12,4 21,4 C31,4 36,10 35,19 C35,22 32,23 29,23 L9,23 C6,23 5,22 5,20 Z'
    toes = f'<path d="M17,14 L17,22 M25,14 L25,22" stroke="{dark(b["cream"], 0.35)}" stroke-width="2" ' \
           f'stroke-linecap="round"/>'
    filled(svg, d, b['cream'], extra=toes)
    save(name, svg, (0.5, 0.45))


def tail_sprites(prefix, b):
    kind = b['tail']
    thick = {'long': 22, 'bob': 26, 'tuft': 16, 'star': 20}[kind]
    length = {'long': 34, 'bob': 26, 'tuft': 34, 'star': 34}[kind]
    for i in range(3):
        t = thick - i * (2 if kind != 'bob' else 0)
        W, H = length + t + 8, t + 8
        svg = Svg(W, H)
        # A segment lies along +x from its root; its round ends overlap the next one.
        d = (f'M{4 + t / 2},4 L{4 + length + t / 2},4 A{t / 2},{t / 2} 0 0,1 {4 + length + t / 2},{4 + t} '
             f'L{4 + t / 2},{4 + t} A{t / 2},{t / 2} 0 0,1 {4 + t / 2},4 Z')
        pat = ''
        if b['pattern'] == 'stripes':
            pat = ''.join(f'<rect x="{x}" y="0" width="7" height="{H}" rx="3" fill="{b["mark"]}"/>'
                          for x in (14, 30))
        elif b['pattern'] in ('spots', 'rosettes', 'faint', 'galaxy'):
            pat = pattern_marks(b['pattern'], b['mark'], W, H, i * 7 + 3, 'tail')
        filled(svg, d, b['fur'], pattern=pat, gl=dict(cx=0.3, cy=0.15, r=1.0))
        save(f'{prefix}-tail{i + 1}', svg, ((4 + t / 2) / W, 0.5))
    # The tip: the breed's mark at the end of the tail.
    W, H = 48, 48
    svg = Svg(W, H)
    if kind == 'bob':
        d = ellipse_d(18, 24, 13, 13)
        filled(svg, d, dark(b['mark'], 0.35))
    elif kind == 'tuft':
        d = ('M10,24 C10,14 20,8 30,10 C40,8 46,18 42,24 C46,32 38,40 30,38 C20,42 10,34 10,24 Z')
        filled(svg, d, b['mark'], extra=f'<path d="M20,18 Q28,22 34,16 M20,30 Q28,26 36,32" fill="none" '
                                          f'stroke="{light(b["mark"], 0.3)}" stroke-width="2.5" stroke-linecap="round"/>')
    elif kind == 'star':
        svg.add(f'<circle cx="24" cy="24" r="22" fill="#fff3b0" opacity="0.35"/>')
        svg.add(star_path(24, 24, 16, 7, '#fff3a0', 1, '#e2a52c'))
    else:
        t = thick - 4
        d = ellipse_d(16, 24, t / 2 + 1, t / 2)
        filled(svg, d, b['mark'] if b['pattern'] == 'stripes' else b['fur'])
    save(f'{prefix}-tailTip', svg, (14 / 48 if kind not in ('star', 'bob') else 0.4, 0.5))


def mane_sprite(name, b, big):
    W, H = (200, 176) if big else (90, 60)
    svg = Svg(W, H)
    c = b['mark']
    if big:
        pts = []
        n = 16
        for i in range(n * 2):
            a = i * math.pi / n
            r = 0.5 if i % 2 == 0 else 0.43
            pts.append((W / 2 + math.cos(a) * r * (W - 14), H / 2 + math.sin(a) * r * (H - 14)))
        d = f'M{pts[0][0]:.1f},{pts[0][1]:.1f} ' + ' '.join(
            f'Q{pts[i][0]:.1f},{pts[i][1]:.1f} {pts[(i + 1) % len(pts)][0]:.1f},{pts[(i + 1) % len(pts)][1]:.1f}'
            for i in range(1, len(pts), 2)) + ' Z'
        filled(svg, d, c, gl=dict(cx=0.35, cy=0.3, r=0.75))
        save(name, svg, (0.5, 0.5))
    else:  # the kitten's crown tuft: three pointed locks that sweep forward, the middle one tallest
        locks = (('M20,58 C14,44 16,30 26,22 C24,34 30,42 38,48 Z', 0.1),
                 ('M30,58 C26,36 34,14 56,4 C48,18 48,34 58,50 Z', 0.0),
                 ('M50,58 C52,40 62,26 82,22 C72,32 70,44 72,58 Z', 0.15))
        for d, t in locks:
            filled(svg, d, light(c, t), gl=dict(cx=0.3, cy=0.2, r=0.9, hi=0.5))
        svg.add(f'<path d="M36,50 C36,38 42,26 52,16 M60,50 C62,42 66,34 74,28" fill="none" '
                f'stroke="{light(c, 0.45)}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
        save(name, svg, (0.45, 0.12))


def ruff_sprite(name, b):
    W, H = 190, 120
    svg = Svg(W, H)
    d = ('M20,40 L6,58 L26,62 L10,82 L36,80 L30,104 L56,92 L70,114 L95,96 L120,114 L134,92 L160,104 '
         'L154,80 L180,82 L164,62 L184,58 L170,40 Z')
    filled(svg, d, b['cream'])
    save(name, svg, (0.5, 0.62))


def breed_pictures(breed, b):
    p = breed
    body_sprite(f'{p}-body', b)
    head_sprite(f'{p}-head', b)
    ear_sprite(f'{p}-ear', b, False)
    leg_sprite(f'{p}-thigh', b, 30, 48)
    leg_sprite(f'{p}-shin', b, 24, 42)
    paw_sprite(f'{p}-paw', b)
    tail_sprites(p, b)


for breed, b in BREEDS.items():
    breed_pictures(breed, b)
mane_sprite('lionCat-mane', BREEDS['lionCat'], True)
mane_sprite('lionCat-tuft', BREEDS['lionCat'], False)
ruff_sprite('lynxCat-ruff', BREEDS['lynxCat'])


# ---------------------------------------------------------------- shared face parts
def eyes_sprite():
    W, H = 96, 52
    svg = Svg(W, H)
    for cx, rx in ((26, 17), (70, 19)):
        svg.add(f'<ellipse cx="{cx}" cy="26" rx="{rx}" ry="22" fill="#fffdfb" stroke="#5a4a58" stroke-width="3"/>')
    save('cat-eyes', svg, (0.5, 0.5))


def iris_sprite(name, color):
    W, H = 96, 52
    svg = Svg(W, H)
    for cx, rx in ((26, 12), (70, 14)):
        i = svg.gid()
        svg.defs.append(f'<linearGradient id="{i}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#241a2e"/>'
                        f'<stop offset="0.5" stop-color="{dark(color, 0.55)}"/><stop offset="1" stop-color="{light(color, 0.2)}"/>'
                        f'</linearGradient>')
        svg.add(f'<ellipse cx="{cx}" cy="27" rx="{rx}" ry="{17}" fill="url(#{i})"/>')
        svg.add(f'<ellipse cx="{cx}" cy="25" rx="{rx * 0.5}" ry="12" fill="#1b1322"/>')
        if name.endswith('magic'):
            svg.add(star_path(cx - rx * 0.3, 17, 7, 3, '#ffffff'))
        else:
            svg.add(f'<ellipse cx="{cx - rx * 0.32}" cy="16" rx="{rx * 0.36}" ry="6.5" fill="#ffffff"/>')
        svg.add(f'<circle cx="{cx + rx * 0.38}" cy="36" r="3.4" fill="#ffffff" opacity="0.95"/>')
        svg.add(f'<circle cx="{cx - rx * 0.1}" cy="38" r="1.6" fill="#ffffff" opacity="0.6"/>')
    save(name, svg, (0.5, 0.5))


def lids():
    """Eyelids in white, tinted with the breed's fur colour in the rig. Each lid is clipped to its eye (the eye's
    ellipse and outline, in this picture's frame), so a closed or smiling eye is a curved lid in the face's own colour
    and never a patch over the head."""
    W, H = 100, 56
    # The eyes' picture is 96 x 52 with the same pivot, so its ellipses sit 2 right and 2 down in this frame; the
    # clip reaches over their 3-wide outline.
    eye_cy, eye_ry, reach = 28, 22, 2.5
    for kind in ('closed', 'half', 'happy', 'angry', 'sad'):
        svg = Svg(W, H)
        # Lit from above like the head: the tint's own colour at the top, a shade deeper below.
        shade = svg.gid()
        svg.defs.append(f'<linearGradient id="{shade}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
                        f'stop-color="#ffffff"/><stop offset="1" stop-color="#f4f4f4"/></linearGradient>')
        for cx, rx in ((28, 17), (72, 19)):
            x0, x1 = cx - rx - 3, cx + rx + 3
            top = eye_cy - eye_ry - 3
            inner = x1 if cx < 50 else x0
            outer = x0 if cx < 50 else x1
            if kind == 'closed':
                # Asleep: the whole eye is lid, with a lash that hangs down.
                fill = ellipse_d(cx, eye_cy, rx + reach, eye_ry + reach)
                lash = f'M{cx - rx + 2},{eye_cy - 1} Q{cx},{eye_cy + 11} {cx + rx - 2},{eye_cy - 1}'
            elif kind == 'half':
                fill = f'M{x0},26 L{x0},{top} L{x1},{top} L{x1},26 Q{cx},22 {x0},26 Z'
                lash = f'M{cx - rx},25.5 Q{cx},22 {cx + rx},25.5'
            elif kind == 'happy':
                # Smiling: the whole eye is lid, with a lash that arches up.
                fill = ellipse_d(cx, eye_cy, rx + reach, eye_ry + reach)
                lash = f'M{cx - rx + 2},{eye_cy + 5} Q{cx},{eye_cy - 13} {cx + rx - 2},{eye_cy + 5}'
            elif kind == 'angry':
                fill = f'M{outer},{top} L{inner},{top} L{inner},22 L{outer},12 Z'
                lash = f'M{cx - (rx - 3) * (1 if cx < 50 else -1)},13.5 L{cx + (rx - 1) * (1 if cx < 50 else -1)},21'
            else:
                fill = f'M{outer},{top} L{inner},{top} L{inner},12 L{outer},20 Z'
                lash = f'M{cx - (rx - 1) * (1 if cx < 50 else -1)},19 L{cx + (rx - 3) * (1 if cx < 50 else -1)},12.5'
            c = svg.clip(f'<path d="{ellipse_d(cx, eye_cy, rx + reach, eye_ry + reach)}"/>')
            svg.add(f'<path d="{fill}" fill="url(#{shade})" clip-path="url(#{c})"/>')
            svg.add(f'<path d="{lash}" fill="none" stroke="#5a5a5a" stroke-width="4.5" stroke-linecap="round"/>')
        save(f'cat-lids-{kind}', svg, (0.5, 0.5))


def mouths():
    W, H = 48, 36
    ink = '#6b3a44'
    inside = '#c2475e'
    tongue = '#ff8fa3'
    defs = {
        'smile': f'<path d="M10,10 Q17,18 24,10 Q31,18 38,10" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>',
        'open': f'<path d="M12,9 Q24,12 36,9 Q34,26 24,27 Q14,26 12,9 Z" fill="{inside}" stroke="{ink}" stroke-width="2.6" stroke-linejoin="round"/>'
                f'<path d="M16,21 Q24,16 32,21 Q28,26 24,26 Q20,26 16,21 Z" fill="{tongue}"/>',
        'wide': f'<path d="M8,6 Q24,10 40,6 Q40,32 24,33 Q8,32 8,6 Z" fill="{inside}" stroke="{ink}" stroke-width="2.6" stroke-linejoin="round"/>'
                f'<path d="M13,25 Q24,17 35,25 Q31,32 24,32 Q17,32 13,25 Z" fill="{tongue}"/>'
                f'<path d="M13,8 L16,13 L19,8.6 M29,8.6 L32,13 L35,8" fill="#ffffff" stroke="#ffffff" stroke-width="1"/>',
        'chew': f'<path d="M14,12 Q24,20 34,12" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>'
                f'<ellipse cx="24" cy="22" rx="6" ry="3" fill="{tongue}" stroke="{ink}" stroke-width="1.8"/>',
        'frown': f'<path d="M14,20 Q24,10 34,20" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>',
        'o': f'<ellipse cx="24" cy="17" rx="7" ry="9" fill="{inside}" stroke="{ink}" stroke-width="2.6"/>',
        'tongue': f'<path d="M10,10 Q17,17 24,10 Q31,17 38,10" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>'
                  f'<path d="M19,13 L29,13 L29,24 Q24,31 19,24 Z" fill="{tongue}" stroke="{ink}" stroke-width="2.2" stroke-linejoin="round"/>',
        'flat': f'<path d="M15,14 Q24,16 33,14" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>',
        'lap': f'<path d="M12,8 Q24,11 36,8 Q34,20 24,21 Q14,20 12,8 Z" fill="{inside}" stroke="{ink}" stroke-width="2.4"/>'
               f'<path d="M18,15 L30,15 L30,30 Q24,36 18,30 Z" fill="{tongue}" stroke="{ink}" stroke-width="2.2"/>',
    }
    for k, v in defs.items():
        svg = Svg(W, H)
        svg.add(v)
        save(f'cat-mouth-{k}', svg, (0.5, 0.75))


def misc():
    svg = Svg(96, 24)
    svg.add('<ellipse cx="24" cy="12" rx="13" ry="8" fill="#ff8fb0" opacity="0.55"/>'
            '<ellipse cx="74" cy="12" rx="14" ry="8" fill="#ff8fb0" opacity="0.55"/>')
    save('cat-cheeks', svg, (0.5, 0.5))
    svg = Svg(200, 44)
    lines = []
    for side, x0 in ((-1, 60), (1, 140)):
        for k, dy in enumerate((-8, 0, 8)):
            x1 = x0 + side * 54
            lines.append(f'M{x0},{22 + dy * 0.4} Q{(x0 + x1) / 2},{20 + dy * 1.1} {x1},{22 + dy * 1.8}')
    svg.add(f'<path d="{" ".join(lines)}" fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/>')
    save('cat-whiskers', svg, (0.5, 0.5))
    i = Svg(140, 30)
    i.defs.append('<radialGradient id="s"><stop offset="0" stop-color="#3a2a48" stop-opacity="0.32"/>'
                  '<stop offset="1" stop-color="#3a2a48" stop-opacity="0"/></radialGradient>')
    i.add('<ellipse cx="70" cy="15" rx="68" ry="13" fill="url(#s)"/>')
    save('cat-shadow', i, (0.5, 0.5))
    a = Svg(200, 200)
    a.defs.append('<radialGradient id="a"><stop offset="0" stop-color="#e6d2ff" stop-opacity="0.7"/>'
                  '<stop offset="0.6" stop-color="#c9b0ff" stop-opacity="0.3"/><stop offset="1" stop-color="#c9b0ff" stop-opacity="0"/></radialGradient>')
    a.add('<circle cx="100" cy="100" r="98" fill="url(#a)"/>')
    save('cat-aura', a, (0.5, 0.5))
    s = Svg(32, 32)
    s.add(star_path(16, 16, 14, 5, '#fff8c8', 1, '#f0b83c'))
    save('cat-sparkle', s, (0.5, 0.5))
    # A fairy's wing rising from the shoulders up and back: a big upper lobe and a small lower one, lilac fading to
    # pink, with white veins, a bright rim and a twinkle, so it reads against any room.
    w = Svg(150, 140)
    upper = 'M136,128 C104,112 64,96 30,60 C8,36 18,6 46,8 C80,10 110,48 122,84 C128,100 134,116 136,128 Z'
    lower = 'M136,128 C112,130 78,132 50,120 C28,110 30,88 52,86 C80,84 112,104 136,128 Z'
    for d, c in ((lower, '#f29ae6'), (upper, '#c59aff')):
        w.add(f'<path d="{d}" fill="{w.lit(c, cx=0.3, cy=0.2, hi=0.6, lo=0.2)}" opacity="0.95"/>')
        w.add(f'<path d="{d}" fill="none" stroke="{dark(c, 0.45)}" stroke-width="4" stroke-linejoin="round"/>')
    w.add('<path d="M132,124 Q90,86 44,24 M128,122 Q92,96 42,52 M130,126 Q96,116 56,104" fill="none" '
          'stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.75"/>')
    w.add('<path d="M36,16 C52,14 70,26 82,42" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
          'opacity="0.6"/>')
    w.add(star_path(56, 40, 9, 3.5, '#fff8c8', 1, '#f0b83c'))
    w.add(star_path(74, 106, 6, 2.4, '#ffffff', 0.95))
    save('cat-wing', w, (0.9, 0.08))
    # Dirt: mud splashes and a little cloud of smell.
    for k, (rx, ry) in enumerate(((16, 10), (12, 9), (10, 7))):
        m = Svg(44, 32)
        d = (f'M{22 - rx},{16} Q{22 - rx},{16 - ry} {22},{16 - ry} Q{22 + rx + 3},{16 - ry} {22 + rx},{16} '
             f'Q{22 + rx},{16 + ry} {22},{16 + ry} Q{22 - rx - 3},{16 + ry} {22 - rx},{16} Z')
        filled(m, d, '#8a6546', extra=f'<circle cx="{22 + rx + 3}" cy="{16 - ry + 2}" r="2.5" fill="#8a6546"/>')
        save(f'cat-mud{k + 1}', m, (0.5, 0.5))
    st = Svg(64, 64)
    st.add('<path d="M16,60 C6,48 26,40 16,28 C8,18 24,10 18,2 M34,60 C24,48 44,40 34,28 C26,18 42,10 36,2 '
           'M52,60 C42,48 60,40 52,28" fill="none" stroke="#9bb86a" stroke-width="4.5" stroke-linecap="round" opacity="0.85"/>')
    st.add('<circle cx="44" cy="10" r="3.5" fill="#4a4a4a"/><ellipse cx="41" cy="7" rx="3" ry="2" fill="#dfefff" opacity="0.9"/>'
           '<ellipse cx="47" cy="7" rx="3" ry="2" fill="#dfefff" opacity="0.9"/>')
    save('cat-stink', st, (0.5, 0.0))
    # Baby things, taken off when the cat grows up.
    dp = Svg(76, 58)
    d = 'M6,10 Q38,2 70,10 Q72,36 52,52 Q38,58 24,52 Q4,36 6,10 Z'
    filled(dp, d, '#ffffff', extra='<path d="M8,14 Q38,8 68,14" fill="none" stroke="#bfe6ff" stroke-width="5"/>'
                                 '<circle cx="20" cy="18" r="4" fill="#ffd36b" stroke="#c99a2a" stroke-width="1.5"/>',
           gl=dict(hi=0.0, lo=0.08))
    dp.body[-1] = dp.body[-1].replace(dark('#ffffff'), '#9aa9c4')
    save('cat-diaper', dp, (0.5, 0.5))
    pc = Svg(44, 40)
    pc.add(f'<ellipse cx="22" cy="12" rx="18" ry="9" fill="{pc.lit("#8fd0ff")}" stroke="#3f7fb8" stroke-width="3"/>')
    pc.add(f'<circle cx="22" cy="26" r="10" fill="none" stroke="#ff9ac0" stroke-width="5"/>'
           f'<circle cx="22" cy="26" r="10" fill="none" stroke="#c4587e" stroke-width="1.5"/>'
           f'<ellipse cx="17" cy="9" rx="5" ry="2.5" fill="#ffffff" opacity="0.8"/>')
    save('cat-pacifier', pc, (0.5, 0.35))


def clothes():
    # The wardrobe's stand-ins: each clothes item replaces one of these, keeping its place.
    h = Svg(70, 80)
    d = 'M10,72 L34,6 L60,72 Q35,80 10,72 Z'
    filled(h, d, '#64c8e8', pattern='<circle cx="30" cy="40" r="5" fill="#ffffff"/><circle cx="42" cy="60" r="5" '
                                   'fill="#ffffff"/><circle cx="24" cy="64" r="4" fill="#ffffff"/>')
    h.add(f'<circle cx="34" cy="7" r="7" fill="{h.lit("#ffd84a")}" stroke="#b8901c" stroke-width="3"/>')
    save('cat-hat', h, (0.5, 0.1))
    g = Svg(110, 46)
    for cx in (30, 78):
        g.add(f'<circle cx="{cx}" cy="23" r="19" fill="#bfe8ff" fill-opacity="0.25" stroke="#e0508a" stroke-width="5"/>')
    g.add('<path d="M49,20 Q54,14 59,20" fill="none" stroke="#e0508a" stroke-width="5"/>')
    save('cat-glasses', g, (0.5, 0.5))
    c = Svg(90, 40)
    d = 'M6,10 Q45,26 84,10 L84,20 Q45,36 6,20 Z'
    filled(c, d, '#ff6f91')
    c.add(f'<circle cx="46" cy="30" r="8" fill="{c.lit("#ffd84a")}" stroke="#b8901c" stroke-width="2.5"/>'
          '<path d="M42,31 L50,31" stroke="#8a6a10" stroke-width="2"/>')
    save('cat-collar', c, (0.5, 0.55))
    o = Svg(70, 56)
    d = 'M35,28 L8,8 Q2,28 8,48 Z M35,28 L62,8 Q68,28 62,48 Z'
    filled(o, d, '#b57cf0')
    o.add(f'<circle cx="35" cy="28" r="9" fill="{o.lit("#d6a8ff")}" stroke="{dark("#b57cf0")}" stroke-width="3.5"/>')
    save('cat-bow', o, (0.5, 0.5))
    bl = Svg(44, 44)
    bl.add(f'<circle cx="22" cy="22" r="18" fill="{bl.lit("#ff7a59")}" stroke="{dark("#ff7a59")}" stroke-width="4"/>')
    bl.add('<path d="M6,18 Q22,30 38,18" fill="none" stroke="#ffe27a" stroke-width="4"/>')
    save('cat-ball', bl, (0.5, 0.5))


eyes_sprite()
none = Svg(4, 4)
none.add('<rect width="4" height="4" fill="#ffffff" opacity="0.004"/>')
save('cat-none', none)
for k, c in EYES.items():
    iris_sprite(f'cat-iris-{k}', c)
lids()
mouths()
misc()
clothes()


# ---------------------------------------------------------------- eggs in cradles
def egg(breed, b):
    W, H = 120, 150
    s = Svg(W, H)
    d = 'M60,6 C96,6 112,62 112,94 C112,126 90,144 60,144 C30,144 8,126 8,94 C8,62 24,6 60,6 Z'
    shell = light(b['fur'], 0.45) if breed != 'blackLeopardCat' else light(b['fur'], 0.15)
    filled(s, d, shell, pattern=pattern_marks(b['pattern'], b['mark'], W, H * 0.8, 5, 'body')
           + f'<path d="M0,96 L20,84 L40,98 L60,84 L80,98 L100,84 L120,96 L120,106 L100,94 L80,108 L60,94 L40,108 '
             f'L20,94 L0,106 Z" fill="{b["cream"]}"/>')
    s.add('<ellipse cx="40" cy="40" rx="12" ry="20" fill="#ffffff" opacity="0.45" transform="rotate(20 40 40)"/>')
    save(f'egg-{breed}', s, (0.5, 0.08), folder=EGGS, table=egg_meta)


def cradle():
    W, H = 190, 110
    s = Svg(W, H)
    d = 'M8,20 Q95,40 182,20 Q176,92 95,100 Q14,92 8,20 Z'
    filled(s, d, '#f7c7a0', pattern='<path d="M0,40 Q95,60 190,40 L190,48 Q95,68 0,48 Z" fill="#eaa87c"/>'
                                    '<path d="M0,64 Q95,84 190,64 L190,72 Q95,92 0,72 Z" fill="#eaa87c"/>')
    save('cradle-front', s, (0.5, 0.12), folder=EGGS, table=egg_meta)
    s = Svg(W, 60)
    s.add(f'<ellipse cx="95" cy="30" rx="86" ry="22" fill="{s.lit("#fbe3ff")}" stroke="{dark("#fbe3ff")}" stroke-width="4"/>')
    save('cradle-pillow', s, (0.5, 0.5), folder=EGGS, table=egg_meta)
    s = Svg(180, 40)
    d = 'M10,30 Q90,0 170,30 L164,36 Q90,10 16,36 Z'
    filled(s, d, '#e2a270')
    save('cradle-rocker', s, (0.5, 0.5), folder=EGGS, table=egg_meta)
    s = Svg(40, 40)
    s.add('<path d="M6,20 L14,10 L20,22 L28,8 L34,20" fill="none" stroke="#8a6a5a" stroke-width="4" '
          'stroke-linecap="round" stroke-linejoin="round"/>')
    save('egg-crack', s, (0.5, 0.5), folder=EGGS, table=egg_meta)


for breed, b in BREEDS.items():
    egg(breed, b)
cradle()

# The three species share one page, so that the map's mixed crowd draws without changing texture between pets.
with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({"page": "pets", "scale": 1.0, "sprites": meta}, f, indent=1, sort_keys=True)
    f.write('\n')
with open(os.path.join(EGGS, 'atlas.json'), 'w') as f:
    json.dump({"scale": 1.0, "sprites": egg_meta}, f, indent=1, sort_keys=True)
    f.write('\n')
print(len(meta), 'cat pictures,', len(egg_meta), 'egg pictures')

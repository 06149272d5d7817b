#!/usr/bin/env python3
# Writes the bear pictures and the bears' eggs: every shape lit from the upper left, outlined in a dark shade of its
# own colour. The eggs join the cradle's atlas beside the other species' eggs, which are kept as they are.
# Usage: bear_pictures.py assets/art/bear assets/art/eggs
import json, math, os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, hexc, light, mix, rgb  # noqa: E402

OUT = sys.argv[1]
EGGS = sys.argv[2]
PPU = 200
STROKE = 4.5
os.makedirs(OUT, exist_ok=True)
meta = {}
egg_meta = {}


def save(name, svg, pivot=(0.5, 0.5), folder=None, table=None):
    folder = folder or OUT
    table = meta if table is None else table
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(svg.text())
    table[name] = {"pivot": [round(pivot[0], 4), round(pivot[1], 4)], "ppu": PPU}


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
                f'stroke-linejoin="round"/>')


def ellipse_d(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1,0 {cx + rx},{cy} A{rx},{ry} 0 1,0 {cx - rx},{cy} Z'


def capsule_d(x, y, w, h):
    r = w / 2
    return (f'M{x},{y + r} A{r},{r} 0 0,1 {x + w},{y + r} L{x + w},{y + h - r} '
            f'A{r},{r} 0 0,1 {x},{y + h - r} Z')


def fluffy_d(cx, cy, rx, ry, n, depth):
    """A round outline made of little bumps, for fur that sticks out."""
    pts = []
    for i in range(n * 2 + 1):
        a = math.pi * i / n
        k = 1.0 if i % 2 == 0 else 1.0 + depth
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    d = f'M{pts[0][0]:.1f},{pts[0][1]:.1f} '
    for i in range(1, len(pts) - 1, 2):
        d += f'Q{pts[i][0]:.1f},{pts[i][1]:.1f} {pts[i + 1][0]:.1f},{pts[i + 1][1]:.1f} '
    return d + 'Z'


def star_path(x, y, R, r, fill, op=1.0, stroke=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rad = R if i % 2 == 0 else r
        pts.append(f'{x + rad * math.cos(a):.2f},{y + rad * math.sin(a):.2f}')
    st = f' stroke="{stroke}" stroke-width="2" stroke-linejoin="round"' if stroke else ''
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" opacity="{op}"{st}/>'


# ---------------------------------------------------------------- breeds
# fur: the coat; cream: muzzle and belly; leg: the limbs; ear: the ears' outer colour; inner: inside the ears;
# nose: the nose; lid: the colour of the skin round the eyes (the eyelids take it).
BREEDS = {
    'brownBear': dict(fur='#b97a48', cream='#f1d3a6', leg='#a66a3c', ear='#b97a48', inner='#e8b98a', nose='#5a3626',
                      eye='honey', ears='round', tail='stub', pattern='none', lid='#b97a48'),
    'koalaBear': dict(fur='#a9acbd', cream='#f4f1f4', leg='#9a9db0', ear='#a9acbd', inner='#f7f3f7', nose='#4c4a5c',
                      eye='cocoa', ears='fluffy', tail='none', pattern='koala', lid='#a9acbd'),
    'pandaBear': dict(fur='#f8f6f4', cream='#ffffff', leg='#4a4458', ear='#4a4458', inner='#6a6278', nose='#3a3444',
                      eye='brown', ears='round', tail='stub', pattern='panda', lid='#4a4458'),
    'polarBear': dict(fur='#f3f1ea', cream='#fdfcf8', leg='#ece9e0', ear='#f3f1ea', inner='#e0dcd2', nose='#3e3a4a',
                      eye='sky', ears='small', tail='stub', pattern='polar', lid='#f3f1ea'),
    'specialBear': dict(fur='#bfa6ff', cream='#ffe0f6', leg='#b29bf7', ear='#bfa6ff', inner='#ffc2ea', nose='#ff7fc0',
                        eye='magic', ears='bunny', tail='puff', pattern='glitter', lid='#bfa6ff'),
    'redPandaBear': dict(fur='#d9683a', cream='#fff3e8', leg='#5a3030', ear='#d9683a', inner='#fff3e8',
                         nose='#3c2626', eye='amber', ears='pointed', tail='ringed', pattern='redPanda',
                         lid='#d9683a'),
}
EYES = {'honey': '#c98a2e', 'cocoa': '#8a5a3a', 'brown': '#9a6236', 'sky': '#5aaee8', 'magic': '#ff6fd2',
        'amber': '#e0912e'}

# Where the face sits on the head picture (pixels from the top left): the cheeks' centre, the muzzle, the nose.
HEAD_W, HEAD_H = 156, 136
EYE_L, EYE_R, EYE_Y = 62, 112, 72
MUZZLE = (98, 104, 30, 20)
NOSE_Y = 92
SNOUT = (122, 104, 30, 19)  # the polar bear's long snout, which sticks out past the head


def glitter(w, h, seed, n, x0=0.1, x1=0.9, y0=0.1, y1=0.8):
    r = random.Random(seed)
    s = []
    for i in range(n):
        x, y = w * r.uniform(x0, x1), h * r.uniform(y0, y1)
        k = r.uniform(2.4, 4.2)
        s.append(star_path(x, y, k, k * 0.42, '#ffffff', 0.95))
    for i in range(n):
        s.append(f'<circle cx="{w * r.uniform(x0, x1):.1f}" cy="{h * r.uniform(y0, y1):.1f}" r="1.6" '
                 f'fill="#fff6c0" opacity="0.9"/>')
    return ''.join(s)


def body_sprite(name, b):
    W, H = 150, 108
    svg = Svg(W, H)
    d = 'M14,58 C10,26 42,10 78,10 C112,10 140,26 138,58 C136,88 110,100 76,100 C42,100 18,90 14,58 Z'
    pat = f'<ellipse cx="88" cy="92" rx="44" ry="26" fill="{b["cream"]}"/>'
    kind = b['pattern']
    if kind == 'panda':
        # The black band over the shoulders that runs down into the front legs.
        pat = (f'<path d="M84,-4 C96,30 112,62 118,112 L150,112 L150,-4 Z" fill="{b["leg"]}"/>'
               f'<path d="M84,-4 C72,30 80,70 100,112 L118,112 C112,62 96,30 84,-4 Z" fill="{b["leg"]}"/>')
    elif kind == 'redPanda':
        pat = (f'<ellipse cx="86" cy="104" rx="50" ry="24" fill="{b["leg"]}"/>'
               f'<path d="M20,40 Q40,30 56,38" fill="none" stroke="{light(b["fur"], 0.25)}" stroke-width="3" '
               f'opacity="0.6"/>')
    elif kind == 'koala':
        pat += f'<ellipse cx="40" cy="30" rx="26" ry="10" fill="{light(b["fur"], 0.2)}" opacity="0.5"/>'
    elif kind == 'polar':
        pat += f'<ellipse cx="60" cy="70" rx="40" ry="16" fill="#dfe8f2" opacity="0.55"/>'
    elif kind == 'glitter':
        pat += (f'<ellipse cx="50" cy="40" rx="40" ry="24" fill="#ff9fe0" opacity="0.4"/>'
                f'<ellipse cx="108" cy="34" rx="28" ry="18" fill="#8fe0ff" opacity="0.35"/>' + glitter(W, H, 7, 8))
    filled(svg, d, b['fur'], pattern=pat)
    save(name, svg, (0.5, 0.5))


def hump_sprite(name, b):
    # The grown brown bear's shoulder hump, drawn behind the body so that only the bump shows.
    W, H = 90, 60
    svg = Svg(W, H)
    d = 'M6,56 C6,20 30,6 50,8 C72,10 86,30 84,56 Z'
    filled(svg, d, b['fur'], pattern=f'<path d="M20,30 Q40,16 60,20" fill="none" stroke="{light(b["fur"], 0.3)}" '
                                     f'stroke-width="3" opacity="0.7"/>')
    save(name, svg, (0.5, 0.8))


def head_sprite(name, b):
    W, H = HEAD_W, HEAD_H
    svg = Svg(W, H)
    kind = b['pattern']
    # Wide round head with full cheeks, turned a little toward +x.
    d = 'M12,72 C8,32 40,8 78,8 C118,8 150,32 146,74 C144,106 116,128 78,128 C40,128 14,106 12,72 Z'
    mx, my, mrx, mry = MUZZLE
    pat = ''
    if kind == 'panda':
        # Big tear-drop patches that lean outward and run down past the eyes.
        for cx, tilt, side in ((EYE_L, 32, -1), (EYE_R, -28, 1)):
            x, y = cx + side * 4, EYE_Y + 8
            pat += (f'<path d="M{x},{y - 34} C{x + 26},{y - 34} {x + 30},{y + 10} {x + 12 * side},{y + 34} '
                    f'C{x - 6},{y + 44} {x - 30},{y + 16} {x - 26},{y - 8} C{x - 24},{y - 26} {x - 12},{y - 34} {x},{y - 34} Z" '
                    f'fill="{b["leg"]}" transform="rotate({tilt} {x} {y})"/>')
    if kind == 'redPanda':
        # The white mask: brows over the eyes, white cheeks and muzzle, and the red tear lines.
        pat += (f'<ellipse cx="{EYE_L - 2}" cy="{EYE_Y - 30}" rx="14" ry="8" fill="{b["cream"]}"/>'
                f'<ellipse cx="{EYE_R + 2}" cy="{EYE_Y - 30}" rx="15" ry="8" fill="{b["cream"]}"/>'
                f'<path d="M14,84 C20,120 60,132 96,128 C70,118 52,104 40,86 Z" fill="{b["cream"]}"/>'
                f'<path d="M146,84 C140,116 120,128 100,128 C118,116 128,104 132,86 Z" fill="{b["cream"]}"/>')
    if kind == 'koala':
        pat += f'<ellipse cx="{mx}" cy="{my + 8}" rx="34" ry="20" fill="{b["cream"]}"/>'
    if kind == 'glitter':
        pat += (f'<ellipse cx="50" cy="30" rx="40" ry="22" fill="#ff9fe0" opacity="0.35"/>'
                f'<ellipse cx="118" cy="36" rx="26" ry="16" fill="#8fe0ff" opacity="0.3"/>' + glitter(W, H, 3, 4, 0.2,
                                                                                                    0.8, 0.08, 0.3))
    if kind not in ('koala', 'polar'):
        pat += f'<ellipse cx="{mx}" cy="{my}" rx="{mrx}" ry="{mry}" fill="{b["cream"]}"/>'
        pat += f'<ellipse cx="{mx - 4}" cy="{my - 8}" rx="{mrx * 0.55}" ry="{mry * 0.35}" fill="#ffffff" opacity="0.45"/>'
    filled(svg, d, b['fur'], pattern=pat)
    if kind == 'polar':
        sd = ellipse_d(SNOUT[0], SNOUT[1], SNOUT[2], SNOUT[3])
        filled(svg, sd, b['cream'], extra=f'<ellipse cx="{SNOUT[0] - 6}" cy="{SNOUT[1] - 9}" rx="18" ry="6" '
                                          f'fill="#ffffff" opacity="0.6"/>', line=dark(b['fur'], 0.5))
        mx = SNOUT[0] + 8
    # The nose: a rounded triangle, glossy; the koala's is big and tall.
    if kind == 'koala':
        nd = f'M{mx - 14},{NOSE_Y - 14} Q{mx},{NOSE_Y - 22} {mx + 14},{NOSE_Y - 14} Q{mx + 16},{NOSE_Y + 8} {mx},{NOSE_Y + 10} ' \
             f'Q{mx - 16},{NOSE_Y + 8} {mx - 14},{NOSE_Y - 14} Z'
    else:
        w = 12
        nx = mx
        nd = f'M{nx - w},{NOSE_Y - 4} Q{nx},{NOSE_Y - 10} {nx + w},{NOSE_Y - 4} Q{nx + 4},{NOSE_Y + 8} {nx},{NOSE_Y + 8} ' \
             f'Q{nx - 4},{NOSE_Y + 8} {nx - w},{NOSE_Y - 4} Z'
    svg.add(f'<path d="{nd}" fill="{svg.lit(b["nose"], hi=0.35)}" stroke="{dark(b["nose"], 0.3)}" stroke-width="2.4" '
            f'stroke-linejoin="round"/>')
    gx = mx - 5
    svg.add(f'<ellipse cx="{gx}" cy="{NOSE_Y - 4 - (6 if kind == "koala" else 0)}" rx="4" ry="2" fill="#ffffff" '
            f'opacity="0.8"/>')
    if kind == 'glitter':
        svg.add(star_path(80, 24, 11, 4.6, '#fff7b0', 1, '#e0a92a'))
    if kind == 'brownBear' or kind == 'none':
        svg.add(f'<path d="M44,30 Q54,24 64,28" fill="none" stroke="{light(b["fur"], 0.3)}" stroke-width="2.5" '
                f'opacity="0.7"/>')
    save(name, svg, (0.5, 0.5))


def ear_sprite(name, b):
    kind = b['ears']
    if kind == 'bunny':
        W, H = 50, 112
        svg = Svg(W, H)
        d = 'M25,108 C8,108 6,70 8,44 C10,16 18,4 25,4 C32,4 40,16 42,44 C44,70 42,108 25,108 Z'
        inner = 'M25,100 C16,100 15,70 16,46 C17,22 22,14 25,14 C28,14 33,22 34,46 C35,70 34,100 25,100 Z'
        extra = f'<path d="{inner}" fill="{b["inner"]}"/>' + glitter(W, H, 11, 3, 0.3, 0.7, 0.15, 0.7)
        filled(svg, d, b['ear'], extra=extra)
        save(name, svg, (0.5, 0.06))
        return
    if kind == 'fluffy':
        W, H = 96, 84
        svg = Svg(W, H)
        d = fluffy_d(48, 44, 36, 32, 10, 0.2)
        extra = (f'<path d="{fluffy_d(48, 48, 24, 22, 7, 0.16)}" fill="{b["inner"]}"/>'
                 f'<ellipse cx="48" cy="56" rx="14" ry="10" fill="{mix(b["inner"], b["fur"], 0.2)}" opacity="0.6"/>')
        filled(svg, d, b['ear'], extra=extra)
        save(name, svg, (0.5, 0.2))
        return
    if kind == 'pointed':
        W, H = 70, 72
        svg = Svg(W, H)
        d = 'M6,66 C4,40 18,8 35,6 C52,8 66,40 64,66 Z'
        inner = 'M16,64 C16,44 26,20 35,18 C44,20 54,44 54,64 Z'
        filled(svg, d, b['inner'], extra=f'<path d="{inner}" fill="{dark(b["fur"], 0.25)}"/>',
               line=dark(b['fur'], 0.45))
        save(name, svg, (0.5, 0.14))
        return
    W, H = 66, 62
    svg = Svg(W, H)
    r = 27 if kind == 'round' else 21
    d = ellipse_d(33, 33, r, r * 0.95)
    extra = f'<ellipse cx="34" cy="36" rx="{r * 0.56}" ry="{r * 0.52}" fill="{b["inner"]}"/>'
    filled(svg, d, b['ear'], extra=extra)
    save(name, svg, (0.5, 0.16))


def leg_sprite(name, b, w, h):
    W, H = w + 8, h + 8
    svg = Svg(W, H)
    d = capsule_d(4, 4, w, h)
    pat = ''
    if b['pattern'] == 'glitter':
        pat = glitter(W, H, len(name), 2)
    filled(svg, d, b['leg'], pattern=pat)
    save(name, svg, (0.5, 1 - (4 + w / 2) / H))


def paw_sprite(name, b):
    W, H = 50, 32
    svg = Svg(W, H)
    d = 'M5,24 C4,10 14,4 26,4 C38,4 46,11 45,23 C45,27 42,28 38,28 L11,28 C7,28 5,27 5,24 Z'
    pad = mix(b['leg'], '#ffb3c6', 0.55) if b['pattern'] not in ('panda', 'redPanda') else '#7a6a80'
    toes = (f'<ellipse cx="30" cy="21" rx="7" ry="4.5" fill="{pad}" opacity="0.9"/>'
            f'<circle cx="19" cy="14" r="2.6" fill="{pad}"/><circle cx="26" cy="11" r="2.6" fill="{pad}"/>'
            f'<circle cx="33" cy="11" r="2.6" fill="{pad}"/><circle cx="40" cy="14" r="2.6" fill="{pad}"/>')
    filled(svg, d, b['leg'], extra=toes)
    save(name, svg, (0.5, 0.4))


def tail_sprites(prefix, b):
    kind = b['tail']
    W, H = 60, 60
    if kind in ('stub', 'none'):
        svg = Svg(W, H)
        r = 15 if kind == 'stub' else 11
        filled(svg, ellipse_d(30, 30, r, r * 0.9), b['fur'] if kind == 'none' else b['leg' if
               b['pattern'] == 'panda' else 'fur'])
        save(f'{prefix}-tail1', svg, (0.3, 0.5))
        return
    if kind == 'puff':
        svg = Svg(W, H)
        filled(svg, fluffy_d(30, 30, 18, 17, 7, 0.18), '#fff0fb', extra=glitter(W, H, 5, 2, 0.3, 0.7, 0.3, 0.7))
        save(f'{prefix}-tail1', svg, (0.3, 0.5))
        return
    # The red panda's long bushy tail with pale rings; each segment overlaps the next.
    for i in range(3):
        t = 34 - i * 3
        length = 30
        W, H = length + t + 8, t + 8
        svg = Svg(W, H)
        d = (f'M{4 + t / 2},4 L{4 + length + t / 2},4 A{t / 2},{t / 2} 0 0,1 {4 + length + t / 2},{4 + t} '
             f'L{4 + t / 2},{4 + t} A{t / 2},{t / 2} 0 0,1 {4 + t / 2},4 Z')
        ring = light(b['fur'], 0.45)
        pat = ''.join(f'<rect x="{x}" y="0" width="9" height="{H}" rx="4" fill="{ring}"/>' for x in (18, 40))
        filled(svg, d, b['fur'], pattern=pat, gl=dict(cx=0.3, cy=0.15, r=1.0))
        save(f'{prefix}-tail{i + 1}', svg, ((4 + t / 2) / W, 0.5))
    svg = Svg(48, 48)
    filled(svg, ellipse_d(18, 24, 15, 13), dark(b['fur'], 0.45))
    save(f'{prefix}-tailTip', svg, (0.3, 0.5))


def ruff_sprite(name, color, w, h, n, depth):
    svg = Svg(w, h)
    filled(svg, fluffy_d(w / 2, h / 2, w / 2 - 10, h / 2 - 10, n, depth), color)
    save(name, svg, (0.5, 0.5))


def breed_pictures(breed, b):
    body_sprite(f'{breed}-body', b)
    head_sprite(f'{breed}-head', b)
    ear_sprite(f'{breed}-ear', b)
    leg_sprite(f'{breed}-thigh', b, 40, 60)
    leg_sprite(f'{breed}-shin', b, 34, 52)
    paw_sprite(f'{breed}-paw', b)
    tail_sprites(breed, b)


for breed, b in BREEDS.items():
    breed_pictures(breed, b)
hump_sprite('brownBear-hump', BREEDS['brownBear'])
ruff_sprite('polarBear-ruff', '#fbfaf5', 150, 70, 10, 0.16)
ruff_sprite('koalaBear-chest', '#f6f3f6', 70, 60, 6, 0.2)


def cheek_tufts():
    b = BREEDS['redPandaBear']
    svg = Svg(190, 80)
    for side in (-1, 1):
        cx = 95 + side * 66
        d = (f'M{cx - side * 20},16 L{cx + side * 26},26 L{cx + side * 10},38 L{cx + side * 30},48 '
             f'L{cx + side * 8},56 L{cx + side * 20},70 L{cx - side * 22},62 Z')
        filled(svg, d, b['cream'], line=dark(b['fur'], 0.3))
    save('redPandaBear-tufts', svg, (0.5, 0.5))


def tiara():
    svg = Svg(90, 44)
    d = 'M8,40 L14,12 L30,28 L45,4 L60,28 L76,12 L82,40 Z'
    filled(svg, d, '#ffe27a', line='#c2902a')
    for x, y, c in ((45, 22, '#ff8fd0'), (22, 32, '#8fe0ff'), (68, 32, '#b8ff9a')):
        svg.add(f'<circle cx="{x}" cy="{y}" r="4.5" fill="{c}" stroke="#ffffff" stroke-width="1.5"/>')
    save('specialBear-tiara', svg, (0.5, 0.2))


cheek_tufts()
tiara()


# ---------------------------------------------------------------- face parts
EYE_W, EYE_H = 104, 56


def eyes_sprite():
    svg = Svg(EYE_W, EYE_H)
    for cx, rx in ((26, 19), (78, 21)):
        svg.add(f'<ellipse cx="{cx}" cy="28" rx="{rx}" ry="24" fill="#fffdfb" stroke="#4e4050" stroke-width="3.2"/>')
    save('bear-eyes', svg, (0.5, 0.5))


def iris_sprite(name, color):
    svg = Svg(EYE_W, EYE_H)
    for cx, rx in ((26, 14), (78, 16)):
        i = svg.gid()
        svg.defs.append(f'<linearGradient id="{i}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#22182a"/>'
                        f'<stop offset="0.45" stop-color="{dark(color, 0.45)}"/>'
                        f'<stop offset="1" stop-color="{light(color, 0.25)}"/></linearGradient>')
        svg.add(f'<ellipse cx="{cx}" cy="29" rx="{rx}" ry="19" fill="url(#{i})"/>')
        svg.add(f'<ellipse cx="{cx}" cy="28" rx="{rx * 0.55}" ry="13" fill="#1a1220"/>')
        if name.endswith('magic'):
            svg.add(star_path(cx - rx * 0.3, 18, 8, 3.4, '#ffffff'))
        else:
            svg.add(f'<ellipse cx="{cx - rx * 0.3}" cy="18" rx="{rx * 0.4}" ry="7.5" fill="#ffffff"/>')
        svg.add(f'<circle cx="{cx + rx * 0.4}" cy="38" r="3.8" fill="#ffffff" opacity="0.95"/>')
    save(name, svg, (0.5, 0.5))


def lids(prefix, fill='#ffffff', ink='#4a4048'):
    """Eyelids shaped like the eyes they cover, so that nothing shows round them. The white set is tinted with the
    colour round a bear's eyes; a set drawn in colour keeps a lash that shows on dark patches."""
    W, H = 108, 60
    cy = 30
    for kind in ('closed', 'half', 'happy', 'angry', 'sad'):
        svg = Svg(W, H)
        for cx, rx in ((28, 21.5), (80, 23.5)):
            ry = 26.5
            eye = ellipse_d(cx, cy, rx, ry)
            x0, x1 = cx - rx, cx + rx
            inner = x1 if cx < 54 else x0
            outer = x0 if cx < 54 else x1
            if kind == 'closed':
                cover, lash = eye, f'M{x0 + 4},{cy} Q{cx},{cy + 12} {x1 - 4},{cy}'
            elif kind == 'happy':
                cover, lash = eye, f'M{x0 + 5},{cy + 6} Q{cx},{cy - 14} {x1 - 5},{cy + 6}'
            elif kind == 'half':
                cover = f'M0,0 L{W},0 L{W},{cy - 2} Q{cx},{cy - 6} 0,{cy - 2} Z'
                lash = f'M{x0 + 2},{cy - 2} Q{cx},{cy - 6} {x1 - 2},{cy - 2}'
            elif kind == 'angry':
                cover = f'M{outer},0 L{inner},0 L{inner},{cy - 6} L{outer},{cy - 18} Z'
                lash = f'M{outer},{cy - 18} L{inner},{cy - 6}'
            else:
                cover = f'M{outer},0 L{inner},0 L{inner},{cy - 18} L{outer},{cy - 8} Z'
                lash = f'M{outer},{cy - 8} L{inner},{cy - 18}'
            c = svg.clip(f'<path d="{eye}"/>')
            svg.add(f'<g clip-path="url(#{c})"><path d="{cover}" fill="{fill}"/>'
                    f'<path d="{lash}" fill="none" stroke="{ink}" stroke-width="4.5" stroke-linecap="round"/></g>')
        save(f'{prefix}-{kind}', svg, (0.5, 0.5))


def mouths():
    W, H = 48, 36
    ink = '#5a3440'
    inside = '#c2475e'
    tongue = '#ff8fa3'
    defs = {
        'smile': f'<path d="M24,3 L24,9 M12,8 Q18,16 24,9 Q30,16 36,8" fill="none" stroke="{ink}" stroke-width="3" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>',
        'open': f'<path d="M12,8 Q24,11 36,8 Q34,26 24,27 Q14,26 12,8 Z" fill="{inside}" stroke="{ink}" '
                f'stroke-width="2.6" stroke-linejoin="round"/>'
                f'<path d="M16,21 Q24,16 32,21 Q28,26 24,26 Q20,26 16,21 Z" fill="{tongue}"/>',
        'wide': f'<path d="M8,5 Q24,9 40,5 Q40,32 24,33 Q8,32 8,5 Z" fill="{inside}" stroke="{ink}" stroke-width="2.6" '
                f'stroke-linejoin="round"/>'
                f'<path d="M13,25 Q24,17 35,25 Q31,32 24,32 Q17,32 13,25 Z" fill="{tongue}"/>',
        'chew': f'<path d="M14,10 Q24,18 34,10" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>'
                f'<ellipse cx="24" cy="20" rx="6" ry="3" fill="{tongue}" stroke="{ink}" stroke-width="1.8"/>',
        'frown': f'<path d="M24,3 L24,9 M14,18 Q24,8 34,18" fill="none" stroke="{ink}" stroke-width="3" '
                 f'stroke-linecap="round"/>',
        'o': f'<ellipse cx="24" cy="16" rx="7" ry="9" fill="{inside}" stroke="{ink}" stroke-width="2.6"/>',
        'tongue': f'<path d="M24,3 L24,9 M12,8 Q18,15 24,9 Q30,15 36,8" fill="none" stroke="{ink}" stroke-width="3" '
                  f'stroke-linecap="round"/>'
                  f'<path d="M19,12 L29,12 L29,23 Q24,30 19,23 Z" fill="{tongue}" stroke="{ink}" stroke-width="2.2" '
                  f'stroke-linejoin="round"/>',
        'flat': f'<path d="M24,3 L24,10 M15,12 Q24,14 33,12" fill="none" stroke="{ink}" stroke-width="3" '
                f'stroke-linecap="round"/>',
        'lap': f'<path d="M12,7 Q24,10 36,7 Q34,19 24,20 Q14,19 12,7 Z" fill="{inside}" stroke="{ink}" '
               f'stroke-width="2.4"/>'
               f'<path d="M18,14 L30,14 L30,29 Q24,35 18,29 Z" fill="{tongue}" stroke="{ink}" stroke-width="2.2"/>',
    }
    for k, v in defs.items():
        svg = Svg(W, H)
        svg.add(v)
        save(f'bear-mouth-{k}', svg, (0.5, 0.9))


def misc():
    svg = Svg(124, 26)
    svg.add('<ellipse cx="18" cy="13" rx="14" ry="8.5" fill="#ff8fb0" opacity="0.6"/>'
            '<ellipse cx="106" cy="13" rx="15" ry="8.5" fill="#ff8fb0" opacity="0.6"/>')
    save('bear-cheeks', svg, (0.5, 0.5))
    a = Svg(220, 220)
    a.defs.append('<radialGradient id="a"><stop offset="0" stop-color="#ffe0fa" stop-opacity="0.75"/>'
                  '<stop offset="0.6" stop-color="#d6b8ff" stop-opacity="0.32"/>'
                  '<stop offset="1" stop-color="#c9b0ff" stop-opacity="0"/></radialGradient>')
    a.add('<circle cx="110" cy="110" r="108" fill="url(#a)"/>')
    save('bear-aura', a, (0.5, 0.5))
    # The special bear's coat pattern: a veil of glitter that twinkles on its own track.
    g = Svg(160, 120)
    g.add(glitter(160, 120, 23, 9, 0.05, 0.95, 0.05, 0.95))
    save('bear-glitter', g, (0.5, 0.5))
    s = Svg(36, 36)
    s.add(star_path(18, 18, 16, 6, '#fff2fb', 1, '#e07ac0'))
    save('bear-sparkle', s, (0.5, 0.5))


eyes_sprite()
for k, c in EYES.items():
    iris_sprite(f'bear-iris-{k}', c)
lids('bear-lids')
lids('pandaBear-lids', BREEDS['pandaBear']['leg'], '#e8e2f0')
mouths()
misc()


# ---------------------------------------------------------------- eggs in cradles
EGG_D = 'M60,6 C96,6 112,62 112,94 C112,126 90,144 60,144 C30,144 8,126 8,94 C8,62 24,6 60,6 Z'


def egg_marks(breed, b):
    W, H = 120, 150
    r = random.Random(len(breed))
    if breed == 'brownBear':  # honey dripping over the top
        return (f'<path d="M0,0 L120,0 L120,40 Q110,40 108,56 Q104,66 100,54 Q96,40 84,44 Q78,70 70,70 Q64,70 62,46 '
                f'Q50,38 44,52 Q40,62 34,50 Q28,38 16,46 Q12,58 6,48 L0,44 Z" fill="#f2b43e"/>'
                f'<ellipse cx="40" cy="100" rx="10" ry="8" fill="{b["leg"]}" opacity="0.5"/>'
                f'<ellipse cx="80" cy="116" rx="8" ry="6" fill="{b["leg"]}" opacity="0.5"/>')
    if breed == 'koalaBear':  # eucalyptus leaves
        s = ''
        for x, y, a in ((34, 60, -30), (80, 54, 30), (58, 100, -10), (30, 118, 20), (90, 112, -40)):
            s += (f'<ellipse cx="{x}" cy="{y}" rx="14" ry="6" fill="#8fc79a" transform="rotate({a} {x} {y})"/>'
                  f'<path d="M{x - 12},{y} L{x + 12},{y}" stroke="#5f9a6c" stroke-width="1.6" '
                  f'transform="rotate({a} {x} {y})"/>')
        return s
    if breed == 'pandaBear':  # black spots like a panda's patches
        return ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{b["leg"]}"/>'
                       for x, y, rx, ry in ((38, 56, 14, 17), (82, 56, 14, 17), (60, 112, 22, 12), (18, 96, 8, 12),
                                            (104, 98, 8, 12)))
    if breed == 'polarBear':  # snowflakes on ice blue
        s = f'<rect x="0" y="90" width="{W}" height="60" fill="#cfe7f8"/>'
        for x, y in ((36, 50), (82, 40), (60, 84), (28, 110), (92, 108)):
            for a in (0, 60, 120):
                s += (f'<path d="M{x - 8},{y} L{x + 8},{y}" stroke="#8cc4ec" stroke-width="2.6" stroke-linecap="round" '
                      f'transform="rotate({a} {x} {y})"/>')
        return s
    if breed == 'redPandaBear':  # rings like its tail
        return ''.join(f'<path d="M0,{y} Q60,{y + 14} 120,{y} L120,{y + 12} Q60,{y + 26} 0,{y + 12} Z" '
                       f'fill="{light(b["fur"], 0.5)}"/>' for y in (40, 78, 116))
    s = (f'<ellipse cx="40" cy="50" rx="36" ry="26" fill="#ff9fe0" opacity="0.45"/>'
         f'<ellipse cx="84" cy="96" rx="30" ry="22" fill="#8fe0ff" opacity="0.4"/>')
    for i in range(10):
        x, y = r.uniform(14, 106), r.uniform(20, 136)
        k = r.uniform(3, 6)
        s += star_path(x, y, k, k * 0.42, '#ffffff', 0.95)
    return s + star_path(60, 74, 12, 5, '#fff3a0', 1, '#e0a92a')


def egg(breed, b):
    W, H = 120, 150
    s = Svg(W, H)
    shell = {'pandaBear': '#fbfaf8', 'polarBear': '#eef7fd', 'koalaBear': '#dfe0ea', 'brownBear': '#e9c9a2',
             'redPandaBear': '#f2a070', 'specialBear': '#dccbff'}[breed]
    filled(s, EGG_D, shell, pattern=egg_marks(breed, b))
    s.add('<ellipse cx="40" cy="40" rx="12" ry="20" fill="#ffffff" opacity="0.45" transform="rotate(20 40 40)"/>')
    save(f'egg-{breed}', s, (0.5, 0.08), folder=EGGS, table=egg_meta)


for breed, b in BREEDS.items():
    egg(breed, b)

# The three species share one page, so that the map's mixed crowd draws without changing texture between pets.
with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({"page": "pets", "scale": 1.0, "sprites": meta}, f, indent=1, sort_keys=True)
    f.write('\n')
# The cradle's atlas is shared: other species' entries stay where they are and the bears' come after them.
egg_file = os.path.join(EGGS, 'atlas.json')
with open(egg_file) as f:
    eggs = json.load(f)
sprites = {k: v for k, v in eggs['sprites'].items() if k not in egg_meta}
sprites.update(dict(sorted(egg_meta.items())))
eggs['sprites'] = sprites
with open(egg_file, 'w') as f:
    json.dump(eggs, f, indent=1)
    f.write('\n')
print(len(meta), 'bear pictures,', len(egg_meta), 'egg pictures')

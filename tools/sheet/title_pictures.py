#!/usr/bin/env python3
# Writes the pictures of the way into the game: the intro's owl, the shapes of the scene wipe and the start screen's
# play button, cloud card and rays. Usage: title_pictures.py assets/art
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, filled, light, mix  # noqa: E402

ART = sys.argv[1]
tables = {}


def save(atlas, name, svg, pivot=(0.5, 0.5), **extra):
    folder = os.path.join(ART, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(svg.text())
    entry = {"pivot": [round(pivot[0], 4), round(pivot[1], 4)]}
    entry.update(extra)
    tables.setdefault(atlas, {})[name] = entry


def polygon_d(points):
    return 'M' + ' L'.join(f'{x:.2f},{y:.2f}' for x, y in points) + ' Z'


# ---------------------------------------------------------------- the owl
# A round lavender owl seen from the front: 1 rig unit is 400 pixels of a 720-line screen.
OWL_PPU = 400
FEATHER = '#a78bea'
WING = '#8c6fdc'
CREAM = '#fff1dc'
BEAK = '#ffae3d'
BLUSH = '#ff9cc6'
IRIS = '#e0902a'
INK = '#4f3a7a'


def owl(name, svg, pivot=(0.5, 0.5)):
    save('intro', name, svg, pivot, ppu=OWL_PPU)


def owl_body():
    W, H = 164, 156
    svg = Svg(W, H)
    d = 'M82,8 C128,8 156,52 156,96 C156,132 124,150 82,150 C40,150 8,132 8,96 C8,52 36,8 82,8 Z'
    belly = f'<ellipse cx="82" cy="106" rx="52" ry="46" fill="{CREAM}"/>'
    # Little scalloped breast feathers in rows.
    marks = ''
    for y, xs in ((88, (60, 82, 104)), (106, (50, 71, 93, 114)), (124, (60, 82, 104))):
        for x in xs:
            marks += (f'<path d="M{x - 7},{y} Q{x},{y + 8} {x + 7},{y}" fill="none" stroke="{mix(CREAM, FEATHER, 0.45)}" '
                      f'stroke-width="3" stroke-linecap="round"/>')
    sheen = f'<ellipse cx="58" cy="34" rx="26" ry="14" fill="#ffffff" opacity="0.25" transform="rotate(-24 58 34)"/>'
    filled(svg, d, FEATHER, extra=belly + marks + sheen)
    owl('intro_owl_body', svg)


def owl_head():
    W, H = 196, 140
    svg = Svg(W, H)
    # Wider than tall, the crown rising into two soft corners where the tufts sit.
    d = ('M98,16 C124,14 150,10 170,18 C188,34 190,62 188,82 C184,116 146,134 98,134 C50,134 12,116 8,82 '
         'C6,62 8,34 26,18 C46,10 72,14 98,16 Z')
    disc = (f'<path d="M98,46 C84,30 36,30 30,66 C24,104 62,122 98,112 C134,122 172,104 166,66 C160,30 112,30 98,46 Z" '
            f'fill="{CREAM}"/>')
    brow = (f'<path d="M98,48 C90,40 80,36 70,36 M98,48 C106,40 116,36 126,36" fill="none" '
            f'stroke="{mix(CREAM, FEATHER, 0.5)}" stroke-width="3" stroke-linecap="round"/>')
    cheeks = ''.join(f'<ellipse cx="{x}" cy="104" rx="15" ry="8" fill="{BLUSH}" opacity="0.75"/>' for x in (46, 150))
    sheen = '<ellipse cx="52" cy="28" rx="26" ry="9" fill="#ffffff" opacity="0.3" transform="rotate(-12 52 28)"/>'
    filled(svg, d, FEATHER, extra=disc + brow + cheeks + sheen)
    owl('intro_owl_head', svg)


def owl_tuft():
    W, H = 48, 60
    svg = Svg(W, H)
    # The right tuft: a feather curling up and out; the rig mirrors it for the left.
    d = 'M8,56 C6,36 14,16 36,4 C34,20 40,30 42,40 C44,50 36,58 24,58 C16,58 10,58 8,56 Z'
    vein = f'<path d="M16,52 C18,38 24,24 34,10" fill="none" stroke="{light(WING, 0.3)}" stroke-width="3" stroke-linecap="round"/>'
    filled(svg, d, WING, extra=vein)
    owl('intro_owl_tuft', svg, (0.36, 0.08))


def owl_eye():
    svg = Svg(68, 68)
    svg.add(f'<circle cx="34" cy="34" r="29" fill="#fffdfb" stroke="{INK}" stroke-width="3.5"/>')
    owl('intro_owl_eye', svg)


def owl_iris():
    svg = Svg(68, 68)
    i = svg.gid()
    svg.defs.append(f'<linearGradient id="{i}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a1a24"/>'
                    f'<stop offset="0.45" stop-color="{dark(IRIS, 0.45)}"/><stop offset="1" stop-color="{light(IRIS, 0.25)}"/>'
                    f'</linearGradient>')
    svg.add(f'<circle cx="34" cy="35" r="21" fill="url(#{i})"/>')
    svg.add('<circle cx="34" cy="33" r="12" fill="#1d1220"/>')
    # Two highlights, as every pet's eyes have.
    svg.add('<ellipse cx="27" cy="25" rx="7.5" ry="6.5" fill="#ffffff"/>')
    svg.add('<circle cx="42" cy="44" r="3.6" fill="#ffffff" opacity="0.95"/>')
    owl('intro_owl_iris', svg)


def owl_lids():
    lash = f'stroke="{INK}" stroke-width="4" stroke-linecap="round" fill="none"'
    # Half shut: the upper lid comes down to the middle.
    svg = Svg(70, 70)
    svg.add(f'<path d="M3,36 C3,-6 67,-6 67,36 Q35,30 3,36 Z" fill="{FEATHER}"/>')
    svg.add(f'<path d="M5,35 Q35,29 65,35" {lash}/>')
    owl('intro_owl_lid_half', svg)
    # Shut: the lid covers the eye and leaves the lashes' soft curve.
    svg = Svg(70, 70)
    svg.add(f'<circle cx="35" cy="35" r="33" fill="{FEATHER}"/>')
    svg.add(f'<path d="M10,34 Q35,50 60,34" {lash}/>')
    owl('intro_owl_lid_closed', svg)
    # The wink: a happy upturned arc on the cream face.
    svg = Svg(70, 70)
    svg.add(f'<circle cx="35" cy="35" r="33" fill="{CREAM}"/>')
    svg.add(f'<path d="M10,42 Q35,18 60,42" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    owl('intro_owl_lid_wink', svg)


def owl_beak():
    svg = Svg(36, 36)
    d = 'M6,8 Q18,2 30,8 Q30,16 22,28 Q18,34 14,28 Q6,16 6,8 Z'
    filled(svg, d, BEAK, extra='<ellipse cx="14" cy="10" rx="5" ry="3" fill="#ffffff" opacity="0.6"/>', width=3.5)
    owl('intro_owl_beak', svg)


def owl_wing():
    # Folded, the right wing hangs from the shoulder and bulges outward; three feather tips at the bottom.
    W, H = 64, 112
    svg = Svg(W, H)
    d = ('M18,6 C40,6 58,34 58,66 C58,84 54,98 46,106 C42,98 38,96 34,104 C30,96 26,94 22,100 C18,88 10,80 8,64 '
         'C4,40 4,8 18,6 Z')
    vein = ''.join(f'<path d="M{x},{40 + k * 6} C{x + 6},{60 + k * 4} {x + 6},{80} {x + 2},{96}" fill="none" '
                   f'stroke="{light(WING, 0.25)}" stroke-width="3" stroke-linecap="round"/>'
                   for k, x in enumerate((22, 34)))
    filled(svg, d, WING, extra=vein)
    owl('intro_owl_wing', svg, (0.3, 0.93))


def owl_wing_open():
    # Spread, the right wing reaches out from the shoulder at its left end, its long feathers fanned below.
    W, H = 168, 110
    svg = Svg(W, H)
    d = ('M10,54 C26,26 70,10 118,10 C142,10 160,18 162,30 C164,42 152,48 140,50 C150,58 148,70 136,72 '
         'C142,82 134,92 122,90 C124,100 112,106 102,98 C98,106 86,106 80,96 C70,100 60,94 56,84 '
         'C42,84 22,76 10,54 Z')
    vein = ''.join(f'<path d="M{30 + k * 24},{56 - k * 4} C{60 + k * 20},{44 - k * 2} {96 + k * 10},{38} {128 + k * 6},{34 + k * 10}" '
                   f'fill="none" stroke="{light(WING, 0.25)}" stroke-width="3" stroke-linecap="round"/>'
                   for k in range(3))
    filled(svg, d, WING, extra=vein)
    owl('intro_owl_wing_open', svg, (0.06, 0.5))


def owl_foot():
    svg = Svg(48, 28)
    for x, a in ((12, 20), (24, 0), (36, -20)):
        svg.add(f'<ellipse cx="{x}" cy="15" rx="7.5" ry="10" transform="rotate({a} {x} 15)" fill="{svg.lit(BEAK)}" '
                f'stroke="{dark(BEAK)}" stroke-width="3"/>')
    owl('intro_owl_foot', svg, (0.5, 0.75))


def owl_shadow():
    svg = Svg(150, 34)
    i = svg.gid()
    svg.defs.append(f'<radialGradient id="{i}"><stop offset="0" stop-color="{INK}" stop-opacity="0.45"/>'
                    f'<stop offset="0.6" stop-color="{INK}" stop-opacity="0.22"/>'
                    f'<stop offset="1" stop-color="{INK}" stop-opacity="0"/></radialGradient>')
    svg.add(f'<ellipse cx="75" cy="17" rx="73" ry="15" fill="url(#{i})"/>')
    owl('intro_owl_shadow', svg)


def intro_sky():
    # The intro's backdrop, as wide as a 22:9 window: a pastel sky, drifting clouds and two rows of soft hills.
    W, H = 1760, 720
    svg = Svg(W, H)
    sky = svg.gid()
    svg.defs.append(f'<linearGradient id="{sky}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b9dfff"/>'
                    f'<stop offset="0.65" stop-color="#e6f2ff"/><stop offset="1" stop-color="#fff0f6"/></linearGradient>')
    svg.add(f'<rect width="{W}" height="{H}" fill="url(#{sky})"/>')
    glow = svg.gid()
    svg.defs.append(f'<radialGradient id="{glow}"><stop offset="0" stop-color="#fffbe0" stop-opacity="0.9"/>'
                    f'<stop offset="1" stop-color="#fffbe0" stop-opacity="0"/></radialGradient>')
    svg.add(f'<circle cx="{W / 2}" cy="300" r="460" fill="url(#{glow})"/>')
    for cx, cy, k, op in ((180, 150, 1.0, 0.8), (520, 80, 0.7, 0.6), (1250, 110, 0.9, 0.75), (1600, 210, 1.1, 0.8),
                          (880, 40, 0.6, 0.5), (300, 380, 0.8, 0.55), (1480, 420, 0.7, 0.5)):
        puffs = ''.join(f'<circle cx="{cx + dx * k}" cy="{cy + dy * k}" r="{r * k}"/>'
                        for dx, dy, r in ((-60, 10, 36), (-20, -12, 48), (30, -4, 42), (70, 12, 30)))
        svg.add(f'<g fill="#ffffff" opacity="{op}">{puffs}<rect x="{cx - 90 * k}" y="{cy + 6 * k}" width="{180 * k}" '
                f'height="{36 * k}" rx="{18 * k}"/></g>')
    far = f'M0,560 C220,500 420,520 620,560 C820,600 1000,510 1220,520 C1420,530 1600,580 {W},540 L{W},{H} L0,{H} Z'
    near = f'M0,640 C180,590 400,600 600,640 C800,680 1000,600 1200,610 C1420,620 1580,660 {W},630 L{W},{H} L0,{H} Z'
    svg.add(f'<path d="{far}" fill="{svg.lit("#cfeedc", cx=0.5, cy=0.0, r=1.0, hi=0.3, lo=0.05)}"/>')
    svg.add(f'<path d="{near}" fill="{svg.lit("#a8e0b8", cx=0.5, cy=0.0, r=1.0, hi=0.3, lo=0.08)}"/>')
    for x, y, c in ((140, 660, '#ffb3d1'), (330, 640, '#fff1a8'), (560, 662, '#d8c4ff'), (1180, 640, '#ffb3d1'),
                    (1390, 652, '#fff1a8'), (1620, 664, '#d8c4ff'), (760, 690, '#fff1a8'), (960, 660, '#ffb3d1')):
        svg.add(''.join(f'<circle cx="{x + 7 * math.cos(a)}" cy="{y + 7 * math.sin(a)}" r="5" fill="{c}"/>'
                        for a in (0, 1.26, 2.51, 3.77, 5.03)) + f'<circle cx="{x}" cy="{y}" r="4" fill="#ffd35a"/>')
    save('intro_sky', 'intro_sky', svg)


for draw in (owl_body, owl_head, owl_tuft, owl_eye, owl_iris, owl_lids, owl_beak, owl_wing, owl_wing_open, owl_foot,
             owl_shadow, intro_sky):
    draw()

# ---------------------------------------------------------------- wipe shapes
# The wipe shows the next scene through the shape's opaque middle and scales it from zero to seven times this size.
# Drawn for a 720-line screen, seven times the shape must cover a 22:9 window (880 by 360 pixels each way from the
# middle), so the middle of every shape is solid over 126 by 52 pixels each way from the picture's centre. The rim
# is feathered so the edge of the wipe is soft.
WIPE_SOFT = 3.5


def wipe(name, W, H, shapes):
    svg = Svg(W, H)
    i = svg.gid()
    svg.defs.append(f'<filter id="{i}" x="-10%" y="-10%" width="120%" height="120%">'
                    f'<feGaussianBlur stdDeviation="{WIPE_SOFT}"/></filter>')
    svg.add(f'<g filter="url(#{i})" fill="#ffffff">{"".join(shapes)}</g>')
    save('wipe', name, svg)


def superellipse(cx, cy, rx, ry, n, steps=96, squeeze=None):
    points = []
    for k in range(steps):
        a = 2 * math.pi * k / steps
        c, s = math.cos(a), math.sin(a)
        x = cx + rx * math.copysign(abs(c) ** (2 / n), c)
        y = cy + ry * math.copysign(abs(s) ** (2 / n), s)
        if squeeze:
            x, y = squeeze(x, y)
        points.append((x, y))
    return points


def wipe_paw():
    # The big pad is centred on the picture; the four toes sit above it, and the picture runs on below the pad so
    # that the pad stays in the middle.
    W, H = 400, 460
    cx, cy = W / 2, H / 2

    def taper(x, y):
        # Narrower toward the top, like a real pad.
        t = (cy - y) / 104
        return cx + (x - cx) * (1 - 0.1 * max(0.0, t)), y

    pad = superellipse(cx, cy, 170, 104, 2.8, squeeze=taper)
    shapes = [f'<path d="{polygon_d(pad)}"/>']
    for dx, y, rx, ry, a in ((-146, 100, 34, 44, -30), (-54, 66, 37, 48, -10), (54, 66, 37, 48, 10),
                             (146, 100, 34, 44, 30)):
        x = cx + dx
        shapes.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" transform="rotate({a} {x} {y})"/>')
    wipe('wipe_paw', W, H, shapes)


def heart_points(cx, cy, size, steps=160):
    # The classic heart curve: wide lobes over a short point.
    points = []
    for k in range(steps):
        t = 2 * math.pi * k / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((cx + x * size, cy - y * size * 0.92))
    return points


def wipe_heart():
    # Two round lobes side by side over the middle of the picture, and the point hanging below them.
    W, H = 340, 400
    cx, cy = W / 2, H / 2
    lobe, apart, tip = 96, 66, 190
    # Where the lines from the point touch the lobes.
    reach = math.hypot(apart, tip)
    turn = math.atan2(-tip, apart) + math.asin(lobe / reach)
    along = math.sqrt(reach * reach - lobe * lobe)
    tx, ty = along * math.cos(turn), along * math.sin(turn)
    sides = polygon_d([(cx, cy + tip), (cx + tx, cy + tip + ty), (cx, cy), (cx - tx, cy + tip + ty)])
    shapes = [f'<circle cx="{cx - apart}" cy="{cy}" r="{lobe}"/>', f'<circle cx="{cx + apart}" cy="{cy}" r="{lobe}"/>',
              f'<path d="{sides}"/>']
    wipe('wipe_heart', W, H, shapes)


def star_points(cx, cy, outer, inner):
    points = []
    for k in range(10):
        a = math.pi * k / 5 - math.pi / 2
        r = outer if k % 2 == 0 else inner
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def wipe_star():
    # A plump five-pointed star, its tips and notches rounded by a broad round-joined rim.
    W, H = 470, 450
    d = polygon_d(star_points(W / 2, H / 2 + 18, 196, 118))
    shapes = [f'<path d="{d}" stroke="#ffffff" stroke-width="52" stroke-linejoin="round"/>']
    wipe('wipe_star', W, H, shapes)


def wipe_cloud():
    W, H = 360, 300
    shapes = [f'<rect x="14" y="100" width="332" height="150" rx="75"/>']
    for x, y, r in ((96, 128, 64), (180, 102, 80), (262, 130, 62)):
        shapes.append(f'<circle cx="{x}" cy="{y}" r="{r}"/>')
    wipe('wipe_cloud', W, H, shapes)


for draw in (wipe_paw, wipe_heart, wipe_star, wipe_cloud):
    draw()

# ---------------------------------------------------------------- start screen
GREEN = '#4fcb5e'


def start_play():
    # The start screen's big round play button: a glossy green ball with a fat white arrow.
    W, H = 236, 244
    svg = Svg(W, H)
    svg.add('<ellipse cx="118" cy="228" rx="86" ry="12" fill="#3a2a6a" opacity="0.18"/>')
    cx, cy, r = 118, 114, 104
    svg.add(f'<circle cx="{cx}" cy="{cy + 8}" r="{r}" fill="{dark(GREEN, 0.3)}"/>')
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{svg.lit(GREEN, hi=0.45, lo=0.2)}"/>')
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 14}" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.35"/>')
    arrow = 'M92,66 Q92,54 104,60 L170,102 Q180,110 170,120 L104,164 Q92,170 92,156 Z'
    svg.add(f'<path d="{arrow}" transform="translate(0 6)" fill="{dark(GREEN, 0.35)}" opacity="0.55" '
            f'stroke="{dark(GREEN, 0.35)}" stroke-width="12" stroke-linejoin="round"/>')
    svg.add(f'<path d="{arrow}" fill="#ffffff" stroke="#ffffff" stroke-width="12" stroke-linejoin="round"/>')
    svg.add(f'<ellipse cx="82" cy="52" rx="46" ry="22" fill="#ffffff" opacity="0.45" transform="rotate(-28 82 52)"/>')
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{dark(GREEN)}" stroke-width="6"/>')
    save('start', 'start_play', svg)


def start_backdrop():
    # A soft cloud card that the logo sits on, so the title reads over the room behind it.
    W, H = 860, 500
    svg = Svg(W, H)
    i = svg.gid()
    # One gradient over the whole card, so the puffs melt into one cloud.
    svg.defs.append(f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" x1="0" y1="40" x2="0" y2="470">'
                    f'<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e4efff"/></linearGradient>')
    f = svg.gid()
    svg.defs.append(f'<filter id="{f}" x="-10%" y="-10%" width="120%" height="120%">'
                    f'<feGaussianBlur stdDeviation="10"/></filter>')
    puffs = [(150, 260, 124), (280, 196, 140), (440, 172, 150), (600, 196, 140), (716, 260, 120), (300, 330, 130),
             (560, 330, 130), (430, 320, 140)]
    body = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in puffs)
    svg.add(f'<g filter="url(#{f})" fill="#a98be0" opacity="0.35" transform="translate(0 16)">{body}</g>')
    svg.add(f'<g fill="url(#{i})" opacity="0.92">{body}</g>')
    svg.add(f'<g fill="#ffffff" opacity="0.7">'
            f'<ellipse cx="340" cy="120" rx="110" ry="30"/><ellipse cx="560" cy="136" rx="84" ry="24"/></g>')
    save('start', 'start_backdrop', svg)


def start_rays():
    # Pale sun rays that turn slowly behind the cloud card.
    W = H = 760
    svg = Svg(W, H)
    i = svg.gid()
    svg.defs.append(f'<radialGradient id="{i}"><stop offset="0" stop-color="#fff6c8" stop-opacity="0.9"/>'
                    f'<stop offset="0.55" stop-color="#fff6c8" stop-opacity="0.45"/>'
                    f'<stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>')
    c, R, n = W / 2, W / 2, 14
    rays = []
    for k in range(n):
        a0 = 2 * math.pi * k / n
        a1 = a0 + math.pi / n * 0.9
        rays.append(f'M{c},{c} L{c + R * math.cos(a0):.1f},{c + R * math.sin(a0):.1f} '
                    f'A{R},{R} 0 0,1 {c + R * math.cos(a1):.1f},{c + R * math.sin(a1):.1f} Z')
    svg.add(f'<path d="{" ".join(rays)}" fill="url(#{i})"/>')
    save('start', 'start_rays', svg)


for draw in (start_play, start_backdrop, start_rays):
    draw()

SCALES = {'intro': 2, 'intro_sky': 0.5, 'wipe': 1, 'start': 2}
for atlas, sprites in tables.items():
    with open(os.path.join(ART, atlas, 'atlas.json'), 'w') as f:
        json.dump({"scale": SCALES[atlas], "sprites": sprites}, f, indent=1, sort_keys=True)
        f.write('\n')
    print(len(sprites), atlas, 'pictures')

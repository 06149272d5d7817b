#!/usr/bin/env python3
# Writes the pictures of the pets' care furniture into assets/art/care: the food and water bowls, the litter box
# with its flush tank, the bath tub with its sponge, foam and shower, the bunk bed, the wall shelf and the arcade
# machine. Rig pieces are drawn at 200 pixels per rig unit, the pets' own scale, so that a cat and its furniture
# share one size in the room; the shelf and the arcade stand in the room as plain pictures at the room's 64.
# Usage: care_pictures.py assets/art
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, filled, light  # noqa: E402

ART = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art')
OUT = os.path.join(ART, 'care')
RIG_PPU = 200
ROOM_PPU = 64
# The arcade stands about twice as tall as a grown cat.
ARCADE_PPU = 72
table = {}


def save(name, svg, pivot=(0.5, 0.0), ppu=RIG_PPU):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg.text())
    table[name] = {"pivot": [round(pivot[0], 4), round(pivot[1], 4)], "ppu": ppu}


def ellipse_d(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1 0 {cx + rx},{cy} A{rx},{ry} 0 1 0 {cx - rx},{cy} Z'


def rrect_d(x, y, w, h, r):
    return (f'M{x + r},{y} H{x + w - r} Q{x + w},{y} {x + w},{y + r} V{y + h - r} Q{x + w},{y + h} {x + w - r},{y + h} '
            f'H{x + r} Q{x},{y + h} {x},{y + h - r} V{y + r} Q{x},{y} {x + r},{y} Z')


def shine(d, opacity=0.55):
    return f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="{opacity}"/>'


def star_points(cx, cy, r, inner=0.45, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        rr = r if i % 2 == 0 else r * inner
        pts.append(f'{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'


# ---------------------------------------------------------------- shared bits
def shadow():
    s = Svg(240, 60)
    s.defs.append('<radialGradient id="sh"><stop offset="0" stop-color="#6a4a6a" stop-opacity="0.34"/>'
                  '<stop offset="0.7" stop-color="#6a4a6a" stop-opacity="0.16"/>'
                  '<stop offset="1" stop-color="#6a4a6a" stop-opacity="0"/></radialGradient>')
    s.add('<ellipse cx="120" cy="30" rx="116" ry="26" fill="url(#sh)"/>')
    save('care-shadow', s, (0.5, 0.5))


def sparkle():
    s = Svg(48, 48)
    filled(s, star_points(24, 24, 21, 0.38, 4), '#fff27a', width=3, line='#e0a21e')
    s.add('<circle cx="20" cy="19" r="3" fill="#ffffff"/>')
    save('care-sparkle', s, (0.5, 0.5))


# ---------------------------------------------------------------- bowls
# A bowl is 0.6 units across its rim. The inside (the back of the rim and the bowl's hollow) is drawn under the
# contents, the outer wall over them, so that food and water sink into the bowl as they go down.
BOWL_W, BOWL_H = 128, 76
RIM_Y, RIM_RX, RIM_RY = 24, 58, 15


def bowl(kind, color):
    s = Svg(BOWL_W, BOWL_H)
    cx = BOWL_W / 2
    filled(s, ellipse_d(cx, RIM_Y, RIM_RX, RIM_RY), dark(color, 0.12),
           f'<ellipse cx="{cx}" cy="{RIM_Y + 9}" rx="{RIM_RX - 8}" ry="{RIM_RY - 4}" fill="{dark(color, 0.3)}" '
           f'opacity="0.55"/>', gl={'cy': 0.9, 'hi': 0.1})
    save(f'bowl-{kind}-inside', s)
    s = Svg(BOWL_W, BOWL_H)
    front = (f'M{cx - RIM_RX},{RIM_Y} Q{cx},{RIM_Y + 2.2 * RIM_RY} {cx + RIM_RX},{RIM_Y} '
             f'L{cx + RIM_RX - 12},{BOWL_H - 12} Q{cx},{BOWL_H + 2} {cx - RIM_RX + 12},{BOWL_H - 12} Z')
    band = (f'<path d="M{cx - RIM_RX},{RIM_Y} Q{cx},{RIM_Y + 2.2 * RIM_RY} {cx + RIM_RX},{RIM_Y}" fill="none" '
            f'stroke="{light(color, 0.45)}" stroke-width="9"/>'
            f'<path d="M{cx - 44},{RIM_Y + 24} Q{cx - 30},{RIM_Y + 32} {cx - 14},{RIM_Y + 34}" fill="none" '
            f'stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    filled(s, front, color, band)
    if kind == 'food':
        # A paw print on the food bowl, a drop on the water bowl, so that a child tells them apart.
        px, py = cx + 18, RIM_Y + 34
        s.add(f'<ellipse cx="{px}" cy="{py + 4}" rx="7" ry="5.5" fill="{light(color, 0.6)}"/>')
        for dx, dy in [(-8, -5), (-3, -9), (3, -9), (8, -5)]:
            s.add(f'<circle cx="{px + dx}" cy="{py + dy}" r="2.6" fill="{light(color, 0.6)}"/>')
    else:
        px, py = cx + 18, RIM_Y + 30
        s.add(f'<path d="M{px},{py - 8} Q{px + 7},{py + 1} {px + 6},{py + 4} A6,6 0 1 1 {px - 6},{py + 4} '
              f'Q{px - 7},{py + 1} {px},{py - 8} Z" fill="{light(color, 0.6)}"/>')
    save(f'bowl-{kind}-front', s)


KIBBLE = ['#e5a35f', '#c9793b', '#f0bd78', '#d88b4a']


def kibble(level):
    """Dry food at level 3 (heaped), 2, 1 and 0 (a few crumbs); drawn around the rim's middle."""
    s = Svg(124, 60)
    cx, cy = 62, 40
    rows = {3: [(0, -14, 5), (-14, -6, 7), (14, -6, 7), (-28, 2, 9), (0, 0, 9), (28, 2, 9), (-42, 8, 9), (42, 8, 9),
                (-14, 8, 9), (14, 8, 9)],
            2: [(-16, 0, 7), (12, -2, 7), (-34, 6, 9), (-2, 8, 9), (30, 6, 9), (44, 10, 9), (-46, 10, 9), (16, 10, 9)],
            1: [(-24, 8, 9), (6, 10, 9), (30, 9, 9), (-6, 6, 7)],
            0: [(-12, 12, 8), (20, 12, 8)]}[level]
    if level >= 2:
        heap = 20 if level == 3 else 10
        filled(s, f'M{cx - 54},{cy + 10} Q{cx},{cy - heap * 2.2} {cx + 54},{cy + 10} Q{cx},{cy + 20} {cx - 54},{cy + 10} Z',
               '#c98746', width=0)
    for i, (dx, dy, r) in enumerate(rows):
        c = KIBBLE[i % len(KIBBLE)]
        rr = r * 0.82
        s.add(f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="{rr + 1.5}" ry="{rr}" fill="{s.lit(c)}" stroke="{dark(c)}" '
              f'stroke-width="2.6"/>')
        s.add(f'<circle cx="{cx + dx - rr * 0.3}" cy="{cy + dy - rr * 0.35}" r="{max(1.2, rr * 0.25)}" fill="#ffffff" '
              f'opacity="0.7"/>')
    save(f'bowl-kibble-{level}', s, (0.5, 1 - cy / 60))


def water():
    s = Svg(112, 30)
    filled(s, ellipse_d(56, 15, 52, 12), '#7fd0ff',
           '<path d="M20,12 Q34,6 50,8" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
           'opacity="0.85"/><ellipse cx="74" cy="17" rx="12" ry="3" fill="#ffffff" opacity="0.5"/>', width=3,
           line='#3d9ad8')
    save('bowl-water', s, (0.5, 0.5))
    s = Svg(80, 24)
    s.add('<ellipse cx="40" cy="12" rx="34" ry="8" fill="none" stroke="#ffffff" stroke-width="3.5" opacity="0.9"/>')
    save('bowl-ripple', s, (0.5, 0.5))


# ---------------------------------------------------------------- litter box
# A mint tray of sand with a little flush tank behind it; 1.3 units wide. The cat stands on the sand, drawn over it.
def toilet():
    mint, lid = '#8fe0c4', '#b9a4ff'
    s = Svg(190, 170)
    # The tank: a rounded box with a heart, standing behind the tray's far end.
    filled(s, rrect_d(20, 34, 150, 130, 30), mint,
           '<path d="M95,86 C95,74 78,72 78,86 C78,98 95,106 95,110 C95,106 112,98 112,86 C112,72 95,74 '
           '95,86 Z" fill="#ffffff" opacity="0.75"/>' + shine('M38,58 Q44,46 60,44'))
    filled(s, rrect_d(8, 20, 174, 30, 15), lid, shine('M24,30 L70,30', 0.7))
    save('wc-tank', s)
    # The tray's opening, seen from above at the room's angle: the far wall inside.
    s = Svg(290, 84)
    filled(s, ellipse_d(145, 42, 136, 36), dark(mint, 0.14), gl={'cy': 0.9, 'hi': 0.1})
    save('wc-tray', s, (0.5, 0.5))
    s = Svg(260, 70)
    sand = '#ffe3a3'
    grains = ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{dark(sand, 0.18)}" opacity="0.6"/>'
                     for x, y in [(40, 30), (70, 22), (96, 40), (132, 28), (166, 42), (196, 26), (222, 36), (120, 50)])
    filled(s, ellipse_d(130, 35, 122, 28), sand, grains, width=3)
    save('wc-litter', s, (0.5, 0.5))
    s = Svg(290, 110)
    front = 'M9,18 Q145,86 281,18 L268,92 Q145,124 22,92 Z'
    filled(s, front, mint, '<path d="M9,18 Q145,86 281,18" fill="none" stroke="#ffffff" stroke-width="10" '
                           'opacity="0.5"/>' + shine('M40,60 Q70,74 100,78'))
    for x in (70, 145, 220):
        s.add(f'<circle cx="{x}" cy="{82 + (8 if x == 145 else 2)}" r="7" fill="#ffffff" opacity="0.7"/>')
    save('wc-front', s, (0.5, 0.0))
    s = Svg(64, 40)
    filled(s, rrect_d(6, 8, 52, 26, 13), '#ff8fb8', shine('M16,16 L32,16', 0.8))
    save('wc-button', s, (0.5, 0.1))
    s = Svg(120, 60)
    s.add('<path d="M20,32 C30,8 96,8 100,30 C104,50 40,54 44,34 C46,22 80,22 78,32" fill="none" stroke="#ffffff" '
          'stroke-width="7" stroke-linecap="round" opacity="0.9"/>')
    save('wc-swirl', s, (0.5, 0.5))
    s = Svg(60, 40)
    for x, y, r in [(12, 28, 5), (28, 16, 6), (44, 26, 4.5), (52, 10, 3.5)]:
        s.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{s.lit(sand)}" stroke="{dark(sand)}" stroke-width="2"/>')
    save('wc-grains', s, (0.5, 0.5))


# ---------------------------------------------------------------- bath tub
# A lilac claw-foot tub, 2 units wide, its rim 0.72 up. The back (inside wall and the water behind the pet) is a
# picture of its own that stands behind the pet; the rig draws the front, foam, bubbles, shower and sponge over it.
TUB_W, TUB_H = 440, 250
TUB_CX, TUB_RIM, TUB_RX, TUB_RY = 220, 96, 204, 42


def bath():
    tub = '#c3a6ff'
    s = Svg(TUB_W, TUB_H)
    filled(s, ellipse_d(TUB_CX, TUB_RIM, TUB_RX, TUB_RY), dark(tub, 0.1), gl={'cy': 0.9, 'hi': 0.1})
    s.add(f'<path d="M{TUB_CX - TUB_RX + 14},{TUB_RIM + 6} Q{TUB_CX},{TUB_RIM - 50} {TUB_CX + TUB_RX - 14},{TUB_RIM + 6} '
          f'Q{TUB_CX},{TUB_RIM + 44} {TUB_CX - TUB_RX + 14},{TUB_RIM + 6} Z" fill="#9fdcff" opacity="0.85"/>')
    save('bath-back', s)
    s = Svg(TUB_W, TUB_H)
    for fx in (84, TUB_W - 84):
        filled(s, f'M{fx - 22},{TUB_H - 56} Q{fx - 30},{TUB_H - 8} {fx - 14},{TUB_H - 6} Q{fx},{TUB_H - 4} {fx + 8},'
                  f'{TUB_H - 20} L{fx + 18},{TUB_H - 56} Z', '#ffd36b', width=4)
    front = (f'M{TUB_CX - TUB_RX},{TUB_RIM} Q{TUB_CX},{TUB_RIM + 2.1 * TUB_RY} {TUB_CX + TUB_RX},{TUB_RIM} '
             f'Q{TUB_CX + TUB_RX - 6},{TUB_H - 40} {TUB_CX + TUB_RX - 60},{TUB_H - 34} '
             f'Q{TUB_CX},{TUB_H - 16} {TUB_CX - TUB_RX + 60},{TUB_H - 34} Q{TUB_CX - TUB_RX + 6},{TUB_H - 40} '
             f'{TUB_CX - TUB_RX},{TUB_RIM} Z')
    band = (f'<path d="M{TUB_CX - TUB_RX},{TUB_RIM} Q{TUB_CX},{TUB_RIM + 2.1 * TUB_RY} {TUB_CX + TUB_RX},{TUB_RIM}" '
            f'fill="none" stroke="{light(tub, 0.55)}" stroke-width="14"/>'
            + shine(f'M{TUB_CX - 170},{TUB_RIM + 40} Q{TUB_CX - 140},{TUB_RIM + 70} {TUB_CX - 100},{TUB_RIM + 80}')
            + ''.join(f'<circle cx="{x}" cy="{y}" r="9" fill="#ffffff" opacity="0.45"/>'
                      for x, y in [(150, 170), (230, 182), (300, 168), (190, 200), (270, 204)]))
    filled(s, front, tub, band)
    save('bath-front', s)
    # The water's near edge, over the pet's legs; it bobs and sinks with the steps.
    s = Svg(400, 70)
    filled(s, f'M8,26 Q60,6 110,24 Q160,40 210,22 Q260,6 310,24 Q360,40 392,22 L392,44 Q200,76 8,44 Z', '#9fdcff',
           '<path d="M40,22 Q70,14 96,22" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
           'opacity="0.9"/>', width=3, line='#4aa6dc')
    save('bath-water', s, (0.5, 0.35))
    # Foam heaped along the rim: a row of white puffs.
    s = Svg(420, 130)
    puffs = [(40, 96, 34), (96, 80, 42), (160, 72, 46), (226, 70, 48), (292, 76, 44), (352, 86, 38), (396, 100, 26),
             (130, 104, 32), (260, 104, 34), (200, 108, 30)]
    body = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in puffs)
    clip = s.clip(body)
    s.add(f'<g fill="{s.lit("#ffffff", hi=0.0, lo=0.0)}">{body}</g>')
    s.add(f'<g clip-path="url(#{clip})">' + ''.join(
        f'<circle cx="{x + r * 0.35}" cy="{y + r * 0.4}" r="{r * 0.8}" fill="#dcecff" opacity="0.7"/>'
        for x, y, r in puffs) + '</g>')
    s.add(''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#a9c8ec" stroke-width="3.5"/>'
                  for x, y, r in puffs[:7]))
    for x, y, r in puffs[:7]:
        s.add(f'<circle cx="{x}" cy="{y}" r="{r - 2}" fill="#ffffff"/>')
        s.add(f'<circle cx="{x - r * 0.35}" cy="{y - r * 0.35}" r="{r * 0.18}" fill="#ffffff"/>')
    save('bath-foam', s, (0.5, 0.2))
    s = Svg(44, 44)
    s.defs.append('<radialGradient id="b" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffffff" '
                  'stop-opacity="0.9"/><stop offset="0.6" stop-color="#d8f0ff" stop-opacity="0.35"/>'
                  '<stop offset="1" stop-color="#ff9cdc" stop-opacity="0.55"/></radialGradient>')
    s.add('<circle cx="22" cy="22" r="18" fill="url(#b)" stroke="#8fb8e8" stroke-width="2.5"/>'
          '<path d="M12,16 Q15,10 21,9" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/>')
    save('bath-bubble', s, (0.5, 0.5))
    # The sponge: a plump yellow block with holes, held by the player.
    s = Svg(110, 74)
    holes = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8}" fill="#e8a82a" opacity="0.7"/>'
                    for x, y, r in [(30, 30, 5), (54, 22, 4), (76, 34, 6), (44, 48, 4), (86, 52, 3.5), (62, 50, 3)])
    filled(s, 'M14,22 Q14,8 32,8 L80,8 Q98,8 98,24 L98,52 Q98,66 80,66 L30,66 Q12,66 12,50 Z', '#ffd84d', holes)
    filled(s, 'M14,50 Q14,66 30,66 L80,66 Q98,66 98,52 L98,60 Q98,70 80,70 L30,70 Q12,70 12,58 Z', '#7ed6a0', width=3)
    save('bath-sponge', s, (0.5, 0.5))
    # The shower: a curved pipe from the tub's end with a round head, and its spray.
    s = Svg(150, 260)
    pipe = 'M120,258 L120,70 Q120,24 76,24 Q40,24 38,56'
    s.add(f'<path d="{pipe}" fill="none" stroke="#c9892a" stroke-width="20" stroke-linecap="round"/>')
    s.add(f'<path d="{pipe}" fill="none" stroke="#ffd36b" stroke-width="13" stroke-linecap="round"/>')
    filled(s, 'M10,58 Q38,40 66,58 L58,76 Q38,84 18,76 Z', '#ffd36b', width=4)
    save('bath-shower', s, (0.8, 0.0))
    s = Svg(120, 170)
    for i, x in enumerate((22, 44, 60, 76, 98)):
        s.add(f'<path d="M{60 + (x - 60) * 0.3},4 L{x},{164}" stroke="#8fd4ff" stroke-width="7" '
              f'stroke-linecap="round" stroke-dasharray="18 12" stroke-dashoffset="{i * 7}" opacity="0.85"/>')
        s.add(f'<path d="M{60 + (x - 60) * 0.3},4 L{x},{164}" stroke="#ffffff" stroke-width="2.5" '
              f'stroke-linecap="round" stroke-dasharray="10 20" stroke-dashoffset="{i * 7}"/>')
    save('bath-spray', s, (0.5, 1.0))
    s = Svg(30, 40)
    filled(s, 'M15,3 Q27,22 26,27 A11,11 0 1 1 4,27 Q3,22 15,3 Z', '#8fd4ff', '<circle cx="11" cy="26" r="3" '
           'fill="#ffffff"/>', width=3, line='#3d9ad8')
    save('bath-drop', s, (0.5, 0.5))


# ---------------------------------------------------------------- bunk bed
# A wooden bunk bed for six: three places on the lower cushion, three on the upper one, 3.6 units wide. The pets lie
# on the cushions, drawn over the whole bed.
BED_W = 760


def bed():
    wood, cushion, top = '#f2c48c', '#ff9cc2', '#a8e0ff'
    s = Svg(BED_W, 520)
    # Posts, the upper deck and the head- and foot-boards, seen from the front.
    for x in (24, BED_W - 60):
        filled(s, rrect_d(x, 40, 36, 470, 16), wood, shine(f'M{x + 10},60 L{x + 10},200', 0.5))
        filled(s, ellipse_d(x + 18, 40, 26, 24), '#ff9cc2', shine(f'M{x + 6},32 Q{x + 12},24 {x + 22},22', 0.7))
    filled(s, rrect_d(40, 170, BED_W - 80, 40, 16), wood, shine('M70,182 L300,182', 0.45))
    filled(s, rrect_d(40, 440, BED_W - 80, 46, 18), wood, shine('M70,452 L300,452', 0.45))
    # The ladder at the foot end.
    for x in (BED_W - 150, BED_W - 108):
        s.add(f'<path d="M{x},210 L{x},440" stroke="{dark(wood)}" stroke-width="12" stroke-linecap="round"/>'
              f'<path d="M{x},210 L{x},440" stroke="{wood}" stroke-width="6" stroke-linecap="round"/>')
    for y in (260, 310, 360, 410):
        s.add(f'<path d="M{BED_W - 150},{y} L{BED_W - 108},{y}" stroke="{dark(wood)}" stroke-width="10" '
              f'stroke-linecap="round"/><path d="M{BED_W - 150},{y} L{BED_W - 108},{y}" stroke="{wood}" '
              f'stroke-width="5" stroke-linecap="round"/>')
    # A heart on the head post's board.
    s.add('<path d="M42,120 C42,108 26,106 26,120 C26,132 42,140 42,146 C42,140 58,132 58,120 C58,106 42,108 42,120 Z" '
          'fill="#ffffff" opacity="0.8"/>')
    save('bed-frame', s, (0.5, 0.0))
    for name, color, w in (('bed-cushion-low', cushion, BED_W - 110), ('bed-cushion-high', top, BED_W - 110)):
        s = Svg(w, 90)
        dots = ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="#ffffff" opacity="0.6"/>'
                       for x in range(40, w - 20, 60) for y in ((34,) if (x // 60) % 2 else (56,)))
        filled(s, f'M18,40 Q18,10 60,12 L{w - 60},12 Q{w - 18},10 {w - 18},40 L{w - 14},62 Q{w - 14},84 {w - 50},82 '
                  f'L50,82 Q14,84 14,62 Z', color, dots + shine('M40,26 L200,24', 0.7))
        save(name, s, (0.5, 0.15))
    s = Svg(150, 80)
    filled(s, 'M14,40 Q10,12 40,12 L110,12 Q140,12 136,40 Q140,70 110,68 L40,68 Q10,70 14,40 Z', '#ffffff',
           '<path d="M30,40 L120,40" stroke="#e8dcff" stroke-width="4" stroke-dasharray="8 8"/>', line='#b9a4e8')
    save('bed-pillow', s, (0.5, 0.5))


# ---------------------------------------------------------------- shelf and arcade
def shelf():
    wood = '#f2c48c'
    s = Svg(420, 230)
    # A pale back board and two sides hold the boards together.
    s.add(f'<path d="{rrect_d(26, 60, 368, 150, 18)}" fill="{light(wood, 0.55)}" opacity="0.8"/>')
    for x in (8, 384):
        filled(s, rrect_d(x, 44, 28, 176, 12), wood)
        filled(s, ellipse_d(x + 14, 44, 16, 14), '#ff9cc2', width=4)
    for y in (78, 190):
        filled(s, rrect_d(10, y, 400, 26, 12), wood, shine(f'M30,{y + 8} L200,{y + 8}', 0.5))
        for x in (60, 340):
            filled(s, f'M{x - 14},{y + 24} L{x + 14},{y + 24} L{x + 6},{y + 40} Q{x},{y + 44} {x - 6},{y + 40} Z',
                   '#ff9cc2', width=4)
    # A garland of little stars along the top board's front.
    for i, x in enumerate(range(40, 400, 60)):
        filled(s, star_points(x, 96, 8), ['#fff27a', '#ffffff', '#9fe3c9'][i % 3], width=2.5, line='#c9892a')
    save('shelf-wall', s, (0.5, 0.0), ROOM_PPU)


def arcade():
    body, screen = '#7a6cff', '#2d2a6e'
    s = Svg(200, 330)
    filled(s, 'M30,40 Q30,14 56,14 L144,14 Q170,14 170,40 L176,300 Q176,320 156,320 L44,320 Q24,320 24,300 Z', body,
           shine('M42,60 L42,180', 0.5))
    filled(s, rrect_d(40, 20, 120, 34, 14), '#ff8fb8',
           '<path d="M62,37 L138,37" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-dasharray="2 14"/>')
    filled(s, rrect_d(46, 66, 108, 86, 18), screen,
           f'<path d="{star_points(100, 106, 24)}" fill="#fff27a"/><circle cx="70" cy="86" r="6" fill="#9fe3c9"/>'
           '<circle cx="132" cy="130" r="5" fill="#ff8fb8"/>', gl={'hi': 0.2})
    filled(s, 'M28,170 L172,170 L184,206 L16,206 Z', light(body, 0.25), width=4)
    s.add('<path d="M70,188 L70,160" stroke="#4a3fb0" stroke-width="7" stroke-linecap="round"/>')
    filled(s, ellipse_d(70, 156, 12, 11), '#ff5f7a', width=3)
    for x, c in ((118, '#ffe27a'), (146, '#8fe3c3')):
        filled(s, ellipse_d(x, 188, 10, 7), c, width=3)
    for i, c in enumerate(('#ff8fb8', '#ffe27a', '#8fe3c3')):
        s.add(f'<circle cx="{70 + 30 * i}" cy="258" r="9" fill="{c}" stroke="{dark(c)}" stroke-width="3"/>')
    save('arcade-machine', s, (0.5, 0.02), ARCADE_PPU)


shadow()
sparkle()
bowl('food', '#ff7fa0')
bowl('water', '#5ab0f0')
for level in range(4):
    kibble(level)
water()
toilet()
bath()
bed()
shelf()
arcade()
with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({"scale": 1.0, "sprites": dict(sorted(table.items()))}, f, indent=1)
    f.write('\n')

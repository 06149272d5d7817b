#!/usr/bin/env python3
# Writes the tile-match game's pictures into assets/art/minigames/match2: the eighteen tile kinds (bright, rounded
# foods and toys), the three power-ups, the ice over a tile and its shards, the board's cell, the sparks, the hint
# hand, the pet's bowl, wish bubble and hearts, and the backdrop. Board pieces are drawn at 128 pixels per world unit.
# Usage: match2_pictures.py assets/art
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_svg import Svg, dark, filled, light  # noqa: E402

ART = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art')
OUT = os.path.join(ART, 'minigames', 'match2')
TILE_PPU = 128
table = {}


def save(name, svg, ppu=TILE_PPU):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg.text())
    if ppu:
        table[name] = {"ppu": ppu}


def ell(cx, cy, rx, ry):
    return f'M{cx - rx},{cy} A{rx},{ry} 0 1 0 {cx + rx},{cy} A{rx},{ry} 0 1 0 {cx - rx},{cy} Z'


def shadow(s, cx=64, cy=112, rx=40, ry=8):
    s.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#4a3a6a" opacity="0.18"/>')


def shine(s, x, y, w=16, h=9, rot=-30):
    s.add(f'<ellipse cx="{x}" cy="{y}" rx="{w / 2}" ry="{h / 2}" fill="#ffffff" opacity="0.75" '
          f'transform="rotate({rot} {x} {y})"/>')


def star_d(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'


def heart_d(cx, cy, r):
    return (f'M{cx},{cy + r * 0.95} C{cx - r * 1.5},{cy} {cx - r * 1.1},{cy - r * 1.1} {cx},{cy - r * 0.45} '
            f'C{cx + r * 1.1},{cy - r * 1.1} {cx + r * 1.5},{cy} {cx},{cy + r * 0.95} Z')


def tile(name, draw):
    s = Svg(128, 128)
    shadow(s)
    draw(s)
    save(name, s)


def apple(s):
    filled(s, 'M64,34 C40,18 14,38 20,70 C26,100 48,112 64,104 C80,112 102,100 108,70 C114,38 88,18 64,34 Z',
           '#ff5a5f')
    filled(s, 'M64,36 C62,26 64,18 70,12', '#8a5a3a', width=6)
    filled(s, 'M68,26 C78,10 98,14 100,20 C92,30 78,32 68,26 Z', '#5cc96b')
    shine(s, 40, 50)


def bone(s):
    d = ('M34,46 C22,30 6,46 18,58 C6,70 22,88 34,74 L94,74 C106,88 122,70 110,58 C122,46 106,30 94,46 Z')
    filled(s, d, '#ffe7b8')
    shine(s, 30, 48, 12, 7)


def fish(s):
    filled(s, 'M20,62 C34,34 78,30 96,58 L116,40 L112,64 L116,88 L96,70 C78,96 34,92 20,62 Z', '#4fb3ff')
    s.add('<circle cx="40" cy="56" r="6" fill="#ffffff"/><circle cx="41" cy="56" r="3.4" fill="#23344f"/>')
    s.add('<path d="M60,48 C66,58 66,68 60,78" fill="none" stroke="#2f7fc4" stroke-width="4" stroke-linecap="round"/>')
    shine(s, 52, 44, 14, 7, -10)


def carrot(s):
    filled(s, 'M30,40 C44,30 60,36 64,44 L100,108 C102,112 98,114 94,112 L30,64 C22,58 22,46 30,40 Z', '#ff9a3c')
    filled(s, 'M32,40 C20,24 22,12 30,12 C36,22 36,32 40,38 Z', '#5cc96b', width=4)
    filled(s, 'M36,38 C36,20 50,12 54,18 C50,26 46,34 42,40 Z', '#47b85a', width=4)
    for y in (56, 70, 84):
        s.add(f'<path d="M{40 + y * 0.35},{y - 4} l12,-6" stroke="#d46a1e" stroke-width="4" stroke-linecap="round"/>')
    shine(s, 40, 48, 12, 6)


def cheese(s):
    filled(s, 'M16,88 L100,34 C110,40 114,52 112,60 L112,92 C112,98 108,100 102,100 L22,100 C16,100 14,94 16,88 Z',
           '#ffd23f', extra='<circle cx="50" cy="84" r="8" fill="#e6a91a"/><circle cx="84" cy="74" r="6" '
           'fill="#e6a91a"/><circle cx="94" cy="90" r="5" fill="#e6a91a"/>')
    shine(s, 72, 50, 16, 6, -32)


def strawberry(s):
    filled(s, 'M64,110 C30,92 16,60 28,44 C38,32 56,36 64,40 C72,36 90,32 100,44 C112,60 98,92 64,110 Z',
           '#ff4d6d', extra=''.join(f'<ellipse cx="{x}" cy="{y}" rx="2.4" ry="3.4" fill="#fff3b0"/>'
                                    for x, y in [(44, 56), (64, 60), (84, 56), (52, 76), (76, 76), (64, 92),
                                                 (40, 70), (88, 70)]))
    filled(s, star_d(64, 38, 22, 9, 5, -90), '#52c46a', width=4)
    shine(s, 42, 52, 12, 7)


def ball(s):
    filled(s, ell(64, 62, 44, 44), '#7bd66b',
           extra='<path d="M20,50 C50,64 78,64 108,50 L108,74 C78,88 50,88 20,74 Z" fill="#ffffff" opacity="0.85"/>'
                 '<path d="M20,58 C50,72 78,72 108,58" fill="none" stroke="#ff6f91" stroke-width="7"/>')
    shine(s, 44, 36)


def cupcake(s):
    filled(s, 'M30,70 L40,108 C40,110 42,112 44,112 L84,112 C86,112 88,110 88,108 L98,70 Z', '#ffb36b',
           extra=''.join(f'<path d="M{x},70 L{x + 4},112" stroke="#e08a3a" stroke-width="4"/>' for x in (44, 58, 72, 86)))
    filled(s, 'M26,72 C18,60 28,46 40,48 C40,32 56,24 64,30 C72,24 88,32 88,48 C100,46 110,60 102,72 Z', '#ff9ec7')
    s.add('<circle cx="64" cy="24" r="9" fill="#ff4d6d" stroke="#b8243f" stroke-width="4"/>')
    shine(s, 46, 52, 14, 7)


def donut(s):
    filled(s, ell(64, 64, 46, 42), '#d99a5b')
    filled(s, 'M22,60 C22,34 44,24 64,24 C84,24 106,34 106,60 C104,74 96,70 90,78 C82,86 74,76 64,82 C54,76 46,86 '
              '38,78 C32,70 24,74 22,60 Z', '#ff7eb6',
           extra=''.join(f'<rect x="{x}" y="{y}" width="10" height="4" rx="2" fill="{c}" transform="rotate({r} {x} {y})"/>'
                         for x, y, c, r in [(40, 40, '#fff06a', 30), (74, 36, '#6ad8ff', -20), (56, 54, '#8cf08a', 60),
                                            (84, 58, '#ffffff', 10), (34, 60, '#6ad8ff', -40)]))
    s.add('<ellipse cx="64" cy="62" rx="13" ry="11" fill="#f4ecff" stroke="#a0653a" stroke-width="5"/>')
    shine(s, 42, 38, 14, 7)


def cookie(s):
    filled(s, star_d(64, 64, 50, 26, 5, -90), '#ffc94d',
           extra='<circle cx="56" cy="60" r="4" fill="#b8742a"/><circle cx="72" cy="70" r="4" fill="#b8742a"/>')
    shine(s, 50, 46, 12, 6)


def grapes(s):
    filled(s, 'M64,28 C60,20 62,12 70,10', '#8a5a3a', width=6)
    filled(s, 'M68,22 C80,10 98,16 96,24 C88,30 76,30 68,22 Z', '#5cc96b', width=4)
    for x, y in [(46, 42), (64, 42), (82, 42), (54, 60), (74, 60), (64, 78), (44, 60), (84, 60), (54, 94 - 16),
                 (74, 78), (64, 96)]:
        filled(s, ell(x, y, 12, 12), '#a36bff', width=4)
        s.add(f'<circle cx="{x - 4}" cy="{y - 4}" r="3" fill="#ffffff" opacity="0.7"/>')


def pear(s):
    filled(s, 'M64,22 C52,22 50,40 46,52 C30,64 24,84 34,98 C44,112 84,112 94,98 C104,84 98,64 82,52 C78,40 76,22 64,22 Z',
           '#b6e35a')
    filled(s, 'M64,24 C64,16 66,10 70,8', '#8a5a3a', width=6)
    filled(s, 'M68,18 C76,6 94,10 92,16 C86,22 74,24 68,18 Z', '#52c46a', width=4)
    shine(s, 48, 70, 12, 18, 10)


def yarn(s):
    filled(s, ell(60, 64, 42, 42), '#b08cff',
           extra=''.join(f'<path d="M{16 + i * 12},{30 + i * 2} C{40 + i * 8},{60} {50 + i * 6},{80} {30 + i * 14},{112}" '
                         f'fill="none" stroke="#8660e0" stroke-width="4"/>' for i in range(6)))
    s.add('<path d="M96,80 C110,88 112,100 104,108" fill="none" stroke="#8660e0" stroke-width="6" stroke-linecap="round"/>')
    shine(s, 42, 40)


def duck(s):
    filled(s, 'M22,78 C22,60 38,56 54,62 C48,50 50,26 72,24 C92,22 98,42 92,54 C110,52 114,70 106,86 '
              'C98,104 40,108 22,78 Z', '#ffd84a')
    filled(s, 'M88,40 L112,44 C114,48 110,52 106,52 L90,50 Z', '#ff8a3c', width=4)
    s.add('<circle cx="78" cy="38" r="5" fill="#2b2b4a"/><circle cx="79.5" cy="36.5" r="1.8" fill="#ffffff"/>')
    filled(s, 'M40,76 C50,66 66,68 72,78 C62,86 48,86 40,76 Z', '#ffc21a', width=4)
    shine(s, 62, 32, 12, 7)


def mushroom(s):
    filled(s, 'M50,70 L46,104 C46,108 50,110 54,110 L74,110 C78,110 82,108 82,104 L78,70 Z', '#fff1dc')
    filled(s, 'M14,70 C14,36 40,20 64,20 C88,20 114,36 114,70 C114,76 110,78 104,78 L24,78 C18,78 14,76 14,70 Z',
           '#ff5a5f', extra='<circle cx="44" cy="48" r="9" fill="#ffffff"/><circle cx="80" cy="40" r="7" '
           'fill="#ffffff"/><circle cx="92" cy="62" r="6" fill="#ffffff"/><circle cx="60" cy="66" r="5" fill="#ffffff"/>')
    shine(s, 34, 40, 12, 6)


def heart(s):
    filled(s, heart_d(64, 64, 44), '#ff6f91',
           extra='<path d="M40,58 C48,52 56,58 64,52 C72,58 80,52 88,58" fill="none" stroke="#ffffff" '
                 'stroke-width="5" stroke-linecap="round"/>')
    shine(s, 42, 46)


def milk(s):
    filled(s, 'M48,14 L80,14 L80,30 C92,40 96,50 96,62 L96,104 C96,110 92,114 86,114 L42,114 C36,114 32,110 32,104 '
              'L32,62 C32,50 36,40 48,30 Z', '#f6fbff',
           extra='<rect x="30" y="62" width="70" height="30" fill="#5aa8ff"/>'
                 '<path d="M52,77 l12,-8 l12,8" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>',
           line='#5a7fb8')
    s.add('<rect x="46" y="8" width="36" height="12" rx="5" fill="#5aa8ff" stroke="#2f6fc4" stroke-width="4"/>')
    shine(s, 44, 50, 8, 18, 0)


def melon(s):
    filled(s, 'M12,44 L116,44 C116,82 92,108 64,108 C36,108 12,82 12,44 Z', '#4cc35a')
    filled(s, 'M22,44 L106,44 C106,76 86,98 64,98 C42,98 22,76 22,44 Z', '#ff5f6d', width=0,
           extra=''.join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="5" fill="#3a2a3a"/>' for x, y in
                         [(44, 58), (64, 64), (84, 58), (54, 78), (74, 78)]))
    s.add('<path d="M22,44 L106,44" stroke="#fff5e0" stroke-width="4"/>')
    shine(s, 34, 54, 12, 6, 40)


ITEMS = [apple, bone, fish, carrot, cheese, strawberry, ball, cupcake, donut, cookie, grapes, pear, yarn, duck,
         mushroom, heart, milk, melon]


def bomb(s):
    filled(s, ell(60, 70, 40, 40), '#5b5f8a')
    filled(s, 'M70,34 L84,22 L96,34 L84,44 Z', '#8a8fb8', width=4)
    s.add('<path d="M90,28 C96,18 104,18 108,12" fill="none" stroke="#b8742a" stroke-width="5" stroke-linecap="round"/>')
    filled(s, star_d(110, 12, 12, 5, 6, 0), '#ffd23f', width=3)
    shine(s, 44, 54, 16, 9)


def line(s, vertical):
    rot = '' if not vertical else ' transform="rotate(90 64 64)"'
    s.add(f'<g{rot}>')
    filled(s, 'M20,48 L92,48 C108,48 118,56 120,64 C118,72 108,80 92,80 L20,80 C14,80 12,76 12,72 L12,56 '
              'C12,52 14,48 20,48 Z', '#6ad0ff',
           extra='<rect x="44" y="44" width="12" height="40" fill="#ff6f91"/><rect x="64" y="44" width="12" '
                 'height="40" fill="#ff6f91"/>')
    filled(s, 'M14,56 L2,48 L2,80 L14,72 Z', '#ffd23f', width=4)
    shine(s, 36, 56, 14, 5, 0)
    s.add('</g>')


def main():
    for i, draw in enumerate(ITEMS, start=1):
        tile(f'Item{i}', draw)
    tile('match2_bomb', bomb)
    tile('match2_line_h', lambda s: line(s, False))
    tile('match2_line_v', lambda s: line(s, True))

    s = Svg(128, 128)
    s.add('<rect x="4" y="4" width="120" height="120" rx="26" fill="#c8f0ff" opacity="0.55" stroke="#ffffff" '
          'stroke-width="6"/><path d="M22,30 L50,14 M18,58 L70,18" stroke="#ffffff" stroke-width="9" '
          'stroke-linecap="round" opacity="0.85"/><path d="M84,112 L110,90" stroke="#ffffff" stroke-width="6" '
          'stroke-linecap="round" opacity="0.7"/>')
    s.add('<rect x="4" y="4" width="120" height="120" rx="26" fill="none" stroke="#6fb8e0" stroke-width="4"/>')
    save('match2_ice', s)
    s = Svg(64, 64)
    filled(s, 'M8,30 L30,6 L56,24 L40,56 Z', '#bfeeff', width=4, line='#6fb8e0')
    save('match2_shard', s)
    s = Svg(128, 128)
    s.add('<rect x="4" y="4" width="120" height="120" rx="24" fill="#ffffff" opacity="0.62"/>'
          '<rect x="4" y="4" width="120" height="120" rx="24" fill="none" stroke="#d9c8ff" stroke-width="4"/>')
    save('match2_cell', s)
    s = Svg(64, 64)
    s.add(f'<path d="{star_d(32, 32, 30, 12, 4, -90)}" fill="#fffbe0"/><circle cx="32" cy="32" r="8" fill="#ffffff"/>')
    save('match2_spark', s)
    s = Svg(128, 128)
    filled(s, 'M40,60 L40,20 C40,10 56,10 56,20 L56,54 L60,52 C62,44 76,44 76,54 C78,46 92,46 92,58 C94,52 108,52 '
              '108,64 L108,90 C108,110 94,120 78,120 L64,120 C50,120 44,112 38,104 L20,80 C14,72 24,62 32,68 Z',
           '#ffe0c4', line='#c47a4a')
    save('match2_hand', s)
    s = Svg(150, 84)
    filled(s, 'M6,24 L144,24 C142,56 122,80 96,80 L54,80 C28,80 8,56 6,24 Z', '#ff8fb1',
           extra='<rect x="0" y="44" width="150" height="8" fill="#ffffff" opacity="0.7"/>')
    s.add(f'<path d="{ell(75, 24, 69, 10)}" fill="#fbe3c6" stroke="#c9446f" stroke-width="4"/>')
    save('match2_bowl', s, ppu=0)
    s = Svg(150, 130)
    filled(s, 'M20,60 C20,24 46,10 75,10 C104,10 130,24 130,60 C130,92 104,104 80,104 L60,124 L62,102 C36,98 20,86 '
              '20,60 Z', '#ffffff', line='#9aa6d8')
    save('match2_bubble', s, ppu=0)
    s = Svg(64, 64)
    filled(s, heart_d(32, 32, 22), '#ff6f91', width=4)
    save('match2_heart', s, ppu=0)
    backdrop()
    with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
        json.dump({"scale": 1, "sprites": table}, f, indent=1)
        f.write('\n')


def backdrop():
    s = Svg(1280, 720)
    s.add('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe6ff"/>'
          '<stop offset="1" stop-color="#fff2fa"/></linearGradient></defs>')
    s.add('<rect width="1280" height="720" fill="url(#sky)"/>')
    for x, y, r in [(160, 120, 60), (980, 90, 70), (620, 60, 40)]:
        s.add(f'<g fill="#ffffff" opacity="0.9"><circle cx="{x}" cy="{y}" r="{r}"/><circle cx="{x + r}" cy="{y + 10}" '
              f'r="{r * 0.8}"/><circle cx="{x - r}" cy="{y + 14}" r="{r * 0.7}"/></g>')
    s.add('<path d="M0,560 C200,500 380,540 640,520 C900,500 1080,540 1280,510 L1280,720 L0,720 Z" fill="#b6e8a0"/>')
    s.add('<path d="M0,620 C240,580 420,610 660,600 C900,590 1080,620 1280,600 L1280,720 L0,720 Z" fill="#9edc8a"/>')
    for x in range(40, 1280, 110):
        s.add(f'<circle cx="{x}" cy="{650 + (x * 7) % 40}" r="7" fill="#ffffff" opacity="0.8"/>'
              f'<circle cx="{x}" cy="{650 + (x * 7) % 40}" r="3" fill="#ffd23f"/>')
    save('match2_backdrop', s, ppu=100)


main()

#!/usr/bin/env python3
# Writes the gift-box pictures into assets/art/gifts. The pieces are drawn in light greys so that the rig's colour
# presets tint them: the outline becomes a dark shade of the tint and the gradient stays lit from the upper left.
import json
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art', 'gifts')
LINE = '#6e6e80'
PPU = 200


def grad(gid, top='#ffffff', bottom='#cfcfda'):
    return ('<linearGradient id="%s" x1="0.2" y1="0" x2="0.6" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>') % (gid, top, bottom)


def svg(w, h, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
            % (w, h, w, h, defs, body))


def shape(path, gid='g', stroke=5.0, top='#ffffff', bottom='#cfcfda', shine=None):
    s = '<path d="%s" fill="url(#%s)" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"/>' % (path, gid, LINE, stroke)
    if shine:
        s += '<path d="%s" fill="#ffffff" opacity="0.55"/>' % shine
    return grad(gid, top, bottom), s


def rrect(x, y, w, h, r):
    return ('M%g,%g h%g a%g,%g 0 0 1 %g,%g v%g a%g,%g 0 0 1 %g,%g h%g a%g,%g 0 0 1 %g,%g v%g a%g,%g 0 0 1 %g,%g Z'
            % (x + r, y, w - 2 * r, r, r, r, r, h - 2 * r, r, r, -r, r, -(w - 2 * r), r, r, -r, -r, -(h - 2 * r), r, r,
               r, -r))


pictures = {}
pivots = {}


def add(name, w, h, defs, body, pivot=(0.5, 0.0)):
    pictures[name] = svg(w, h, defs, body)
    pivots[name] = pivot


# Box bodies and lids: square, round (a drum), flat, and the Easter egg.
d, b = shape(rrect(6, 4, 148, 116, 16), shine=rrect(16, 12, 30, 70, 12))
add('gift-square-body', 160, 124, d, b)
d, b = shape(rrect(5, 5, 170, 40, 14), shine=rrect(14, 10, 60, 10, 5))
add('gift-square-lid', 180, 50, d, b, (0.5, 0.12))
d, b = shape('M8,18 Q80,34 152,18 V96 Q80,128 8,96 Z', shine='M18,30 Q30,34 40,36 V88 Q28,86 18,80 Z')
add('gift-round-body', 160, 124, d, b)
d, b = shape('M6,24 Q6,4 88,4 Q170,4 170,24 V32 Q170,50 88,50 Q6,50 6,32 Z', shine='M20,14 Q50,8 90,8 V16 Q50,18 20,22 Z')
add('gift-round-lid', 176, 56, d, b, (0.5, 0.15))
d, b = shape(rrect(6, 4, 208, 66, 14), shine=rrect(16, 12, 60, 14, 7))
add('gift-flat-body', 220, 74, d, b)
d, b = shape(rrect(5, 5, 222, 26, 11), shine=rrect(14, 9, 70, 7, 3))
add('gift-flat-lid', 232, 36, d, b, (0.5, 0.15))
d, b = shape('M70,6 C120,6 134,90 134,118 C134,150 106,168 70,168 C34,168 6,150 6,118 C6,90 20,6 70,6 Z',
             shine='M44,30 C54,20 64,18 70,18 C60,30 50,60 40,80 C34,70 36,44 44,30 Z')
add('gift-egg-body', 140, 174, d, b)

# Ribbon bands that cross a box and its lid.
band_defs = grad('g', '#ffffff', '#dcdce6')
add('gift-band', 34, 120, band_defs, '<rect x="4" y="2" width="26" height="116" rx="3" fill="url(#g)" stroke="%s" stroke-width="3.5"/>' % LINE)
add('gift-lid-band', 34, 46, band_defs, '<rect x="4" y="3" width="26" height="40" rx="3" fill="url(#g)" stroke="%s" stroke-width="3.5"/>' % LINE, (0.5, 0.1))
add('gift-egg-band', 140, 40, band_defs,
    '<path d="M6,10 Q70,26 134,10 V28 Q70,44 6,28 Z" fill="url(#g)" stroke="%s" stroke-width="3.5"/>' % LINE, (0.5, 0.5))

# Flat boxes wear a ribbon of their own across the top and front.
add('gift-flatribbon-cross', 220, 94, band_defs,
    '<rect x="96" y="4" width="28" height="86" rx="3" fill="url(#g)" stroke="%s" stroke-width="3.5"/>'
    '<rect x="4" y="46" width="212" height="20" rx="3" fill="url(#g)" stroke="%s" stroke-width="3.5"/>' % (LINE, LINE))
add('gift-flatribbon-diagonal', 220, 94, band_defs,
    '<path d="M34,4 L62,4 L186,90 L158,90 Z" fill="url(#g)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
    '<path d="M158,4 L186,4 L62,90 L34,90 Z" fill="url(#g)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
    % (LINE, LINE))

# Paper patterns: white motifs laid over the body, tinted a lighter shade of the box's colour.
dots = ''.join('<circle cx="%d" cy="%d" r="9" fill="#ffffff"/>' % (x, y)
               for x, y in [(20, 18), (64, 14), (108, 20), (40, 50), (86, 48), (18, 82), (62, 84), (108, 80)])
add('gift-pattern-dots', 128, 100, '', dots, (0.5, 0.5))
stripes = ''.join('<path d="M%d,0 l16,0 l-40,100 l-16,0 Z" fill="#ffffff"/>' % x for x in range(10, 170, 34))
add('gift-pattern-stripes', 128, 100, '', '<g opacity="0.9">%s</g>' % stripes, (0.5, 0.5))


def star(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append('%.1f,%.1f' % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<polygon points="%s" fill="#ffffff" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>' % ' '.join(pts)


add('gift-pattern-stars', 128, 100, '', ''.join(star(x, y, 13) for x, y in [(24, 22), (92, 18), (58, 52), (22, 80), (104, 78)]),
    (0.5, 0.5))
heart = 'M0,-4 C0,-12 -12,-12 -12,-3 C-12,4 -4,9 0,13 C4,9 12,4 12,-3 C12,-12 0,-12 0,-4 Z'
add('gift-pattern-hearts', 128, 100, '',
    ''.join('<path transform="translate(%d,%d)" d="%s" fill="#ffffff"/>' % (x, y, heart)
            for x, y in [(22, 20), (70, 16), (108, 34), (44, 56), (90, 74), (18, 84)]), (0.5, 0.5))

# Bows, tied on the lid.
d = grad('g', '#ffffff', '#d4d4de')
loop = ('<path d="M64,44 C40,8 8,10 10,34 C12,56 40,56 64,46 Z" fill="url(#g)" stroke="%s" stroke-width="4.5" stroke-linejoin="round"/>'
        '<path d="M64,44 C88,8 120,10 118,34 C116,56 88,56 64,46 Z" fill="url(#g)" stroke="%s" stroke-width="4.5" stroke-linejoin="round"/>'
        '<path d="M58,46 L44,74 L54,72 L60,80 L64,50 Z M70,46 L84,74 L74,72 L68,80 L64,50 Z" fill="url(#g)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        '<ellipse cx="64" cy="44" rx="12" ry="10" fill="url(#g)" stroke="%s" stroke-width="4.5"/>') % (LINE, LINE, LINE, LINE)
add('gift-bow-loops', 128, 84, d, loop, (0.5, 0.12))
puff = ''.join('<ellipse cx="%d" cy="%d" rx="20" ry="13" transform="rotate(%d %d %d)" fill="url(#g)" stroke="%s" stroke-width="4"/>'
               % (48 + dx, 42 + dy, rot, 48 + dx, 42 + dy, LINE) for dx, dy, rot in
               [(-22, 6, -20), (22, 6, 20), (-14, -12, -50), (14, -12, 50), (0, -18, 90)])
puff += '<circle cx="48" cy="44" r="12" fill="url(#g)" stroke="%s" stroke-width="4"/>' % LINE
add('gift-bow-puff', 96, 70, d, puff, (0.5, 0.1))
curl = ('<path d="M50,40 C30,4 6,20 18,34 C26,44 40,38 36,30" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
        '<path d="M50,40 C30,4 6,20 18,34 C26,44 40,38 36,30" fill="none" stroke="url(#g)" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M50,40 C70,4 94,20 82,34 C74,44 60,38 64,30" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
        '<path d="M50,40 C70,4 94,20 82,34 C74,44 60,38 64,30" fill="none" stroke="url(#g)" stroke-width="6" stroke-linecap="round"/>'
        '<circle cx="50" cy="42" r="9" fill="url(#g)" stroke="%s" stroke-width="4"/>') % (LINE, LINE, LINE)
add('gift-bow-curls', 100, 60, d, curl, (0.5, 0.15))

add('gift-shadow', 200, 44, '<radialGradient id="s"><stop offset="0" stop-color="#5a4060" stop-opacity="0.35"/>'
    '<stop offset="1" stop-color="#5a4060" stop-opacity="0"/></radialGradient>',
    '<ellipse cx="100" cy="22" rx="96" ry="20" fill="url(#s)"/>', (0.5, 0.5))

os.makedirs(OUT, exist_ok=True)
for name, text in pictures.items():
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(text)
with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({'scale': 1.0, 'sprites': {n: {'pivot': list(p), 'ppu': PPU} for n, p in sorted(pivots.items())}}, f,
              indent=1)
    f.write('\n')


# The cats room's level gifts: what comes out of the wrapping. Saturated toys with outlines in a dark shade of their
# own colour and a soft gradient lit from the upper left.
def lit(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0.15" y1="0" x2="0.7" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>') % (gid, top, bottom)


def part(d, gid, line, width=5):
    return '<path d="%s" fill="url(#%s)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (d, gid, line, width)


items = {}
items['gift-item-scratcher'] = (180, 300, (0.5, 0.03),
    lit('base', '#b99cff', '#8e6ee6') + lit('post', '#f3d9a8', '#d8b47a') + lit('ball', '#ff8fb8', '#f0508a'),
    part(rrect(10, 262, 160, 32, 14), 'base', '#5b3fb0') +
    part(rrect(66, 60, 48, 208, 10), 'post', '#9a7442') +
    ''.join('<path d="M68,%d Q90,%d 112,%d" fill="none" stroke="#b88f55" stroke-width="4" stroke-linecap="round"/>'
            % (y, y + 8, y) for y in range(84, 256, 18)) +
    part(rrect(30, 30, 120, 36, 14), 'base', '#5b3fb0') +
    '<path d="M140,66 Q150,110 146,130" fill="none" stroke="#5b3fb0" stroke-width="4"/>' +
    '<circle cx="146" cy="144" r="15" fill="url(#ball)" stroke="#b02a62" stroke-width="4.5"/>')
items['gift-item-balls-machine'] = (170, 270, (0.5, 0.03),
    lit('dome', '#eaf7ff', '#b9e2ff') + lit('body', '#ff9d6a', '#ef6a3a') + lit('b1', '#ffe27a', '#f2b93a') +
    lit('b2', '#8fe3c3', '#3fbf93') + lit('b3', '#ff9cc6', '#ef5f98'),
    part(rrect(26, 170, 118, 94, 18), 'body', '#a8421c') +
    part(rrect(62, 204, 46, 30, 8), 'b1', '#a8741c', 4) +
    '<circle cx="85" cy="90" r="76" fill="url(#dome)" stroke="#5f9bc8" stroke-width="5"/>' +
    ''.join('<circle cx="%d" cy="%d" r="17" fill="url(#%s)" stroke="%s" stroke-width="4"/>' % (x, y, g, c)
            for x, y, g, c in [(58, 120, 'b1', '#a8741c'), (96, 126, 'b2', '#1f7d5d'), (120, 96, 'b3', '#a8305f'),
                               (76, 88, 'b2', '#1f7d5d'), (52, 78, 'b3', '#a8305f'), (104, 62, 'b1', '#a8741c')]) +
    '<path d="M40,56 Q52,30 80,24" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.8"/>')
items['gift-item-bed'] = (300, 150, (0.5, 0.05),
    lit('rim', '#ff9cc2', '#ee6b9c') + lit('pad', '#fff1f6', '#ffd3e4'),
    part('M10,80 Q10,24 150,24 Q290,24 290,80 Q290,144 150,144 Q10,144 10,80 Z', 'rim', '#a83364') +
    part('M46,84 Q46,56 150,56 Q254,56 254,84 Q254,118 150,118 Q46,118 46,84 Z', 'pad', '#d98aa8', 4) +
    '<path d="M40,44 Q80,30 130,28" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.7"/>')
items['gift-item-bowl'] = (190, 100, (0.5, 0.05),
    lit('bowl', '#8fd0ff', '#4aa6ec') + lit('food', '#e9b07a', '#c4834a'),
    '<ellipse cx="95" cy="30" rx="70" ry="16" fill="url(#food)" stroke="#7a4a22" stroke-width="4"/>' +
    ''.join('<circle cx="%d" cy="%d" r="7" fill="url(#food)" stroke="#7a4a22" stroke-width="3"/>' % (x, y)
            for x, y in [(62, 24), (84, 18), (106, 20), (128, 26), (94, 30)]) +
    part('M10,34 Q95,54 180,34 L160,92 Q95,100 30,92 Z', 'bowl', '#1f5f9a') +
    '<path d="M26,46 Q40,52 56,54" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
items['gift-item-tower'] = (260, 430, (0.5, 0.02),
    lit('wood', '#f3d9a8', '#d8b47a') + lit('pad', '#9fe3c9', '#52c29a') + lit('roof', '#ffb37a', '#f07f3a'),
    part(rrect(20, 394, 220, 30, 12), 'pad', '#237a58') +
    part(rrect(52, 120, 36, 280, 8), 'wood', '#9a7442') + part(rrect(172, 220, 36, 180, 8), 'wood', '#9a7442') +
    part(rrect(30, 220, 200, 28, 12), 'pad', '#237a58') +
    part('M40,120 Q40,40 130,40 Q220,40 220,120 Z', 'roof', '#a84a12') +
    '<ellipse cx="130" cy="104" rx="40" ry="30" fill="#7a3a18"/>' +
    part(rrect(30, 112, 200, 26, 12), 'pad', '#237a58'))
for name, (w, h, pivot, defs, body) in items.items():
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg(w, h, defs, body))
    pivots[name] = pivot
with open(os.path.join(OUT, 'atlas.json'), 'w') as f:
    json.dump({'scale': 1.0, 'sprites': {n: {'pivot': list(p), 'ppu': PPU} for n, p in sorted(pivots.items())}}, f,
              indent=1)
    f.write('\n')

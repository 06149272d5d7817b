#!/usr/bin/env python3
"""Writes the surf runner's pictures (SVG) and their atlas settings into assets/art/minigames/runner."""
import json
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "assets/art/minigames/runner"
PPU = 72
pics = {}


def grad(gid, c0, c1, c2=None, radial=True):
    stops = f'<stop offset="0" stop-color="{c0}"/><stop offset="{0.6 if c2 else 1}" stop-color="{c1}"/>'
    if c2:
        stops += f'<stop offset="1" stop-color="{c2}"/>'
    if radial:
        return f'<radialGradient id="{gid}" cx="0.32" cy="0.25" r="0.9" fx="0.32" fy="0.25">{stops}</radialGradient>'
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'


def pic(name, w, h, body, defs="", pivot=(0.5, 0.5), ppu=PPU):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
           f'<defs>{defs}</defs>{body}</svg>')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)
    pics[name] = {"pivot": list(pivot), "ppu": ppu}


# Backdrop: the sky fills the view; the far sea, islands and clouds lie in bands in front of it.
pic("rn-sky", 64, 256, '<rect width="64" height="256" fill="url(#s)"/>',
    grad("s", "#8fd3ff", "#c8ecff", "#fff2d8", radial=False), ppu=25)
pic("rn-sun", 140, 140,
    '<circle cx="70" cy="70" r="66" fill="#fff3b0" opacity="0.5"/><circle cx="70" cy="70" r="46" fill="url(#g)"/>',
    grad("g", "#fffbe0", "#ffe066", "#ffc94d"))
for i, (w, bumps) in enumerate([(240, [(60, 60, 40), (110, 45, 50), (170, 62, 38)]),
                                (200, [(55, 55, 36), (105, 42, 44), (150, 58, 30)])], start=1):
    circles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in bumps)
    pic(f"rn-cloud-{i}", w, 100,
        f'<g fill="#ffffff" opacity="0.95">{circles}<rect x="{bumps[0][0]}" y="55" width="{bumps[-1][0]-bumps[0][0]}" '
        f'height="40" rx="20"/></g>')
pic("rn-sea-far", 576, 90, '<rect y="8" width="576" height="82" fill="url(#f)"/>'
    '<path d="M0,10 Q36,0 72,10 T144,10 T216,10 T288,10 T360,10 T432,10 T504,10 T576,10 V18 H0 Z" fill="#bfeaff"/>',
    grad("f", "#7cc9f0", "#5fb6e6", radial=False), pivot=(0.0, 1.0))
pic("rn-island", 420, 160,
    '<ellipse cx="210" cy="150" rx="200" ry="34" fill="#f6dca0"/>'
    '<path d="M40,150 Q120,40 210,70 Q300,20 380,150 Z" fill="url(#i)"/>'
    '<path d="M60,150 Q130,70 200,92 Q280,60 360,150 Z" fill="#8fd17a" opacity="0.7"/>',
    grad("i", "#a8e08c", "#6fbf6a", radial=False), pivot=(0.5, 0.0))
pic("rn-palm", 150, 260,
    '<path d="M74,258 Q64,170 84,100" stroke="#a86f3c" stroke-width="16" fill="none" stroke-linecap="round"/>'
    '<g fill="url(#p)" stroke="#3f8a3a" stroke-width="4" stroke-linejoin="round">'
    '<path d="M84,100 Q40,60 6,96 Q44,80 84,100 Z"/><path d="M84,100 Q120,50 146,84 Q110,76 84,100 Z"/>'
    '<path d="M84,100 Q60,30 30,30 Q70,50 84,100 Z"/><path d="M84,100 Q110,20 140,36 Q100,50 84,100 Z"/></g>'
    '<circle cx="80" cy="108" r="9" fill="#8a5a2b"/><circle cx="92" cy="110" r="8" fill="#7a4c22"/>',
    grad("p", "#9be07c", "#4faa4a"), pivot=(0.5, 0.0))
pic("rn-lighthouse", 110, 300,
    '<path d="M30,290 L42,80 H68 L80,290 Z" fill="#fff6f0" stroke="#d86a6a" stroke-width="4" stroke-linejoin="round"/>'
    '<path d="M36,200 H74 L76,230 H34 Z M40,120 H70 L72,150 H38 Z" fill="#f08080"/>'
    '<rect x="36" y="52" width="38" height="30" rx="8" fill="#ffe680" stroke="#c9a23a" stroke-width="4"/>'
    '<path d="M30,54 Q55,20 80,54 Z" fill="#f08080" stroke="#c85a5a" stroke-width="4" stroke-linejoin="round"/>'
    '<ellipse cx="55" cy="292" rx="52" ry="9" fill="#c8b080" opacity="0.6"/>', pivot=(0.5, 0.0))
pic("rn-sailboat", 150, 150,
    '<path d="M20,112 H130 Q120,140 96,140 H52 Q30,140 20,112 Z" fill="#ff9f7a" stroke="#c86a4a" stroke-width="4"/>'
    '<path d="M76,110 V20 L130,100 Z" fill="#ffffff" stroke="#9ab8d8" stroke-width="4" stroke-linejoin="round"/>'
    '<path d="M70,110 V36 L30,100 Z" fill="#ffe38a" stroke="#c9a23a" stroke-width="4" stroke-linejoin="round"/>',
    pivot=(0.5, 0.1))

# The track: the water body of one piece with its wave crest, and the crests with a whirlpool.
pic("rn-water", 144, 288, '<rect width="144" height="288" fill="url(#w)"/>'
    '<path d="M10,60 Q30,54 50,60 M90,120 Q110,114 130,120 M30,190 Q50,184 70,190" stroke="#8fd8f5" '
    'stroke-width="5" stroke-linecap="round" fill="none" opacity="0.7"/>',
    grad("w", "#4cc0ea", "#2a93d0", "#1f6fb0", radial=False), pivot=(0.5, 1.0))
crest = ('M0,30 Q18,10 36,22 T72,22 T108,22 T144,22 V56 H0 Z')
pic("rn-wave", 146, 56, f'<path d="{crest}" fill="url(#c)"/>'
    '<path d="M0,30 Q18,10 36,22 T72,22 T108,22 T144,22" stroke="#ffffff" stroke-width="7" fill="none" '
    'stroke-linecap="round"/>', grad("c", "#6fd8f6", "#4cc0ea", radial=False), pivot=(0.5, 0.6))
for name, r in (("rn-wave-pit-small", 30), ("rn-wave-pit-big", 48)):
    pic(name, 146, 90,
        f'<path d="{crest}" fill="url(#c)"/>'
        '<path d="M0,30 Q18,10 36,22 T72,22 T108,22 T144,22" stroke="#ffffff" stroke-width="7" fill="none" '
        'stroke-linecap="round"/>'
        f'<ellipse cx="73" cy="32" rx="{r+8}" ry="{r*0.45+6}" fill="#1f6fb0"/>'
        f'<ellipse cx="73" cy="34" rx="{r}" ry="{r*0.42}" fill="#123f78"/>'
        f'<path d="M{73-r},32 Q73,{32-r*0.5} {73+r},32" stroke="#bfeaff" stroke-width="5" fill="none"/>'
        f'<path d="M{73-r*0.5},36 Q73,{36+r*0.25} {73+r*0.5},34" stroke="#4c9fd8" stroke-width="4" fill="none"/>',
        grad("c", "#6fd8f6", "#4cc0ea", radial=False), pivot=(0.5, 0.36))

# Obstacles: a rock to jump over, balloons to duck under, docks to land on or duck under.
pic("rn-rock", 96, 100,
    '<ellipse cx="48" cy="94" rx="44" ry="6" fill="#1f6fb0" opacity="0.5"/>'
    '<path d="M8,94 Q4,50 30,22 Q52,4 72,24 Q94,46 90,94 Z" fill="url(#r)" stroke="#5d5a78" stroke-width="5" '
    'stroke-linejoin="round"/><path d="M30,36 Q42,24 56,30" stroke="#ffffff" stroke-width="5" fill="none" '
    'opacity="0.5" stroke-linecap="round"/>', grad("r", "#c9c4e0", "#9994b8", "#7a7598"), pivot=(0.5, 0.06))
pic("rn-rock-mossy", 96, 100,
    '<ellipse cx="48" cy="94" rx="44" ry="6" fill="#1f6fb0" opacity="0.5"/>'
    '<path d="M8,94 Q4,50 30,22 Q52,4 72,24 Q94,46 90,94 Z" fill="url(#r)" stroke="#5d5a78" stroke-width="5" '
    'stroke-linejoin="round"/><path d="M22,34 Q48,10 76,34 Q60,28 48,36 Q36,28 22,34 Z" fill="#7ccf6a"/>',
    grad("r", "#d4c0a8", "#a8927a", "#8a7560"), pivot=(0.5, 0.06))
balloons = ""
for cx, cy, col, dark in ((30, 34, "#ff8fa8", "#c85a74"), (62, 28, "#8fd0ff", "#4f90c8"),
                          (46, 56, "#ffe070", "#c9a23a")):
    balloons += (f'<path d="M{cx},{cy+22} Q{cx+4},{cy+40} 46,96" stroke="#9a8aa8" stroke-width="2" fill="none"/>'
                 f'<ellipse cx="{cx}" cy="{cy}" rx="17" ry="21" fill="{col}" stroke="{dark}" stroke-width="4"/>'
                 f'<ellipse cx="{cx-6}" cy="{cy-8}" rx="5" ry="7" fill="#ffffff" opacity="0.6"/>')
pic("rn-balloons", 92, 100, balloons, pivot=(0.5, 0.02))
for name, w in (("rn-dock-small", 216), ("rn-dock-big", 360)):
    planks = "".join(f'<path d="M{x},8 V34" stroke="#9a6a38" stroke-width="3"/>' for x in range(24, w - 8, 24))
    pic(name, w, 44,
        f'<rect x="4" y="6" width="{w-8}" height="30" rx="12" fill="url(#d)" stroke="#8a5a2b" stroke-width="5"/>'
        f'{planks}<rect x="10" y="9" width="{w-20}" height="6" rx="3" fill="#f2c994" opacity="0.8"/>',
        grad("d", "#e8b274", "#c98a4a", radial=False), pivot=(0.0, 0.1))
pic("rn-hoop", 120, 120,
    '<circle cx="60" cy="60" r="50" fill="none" stroke="#ff8a5c" stroke-width="14"/>'
    '<circle cx="60" cy="60" r="50" fill="none" stroke="#ffffff" stroke-width="14" stroke-dasharray="26 26"/>'
    '<circle cx="60" cy="60" r="57" fill="none" stroke="#c85a3a" stroke-width="3"/>'
    '<circle cx="60" cy="60" r="43" fill="none" stroke="#c85a3a" stroke-width="3"/>')

# Pickups.
bone = ('M22,30 Q8,30 8,20 Q8,10 20,12 Q22,2 32,4 Q40,6 38,18 H82 Q80,6 88,4 Q98,2 100,12 Q112,10 112,20 '
        'Q112,30 98,30 Q112,30 112,40 Q112,50 100,48 Q98,58 88,56 Q80,54 82,42 H38 Q40,54 32,56 Q22,58 20,48 '
        'Q8,50 8,40 Q8,30 22,30 Z')
pic("rn-bone", 120, 60, f'<path d="{bone}" fill="url(#b)" stroke="#b89a6a" stroke-width="5" stroke-linejoin="round"/>',
    grad("b", "#ffffff", "#f6ecd8", "#e6d4b0"))
pic("rn-bone-gold", 120, 60,
    f'<path d="{bone}" fill="url(#b)" stroke="#c08a1a" stroke-width="5" stroke-linejoin="round"/>'
    '<path d="M44,26 H76" stroke="#ffffff" stroke-width="5" opacity="0.7" stroke-linecap="round"/>',
    grad("b", "#fff6b0", "#ffd24a", "#f0a820"))
pic("rn-heart", 100, 92,
    '<path d="M50,86 Q8,58 8,30 Q8,8 30,8 Q44,8 50,22 Q56,8 70,8 Q92,8 92,30 Q92,58 50,86 Z" fill="url(#h)" '
    'stroke="#c83a5a" stroke-width="5" stroke-linejoin="round"/><ellipse cx="30" cy="28" rx="8" ry="10" '
    'fill="#ffffff" opacity="0.55"/>', grad("h", "#ffb0c0", "#ff6a8a", "#e84a6a"))
pic("rn-rocket", 110, 110,
    '<path d="M30,80 Q14,96 10,100 Q14,96 30,80 M22,72 Q6,70 10,100 Q40,104 38,88" fill="#ffb24a" '
    'stroke="#d07a2a" stroke-width="4"/><path d="M36,74 Q50,20 100,10 Q90,60 36,74 Z" fill="url(#k)" '
    'stroke="#4f6fc8" stroke-width="5" stroke-linejoin="round"/><circle cx="74" cy="38" r="10" fill="#bfeaff" '
    'stroke="#4f6fc8" stroke-width="4"/>', grad("k", "#ffffff", "#c8d8ff", "#9ab0f0"))
pic("rn-shield", 110, 110,
    '<circle cx="55" cy="55" r="48" fill="url(#q)" stroke="#5ab8e8" stroke-width="5"/>'
    '<path d="M30,36 Q42,20 60,18" stroke="#ffffff" stroke-width="7" fill="none" stroke-linecap="round"/>'
    '<path d="M55,32 L74,40 Q74,68 55,80 Q36,68 36,40 Z" fill="#ffe070" stroke="#c9a23a" stroke-width="4" '
    'stroke-linejoin="round"/>', grad("q", "#f0fbff", "#bfeaff", "#8fd3ff"))
pic("rn-bubble", 220, 220,
    '<circle cx="110" cy="110" r="100" fill="#bfeaff" opacity="0.35" stroke="#8fd3ff" stroke-width="6"/>'
    '<path d="M50,70 Q70,40 104,32" stroke="#ffffff" stroke-width="10" fill="none" stroke-linecap="round" '
    'opacity="0.8"/>', ppu=110)
# Flags at the start and the finish.
pic("rn-flag-start", 110, 230,
    '<rect x="14" y="10" width="10" height="214" rx="5" fill="#c9a070" stroke="#8a5a2b" stroke-width="3"/>'
    '<path d="M24,16 Q60,4 100,20 Q80,40 100,62 Q60,48 24,60 Z" fill="#7ccf6a" stroke="#3f8a3a" stroke-width="4" '
    'stroke-linejoin="round"/>', pivot=(0.16, 0.0))
checks = "".join(f'<rect x="{24+c*19}" y="{16+r*15}" width="19" height="15" fill="#3d3a5a"/>'
                 for r in range(3) for c in range(4) if (r + c) % 2 == 0)
pic("rn-flag-finish", 110, 230,
    '<rect x="14" y="10" width="10" height="214" rx="5" fill="#c9a070" stroke="#8a5a2b" stroke-width="3"/>'
    f'<rect x="24" y="16" width="76" height="45" fill="#ffffff" stroke="#3d3a5a" stroke-width="4"/>{checks}',
    pivot=(0.16, 0.0))
# The pet's board, worn under its paws (the rig's own units, 200 pixels each).
pic("rn-surfboard", 300, 70,
    '<path d="M20,34 Q20,10 70,10 H250 Q292,10 292,34 Q292,58 250,58 H70 Q20,58 20,34 Z" fill="url(#sb)" '
    'stroke="#c85a3a" stroke-width="6"/><path d="M40,34 H280" stroke="#ffffff" stroke-width="8" '
    'stroke-linecap="round"/><path d="M40,34 H280" stroke="#4fb0e8" stroke-width="3"/>',
    grad("sb", "#ffd0a0", "#ff9f6a", "#f07a4a"), pivot=(0.5, 0.5), ppu=200)
# Buttons' icons and the countdown's go sign.
pic("rn-icon-jump", 120, 120,
    '<path d="M60,14 L104,62 H76 V104 H44 V62 H16 Z" fill="#ffffff" stroke="#3f8a3a" stroke-width="6" '
    'stroke-linejoin="round"/>')
pic("rn-icon-crouch", 120, 120,
    '<path d="M60,106 L104,58 H76 V16 H44 V58 H16 Z" fill="#ffffff" stroke="#4f6fc8" stroke-width="6" '
    'stroke-linejoin="round"/>')
pic("rn-go", 200, 200,
    '<circle cx="100" cy="100" r="92" fill="url(#go)" stroke="#3f8a3a" stroke-width="8"/>'
    '<path d="M78,56 L146,100 L78,144 Z" fill="#ffffff" stroke="#3f8a3a" stroke-width="6" stroke-linejoin="round"/>',
    grad("go", "#c8f5a0", "#7ccf6a", "#4faa4a"))
pic("rn-spark", 64, 64, '<path d="M32,2 L40,24 L62,32 L40,40 L32,62 L24,40 L2,32 L24,24 Z" fill="#fff3a0"/>')

with open(os.path.join(OUT, "atlas.json"), "w") as f:
    json.dump({"scale": 1, "sprites": pics}, f, indent=1)

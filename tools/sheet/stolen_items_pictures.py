#!/usr/bin/env python3
"""Writes the pictures of the raccoon's stolen-items game: the fruit that make juice and the odds and ends that do
not, the kitchen with its table, conveyor, gears, bread box and juicer, the raccoon's parts, the inside of the box,
and the hearts, hint slots and stage circles. Run it again after changing it: python3 stolen_items_pictures.py
assets/art"""
import json
import os
import sys


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def grad(name, light, dark):
    return (f'<radialGradient id="{name}" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>')


def lin(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def fruit(light, dark, ink, shape, extra=""):
    return svg(120, 120, shape.format(fill="url(#g)", ink=ink) + extra, grad("g", light, dark))


ROUND = '<circle cx="60" cy="64" r="44" fill="{fill}" stroke="{ink}" stroke-width="6"/>'
LEAF = '<path d="M60 22 q4 -14 18 -14 q-2 14 -18 14z" fill="#7bd46a" stroke="#3f8a35" stroke-width="4"/>'
STEM = '<path d="M60 24 q2 -10 8 -14" fill="none" stroke="#7a4b2a" stroke-width="6" stroke-linecap="round"/>'
SHINE = '<ellipse cx="44" cy="46" rx="10" ry="6" fill="#ffffff" opacity="0.55"/>'

ITEMS = {
    "fm-apple": fruit("#ff8a8a", "#e03c3c", "#a02828", ROUND, STEM + LEAF + SHINE),
    "fm-orange": fruit("#ffd08a", "#ff9a2e", "#c06a18", ROUND,
                       LEAF + SHINE + '<circle cx="60" cy="64" r="3" fill="#c06a18"/>'),
    "fm-lemon": fruit("#fff6a0", "#f5d630", "#b89a18",
                      '<ellipse cx="60" cy="62" rx="50" ry="36" fill="{fill}" stroke="{ink}" stroke-width="6"/>',
                      SHINE),
    "fm-grapes": svg(120, 120, "".join(
        f'<circle cx="{x}" cy="{y}" r="15" fill="url(#g)" stroke="#5a2f86" stroke-width="4"/>'
        for x, y in [(40, 40), (62, 38), (84, 40), (50, 62), (72, 62), (60, 86)]) + STEM,
        grad("g", "#c9a2ff", "#8a4fd8")),
    "fm-strawberry": svg(120, 120,
                         '<path d="M60 110 C20 80 14 40 34 32 C46 26 54 34 60 34 C66 34 74 26 86 32 C106 40 100 80 60 110z"'
                         ' fill="url(#g)" stroke="#a82040" stroke-width="6"/>' + "".join(
                             f'<ellipse cx="{x}" cy="{y}" rx="2.5" ry="4" fill="#ffe9a0"/>'
                             for x, y in [(44, 50), (60, 56), (76, 50), (50, 72), (70, 72), (60, 90)]) +
                         '<path d="M38 32 L60 20 L82 32 L70 36 L60 28 L50 36z" fill="#7bd46a" stroke="#3f8a35" '
                         'stroke-width="4" stroke-linejoin="round"/>', grad("g", "#ff8fa8", "#e8345a")),
    "fm-kiwi": fruit("#d8f08a", "#8cc63a", "#5a8a22", ROUND,
                     '<circle cx="60" cy="64" r="30" fill="#c8f07a"/>' + '<circle cx="60" cy="64" r="9" fill="#fffbe0"/>' +
                     "".join(f'<circle cx="{60 + 18 * c}" cy="{64 + 18 * s}" r="2.5" fill="#2a2a2a"/>'
                             for c, s in [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1),
                                          (0.7, -0.7)])),
    "fm-pear": svg(120, 120, '<path d="M60 24 C74 24 76 44 80 56 C100 72 96 112 60 112 C24 112 20 72 40 56 C44 44 46 24 60 24z"'
                   ' fill="url(#g)" stroke="#6a9a22" stroke-width="6"/>' + STEM + LEAF + SHINE,
                   grad("g", "#eaff9a", "#a8d040")),
    "fm-banana": svg(120, 120, '<path d="M18 40 C30 96 92 104 108 70 C96 80 48 84 34 36z" fill="url(#g)" '
                     'stroke="#b8921a" stroke-width="6" stroke-linejoin="round"/>'
                     '<path d="M16 38 l4 -10 l10 4z" fill="#7a4b2a"/>', grad("g", "#fff4a0", "#f4c838")),
}
# One juice colour per fruit, in the order above.
JUICE = ["#ff5a5a", "#ffa030", "#ffe45a", "#a060e0", "#ff5a80", "#9ad040", "#d0e860", "#ffe890"]

FILLERS = {
    "fm-spoon": svg(120, 120, '<ellipse cx="60" cy="34" rx="20" ry="26" fill="url(#g)" stroke="#7a8494" stroke-width="6"/>'
                    '<rect x="54" y="56" width="12" height="56" rx="6" fill="url(#g)" stroke="#7a8494" stroke-width="5"/>',
                    grad("g", "#ffffff", "#b8c4d4")),
    "fm-mug": svg(120, 120, '<path d="M84 50 q26 0 26 22 q0 22 -26 22" fill="none" stroke="#3a7ac0" stroke-width="10"/>'
                  '<rect x="20" y="34" width="68" height="74" rx="14" fill="url(#g)" stroke="#3a7ac0" stroke-width="6"/>'
                  '<circle cx="54" cy="70" r="10" fill="#ffffff" opacity="0.8"/>', grad("g", "#9ad0ff", "#4a9ae8")),
    "fm-sock": svg(120, 120, '<path d="M40 14 h40 v58 q0 8 8 14 q16 12 6 24 q-8 8 -30 -2 l-30 -16 q-12 -8 6 -20z" '
                   'fill="url(#g)" stroke="#c0407a" stroke-width="6" stroke-linejoin="round"/>'
                   '<rect x="40" y="14" width="40" height="14" fill="#ffffff" opacity="0.7"/>',
                   grad("g", "#ffb0d8", "#f060a8")),
    "fm-key": svg(120, 120, '<circle cx="38" cy="60" r="22" fill="url(#g)" stroke="#b8861a" stroke-width="6"/>'
                  '<circle cx="38" cy="60" r="8" fill="#fff6d0"/>'
                  '<path d="M58 56 h48 v10 h-8 v10 h-8 v-10 h-8 v8 h-8 v-8 h-16z" fill="url(#g)" stroke="#b8861a" '
                  'stroke-width="5" stroke-linejoin="round"/>', grad("g", "#fff0a0", "#f0b830")),
    "fm-button": svg(120, 120, '<circle cx="60" cy="60" r="40" fill="url(#g)" stroke="#2e9e6e" stroke-width="6"/>' + "".join(
        f'<circle cx="{x}" cy="{y}" r="6" fill="#1e6e4e"/>' for x, y in [(48, 48), (72, 48), (48, 72), (72, 72)]),
        grad("g", "#a0f0c8", "#40c890")),
    "fm-yarn": svg(120, 120, '<circle cx="60" cy="60" r="42" fill="url(#g)" stroke="#7a4ab8" stroke-width="6"/>'
                   '<path d="M26 44 q34 20 68 -8 M22 66 q40 20 76 -10 M34 92 q26 -6 50 -34" fill="none" '
                   'stroke="#7a4ab8" stroke-width="4"/>', grad("g", "#e0c8ff", "#a878f0")),
}


def box_inside():
    """The inside of the bread box, seen from the open lid: warm boards lit from the upper left, a darker rim all
    round, the box's floor with a napkin, and crumbs. Drawn twice the size it shows at, so it stays sharp."""
    w, h = 960, 540
    boards = "".join(
        f'<rect x="{x}" y="0" width="118" height="{h}" fill="url(#b{i % 2})"/>'
        f'<path d="M{x + 30} 40 q14 120 -4 240 q-16 110 6 220" fill="none" stroke="#c98a52" stroke-width="4" '
        f'opacity="0.45"/>'
        f'<path d="M{x + 84} 20 q-12 150 6 260 q14 120 -6 240" fill="none" stroke="#c98a52" stroke-width="3" '
        f'opacity="0.35"/>'
        f'<rect x="{x + 116}" y="0" width="4" height="{h}" fill="#b87a44" opacity="0.55"/>'
        for i, x in enumerate(range(0, w, 120)))
    knots = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6:.0f}" fill="#c08048" opacity="0.5"/>'
                    f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.45:.0f}" ry="{r * 0.25:.0f}" fill="#a86a38" '
                    f'opacity="0.5"/>' for x, y, r in [(190, 130, 14), (560, 90, 11), (790, 250, 13), (330, 300, 10)])
    floor = ('<path d="M0 400 Q480 372 960 400 L960 540 L0 540 Z" fill="url(#f)"/>'
             '<path d="M0 400 Q480 372 960 400" fill="none" stroke="#fff1d8" stroke-width="6" opacity="0.8"/>')
    napkin = ('<g transform="translate(610 452) rotate(-6)">'
              '<rect x="-150" y="-44" width="300" height="88" rx="22" fill="#fff4f4" stroke="#e08a9a" '
              'stroke-width="6"/>' + "".join(
                  f'<rect x="{x}" y="-44" width="30" height="88" fill="#f7b7c2" opacity="0.7"/>'
                  for x in range(-120, 150, 60)) + "".join(
                  f'<rect x="-150" y="{y}" width="300" height="22" fill="#f7b7c2" opacity="0.45"/>'
                  for y in (-33, 11)) + '</g>')
    crumbs = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7:.1f}" fill="#f2cf8e" stroke="#c48a48" '
                     f'stroke-width="2"/>' for x, y, r in
                     [(120, 470, 9), (160, 492, 6), (250, 455, 7), (300, 500, 10), (420, 478, 6), (880, 470, 8),
                      (850, 505, 6), (70, 510, 7)])
    light = ('<ellipse cx="300" cy="60" rx="420" ry="220" fill="url(#l)"/>')
    rim = (f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#v)"/>'
           f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="44" fill="none" stroke="#9a6234" '
           f'stroke-width="24"/>'
           f'<rect x="26" y="26" width="{w - 52}" height="{h - 52}" rx="34" fill="none" stroke="#e8b27a" '
           f'stroke-width="5" opacity="0.7"/>')
    defs = (lin("b0", "#f5cf98", "#dca067") + lin("b1", "#f0c58c", "#d6975e") + lin("f", "#e7aa6c", "#c98650") +
            '<radialGradient id="l" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff8e6" '
            'stop-opacity="0.75"/><stop offset="1" stop-color="#fff8e6" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="v" cx="0.5" cy="0.45" r="0.75"><stop offset="0.6" stop-color="#6a3a18" '
            'stop-opacity="0"/><stop offset="1" stop-color="#6a3a18" stop-opacity="0.45"/></radialGradient>')
    return svg(w, h, f'<rect width="{w}" height="{h}" rx="50" fill="#dca067"/>' + boards + knots + light + floor +
               napkin + crumbs + rim, defs)


BOX_INSIDE = box_inside()

SCENE = {
    "fm-wall": svg(400, 240, '<rect width="400" height="240" fill="url(#w)"/>' + "".join(
        f'<rect x="{x}" y="0" width="20" height="240" fill="#ffffff" opacity="0.25"/>' for x in range(0, 400, 40)) +
        '<rect x="0" y="150" width="400" height="90" fill="#f4d6b8"/>' + "".join(
            f'<rect x="{x}" y="{y}" width="38" height="28" rx="4" fill="#fbe6d0" stroke="#e8c4a0" stroke-width="2"/>'
            for x in range(0, 400, 40) for y in range(152, 240, 30)), lin("w", "#fff3c8", "#ffe2a8")),
    "fm-window": svg(200, 160, '<rect x="8" y="8" width="184" height="144" rx="20" fill="url(#s)" stroke="#c08a5a" '
                     'stroke-width="10"/><path d="M100 8 v144 M8 80 h184" stroke="#c08a5a" stroke-width="8"/>'
                     '<circle cx="150" cy="46" r="18" fill="#fff6a0"/>'
                     '<ellipse cx="50" cy="120" rx="40" ry="16" fill="#ffffff" opacity="0.9"/>',
                     lin("s", "#9ad8ff", "#d8f2ff")),
    "fm-shelf": svg(300, 40, '<rect x="4" y="6" width="292" height="24" rx="10" fill="url(#t)" stroke="#9a6a3a" '
                    'stroke-width="6"/>', lin("t", "#e0a870", "#b87a48")),
    "fm-table": svg(560, 160, '<rect x="10" y="10" width="540" height="40" rx="16" fill="url(#t)" stroke="#9a6a3a" '
                    'stroke-width="8"/><rect x="40" y="46" width="30" height="110" rx="10" fill="#c08a5a" '
                    'stroke="#9a6a3a" stroke-width="6"/><rect x="490" y="46" width="30" height="110" rx="10" '
                    'fill="#c08a5a" stroke="#9a6a3a" stroke-width="6"/>', lin("t", "#f0b880", "#c88a50")),
    "fm-belt": svg(600, 60, '<rect x="6" y="8" width="588" height="44" rx="22" fill="url(#b)" stroke="#4a5a74" '
                   'stroke-width="6"/>' + "".join(f'<rect x="{x}" y="16" width="8" height="28" rx="4" fill="#7a8aa4"/>'
                                                   for x in range(40, 580, 40)), lin("b", "#9aa8c0", "#6a7890")),
    "fm-gear": svg(100, 100, '<g transform="translate(50 50)">' + "".join(
        f'<rect x="-8" y="-48" width="16" height="18" rx="4" fill="#ffc850" stroke="#b8861a" stroke-width="4" '
        f'transform="rotate({a})"/>' for a in range(0, 360, 45)) +
        '<circle r="34" fill="url(#g)" stroke="#b8861a" stroke-width="6"/><circle r="10" fill="#b8861a"/></g>',
        grad("g", "#fff0a0", "#f0b830")),
    "fm-chute": svg(140, 160, '<path d="M10 10 h120 v40 q0 20 -30 30 v70 h-60 v-70 q-30 -10 -30 -30z" fill="url(#c)" '
                    'stroke="#3a7ac0" stroke-width="8" stroke-linejoin="round"/>', lin("c", "#b0dcff", "#6aa8e8")),
    "fm-shadow": svg(120, 30, '<ellipse cx="60" cy="15" rx="52" ry="11" fill="#6a4a2a" opacity="0.28"/>'),
    "fm-glass": svg(100, 140, '<path d="M14 10 h72 l-8 120 h-56z" fill="#e8f8ff" opacity="0.6" stroke="#7ab0d8" '
                    'stroke-width="6" stroke-linejoin="round"/><rect x="24" y="20" width="8" height="90" rx="4" '
                    'fill="#ffffff" opacity="0.8"/>'),
    "fm-glass-fill": svg(100, 140, '<path d="M20 40 h60 l-6 84 h-48z" fill="#ffffff"/>'
                         '<ellipse cx="50" cy="40" rx="30" ry="6" fill="#ffffff" opacity="0.7"/>'),
    "fm-box-inside": BOX_INSIDE,
    "fm-check": svg(80, 80, '<circle cx="40" cy="40" r="34" fill="#5ad06a" stroke="#2e8a3e" stroke-width="6"/>'
                    '<path d="M22 42 l12 12 l24 -26" fill="none" stroke="#ffffff" stroke-width="9" '
                    'stroke-linecap="round" stroke-linejoin="round"/>'),
    "fm-sparkle": svg(60, 60, '<path d="M30 2 L36 24 L58 30 L36 36 L30 58 L24 36 L2 30 L24 24z" fill="#fff6a0" '
                      'stroke="#f0b830" stroke-width="3" stroke-linejoin="round"/>'),
    "fm-claw-rod": svg(40, 24, '<rect x="2" y="4" width="36" height="16" rx="8" fill="url(#r)" stroke="#6a7890" '
                       'stroke-width="4"/>', lin("r", "#e8eef8", "#9aa8c0")),
    # The bread box, the raccoon at it and the juicer: the rigs' pieces.
    "fm-box-back": svg(260, 180, '<rect x="8" y="20" width="244" height="150" rx="30" fill="#8a5a30" stroke="#6a4020" '
                       'stroke-width="8"/>'),
    "fm-box-front": svg(260, 120, '<rect x="8" y="8" width="244" height="104" rx="24" fill="url(#f)" stroke="#8a5a30" '
                        'stroke-width="8"/><rect x="90" y="40" width="80" height="28" rx="14" fill="#fff3d8" '
                        'stroke="#8a5a30" stroke-width="5"/>', lin("f", "#f0b070", "#c8803c")),
    "fm-box-lid": svg(270, 90, '<path d="M10 80 q0 -70 125 -70 q125 0 125 70z" fill="url(#l)" stroke="#8a5a30" '
                      'stroke-width="8" stroke-linejoin="round"/><rect x="115" y="24" width="40" height="14" rx="7" '
                      'fill="#fff3d8"/>', lin("l", "#f8c080", "#d08a44")),
    "fm-rc-body": svg(150, 160, '<ellipse cx="75" cy="92" rx="62" ry="64" fill="url(#f)" stroke="#4a4a5a" '
                      'stroke-width="7"/><ellipse cx="75" cy="104" rx="36" ry="40" fill="#e8e4ee"/>',
                      grad("f", "#c8c4d4", "#8a8698")),
    "fm-rc-head": svg(170, 140, '<ellipse cx="85" cy="74" rx="76" ry="60" fill="url(#f)" stroke="#4a4a5a" '
                      'stroke-width="7"/><path d="M20 70 q30 -30 65 -4 q35 -26 65 4 q-10 30 -35 30 q-20 0 -30 -14 '
                      'q-10 14 -30 14 q-25 0 -35 -30z" fill="#3a3a48"/><ellipse cx="85" cy="104" rx="30" ry="20" '
                      'fill="#f4f0f8"/><ellipse cx="85" cy="94" rx="12" ry="8" fill="#2a2a34"/>',
                      grad("f", "#d4d0e0", "#9894a8")),
    "fm-rc-ear": svg(60, 60, '<path d="M8 56 L22 6 L52 48z" fill="#8a8698" stroke="#4a4a5a" stroke-width="6" '
                     'stroke-linejoin="round"/><path d="M20 46 L26 22 L40 42z" fill="#f0c8d8"/>'),
    "fm-rc-eyes": svg(110, 40, '<circle cx="24" cy="20" r="15" fill="#ffffff"/><circle cx="86" cy="20" r="15" '
                      'fill="#ffffff"/><circle cx="28" cy="21" r="8" fill="#2a2a34"/><circle cx="90" cy="21" r="8" '
                      'fill="#2a2a34"/><circle cx="31" cy="17" r="3" fill="#ffffff"/><circle cx="93" cy="17" r="3" '
                      'fill="#ffffff"/>'),
    "fm-rc-eyes-closed": svg(110, 40, '<path d="M10 22 q14 10 28 0 M72 22 q14 10 28 0" fill="none" stroke="#ffffff" '
                             'stroke-width="6" stroke-linecap="round"/>'),
    "fm-rc-eyes-angry": svg(110, 40, '<circle cx="24" cy="24" r="13" fill="#ffffff"/><circle cx="86" cy="24" r="13" '
                            'fill="#ffffff"/><circle cx="26" cy="26" r="7" fill="#2a2a34"/><circle cx="88" cy="26" r="7" '
                            'fill="#2a2a34"/><path d="M6 6 L42 16 M104 6 L68 16" stroke="#2a2a34" stroke-width="7" '
                            'stroke-linecap="round"/>'),
    "fm-rc-eyes-wide": svg(110, 40, '<circle cx="24" cy="20" r="18" fill="#ffffff"/><circle cx="86" cy="20" r="18" '
                           'fill="#ffffff"/><circle cx="24" cy="20" r="5" fill="#2a2a34"/><circle cx="86" cy="20" r="5" '
                           'fill="#2a2a34"/>'),
    "fm-rc-mouth-smile": svg(60, 30, '<path d="M8 8 q22 22 44 0" fill="none" stroke="#2a2a34" stroke-width="6" '
                             'stroke-linecap="round"/>'),
    "fm-rc-mouth-open": svg(60, 40, '<path d="M6 6 q24 40 48 0z" fill="#a83a4a" stroke="#2a2a34" stroke-width="5" '
                            'stroke-linejoin="round"/>'),
    "fm-rc-mouth-frown": svg(60, 30, '<path d="M8 24 q22 -22 44 0" fill="none" stroke="#2a2a34" stroke-width="6" '
                             'stroke-linecap="round"/>'),
    "fm-rc-mouth-tongue": svg(60, 50, '<path d="M6 6 q24 20 48 0" fill="none" stroke="#2a2a34" stroke-width="5"/>'
                              '<path d="M18 12 q0 34 12 34 q12 0 12 -34z" fill="#ff7a9a" stroke="#c0405a" '
                              'stroke-width="4"/>'),
    "fm-rc-arm": svg(90, 40, '<rect x="4" y="6" width="82" height="28" rx="14" fill="#8a8698" stroke="#4a4a5a" '
                     'stroke-width="6"/>'),
    "fm-rc-paw": svg(60, 60, '<circle cx="30" cy="30" r="22" fill="#3a3a48" stroke="#2a2a34" stroke-width="5"/>'
                     '<circle cx="30" cy="34" r="9" fill="#f0c8d8"/>'),
    "fm-rc-tail": svg(70, 150, '<path d="M35 144 C4 110 4 40 35 8 C66 40 66 110 35 144z" fill="#8a8698" stroke="#4a4a5a" '
                      'stroke-width="6"/>' + "".join(f'<path d="M12 {y} q23 12 46 0" fill="none" stroke="#3a3a48" '
                                                     f'stroke-width="12"/>' for y in (40, 76, 112))),
    "fm-juicer-base": svg(220, 120, '<rect x="10" y="20" width="200" height="92" rx="30" fill="url(#j)" stroke="#c0405a" '
                          'stroke-width="8"/><circle cx="60" cy="66" r="14" fill="#5ad06a" stroke="#2e8a3e" '
                          'stroke-width="4"/><circle cx="160" cy="66" r="14" fill="#ffe45a" stroke="#b89a18" '
                          'stroke-width="4"/>', lin("j", "#ff9ab0", "#e85a7a")),
    "fm-juicer-jar": svg(200, 220, '<path d="M20 10 h160 l-14 200 h-132z" fill="#e8f8ff" opacity="0.55" stroke="#7ab0d8" '
                         'stroke-width="8" stroke-linejoin="round"/><rect x="40" y="30" width="10" height="150" rx="5" '
                         'fill="#ffffff" opacity="0.8"/>'),
    "fm-juicer-lid": svg(210, 60, '<path d="M8 52 q0 -44 97 -44 q97 0 97 44z" fill="url(#j)" stroke="#c0405a" '
                         'stroke-width="8"/>', lin("j", "#ff9ab0", "#e85a7a")),
    "fm-juicer-spout": svg(80, 70, '<path d="M6 10 h60 q10 0 10 10 v44 h-20 v-30 h-50z" fill="#e85a7a" stroke="#c0405a" '
                           'stroke-width="6" stroke-linejoin="round"/>'),
    "fm-juice": svg(180, 200, '<path d="M6 20 q84 -20 168 0 l-12 176 h-144z" fill="#ffffff"/>'),
    "fm-juice-drop": svg(40, 60, '<path d="M20 4 q18 28 18 38 a18 18 0 0 1 -36 0 q0 -10 18 -38z" fill="#ffffff"/>'),
    "fm-juice-stream": svg(24, 160, '<rect x="4" y="0" width="16" height="160" rx="8" fill="#ffffff"/>'),
    "fm-blade": svg(120, 40, '<path d="M6 20 q54 -30 108 0 q-54 30 -108 0z" fill="#d8e0ec" stroke="#7a8494" '
                    'stroke-width="5"/>'),
}

UI = {
    "fm-heart": svg(100, 90, '<path d="M50 84 C10 58 4 34 14 20 C26 4 44 8 50 24 C56 8 74 4 86 20 C96 34 90 58 50 84z" '
                    'fill="url(#h)" stroke="#b02040" stroke-width="7" stroke-linejoin="round"/>'
                    '<ellipse cx="30" cy="30" rx="9" ry="6" fill="#ffffff" opacity="0.6"/>',
                    grad("h", "#ff9ab0", "#f03a5a")),
    "fm-heart-broken": svg(100, 90, '<path d="M50 84 C10 58 4 34 14 20 C26 4 44 8 50 24 l-8 18 l12 10 l-6 14 l4 18z" '
                           'fill="#c8b8c0" stroke="#8a6a78" stroke-width="6" stroke-linejoin="round"/>'
                           '<path d="M56 84 l-2 -16 l8 -14 l-10 -10 l6 -20 C60 8 76 4 88 20 C98 34 92 58 56 84z" '
                           'fill="#c8b8c0" stroke="#8a6a78" stroke-width="6" stroke-linejoin="round"/>'),
    "fm-hint-slot": svg(120, 120, '<rect x="8" y="8" width="104" height="104" rx="28" fill="#fff8ea" stroke="#c8905a" '
                        'stroke-width="7"/><circle cx="60" cy="60" r="26" fill="none" stroke="#ecd2b0" stroke-width="6" '
                        'stroke-dasharray="8 8"/>'),
    "fm-stage-circle": svg(90, 90, '<circle cx="45" cy="45" r="38" fill="url(#c)" stroke="#c8905a" stroke-width="7"/>',
                           grad("c", "#fffaf0", "#ffe4b8")),
    "fm-stage-link": svg(60, 20, '<rect x="2" y="4" width="56" height="12" rx="6" fill="#f0d0a0"/>'),
    "fm-stage-done": svg(90, 90, '<circle cx="45" cy="45" r="38" fill="#5ad06a" stroke="#2e8a3e" stroke-width="7"/>'
                         '<path d="M26 46 l12 12 l26 -28" fill="none" stroke="#ffffff" stroke-width="10" '
                         'stroke-linecap="round" stroke-linejoin="round"/>'),
}


def main(root):
    folder = os.path.join(root, "minigames", "findmissing")
    os.makedirs(folder, exist_ok=True)
    sprites = {}
    for table, ppu in ((ITEMS, 100), (FILLERS, 100), (SCENE, 100), (UI, 100)):
        for name, text in table.items():
            with open(os.path.join(folder, name + ".svg"), "w") as out:
                out.write(text)
            sprites[name] = {"pivot": [0.5, 0.5], "ppu": ppu}
    for name in ("fm-wall",):
        sprites[name]["ppu"] = 20
    for name in ("fm-box-inside",):
        sprites[name]["ppu"] = 60
    sprites["fm-claw-rod"]["pivot"] = [0.0, 0.5]
    sprites["fm-juice-stream"]["pivot"] = [0.5, 1.0]
    with open(os.path.join(folder, "atlas.json"), "w") as out:
        json.dump({"scale": 1, "sprites": sprites}, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/art")

#!/usr/bin/env python3
"""Writes the platform jumper's ledges, one pair for each world: a rounded ledge lit from the upper left, with an
outline in a dark shade of its own colour, a cap of its world's ground (grass, snow, sand, soil, a rainbow, a
moon-metal deck, a cloud bank) and a soft shadow under it; the crumbling form has cracks and a chipped corner. Run it
again after changing it: python3 jumper_pictures.py assets/art"""
import os
import sys

WIDTH, HEIGHT = 144, 40

# Each world's ledge: body light and dark, cap light and dark, outline, and the cap's own decoration.
WORLDS = {
    "grass": ("#c79262", "#9a6a40", "#9be07e", "#5fb44e", "#3f7a34", "tufts"),
    "snow": ("#b8dcf6", "#84b4de", "#ffffff", "#dcecfb", "#5f8fbf", "drips"),
    "sand": ("#f0c98a", "#d09f5a", "#fbe6b4", "#f0cf8a", "#a87a3c", "shells"),
    "dirt": ("#c98b5a", "#96603a", "#dca472", "#bb7e4c", "#6f4428", "pebbles"),
    "rainbow": ("#ffd0e6", "#f49ac6", "#ff9bc8", "#ff7fb4", "#b8508a", "stripes"),
    "space": ("#9aa4e0", "#6470b8", "#c8cef6", "#a0a8e4", "#3a4488", "rivets"),
    "sanctuary": ("#d6c6f6", "#a890e0", "#ffffff", "#efe8ff", "#6e56b0", "clouds"),
}


def body(light, dark, ink):
    return (f'<linearGradient id="b" x1="0.2" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>',
            f'<ellipse cx="72" cy="36.5" rx="60" ry="3" fill="{ink}" opacity="0.22"/>'
            f'<rect x="3" y="5" width="138" height="28" rx="14" fill="url(#b)" stroke="{ink}" stroke-width="3"/>')


def cap(light, dark, ink):
    # The cap's lower edge is a row of soft scallops, so the ground seems to spill over the ledge.
    edge = " ".join("q-9 7 -18 0" for _ in range(6))
    return (f'<linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>',
            f'<path d="M3 16 v-3 a10 10 0 0 1 10 -10 h118 a10 10 0 0 1 10 10 v3 q-5 6 -11 3 {edge} '
            f'q-10 6 -19 -3 z" fill="url(#c)" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>')


def decoration(kind, light, ink):
    if kind == "tufts":
        return "".join(f'<path d="M{x} 5 l3 -5 l2 5 l3 -4 l1 4" fill="none" stroke="{ink}" stroke-width="2" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>' for x in (22, 70, 112))
    if kind == "drips":
        return "".join(f'<path d="M{x} 17 q3 0 3 5 a3 3 0 0 1 -6 0 q0 -5 3 -5z" fill="#ffffff" stroke="{ink}" '
                       f'stroke-width="1.5"/>' for x in (30, 86, 118))
    if kind == "shells":
        return "".join(f'<path d="M{x} 12 a5 5 0 0 1 10 0 z" fill="#ffd2dc" stroke="{ink}" stroke-width="1.5"/>'
                       for x in (28, 100))
    if kind == "pebbles":
        return "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="2.6" fill="{light}" stroke="{ink}" '
                       f'stroke-width="1.5"/>' for x, y in ((30, 26), (64, 28), (104, 25), (124, 29)))
    if kind == "stripes":
        colours = ("#ffd86a", "#8fe08a", "#7cc8ff", "#b8a0ff")
        return "".join(f'<rect x="6" y="{21 + 3 * i}" width="132" height="3" fill="{c}" opacity="0.9"/>'
                       for i, c in enumerate(colours))
    if kind == "rivets":
        return "".join(f'<circle cx="{x}" cy="25" r="2.4" fill="#eef0ff" stroke="{ink}" stroke-width="1.2"/>'
                       for x in (18, 46, 72, 98, 126)) + '<circle cx="120" cy="9" r="2" fill="#fff6a0"/>'
    if kind == "clouds":
        return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="{ink}" stroke-width="1.5"/>'
                       for x, y, r in ((24, 27, 4), (31, 28, 3.2), (110, 26, 4.5), (118, 28, 3)))
    return ""


def shine():
    return ('<rect x="14" y="6" width="54" height="4.5" rx="2.25" fill="#ffffff" opacity="0.75"/>'
            '<circle cx="75" cy="8.2" r="2.2" fill="#ffffff" opacity="0.75"/>')


def cracks(ink):
    return (f'<path d="M44 4 l6 10 l-5 7 l8 11 M98 4 l-5 9 l7 8 l-4 11" fill="none" stroke="{ink}" '
            f'stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M141 24 l-9 10 l9 -1 z" fill="{ink}" opacity="0.6"/>')


def ledge(world, crumbling):
    light, dark, cap_light, cap_dark, ink, kind = WORLDS[world]
    body_defs, body_shape = body(light, dark, ink)
    cap_defs, cap_shape = cap(cap_light, cap_dark, ink)
    parts = body_shape + cap_shape + decoration(kind, cap_light, ink) + shine()
    if crumbling:
        parts += cracks(ink)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}"><defs>{body_defs}{cap_defs}</defs>{parts}</svg>\n')


def main(root):
    folder = os.path.join(root, "minigames", "jumper")
    for world in WORLDS:
        for crumbling in (False, True):
            name = f"jp-platform-{world}{'Crumble' if crumbling else ''}.svg"
            with open(os.path.join(folder, name), "w") as out:
                out.write(ledge(world, crumbling))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/art")

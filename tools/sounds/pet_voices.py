#!/usr/bin/env python3
"""Writes the recipes of the pets' event sounds into assets/sounds/effects.

Run from the repository's root: `tools/sounds/pet_voices.py`. Every sound a pet's animation fires by event has a
plain form, `JQV-pet-<sound>`, that any species falls back on. A species with a voice of its own adds
`JQV-<species>-<sound>` for the sounds that come from its throat (a purr, a yawn, a laugh); the animation controller
of a pet of that species plays those first. Only the cats have a voice table so far: a horse or a bear gets one by
adding an entry to VOICES, and its missing sounds go on falling back to the plain forms.
"""

import os
import sys

OUT = os.path.join("assets", "sounds", "effects")


def fmt(value):
    return f"{value:g}"


class Recipe:
    def __init__(self, comment, reverb=0.12):
        self.lines = [f"# {comment}", f"reverb {fmt(reverb)}"]

    def layer(self, wave, start, length, gain, pitch=None, envelope=(0.01, 0.05, 0.7, 0.08), filt=None, fm=None,
              vibrato=None):
        self.lines.append(f"layer {wave}")
        self.lines.append(f"  start {fmt(start)}")
        self.lines.append(f"  length {fmt(length)}")
        if pitch:
            self.lines.append(f"  pitch {pitch}")
        if fm:
            self.lines.append(f"  fm {fm}")
        if vibrato:
            self.lines.append(f"  vibrato {vibrato}")
        self.lines.append("  envelope " + " ".join(fmt(v) for v in envelope))
        if filt:
            self.lines.append(f"  filter {filt}")
        self.lines.append(f"  gain {fmt(gain)}")

    def write(self, name):
        with open(os.path.join(OUT, name + ".recipe"), "w") as f:
            f.write("\n".join(self.lines) + "\n")


def glide(points):
    """A pitch or cut-off contour: [(value, seconds), ...], the first without a time."""
    text = fmt(points[0][0])
    for value, seconds in points[1:]:
        text += f" -> {fmt(value)} {fmt(seconds)}"
    return text


def scaled(points, factor):
    return [(v * factor, t) for v, t in points]


def vowel(recipe, voice, start, length, contour, envelope, breath=-30, vib=None):
    """One sung syllable: a saw through the species' formants sharing one contour, a sine for warmth and breath."""
    pitch = glide(scaled(contour, voice["pitch"]))
    vibrato = vib or voice["vibrato"]
    first = contour[1][1] if len(contour) > 1 else length
    for centre, q, gain in voice["formants"]:
        lo, hi = centre
        filt = f"bandpass {fmt(lo)} -> {fmt(hi)} {fmt(first)} -> {fmt(lo * 1.05)} q {fmt(q)}"
        recipe.layer("saw", start, length, gain, pitch=pitch, envelope=envelope, filt=filt, vibrato=vibrato)
    recipe.layer("sine", start, length, -10, pitch=pitch, envelope=envelope, vibrato=vibrato)
    recipe.layer("noise", start, length, breath, envelope=envelope,
                 filt=f"bandpass {fmt(voice['breath'])} q 1.5")


# A voice: a scale on the base contours' pitch, formant bands (from, to) with their q and gain, vibrato, breath band.
VOICES = {
    "cat": {
        "pitch": 1.0,
        "formants": [((700, 1000), 3, 0), ((1300, 2500), 5, -3), ((3300, 3800), 6, -12)],
        "vibrato": "5.5 18",
        "breath": 3000,
        # The cats' chatting and refusing mews were made by hand.
        "keep": ("talk", "refuse"),
    },
}

# The plain voice any species falls back on: rounder and lower, soft formants.
PLAIN = {
    "pitch": 0.7,
    "formants": [((550, 800), 2.5, 0), ((1100, 1800), 4, -5)],
    "vibrato": "5 14",
    "breath": 2200,
}


def voiced(name_of, voice, what, keep=()):
    """The throat sounds, each in variants; `name_of(sound, n)` names the clip. Sounds in `keep` have hand-made
    clips already and are not written."""
    def wanted(sound):
        return sound not in keep

    # Talking: three chatty two-syllable lines.
    talks = [
        ([(560, 0), (720, 0.05), (660, 0.05)], [(620, 0), (540, 0.06), (760, 0.08)]),
        ([(640, 0), (820, 0.04), (700, 0.06)], [(700, 0), (900, 0.05), (640, 0.09)]),
        ([(520, 0), (600, 0.04), (780, 0.06)], [(760, 0), (660, 0.05), (600, 0.08)]),
    ]
    for n, (a, b) in enumerate(talks if wanted("talk") else [], 1):
        r = Recipe(f"{what} chatting, variant {n}.")
        vowel(r, voice, 0, 0.1, a, (0.012, 0.05, 0.8, 0.07))
        vowel(r, voice, 0.14, 0.15, b, (0.025, 0.07, 0.8, 0.08))
        r.write(name_of("talk", n))
    # Laughing: quick bouncing syllables that climb and tumble.
    for n, base in enumerate([700, 780], 1):
        r = Recipe(f"{what} giggling, variant {n}.")
        steps = [1.0, 1.12, 1.05, 0.92]
        for i, s in enumerate(steps):
            p = base * s
            vowel(r, voice, i * 0.11, 0.06, [(p * 0.9, 0), (p * 1.1, 0.03), (p, 0.03)], (0.006, 0.03, 0.7, 0.04))
        r.write(name_of("laugh", n))
    # Sad: one long falling sigh.
    for n, base in enumerate([620, 560], 1):
        r = Recipe(f"{what} sighing sadly, variant {n}.", reverb=0.16)
        vowel(r, voice, 0, 0.55, [(base, 0), (base * 1.08, 0.12), (base * 0.62, 0.43)], (0.06, 0.2, 0.7, 0.2),
              vib="4.5 26")
        r.write(name_of("sad", n))
    # Surprised: a short rising "oh!".
    for n, base in enumerate([600, 680], 1):
        r = Recipe(f"{what} surprised, variant {n}.")
        vowel(r, voice, 0, 0.16, [(base, 0), (base * 1.6, 0.08), (base * 1.5, 0.08)], (0.008, 0.06, 0.8, 0.07))
        r.write(name_of("surprise", n))
    # Refusing: two low firm "mm-mm" notes, the second lower.
    for n, base in enumerate([440, 480] if wanted("refuse") else [], 1):
        r = Recipe(f"{what} saying no, variant {n}.")
        vowel(r, voice, 0, 0.12, [(base, 0), (base * 1.05, 0.06), (base, 0.06)], (0.015, 0.05, 0.8, 0.06))
        vowel(r, voice, 0.17, 0.16, [(base * 0.95, 0), (base * 0.8, 0.16)], (0.015, 0.06, 0.8, 0.08))
        r.write(name_of("refuse", n))
    # Angry: a grumbling low hiss-growl, still soft for a child.
    for n, base in enumerate([300, 340], 1):
        r = Recipe(f"{what} grumbling, variant {n}.")
        vowel(r, voice, 0, 0.35, [(base, 0), (base * 1.15, 0.1), (base * 0.9, 0.25)], (0.03, 0.1, 0.8, 0.1),
              breath=-16, vib="18 40")
        r.write(name_of("angry", n))
    # Yawning: a slow rise and long fall, with breath.
    for n, base in enumerate([460, 420], 1):
        r = Recipe(f"{what} yawning, variant {n}.", reverb=0.16)
        vowel(r, voice, 0, 0.7, [(base, 0), (base * 1.45, 0.25), (base * 0.7, 0.45)], (0.12, 0.2, 0.8, 0.25),
              breath=-20, vib="3.5 12")
        r.write(name_of("yawn", n))
    # Snoring: a soft breath in, a slow whistle out.
    for n, base in enumerate([180, 200], 1):
        r = Recipe(f"{what} snoring softly, variant {n}.", reverb=0.1)
        r.layer("noise", 0, 0.7, -4, envelope=(0.3, 0.2, 0.8, 0.3), filt=f"bandpass {base * 3} -> {base * 4} q 2")
        r.layer("triangle", 0, 0.7, -14, pitch=f"{base} -> {base * 1.15}", envelope=(0.3, 0.2, 0.7, 0.3))
        r.layer("sine", 1.0, 0.6, -12, pitch=f"{base * 4} -> {base * 3}", envelope=(0.2, 0.2, 0.6, 0.3))
        r.layer("noise", 1.0, 0.6, -10, envelope=(0.2, 0.2, 0.6, 0.3), filt=f"lowpass {base * 8} -> {base * 4} q 0.7")
        r.write(name_of("snore", n))
    # Purring: a warm low rumble pulsed by FM, with a breath.
    r = Recipe(f"{what} purring.", reverb=0.06)
    low = 70 * voice["pitch"]
    r.layer("saw", 0, 1.2, 0, pitch=f"{fmt(low)}", fm=f"0.33 2 -> 3 0.6 -> 2", envelope=(0.15, 0.2, 0.8, 0.3),
            filt="lowpass 420 q 1.1", vibrato="2.2 30")
    r.layer("noise", 0, 1.2, -14, envelope=(0.2, 0.2, 0.7, 0.3), filt="bandpass 300 q 1.2")
    r.write(name_of("purr", 1))


def cat_specials():
    # The special cat's roar: a little lion's "rrah" that rises, growls and falls, never harsh.
    cat = VOICES["cat"]
    lion = dict(cat, pitch=0.55, formants=[((600, 900), 2.5, 0), ((1100, 1700), 4, -4), ((2600, 3000), 5, -14)])
    for n, base in enumerate([520, 480], 1):
        r = Recipe(f"The special cat's little roar, variant {n}.", reverb=0.2)
        vowel(r, lion, 0, 0.6, [(base, 0), (base * 1.4, 0.15), (base * 0.85, 0.45)], (0.04, 0.2, 0.8, 0.25),
              breath=-18, vib="22 35")
        r.write(f"JQV-cat-roar-0{n}")
    # Magic: a shimmer of glockenspiel-like FM bells climbing over a soft swell.
    r = Recipe("The special cat's magic: a rising shimmer of little bells.", reverb=0.3)
    r.layer("noise", 0, 0.5, -18, envelope=(0.2, 0.2, 0.5, 0.3), filt="bandpass 2500 -> 6000 q 2")
    notes = ["c6", "e6", "g6", "b6", "d7", "g7"]
    for i, note in enumerate(notes):
        r.layer("sine", 0.05 + i * 0.07, 0.05, -6, pitch=note, fm="3.5 1.2 -> 0 0.3", envelope=(0.001, 0.5, 0, 0.35))
    r.write("JQV-cat-magic")


def plain_only():
    # Soft padded footfalls, in four variants of pitch and length.
    for n, (lo, hi) in enumerate([(180, 90), (200, 100), (165, 85), (215, 110)], 1):
        r = Recipe(f"A pet's soft footstep, variant {n}.", reverb=0.05)
        r.layer("sine", 0, 0.03, 0, pitch=f"{lo} -> {hi} 0.03", envelope=(0.002, 0.03, 0.2, 0.04))
        r.layer("noise", 0, 0.02, -12, envelope=(0.001, 0.02, 0.1, 0.03), filt=f"lowpass 900 -> 400 q 0.8")
        r.write(f"JQV-pet-step-0{n}")
    # The cradle rocks: a wooden creak and a soft knock.
    for n, pitch in enumerate([260, 230], 1):
        r = Recipe(f"The cradle wobbles: a soft wooden rock, variant {n}.", reverb=0.12)
        r.layer("triangle", 0, 0.05, 0, pitch=f"{pitch} -> {pitch * 0.8}", envelope=(0.002, 0.06, 0.2, 0.08))
        r.layer("noise", 0.01, 0.2, -16, envelope=(0.04, 0.1, 0.3, 0.08), filt=f"bandpass {pitch * 6} -> {pitch * 4} q 6")
        r.layer("triangle", 0.16, 0.05, -4, pitch=f"{pitch * 0.9} -> {pitch * 0.7}", envelope=(0.002, 0.06, 0.2, 0.08))
        r.write(f"JQV-pet-cradle-wobble-0{n}")
    # The egg hops: a rubbery boing up and a tap down.
    r = Recipe("The egg hops in its cradle: a little boing and a tap.", reverb=0.1)
    r.layer("sine", 0, 0.14, 0, pitch="g4 -> d5 0.08 -> g5", envelope=(0.004, 0.08, 0.4, 0.06), vibrato="12 40")
    r.layer("triangle", 0.22, 0.03, -6, pitch="c5 -> g4", envelope=(0.002, 0.03, 0.2, 0.05))
    r.write("JQV-pet-cradle-hop")
    # The shell cracks: two crisp ticks and a brittle crackle.
    r = Recipe("The egg's shell cracks: two crisp ticks and a brittle crackle.", reverb=0.15)
    for i, (at, band) in enumerate([(0, 2800), (0.09, 3400), (0.15, 2400), (0.19, 3100)]):
        r.layer("noise", at, 0.012, -2 - i, envelope=(0.001, 0.006, 0.5, 0.02), filt=f"bandpass {band} q 2")
    r.layer("sine", 0.0, 0.02, -10, pitch="e6 -> b5", envelope=(0.001, 0.03, 0, 0.04))
    r.write("JQV-pet-cradle-crack")


def main():
    if not os.path.isdir(OUT):
        sys.exit("run from the repository's root")
    for species, voice in VOICES.items():
        voiced(lambda sound, n: f"JQV-{species}-{sound}-0{n}", voice, f"A {species}", voice.get("keep", ()))
    voiced(lambda sound, n: f"JQV-pet-{sound}-0{n}", PLAIN, "A pet")
    cat_specials()
    plain_only()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# Writes what only bears do: each breed's special idle (sitting up for a bear hug, a panda's topple, a polar bear's
# swim on the floor...), the glitter bear's vanishing trick and the glitter that twinkles in its coat, and the bears'
# half of their toys: the trampoline, the grass bag, the obstacle course and the xylophone. Like the
# shared motions they name bones and slots only. Usage: bear_motions.py assets/rigs
import math, os, sys

RIGS = sys.argv[1]
anims = []

# Every slot that draws something, for the fade of the vanishing trick.
DRAWN = ['shadow', 'aura', 'tail1', 'tail2', 'tail3', 'tailTip', 'thighBF', 'shinBF', 'pawBF', 'thighFF', 'shinFF',
         'pawFF', 'hump', 'torso', 'pattern', 'dirt1', 'dirt2', 'diaper', 'outfit', 'thighBN', 'shinBN', 'pawBN',
         'thighFN', 'shinFN', 'pawFN', 'ruff', 'mane', 'earB', 'earF', 'head', 'collar', 'dirt3', 'cheeks', 'eyes',
         'pupils', 'lids', 'glasses', 'mouth', 'pacifier', 'ball', 'fluff', 'hat', 'stink']


class A:
    def __init__(self, name, dur, replace=False):
        # `replace` marks a bear's own version of a shared motion, which takes the shared one's place.
        self.name, self.dur, self.lines, self.replace = name, dur, [], replace
        anims.append(self)

    def add(self, s):
        # A later line for the same property replaces the earlier one, so motions can be built up and refined.
        words = s.split()
        if words[0] != 'event':
            self.lines = [l for l in self.lines if l.split()[:2] != words[:2]]
        self.lines.append(s)

    def text(self):
        marker = ' replace' if self.replace else ''
        return f'anim {self.name} {fmt(self.dur)}{marker}\n' + ''.join('  ' + l + '\n' for l in self.lines)


def fmt(v):
    s = f'{v:.3f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def keys(pairs, curve='smooth'):
    out = []
    for t, v in pairs:
        if isinstance(v, tuple):
            out.append(f'{fmt(t)}:{fmt(v[0])},{fmt(v[1])}')
        elif isinstance(v, str):
            out.append(f'{fmt(t)}:{v}')
        else:
            out.append(f'{fmt(t)}:{fmt(v)}')
    return ' '.join(out) + (f' curve={curve}' if curve else '')


def wave(dur, amp, cycles=1, phase=0.0, base=0.0, steps=4):
    """A seamless sine loop sampled at quarter periods, smooth between."""
    n = int(cycles * steps)
    return [(dur * i / n, base + amp * math.sin(2 * math.pi * (i / steps + phase))) for i in range(n + 1)]


def rot(a, bone, pairs, curve='smooth'):
    a.add(f'rotate {bone} {keys(pairs, curve)}')


def mov(a, bone, pairs, curve='smooth'):
    a.add(f'move {bone} {keys(pairs, curve)}')


def scl(a, bone, pairs, curve='smooth'):
    a.add(f'scale {bone} {keys(pairs, curve)}')


def att(a, slot, pairs):
    a.add(f'attach {slot} ' + ' '.join(f'{fmt(t)}:{v}' for t, v in pairs))


def alpha(a, slot, pairs, curve='smooth'):
    a.add(f'alpha {slot} {keys(pairs, curve)}')


def ev(a, t, name):
    a.add(f'event {fmt(t)} {name}')


def lids(a, pairs):
    att(a, 'lids', pairs)


def blink(t):
    return [(t, 'half'), (t + 0.05, 'closed'), (t + 0.13, 'half'), (t + 0.18, '-')]


def ears(a, pairs_b, pairs_f=None):
    rot(a, 'earB', pairs_b)
    rot(a, 'earF', pairs_f if pairs_f is not None else [(t, -v) for t, v in pairs_b])


def look(a, pairs):
    mov(a, 'pupils', pairs)


def held(a, bone, times, value, kind='rotate'):
    """Keys that go from rest to a value, hold it, and come back: times are (out, there, leave, back)."""
    t0, t1, t2, t3 = times
    rest = (0, 0) if isinstance(value, tuple) else 0
    if kind == 'scale':
        rest = (1, 1)
    pairs = [(0, rest), (t0, rest), (t1, value), (t2, value), (t3, rest)]
    if t3 < a.dur:
        pairs.append((a.dur, rest))
    {'rotate': rot, 'move': mov, 'scale': scl}[kind](a, bone, pairs)


# Half the grown bear's round body, across and up: a tilted body must rise so that its lowest point stays on the floor.
BODY_RX, BODY_RY = 0.34, 0.23
HIP = 0.3


def rest_on_floor(lean):
    """How far the hip moves up (or down) for the body tilted by `lean` degrees to sit on the floor."""
    a = math.radians(lean)
    return math.hypot(BODY_RX * math.sin(a), BODY_RY * math.cos(a)) - HIP + 0.01


def sit_up(a, times, lean=38):
    """Sits back on its bottom, the body upright and the hind paws out in front: a bear's way of sitting."""
    held(a, 'hip', times, (-0.07, rest_on_floor(lean + 4)), 'move')
    held(a, 'body', times, lean)
    held(a, 'neck', times, -lean * 0.8)
    for paw, dx in (('pawBN', 0.1), ('pawBF', 0.1)):
        held(a, paw, times, (dx, 0), 'move')


# ---------------------------------------------------------------- the breeds' special idles
T = (0.1, 0.6, 3.0, 3.5)
a = A('adult00idleSpecialBrownBear', 3.8)  # sits up on its bottom and gives itself a big bear hug, rocking
sit_up(a, T)
hug = [(0, (0, 0)), (0.1, (0, 0)), (0.6, (-0.02, 0.2)), (0.9, (-0.06, 0.24)), (3.0, (-0.06, 0.24)), (3.5, (0, 0)),
       (3.8, (0, 0))]
mov(a, 'pawFN', hug)
mov(a, 'pawFF', [(t, (x - 0.05, y)) if y else (t, (x, y)) for t, (x, y) in hug])
rot(a, 'body', [(0, 0), (0.1, 0), (0.6, 38), (1.1, 44), (1.6, 32), (2.1, 44), (2.6, 32), (3.0, 38), (3.5, 0),
                (3.8, 0)])
rot(a, 'head', [(0, 0), (0.6, 0), (1.1, 8), (1.6, -8), (2.1, 8), (2.6, -8), (3.0, 0)])
lids(a, [(0, '-'), (0.8, 'happy'), (3.1, '-')])
att(a, 'mouth', [(0, 'smile'), (0.8, 'open'), (3.1, 'smile')])
ears(a, [(0, 0), (0.6, -6), (1.1, 6), (1.6, -6), (2.1, 6), (2.6, -6), (3.0, 0)])
ev(a, 0.8, 'JQV-bear-happy')

a = A('adult00idleSpecialKoalaBear', 4.2)  # sits up hugging a branch that is not there, nibbles a leaf, dozes off
sit_up(a, (0.1, 0.6, 3.6, 4.1), lean=44)
for paw, ph in (('pawFN', 0.0), ('pawFF', 0.5)):
    pts = [(0, (0, 0)), (0.1, (0, 0)), (0.6, (0.02, 0.3))]
    for i in range(4):
        t = 0.9 + i * 0.6 + ph * 0.3
        pts += [(t, (0.03, 0.34 if i % 2 == 0 else 0.3))]
    pts += [(3.6, (0.02, 0.3)), (4.1, (0, 0)), (4.2, (0, 0))]
    mov(a, paw, pts)
att(a, 'mouth', [(0, 'smile'), (0.7, 'chew'), (0.9, 'smile'), (1.1, 'chew'), (1.3, 'smile'), (1.5, 'chew'),
                 (1.7, 'flat'), (3.7, 'smile')])
lids(a, [(0, '-'), (1.8, 'half'), (2.4, 'closed'), (3.2, 'half'), (3.5, '-')])
rot(a, 'head', [(0, 0), (1.8, 0), (2.4, -10), (3.1, -12), (3.3, 4), (3.7, 0)])
ears(a, [(0, 0), (1.8, 0), (2.4, 10), (3.2, 10), (3.35, -8), (3.7, 0)])
ev(a, 2.4, 'JQV-bear-sleepy')

a = A('adult00idleSpecialPandaBear', 4)  # plops onto its bottom, topples on its back, rocks with its paws up, rolls up
held(a, 'hip', (0.2, 0.7, 3.2, 3.8), (-0.1, rest_on_floor(80)), 'move')
rot(a, 'body', [(0, 0), (0.2, 0), (0.7, 40), (1.1, 78), (1.6, 62), (2.1, 80), (2.6, 62), (3.2, 74), (3.8, 0),
                (4, 0)])
rot(a, 'neck', [(0, 0), (0.7, -30), (1.1, -48), (3.2, -48), (3.8, 0)])
for paw, up in (('pawFN', (0.02, 0.34)), ('pawFF', (-0.02, 0.36)), ('pawBN', (0.14, 0.18)), ('pawBF', (0.12, 0.2))):
    x, y = up
    mov(a, paw, [(0, (0, 0)), (0.2, (0, 0)), (0.7, (x * 0.6, y * 0.4)), (1.1, (x, y)), (1.6, (x + 0.03, y - 0.02)),
                 (2.1, (x, y)), (2.6, (x + 0.03, y - 0.02)), (3.2, (x, y)), (3.8, (0, 0)), (4, (0, 0))])
lids(a, [(0, '-'), (0.6, 'closed'), (1.1, 'happy'), (3.3, '-')])
att(a, 'mouth', [(0, 'smile'), (0.6, 'o'), (1.1, 'wide'), (2.2, 'open'), (3.3, 'smile')])
ears(a, [(0, 0), (0.7, 12), (1.1, -8), (2.1, 8), (3.2, -6), (3.8, 0)])
ev(a, 0.7, 'JQV-pet-land')
ev(a, 1.1, 'JQV-bear-happy')

a = A('adult00idleSpecialPolarBear', 4.2)  # flops onto its belly and paddles as if swimming, then shakes dry
held(a, 'hip', (0.2, 0.6, 3.0, 3.4), (0.02, rest_on_floor(6) - 0.02), 'move')
held(a, 'body', (0.2, 0.6, 3.0, 3.4), -6)
held(a, 'neck', (0.2, 0.6, 3.0, 3.4), 16)
for paw, ph, base in (('pawFN', 0.0, 0.14), ('pawFF', 0.5, 0.14), ('pawBN', 0.5, -0.1), ('pawBF', 0.0, -0.1)):
    pts = [(0, (0, 0)), (0.2, (0, 0)), (0.6, (base, 0.04))]
    for i in range(9):
        t = 0.6 + (i + 1) * 0.25
        swing = 0.06 if (i + int(ph * 2)) % 2 == 0 else -0.04
        pts.append((t, (base + swing, 0.04 + (0.04 if swing > 0 else 0))))
    pts += [(3.0, (base, 0.04)), (3.4, (0, 0)), (4.2, (0, 0))]
    mov(a, paw, pts)
rot(a, 'head', [(0, 0), (0.6, 0)] + [(0.6 + 0.25 * (i + 1), 5 if i % 2 else -5) for i in range(9)] +
    [(3.0, 0), (3.45, 0), (3.55, 14), (3.65, -14), (3.75, 12), (3.85, -12), (3.95, 6), (4.2, 0)])
ears(a, [(0, 0), (3.4, 0), (3.55, 20), (3.65, -20), (3.75, 16), (3.85, -16), (4.2, 0)])
rot(a, 'body', [(0, 0), (0.2, 0), (0.6, -6), (3.0, -6), (3.4, 0), (3.5, 6), (3.6, -6), (3.7, 6), (3.8, -6),
                (3.9, 0), (4.2, 0)])
lids(a, [(0, '-'), (0.6, 'happy'), (3.4, 'closed'), (4.0, '-')])
att(a, 'mouth', [(0, 'smile'), (0.6, 'open'), (3.4, 'flat'), (4.0, 'smile')])
ev(a, 0.6, 'JQV-pet-land')
ev(a, 3.45, 'JQV-pet-shake')

a = A('adult00idleSpecialRedPandaBear', 3.4)  # rears up tall on its hind legs, arms flung high, the tail fluffed
held(a, 'hip', (0.3, 0.8, 2.4, 2.9), (-0.08, rest_on_floor(62) + 0.04), 'move')
held(a, 'body', (0.3, 0.8, 2.4, 2.9), 62)
held(a, 'neck', (0.3, 0.8, 2.4, 2.9), -52)
for paw in ('pawBN', 'pawBF'):
    held(a, paw, (0.3, 0.8, 2.4, 2.9), (0.08, 0), 'move')
for paw, up in (('pawFN', (-0.02, 0.46)), ('pawFF', (-0.14, 0.44))):
    x, y = up
    mov(a, paw, [(0, (0, 0)), (0.3, (0, 0)), (0.8, (x, y)), (1.2, (x + 0.04, y + 0.03)), (1.6, (x, y)),
                 (2.0, (x + 0.04, y + 0.03)), (2.4, (x, y)), (2.9, (0, 0)), (3.4, (0, 0))])
scl(a, 'tail1', [(0, (1, 1)), (0.3, (1, 1)), (0.8, (1.1, 1.35)), (2.4, (1.1, 1.35)), (2.9, (1, 1))])
rot(a, 'tail1', [(0, 0), (0.3, 0), (0.8, -80), (2.4, -80), (2.9, 0)])  # kept off the floor
scl(a, 'eyes', [(0, (1, 1)), (0.8, (1.12, 1.12)), (2.4, (1.12, 1.12)), (2.9, (1, 1))])
ears(a, [(0, 0), (0.8, -12), (2.4, -12), (2.9, 0)])
att(a, 'mouth', [(0, 'smile'), (0.8, 'o'), (2.5, 'smile')])
ev(a, 0.8, 'JQV-pet-surprise')


def bunny_hops(a, hops, t0, gap, height):
    """Hops on the spot like a bunny, the long ears flopping after each bounce."""
    hip = [(0, (0, 0))]
    body = [(0, (1, 1))]
    ear = [(0, 0)]
    paws = [(0, (0, 0))]
    for i in range(hops):
        t = t0 + i * gap
        hip += [(t, (0, 0)), (t + 0.12, (0, -0.05)), (t + gap * 0.5, (0, height)), (t + gap - 0.05, (0, -0.03))]
        body += [(t, (1, 1)), (t + 0.12, (1.12, 0.88)), (t + gap * 0.4, (0.92, 1.1)), (t + gap - 0.05, (1.1, 0.9))]
        ear += [(t + 0.12, 14), (t + gap * 0.5, -24), (t + gap - 0.05, 18)]
        paws += [(t + 0.12, (0, 0)), (t + gap * 0.5, (0, height - 0.04)), (t + gap - 0.05, (0, 0))]
    end = t0 + hops * gap
    hip.append((end + 0.15, (0, 0)))
    body.append((end + 0.15, (1, 1)))
    ear.append((end + 0.3, 0))
    paws.append((end + 0.15, (0, 0)))
    mov(a, 'hip', hip)
    scl(a, 'body', body)
    ears(a, ear)
    for paw in ('pawFN', 'pawFF', 'pawBN', 'pawBF'):
        mov(a, paw, paws)
    for i in range(hops):
        ev(a, t0 + i * gap + 0.12, 'JQV-pet-jump')


def twinkle(a, pairs):
    for k, s in ((1, 1.0), (2, 0.8), (3, 0.9)):
        alpha(a, f'sparkle{k}', pairs)


a = A('adult00idleSpecialSpecialBear', 3.6)  # floats up in its glow, twirling its bunny ears, and drifts down
held(a, 'hip', (0.3, 1.1, 2.6, 3.3), (0, 0.2), 'move')
for paw in ('pawFN', 'pawFF', 'pawBN', 'pawBF'):
    held(a, paw, (0.3, 1.1, 2.6, 3.3), (0, 0.16), 'move')
rot(a, 'body', [(0, 0), (1.1, 6), (1.8, -6), (2.6, 6), (3.3, 0)])
ears(a, [(0, 0), (0.3, 0)] + [(0.5 + 0.2 * i, 22 if i % 2 == 0 else -10) for i in range(13)] + [(3.3, 0)],
     [(0, 0), (0.3, 0)] + [(0.6 + 0.2 * i, -22 if i % 2 == 0 else 10) for i in range(13)] + [(3.3, 0)])
alpha(a, 'aura', [(0, 0.6), (1.1, 1), (2.6, 1), (3.6, 0.6)])
scl(a, 'sparkles', [(t, (1 + v, 1 + v)) for t, v in wave(3.6, 0.15, 2)])
twinkle(a, wave(3.6, 0.5, 3, base=0.5))
lids(a, [(0, '-'), (0.9, 'happy'), (3.0, '-')])
att(a, 'mouth', [(0, 'smile'), (1.0, 'open'), (2.6, 'smile')])
ev(a, 0.3, 'JQV-transition')

# ---------------------------------------------------------------- the glitter bear's vanishing trick
a = A('adult00idleSpecialGlitterBunny', 3)  # bounces like a bunny shedding glitter; a cub's try at vanishing
bunny_hops(a, 3, 0.2, 0.6, 0.12)
twinkle(a, [(0, 0.3), (0.5, 1), (0.8, 0.3), (1.1, 1), (1.4, 0.3), (1.7, 1), (2.2, 1), (3, 0.3)])
scl(a, 'sparkles', [(0, (1, 1)), (2.0, (1, 1)), (2.3, (1.4, 1.4)), (2.7, (1, 1))])
lids(a, [(0, 'happy'), (2.0, 'closed'), (2.4, '-')])
att(a, 'mouth', [(0, 'open'), (2.0, 'flat'), (2.4, 'o'), (2.8, 'smile')])
scl(a, 'head', [(0, (1, 1)), (2.0, (1, 1)), (2.2, (1.06, 0.94)), (2.4, (0.96, 1.05)), (2.7, (1, 1))])
ev(a, 2.2, 'JQV-transition')

a = A('adult00invisibility', 1.6)  # squeezes its eyes shut, puffs up in a burst of glitter and fades away
held(a, 'hip', (0.1, 0.5, 0.9, 1.3), (0, -0.06), 'move')
scl(a, 'body', [(0, (1, 1)), (0.5, (1.14, 0.86)), (0.8, (0.86, 1.16)), (1.0, (1.06, 0.95)), (1.3, (1, 1)),
                (1.6, (1, 1))])
for paw in ('pawFN', 'pawFF'):
    mov(a, paw, [(0, (0, 0)), (0.2, (0, 0)), (0.5, (0.02, 0.26)), (1.0, (0.02, 0.26)), (1.3, (0, 0)), (1.6, (0, 0))])
ears(a, [(0, 0), (0.5, 20), (0.8, -24), (1.1, 8), (1.4, 0)])
lids(a, [(0, '-'), (0.4, 'closed'), (1.1, 'happy')])
att(a, 'mouth', [(0, 'smile'), (0.4, 'flat'), (0.8, 'o'), (1.1, 'wide')])
scl(a, 'sparkles', [(0, (1, 1)), (0.7, (1, 1)), (0.9, (1.6, 1.6)), (1.4, (1.2, 1.2)), (1.6, (1, 1))])
twinkle(a, [(0, 0.4), (0.7, 0.4), (0.8, 1), (1.6, 1)])
alpha(a, 'aura', [(0, 0.6), (0.8, 1), (1.6, 0.5)])
ev(a, 0.8, 'JQV-transition')
ev(a, 0.85, 'invisibilityOn')

a = A('adult00idleSpecialBlackBunny', 3.2)  # unseen, it tiptoes on the spot, peeks round and giggles to itself
mov(a, 'hip', [(0, (0, 0)), (0.3, (0, -0.05)), (2.8, (0, -0.05)), (3.2, (0, 0))])
for paw, ph in (('pawFN', 0.0), ('pawBF', 0.0), ('pawFF', 0.5), ('pawBN', 0.5)):
    pts = [(0, (0, 0))]
    for i in range(6):
        t = 0.4 + (i + ph) * 0.4
        pts += [(t, (0, 0)), (t + 0.1, (0.02, 0.04)), (t + 0.2, (0.03, 0))]
    pts += [(3.2, (0, 0))]
    mov(a, paw, pts)
rot(a, 'neck', [(0, 0), (0.3, -10), (2.8, -10), (3.2, 0)])
look(a, [(0, (0, 0)), (0.4, (-0.022, 0)), (1.2, (-0.022, 0)), (1.6, (0.022, 0)), (2.4, (0.022, 0)), (3.0, (0, 0))])
rot(a, 'head', [(0, 0), (0.4, 6), (1.2, 6), (1.6, -6), (2.4, -6), (3.0, 0)])
ears(a, [(0, 0), (0.3, 26), (2.8, 26), (3.2, 0)], [(0, 0), (0.3, -26), (2.8, -26), (3.2, 0)])
lids(a, [(0, 'half'), (2.5, 'happy'), (3.0, '-')])
att(a, 'mouth', [(0, 'tongue'), (1.4, 'smile'), (2.5, 'wide'), (3.0, 'smile')])

# ---------------------------------------------------------------- the bears' own walks
# A bear waddles: short steps on heavy paws, its weight rolling from side to side with every step, so the body rocks
# and the head bobs against it. These replace the shared walks for bears.
WALK = {'pawFN': 0.0, 'pawBF': 0.0, 'pawFF': 0.5, 'pawBN': 0.5}


def waddle(a, stride, lift, bob, roll, head):
    d = a.dur
    for paw, phase in WALK.items():
        pts = []
        for k in range(17):
            p = (k / 16 + phase) % 1.0
            if p < 0.55:  # a long, flat-footed stance
                x, y = stride * (0.5 - p / 0.55), 0
            else:  # a quick, low swing
                q = (p - 0.55) / 0.45
                x, y = stride * (-0.5 + q), lift * math.sin(math.pi * q)
            pts.append((d * k / 16, (x, y)))
        mov(a, paw, pts, curve='linear')
    # Each step drops the weight onto the planted pair: the hip sinks, the body rolls toward it and squashes.
    mov(a, 'hip', [(t, (0, -abs(v))) for t, v in wave(d, bob, 2, phase=0.25)])
    rot(a, 'body', wave(d, roll, 1))
    scl(a, 'body', [(t, (1 + abs(v) * 0.5, 1 - abs(v) * 0.5)) for t, v in wave(d, 0.06, 2)])
    rot(a, 'head', wave(d, -head, 1, phase=0.12))
    rot(a, 'neck', wave(d, head * 0.5, 2, phase=0.3))
    ears(a, wave(d, 6, 2, phase=0.4))
    rot(a, 'tail1', wave(d, 12, 1, phase=0.2))
    for k in range(2):
        ev(a, d * k / 2, 'JQV-pet-step')


a = A('adult00walk1', 0.9, replace=True)
waddle(a, 0.11, 0.045, 0.022, 6, 5)

a = A('adult00walk2', 0.7, replace=True)  # a jolly, bouncier waddle
waddle(a, 0.13, 0.07, 0.035, 8, 7)
lids(a, [(0, 'happy')])
att(a, 'mouth', [(0, 'open')])

a = A('adult00walk3', 1.3, replace=True)  # a slow, careful creep with the head low
waddle(a, 0.08, 0.03, 0.012, 4, 3)
rot(a, 'neck', [(0, -10), (1.3, -10)])
ears(a, [(0, 8), (1.3, 8)])
look(a, [(0, (0.015, -0.008)), (1.3, (0.015, -0.008))])

# The glitter in the coat twinkles on its own track while the bear goes on with what it does.
a = A('08pattern', 2.4)
alpha(a, 'pattern', wave(2.4, 0.35, 2, base=0.65))
twinkle(a, wave(2.4, 0.35, 1, phase=0.25, base=0.65))
scl(a, 'sparkles', [(t, (1 + v, 1 + v)) for t, v in wave(2.4, 0.06, 1)])

# Invisible: every part fades to a faint shimmer, so the bear shows only as a trace of glitter.
a = A('09invisibility', 2)
for slot in DRAWN:
    alpha(a, slot, wave(2, 0.04, 1, base=0.12))
alpha(a, 'pattern', wave(2, 0.2, 2, base=0.5))
twinkle(a, wave(2, 0.3, 2, phase=0.25, base=0.6))

# ---------------------------------------------------------------- the bears' toys
# A bear's half of its room's toys: the trampoline it hops onto, bounces on and hops off; the grass bag it jumps
# into, rummages in and climbs out of; the obstacle course it scrambles through; and the xylophone it sits at and
# drums with both front paws, the cub with a simpler tune.
def leap(a, t0, t1, dx, dy, height):
    """A leap from where the bear stands to (dx, dy) away, crouching first and landing with a squash."""
    up = t0 + (t1 - t0) * 0.5
    mov(a, 'hip', [(0, (0, 0)), (t0, (0, -0.06)), (up, (dx * 0.5, height)), (t1, (dx, dy - 0.04)),
                   (t1 + 0.15, (dx, dy)), (a.dur, (dx, dy))])
    scl(a, 'body', [(0, (1, 1)), (t0, (1.12, 0.88)), (t0 + 0.1, (0.9, 1.12)), (t1, (1.14, 0.86)),
                    (t1 + 0.15, (1, 1)), (a.dur, (1, 1))])
    for paw, lift in (('pawFN', 0.06), ('pawFF', 0.06), ('pawBN', 0.0), ('pawBF', 0.0)):
        mov(a, paw, [(0, (0, 0)), (t0, (0, 0)), (up, (dx * 0.5, height - 0.08 + lift)), (t1, (dx, dy)),
                     (a.dur, (dx, dy))])
    ears(a, [(0, 0), (t0, 10), (up, -18), (t1, 14), (t1 + 0.3, 0)])
    ev(a, t0, 'JQV-pet-jump')
    ev(a, t1, 'JQV-pet-land')


def bounces(a, t0, gap, heights, spin=False):
    """Bounces on the spot as the trampoline gives under it, paws up and ears flying at the top of each."""
    hip, body, paws_f, ear = [(0, (0, 0))], [(0, (1, 1))], [(0, (0, 0))], [(0, 0)]
    t = t0
    hip.append((t, (0, -0.08)))
    body.append((t, (1.16, 0.84)))
    paws_f.append((t, (0, 0)))
    ear.append((t, 16))
    for h in heights:
        # Each bounce starts where the last one landed.
        hip += [(t + gap * 0.5, (0, h)), (t + gap, (0, -0.08))]
        body += [(t + gap * 0.3, (0.9, 1.14)), (t + gap * 0.5, (1, 1)), (t + gap, (1.16, 0.84))]
        paws_f += [(t + gap * 0.5, (0.08, h + 0.12)), (t + gap, (0, 0))]
        ear += [(t + gap * 0.5, -26), (t + gap, 16)]
        ev(a, t, 'JQV-pet-jump')
        t += gap
    # Back at rest by the end, however the last bounce ends.
    for keys_, rest in ((hip, (0, 0)), (body, (1, 1)), (paws_f, (0, 0)), (ear, 0)):
        if keys_[-1][0] >= a.dur:
            keys_.pop()
        keys_.append((a.dur, rest))
    mov(a, 'hip', hip)
    scl(a, 'body', body)
    for paw in ('pawFN', 'pawFF'):
        mov(a, paw, paws_f)
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(k, (0, y * 0.85)) for k, (x, y) in hip])
    ears(a, ear)
    if spin:
        mid = t0 + gap * (len(heights) // 2 + 0.5)
        scl(a, 'root', [(0, (1, 1)), (mid - gap * 0.4, (1, 1)), (mid, (-1, 1)), (mid + gap * 0.4, (1, 1)),
                        (a.dur, (1, 1))], curve=None)
    lids(a, [(0, '-'), (t0 + 0.1, 'happy'), (t - 0.1, '-')])
    att(a, 'mouth', [(0, 'smile'), (t0 + 0.1, 'wide'), (t - 0.1, 'smile')])


a = A('adult00toyTrampolineJumpIn1', 1.2)  # a running hop up onto the trampoline
leap(a, 0.25, 0.85, 0.2, 0.12, 0.45)
a = A('adult00toyTrampolineJumpIn2', 1.4)  # a careful climb: a paw up first, then a hop
rot(a, 'body', [(0, 0), (0.3, 14), (0.6, 8), (1.0, 0), (1.4, 0)])
leap(a, 0.55, 1.05, 0.16, 0.12, 0.3)
a = A('adult00toyTrampoline1', 2.4)  # three happy bounces
bounces(a, 0.2, 0.7, (0.45, 0.55, 0.45))
a = A('adult00toyTrampoline2', 2.8)  # bounces ever higher
bounces(a, 0.2, 0.6, (0.3, 0.45, 0.6, 0.75))
a = A('adult00toyTrampoline3', 2.6)  # a turn in the air at the top of the second bounce
bounces(a, 0.2, 0.8, (0.5, 0.8, 0.4), spin=True)
a = A('adult00toyTrampoline4', 2.6)  # seat drops: lands on its bottom and bounces back up
bounces(a, 0.2, 0.8, (0.4, 0.5, 0.4))
rot(a, 'body', [(0, 0), (0.2, 0), (0.6, 30), (1.0, 0), (1.4, 30), (1.8, 0), (2.2, 30), (2.6, 0)])
rot(a, 'neck', [(0, 0), (0.2, 0), (0.6, -24), (1.0, 0), (1.4, -24), (1.8, 0), (2.2, -24), (2.6, 0)])
a = A('adult00toyTrampolineJumpOut1', 1.2)  # a big bounce off, forwards
leap(a, 0.2, 0.85, 0.35, -0.12, 0.5)
a = A('adult00toyTrampolineJumpOut2', 1.2)  # steps to the edge and hops down
leap(a, 0.35, 0.85, 0.22, -0.12, 0.22)


def in_bag(a, depth):
    """Stays down in the bag, as it landed there, only its head and front paws out of the hay."""
    for bone in ('hip', 'pawBN', 'pawBF'):
        mov(a, bone, [(0, (0, -depth)), (a.dur, (0, -depth))])


a = A('adult00toyGrassBagJumpIn1', 1.3)  # a leap up over the rim and down into the hay
leap(a, 0.25, 0.9, 0.1, -0.3, 0.55)
a = A('adult00toyGrassBagJumpIn2', 1.6)  # peeks over the rim first, then tumbles in
rot(a, 'neck', [(0, 0), (0.3, -18), (0.6, -18), (0.8, 0), (1.6, 0)])
look(a, [(0, (0, 0)), (0.3, (0.02, -0.02)), (0.6, (0.02, -0.02)), (0.8, (0, 0))])
leap(a, 0.7, 1.25, 0.1, -0.3, 0.45)
a = A('adult00toyGrassBag1', 2.8)  # munches the hay, ducking down for more now and then
in_bag(a, 0.3)
rot(a, 'neck', [(0, 0), (0.4, -26), (0.8, 0), (1.4, -26), (1.8, 0), (2.8, 0)])
att(a, 'mouth', [(0, 'smile')] + [(0.9 + 0.18 * i, 'chew' if i % 2 == 0 else 'smile') for i in range(8)])
lids(a, [(0, '-'), (0.9, 'happy'), (2.4, '-')])
ears(a, [(0, 0), (0.8, 8), (1.2, -8), (1.6, 8), (2.0, -8), (2.8, 0)])
a = A('adult00toyGrassBag2', 3.0)  # hides in the hay and pops up again with a grin
in_bag(a, 0.3)
mov(a, 'head', [(0, (0, 0)), (0.3, (0, -0.2)), (1.4, (0, -0.22)), (1.6, (0, 0.05)), (1.8, (0, 0)), (3.0, (0, 0))])
lids(a, [(0, '-'), (0.3, 'closed'), (1.5, 'happy'), (2.6, '-')])
att(a, 'mouth', [(0, 'smile'), (1.5, 'wide'), (2.6, 'smile')])
ears(a, [(0, 0), (1.5, -20), (1.7, 16), (1.9, -8), (2.2, 0)])
ev(a, 1.5, 'JQV-bear-happy')
a = A('adult00toyGrassBagJumpOut1', 1.3)  # scrambles up and hops out over the rim
leap(a, 0.3, 0.95, 0.35, 0.3, 0.7)
mov(a, 'hip', [(0, (0, -0.3)), (0.3, (0, -0.34)), (0.62, (0.18, 0.4)), (0.95, (0.35, -0.02)), (1.1, (0.35, 0)),
               (1.3, (0.35, 0))])
a = A('adult00toyGrassBagJumpOut2', 1.6)  # climbs out paw over paw and slides down
mov(a, 'hip', [(0, (0, -0.3)), (0.5, (0.05, -0.1)), (0.9, (0.2, 0.1)), (1.3, (0.4, 0)), (1.6, (0.4, 0))])
for paw in ('pawFN', 'pawFF'):
    mov(a, paw, [(0, (0, 0)), (0.3, (0.05, 0.2)), (0.6, (0.15, 0.25)), (1.0, (0.35, 0.05)), (1.3, (0.4, 0)),
                 (1.6, (0.4, 0))])
for paw in ('pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, -0.3)), (0.6, (0.05, -0.1)), (1.0, (0.25, 0.05)), (1.3, (0.4, 0)), (1.6, (0.4, 0))])
rot(a, 'body', [(0, 0), (0.5, 24), (0.9, 12), (1.3, 0), (1.6, 0)])
ev(a, 1.3, 'JQV-pet-land')

a = A('adult00toyCourse1', 4.8)  # the obstacle course: a hop, a crawl under the bar, a hop and a cheer
leap(a, 0.2, 0.75, 0.0, 0.0, 0.4)
held(a, 'hip', (1.1, 1.4, 2.4, 2.7), (0, -0.12), 'move')
held(a, 'body', (1.1, 1.4, 2.4, 2.7), (1.15, 0.75), 'scale')
rot(a, 'neck', [(0, 0), (1.1, 0), (1.4, -20), (2.4, -20), (2.7, 0), (4.8, 0)])
mov(a, 'hip', [(0, (0, 0)), (0.2, (0, -0.06)), (0.48, (0, 0.4)), (0.75, (0, -0.04)), (0.9, (0, 0)), (1.1, (0, 0)),
               (1.4, (0, -0.12)), (2.4, (0, -0.12)), (2.7, (0, 0)), (2.9, (0, -0.06)), (3.2, (0, 0.45)),
               (3.5, (0, -0.04)), (3.7, (0, 0)), (4.8, (0, 0))])
for paw in ('pawFN', 'pawFF'):
    mov(a, paw, [(0, (0, 0)), (0.48, (0.06, 0.38)), (0.75, (0, 0)), (1.4, (0.08, 0)), (1.7, (0, 0)), (2.0, (0.08, 0)),
                 (2.3, (0, 0)), (3.2, (0.06, 0.42)), (3.5, (0, 0)), (3.9, (0.1, 0.5)), (4.4, (0.1, 0.5)),
                 (4.8, (0, 0))])
lids(a, [(0, '-'), (3.8, 'happy'), (4.6, '-')])
att(a, 'mouth', [(0, 'smile'), (1.4, 'o'), (2.6, 'smile'), (3.8, 'wide'), (4.6, 'smile')])
ev(a, 2.9, 'JQV-pet-jump')
ev(a, 3.5, 'JQV-pet-land')
ev(a, 3.9, 'JQV-bear-happy')



XYLO_LEAN = 32


def seated(a, frm, to):
    """The xylophone's sitting pose: from `frm` to `to` (each 0 standing, 1 seated) between the two given times."""
    (t0, s0), (t1, s1) = frm, to
    sit = {'hip': (-0.07, rest_on_floor(XYLO_LEAN + 4)), 'body': XYLO_LEAN, 'neck': -XYLO_LEAN * 0.8,
           'pawBN': (0.1, 0), 'pawBF': (0.1, 0)}
    for bone, v in sit.items():
        part = (lambda k: (v[0] * k, v[1] * k)) if isinstance(v, tuple) else (lambda k: v * k)
        pairs = [(0, part(s0))]
        if t0 > 0:
            pairs.append((t0, part(s0)))
        pairs.append((t1, part(s1)))
        if t1 < a.dur:
            pairs.append((a.dur, part(s1)))
        (mov if isinstance(v, tuple) else rot)(a, bone, pairs)


def at_xylophone(a, beats, low=0.02, high=0.2):
    """Sits at the xylophone and drums with its front paws, one paw and then the other on each beat, the head
    nodding along."""
    seated(a, (0, 1), (a.dur, 1))
    near, far = [(0, (0.1, high))], [(0, (0.05, high))]
    nod = [(0, 0)]
    for i, t in enumerate(beats):
        hit = (0.16 + 0.06 * (i % 3), low)
        up = (0.1, high)
        if i % 2 == 0:
            near += [(t - 0.12, up), (t, hit), (t + 0.12, up)]
        else:
            far += [(t - 0.12, (0.05, high)), (t, (hit[0] - 0.05, low)), (t + 0.12, (0.05, high))]
        nod += [(t, 6 if i % 2 else -6)]
    near.append((a.dur, (0.1, high)))
    far.append((a.dur, (0.05, high)))
    nod.append((a.dur, 0))
    mov(a, 'pawFN', near)
    mov(a, 'pawFF', far)
    rot(a, 'head', nod)
    lids(a, [(0, 'happy')])
    att(a, 'mouth', [(0, 'open')])


a = A('adult00toyXylophoneStart', 1.2)  # sits down at the xylophone and lifts its paws, ready
seated(a, (0.1, 0), (0.6, 1))
for paw, x in (('pawFN', 0.1), ('pawFF', 0.05)):
    mov(a, paw, [(0, (0, 0)), (0.5, (0, 0)), (0.9, (x, 0.2)), (1.2, (x, 0.2))])
lids(a, [(0, '-'), (0.8, 'happy')])
a = A('adult00toyXylophone1', 2.0)  # an even tune, one note a beat
at_xylophone(a, [0.25 + 0.4 * i for i in range(4)])
a = A('adult00toyXylophone2', 2.0)  # a quick run down the keys
at_xylophone(a, [0.2 + 0.2 * i for i in range(8)])
a = A('adult00toyXylophone3', 2.4)  # two quick, one long, twice over
at_xylophone(a, [0.2, 0.4, 0.8, 1.4, 1.6, 2.0])
a = A('adult00toyXylophone4', 2.4)  # a big finish, both paws high and down together
at_xylophone(a, [0.3, 0.7, 1.1])
for paw, x in (('pawFN', 0.18), ('pawFF', 0.13)):
    mov(a, paw, [(0, (0.1, 0.2)), (1.3, (0.1, 0.2)), (1.6, (x - 0.08, 0.45)), (1.9, (x, 0.02)), (2.4, (0.1, 0.2))])
ev(a, 1.9, 'JQV-bear-happy')
a = A('adult00toyXylophoneEnd', 1.2)  # puts its paws down and stands up again
seated(a, (0.5, 1), (1.0, 0))
for paw, x in (('pawFN', 0.1), ('pawFF', 0.05)):
    mov(a, paw, [(0, (x, 0.2)), (0.4, (0, 0)), (1.2, (0, 0))])
lids(a, [(0, 'happy'), (0.9, '-')])
a = A('child00toyXylophone1', 1.8)  # the cub's tune: slow taps with one paw
at_xylophone(a, [0.3, 0.9, 1.5], high=0.16)
a = A('child00toyXylophone2', 1.8)  # the cub bangs with both paws at once, delighted
at_xylophone(a, [0.3, 0.42, 0.9, 1.02, 1.5], high=0.16)
ev(a, 0.9, 'JQV-bear-happy')

with open(os.path.join(RIGS, 'bear-special.motion'), 'w') as f:
    f.write('# What only bears do: each breed\'s special idle, the glitter bear\'s vanishing trick with its coat\'s\n'
            '# twinkle ("08pattern") and the fade while it is unseen ("09invisibility"), and the bears\' toys.\n'
            '# Generated by tools/sheet/bear_motions.py; change that and run it again.\n\n')
    for a in anims:
        f.write(a.text() + '\n')
print(len(anims), 'bear motions')

#!/usr/bin/env python3
# Writes what only horses do: each breed's special idle, the special horse's flight and its sparkle. They name the
# same bones and slots as the pets' shared motions, plus the horse's wingRoot and sparkle slots.
# Usage: horse_motions.py assets/rigs
import math, os, sys

RIGS = sys.argv[1]
anims = []


class A:
    def __init__(self, name, dur, note):
        self.name, self.dur, self.note, self.lines = name, dur, note, []
        anims.append(self)

    def add(self, s):
        self.lines.append(s)

    def text(self):
        return (f'# {self.note}\nanim {self.name} {fmt(self.dur)}\n' +
                ''.join('  ' + l + '\n' for l in self.lines))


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


PAWS = ('pawFN', 'pawFF', 'pawBN', 'pawBF')


def tail_swish(a, amp=14, cycles=2, base=0.0):
    # The hair trails the dock, so the swish rolls down to the tip.
    for i, bone in enumerate(('tail1', 'tail2', 'tail3')):
        rot(a, bone, wave(a.dur, amp * (1 + 0.35 * i), cycles, phase=-0.14 * i, base=base if i == 0 else 0))


def flaps(a, t0, t1, period, up=-34, down=16, rest=0.0):
    # Wing beats: a quick downstroke, a slower recovery.
    pts = [(0, rest)] if t0 > 0 else []
    t = t0
    while t + period <= t1 + 1e-6:
        pts += [(t, up), (t + period * 0.4, down)]
        t += period
    pts.append((min(t, a.dur), rest if t1 < a.dur else up))
    if pts[-1][0] < a.dur:
        pts.append((a.dur, rest))
    rot(a, 'wingRoot', pts)


# ---------------------------------------------------------------- each breed's special idle
a = A('adult00idleSpecialZebraHorse', 2.8, 'The zebra tosses its striped mane twice and stamps a front hoof, proud.')
rot(a, 'neck', [(0, 0), (0.3, -8), (0.55, 18), (0.8, -4), (1.1, 16), (1.4, 0), (2.8, 0)])
rot(a, 'head', [(0, 0), (0.3, -6), (0.55, 14), (0.8, -8), (1.1, 12), (1.4, 0), (2.8, 0)])
rot(a, 'earB', [(0, 0), (0.55, -20), (0.8, 10), (1.1, -18), (1.5, 0)])
rot(a, 'earF', [(0, 0), (0.6, 20), (0.85, -8), (1.15, 16), (1.5, 0)])
mov(a, 'pawFN', [(0, (0, 0)), (1.5, (0, 0)), (1.7, (0.03, 0.09)), (1.85, (0.01, 0)), (2.05, (0.03, 0.09)),
                 (2.2, (0.01, 0)), (2.5, (0, 0))])
mov(a, 'hip', [(0, (0, 0)), (1.7, (0, 0.012)), (1.85, (0, -0.01)), (2.05, (0, 0.012)), (2.2, (0, -0.01)),
               (2.5, (0, 0))])
att(a, 'mouth', [(0, 'smile'), (0.5, 'open'), (1.4, 'smile')])
att(a, 'lids', [(0, '-'), (0.5, 'happy'), (1.5, '-')])
tail_swish(a, 16, 2)
ev(a, 0.55, 'JQV-horse-happy')
ev(a, 1.85, 'JQV-pet-step')
ev(a, 2.2, 'JQV-pet-step')

a = A('adult00idleSpecialGazelleHorse', 2.4, 'The gazelle pronks: a stiff-legged bounce straight up, all four hooves '
                                            'together, twice.')
hop = [(0, (0, 0)), (0.3, (0, -0.05))]
for k, t in enumerate((0.55, 1.25)):
    hop += [(t, (0, 0.2)), (t + 0.3, (0, -0.04)), (t + 0.45, (0, -0.02))]
hop += [(2.4, (0, 0))]
mov(a, 'hip', hop)
for paw in PAWS:
    mov(a, paw, [(0, (0, 0)), (0.3, (0, 0)), (0.55, (0, 0.17)), (0.85, (0, 0)), (1.0, (0, 0)), (1.25, (0, 0.17)),
                 (1.55, (0, 0)), (2.4, (0, 0))])
scl(a, 'body', [(0, (1, 1)), (0.3, (1.1, 0.9)), (0.55, (0.94, 1.08)), (0.85, (1.12, 0.88)), (1.0, (1, 1)),
                (1.25, (0.94, 1.08)), (1.55, (1.12, 0.88)), (1.8, (1, 1)), (2.4, (1, 1))])
rot(a, 'earB', [(0, 0), (0.55, -22), (0.85, 14), (1.25, -22), (1.55, 14), (1.9, 0)])
rot(a, 'earF', [(0, 0), (0.55, 22), (0.85, -14), (1.25, 22), (1.55, -14), (1.9, 0)])
rot(a, 'tail1', [(0, 0), (0.55, -40), (0.85, 10), (1.25, -40), (1.55, 10), (1.9, 0)])
att(a, 'mouth', [(0, 'smile'), (0.5, 'open'), (1.8, 'smile')])
att(a, 'lids', [(0, '-'), (0.5, 'happy'), (1.9, '-')])
ev(a, 0.3, 'JQV-pet-jump')
ev(a, 0.85, 'JQV-pet-land')
ev(a, 1.55, 'JQV-pet-land')

a = A('adult00idleSpecialGiraffeHorse', 3.4, 'The giraffe stretches its neck up on tiptoe to nibble a treetop, '
                                            'chews, and settles.')
rot(a, 'neck', [(0, 0), (0.6, 16), (2.6, 16), (3.1, 0), (3.4, 0)])
scl(a, 'neck', [(0, (1, 1)), (0.6, (1, 1.12)), (2.6, (1, 1.12)), (3.1, (1, 1)), (3.4, (1, 1))])
rot(a, 'head', [(0, 0), (0.6, 14), (0.9, 6), (1.2, 14), (1.5, 6), (1.8, 14), (2.6, 4), (3.1, 0)])
mov(a, 'hip', [(0, (0, 0)), (0.6, (-0.02, 0.03)), (2.6, (-0.02, 0.03)), (3.1, (0, 0))])
rot(a, 'body', [(0, 0), (0.6, 8), (2.6, 8), (3.1, 0)])
for paw in ('pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (0.6, (0.02, 0)), (2.6, (0.02, 0)), (3.1, (0, 0))])
att(a, 'mouth', [(0, 'smile'), (0.6, 'open'), (0.9, 'chew'), (1.2, 'open'), (1.5, 'chew'), (1.8, 'open'),
                 (2.1, 'chew'), (2.8, 'smile')])
att(a, 'lids', [(0, '-'), (0.6, 'happy'), (2.8, '-')])
mov(a, 'pupils', [(0, (0, 0)), (0.5, (0.01, 0.02)), (2.6, (0.01, 0.02)), (3.0, (0, 0))])
tail_swish(a, 10, 2)
ev(a, 0.9, 'JQV-pet-eat')
ev(a, 1.5, 'JQV-pet-eat')

a = A('adult00idleSpecialDonkeyHorse', 3, 'The donkey throws its head back and brays, hee-haw, its long ears '
                                         'flopping.')
rot(a, 'neck', [(0, 0), (0.4, -10), (0.7, 22), (1.1, 10), (1.5, 22), (1.9, 10), (2.4, 0), (3, 0)])
rot(a, 'head', [(0, 0), (0.4, -8), (0.7, 16), (1.1, 4), (1.5, 16), (1.9, 4), (2.4, 0)])
att(a, 'mouth', [(0, 'smile'), (0.4, 'flat'), (0.7, 'wide'), (1.1, 'o'), (1.5, 'wide'), (1.9, 'o'), (2.4, 'smile')])
att(a, 'lids', [(0, '-'), (0.65, 'closed'), (2.3, '-')])
rot(a, 'earB', [(0, 0), (0.7, 34), (1.1, 10), (1.5, 34), (1.9, 10), (2.6, 0)])
rot(a, 'earF', [(0, 0), (0.7, -34), (1.1, -10), (1.5, -34), (1.9, -10), (2.6, 0)])
scl(a, 'body', [(0, (1, 1)), (0.4, (1.04, 0.96)), (0.7, (0.97, 1.04)), (1.1, (1.02, 0.98)), (1.5, (0.97, 1.04)),
                (1.9, (1.02, 0.98)), (2.4, (1, 1))])
rot(a, 'tail1', [(0, 0), (0.7, -24), (1.1, 6), (1.5, -24), (1.9, 6), (2.4, 0)])
ev(a, 0.7, 'JQV-horse-talk')
ev(a, 1.5, 'JQV-horse-talk')

a = A('adult00idleSpecialAlpacaHorse', 3, 'The alpaca shakes out its fleece from nose to tail, then puffs its '
                                         'cheeks, pleased.')
rot(a, 'head', [(0, 0)] + [(0.2 + 0.09 * i, 14 if i % 2 else -14) for i in range(7)] + [(0.95, 0), (3, 0)])
rot(a, 'neck', [(0, 0)] + [(0.3 + 0.09 * i, 8 if i % 2 else -8) for i in range(7)] + [(1.05, 0), (3, 0)])
rot(a, 'body', [(0, 0)] + [(0.45 + 0.09 * i, 6 if i % 2 else -6) for i in range(7)] + [(1.2, 0), (3, 0)])
scl(a, 'torso', [(0, (1, 1)), (0.45, (1.06, 0.95)), (0.8, (0.96, 1.05)), (1.2, (1.04, 0.97)), (1.5, (1, 1)),
                 (3, (1, 1))])
rot(a, 'tail1', [(0, 0)] + [(0.6 + 0.09 * i, 30 if i % 2 else -30) for i in range(7)] + [(1.35, 0), (3, 0)])
rot(a, 'earB', [(0, 0)] + [(0.2 + 0.09 * i, 24 if i % 2 else -24) for i in range(7)] + [(0.95, 0), (3, 0)])
rot(a, 'earF', [(0, 0)] + [(0.2 + 0.09 * i, -24 if i % 2 else 24) for i in range(7)] + [(0.95, 0), (3, 0)])
att(a, 'lids', [(0, 'closed'), (1.3, '-'), (1.6, 'happy'), (2.7, '-')])
att(a, 'mouth', [(0, 'flat'), (1.3, 'smile'), (1.6, 'o'), (2.5, 'smile')])
scl(a, 'head', [(0, (1, 1)), (1.5, (1, 1)), (1.7, (1.05, 1.03)), (2.4, (1.05, 1.03)), (2.7, (1, 1)), (3, (1, 1))])
ev(a, 0.2, 'JQV-pet-shake')

a = A('adult00idleSpecialSpecialHorse', 3.6, 'The special horse rears on its hind legs, beats its wings and its '
                                            'horn twinkles.')
mov(a, 'hip', [(0, (0, 0)), (0.5, (-0.06, 0.03)), (2.6, (-0.06, 0.03)), (3.2, (0, 0))])
rot(a, 'body', [(0, 0), (0.5, 36), (2.6, 36), (3.2, 0)])
rot(a, 'neck', [(0, 0), (0.5, -24), (2.6, -24), (3.2, 0)])
rot(a, 'head', [(0, 0), (0.6, 8), (1.4, -4), (2.2, 8), (3.2, 0)])
for paw in ('pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (0.5, (0.05, 0)), (2.6, (0.05, 0)), (3.2, (0, 0))])
kick = [(0, (0, 0)), (0.5, (-0.02, 0.22))]
for i, t in enumerate((0.8, 1.1, 1.4, 1.7, 2.0, 2.3)):
    kick.append((t, (0.04 if i % 2 == 0 else -0.02, 0.28 if i % 2 == 0 else 0.22)))
kick += [(2.6, (-0.02, 0.22)), (3.2, (0, 0))]
mov(a, 'pawFN', kick)
mov(a, 'pawFF', [(0, (0, 0)), (0.5, (-0.04, 0.2)), (2.6, (-0.04, 0.2)), (3.2, (0, 0))])
flaps(a, 0.5, 2.6, 0.3)
for k, ph in ((1, 0), (2, 0.33), (3, 0.66)):
    alpha(a, f'sparkle{k}', wave(3.6, 0.5, 3, phase=ph, base=0.5))
alpha(a, 'aura', [(0, 0.6), (0.8, 1), (2.6, 1), (3.6, 0.6)])
att(a, 'lids', [(0, '-'), (0.5, 'happy'), (2.8, '-')])
att(a, 'mouth', [(0, 'smile'), (0.5, 'open'), (2.6, 'smile')])
tail_swish(a, 18, 3)
ev(a, 0.5, 'JQV-horse-happy')
ev(a, 0.6, 'JQV-transition')

# ---------------------------------------------------------------- the special horse's flight
FLY_Y = 0.26


def tucked(a, t, lift):
    # Hooves folded under the body in the air: front ones forward, back ones trailing.
    return {'pawFN': (0.04, lift + 0.05), 'pawFF': (0.02, lift + 0.06), 'pawBN': (-0.03, lift + 0.05),
            'pawBF': (-0.05, lift + 0.06)}


a = A('adult00flyStart', 1.2, 'Crouches, spreads its wings, and with three beats lifts off into the air.')
mov(a, 'hip', [(0, (0, 0)), (0.35, (0, -0.06)), (0.6, (0.02, 0.1)), (0.9, (0.03, 0.2)), (1.2, (0.03, FLY_Y))])
scl(a, 'body', [(0, (1, 1)), (0.35, (1.12, 0.88)), (0.55, (0.92, 1.1)), (0.9, (1, 1)), (1.2, (1, 1))])
rot(a, 'body', [(0, 0), (0.35, 6), (0.6, -10), (1.2, -6)])
for paw, v in tucked(a, 0, FLY_Y).items():
    mov(a, paw, [(0, (0, 0)), (0.35, (0, 0)), (0.6, (v[0], 0.12)), (1.2, v)])
flaps(a, 0.3, 1.2, 0.3)
rot(a, 'tail1', [(0, 0), (0.35, 20), (0.8, -30), (1.2, -24)])
rot(a, 'tail2', [(0, 0), (0.8, -20), (1.2, -16)])
rot(a, 'earB', [(0, 0), (0.35, 12), (0.8, -16), (1.2, -12)])
rot(a, 'earF', [(0, 0), (0.35, -12), (0.8, 16), (1.2, 12)])
att(a, 'mouth', [(0, 'smile'), (0.35, 'o'), (0.8, 'open')])
att(a, 'lids', [(0, '-'), (0.8, 'happy')])
ev(a, 0.35, 'JQV-pet-jump')
ev(a, 0.5, 'JQV-transition')

a = A('adult00fly', 0.9, 'Flying: even wing beats, the body rising on each downstroke, hooves tucked, tail streaming.')
mov(a, 'hip', [(t, (0.03, FLY_Y + v)) for t, v in wave(0.9, 0.025, 1, phase=0.25)])
rot(a, 'body', wave(0.9, 2, 1, base=-6))
for paw, v in tucked(a, 0, FLY_Y).items():
    mov(a, paw, [(t, (v[0] + dx * 0.3, v[1] + dx)) for t, dx in wave(0.9, 0.02, 1, phase=0.25)])
rot(a, 'wingRoot', [(0, -34), (0.36, 16), (0.9, -34)])
rot(a, 'tail1', wave(0.9, 6, 1, phase=-0.1, base=-24))
rot(a, 'tail2', wave(0.9, 10, 1, phase=-0.25, base=-16))
rot(a, 'tail3', wave(0.9, 12, 1, phase=-0.4))
rot(a, 'earB', [(0, -12), (0.9, -12)])
rot(a, 'earF', [(0, 12), (0.9, 12)])
att(a, 'mouth', [(0, 'open')])
att(a, 'lids', [(0, 'happy')])
for k, ph in ((1, 0), (2, 0.5), (3, 0.25)):
    alpha(a, f'sparkle{k}', wave(0.9, 0.4, 1, phase=ph, base=0.6))

a = A('adult00flyEnd', 1.1, 'Glides down with the wings held wide, lands on its hooves with a squash and folds its '
                            'wings.')
mov(a, 'hip', [(0, (0.03, FLY_Y)), (0.5, (0.01, 0.06)), (0.65, (0, -0.06)), (0.85, (0, 0.01)), (1.1, (0, 0))])
scl(a, 'body', [(0, (1, 1)), (0.5, (1, 1)), (0.65, (1.14, 0.86)), (0.85, (0.97, 1.04)), (1.1, (1, 1))])
rot(a, 'body', [(0, -6), (0.5, 4), (0.65, 0), (1.1, 0)])
for paw, v in tucked(a, 0, FLY_Y).items():
    mov(a, paw, [(0, v), (0.5, (0, 0.04)), (0.6, (0, 0)), (1.1, (0, 0))])
rot(a, 'wingRoot', [(0, -34), (0.3, -20), (0.6, -40), (0.9, 10), (1.1, 0)])
rot(a, 'tail1', [(0, -24), (0.6, 10), (1.1, 0)])
rot(a, 'tail2', [(0, -16), (0.6, 16), (1.1, 0)])
rot(a, 'earB', [(0, -12), (0.65, 14), (1.1, 0)])
rot(a, 'earF', [(0, 12), (0.65, -14), (1.1, 0)])
att(a, 'mouth', [(0, 'open'), (0.65, 'smile')])
att(a, 'lids', [(0, 'happy'), (0.65, 'closed'), (0.9, '-')])
ev(a, 0.62, 'JQV-pet-land')

a = A('child00flying1', 1.6, 'The foal flaps as hard as it can, bobs up a hand\'s breadth and bumps down again.')
mov(a, 'hip', [(0, (0, 0)), (0.25, (0, -0.04)), (0.5, (0, 0.07)), (0.75, (0, 0.04)), (1.0, (0, 0.08)),
               (1.25, (0, -0.04)), (1.45, (0, 0.01)), (1.6, (0, 0))])
for paw in PAWS:
    mov(a, paw, [(0, (0, 0)), (0.25, (0, 0)), (0.5, (0, 0.05)), (0.75, (0, 0.03)), (1.0, (0, 0.06)),
                 (1.2, (0, 0)), (1.6, (0, 0))])
scl(a, 'body', [(0, (1, 1)), (0.25, (1.1, 0.9)), (0.5, (0.95, 1.06)), (1.0, (0.96, 1.05)), (1.25, (1.12, 0.88)),
                (1.45, (0.98, 1.02)), (1.6, (1, 1))])
flaps(a, 0.2, 1.2, 0.2, up=-40, down=18)
att(a, 'mouth', [(0, 'smile'), (0.25, 'o'), (1.25, 'frown'), (1.5, 'smile')])
att(a, 'lids', [(0, '-'), (0.25, 'closed'), (1.2, '-')])
rot(a, 'earB', [(0, 0), (0.5, -14), (1.0, -14), (1.25, 16), (1.6, 0)])
rot(a, 'earF', [(0, 0), (0.5, 14), (1.0, 14), (1.25, -16), (1.6, 0)])
rot(a, 'tail1', [(0, 0), (0.5, -20), (1.0, -20), (1.25, 14), (1.6, 0)])
ev(a, 0.25, 'JQV-pet-jump')
ev(a, 1.25, 'JQV-pet-land')

a = A('08sparkle', 2.4, 'The special horse\'s twinkle, looping on its own track: the stars fade in and out in turn '
                        'and the glow breathes.')
for k, ph in ((1, 0), (2, 0.33), (3, 0.66)):
    alpha(a, f'sparkle{k}', wave(2.4, 0.45, 2, phase=ph, base=0.55))
scl(a, 'sparkles', [(t, (1 + v, 1 + v)) for t, v in wave(2.4, 0.06, 1)])
alpha(a, 'aura', wave(2.4, 0.2, 1, base=0.8))

with open(os.path.join(RIGS, 'horse-special.motion'), 'w') as f:
    f.write('# What only horses do: each breed\'s special idle, and the special horse\'s flight and sparkle.\n'
            '# Generated by tools/sheet/horse_motions.py; change that and run it again.\n\n')
    for a in anims:
        f.write(a.text() + '\n')
print(len(anims), 'horse motions')

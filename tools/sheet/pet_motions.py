#!/usr/bin/env python3
# Writes the pets' everyday motions. Every motion names bones and slots only, so any rig with these names plays them.
# Usage: pet_motions.py assets/rigs
import math, os, sys

RIGS = sys.argv[1]
os.makedirs(os.path.join(RIGS, 'shared'), exist_ok=True)

anims = {}
order = []


class A:
    def __init__(self, name, dur, replace=False):
        self.name, self.dur, self.lines, self.replace = name, dur, [], replace
        anims[name] = self
        order.append(name)

    def add(self, s):
        # A later line for the same property replaces the earlier one, so motions can be built up and refined.
        words = s.split()
        if words[0] != 'event':
            self.lines = [l for l in self.lines if l.split()[:2] != words[:2]]
        self.lines.append(s)
        return self

    def text(self):
        return f'anim {self.name} {fmt(self.dur)}' + (' replace' if self.replace else '') + '\n' + ''.join('  ' + l + '\n' for l in self.lines)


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


def write_motions(path, header, mix=''):
    """Writes the motions defined since the last file, under its header, and returns their names."""
    with open(os.path.join(RIGS, path), 'w') as f:
        f.write(header)
        for n in order:
            f.write(anims[n].text() + '\n')
        f.write(mix)
    names = list(order)
    order.clear()
    return names


# ---------------------------------------------------------------- building blocks
def breathe(a, cycles=1, amp=0.025):
    scl(a, 'body', [(t, (1 + v * 0.6, 1 + v)) for t, v in wave(a.dur, amp, cycles)])


def tail_sway(a, amp=10, cycles=1, base=0.0):
    # Each segment lags behind the one before it, so the sway rolls down to the tip.
    for i, bone in enumerate(('tail1', 'tail2', 'tail3')):
        rot(a, bone, wave(a.dur, amp * (1 + 0.3 * i), cycles, phase=-0.12 * i, base=base if i == 0 else base * 0.3))


def blink(a, t):
    return [(t, 'half'), (t + 0.05, 'closed'), (t + 0.13, 'half'), (t + 0.18, '-')]


def lids(a, pairs):
    att(a, 'lids', pairs)


def ears(a, pairs_b, pairs_f=None):
    rot(a, 'earB', pairs_b)
    rot(a, 'earF', pairs_f if pairs_f is not None else [(t, -v) for t, v in pairs_b])


def look(a, pairs):
    mov(a, 'pupils', pairs)


def paws_still(a):
    pass


def gait(a, stride, lift, pairs, bob, tilt=2.0, head=3.0):
    """Diagonal pairs step together: a paw slides back along the ground, lifts and swings forward."""
    d = a.dur
    for paw, phase in pairs.items():
        f = lambda u: ((u + phase) % 1.0)
        pts = []
        for k in range(17):
            u = k / 16
            p = f(u)
            if p < 0.5:  # stance: slides back
                x = stride * (0.5 - 2 * p)
                y = 0
            else:  # swing: up and forward
                q = (p - 0.5) * 2
                x = stride * (-0.5 + q)
                y = lift * math.sin(math.pi * q)
            pts.append((d * u, (x, y)))
        mov(a, paw, pts, curve='linear')
    mov(a, 'hip', [(t, (0, -abs(v))) for t, v in wave(d, bob, 2, phase=0.25)])
    rot(a, 'body', wave(d, tilt, 1))
    rot(a, 'head', wave(d, head, 2, phase=0.1))


WALK = {'pawFN': 0.0, 'pawBF': 0.0, 'pawFF': 0.5, 'pawBN': 0.5}
GALLOP = {'pawFN': 0.0, 'pawFF': 0.1, 'pawBN': 0.5, 'pawBF': 0.6}


def step_events(a, n):
    for k in range(n):
        ev(a, a.dur * k / n, 'JQV-pet-step')


def sit(a, t0, t1, t2, t3):
    """Sits down between t0 and t1, holds until t2, stands again by t3."""
    mov(a, 'hip', [(t0, (0, 0)), (t1, (-0.03, -0.06)), (t2, (-0.03, -0.06)), (t3, (0, 0))])
    rot(a, 'body', [(t0, 0), (t1, 22), (t2, 22), (t3, 0)])
    rot(a, 'neck', [(t0, 0), (t1, -18), (t2, -18), (t3, 0)])
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(t0, (0, 0)), (t1, (0.05, 0)), (t2, (0.05, 0)), (t3, (0, 0))])


def crouch_hop(a, t0, t_up, t_top, t_land, t_end, height, dx=0.0, name='JQV-pet-jump'):
    """Anticipation, a squashed crouch, a stretched leap with the paws tucked, a squashed landing."""
    mov(a, 'hip', [(t0, (0, 0)), (t_up, (0, -0.06)), (t_top, (dx * 0.5, height)), (t_land, (dx, -0.05)),
                   (t_end, (dx, 0))])
    scl(a, 'body', [(t0, (1, 1)), (t_up, (1.12, 0.86)), ((t_up + t_top) / 2, (0.92, 1.12)), (t_top, (1, 1)),
                    (t_land, (1.14, 0.84)), (t_end, (1, 1))])
    for paw in ('pawFN', 'pawFF', 'pawBN', 'pawBF'):
        tuck = 0.05 if paw.startswith('pawF') else 0.04
        mov(a, paw, [(t0, (0, 0)), (t_up, (0, 0)), (t_top, (dx * 0.5, height - tuck)), (t_land, (dx, 0)),
                     (t_end, (dx, 0))])
    ears(a, [(t0, 0), (t_up, 10), (t_top, -18), (t_land, 14), (t_end, 0)])
    rot(a, 'tail1', [(t0, 0), (t_up, 10), (t_top, -20), (t_land, 10), (t_end, 0)])
    ev(a, t_up, name)
    ev(a, t_land, 'JQV-pet-land')


def clean(a):
    a.lines = [l for l in a.lines if not l.startswith('move shadow_')]


def face(a, lid, mouth, t0=0.0, t1=None):
    t1 = a.dur if t1 is None else t1
    if lid:
        lids(a, [(t0, lid)])
    if mouth:
        att(a, 'mouth', [(t0, mouth), (t1, mouth)])


# ---------------------------------------------------------------- idles
a = A('adult00idle1', 3)
breathe(a, 2)
tail_sway(a, 9, 1)
lids(a, blink(a, 2.2))
ears(a, [(0, 0), (1.2, 0), (1.35, 8), (1.6, -2), (1.8, 0), (3, 0)], [(0, 0), (3, 0)])
rot(a, 'head', wave(3, 1.5, 1))

a = A('adult00idle2', 3.2)  # looks around, left then right, ears swivelling after the gaze
breathe(a, 2)
tail_sway(a, 7, 1)
rot(a, 'head', [(0, 0), (0.4, 8), (1.2, 8), (1.6, -8), (2.5, -8), (3.2, 0)])
rot(a, 'neck', [(0, 0), (0.5, 4), (1.3, 4), (1.7, -3), (2.6, -3), (3.2, 0)])
look(a, [(0, (0, 0)), (0.3, (-0.022, 0.006)), (1.2, (-0.022, 0.006)), (1.5, (0.022, 0.004)), (2.5, (0.022, 0.004)),
         (3, (0, 0))])
ears(a, [(0, 0), (0.5, 12), (1.3, 12), (1.75, -8), (2.6, -8), (3.2, 0)],
     [(0, 0), (0.5, 6), (1.3, 6), (1.75, -14), (2.6, -14), (3.2, 0)])
lids(a, blink(a, 1.35))

a = A('adult00idle3', 4.4)  # sits and licks a front paw
sit(a, 0, 0.5, 3.9, 4.4)
mov(a, 'pawFN', [(0, (0, 0)), (0.5, (0, 0)), (0.9, (0.06, 0.2)), (1.2, (0.05, 0.24)), (1.5, (0.06, 0.2)),
                 (1.8, (0.05, 0.24)), (2.1, (0.06, 0.2)), (2.4, (0.05, 0.24)), (3.5, (0.06, 0.2)), (3.9, (0, 0))])
rot(a, 'head', [(0, 0), (0.5, 0), (0.9, -14), (1.2, -18), (1.5, -12), (1.8, -18), (2.1, -12), (2.4, -18),
                (3.3, -10), (3.9, 0), (4.4, 0)])
att(a, 'mouth', [(0, 'smile'), (0.9, 'tongue'), (1.35, 'smile'), (1.5, 'tongue'), (1.95, 'smile'), (2.1, 'tongue'),
                 (2.6, 'smile')])
lids(a, [(0, '-'), (0.85, 'happy'), (3.4, '-')])
tail_sway(a, 6, 1)
breathe(a, 2)

a = A('adult00idle4', 3.6)  # a long stretch, front paws reaching forward, and a yawn
mov(a, 'pawFN', [(0, (0, 0)), (0.6, (0.12, 0)), (2.2, (0.12, 0)), (2.8, (0, 0))])
mov(a, 'pawFF', [(0, (0, 0)), (0.7, (0.12, 0)), (2.3, (0.12, 0)), (2.9, (0, 0))])
mov(a, 'hip', [(0, (0, 0)), (0.6, (0.03, -0.02)), (2.2, (0.03, -0.02)), (2.8, (0, 0))])
rot(a, 'body', [(0, 0), (0.6, -16), (2.2, -16), (2.8, 2), (3.2, 0)])
rot(a, 'neck', [(0, 0), (0.6, 10), (1.2, 22), (2.1, 22), (2.8, 0)])
rot(a, 'head', [(0, 0), (1.1, 10), (2, 10), (2.6, 0)])
scl(a, 'body', [(0, (1, 1)), (0.6, (1.12, 0.92)), (2.2, (1.12, 0.92)), (2.8, (0.96, 1.04)), (3.2, (1, 1))])
att(a, 'mouth', [(0, 'smile'), (1.1, 'wide'), (2.1, 'smile')])
lids(a, [(0, '-'), (0.5, 'half'), (1.1, 'closed'), (2.1, 'half'), (2.6, '-')])
ears(a, [(0, 0), (1.1, -14), (2.1, -14), (2.6, 4), (3, 0)])
rot(a, 'tail1', [(0, 0), (0.6, -30), (2.2, -30), (2.8, 0)])
rot(a, 'tail2', [(0, 0), (0.7, 15), (2.3, 15), (2.9, 0)])
ev(a, 1.1, 'JQV-pet-yawn')

a = A('adult00idle5', 2.6)  # a playful pounce on the spot
crouch_hop(a, 0.4, 0.9, 1.15, 1.45, 1.9, 0.12)
clean(a)
mov(a, 'hip', [(0, (0, 0)), (0.4, (0, 0)), (0.9, (-0.02, -0.07)), (1.15, (0.01, 0.12)), (1.45, (0, -0.05)),
               (1.9, (0, 0)), (2.6, (0, 0))])
for paw in ('pawFN', 'pawFF', 'pawBN', 'pawBF'):
    pass
look(a, [(0, (0, 0)), (0.4, (0.02, -0.01)), (1.9, (0.02, -0.01)), (2.3, (0, 0))])
rot(a, 'body', [(0, 0), (0.4, -6), (0.9, -8), (1.15, 10), (1.45, -6), (1.9, 0)])
att(a, 'mouth', [(0, 'smile'), (1.0, 'o'), (1.5, 'smile')])
lids(a, [(0, '-'), (1.45, 'happy'), (2.2, '-')])

a = A('adult00idle6', 3.2)  # sits and scratches behind an ear with a back paw
sit(a, 0, 0.45, 2.8, 3.2)
shake = [(0, (0, 0)), (0.45, (0.05, 0)), (0.8, (0.16, 0.2))]
t = 0.8
while t < 2.3:
    shake += [(t + 0.1, (0.18, 0.25)), (t + 0.2, (0.16, 0.2))]
    t += 0.2
shake += [(2.8, (0.05, 0)), (3.2, (0, 0))]
mov(a, 'pawBN', shake)
rot(a, 'head', [(0, 0), (0.8, -16), (2.4, -16), (3, 0)])
ears(a, [(0, 0), (0.8, -6), (2.4, -6), (3, 0)], [(0, 0), (0.8, 20), (1.0, 12), (1.2, 20), (1.4, 12), (1.6, 20),
                                                 (1.8, 12), (2.0, 20), (2.4, 10), (3, 0)])
lids(a, [(0, '-'), (0.8, 'happy'), (2.5, '-')])
att(a, 'mouth', [(0, 'smile'), (0.8, 'tongue'), (2.5, 'smile')])
tail_sway(a, 5, 2)

a = A('adult00idle7', 3.4)  # sits and washes its face, a front paw rubbing over one ear and down the cheek
sit(a, 0, 0.45, 3, 3.4)
wash = [(0, (0, 0)), (0.45, (0, 0)), (0.8, (0.05, 0.22))]
t = 0.8
while t < 2.5:
    wash += [(t + 0.2, (0.09, 0.3)), (t + 0.4, (0.05, 0.22))]
    t += 0.4
wash += [(3, (0, 0)), (3.4, (0, 0))]
mov(a, 'pawFF', wash)
rot(a, 'head', [(0, 0), (0.8, 12), (1.0, 18), (1.2, 12), (1.4, 18), (1.6, 12), (1.8, 18), (2.0, 12), (2.2, 18),
                (2.4, 12), (2.8, 6), (3.2, 0)])
ears(a, [(0, 0), (0.8, 10), (1.0, -6), (1.4, -6), (1.8, -6), (2.2, -6), (2.6, 4), (3.2, 0)])
lids(a, [(0, '-'), (0.8, 'closed'), (2.6, 'happy'), (3.1, '-')])
att(a, 'mouth', [(0, 'smile'), (0.8, 'tongue'), (2.6, 'smile')])
tail_sway(a, 4, 2)

# ---------------------------------------------------------------- walks and runs
a = A('adult00walk1', 0.8)
gait(a, 0.14, 0.06, WALK, 0.02)
tail_sway(a, 8, 1, base=-8)
ears(a, wave(0.8, 4, 2, phase=0.35))
step_events(a, 2)

a = A('adult00walk2', 0.6)  # a bouncy, happy trot with the tail held high
gait(a, 0.16, 0.09, WALK, 0.035, tilt=3, head=5)
tail_sway(a, 6, 1, base=-22)
ears(a, wave(0.6, 7, 2, phase=0.35))
lids(a, [(0, 'happy')])
att(a, 'mouth', [(0, 'open')])
step_events(a, 2)

a = A('adult00walk3', 1.2)  # a slow, careful tiptoe with the head low
gait(a, 0.1, 0.04, WALK, 0.012, tilt=1.5, head=2)
rot(a, 'neck', [(0, -10), (1.2, -10)])
tail_sway(a, 5, 1, base=10)
ears(a, [(0, 8), (1.2, 8)])
look(a, [(0, (0.015, -0.008)), (1.2, (0.015, -0.008))])
step_events(a, 2)

a = A('adult00walk4', 0.9)  # a proud strut: chin up, tail high and swishing, paws lifted smartly
gait(a, 0.13, 0.08, WALK, 0.018, tilt=1.5, head=1.5)
rot(a, 'neck', [(0, 8), (0.9, 8)])
tail_sway(a, 9, 1, base=-28)
ears(a, [(0, 6), (0.9, 6)])
lids(a, [(0, 'happy')])
att(a, 'mouth', [(0, 'smile')])
step_events(a, 2)

a = A('adult00run', 0.44)  # a gallop: front paws together, back paws together, the body rocking
gait(a, 0.24, 0.1, GALLOP, 0.05, tilt=7, head=4)
scl(a, 'body', [(0, (1.08, 0.94)), (0.22, (0.94, 1.06)), (0.44, (1.08, 0.94))])
ears(a, [(0, 18), (0.44, 18)], [(0, -24), (0.44, -24)])
rot(a, 'tail1', wave(0.44, 8, 1, base=-30))
rot(a, 'tail2', wave(0.44, 10, 1, phase=-0.15, base=20))
rot(a, 'tail3', wave(0.44, 12, 1, phase=-0.3, base=25))
att(a, 'mouth', [(0, 'open')])
step_events(a, 2)

a = A('adult00run2', 0.5)  # bounding leaps with the whole body stretching and bunching
gait(a, 0.26, 0.16, {'pawFN': 0.0, 'pawFF': 0.04, 'pawBN': 0.46, 'pawBF': 0.5}, 0.08, tilt=10, head=3)
scl(a, 'body', [(0, (1.12, 0.92)), (0.25, (0.9, 1.08)), (0.5, (1.12, 0.92))])
ears(a, [(0, 24), (0.5, 24)], [(0, -28), (0.5, -28)])
rot(a, 'tail1', wave(0.5, 6, 1, base=-40))
rot(a, 'tail2', [(0, 30), (0.5, 30)])
lids(a, [(0, 'happy')])
att(a, 'mouth', [(0, 'wide')])
step_events(a, 2)

# ---------------------------------------------------------------- sleep and waking
def lie_down(a, t0, t1):
    mov(a, 'hip', [(t0, (0, 0)), (t1, (0, -0.13))])
    for paw, dx in (('pawFN', 0.09), ('pawFF', 0.07), ('pawBN', 0.07), ('pawBF', 0.05)):
        mov(a, paw, [(t0, (0, 0)), (t1, (dx, 0))])
    rot(a, 'neck', [(t0, 0), (t1, -20)])
    rot(a, 'tail1', [(t0, 0), (t1, 50)])
    rot(a, 'tail2', [(t0, 0), (t1, 40)])
    rot(a, 'tail3', [(t0, 0), (t1, 25)])


def lying(a, head_rot=-20, curl=50):
    mov(a, 'hip', [(0, (0, -0.13)), (a.dur, (0, -0.13))])
    for paw, dx in (('pawFN', 0.09), ('pawFF', 0.07), ('pawBN', 0.07), ('pawBF', 0.05)):
        mov(a, paw, [(0, (dx, 0)), (a.dur, (dx, 0))])
    rot(a, 'neck', [(0, head_rot), (a.dur, head_rot)])


def snooze(a, cycles=1):
    scl(a, 'body', [(t, (1 + v * 0.5, 1 + v)) for t, v in wave(a.dur, 0.045, cycles)])
    rot(a, 'head', wave(a.dur, 2.5, cycles, phase=-0.1))
    lids(a, [(0, 'closed')])
    att(a, 'mouth', [(0, 'smile')])


a = A('adult00sleepPrepare', 1.6)  # turns round on the spot and lies down with a sigh
lie_down(a, 0.5, 1.4)
scl(a, 'body', [(0, (1, 1)), (0.3, (1.04, 0.97)), (0.5, (0.96, 1.04)), (1.4, (1.03, 0.97)), (1.6, (1, 1))])
lids(a, [(0, '-'), (0.6, 'half'), (1.3, 'closed')])
att(a, 'mouth', [(0, 'smile'), (0.2, 'wide'), (0.6, 'smile')])
ev(a, 0.2, 'JQV-pet-yawn')

for k, (head_rot, curl, cyc) in enumerate(((-20, 50, 1), (-26, 70, 1), (-14, 40, 2), (-22, 60, 1)), 1):
    a = A(f'adult00sleep{k}', 3.2 if cyc == 1 else 4)
    lying(a, head_rot)
    snooze(a, cyc)
    rot(a, 'tail1', wave(a.dur, 4, 1, base=curl))
    rot(a, 'tail2', [(0, curl * 0.8), (a.dur, curl * 0.8)])
    rot(a, 'tail3', [(0, curl * 0.5), (a.dur, curl * 0.5)])
    ears(a, [(0, -6), (a.dur * 0.6, -6), (a.dur * 0.65, 4), (a.dur * 0.72, -6), (a.dur, -6)])
    if k == 2:  # curled tighter, a paw over the nose
        mov(a, 'pawFN', [(0, (0.06, 0.1)), (a.dur, (0.06, 0.1))])
    if k == 3:  # dreaming: the paws twitch
        mov(a, 'pawFF', [(0, (0.07, 0)), (1.6, (0.07, 0)), (1.7, (0.1, 0.02)), (1.8, (0.07, 0)), (1.9, (0.1, 0.02)),
                         (2, (0.07, 0)), (4, (0.07, 0))])
        att(a, 'mouth', [(0, 'smile'), (1.6, 'o'), (2.1, 'smile')])
    if k == 4:  # on its back a little, the belly up, snoring
        rot(a, 'body', [(0, 10), (a.dur, 10)])
        att(a, 'mouth', [(0, 'o'), (1.6, 'open'), (3.2, 'o')])
    ev(a, 0.1, 'JQV-pet-snore')

for k in (1, 2):
    a = A(f'adult00sleepWakeUp{k}', 2.4)
    mov(a, 'hip', [(0, (0, -0.13)), (0.8, (0, -0.13)), (1.5, (0, 0)), (2.4, (0, 0))])
    for paw, dx in (('pawFN', 0.09), ('pawFF', 0.07), ('pawBN', 0.07), ('pawBF', 0.05)):
        mov(a, paw, [(0, (dx, 0)), (0.8, (dx, 0)), (1.5, (0, 0))])
    rot(a, 'neck', [(0, -20), (0.8, 10), (1.5, 0)])
    rot(a, 'tail1', [(0, 50), (1.5, 0), (2.4, 0)])
    rot(a, 'tail2', [(0, 40), (1.5, 0)])
    rot(a, 'tail3', [(0, 25), (1.5, 0)])
    if k == 1:  # stretches and yawns
        att(a, 'mouth', [(0, 'smile'), (0.6, 'wide'), (1.3, 'smile')])
        lids(a, [(0, 'closed'), (0.5, 'half'), (1.3, '-'), *blink(a, 1.8)])
        scl(a, 'body', [(0, (1, 1)), (0.8, (1.1, 0.95)), (1.5, (1, 1))])
        ev(a, 0.6, 'JQV-pet-yawn')
    else:  # rubs its eyes with a paw and shakes its head
        lids(a, [(0, 'closed'), (0.4, 'half'), (0.7, 'closed'), (1.1, 'half'), (1.6, '-')])
        mov(a, 'pawFN', [(0, (0.09, 0)), (0.3, (0.06, 0.18)), (0.5, (0.05, 0.2)), (0.7, (0.06, 0.18)),
                         (0.9, (0.05, 0.2)), (1.5, (0, 0))])
        rot(a, 'head', [(0, 0), (1.5, 0), (1.65, 12), (1.8, -12), (1.95, 8), (2.1, -4), (2.4, 0)])
        ears(a, [(0, 0), (1.5, 0), (1.65, 18), (1.8, -18), (1.95, 10), (2.4, 0)])
        att(a, 'mouth', [(0, 'flat'), (1.6, 'smile')])

a = A('adult00sleepJumpStart', 0.5)  # gathers itself to jump: the crouch before the leap
mov(a, 'hip', [(0, (0, 0)), (0.4, (0, -0.07)), (0.5, (0.01, -0.05))])
scl(a, 'body', [(0, (1, 1)), (0.4, (1.12, 0.86)), (0.5, (1.05, 0.94))])
rot(a, 'body', [(0, 0), (0.4, 8), (0.5, 10)])
ears(a, [(0, 0), (0.4, 12)])
rot(a, 'tail1', [(0, 0), (0.4, 15)])
look(a, [(0, (0, 0)), (0.3, (0.02, 0.01))])

a = A('adult00sleepJump', 0.6)  # in the air, stretched out with the paws tucked
mov(a, 'hip', [(0, (0.01, -0.05)), (0.15, (0, 0.14)), (0.3, (0, 0.18)), (0.45, (0, 0.14)), (0.6, (0, 0.02))])
for paw in ('pawFN', 'pawFF', 'pawBN', 'pawBF'):
    fwd = 0.06 if paw.startswith('pawF') else -0.04
    mov(a, paw, [(0, (0, 0)), (0.15, (fwd, 0.12)), (0.3, (fwd, 0.14)), (0.45, (fwd, 0.12)), (0.6, (0, 0.02))])
scl(a, 'body', [(0, (1.05, 0.94)), (0.12, (0.9, 1.14)), (0.3, (1.06, 0.97)), (0.6, (1, 1))])
rot(a, 'body', [(0, 10), (0.3, 0), (0.6, -10)])
ears(a, [(0, 12), (0.3, -20), (0.6, -10)])
rot(a, 'tail1', [(0, 15), (0.3, -20), (0.6, -10)])
att(a, 'mouth', [(0, 'o')])
lids(a, [(0, 'happy')])
ev(a, 0, 'JQV-pet-jump')

a = A('adult00sleepJumpEnd', 0.6)  # the landing: squash, spring back, settle
mov(a, 'hip', [(0, (0, 0.02)), (0.1, (0, -0.07)), (0.3, (0, 0.015)), (0.6, (0, 0))])
scl(a, 'body', [(0, (1, 1)), (0.1, (1.16, 0.82)), (0.3, (0.96, 1.05)), (0.6, (1, 1))])
rot(a, 'body', [(0, -10), (0.1, -4), (0.3, 2), (0.6, 0)])
ears(a, [(0, -10), (0.1, 18), (0.3, -6), (0.6, 0)])
rot(a, 'tail1', [(0, -10), (0.15, 20), (0.4, -6), (0.6, 0)])
att(a, 'mouth', [(0, 'smile')])
lids(a, [(0, 'closed'), (0.3, '-')])
ev(a, 0.08, 'JQV-pet-land')

# ---------------------------------------------------------------- wardrobe podium and close-up
a = A('adult00dressupJump1', 1)  # hops up onto the podium
crouch_hop(a, 0, 0.3, 0.55, 0.8, 1.0, 0.2)
clean(a)
lids(a, [(0, '-'), (0.8, 'happy')])
att(a, 'mouth', [(0, 'smile'), (0.3, 'o'), (0.8, 'open')])

a = A('adult00dressupJump2', 1)  # hops down off it
crouch_hop(a, 0, 0.25, 0.45, 0.75, 1.0, 0.14)
clean(a)
att(a, 'mouth', [(0, 'smile'), (0.25, 'o'), (0.75, 'smile')])

for k in range(1, 5):
    a = A(f'dressupHappy{k}', [2, 2.2, 1.8, 2.4][k - 1])
    lids(a, [(0, 'happy')])
    att(a, 'mouth', [(0, ['open', 'wide', 'tongue', 'open'][k - 1])])
    breathe(a, 2, 0.03)
    if k == 1:  # a twirl of pride: weight shifts and the head tilts
        rot(a, 'head', [(0, 0), (0.5, 12), (1.0, -12), (1.5, 8), (2, 0)])
        tail_sway(a, 14, 2)
    elif k == 2:  # two little happy hops
        crouch_hop(a, 0, 0.2, 0.4, 0.6, 0.8, 0.08)
        clean(a)
        mov(a, 'hip', [(0, (0, 0)), (0.2, (0, -0.05)), (0.4, (0, 0.08)), (0.6, (0, -0.04)), (0.8, (0, 0)),
                       (1.0, (0, -0.05)), (1.2, (0, 0.08)), (1.4, (0, -0.04)), (1.6, (0, 0)), (2.2, (0, 0))])
    elif k == 3:  # shows off the outfit with a paw up
        mov(a, 'pawFN', [(0, (0, 0)), (0.4, (0.08, 0.16)), (1.4, (0.08, 0.16)), (1.8, (0, 0))])
        rot(a, 'head', [(0, 0), (0.4, 10), (1.4, 10), (1.8, 0)])
    else:  # wiggles with delight
        rot(a, 'body', wave(2.4, 5, 4))
        rot(a, 'head', wave(2.4, 6, 4, phase=0.5))
        ears(a, wave(2.4, 10, 4))

a = A('adult00closeUpStand', 1)  # steps up to the glass and sits up, face to the player
mov(a, 'hip', [(0, (0, 0)), (0.6, (-0.03, -0.06)), (1, (-0.03, -0.06))])
rot(a, 'body', [(0, 0), (0.6, 22), (1, 22)])
rot(a, 'neck', [(0, 0), (0.6, -14), (1, -14)])
for paw in ('pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (0.6, (0.05, 0)), (1, (0.05, 0))])
rot(a, 'head', [(0, 0), (0.6, 6), (1, 4)])
look(a, [(0, (0, 0)), (0.6, (-0.015, 0))])
lids(a, [(0, '-'), (0.6, 'happy'), (0.9, '-')])


def closeup_base(a):
    # Held sitting up close to the player.
    mov(a, 'hip', [(0, (-0.03, -0.06)), (a.dur, (-0.03, -0.06))])
    rot(a, 'body', [(0, 22), (a.dur, 22)])
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(0, (0.05, 0)), (a.dur, (0.05, 0))])


a = A('adult00closeUpIdle1', 2.6)
closeup_base(a)
rot(a, 'neck', [(0, -14), (1.3, -10), (2.6, -14)])
rot(a, 'head', wave(2.6, 4, 1, base=4))
look(a, [(0, (-0.015, 0)), (2.6, (-0.015, 0))])
lids(a, blink(a, 1.6))
tail_sway(a, 12, 1)
ears(a, wave(2.6, 5, 1))

a = A('adult00closeUpIdle2', 2.8)  # waits, tilting the head curiously
closeup_base(a)
rot(a, 'neck', [(0, -14), (2.8, -14)])
rot(a, 'head', [(0, 4), (0.6, 16), (1.4, 16), (2, -6), (2.8, 4)])
ears(a, [(0, 0), (0.6, -12), (1.4, -12), (2, 10), (2.8, 0)], [(0, 0), (0.6, 16), (1.4, 16), (2, -6), (2.8, 0)])
look(a, [(0, (-0.015, 0)), (2.8, (-0.015, 0))])
att(a, 'mouth', [(0, 'smile'), (0.6, 'o'), (1.4, 'smile')])
lids(a, blink(a, 2.2))
tail_sway(a, 10, 1)

a = A('adult00closeUpIdleInteraction', 1.6)  # being stroked: eyes shut, leaning into the hand, purring
closeup_base(a)
rot(a, 'neck', [(0, -14), (0.4, -4), (1.2, -4), (1.6, -14)])
rot(a, 'head', [(0, 4), (0.4, 16), (0.8, 10), (1.2, 16), (1.6, 4)])
scl(a, 'head', [(0, (1, 1)), (0.4, (1.04, 0.96)), (0.8, (1, 1)), (1.2, (1.04, 0.96)), (1.6, (1, 1))])
ears(a, [(0, 0), (0.4, 20), (1.2, 20), (1.6, 0)])
lids(a, [(0, 'happy')])
scl(a, 'body', [(0, (1, 1)), (0.2, (1.02, 0.98)), (0.4, (1, 1)), (0.6, (1.02, 0.98)), (0.8, (1, 1)),
                (1.0, (1.02, 0.98)), (1.2, (1, 1)), (1.4, (1.02, 0.98)), (1.6, (1, 1))])
tail_sway(a, 16, 2)
ev(a, 0, 'JQV-pet-purr')

for stage in ('adult', 'child'):
    a = A(f'{stage}00closeUpIdleReaction', 2)  # a happy leap of thanks after being petted
    closeup_base(a)
    crouch_hop(a, 0.2, 0.5, 0.8, 1.1, 1.4, 0.14 if stage == 'adult' else 0.1)
    clean(a)
    a.lines = [l for l in a.lines if not l.startswith('move hip') and not l.startswith('move pawB')]
    mov(a, 'hip', [(0, (-0.03, -0.06)), (0.5, (-0.03, -0.1)), (0.8, (-0.03, 0.1)), (1.1, (-0.03, -0.08)),
                   (1.4, (-0.03, -0.06)), (2, (-0.03, -0.06))])
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(0, (0.05, 0)), (0.5, (0.05, 0)), (0.8, (0.05, 0.12)), (1.1, (0.05, 0)), (2, (0.05, 0))])
    lids(a, [(0, 'happy')])
    att(a, 'mouth', [(0, 'wide')])

a = A('adult00closeUpDown', 0.8)  # gets down from sitting up and turns to go
mov(a, 'hip', [(0, (-0.03, -0.06)), (0.7, (0, 0))])
rot(a, 'body', [(0, 22), (0.7, 0)])
rot(a, 'neck', [(0, -14), (0.7, 0)])
for paw in ('pawBN', 'pawBF'):
    mov(a, paw, [(0, (0.05, 0)), (0.7, (0, 0))])
rot(a, 'head', [(0, 4), (0.7, 0)])
lids(a, [(0, '-')])

a = A('adult00userInteraction', 1.2)  # carried by the scruff: legs dangling and swinging, tail swaying
mov(a, 'hip', [(0, (0, 0.04)), (1.2, (0, 0.04))])
for paw, ph in (('pawFN', 0), ('pawFF', 0.2), ('pawBN', 0.5), ('pawBF', 0.7)):
    mov(a, paw, [(t, (v, 0.02 + abs(v) * 0.3)) for t, v in wave(1.2, 0.03, 1, phase=ph)])
rot(a, 'body', wave(1.2, 4, 1))
scl(a, 'body', [(0, (0.94, 1.08)), (1.2, (0.94, 1.08))])
rot(a, 'tail1', wave(1.2, 18, 1, base=-40))
rot(a, 'tail2', wave(1.2, 22, 1, phase=-0.15))
rot(a, 'tail3', wave(1.2, 26, 1, phase=-0.3))
ears(a, [(0, -14), (1.2, -14)])
att(a, 'mouth', [(0, 'o')])
look(a, [(0, (0, 0.012)), (1.2, (0, 0.012))])

# ---------------------------------------------------------------- refusal and sad conditions
for stage in ('adult', 'child'):
    a = A(f'{stage}00refuseAction', 1.4)  # shakes its head firmly, ears flat, and stamps a paw
    rot(a, 'head', [(0, 0), (0.2, 14), (0.4, -14), (0.6, 14), (0.8, -14), (1.0, 0)])
    rot(a, 'neck', [(0, 0), (0.2, 6), (1.0, 6), (1.4, 0)])
    ears(a, [(0, 0), (0.2, -24), (1.1, -24), (1.4, 0)], [(0, 0), (0.2, 24), (1.1, 24), (1.4, 0)])
    mov(a, 'pawFN', [(0, (0, 0)), (0.9, (0, 0)), (1.05, (0.02, 0.06)), (1.15, (0, 0))])
    lids(a, [(0, 'angry'), (1.2, '-')])
    att(a, 'mouth', [(0, 'frown'), (1.2, 'smile')])
    rot(a, 'tail1', [(0, 0), (0.3, 20), (0.6, -10), (0.9, 20), (1.4, 0)])
    ev(a, 0.1, 'JQV-pet-refuse')

a = A('adult00unhappyCondition', 3)  # slumps, sighs and droops
mov(a, 'hip', [(0, (0, 0)), (0.6, (0, -0.04)), (2.4, (0, -0.04)), (3, (0, 0))])
rot(a, 'neck', [(0, 0), (0.6, -22), (2.4, -22), (3, 0)])
rot(a, 'head', [(0, 0), (0.6, -6), (1.5, -10), (2.4, -6), (3, 0)])
scl(a, 'body', [(0, (1, 1)), (0.8, (1.06, 0.95)), (1.2, (1.02, 0.98)), (2.4, (1.04, 0.96)), (3, (1, 1))])
ears(a, [(0, 0), (0.6, 30), (2.4, 30), (3, 0)], [(0, 0), (0.6, -30), (2.4, -30), (3, 0)])
rot(a, 'tail1', [(0, 0), (0.6, 60), (2.4, 60), (3, 0)])
rot(a, 'tail2', [(0, 0), (0.6, 30), (2.4, 30), (3, 0)])
look(a, [(0, (0, 0)), (0.6, (0, -0.015)), (2.4, (0, -0.015)), (3, (0, 0))])
lids(a, [(0, 'sad'), (2.8, '-')])
att(a, 'mouth', [(0, 'frown'), (2.8, 'smile')])
ev(a, 0.8, 'JQV-pet-sad')

a = A('adult00sleepyCondition', 3.4)  # nods off standing and jerks awake
rot(a, 'neck', [(0, 0), (1.4, -28), (1.6, -30), (1.75, 2), (2.2, -6), (3.4, 0)])
mov(a, 'hip', [(0, (0, 0)), (1.4, (0, -0.05)), (1.7, (0, 0.01)), (2.2, (0, 0)), (3.4, (0, 0))])
lids(a, [(0, 'half'), (0.8, 'closed'), (1.75, '-'), (2.1, 'half')])
att(a, 'mouth', [(0, 'flat'), (1.75, 'o'), (2.2, 'wide'), (2.9, 'flat')])
ears(a, [(0, 10), (1.4, 24), (1.75, -6), (2.2, 12), (3.4, 10)])
rot(a, 'tail1', [(0, 20), (1.4, 40), (1.75, 0), (3.4, 20)])
breathe(a, 2)
ev(a, 2.2, 'JQV-pet-yawn')

# ---------------------------------------------------------------- the toy piano
def piano(name, dur, taps, sway, mood):
    """Sits at a little piano and plays: front paws tapping the keys in turn, the head nodding with the tune."""
    a = A(name, dur)
    sit(a, 0, 0.4, dur - 0.4, dur)
    for paw, start in (('pawFN', 0), ('pawFF', 1)):
        pts = [(0, (0, 0)), (0.4, (0.08, 0.04))]
        for i, t in enumerate(taps):
            if i % 2 != start:
                continue
            pts += [(t - 0.12, (0.08 + 0.015 * (i % 3), 0.09)), (t, (0.08 + 0.015 * (i % 3), 0.035)),
                    (t + 0.12, (0.08, 0.06))]
        pts += [(dur - 0.4, (0.08, 0.04)), (dur, (0, 0))]
        mov(a, paw, sorted(set(pts)))
    rot(a, 'head', [(0, 0)] + [(t, sway if i % 2 else -sway) for i, t in enumerate(taps)] + [(dur, 0)])
    ears(a, [(0, 0)] + [(t, 8 if i % 2 else -4) for i, t in enumerate(taps)] + [(dur, 0)])
    lids(a, [(0, '-'), (0.4, mood), (dur - 0.3, '-')])
    att(a, 'mouth', [(0, 'smile'), (0.5, 'o' if mood == 'closed' else 'open'), (dur - 0.3, 'smile')])
    tail_sway(a, 8, 2)


piano('adult00toyPiano1', 2.4, [0.6, 0.85, 1.1, 1.35, 1.6, 1.85], 5, 'happy')  # a quick run up the keys
piano('adult00toyPiano2', 3.2, [0.7, 1.2, 1.7, 2.2, 2.6], 9, 'closed')  # slow chords, eyes shut, swaying
piano('adult00toyPiano3', 2.8, [0.6, 0.75, 1.2, 1.35, 1.8, 1.95, 2.3], 6, 'happy')  # a bouncy tune in pairs
piano('adult00toyPiano4', 2, [0.5, 0.8, 1.1, 1.4], 12, 'half')  # one last proud bang on the keys, then a bow

life = write_motions(
    'shared/pet-life.motion',
    '# The everyday body motions of every pet: idles, walks and runs, sleep, jumps, being carried, the podium,\n'
    '# the close-up, refusals and the toy piano. They need the bones hip, body, neck, head, earB, earF, pupils\n'
    '# and tail1 to tail3, the paw targets pawFN, pawFF, pawBN and pawBF, and the slots lids, mouth and cheeks\n'
    '# with their attachments (lids: half, closed, happy, angry, sad; mouth: smile, open, wide, chew, frown, o,\n'
    '# tongue, flat, lap). Generated by tools/sheet/pet_motions.py; change that and run it again.\n\n', mix='mix default=0.2\n')

# ---------------------------------------------------------------- care
# The pet leans over the bowl rather than into it: the muzzle comes down to the near rim while the face stays above
# it, turned to the viewer, so the bowl never hides the face whatever the pet's size.
MOUTH_REACH = (0.07, -0.02)
MOUTH_DOWN = dict(hip=(0.05, -0.04), body=-12, neck=-16, head=-10)


def lean_to_bowl(a, t0, t1, hold=None):
    pts = lambda v: [(t0, v[0] if isinstance(v, tuple) else 0), (t1, v)]
    mov(a, 'hip', [(t0, (0, 0)), (t1, MOUTH_DOWN['hip'])])
    rot(a, 'body', [(t0, 0), (t1, MOUTH_DOWN['body'])])
    rot(a, 'neck', [(t0, 0), (t1, MOUTH_DOWN['neck'])])
    rot(a, 'head', [(t0, 0), (t1, MOUTH_DOWN['head'])])
    mov(a, 'head', [(t0, (0, 0)), (t1, MOUTH_REACH)])
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(t0, (0, 0)), (t1, (-0.03, 0))])


def at_bowl(a):
    mov(a, 'hip', [(0, MOUTH_DOWN['hip']), (a.dur, MOUTH_DOWN['hip'])])
    rot(a, 'body', [(0, MOUTH_DOWN['body']), (a.dur, MOUTH_DOWN['body'])])
    mov(a, 'head', [(0, MOUTH_REACH), (a.dur, MOUTH_REACH)])
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(0, (-0.03, 0)), (a.dur, (-0.03, 0))])


def back_from_bowl(a, t0, t1):
    mov(a, 'hip', [(t0, MOUTH_DOWN['hip']), (t1, (0, 0))])
    rot(a, 'body', [(t0, MOUTH_DOWN['body']), (t1, 0)])
    rot(a, 'neck', [(t0, MOUTH_DOWN['neck']), (t1, 0)])
    mov(a, 'head', [(t0, MOUTH_REACH), (t1, (0, 0))])
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(t0, (-0.03, 0)), (t1, (0, 0))])


def bowl_motions(leans, replace=False):
    """The three steps at a bowl, for kittens and grown pets, each stage leaning as `leans` says (reach, down)."""
    global MOUTH_REACH, MOUTH_DOWN
    kept = MOUTH_REACH, MOUTH_DOWN
    for stage in ('adult', 'child'):
        MOUTH_REACH, MOUTH_DOWN = leans[stage]
        for what, mouth_a, mouth_b, sound, period in (('Eat', 'open', 'chew', 'JQV-pet-eat', 0.3),
                                                       ('Drink', 'lap', 'smile', 'JQV-pet-drink', 0.2)):
            a = A(f'{stage}00careActivity{what}First', 0.8, replace)  # sniffs the bowl and leans in
            lean_to_bowl(a, 0, 0.6)
            look(a, [(0, (0, 0)), (0.4, (0.01, -0.015))])
            ears(a, [(0, 0), (0.3, 10), (0.6, 4)])
            att(a, 'mouth', [(0, 'smile'), (0.6, mouth_a)])
            att(a, 'pacifier', [(0, '-')])
            lids(a, [(0, '-'), (0.6, 'half')])
            rot(a, 'tail1', [(0, 0), (0.6, -20)])
            a = A(f'{stage}00careActivity{what}Second', 1.2, replace)  # the mouth at the bowl: chomping or lapping
            at_bowl(a)
            n = int(round(1.2 / period))
            neck = []
            head = []
            mouth = []
            for i in range(n + 1):
                t = 1.2 * i / n
                down = i % 2 == 0
                neck.append((t, MOUTH_DOWN['neck'] - (3 if down else -3)))
                head.append((t, MOUTH_DOWN['head'] - (4 if down else -2)))
                if i < n:
                    mouth.append((t, mouth_a if down else mouth_b))
            rot(a, 'neck', neck)
            rot(a, 'head', head)
            att(a, 'mouth', mouth)
            att(a, 'pacifier', [(0, '-')])
            lids(a, [(0, 'happy')])
            tail_sway(a, 10, 2, base=-20)
            ears(a, wave(1.2, 5, 2))
            for i in range(0, n, 2):
                ev(a, 1.2 * i / n, sound)
            a = A(f'{stage}00careActivity{what}Third', 1.2, replace)  # lifts its head and licks its lips, content
            back_from_bowl(a, 0, 0.5)
            rot(a, 'head', [(0, MOUTH_DOWN['head']), (0.5, 6), (1.2, 0)])
            att(a, 'mouth', [(0, 'smile'), (0.5, 'tongue'), (0.8, 'smile'), (0.9, 'tongue'), (1.1, 'smile')])
            att(a, 'pacifier', [(0, '-'), (1.1, 'pacifier')])
            lids(a, [(0, 'happy'), (1.1, '-')])
            tail_sway(a, 10, 1)
    MOUTH_REACH, MOUTH_DOWN = kept


# A kitten is smaller and its head bigger: a shallower bow brings its mouth to the same rim.
bowl_motions({'adult': (MOUTH_REACH, MOUTH_DOWN),
              'child': ((0.06, 0.0), dict(hip=(0.04, -0.01), body=-6, neck=-10, head=-8))})

# The bath: climbs into the tub, is soaped and scrubbed, rinsed, shakes off and climbs out.
a = A('adult00careActivityShower1', 1.2)  # jumps into the tub
crouch_hop(a, 0, 0.35, 0.65, 0.95, 1.2, 0.18)
clean(a)
att(a, 'mouth', [(0, 'smile'), (0.35, 'o'), (0.95, 'flat')])
ev(a, 0.95, 'JQV-pet-splash')

def in_tub(a):
    mov(a, 'hip', [(0, (0, -0.05)), (a.dur, (0, -0.05))])


a = A('adult00careActivityShower2', 2)  # waits in the water, a little unsure
in_tub(a)
rot(a, 'head', wave(2, 5, 1))
look(a, [(0, (-0.02, 0)), (1, (0.02, 0)), (2, (-0.02, 0))])
ears(a, [(0, 14), (1, 8), (2, 14)])
att(a, 'mouth', [(0, 'flat')])
lids(a, blink(a, 1.4))
tail_sway(a, 14, 2, base=-30)

a = A('adult00careActivityShower3', 3)  # scrubbed: wobbling with the sponge, eyes squeezed shut
in_tub(a)
rot(a, 'body', wave(3, 5, 6))
scl(a, 'body', [(t, (1 + v, 1 - v)) for t, v in wave(3, 0.04, 6)])
rot(a, 'head', wave(3, 7, 6, phase=0.25))
lids(a, [(0, 'closed')])
att(a, 'mouth', [(0, 'tongue'), (1.5, 'open'), (3, 'tongue')])
ears(a, wave(3, 12, 6))
ev(a, 0, 'JQV-pet-splash')

a = A('adult00careActivityShower4', 2)  # covered in foam, giggling
in_tub(a)
rot(a, 'body', wave(2, 3, 4))
lids(a, [(0, 'happy')])
att(a, 'mouth', [(0, 'wide'), (0.5, 'open'), (1, 'wide'), (1.5, 'open')])
ears(a, wave(2, 8, 4))

a = A('adult00careActivityShower5', 1)  # ducks as the rinse water comes
in_tub(a)
mov(a, 'hip', [(0, (0, -0.05)), (0.4, (0, -0.09)), (1, (0, -0.09))])
scl(a, 'body', [(0, (1, 1)), (0.4, (1.1, 0.88)), (1, (1.08, 0.9))])
ears(a, [(0, 0), (0.4, 30), (1, 30)], [(0, 0), (0.4, -30), (1, -30)])
lids(a, [(0, '-'), (0.3, 'closed')])
att(a, 'mouth', [(0, 'o'), (0.4, 'frown')])

a = A('adult00careActivityShower6', 3)  # rinsed: sitting low in the stream, blinking the water away
mov(a, 'hip', [(0, (0, -0.09)), (3, (0, -0.09))])
scl(a, 'body', [(0, (1.08, 0.9)), (1.5, (1.06, 0.92)), (3, (1.08, 0.9))])
ears(a, [(0, 30), (3, 30)], [(0, -30), (3, -30)])
rot(a, 'head', wave(3, 3, 3))
lids(a, [(0, 'closed'), (1, 'half'), (1.2, 'closed'), (2.2, 'half'), (2.4, 'closed')])
att(a, 'mouth', [(0, 'frown'), (1.5, 'flat')])
ev(a, 0, 'JQV-pet-splash')

a = A('adult00careActivityShower7', 1.8)  # shakes itself dry from head to tail and hops out
mov(a, 'hip', [(0, (0, -0.05)), (0.2, (0, 0)), (1.1, (0, 0)), (1.3, (0, -0.05)), (1.5, (0.04, 0.14)),
               (1.8, (0.08, 0))])
for paw in ('pawFN', 'pawFF', 'pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (1.3, (0, 0)), (1.5, (0.04, 0.1)), (1.8, (0.08, 0))])
rot(a, 'head', [(0, 0)] + [(0.2 + 0.08 * i, 16 if i % 2 else -16) for i in range(8)] + [(0.9, 0)])
rot(a, 'body', [(0, 0)] + [(0.3 + 0.08 * i, 8 if i % 2 else -8) for i in range(9)] + [(1.1, 0)])
rot(a, 'tail1', [(0, 0)] + [(0.4 + 0.08 * i, 30 if i % 2 else -30) for i in range(8)] + [(1.2, 0)])
ears(a, [(0, 0)] + [(0.2 + 0.08 * i, 26 if i % 2 else -26) for i in range(8)] + [(0.9, 0)])
lids(a, [(0, 'closed'), (1.1, 'happy')])
att(a, 'mouth', [(0, 'flat'), (1.1, 'open')])
ev(a, 0.2, 'JQV-pet-shake')
ev(a, 1.3, 'JQV-pet-jump')

a = A('adult00careActivityShowerIdle', 2.4)  # sits in the tub, bored, waiting for the sponge
in_tub(a)
breathe(a, 2)
rot(a, 'head', [(0, 0), (1.2, -8), (2.4, 0)])
lids(a, [(0, 'half')])
att(a, 'mouth', [(0, 'flat')])
tail_sway(a, 8, 1, base=-30)

a = A('adult00careActivityWc1', 4)  # squats on the litter, looks away politely, turns round and scratches
mov(a, 'hip', [(0, (0, 0)), (0.5, (-0.02, -0.08)), (2.2, (-0.02, -0.08)), (2.5, (0, 0)), (4, (0, 0))])
rot(a, 'body', [(0, 0), (0.5, 16), (2.2, 16), (2.5, 0)])
for paw in ('pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (0.5, (0.04, 0)), (2.2, (0.04, 0)), (2.5, (0, 0))])
rot(a, 'tail1', [(0, 0), (0.5, -40), (2.2, -40), (2.5, 0)])
look(a, [(0, (0, 0)), (0.5, (-0.02, 0.01)), (2.2, (-0.02, 0.01)), (2.4, (0, 0))])
lids(a, [(0, '-'), (0.6, 'half'), (2.2, '-')])
att(a, 'mouth', [(0, 'smile'), (0.6, 'flat'), (2.2, 'smile')])
ev(a, 2.4, 'flip')
# After the turn the back paws kick litter over it.
mov(a, 'pawBN', [(0, (0, 0)), (2.5, (0, 0)), (2.7, (-0.08, 0.04)), (2.9, (0, 0)), (3.1, (-0.08, 0.04)),
                 (3.3, (0, 0)), (3.5, (-0.08, 0.04)), (3.7, (0, 0))])
mov(a, 'pawBF', [(0, (0, 0)), (2.6, (0, 0)), (2.8, (-0.08, 0.04)), (3.0, (0, 0)), (3.2, (-0.08, 0.04)),
                 (3.4, (0, 0)), (3.6, (-0.08, 0.04)), (3.8, (0, 0))])
ev(a, 2.7, 'JQV-pet-scratch')

# Dirt: a base loop of smell and levels of mud.
a = A('03dirty', 2)
att(a, 'stink', [(0, 'stink')])
alpha(a, 'stink', [(0, 0.6), (1, 1), (2, 0.6)])
mov(a, 'stink_', [])
a.lines = [l for l in a.lines if not l.startswith('move stink_')]
for k in range(4):
    a = A(f'04dirt{k}', 1)
    att(a, 'dirt1', [(0, 'mud' if k >= 1 else '-')])
    att(a, 'dirt2', [(0, 'mud' if k >= 2 else '-')])
    att(a, 'dirt3', [(0, 'mud' if k >= 3 else '-')])
    if k == 0:
        # Clean again: the last of the mud melts away under the water and the smell goes with it.
        for slot in ('dirt1', 'dirt2', 'dirt3'):
            att(a, slot, [(0, 'mud'), (0.8, '-')])
            alpha(a, slot, [(0, 0.7), (0.8, 0)], curve='out')
        att(a, 'stink', [(0, '-')])

# Growing up: the kitten's big head and round body turn into the grown cat's.
a = A('06age', 1)
scl(a, 'size', [(0, (1.25, 1.25)), (1, (1.25, 1.25))], curve=None)
scl(a, 'headAge', [(0, (0.82, 0.82)), (1, (0.82, 0.82))], curve=None)
scl(a, 'torso', [(0, (1.16, 1.02)), (1, (1.16, 1.02))], curve=None)
scl(a, 'tail1', [(0, (1.12, 1.1)), (1, (1.12, 1.1))], curve=None)
mov(a, 'neck', [(0, (0.03, 0.03)), (1, (0.03, 0.03))], curve=None)
mov(a, 'hip', [(0, (0, 0.0)), (1, (0, 0.0))], curve=None)
a.lines = [l for l in a.lines if not l.startswith('move hip')]

a = A('07ageDiaperPacifier', 1)
att(a, 'diaper', [(0, '-')])
att(a, 'pacifier', [(0, '-')])

care = write_motions(
    'shared/pet-care.motion',
    '# Care motions of every pet: eating and drinking at a bowl, the bath, the toilet, dirt levels, and growing\n'
    '# up ("06age" on its own track, weighted by age; "07ageDiaperPacifier" takes the baby things off).\n'
    '# Generated by tools/sheet/pet_motions.py; change that and run it again.\n\n')

# ---------------------------------------------------------------- the mini ball from the balls machine
a = A('adult00toy0', 1)  # presses the machine's button with a front paw
mov(a, 'hip', [(0, (0, 0)), (0.3, (-0.02, -0.03)), (0.5, (0.03, 0.02)), (0.7, (0, 0)), (1, (0, 0))])
mov(a, 'pawFN', [(0, (0, 0)), (0.3, (0.02, 0.08)), (0.5, (0.14, 0.16)), (0.62, (0.12, 0.14)), (0.85, (0, 0))])
rot(a, 'body', [(0, 0), (0.3, 8), (0.5, -4), (0.8, 0)])
lids(a, [(0, '-'), (0.45, 'happy'), (0.9, '-')])
att(a, 'mouth', [(0, 'smile'), (0.45, 'open'), (0.8, 'smile')])
ears(a, [(0, 0), (0.5, -10), (0.8, 4), (1, 0)])
tail_sway(a, 10, 1)

a = A('adult00toy1', 0.9)  # bends for the rolling ball and catches it in its mouth as it arrives
lean_to_bowl(a, 0, 0.45)
mov(a, 'hip', [(0, (0, 0)), (0.45, MOUTH_DOWN['hip']), (0.62, MOUTH_DOWN['hip']), (0.9, (0, 0))])
rot(a, 'body', [(0, 0), (0.45, MOUTH_DOWN['body']), (0.62, MOUTH_DOWN['body']), (0.9, 0)])
rot(a, 'neck', [(0, 0), (0.45, MOUTH_DOWN['neck']), (0.62, MOUTH_DOWN['neck']), (0.9, 0)])
mov(a, 'head', [(0, (0, 0)), (0.45, MOUTH_REACH), (0.62, MOUTH_REACH), (0.9, (0, 0))])
for paw in ('pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (0.45, (-0.03, 0)), (0.62, (-0.03, 0)), (0.9, (0, 0))])
att(a, 'mouth', [(0, 'smile'), (0.35, 'open'), (0.58, 'smile')])
lids(a, [(0, '-'), (0.58, 'happy')])
att(a, 'ball', [(0, '-'), (0.58, 'ball')])  # the ball shows in the mouth once it has flown there
ears(a, [(0, 0), (0.4, 10), (0.6, -8), (0.9, 0)])
ev(a, 0.58, 'squeak')

a = A('adult00toy2', 0.8)  # proud of its catch: head up, a little hop
crouch_hop(a, 0, 0.15, 0.35, 0.55, 0.8, 0.06)
clean(a)
rot(a, 'neck', [(0, 0), (0.3, 14), (0.8, 4)])
lids(a, [(0, 'happy'), (0.7, '-')])
rot(a, 'tail1', [(0, 0), (0.3, -30), (0.8, -20)])
ev(a, 0.3, 'squeak')

a = A('adult05toy', 1.2)  # carries the ball in its mouth; loops on its own track
att(a, 'ball', [(0, 'ball')])
rot(a, 'mouth', wave(1.2, 3, 1))

a = A('adult00toy3', 0.668)  # lowers its head and lets the ball drop
mov(a, 'hip', [(0, (0, 0)), (0.3, (0.02, -0.06)), (0.668, (0, 0))])
rot(a, 'neck', [(0, 0), (0.3, -22), (0.668, 0)])
att(a, 'ball', [(0, 'ball'), (0.33, '-')])
att(a, 'mouth', [(0, 'smile'), (0.3, 'open'), (0.5, 'smile')])
ears(a, [(0, 0), (0.3, 8), (0.668, 0)])
ev(a, 0.33, 'squeak')
ev(a, 0.45, 'JQV-pet-ball-drop')

toys = write_motions(
    'shared/pet-toys.motion',
    '# The balls machine\'s mini ball, for the pets that play with it (cats and bears): "adult00toy0" presses\n'
    '# the button, "adult00toy1" catches the ball in the mouth (the ball arrives at 0.58 s), "adult00toy2" is\n'
    '# proud of it, "adult05toy" carries it on its own track and "adult00toy3" drops it within 0.668 s. The\n'
    '# event "squeak" squeezes the ball. Generated by tools/sheet/pet_motions.py; change that and run it again.\n\n')

# ---------------------------------------------------------------- faces (track 1) and emotions (track 2)
def talk(a, pattern):
    pts = []
    t = 0
    i = 0
    while t < a.dur - 0.2:
        pts.append((t, pattern[i % len(pattern)]))
        t += 0.12 + 0.04 * (i % 3)
        i += 1
    pts.append((a.dur - 0.05, 'smile'))
    att(a, 'mouth', pts)
    att(a, 'pacifier', [(0, '-')])


for k in range(1, 5):
    a = A(f'adult01talkingHead{k}', [1.6, 1.8, 2.0, 1.4][k - 1])
    talk(a, [['open', 'smile', 'wide', 'smile'], ['open', 'o', 'smile'], ['wide', 'open', 'smile', 'o', 'smile'],
             ['open', 'smile']][k - 1])
    rot(a, 'head', wave(a.dur, [4, 6, 3, 8][k - 1], 2))
    ears(a, wave(a.dur, 6, 2, phase=0.3))
    if k == 2:
        lids(a, [(0, 'happy'), (0.9, '-')])
    if k == 3:
        look(a, [(0, (0, 0)), (0.5, (0.02, 0.01)), (1.5, (0.02, 0.01)), (2, (0, 0))])
    if k == 4:
        lids(a, [(0, 'angry'), (1.2, '-')])
    ev(a, 0, 'JQV-pet-talk')


def emotion(name, dur, lid, mouth, head=None, ears_=None, pupils=None, cheeks=None, extra=None, sound=None):
    a = A(name, dur)
    if lid:
        lids(a, lid if isinstance(lid, list) else [(0, lid)])
    if mouth:
        att(a, 'mouth', mouth if isinstance(mouth, list) else [(0, mouth)])
    att(a, 'pacifier', [(0, '-')])
    if head:
        rot(a, 'head', head)
    if ears_:
        ears(a, *ears_) if isinstance(ears_, tuple) else ears(a, ears_)
    if pupils:
        look(a, pupils)
    if cheeks:
        alpha(a, 'cheeks', cheeks)
    if extra:
        extra(a)
    if sound:
        ev(a, 0, sound)
    return a


emotion('01emotionConfident', 1.6, [(0, 'half'), (1.3, '-')], [(0, 'smile')],
        head=[(0, 0), (0.3, 10), (1.2, 10), (1.6, 0)], ears_=[(0, 0), (0.3, -8), (1.2, -8), (1.6, 0)],
        extra=lambda a: scl(a, 'head', [(0, (1, 1)), (0.3, (1.04, 1.04)), (1.2, (1.04, 1.04)), (1.6, (1, 1))]))
emotion('01emotionGoofy', 1.6, [(0, 'happy')], [(0, 'tongue')], head=wave(1.6, 12, 2),
        ears_=(wave(1.6, 14, 2), wave(1.6, 14, 2, phase=0.5)))
for name in ('01emotionLaugh', 'adult01emotionLaugh'):
    emotion(name, 1.4, [(0, 'happy')],
            [(0, 'wide'), (0.15, 'open'), (0.3, 'wide'), (0.45, 'open'), (0.6, 'wide'), (0.75, 'open'), (0.9, 'wide')],
            head=[(0, 0), (0.15, 8), (0.3, -4), (0.45, 8), (0.6, -4), (0.75, 8), (1.0, 0), (1.4, 0)],
            ears_=[(0, 0), (0.15, 10), (0.3, -6), (0.45, 10), (0.6, -6), (1.0, 0)], sound='JQV-pet-laugh')
emotion('01emotionMischievous', 1.8, [(0, 'half')], [(0, 'tongue'), (0.9, 'smile')],
        head=[(0, 0), (0.4, -10), (1.4, -10), (1.8, 0)],
        pupils=[(0, (0, 0)), (0.4, (0.022, 0)), (0.9, (-0.022, 0)), (1.4, (0.022, 0)), (1.8, (0, 0))],
        ears_=([(0, 0), (0.4, 14), (1.4, 14), (1.8, 0)], [(0, 0), (0.4, 4), (1.4, 4), (1.8, 0)]))
emotion('01emotionOops', 1.4, [(0, '-'), (0.1, 'closed'), (0.5, 'half'), (1.1, '-')], [(0, 'o'), (0.6, 'tongue')],
        head=[(0, 0), (0.2, -10), (1.0, -10), (1.4, 0)], ears_=[(0, 0), (0.2, 26), (1.0, 26), (1.4, 0)],
        extra=lambda a: rot(a, 'neck', [(0, 0), (0.2, -6), (1.0, -6), (1.4, 0)]))
emotion('01emotionSurprised', 1.2, [(0, '-')], [(0, 'o')],
        head=[(0, 0), (0.1, -4), (0.3, 3), (1.2, 0)],
        ears_=[(0, 0), (0.1, -16), (0.3, -10), (1.0, -10), (1.2, 0)],
        extra=lambda a: (scl(a, 'eyes', [(0, (1, 1)), (0.1, (1.12, 1.12)), (1.0, (1.1, 1.1)), (1.2, (1, 1))]),
                         mov(a, 'hip', [(0, (0, 0)), (0.1, (0, 0.03)), (0.3, (0, 0)), (1.2, (0, 0))])),
        sound='JQV-pet-surprise')
emotion('01emotionThinking', 2.2, [(0, '-'), *blink(None, 1.6)], [(0, 'flat')],
        head=[(0, 0), (0.4, 12), (1.8, 12), (2.2, 0)],
        pupils=[(0, (0, 0)), (0.4, (0.015, 0.018)), (1.8, (0.015, 0.018)), (2.2, (0, 0))],
        ears_=([(0, 0), (0.4, -10), (1.8, -10), (2.2, 0)], [(0, 0), (0.4, 10), (1.8, 10), (2.2, 0)]))
emotion('adult01unhappyEmotion', 2, [(0, 'sad')], [(0, 'frown')], head=[(0, -4), (1, -7), (2, -4)],
        ears_=([(0, 20), (2, 20)], [(0, -20), (2, -20)]), pupils=[(0, (0, -0.01)), (2, (0, -0.01))])
emotion('adult01emotionAngry', 1.6, [(0, 'angry')], [(0, 'frown'), (0.4, 'open'), (0.7, 'frown')],
        head=[(0, 0), (0.2, -6), (0.4, 4), (0.6, -6), (0.8, 4), (1.2, 0), (1.6, 0)],
        ears_=([(0, 0), (0.2, 34), (1.3, 34), (1.6, 0)], [(0, 0), (0.2, -34), (1.3, -34), (1.6, 0)]),
        extra=lambda a: rot(a, 'tail1', [(0, 0), (0.3, -50), (1.3, -50), (1.6, 0)]), sound='JQV-pet-angry')
emotion('adult01emotionBored', 2.4, [(0, 'half'), (1.0, 'closed'), (1.2, 'half')],
        [(0, 'flat'), (1.3, 'wide'), (1.9, 'flat')],
        head=[(0, 0), (1.3, -6), (1.9, 4), (2.4, 0)], ears_=[(0, 10), (2.4, 10)],
        pupils=[(0, (-0.02, 0)), (1, (0.02, 0)), (2.4, (-0.02, 0))])
emotion('adult01emotionSad', 2, [(0, 'sad')], [(0, 'frown')],
        head=[(0, 0), (0.5, -10), (1.5, -10), (2, 0)], ears_=([(0, 30), (2, 30)], [(0, -30), (2, -30)]),
        pupils=[(0, (0, -0.015)), (2, (0, -0.015))], sound='JQV-pet-sad')
emotion('adult01sleepyEyes', 2.4, [(0, 'half'), (1.2, 'closed'), (1.5, 'half'), (2.0, 'closed'), (2.2, 'half')],
        [(0, 'flat')], head=wave(2.4, 3, 1), ears_=[(0, 14), (2.4, 14)])
emotion('adult01sleepyYawning', 1.8, [(0, 'half'), (0.4, 'closed'), (1.4, 'half')],
        [(0, 'flat'), (0.4, 'wide'), (1.4, 'flat')], head=[(0, 0), (0.4, 10), (1.4, 10), (1.8, 0)],
        ears_=[(0, 0), (0.4, -16), (1.4, -16), (1.8, 0)], sound='JQV-pet-yawn')

face_names = write_motions(
    'shared/pet-face.motion',
    '# Faces of every pet, laid over the body: talking heads on track 1 and the emotions on tracks 1 and 2. They\n'
    '# key only the head, ears, eyes, pupils and the face slots, so the body goes on with what it does.\n'
    '# Generated by tools/sheet/pet_motions.py; change that and run it again.\n\n')

# ---------------------------------------------------------------- the cats' own
a = A('adult00idleSpecialTigerCat', 3)  # the tiger's pounce and roar
crouch_hop(a, 0.3, 0.9, 1.2, 1.5, 1.9, 0.14)
clean(a)
rot(a, 'body', [(0, 0), (0.9, -10), (1.2, 12), (1.5, -4), (1.9, 0)])
rot(a, 'neck', [(0, 0), (1.9, 0), (2.1, 14), (2.7, 14), (3, 0)])
att(a, 'mouth', [(0, 'smile'), (0.9, 'flat'), (1.9, 'wide'), (2.7, 'smile')])
lids(a, [(0, '-'), (0.5, 'angry'), (1.5, '-'), (1.9, 'closed'), (2.7, 'happy')])
a.lines = [l for l in a.lines if not l.startswith('event')]
ev(a, 0.9, 'JQV-pet-jump')
ev(a, 1.5, 'JQV-pet-land')
ev(a, 1.9, 'JQV-cat-roar')

a = A('adult00idleSpecialLynxCat', 3.2)  # the lynx stalks low, wiggles its rear and listens with its tufted ears
mov(a, 'hip', [(0, (0, 0)), (0.5, (0, -0.07)), (2.4, (0, -0.07)), (2.9, (0, 0))])
rot(a, 'body', [(0, 0), (0.5, -6), (1.0, -4), (1.2, -8), (1.4, -4), (1.6, -8), (1.8, -4), (2.4, -6), (2.9, 0)])
rot(a, 'neck', [(0, 0), (0.5, -16), (2.4, -16), (2.9, 0)])
ears(a, [(0, 0), (0.6, -12), (1.0, 10), (1.4, -12), (1.8, 10), (2.4, -12), (3.2, 0)],
     [(0, 0), (0.7, 12), (1.1, -10), (1.5, 12), (1.9, -10), (2.4, 12), (3.2, 0)])
look(a, [(0, (0, 0)), (0.5, (0.022, -0.005)), (2.4, (0.022, -0.005)), (2.9, (0, 0))])
scl(a, 'eyes', [(0, (1, 1)), (0.5, (1.08, 1.08)), (2.4, (1.08, 1.08)), (2.9, (1, 1))])
rot(a, 'tail1', [(0, 0), (1.0, 30), (1.2, 10), (1.4, 30), (1.6, 10), (1.8, 30), (2.4, 0)])
att(a, 'mouth', [(0, 'smile'), (0.5, 'flat'), (2.6, 'smile')])

a = A('adult00idleSpecialLeopardCat', 3.4)  # the leopard rears up on its hind legs and bats at the air
mov(a, 'hip', [(0, (0, 0)), (0.6, (-0.06, 0.02)), (2.6, (-0.06, 0.02)), (3.2, (0, 0))])
rot(a, 'body', [(0, 0), (0.6, 48), (2.6, 48), (3.2, 0)])
rot(a, 'neck', [(0, 0), (0.6, -40), (2.6, -40), (3.2, 0)])
for paw in ('pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (0.6, (0.06, 0)), (2.6, (0.06, 0)), (3.2, (0, 0))])
bat = [(0, (0, 0)), (0.6, (0.02, 0.24))]
for i, t in enumerate((0.9, 1.2, 1.5, 1.8, 2.1, 2.4)):
    bat.append((t, (0.1 if i % 2 == 0 else 0.03, 0.3 if i % 2 == 0 else 0.24)))
bat += [(2.6, (0.02, 0.24)), (3.2, (0, 0))]
mov(a, 'pawFN', bat)
mov(a, 'pawFF', [(0, (0, 0)), (0.6, (0.0, 0.2)), (2.6, (0.0, 0.2)), (3.2, (0, 0))])
lids(a, [(0, '-'), (0.6, 'happy'), (2.6, '-')])
att(a, 'mouth', [(0, 'smile'), (0.6, 'open'), (2.6, 'smile')])
tail_sway(a, 12, 2)

a = A('adult00idleSpecialLionCat', 3)  # the lion lifts its head proudly and roars, the mane shaking
rot(a, 'neck', [(0, 0), (0.6, 8), (0.9, 20), (2.2, 20), (2.7, 0)])
rot(a, 'head', [(0, 0), (0.6, -6), (0.9, 8), (1.1, 4), (1.3, 8), (1.5, 4), (1.7, 8), (2.2, 0)])
scl(a, 'head', [(0, (1, 1)), (0.6, (0.96, 1.04)), (0.9, (1.08, 0.96)), (2.2, (1.04, 1.0)), (2.7, (1, 1))])
mov(a, 'hip', [(0, (0, 0)), (0.6, (0, -0.04)), (0.9, (0.02, 0.02)), (2.2, (0.02, 0.02)), (2.7, (0, 0))])
att(a, 'mouth', [(0, 'smile'), (0.6, 'flat'), (0.9, 'wide'), (2.2, 'smile')])
lids(a, [(0, '-'), (0.9, 'closed'), (2.2, 'happy'), (2.8, '-')])
ears(a, [(0, 0), (0.9, -18), (2.2, -18), (2.7, 0)])
rot(a, 'tail1', [(0, 0), (0.9, -40), (2.2, -40), (2.7, 0)])
rot(a, 'tail3', [(0, 0), (1.0, -30), (1.3, 10), (1.6, -30), (2.2, 0)])
ev(a, 0.9, 'JQV-cat-roar')

a = A('adult00idleSpecialBlackLeopardCat', 3.2)  # the black leopard slinks back into shadow and grins
mov(a, 'hip', [(0, (0, 0)), (0.6, (-0.06, -0.08)), (2.2, (-0.06, -0.08)), (2.8, (0, 0))])
for paw in ('pawFN', 'pawFF', 'pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (0.6, (-0.03, 0)), (2.2, (-0.03, 0)), (2.8, (0, 0))])
rot(a, 'neck', [(0, 0), (0.6, -14), (2.2, -14), (2.8, 0)])
lids(a, [(0, '-'), (0.6, 'half'), (2.0, 'angry'), (2.6, '-')])
att(a, 'mouth', [(0, 'smile'), (1.2, 'tongue'), (1.8, 'smile')])
look(a, [(0, (0, 0)), (0.6, (0.02, 0)), (1.2, (-0.02, 0)), (1.8, (0.02, 0)), (2.6, (0, 0))])
rot(a, 'tail1', [(0, 0), (0.6, 20), (1.0, -10), (1.4, 20), (1.8, -10), (2.2, 20), (2.8, 0)])
rot(a, 'tail3', [(0, 0), (0.8, 40), (1.2, -20), (1.6, 40), (2.0, -20), (2.8, 0)])
ears(a, [(0, 0), (0.6, 22), (2.2, 22), (2.8, 0)], [(0, 0), (0.6, -22), (2.2, -22), (2.8, 0)])

a = A('adult00idleSpecialSpecialCat', 3.6)  # the galaxy cat floats up, flutters its wings and twinkles
mov(a, 'hip', [(0, (0, 0)), (0.4, (0, -0.04)), (1.0, (0, 0.2)), (2.6, (0, 0.2)), (3.2, (0, -0.03)), (3.6, (0, 0))])
for paw in ('pawFN', 'pawFF', 'pawBN', 'pawBF'):
    mov(a, paw, [(0, (0, 0)), (0.4, (0, 0)), (1.0, (0, 0.16)), (2.6, (0, 0.16)), (3.2, (0, 0))])
rot(a, 'body', [(0, 0), (1.0, 6), (1.8, -6), (2.6, 6), (3.2, 0)])
rot(a, 'wingRoot', [(0, 0)] + [(0.6 + 0.15 * i, 28 if i % 2 == 0 else -6) for i in range(14)] + [(3.6, 0)])
for k, (s, ph) in enumerate(((1, 0), (0.7, 0.33), (0.8, 0.66)), 1):
    alpha(a, f'sparkle{k}', wave(3.6, 0.5, 3, phase=ph, base=0.5))
scl(a, 'sparkles', wave(3.6, 0.15, 2, base=1.0) and [(t, (1 + v, 1 + v)) for t, v in wave(3.6, 0.15, 2)])
alpha(a, 'aura', [(0, 0.6), (1.0, 1), (2.6, 1), (3.6, 0.6)])
lids(a, [(0, '-'), (0.9, 'happy'), (3.0, '-')])
att(a, 'mouth', [(0, 'smile'), (1.0, 'open'), (2.6, 'smile')])
tail_sway(a, 14, 2)
ev(a, 0.4, 'JQV-cat-magic')
a.lines = [l for l in a.lines if not l.startswith('scale shadow_') and not (l.startswith('scale sparkle') and
                                                                              not l.startswith('scale sparkles'))]


def vanish(a, t0, t1, out=True):
    # The special cat's teleport: squeezes into a twinkle and is gone (or the reverse).
    s0, s1 = ((1, 1), (0.05, 1.6)) if out else ((0.05, 1.6), (1, 1))
    scl(a, 'size', [(t0, s0), (t1, s1)], curve='in' if out else 'out')
    mov(a, 'hip', [(t0, (0, 0) if out else (0, 0.25)), (t1, (0, 0.25) if out else (0, 0))])


a = A('adult00teleportOut', 1)
mov(a, 'hip', [(0, (0, 0)), (0.3, (0, -0.06)), (0.45, (0, 0.05)), (0.9, (0, 0.3))])
scl(a, 'body', [(0, (1, 1)), (0.3, (1.14, 0.84)), (0.45, (0.9, 1.12))])
scl(a, 'size', [(0, (1, 1)), (0.45, (1, 1)), (0.9, (0.05, 1.5))], curve='in')
for k in (1, 2, 3):
    alpha(a, f'sparkle{k}', [(0, 1), (0.45, 1), (0.9, 0.2)])
lids(a, [(0, '-'), (0.3, 'happy')])
att(a, 'mouth', [(0, 'smile'), (0.3, 'open')])
ev(a, 0.45, 'JQV-transition')
ev(a, 0.9, 'disableDirt')

a = A('adult00teleportIn', 1)
scl(a, 'size', [(0, (0.05, 1.5)), (0.4, (1.1, 0.9)), (0.6, (0.96, 1.04)), (0.8, (1, 1))], curve='out')
mov(a, 'hip', [(0, (0, 0.3)), (0.4, (0, -0.04)), (0.6, (0, 0.01)), (0.8, (0, 0))])
for k in (1, 2, 3):
    alpha(a, f'sparkle{k}', [(0, 0.2), (0.4, 1)])
lids(a, [(0, 'happy'), (0.8, '-')])
att(a, 'mouth', [(0, 'open'), (0.8, 'smile')])
ev(a, 0, 'JQV-transition')
ev(a, 0.8, 'enableDirt')

a = A('child00teleportOut', 1.4)  # the kitten tries, fizzles, and is left sitting, a little dizzy
mov(a, 'hip', [(0, (0, 0)), (0.3, (0, -0.06)), (0.45, (0, 0.06)), (0.7, (0, -0.04)), (0.9, (0, 0))])
scl(a, 'body', [(0, (1, 1)), (0.3, (1.14, 0.84)), (0.45, (0.9, 1.12)), (0.7, (1.1, 0.9)), (0.9, (1, 1))])
scl(a, 'size', [(0, (1, 1)), (0.45, (1, 1)), (0.55, (0.8, 1.15)), (0.75, (1.06, 0.95)), (0.9, (1, 1))])
rot(a, 'head', [(0, 0), (0.9, 0), (1.0, 8), (1.15, -8), (1.3, 4), (1.4, 0)])
for k in (1, 2, 3):
    alpha(a, f'sparkle{k}', [(0, 1), (0.5, 0.2), (0.9, 1)])
lids(a, [(0, '-'), (0.3, 'happy'), (0.9, 'closed'), (1.3, '-')])
att(a, 'mouth', [(0, 'smile'), (0.3, 'open'), (0.7, 'o'), (1.2, 'smile')])
ev(a, 0.45, 'JQV-transition')

# ---------------------------------------------------------------- the cats' toys
# The room's toys lead: the chimes' and pinata's "placeholder" bone lifts the cat where it leaps, so these motions
# keep the cat's feet where the bone puts them and only stretch, tuck and swat; their times match the toys' own.
def rear_up(a, t0, t1, t2, t3, lean=44):
    """Stands on its hind legs between t0 and t1, holds until t2, drops back by t3."""
    mov(a, 'hip', [(t0, (0, 0)), (t1, (-0.06, 0.02)), (t2, (-0.06, 0.02)), (t3, (0, 0))])
    rot(a, 'body', [(t0, 0), (t1, lean), (t2, lean), (t3, 0)])
    rot(a, 'neck', [(t0, 0), (t1, -lean * 0.6), (t2, -lean * 0.6), (t3, 0)])
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(t0, (0, 0)), (t1, (0.06, 0)), (t2, (0.06, 0)), (t3, (0, 0))])


def swat(a, paw, times, rest, reach, t_end):
    """A front paw strikes up and out at each time and comes back to rest between strikes."""
    pts = [(0, (0, 0)), (max(0.0, times[0] - 0.25), rest)]
    for t in times:
        pts += [(t - 0.08, (rest[0] - 0.02, rest[1] + 0.03)), (t, reach), (t + 0.15, rest)]
    pts.append((t_end, (0, 0)))
    mov(a, paw, sorted(set(pts)))


def leap_pose(a, t_up, t_top, t_land, t_end, stretch=0.14):
    """The shape of a leap whose height comes from elsewhere: crouch, stretch with the back paws trailing, squash."""
    scl(a, 'body', [(0, (1, 1)), (t_up, (1.12, 0.86)), (t_top, (0.92, 1.12)), (t_land, (1.14, 0.86)), (t_end, (1, 1))])
    mov(a, 'hip', [(0, (0, 0)), (t_up, (0, -0.06)), (t_top, (0, 0.02)), (t_land, (0, -0.05)), (t_end, (0, 0))])
    for paw in ('pawBN', 'pawBF'):
        mov(a, paw, [(0, (0, 0)), (t_up, (0, 0)), (t_top, (-0.05, 0.06)), (t_land, (0, 0)), (t_end, (0, 0))])
    rot(a, 'tail1', [(0, 0), (t_up, 10), (t_top, -26), (t_land, 12), (t_end, 0)])
    ears(a, [(0, 0), (t_up, 10), (t_top, -18), (t_land, 14), (t_end, 0)])
    ev(a, t_up, 'JQV-pet-jump')
    ev(a, t_land, 'JQV-pet-land')


# The fan: sits facing it with the breeze in its fur.
a = A('adult00toyFan1', 3)  # eyes shut in the wind, then bats at the ribbons
sit(a, 0, 0.4, 2.6, 3)
ears(a, [(0, 0)] + [(0.4 + 0.1 * i, -20 if i % 2 else -30) for i in range(21)] + [(3, 0)])
rot(a, 'tail1', [(0, 0), (0.4, -40), (2.6, -40), (3, 0)])
rot(a, 'tail2', [(0, 0)] + [(0.4 + 0.15 * i, -10 if i % 2 else 10) for i in range(15)] + [(3, 0)])
scl(a, 'head', [(0, (1, 1)), (0.4, (0.97, 1.02)), (2.6, (0.97, 1.02)), (3, (1, 1))])
lids(a, [(0, '-'), (0.35, 'happy'), (1.2, '-'), (2.2, 'happy'), (2.8, '-')])
att(a, 'mouth', [(0, 'smile'), (0.5, 'open'), (1.2, 'smile'), (2.2, 'wide'), (2.8, 'smile')])
mov(a, 'pawFN', [(0, (0, 0)), (1.2, (0, 0)), (1.35, (0.06, 0.22)), (1.5, (0.1, 0.3)), (1.65, (0.06, 0.2)),
                 (1.8, (0.1, 0.3)), (1.95, (0.06, 0.2)), (2.2, (0, 0))])
look(a, [(0, (0, 0)), (1.2, (0.01, 0.012)), (2.2, (0.01, 0.012)), (2.6, (0, 0))])
ev(a, 2.2, 'JQV-pet-laugh')

a = A('adult00toyFan2', 3.4)  # leans into the wind and sings into it, wobbling, then shakes its head
mov(a, 'hip', [(0, (0, 0)), (0.5, (0.03, -0.02)), (2.6, (0.03, -0.02)), (3.0, (0, 0))])
rot(a, 'body', [(0, 0), (0.5, -8), (2.6, -8), (3.0, 0)])
rot(a, 'neck', [(0, 0), (0.5, 10), (2.6, 10), (3.0, 0)])
rot(a, 'head', [(0, 0), (0.5, 6)] + [(0.6 + 0.1 * i, 4 if i % 2 else 8) for i in range(20)] +
    [(2.6, 6), (2.75, -10), (2.9, 10), (3.05, -8), (3.2, 4), (3.4, 0)])
att(a, 'mouth', [(0, 'smile'), (0.5, 'o'), (1.3, 'open'), (1.6, 'o'), (2.6, 'smile')])
lids(a, [(0, '-'), (0.5, 'half'), (2.6, 'closed'), (3.2, '-')])
ears(a, [(0, 0)] + [(0.5 + 0.1 * i, -22 if i % 2 else -32) for i in range(22)] + [(2.75, 14), (2.9, -14),
                                                                                     (3.05, 8), (3.4, 0)])
rot(a, 'tail1', [(0, 0), (0.5, -44), (2.6, -44), (3.2, 0)])
rot(a, 'tail3', [(0, 0)] + [(0.5 + 0.2 * i, -14 if i % 2 else 14) for i in range(11)] + [(3.4, 0)])
ev(a, 0.5, 'JQV-pet-talk')
ev(a, 2.7, 'JQV-pet-shake')

# The chimes: the cat stands under the star.
a = A('adult00toyChimes1', 2.4)  # rears up and bats the star twice
rear_up(a, 0.2, 0.55, 1.5, 2.0)
swat(a, 'pawFN', [0.7, 1.2], (0.02, 0.26), (0.14, 0.52), 2.0)
mov(a, 'pawFF', [(0, (0, 0)), (0.55, (0.0, 0.22)), (1.5, (0.0, 0.22)), (2.0, (0, 0))])
lids(a, [(0, '-'), (0.55, 'happy'), (1.3, '-')])
att(a, 'mouth', [(0, 'smile'), (0.6, 'open'), (1.4, 'smile')])
look(a, [(0, (0, 0)), (0.4, (0.01, 0.02)), (2.0, (0.01, 0.02)), (2.4, (0, 0))])
tail_sway(a, 14, 2)

a = A('adult00toyChimes2', 2.6)  # leaps for the star and swats it once, hard, then watches it swing
leap_pose(a, 0.7, 0.95, 1.2, 1.5)
swat(a, 'pawFN', [0.95], (0.04, 0.12), (0.1, 0.42), 1.3)
mov(a, 'pawFF', [(0, (0, 0)), (0.7, (0, 0)), (0.95, (0.04, 0.26)), (1.2, (0, 0))])
rot(a, 'neck', [(0, 0), (0.6, 14), (1.2, 10), (1.5, 18), (2.3, 18), (2.6, 0)])
look(a, [(0, (0, 0)), (0.5, (0.01, 0.02)), (1.5, (0.02, 0.024)), (1.8, (-0.01, 0.024)), (2.1, (0.02, 0.024)),
         (2.6, (0, 0))])
lids(a, [(0, '-'), (0.95, 'happy'), (1.4, '-')])
att(a, 'mouth', [(0, 'smile'), (0.9, 'wide'), (1.4, 'smile')])

a = A('adult00toyChimes3', 3)  # two hops, a swat on each
leap_pose(a, 0.6, 0.85, 1.1, 1.3)
b = A('tmp', 3)
leap_pose(b, 1.6, 1.85, 2.1, 2.3)
for line in b.lines:  # the second hop's keys follow the first's
    words = line.split()
    if words[0] == 'event':
        a.add(line)
        continue
    mine = next(l for l in a.lines if l.split()[:2] == words[:2])
    first = [k for k in mine.split()[2:] if ':' in k and float(k.split(':')[0]) <= 1.3]
    second = [k for k in words[2:] if ':' in k and float(k.split(':')[0]) >= 1.6]
    a.add(' '.join(words[:2] + first + second + ['curve=smooth']))
del anims['tmp']
order.remove('tmp')
swat(a, 'pawFN', [0.85, 1.85], (0.04, 0.12), (0.1, 0.42), 2.3)
lids(a, [(0, '-'), (0.85, 'happy'), (1.2, '-'), (1.85, 'happy'), (2.4, '-')])
att(a, 'mouth', [(0, 'smile'), (0.8, 'open'), (1.2, 'smile'), (1.8, 'wide'), (2.4, 'smile')])
rot(a, 'neck', [(0, 0), (0.5, 14), (2.3, 14), (3, 0)])


# The pinata: the cat stands to its right, facing it, and leaps to swat it.
def pinata(name, dur, swats, scale=1.0):
    a = A(name, dur)
    hops = [(0.45, 0.75, 1.0)] + ([(1.25, 1.55, 1.85)] if len(swats) > 1 else [])
    leap_pose(a, *hops[0], hops[0][2] + 0.25, stretch=0.14 * scale)
    if len(hops) > 1:
        a.lines = [l for l in a.lines if not l.startswith('event')]
        for up, top, land in hops:
            ev(a, up, 'JQV-pet-jump')
            ev(a, land, 'JQV-pet-land')
        scl(a, 'body', [(0, (1, 1)), (0.45, (1.12, 0.86)), (0.75, (0.92, 1.12)), (1.0, (1.14, 0.86)), (1.25, (1.1, 0.88)),
                        (1.55, (0.9, 1.14)), (1.85, (1.14, 0.86)), (2.1, (1, 1))])
        mov(a, 'hip', [(0, (0, 0)), (0.45, (0, -0.06)), (0.75, (0, 0.02)), (1.0, (0, -0.05)), (1.25, (0, -0.06)),
                       (1.55, (0, 0.02)), (1.85, (0, -0.05)), (2.1, (0, 0))])
    swat(a, 'pawFN', swats, (0.04, 0.12), (0.18 * scale, 0.44 * scale), swats[-1] + 0.4)
    mov(a, 'pawFF', [(0, (0, 0))] + [p for t in swats for p in ((t - 0.1, (0.02, 0.14)), (t, (0.06, 0.3 * scale)),
                                                               (t + 0.2, (0, 0.04)))] + [(dur, (0, 0))])
    rot(a, 'neck', [(0, 0), (0.3, 16 * scale), (swats[-1] + 0.3, 16 * scale), (dur, 0)])
    lids(a, [(0, '-')] + [(t, 'happy') for t in swats] + [(swats[-1] + 0.35, '-')])
    att(a, 'mouth', [(0, 'smile'), (swats[0] - 0.1, 'open'), (swats[-1] + 0.3, 'wide' if len(swats) > 1 else 'smile'),
                     (dur - 0.2, 'smile')])
    if len(swats) > 1:  # the sweets rain down: it looks up and laughs
        look(a, [(0, (0, 0)), (1.9, (0, 0)), (2.1, (0.01, 0.024)), (2.5, (-0.01, 0.01)), (2.8, (0, 0))])
        ev(a, 1.95, 'JQV-pet-laugh')
    tail_sway(a, 12, 2)
    return a


pinata('adult00toyPinata1', 2.2, [0.75])
pinata('adult00toyPinata2', 3, [0.75, 1.55])
pinata('child00toyPinata1', 2.2, [0.75], 0.85)
pinata('child00toyPinata2', 3, [0.75, 1.55], 0.85)

# The hiding bush: the bush's "placeholder" carries the jump; inside, the front leaves hide the cat to its ears.
a = A('adult00toyHidingBushJumpInStart', 0.5)  # crouches and wiggles its rear, eyes on the bush
mov(a, 'hip', [(0, (0, 0)), (0.2, (-0.02, -0.07)), (0.3, (-0.03, -0.06)), (0.4, (-0.02, -0.07)), (0.5, (-0.02, -0.07))])
rot(a, 'body', [(0, 0), (0.2, -6), (0.3, -3), (0.4, -6), (0.5, -6)])
look(a, [(0, (0, 0)), (0.2, (0.02, 0))])
rot(a, 'tail1', [(0, 0), (0.2, 20), (0.3, 0), (0.4, 20), (0.5, 10)])

for name, dur in (('adult00toyHidingBushJumpIn', 0.7), ('adult00toyHidingBushJumpOut', 0.7)):
    a = A(name, dur)  # the leap's shape; its height and way come from the bush
    scl(a, 'body', [(0, (1.12, 0.86)), (0.12, (0.9, 1.14)), (0.35, (0.94, 1.08)), (0.6, (1.06, 0.94)), (0.7, (1, 1))])
    mov(a, 'hip', [(0, (-0.02, -0.07)), (0.12, (0, 0.02)), (0.6, (0, 0)), (0.7, (0, -0.03))])
    for paw, dx, dy in (('pawFN', 0.1, 0.1), ('pawFF', 0.08, 0.1), ('pawBN', -0.06, 0.06), ('pawBF', -0.06, 0.06)):
        mov(a, paw, [(0, (0, 0)), (0.15, (dx, dy)), (0.45, (dx * 0.3, dy * 1.2)), (0.65, (0, 0.02)), (0.7, (0, 0))])
    rot(a, 'tail1', [(0, 10), (0.2, -30), (0.5, -10), (0.7, 0)])
    ears(a, [(0, 10), (0.2, -20), (0.6, 10), (0.7, 0)])
    lids(a, [(0, '-'), (0.15, 'happy'), (0.6, '-')])
    att(a, 'mouth', [(0, 'smile'), (0.15, 'open'), (0.6, 'smile')])
    ev(a, 0, 'JQV-pet-jump')

a = A('adult00toyHidingBushJumpInEnd', 0.5)  # settles down among the leaves
mov(a, 'hip', [(0, (0, -0.03)), (0.15, (0, -0.08)), (0.5, (0, -0.06))])
scl(a, 'body', [(0, (1, 1)), (0.15, (1.1, 0.9)), (0.5, (1, 1))])
lids(a, [(0, '-'), (0.15, 'closed'), (0.35, '-')])
ev(a, 0.1, 'JQV-pet-land')


def hidden(a):
    mov(a, 'hip', [(0, (0, -0.06)), (a.dur, (0, -0.06))])


a = A('adult00toyHidingBush1', 3)  # peeks out over the leaves twice, looking this way and that
hidden(a)
mov(a, 'hip', [(0, (0, -0.06)), (0.5, (0, -0.06)), (0.7, (0, 0.1)), (1.3, (0, 0.1)), (1.5, (0, -0.06)),
               (1.85, (0, -0.06)), (2.05, (0, 0.12)), (2.6, (0, 0.12)), (2.8, (0, -0.06)), (3, (0, -0.06))])
look(a, [(0, (0, 0)), (0.7, (-0.02, 0)), (1.0, (0.022, 0)), (1.3, (0, 0)), (2.05, (0.022, 0.01)), (2.6, (0, 0))])
ears(a, [(0, 0), (0.7, 12), (1.0, -10), (1.3, 0), (2.05, 14), (2.6, 0), (3, 0)])
lids(a, [(0, '-'), (2.2, 'happy'), (2.6, '-')])
att(a, 'mouth', [(0, 'smile'), (2.05, 'open'), (2.5, 'smile')])

a = A('adult00toyHidingBush2', 3.2)  # wriggles round inside, the tail poking up out of the leaves
hidden(a)
rot(a, 'body', [(0, 0), (0.5, 0), (0.7, 8), (0.9, -8), (1.1, 8), (1.3, -8), (1.5, 6), (1.7, -6), (2, 0), (3.2, 0)])
rot(a, 'tail1', [(0, 0), (0.9, 0), (1.1, -70), (1.9, -70), (2.2, 0), (3.2, 0)])
rot(a, 'tail3', [(0, 0), (1.1, 0), (1.3, 30), (1.5, -30), (1.7, 30), (1.9, 0), (3.2, 0)])
ears(a, [(0, 0), (0.6, 14), (0.8, -14), (1.0, 14), (1.2, -14), (1.5, 0), (3.2, 0)])
lids(a, [(0, '-'), (0.6, 'closed'), (2.0, 'happy'), (2.8, '-')])
att(a, 'mouth', [(0, 'smile'), (2.2, 'tongue'), (2.7, 'smile')])
ev(a, 1.1, 'JQV-pet-laugh')

a = A('adult00toyHidingBush3', 3.6)  # springs up with paws high, "boo!", and ducks back down
hidden(a)
mov(a, 'hip', [(0, (0, -0.06)), (1.1, (0, -0.1)), (1.36, (0, 0.3)), (1.6, (0, 0.26)), (2.4, (0, 0.26)),
               (2.7, (0, -0.06)), (3.6, (0, -0.06))])
mov(a, 'pawFN', [(0, (0, 0)), (1.3, (0, 0)), (1.45, (0.08, 0.36)), (2.4, (0.08, 0.36)), (2.7, (0, 0))])
mov(a, 'pawFF', [(0, (0, 0)), (1.3, (0, 0)), (1.45, (0.04, 0.34)), (2.4, (0.04, 0.34)), (2.7, (0, 0))])
scl(a, 'body', [(0, (1, 1)), (1.1, (1.1, 0.9)), (1.36, (0.9, 1.14)), (1.6, (1, 1))])
lids(a, [(0, '-'), (1.36, 'happy'), (2.5, '-')])
att(a, 'mouth', [(0, 'smile'), (1.36, 'wide'), (2.4, 'smile')])
ears(a, [(0, 0), (1.1, 14), (1.4, -20), (1.7, 6), (2.6, 0)])
ev(a, 1.36, 'JQV-pet-surprise')

a = A('adult00toyHidingBushJumpOutStart', 0.5)  # gathers itself low in the bush
mov(a, 'hip', [(0, (0, -0.06)), (0.3, (-0.02, -0.1)), (0.5, (-0.02, -0.09))])
scl(a, 'body', [(0, (1, 1)), (0.3, (1.12, 0.86)), (0.5, (1.1, 0.88))])
look(a, [(0, (0, 0)), (0.2, (0.02, 0))])
rot(a, 'tail1', [(0, 0), (0.3, 16), (0.5, 10)])

a = A('adult00toyHidingBushJumpOutEnd', 0.6)  # lands and shakes the leaves out of its fur
mov(a, 'hip', [(0, (0, -0.05)), (0.12, (0, -0.07)), (0.3, (0, 0)), (0.6, (0, 0))])
scl(a, 'body', [(0, (1.12, 0.88)), (0.15, (0.96, 1.04)), (0.3, (1, 1))])
rot(a, 'head', [(0, 0), (0.25, 0), (0.33, 10), (0.41, -10), (0.49, 8), (0.6, 0)])
rot(a, 'body', [(0, 0), (0.25, 0), (0.33, -4), (0.41, 4), (0.49, -3), (0.6, 0)])
lids(a, [(0, '-'), (0.28, 'closed'), (0.55, '-')])
ev(a, 0, 'JQV-pet-land')
ev(a, 0.3, 'JQV-pet-shake')

a = A('adult00toyHidingBushScratch', 2.4)  # rears against the bush's side and scratches with both front paws
rear_up(a, 0, 0.3, 1.9, 2.3, lean=38)
strokes = [(0, (0, 0)), (0.3, (0.08, 0.3))]
strokes2 = [(0, (0, 0)), (0.3, (0.06, 0.26))]
for i, t in enumerate((0.4, 0.7, 1.0, 1.3, 1.6)):
    strokes += [(t, (0.1, 0.36) if i % 2 else (0.1, 0.2)), (t + 0.15, (0.1, 0.2) if i % 2 else (0.1, 0.36))]
    strokes2 += [(t, (0.08, 0.2) if i % 2 else (0.08, 0.34)), (t + 0.15, (0.08, 0.34) if i % 2 else (0.08, 0.2))]
mov(a, 'pawFN', strokes + [(1.9, (0.08, 0.3)), (2.3, (0, 0))])
mov(a, 'pawFF', strokes2 + [(1.9, (0.06, 0.26)), (2.3, (0, 0))])
lids(a, [(0, '-'), (0.4, 'happy'), (1.9, '-')])
att(a, 'mouth', [(0, 'smile'), (0.4, 'flat'), (1.9, 'smile')])
tail_sway(a, 16, 3)
ev(a, 0.4, 'JQV-pet-scratch')
ev(a, 1.0, 'JQV-pet-scratch')
ev(a, 1.6, 'JQV-pet-scratch')

# The mouse: the room moves the cat over the pounce; these give it its arc and its moods.
a = A('adult00toyMouseJumpFirst', 0.6)  # the pounce: a low arc with the front paws reaching ahead
crouch_hop(a, 0, 0.1, 0.3, 0.55, 0.6, 0.16)
clean(a)
mov(a, 'pawFN', [(0, (0, 0)), (0.1, (0, 0)), (0.3, (0.1, 0.12)), (0.55, (0.06, 0)), (0.6, (0.06, 0))])
mov(a, 'pawFF', [(0, (0, 0)), (0.1, (0, 0)), (0.3, (0.08, 0.12)), (0.55, (0.05, 0)), (0.6, (0.05, 0))])
lids(a, [(0, 'angry'), (0.55, '-')])
att(a, 'mouth', [(0, 'flat'), (0.25, 'open')])

a = A('adult00toyMouseJumpSecond', 1.2)  # pins the mouse under its front paws, delighted
mov(a, 'hip', [(0, (0, -0.05)), (0.2, (0, -0.07)), (1.2, (0, -0.06))])
rot(a, 'body', [(0, -10), (1.2, -10)])
rot(a, 'neck', [(0, -16), (0.6, -22), (1.2, -16)])
mov(a, 'pawFN', [(0, (0.06, 0)), (0.3, (0.08, 0)), (0.6, (0.06, 0)), (0.9, (0.08, 0)), (1.2, (0.06, 0))])
mov(a, 'pawFF', [(0, (0.05, 0)), (1.2, (0.05, 0))])
rot(a, 'tail1', [(0, 0), (0.3, 30), (0.6, -10), (0.9, 30), (1.2, 0)])
lids(a, [(0, 'happy')])
att(a, 'mouth', [(0, 'open'), (0.6, 'wide'), (1.1, 'smile')])
ev(a, 0.3, 'JQV-pet-laugh')

a = A('adult00toyMouseJumpThird', 1)  # lets go, sits back and watches it roll away
sit(a, 0, 0.35, 0.8, 1)
rot(a, 'head', [(0, 0), (0.4, -8), (0.8, 6), (1, 0)])
look(a, [(0, (0, 0)), (0.4, (-0.02, 0)), (0.8, (0.02, 0)), (1, (0, 0))])
ears(a, [(0, 0), (0.4, 12), (0.8, -6), (1, 0)])
att(a, 'mouth', [(0, 'smile'), (0.5, 'o'), (0.9, 'smile')])

a = A('adult00toyMouseJumpFourth', 1.4)  # gives up with a sigh and a flick of the tail
sit(a, 0, 0.3, 1.1, 1.4)
rot(a, 'head', [(0, 0), (0.4, -10), (1.0, -10), (1.4, 0)])
lids(a, [(0, '-'), (0.3, 'half'), (1.1, '-')])
att(a, 'mouth', [(0, 'smile'), (0.3, 'frown'), (1.1, 'smile')])
ears(a, [(0, 0), (0.4, 16), (1.0, 16), (1.4, 0)])
rot(a, 'tail3', [(0, 0), (0.7, 0), (0.8, 40), (0.9, -20), (1.0, 0)])
ev(a, 0.3, 'JQV-pet-sad')

a = A('adult00toyMouseJumpSecondFailed', 1.2)  # lands on nothing, peeks under its paws and looks round, puzzled
mov(a, 'hip', [(0, (0, -0.05)), (0.15, (0, -0.07)), (0.5, (0, -0.04)), (1.2, (0, 0))])
mov(a, 'pawFN', [(0, (0.06, 0)), (0.3, (0.06, 0)), (0.45, (0.02, 0.06)), (0.7, (0, 0)), (1.2, (0, 0))])
rot(a, 'neck', [(0, -16), (0.45, -28), (0.7, 0), (1.2, 0)])
rot(a, 'head', [(0, 0), (0.7, 14), (1.0, -8), (1.2, 0)])
look(a, [(0, (0, 0)), (0.45, (0, -0.02)), (0.8, (-0.02, 0)), (1.05, (0.02, 0)), (1.2, (0, 0))])
att(a, 'mouth', [(0, 'open'), (0.4, 'o'), (1.0, 'flat'), (1.2, 'smile')])
ears(a, [(0, 0), (0.45, 12), (0.8, -12), (1.2, 0)])

cats = write_motions(
    'cat-special.motion',
    '# What only cats do: each breed\'s special idle, the galaxy cat\'s teleport, and the cats room\'s toys\n'
    '# (fan, chimes, pinata, hiding bush and the toy mouse).\n'
    '# Generated by tools/sheet/pet_motions.py; change that and run it again.\n\n')
# A horse's muzzle hangs far ahead of and below its eyes on its long neck: it comes to the trough's rim while the
# horse stands, so it bows its head over the trough and bends its neck a little more than a cat, its eyes well
# above the rim.
bowl_motions({'adult': ((0.04, -0.03), dict(hip=(0.05, -0.06), body=-16, neck=-16, head=-18)),
              'child': ((0.03, -0.02), dict(hip=(0.04, -0.04), body=-12, neck=-14, head=-16))}, replace=True)
horse_care = write_motions(
    'horse-care.motion',
    '# The horses\' own way of eating and drinking at a trough, in place of every pet\'s.\n'
    '# Generated by tools/sheet/pet_motions.py; change that and run it again.\n\n')
print(len(life), len(care), len(toys), len(face_names), len(cats), len(horse_care))

#!/usr/bin/env python3
# Writes the horses' toy plays: the horse's own half of each play (into horse-toys.motion, which the horse rig
# includes) and the toy's matching half (into <toy>-motions.motion, which each toy rig includes), from one table of
# beats, so that a kick lands on the pad, a nose meets the lantern and a puff comes out of the trumpet at the same
# moment on both sides. Both halves of a play last exactly as long.
# Usage: horse_toy_motions.py assets/rigs
import math, os, sys

RIGS = sys.argv[1]
files = {}


class A:
    def __init__(self, file, name, dur, note):
        self.name, self.dur, self.note, self.lines = name, dur, note, []
        files.setdefault(file, []).append(self)

    def add(self, s):
        # A later line for the same property replaces the earlier one, so a play can refine a shared beat.
        words = s.split()
        if words[0] != 'event':
            self.lines = [l for l in self.lines if l.split()[:2] != words[:2]]
        self.lines.append(s)

    def text(self):
        return f'# {self.note}\nanim {self.name} {fmt(self.dur)}\n' + ''.join('  ' + l + '\n' for l in self.lines)


def fmt(v):
    s = f'{v:.3f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def keys(pairs, curve='smooth'):
    out, last = [], {}
    for t, v in pairs:
        last[round(t, 3)] = v
    for t, v in sorted(last.items()):
        if isinstance(v, tuple):
            out.append(f'{fmt(t)}:{fmt(v[0])},{fmt(v[1])}')
        elif isinstance(v, str):
            out.append(f'{fmt(t)}:{v}')
        else:
            out.append(f'{fmt(t)}:{fmt(v)}')
    return ' '.join(out) + (f' curve={curve}' if curve else '')


def wave(dur, amp, cycles=1, phase=0.0, base=0.0, steps=4):
    n = int(cycles * steps)
    return [(dur * i / n, base + amp * math.sin(2 * math.pi * (i / steps + phase))) for i in range(n + 1)]


def rot(a, bone, pairs, curve='smooth'):
    a.add(f'rotate {bone} {keys(pairs, curve)}')


def mov(a, bone, pairs, curve='smooth'):
    a.add(f'move {bone} {keys(pairs, curve)}')


def scl(a, bone, pairs, curve='smooth'):
    a.add(f'scale {bone} {keys(pairs, curve)}')


def att(a, slot, pairs):
    a.add(f'attach {slot} ' + ' '.join(f'{fmt(t)}:{v}' for t, v in sorted(pairs)))


def alpha(a, slot, pairs, curve='smooth'):
    a.add(f'alpha {slot} {keys(pairs, curve)}')


def ev(a, t, name):
    a.add(f'event {fmt(t)} {name}')


HORSE = 'horse-toys.motion'
FRONT = ('pawFN', 'pawFF')
BACK = ('pawBN', 'pawBF')


def tail_swish(a, amp=14, cycles=2, base=0.0):
    for i, bone in enumerate(('tail1', 'tail2', 'tail3')):
        rot(a, bone, wave(a.dur, amp * (1 + 0.35 * i), cycles, phase=-0.14 * i, base=base if i == 0 else 0))


def breathe(a, cycles=1, amp=0.02):
    scl(a, 'body', [(t, (1 + v * 0.6, 1 + v)) for t, v in wave(a.dur, amp, cycles)])


def blink_happy(a, start=0.0):
    att(a, 'lids', [(start, '-'), (a.dur - 0.5, 'happy'), (a.dur - 0.05, '-')])


# ---------------------------------------------------------------- the kicker
# Each kick: a short wind-up, the back hooves shot back and up into the pad, and a recovery.
KICKS = {1: (2.4, [0.8]), 2: (3.0, [0.8, 1.7]), 3: (2.8, [1.5]), 4: (3.2, [0.8, 1.25, 1.7])}


def spans(times, dur, wind=0.22, rest=0.4):
    # Each beat's wind-up and recovery, shortened where beats follow closely, so that no key overtakes another.
    out = []
    for k, t in enumerate(times):
        before = t - (times[k - 1] if k else 0)
        after = (times[k + 1] if k + 1 < len(times) else dur) - t
        out.append((t, min(wind, before * 0.4), min(rest, after * 0.55)))
    return out


def horse_kicks(a, times):
    body, hip, paw, neck, head = [(0, 0)], [(0, (0, 0))], [(0, (0, 0))], [(0, 0)], [(0, 0)]
    beats = spans(times, a.dur)
    for t, w, r in beats:
        body += [(t - w, 4), (t, -18), (t + r * 0.3, -14), (t + r, 0)]
        hip += [(t - w, (0.01, -0.03)), (t, (0.03, 0.04)), (t + r, (0, 0))]
        paw += [(t - w, (0.02, 0)), (t - w * 0.25, (-0.12, 0.08)), (t, (-0.3, 0.16)), (t + r * 0.3, (-0.26, 0.14)),
                (t + r, (0, 0))]
        neck += [(t - w, 8), (t, -14), (t + r, 0)]
        head += [(t - w, 6), (t, -10), (t + r, 0)]
    end = a.dur
    for track in (body, neck, head):
        track.append((end, 0))
    hip.append((end, (0, 0)))
    paw.append((end, (0, 0)))
    rot(a, 'body', body)
    mov(a, 'hip', hip)
    for bone in BACK:
        mov(a, bone, paw)
    rot(a, 'neck', neck)
    rot(a, 'head', head)
    rot(a, 'tail1', [(0, 0)] + [p for t, w, r in beats for p in ((t - w * 0.5, 10), (t, 40), (t + r, 0))] +
        [(end, 0)])
    ears = [(0, 0)] + [p for t, w, r in beats for p in ((t - w, -18), (t + r, 0))] + [(end, 0)]
    rot(a, 'earB', ears)
    rot(a, 'earF', [(t, -v) for t, v in ears])
    att(a, 'lids', [(0, '-')] + [p for t, w, r in beats for p in ((t - w, 'closed'), (t + r * 0.75, '-'))] +
        [(end - 0.6, 'happy'), (end - 0.1, '-')])
    att(a, 'mouth', [(0, 'smile')] + [p for t, w, r in beats for p in ((t - w, 'flat'), (t, 'open'), (t + r, 'smile'))])
    for t in times:
        ev(a, t, 'JQV-object-toy-kicker-thump')
    ev(a, end - 0.6, 'JQV-horse-happy')


def pad_hits(a, times):
    pad, spring = [(0, 0)], [(0, (1, 1))]
    for t, w, r in spans(times, a.dur, 0.0, 0.82):
        f = r / 0.82
        pad += [(t, 0), (t + 0.1 * f, 24), (t + 0.28 * f, -12), (t + 0.46 * f, 7), (t + 0.64 * f, -3), (t + r, 0)]
        spring += [(t + 0.1 * f, (1.1, 0.88)), (t + 0.28 * f, (0.95, 1.06)), (t + 0.5 * f, (1, 1))]
    pad.append((a.dur, 0))
    spring.append((a.dur, (1, 1)))
    rot(a, 'pad', pad)
    scl(a, 'spring', spring)
    alpha(a, 'pow', [(0, 0)] + [p for t in times for p in ((t - 0.01, 0), (t + 0.02, 1), (t + 0.3, 0))] +
          [(a.dur, 0)])
    scl(a, 'pow', [(0, (0.6, 0.6))] + [p for t in times for p in ((t - 0.01, (0.6, 0.6)), (t + 0.3, (1.3, 1.3)))] +
        [(a.dur, (0.6, 0.6))])
    for t in times:
        ev(a, t + 0.05, 'JQV-object-toy-kicker-boing')


notes = {1: 'one big buck into the pad', 2: 'two bucks, the second harder', 3: 'a look back over the shoulder, '
         'then one mighty buck', 4: 'three quick kicks in a row'}
for i, (dur, times) in KICKS.items():
    a = A(HORSE, f'adult00toyKicker{i}', dur, f'The kicker: {notes[i]}, and a happy toss of the head.')
    horse_kicks(a, times)
    if i == 3:
        rot(a, 'neck', [(0, 0), (0.4, 20), (0.9, 20), (1.28, 8), (1.5, -14), (1.9, 0), (dur, 0)])
        rot(a, 'head', [(0, 0), (0.4, 30), (0.9, 30), (1.28, 6), (1.5, -10), (1.9, 0), (dur, 0)])
    a = A('kicker-motions.motion', f'power{i}', dur, f'The pad takes the horse\'s kicks of "adult00toyKicker{i}".')
    pad_hits(a, times)

for i, (dur, amp, swings) in {1: (0.9, 14, 2), 2: (1.2, 20, 3), 3: (1.0, 8, 4), 4: (1.4, 26, 3)}.items():
    a = A('kicker-motions.motion', f'click{i}', dur, 'A tap wobbles the pad on its spring.')
    pts = [(0, 0)]
    for k in range(swings):
        pts.append((dur * (k + 0.5) / (swings + 1), amp * (1 if k % 2 == 0 else -1) * (1 - k / (swings + 1))))
    pts.append((dur, 0))
    rot(a, 'pad', pts)
    scl(a, 'spring', [(0, (1, 1)), (0.08, (1.08, 0.86)), (0.25, (0.96, 1.08)), (0.45, (1, 1)), (dur, (1, 1))])
    ev(a, 0, 'JQV-object-toy-kicker-boing')

# ---------------------------------------------------------------- the lantern
# The horse stands right of the lantern facing it (left): a nudge tips the lantern away from it, a positive turn.
LANTERN = {1: (2.4, [0.7, 1.45]), 2: (2.8, [1.0])}


def nose_nudges(a, times):
    neck, head, hip = [(0, 0)], [(0, 0)], [(0, (0, 0))]
    for t, w, r in spans(times, a.dur, 0.35, 0.45):
        neck += [(t - w, -10), (t, 14), (t + r, 0)]
        head += [(t - w, -14), (t, 12), (t + r * 0.5, -6), (t + r, 0)]
        hip += [(t - w, (0, 0)), (t, (0.03, 0.01)), (t + r, (0, 0))]
    for track in (neck, head):
        track.append((a.dur, 0))
    hip.append((a.dur, (0, 0)))
    rot(a, 'neck', neck)
    rot(a, 'head', head)
    mov(a, 'hip', hip)
    att(a, 'mouth', [(0, 'smile')] + [p for t in times for p in ((t - 0.1, 'o'), (t + 0.3, 'smile'))])
    att(a, 'lids', [(0, '-')] + [p for t in times for p in ((t - 0.05, 'closed'), (t + 0.25, '-'))] +
        [(a.dur - 0.6, 'happy'), (a.dur - 0.1, '-')])


def paw_taps(a, times):
    body, paw, hip = [(0, 0)], [(0, (0, 0))], [(0, (0, 0))]
    for t, w, r in spans(times, a.dur, 0.5, 0.7):
        body += [(t - w, 8), (t, 22), (t + r, 0)]
        hip += [(t - w, (-0.02, 0)), (t, (-0.03, 0.06)), (t + r, (0, 0))]
        paw += [(t - w, (0, 0.08)), (t - w * 0.3, (0.06, 0.22)), (t, (0.16, 0.3)), (t + r * 0.5, (0.06, 0.14)),
                (t + r, (0, 0))]
    body.append((a.dur, 0))
    paw.append((a.dur, (0, 0)))
    hip.append((a.dur, (0, 0)))
    rot(a, 'body', body)
    mov(a, 'hip', hip)
    mov(a, 'pawFN', paw)
    mov(a, 'pawFF', [(t, (v[0] * 0.5, v[1] * 0.5)) for t, v in paw])
    rot(a, 'head', [(0, 0), (times[0] - 0.3, 10), (times[0] + 0.3, 16), (a.dur - 0.4, 0), (a.dur, 0)])
    att(a, 'mouth', [(0, 'smile'), (times[0] - 0.2, 'open'), (times[0] + 0.6, 'wide'), (a.dur - 0.4, 'smile')])
    att(a, 'lids', [(0, '-'), (times[0] + 0.2, 'happy'), (a.dur - 0.2, '-')])


def lantern_swing(a, times, strength):
    hang, glow = [(0, 0)], [(0, 0.7)]
    for t, w, r in spans(times, a.dur, 0.0, 1.2):
        f = r / 1.2
        hang += [(t, 0), (t + 0.2 * f, strength), (t + 0.5 * f, -strength * 0.6), (t + 0.8 * f, strength * 0.3),
                 (t + r, 0)]
        glow += [(t, 0.8), (t + 0.15, 1), (t + r, 0.8)]
    hang.append((a.dur, 0))
    glow.append((a.dur, 0.7))
    rot(a, 'hang', hang)
    rot(a, 'tassel', [(t, -v * 0.8) for t, v in hang])
    alpha(a, 'glow', glow)
    scl(a, 'glow', [(0, (1, 1))] + [p for t in times for p in ((t, (1, 1)), (t + 0.2, (1.3, 1.3)), (t + 0.9, (1, 1)))] +
        [(a.dur, (1, 1))])
    for t in times:
        ev(a, t, 'JQV-object-toy-lantern-chime')


a = A(HORSE, 'adult00toyLantern1', LANTERN[1][0], 'The lantern: two nudges with the nose, eyes shut in the glow.')
nose_nudges(a, LANTERN[1][1])
tail_swish(a, 10, 2)
a = A(HORSE, 'adult00toyLantern2', LANTERN[2][0], 'The lantern: rears up a little and taps it with a front hoof, '
      'then laughs as it swings.')
paw_taps(a, LANTERN[2][1])
tail_swish(a, 16, 3)
ev(a, LANTERN[2][1][0] + 0.5, 'JQV-horse-happy')
for i, (dur, times) in LANTERN.items():
    a = A('lantern-motions.motion', f'lantern{i}', dur, f'Swings from the touches of "adult00toyLantern{i}".')
    lantern_swing(a, times, 16 if i == 1 else 26)
a = A('lantern-motions.motion', 'lanternClick', 0.9, 'A tap flares the glow and jiggles the lantern.')
rot(a, 'hang', [(0, 0), (0.15, 8), (0.35, -6), (0.55, 3), (0.9, 0)])
alpha(a, 'glow', [(0, 0.8), (0.12, 1), (0.9, 0.8)])
scl(a, 'glow', [(0, (1, 1)), (0.15, (1.4, 1.4)), (0.9, (1, 1))])
scl(a, 'lantern', [(0, (1, 1)), (0.1, (1.08, 0.94)), (0.3, (0.97, 1.04)), (0.5, (1, 1)), (0.9, (1, 1))])
ev(a, 0, 'JQV-object-toy-lantern-chime')

# ---------------------------------------------------------------- the massager
# The brushes come down at `down`, scrub until `up` and rise again; the horse wriggles with pleasure meanwhile.
MASSAGE = {1: (3.0, 0.5, 2.4), 2: (3.0, 0.4, 2.3), 3: (3.4, 0.5, 2.8)}


def brushes(a, down, up, spin):
    for side, sign in (('L', 1), ('R', -1)):
        mov(a, f'arm{side}', [(0, (0, 0)), (down, (0, -0.26)), (up, (0, -0.26)), (up + 0.4, (0, 0)), (a.dur, (0, 0))])
        rot(a, f'brush{side}', [(0, 0), (down, sign * 90), (up, sign * spin), (a.dur, sign * (spin + 120))],
            'linear')
    for k, t0 in enumerate((down + 0.3, down + 0.7, down + 1.1)):
        n = k + 1
        alpha(a, f'bubble{n}', [(0, 0), (t0, 0), (t0 + 0.2, 1), (t0 + 0.9, 0), (a.dur, 0)])
        mov(a, f'bubble{n}', [(0, (0, 0)), (t0, (0, 0)), (t0 + 0.9, (0.06 * (k - 1), 0.4)), (a.dur, (0, 0.4))])
    ev(a, down, 'JQV-object-toy-massager-whirr')


def bliss(a, down, up, style):
    wig = [(down + (up - down) * k / 8, (4 if k % 2 else -4) * (1 if style != 3 else 1.6)) for k in range(9)]
    rot(a, 'body', [(0, 0), (down, 0)] + wig + [(up + 0.3, 0), (a.dur, 0)])
    breathe(a, 2, 0.03)
    att(a, 'lids', [(0, '-'), (down + 0.1, 'closed'), (up + 0.2, 'happy'), (a.dur - 0.1, '-')])
    att(a, 'mouth', [(0, 'smile'), (down + 0.2, 'open'), (up + 0.2, 'smile')])
    if style == 1:
        rot(a, 'neck', [(0, 0), (down, 12), (up, 12), (up + 0.4, 0), (a.dur, 0)])
        rot(a, 'head', [(0, 0), (down, 16), (up, 16), (up + 0.4, 0), (a.dur, 0)])
    elif style == 2:
        mov(a, 'pawBN', [(0, (0, 0)), (down + 0.3, (0, 0)), (down + 0.6, (-0.04, 0.1)), (down + 0.9, (0, 0)),
                         (down + 1.2, (-0.04, 0.1)), (down + 1.5, (0, 0)), (a.dur, (0, 0))])
        rot(a, 'head', [(0, 0), (down, -8)] + [(down + 0.25 * k, -8 + (10 if k % 2 else 0)) for k in range(1, 7)] +
            [(up + 0.3, 0), (a.dur, 0)])
        ev(a, down + 0.6, 'JQV-horse-happy')
    else:
        mov(a, 'hip', [(0, (0, 0)), (down, (0, -0.04)), (up, (0, -0.04)), (up + 0.3, (0, 0.03)), (up + 0.5, (0, 0)),
                       (a.dur, (0, 0))])
        for paw in FRONT:
            mov(a, paw, [(0, (0, 0)), (down, (0.06, 0)), (up, (0.06, 0)), (up + 0.4, (0, 0)), (a.dur, (0, 0))])
        rot(a, 'neck', [(0, 0), (down, -16), (up, -16), (up + 0.4, 6), (a.dur, 0)])
    rot(a, 'earB', [(0, 0), (down, 20), (up, 20), (up + 0.3, 0), (a.dur, 0)])
    rot(a, 'earF', [(0, 0), (down, -20), (up, -20), (up + 0.3, 0), (a.dur, 0)])
    tail_swish(a, 12, 3)
    ev(a, up + 0.2, 'JQV-pet-purr')


notes = {1: 'leans its head into the brushes, eyes shut', 2: 'giggles and kicks a back hoof as they tickle',
         3: 'sinks down under them, stretching its front legs, then springs up'}
for i, (dur, down, up) in MASSAGE.items():
    a = A(HORSE, f'adult00toyMassager{i}', dur, f'The massager: {notes[i]}.')
    bliss(a, down, up, i)
    a = A('massager-motions.motion', f'massager{i}', dur, f'Scrubs the horse of "adult00toyMassager{i}".')
    brushes(a, down, up, 900 if i != 3 else 1080)
a = A('massager-motions.motion', 'click', 1.0, 'A tap spins the brushes for a moment.')
for side, sign in (('L', 1), ('R', -1)):
    rot(a, f'brush{side}', [(0, 0), (1.0, sign * 540)], 'out')
    mov(a, f'arm{side}', [(0, (0, 0)), (0.2, (0, -0.06)), (0.6, (0, 0.02)), (1.0, (0, 0))])
scl(a, 'beam', [(0, (1, 1)), (0.1, (1.03, 0.95)), (0.3, (0.98, 1.03)), (1.0, (1, 1))])
ev(a, 0, 'JQV-object-toy-massager-whirr')

# ---------------------------------------------------------------- the trumpet
# The tunes' toots; the horn jumps and a note puffs out of the bell on each.
TRUMPET = {1: (3.0, [0.6, 1.0, 1.4, 2.0]), 2: (3.4, [0.5, 0.8, 1.1, 1.6, 2.1, 2.5])}
HELD = (0.1, 0.14)  # where a grown horse holds the horn: a little towards it and up, off the stand


def notes_out(a, times):
    for k in range(3):
        mine = [t for j, t in enumerate(times) if j % 3 == k]
        if not mine:
            continue
        n = k + 1
        alpha(a, f'note{n}', [(0, 0)] + [p for t in mine for p in ((t - 0.01, 0), (t + 0.05, 1), (t + 0.55, 0))] +
              [(a.dur, 0)])
        mov(a, f'note{n}', [(0, (0, 0))] + [p for t in mine for p in ((t - 0.01, (0, 0)),
                                                                       (t + 0.55, (-0.25 - 0.08 * k, 0.3 + 0.1 * k)))] +
            [(a.dur, (0, 0))])


def horn_tune(a, times, held):
    lift = [(0, (0, 0))]
    tilt = [(0, 0)]
    if held:
        lift += [(0.3, HELD), (a.dur * 0.93, HELD), (a.dur, (0, 0))]
        tilt += [(0.3, -12), (a.dur * 0.93, -12), (a.dur, 0)]
    else:
        lift.append((a.dur, (0, 0)))
        tilt.append((a.dur, 0))
    for t, w, r in spans(times, a.dur, 0.0, 0.3):
        tilt += [(t, tilt[-1][1] if tilt[-1][0] < t else -12 if held else 0)]
        tilt += [(t + r * 0.4, (-20 if held else -6)), (t + r, (-12 if held else 0))]
    mov(a, 'horn', lift)
    rot(a, 'horn', tilt)
    scl(a, 'horn', [(0, (1, 1))] + [p for t in times for p in ((t, (1, 1)), (t + 0.08, (1.06, 1.1)), (t + 0.25, (1, 1)))] +
        [(a.dur, (1, 1))])
    notes_out(a, times)
    for k, t in enumerate(times):
        ev(a, t, 'JQV-object-toy-trumpet-' + ('low', 'mid', 'high')[k % 3])


def horse_blows(a, times, child):
    # The foal bends down to the horn on the stand; the grown horse lifts its head with the horn in its mouth.
    low = -18 if child else 6
    rot(a, 'neck', [(0, 0), (0.3, low), (a.dur - 0.3, low), (a.dur, 0)])
    rot(a, 'head', [(0, 0), (0.3, low * 0.6)] + [p for t in times for p in ((t, low * 0.6), (t + 0.12, low * 0.6 + 8),
                                                                             (t + 0.3, low * 0.6))] +
        [(a.dur - 0.3, low * 0.6), (a.dur, 0)])
    scl(a, 'head', [(0, (1, 1))] + [p for t in times for p in ((t - 0.05, (1, 1)), (t + 0.08, (1.07, 1.05)),
                                                                (t + 0.25, (1, 1)))] + [(a.dur, (1, 1))])
    mov(a, 'hip', [(0, (0, 0))] + [p for t in times for p in ((t, (0, 0)), (t + 0.1, (0, 0.02)), (t + 0.25, (0, 0)))] +
        [(a.dur, (0, 0))])
    att(a, 'mouth', [(0, 'smile'), (0.3, 'o')] + [p for t in times for p in ((t, 'o'), (t + 0.1, 'wide'), (t + 0.25, 'o'))] +
        [(a.dur - 0.3, 'smile')])
    att(a, 'lids', [(0, '-'), (0.35, 'closed'), (a.dur - 0.4, 'happy'), (a.dur - 0.05, '-')])
    rot(a, 'earB', [(0, 0)] + [p for t in times for p in ((t, 0), (t + 0.1, -14), (t + 0.3, 0))] + [(a.dur, 0)])
    rot(a, 'earF', [(0, 0)] + [p for t in times for p in ((t, 0), (t + 0.1, 14), (t + 0.3, 0))] + [(a.dur, 0)])
    tail_swish(a, 12, len(times) // 2 + 1)


for i, (dur, times) in TRUMPET.items():
    for stage in ('child', 'adult'):
        a = A(HORSE, f'{stage}00toyTrumpet{i}', dur, f'The trumpet: tune {i}, '
              + ('bent down to the horn on its stand.' if stage == 'child' else 'the horn lifted in its mouth.'))
        horse_blows(a, times, stage == 'child')
        a = A('trumpet-motions.motion', f'{stage}Trumpet{i}', dur, f'Tune {i} as "{stage}00toyTrumpet{i}" blows it'
              + (' where it rests.' if stage == 'child' else ', held up at the horse\'s mouth.'))
        horn_tune(a, times, stage == 'adult')
for i, times in {1: [0.1, 0.5], 2: [0.1, 0.35, 0.6], 3: [0.1, 0.7], 4: [0.1, 0.3, 0.5, 0.9]}.items():
    a = A('trumpet-motions.motion', f'click{i}', times[-1] + 0.6, 'A tap toots a little tune by itself.')
    horn_tune(a, times, False)

# ---------------------------------------------------------------- the ice machine
ICE = 3.2
FLAVOURS = ('ffb0d0', 'fff1c8', 'a8e6ff', 'c8f0a0', 'e0c0ff')  # strawberry, vanilla, mint, apple, blueberry
MOUTH = {'child': (0.42, 0.2), 'adult': (0.5, 0.34)}  # where the cone waits, from its place in the dome
LICKS = [1.1, 1.5, 1.9, 2.3]


def serve(a, stage, flavour):
    x, y = MOUTH[stage]
    mov(a, 'cone', [(0, (0, -0.1)), (0.3, (0, -0.1)), (0.7, (0, 0.28)), (1.0, (x, y)), (2.5, (x, y)),
                    (2.85, (0, 0.28)), (3.05, (0, -0.1)), (ICE, (0, -0.1))])
    rot(a, 'cone', [(0, 0), (0.7, 0), (1.0, -12), (2.5, -12), (2.85, 0), (ICE, 0)])
    a.add(f'color scoop 0:{FLAVOURS[flavour]}ff')
    # Each lick takes a bite out of the scoop.
    scl(a, 'scoop', [(0, (1, 1))] + [p for k, t in enumerate(LICKS) for p in ((t, (1 - 0.12 * k, 1 - 0.12 * k)),
                                                                               (t + 0.1, (1 - 0.12 * (k + 1), 0.9 - 0.12 * k)))] +
        [(2.6, (0.5, 0.5)), (ICE, (1, 1))])
    rot(a, 'canopy', [(0, 0), (0.5, 6), (1.0, -4), (1.5, 3), (ICE, 0)])
    scl(a, 'dome', [(0, (1, 1)), (0.3, (1.05, 0.93)), (0.6, (0.97, 1.05)), (0.9, (1, 1)), (ICE, (1, 1))])
    ev(a, 0.3, 'JQV-object-toy-icemachine-serve')


def horse_licks(a, child):
    low = -12 if child else -4
    rot(a, 'neck', [(0, 0), (0.9, 0), (1.05, low)] + [p for t in LICKS for p in ((t, low), (t + 0.1, low - 6),
                                                                                  (t + 0.2, low))] +
        [(2.5, low), (2.8, 0), (a.dur, 0)])
    rot(a, 'head', [(0, 0), (0.6, 14), (1.05, low)] + [p for t in LICKS for p in ((t, low), (t + 0.1, low - 8),
                                                                                   (t + 0.2, low))] +
        [(2.5, low), (2.8, 4), (a.dur, 0)])
    att(a, 'mouth', [(0, 'smile'), (0.6, 'o')] + [p for t in LICKS for p in ((t, 'open'), (t + 0.15, 'chew'))] +
        [(2.6, 'wide'), (a.dur - 0.2, 'smile')])
    att(a, 'lids', [(0, '-'), (0.6, 'happy'), (1.05, 'closed'), (2.6, 'happy'), (a.dur - 0.05, '-')])
    mov(a, 'pupils', [(0, (0, 0)), (0.5, (-0.01, 0.02)), (1.0, (0, 0)), (a.dur, (0, 0))])
    for t in LICKS:
        ev(a, t, 'JQV-pet-eat')
    ev(a, 2.6, 'JQV-horse-happy')


for stage in ('child', 'adult'):
    for i in (1, 2):
        dur = ICE if i == 1 else ICE - 0.2
        a = A(HORSE, f'{stage}00toyIceMachine{i}', dur, 'The ice machine: licks the treat four times and ' +
              ('hops with joy.' if i == 1 else 'smacks its lips.'))
        horse_licks(a, stage == 'child')
        if i == 1:
            mov(a, 'hip', [(0, (0, 0)), (2.6, (0, 0)), (2.75, (0, -0.03)), (2.9, (0, 0.08)), (3.05, (0, 0)),
                           (a.dur, (0, 0))])
            for paw in FRONT + BACK:
                mov(a, paw, [(0, (0, 0)), (2.75, (0, 0)), (2.9, (0, 0.06)), (3.05, (0, 0)), (a.dur, (0, 0))])
        tail_swish(a, 14, 3)
    for i in range(1, 6):
        a = A('icemachine-motions.motion', f'{stage}IceMachine{i}', ICE, f'Serves a {stage} horse flavour {i}.')
        serve(a, stage, i - 1)
a = A('icemachine-motions.motion', 'idle1', 2.0, 'The dome bobs and the parasol sways.')
scl(a, 'dome', [(0, (1, 1)), (0.5, (1.02, 0.97)), (1.0, (1, 1)), (1.5, (0.98, 1.02)), (2.0, (1, 1))])
rot(a, 'canopy', [(0, 0), (0.5, 3), (1.0, 0), (1.5, -3), (2.0, 0)])
mov(a, 'cone', [(0, (0, -0.1)), (2.0, (0, -0.1))])
a = A('icemachine-motions.motion', 'idle2', 2.4, 'The wheels wiggle and the cart rocks on them.')
rot(a, 'wheelL', [(0, 0), (0.6, 20), (1.2, 0), (1.8, -20), (2.4, 0)])
rot(a, 'wheelR', [(0, 0), (0.6, 20), (1.2, 0), (1.8, -20), (2.4, 0)])
rot(a, 'cart', [(0, 0), (0.6, 1.5), (1.2, 0), (1.8, -1.5), (2.4, 0)])
mov(a, 'cone', [(0, (0, -0.1)), (2.4, (0, -0.1))])
a = A('icemachine-motions.motion', 'click', 0.8, 'A tap rattles the cart and pops the cone up for a peek.')
mov(a, 'cart', [(0, (0, 0)), (0.1, (0, 0.04)), (0.2, (0, 0)), (0.3, (0, 0.03)), (0.4, (0, 0)), (0.8, (0, 0))])
mov(a, 'cone', [(0, (0, -0.1)), (0.2, (0, 0.12)), (0.5, (0, 0.12)), (0.8, (0, -0.1))])
rot(a, 'canopy', [(0, 0), (0.15, 8), (0.35, -6), (0.55, 3), (0.8, 0)])
ev(a, 0, 'JQV-object-toy-icemachine-rattle')

# ---------------------------------------------------------------- the balloon machine
BALLOON_PLAY = 2.8
SEQUENCE_SPAWN = 0.35
POP = 2.0
AIM = {1: -24, 2: 0, 3: 24}  # the nozzle's turn: towards the horse (on the right), straight up, away

a = A(HORSE, 'adult00toyBalloonMachineIdle', 1.6, 'The balloon machine: waits by it, looking up at the balloons, '
      'head tilted, ears pricked.')
rot(a, 'neck', [(0, 0), (0.4, 14), (1.2, 14), (1.6, 0)])
rot(a, 'head', [(0, 0), (0.4, 18), (0.8, 26), (1.2, 18), (1.6, 0)])
mov(a, 'pupils', [(0, (0, 0)), (0.4, (0.01, 0.025)), (1.2, (0.01, 0.025)), (1.6, (0, 0))])
rot(a, 'earB', [(0, 0), (0.4, -16), (1.2, -16), (1.6, 0)])
rot(a, 'earF', [(0, 0), (0.4, 16), (1.2, 16), (1.6, 0)])
att(a, 'mouth', [(0, 'smile'), (0.5, 'o'), (1.2, 'smile')])
att(a, 'lids', [(0, '-'), (0.9, 'closed'), (1.0, '-')])
tail_swish(a, 12, 2)
breathe(a)

for i in (1, 2, 3):
    a = A(HORSE, f'adult00toyBalloonMachine{i}', BALLOON_PLAY, 'The balloon machine: watches the special balloon '
          'fill, rears up and boops it with its nose till it bursts, and lands laughing.')
    reach = 20 if i != 3 else 10
    rot(a, 'body', [(0, 0), (1.4, 0), (1.7, -6), (POP, reach), (2.3, 0), (BALLOON_PLAY, 0)])
    mov(a, 'hip', [(0, (0, 0)), (1.4, (0, 0)), (1.7, (0, -0.04)), (POP, (-0.03, 0.08)), (2.3, (0, -0.02)),
                   (2.45, (0, 0)), (BALLOON_PLAY, (0, 0))])
    for paw in FRONT:
        mov(a, paw, [(0, (0, 0)), (1.7, (0, 0)), (POP, (0.06, 0.26)), (2.3, (0, 0)), (BALLOON_PLAY, (0, 0))])
    rot(a, 'neck', [(0, 0), (0.5, 16), (1.4, 16), (POP, 24 - 6 * i), (2.3, 0), (BALLOON_PLAY, 0)])
    rot(a, 'head', [(0, 0), (0.5, 20), (1.4, 22), (POP, 10), (2.3, -6), (2.6, 0), (BALLOON_PLAY, 0)])
    att(a, 'mouth', [(0, 'smile'), (0.5, 'o'), (1.7, 'flat'), (POP, 'o'), (2.15, 'wide'), (2.7, 'smile')])
    att(a, 'lids', [(0, '-'), (POP - 0.05, 'closed'), (2.15, 'happy'), (2.75, '-')])
    rot(a, 'earB', [(0, 0), (0.5, -14), (POP, -24), (2.15, 12), (BALLOON_PLAY, 0)])
    rot(a, 'earF', [(0, 0), (0.5, 14), (POP, 24), (2.15, -12), (BALLOON_PLAY, 0)])
    tail_swish(a, 14, 3)
    ev(a, 1.7, 'JQV-pet-jump')
    ev(a, 2.3, 'JQV-pet-land')
    ev(a, 2.2, 'JQV-horse-happy')
    m = A('balloonmachine-motions.motion', f'direction{i}', BALLOON_PLAY, f'Aims and fills the special balloon of '
          f'"adult00toyBalloonMachine{i}", and bursts it as the horse boops it.')
    rot(m, 'nozzle', [(0, 0), (0.3, AIM[i]), (POP + 0.2, AIM[i]), (2.6, 0), (BALLOON_PLAY, 0)])
    scl(m, 'nozzle', [(0, (1, 1)), (SEQUENCE_SPAWN, (1.12, 0.9)), (0.5, (0.95, 1.06)), (0.7, (1, 1)),
                      (BALLOON_PLAY, (1, 1))])
    scl(m, 'body', [(0, (1, 1)), (SEQUENCE_SPAWN, (1.04, 0.96)), (0.6, (1, 1)), (POP, (1, 1)), (POP + 0.1, (0.96, 1.04)),
                    (POP + 0.3, (1, 1)), (BALLOON_PLAY, (1, 1))])
    ev(m, SEQUENCE_SPAWN, 'sequenceSpawn')
    ev(m, POP, 'pop')
    ev(m, SEQUENCE_SPAWN, 'JQV-object-toy-balloonmachine-puff')

a = A('balloonmachine-motions.motion', 'shoot', 1.1, 'Puffs a balloon out of the nozzle ("spawn").')
scl(a, 'nozzle', [(0, (1, 1)), (0.25, (0.9, 1.08)), (0.35, (1.14, 0.88)), (0.55, (0.96, 1.05)), (0.8, (1, 1)),
                  (1.1, (1, 1))])
scl(a, 'body', [(0, (1, 1)), (0.25, (1.03, 0.97)), (0.4, (0.98, 1.03)), (0.7, (1, 1)), (1.1, (1, 1))])
rot(a, 'nozzle', [(0, 0), (0.35, -4), (0.7, 3), (1.1, 0)])
ev(a, 0.35, 'spawn')
ev(a, 0.35, 'JQV-object-toy-balloonmachine-puff')
a = A('balloonmachine-motions.motion', 'button', 0.4, 'The button goes down and springs up again.')
scl(a, 'button', [(0, (1, 1)), (0.08, (0.6, 1.1)), (0.25, (1.1, 0.95)), (0.4, (1, 1))])

# ---------------------------------------------------------------- write
HEADERS = {
    HORSE: '# The horses\' own halves of their toy plays. Generated by tools/sheet/horse_toy_motions.py; change that\n'
           '# and run it again.\n\n',
}
for file, anims in files.items():
    with open(os.path.join(RIGS, file), 'w') as f:
        f.write(HEADERS.get(file, f'# The toy\'s half of the horses\' plays. Generated by '
                                  f'tools/sheet/horse_toy_motions.py; change that\n# and run it again.\n\n'))
        for a in anims:
            f.write(a.text() + '\n')
print(sum(len(v) for v in files.values()), 'toy motions')

# What the pet picture scripts share: colour shades and a small SVG writer whose gradients are lit from the upper left.
# The scripts import it from beside themselves.


def rgb(h):
    h = h.lstrip('#')
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def hexc(c):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc([a[i] + (b[i] - a[i]) * t for i in range(3)])


def light(c, t=0.35):
    return mix(c, '#ffffff', t)


def dark(c, t=0.5):
    # A dark shade of the colour itself: darker and a little more saturated, never black.
    r, g, b = rgb(c)
    m = max(r, g, b, 1)
    sat = [v + (v - m) * 0.25 for v in (r, g, b)]
    return hexc([v * (1 - t) for v in sat])


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def gid(self):
        self.n += 1
        return 'g%d' % self.n

    def lit(self, c, cx=0.32, cy=0.25, r=0.85, hi=0.4, lo=0.12):
        i = self.gid()
        self.defs.append(
            f'<radialGradient id="{i}" cx="{cx}" cy="{cy}" r="{r}" fx="{cx}" fy="{cy}">'
            f'<stop offset="0" stop-color="{light(c, hi)}"/><stop offset="0.55" stop-color="{c}"/>'
            f'<stop offset="1" stop-color="{dark(c, lo)}"/></radialGradient>')
        return f'url(#{i})'

    def clip(self, shape):
        i = self.gid()
        self.defs.append(f'<clipPath id="{i}">{shape}</clipPath>')
        return i

    def add(self, s):
        self.body.append(s)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"><defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>\n')


def filled(svg, d, color, extra='', stroke=True, gl=None, width=5, line=None):
    """A path lit from the upper left, with extra shapes clipped inside it and its outline, in a dark shade of its
    own colour unless `line` names another, on top."""
    svg.add(f'<path d="{d}" fill="{svg.lit(color, **(gl or {}))}"/>')
    if extra:
        c = svg.clip(f'<path d="{d}"/>')
        svg.add(f'<g clip-path="url(#{c})">{extra}</g>')
    if stroke and width:
        svg.add(f'<path d="{d}" fill="none" stroke="{line or dark(color)}" stroke-width="{width}" '
                f'stroke-linejoin="round"/>')

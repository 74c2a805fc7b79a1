#!/usr/bin/python3
"""Writes guard_sweep_values.inc: random admissible points of the Bessel-family
calculators with mpmath's values, for the sweep of the rounding guard.

For each of the eight functions (calx02 Jv and Nv, calx03 Hv(1) and Hv(2),
calx05 Iv and Kv, calx12 Jv and Ev) 100 points: the order uniform on
[-100, 100] or, for half of them, on [-10, 10]; Re z spread over the whole
range with a decade-uniform share down to 1e-3 of its top; Im z uniform on
[-100, 100] or on [-10, 10]. The inputs are the doubles printed with 17
digits, the values mpmath's at 30 digits and more (the cancellation of J and
N in the Hankel functions), written with 15 significant
digits. Run with /usr/bin/python3 from this folder.
"""
import random

import mpmath as mp

from result_text import c_double, c_string, header

mp.mp.dps = 30

# (calculator, choice, top of Re z, function)
FUNCTIONS = [
    (2, 0, 1000, mp.besselj),
    (2, 1, 1000, mp.bessely),
    (3, 0, 1000, mp.hankel1),
    (3, 1, 1000, mp.hankel2),
    (5, 0, 100, mp.besseli),
    (5, 1, 100, mp.besselk),
    (12, 0, 1000, mp.angerj),
    (12, 1, 1000, mp.webere),
]
POINTS = 100


def spread(rng, top):
    if rng.random() < 0.5:
        return rng.uniform(0, top)
    return top * 10 ** (-3 * rng.random())


def point(rng, top):
    wide = rng.random() < 0.5
    v = rng.uniform(-100, 100) if wide else rng.uniform(-10, 10)
    x = spread(rng, top)
    y = rng.uniform(-100, 100) if rng.random() < 0.5 else rng.uniform(-10, 10)
    return float(repr(v)), float(repr(x)), float(repr(y))


def number(value):
    return c_string(mp.nstr(value, 15, min_fixed=1, max_fixed=0))


def main():
    rng = random.Random(20261212)
    lines = []
    for calc, choice, top, function in FUNCTIONS:
        for _ in range(POINTS):
            v, x, y = point(rng, top)
            # Hv of the decaying kind is J +- iN cancelling by e^-2|Im z|.
            with mp.workdps(30 + int(abs(y)) + int(abs(v))):
                value = mp.mpc(function(mp.mpf(v), mp.mpc(x, y)))
            lines.append("    {%d, %d, %s, %s, %s, %s, %s}," % (
                calc, choice, c_double(v), c_double(x), c_double(y),
                number(value.real), number(value.imag)))
    with open("guard_sweep_values.inc", "w") as out:
        out.write(header("generate_guard_sweep.py"))
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reference values of the Hurwitz zeta calculator (calx06): zeta(s, a) and
its derivative in s from mpmath, at the special points, the closed forms of
s = 0, near the pole s = 1, on the real and imaginary axes, on the edges of
0 <= Re s <= 100, -100 <= Im s <= 100, 0 < a <= 10, at results far beyond
the range of a double (a^-100 with a = 1e-7) and of the extended format
(a = 1e-60, where the first term alone is shown), and at random points.
Writes zeta_values.inc beside this script.

Tolerance of a part, from the error sources of the summation:
- the corrections stop at 1e-12 of the first one, R = |s|/12 (N+a)^(-Re s-1)
  (times |1/s - ln(N+a)| for the derivative), N = 64: 1e-11 R;
- the angles tau ln(n+a) are rounded to doubles (about 1e-16 of them):
  5e-14 (1 + |tau ln(n+a)|) times each direct term's modulus;
- extended rounding, 1e-15 of |value|, and the rounding of the base-10
  logarithm handed to the formatter, 1e-15 (1 + |log10 part|) of the part.
At s = 0 the closed forms: 1/2 - a exactly, ln G(a) - ln(2 pi)/2 to 1e-14.
An exact zero part must show the zero text.
"""

import os
import random

from mpmath import mp, mpc, mpf, log, zeta

from result_text import c_double, c_part, header

mp.dps = 40
N = 64

NAMED = [
    ("Z(2,1) = pi^2/6", 0, 1, 2, 0),
    ("Z(2+3i,1)", 0, 1, 2, 3),
    ("dZ(2+3i,1)", 1, 1, 2, 3),
    ("Z(0,1/2) = 0", 0, 0.5, 0, 0),
    ("Z(0,1) = -1/2", 0, 1, 0, 0),
    ("Z(0,10) = -9.5", 0, 10, 0, 0),
    ("Z(0,a) = 1/2 - a", 0, 0.3, 0, 0),
    ("dZ(0,1) = -ln(2 pi)/2", 1, 1, 0, 0),
    ("dZ(0,2) = -ln(2 pi)/2", 1, 2, 0, 0),
    ("dZ(0,1/2) = -ln(2)/2", 1, 0.5, 0, 0),
    ("dZ(0,10) = ln 9! - ln(2 pi)/2", 1, 10, 0, 0),
    ("dZ(0,a), a = 1e-7", 1, 1e-7, 0, 0),
    ("near the pole: z = 1 + 0.001i", 0, 1, 1, 0.001),
    ("near the pole: dZ at 1 + 0.001i", 1, 1, 1, 0.001),
    ("near the pole: z = 1 - 1e-6 i", 0, 2.5, 1, -1e-6),
    ("real axis left of the pole", 0, 1, 0.5, 0),
    ("real axis left of the pole, dZ", 1, 0.7, 0.25, 0),
    ("real axis right of the pole", 0, 0.3, 1.5, 0),
    ("real axis, dZ", 1, 3.25, 3.5, 0),
    ("imaginary axis, Im z = 1", 0, 1, 0, 1),
    ("imaginary axis, Im z = -100", 0, 1, 0, -100),
    ("imaginary axis, dZ, Im z = 100", 1, 10, 0, 100),
    ("imaginary axis, dZ, Im z = 0.001", 1, 0.5, 0, 0.001),
    ("Re z = 100, a = 10 (10^-100)", 0, 10, 100, 0),
    ("Re z = 100, a = 10, Im z = 100", 0, 10, 100, 100),
    ("Re z = 100, a = 10, dZ, Im z = -100", 1, 10, 100, -100),
    ("a = 1e-7, Re z = 100: 10^700", 0, 1e-7, 100, 0),
    ("a = 1e-7, Re z = 100, dZ: beyond double", 1, 1e-7, 100, -100),
    ("a = 1e-7, Re z = 100, Im z = 100", 0, 1e-7, 100, 100),
    ("corner Re z = 0, Im z = 100, a = 1e-7", 0, 1e-7, 0, 100),
    ("corner Re z = 100, Im z = 100, a = 1e-7, dZ", 1, 1e-7, 100, 100),
    ("Re z = 1, Im z = 100", 1, 1, 1, 100),
    ("a = 10, Re z = 2", 0, 10, 2, 0),
    ("a = 1e-47: the sum next to the extended range's end", 1, 1e-47, 100, 7),
    ("a = 1e-48: the first term alone, next to the range's end", 1, 1e-48, 100, 7),
    ("a = 1e-60: 10^6000, beyond the extended range", 0, 1e-60, 100, 50),
    ("a = 1e-60, dZ: beyond the extended range", 1, 1e-60, 100, -50),
    ("smallest double a, Re z = 20", 0, 5e-324, 20, 0),
    ("smallest double a, Re z = 100, dZ", 1, 5e-324, 100, 100),
    ("first derivative correction near zero: Re z = 1/ln(65)", 1, 1, 0.2395, 0),
]


def tolerances(choice, a, x, y, value):
    if x == 0 and y == 0:
        # closed forms: 1/2 - a is exact; ln G(a) from the rational
        # approximation is good to about 1e-15
        return [mpf("1e-14") if choice else 0, 0]
    s = mpc(x, y)
    L = log(N + a)
    R = abs(s) / 12 * (N + a) ** (-x - 1)
    if choice == 1:
        R *= abs(1 / s - L)
    direct = sum(abs((n + a) ** (-s)) * (1 + abs(y * log(n + a)))
                 * ((1 + abs(log(n + a))) if choice else 1) for n in range(N + 1))
    absolute = (mpf("1e-11") * R + mpf("5e-14") * direct
                + mpf("1e-15") * abs(value))
    return [absolute + mpf("1e-15") * (1 + abs(log(abs(p), 10))) * abs(p) if p != 0 else absolute
            for p in (value.real, value.imag)]


def main():
    random.seed(6)
    cases = list(NAMED)
    for choice in (0, 1):
        for i in range(36):
            a = random.choice([round(random.uniform(0.01, 10), 6), round(10 ** random.uniform(-7, 1), 9)])
            x = round(random.uniform(0, 100) if i % 3 else random.uniform(0, 4), 6)
            y = 0.0 if i % 6 == 0 else round(random.uniform(-100, 100), 6)
            cases.append(("random", choice, a, x, y))

    lines = [header(os.path.basename(__file__))]
    lines.append("// {what, choice, a, Re z, Im z, {Re: rounded, low, high}, {Im: ...}}\n")
    for what, choice, a, x, y in cases:
        a, x, y = float(a), float(x), float(y)
        value = mpc(zeta(mpc(x, y), a, choice))
        if y == 0:
            value = mpc(value.real, 0)
        tol_re, tol_im = tolerances(choice, a, x, y, value)
        if y == 0:
            tol_im = 0
        lines.append('{"%s", %d, %s, %s, %s, %s, %s},\n' % (
            what, choice, c_double(a), c_double(x), c_double(y),
            c_part(value.real, tol_re), c_part(value.imag, tol_im)))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "zeta_values.inc"), "w") as f:
        f.writelines(lines)


main()

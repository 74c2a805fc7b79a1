#!/usr/bin/python3
"""Reference values of the exponential integrals calculator (calx14), from
mpmath. Writes expint_values.inc beside this script.

Two tables:
- exact: Ei(-z) = -E1(z) and Ei_bar(z) = gamma + ln z + z 2F2(1,1;2,2;z) at
  the special points, near the origin, on the edges of 0 < Re z <= 1000,
  -500 <= Im z <= 500, at results beyond the range of a double (10^-438,
  10^431), at points of each method (power series, continued fraction,
  certified grid) and at random points. The tolerance of a part is one unit
  of its seventh digit: the shown text is the correctly rounded value or
  its neighbour.
- grid: the trapezoidal sums of Ei_bar(z) as the calculator takes them
  (same grid, same weights), done in 20-digit arithmetic, at points where
  the calculator certifies its grid and shows it: there its texts are
  these sums correctly rounded, up to 1e-12 of the terms added.
"""

import math
import os
import random

from mpmath import mp, mpc, mpf, cos, e1, euler, exp, floor, hyp2f2, log, log10, sin

from result_text import c_double, c_part, header

mp.dps = 30


def eibar_steps(y):
    return max(100000, min(400000, (math.floor(abs(y)) + 1) * 1000))


def exact(choice, x, y):
    z = mpc(x, y)
    if choice == 0:
        return -e1(z)
    return euler + log(z) + z * hyp2f2(1, 1, 2, 2, z)


def format_tolerance(part):
    return mpf("1e-15") * (1 + abs(log(abs(part), 10))) * abs(part) if part != 0 else 0


def exact_tolerances(value):
    return [seventh_digit_unit(p) for p in (value.real, value.imag)]


def seventh_digit_unit(part):
    if part == 0:
        return mpf(0)
    return mpf(10) ** (floor(log10(abs(part))) - 6)


def trapezoid_ei_bar(x, y):
    n = eibar_steps(y)
    h = mpf(1) / n
    z = mpc(x, y)
    total = z
    size = abs(z)
    for i in range(1, n + 1):
        s = h * i
        angle = mpf(float(s * y))  # the calculator rounds the angle to a double
        f = (exp(s * x) * mpc(cos(angle), sin(angle)) - 1) / s
        total += f if i == n else 2 * f
        size += abs(f)
    return total * h / 2 + log(z) + euler, size * h


EXACT = [
    ("Ei(-1) = -E1(1)", 0, 1, 0),
    ("Ei_bar(1)", 1, 1, 0),
    ("Ei(-(1+i))", 0, 1, 1),
    ("Ei_bar(1+i)", 1, 1, 1),
    ("Ei(-1000): 10^-438", 0, 1000, 0),
    ("Ei_bar(1000): 10^431", 1, 1000, 0),
    ("Ei(-(1000+500i))", 0, 1000, 500),
    ("Ei_bar(1000-500i)", 1, 1000, -500),
    ("series: Ei(-1e-7)", 0, 1e-7, 0),
    ("series: Ei(-1e-10)", 0, 1e-10, 0),
    ("series: Ei(-(0.5+0.5i))", 0, 0.5, 0.5),
    ("series: near the imaginary axis", 0, 1e-7, -0.9),
    ("series edge: Ei(-0.999)", 0, 0.999, 0),
    ("near the imaginary axis, Im z = 1", 0, 1e-7, 1),
    ("near the imaginary axis, Im z = -500", 0, 1e-7, -500),
    ("Ei_bar near 0", 1, 1e-7, 0),
    ("Ei_bar near the imaginary axis, Im z = 500", 1, 1e-7, 500),
    ("Ei_bar: |Im z| = 250, 251000 steps", 1, 1, 250),
    ("Ei_bar: zero of the real axis is near 0.3725", 1, 0.5, 0),
    ("Ei_bar: Re z = 100", 1, 100, -3),
    ("continued fraction: Ei(-(5+3i))", 0, 5, 3),
    ("continued fraction near z = i", 0, 1e-7, 1.0001),
    ("continued fraction, tiny Im z", 0, 7.5, 1e-6),
    ("series beyond the grid: Ei_bar(200+50i)", 1, 200, 50),
    ("series, tiny Im z: Ei_bar(500+1e-6i)", 1, 500, 1e-6),
    ("series, tiny Im z: Ei_bar(2-1e-6i)", 1, 2, -1e-6),
    ("fraction of E1(-z): Ei_bar(0.5+60i)", 1, 0.5, 60),
    ("fraction of E1(-z): Ei_bar(10-300i)", 1, 10, -300),
    ("fraction of E1(-z): Ei_bar(700+450i)", 1, 700, 450),
    ("Ei_bar(1e-10)", 1, 1e-10, 0),
]

GRID = [
    ("Ei_bar(1)", 1, 1, 0),
    ("Ei_bar(1+i)", 1, 1, 1),
    ("Ei_bar(2+10i)", 1, 2, 10),
    ("Ei_bar(20-5i)", 1, 20, -5),
    ("Ei_bar(0.05-0.5i)", 1, 0.05, -0.5),
]


def row(what, choice, x, y, value, tol_re, tol_im):
    if y == 0:
        value = mpc(value.real, 0)
        tol_im = 0
    return '{"%s", %d, %s, %s, %s, %s},\n' % (
        what, choice, c_double(x), c_double(y), c_part(value.real, tol_re),
        c_part(value.imag, tol_im))


def main():
    random.seed(14)
    cases = list(EXACT)
    for choice in (0, 1):
        for i in range(30):
            x = round(10 ** random.uniform(-3, 3) if i % 2 else random.uniform(0.001, 1000), 6)
            y = 0.0 if i % 5 == 0 else round(random.uniform(-500, 500), 4)
            cases.append(("random", choice, x, y))

    lines = [header(os.path.basename(__file__))]
    lines.append("// {what, choice, Re z, Im z, {Re: rounded, low, high}, {Im: ...}}\n")
    lines.append("#ifdef EXPINT_EXACT\n")
    for what, choice, x, y in cases:
        x, y = float(x), float(y)
        value = exact(choice, x, y)
        tol_re, tol_im = exact_tolerances(value)
        lines.append(row(what, choice, x, y, value, tol_re, tol_im))
    lines.append("#else\n")
    mp.dps = 20
    for what, choice, x, y in GRID:
        x, y = float(x), float(y)
        value, size = trapezoid_ei_bar(x, y)
        tol = mpf("1e-12") * size
        lines.append(row(what, choice, x, y, value, tol + format_tolerance(value.real),
                         tol + format_tolerance(value.imag)))
    lines.append("#endif\n")
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "expint_values.inc"),
              "w") as f:
        f.writelines(lines)


main()

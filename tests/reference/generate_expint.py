#!/usr/bin/python3
"""Reference values of the exponential integrals calculator (calx14), from
mpmath. Writes expint_values.inc beside this script.

Two tables:
- exact: Ei(-z) = -E1(z) and Ei_bar(z) = gamma + ln z + z 2F2(1,1;2,2;z) at
  the special points, near the origin, on the edges of 0 < Re z <= 1000,
  -500 <= Im z <= 500, at results beyond the range of a double (10^-438,
  10^431) and at random points. The tolerance of a part is the error bound
  of the trapezoidal rule, h^2/12 times the jump of the integrand's
  derivative between the ends of the interval, taken 1.5 times:
    Ei(-z), h = 0.005:    (h^2/12) |1/z + 1/z^2| e^(-Re z),
    Ei_bar(z), h = 1/N:   (h^2/12) |z|^2 |integral|,
  plus 1e-12 of the terms that are added and the rounding of the base-10
  logarithm handed to the formatter. Where the power series serves Ei(-z)
  (|z| < 1) the tolerance is 1e-15 of |Ei(-z)|.
- trapezoid: the same trapezoidal sums as the calculator takes (same grid,
  same weights), done in 20-digit arithmetic; the calculator's texts must be
  these sums correctly rounded, up to 1e-12 of the terms added.
"""

import math
import os
import random

from mpmath import mp, mpc, mpf, cos, e1, euler, exp, hyp2f2, log, sin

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


def exact_tolerances(choice, x, y, value):
    z = mpc(x, y)
    if choice == 0:
        if abs(z) < 1:
            absolute = mpf("1e-15") * abs(value)
        else:
            h = mpf(500) / 100000
            absolute = (mpf(1.5) * h**2 / 12 * abs(1 / z + 1 / z**2) * exp(-x)
                        + mpf("1e-12") * abs(value))
    else:
        h = mpf(1) / eibar_steps(y)
        integral = abs(value - euler - log(z))
        absolute = (mpf(1.5) * h**2 / 12 * abs(z) ** 2 * integral
                    + mpf("1e-12") * (integral + abs(log(z)) + 1))
    return [absolute + format_tolerance(p) for p in (value.real, value.imag)]


def trapezoid_ei_minus_z(x, y):
    h = mpf(500) / 100000
    z = mpc(x, y)
    total = mpc(0)
    for i in range(100001):
        t = h * i
        f = exp(-t) / (z + t)
        total += f if i in (0, 100000) else 2 * f
    S = total * h / 2
    return -exp(-z) * S, h * abs(total) / 2 * exp(-x)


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
]

TRAPEZOID = [
    ("Ei(-1)", 0, 1, 0),
    ("Ei(-(1+i))", 0, 1, 1),
    ("Ei(-(2.5-3i))", 0, 2.5, -3),
    ("Ei(-1000)", 0, 1000, 0),
    ("Ei(-(1000+500i))", 0, 1000, 500),
    ("Ei(-(1e-7-500i))", 0, 1e-7, -500),
    ("Ei_bar(1)", 1, 1, 0),
    ("Ei_bar(1+i)", 1, 1, 1),
    ("Ei_bar(0.5+99.5i): 100000 steps", 1, 0.5, 99.5),
    ("Ei_bar(1-250i): 251000 steps", 1, 1, -250),
    ("Ei_bar(3+399i): 400000 steps", 1, 3, 399),
    ("Ei_bar(1000)", 1, 1000, 0),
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
        tol_re, tol_im = exact_tolerances(choice, x, y, value)
        lines.append(row(what, choice, x, y, value, tol_re, tol_im))
    lines.append("#else\n")
    mp.dps = 20
    for what, choice, x, y in TRAPEZOID:
        x, y = float(x), float(y)
        value, size = (trapezoid_ei_bar if choice else trapezoid_ei_minus_z)(x, y)
        tol = mpf("1e-12") * size
        lines.append(row(what, choice, x, y, value, tol + format_tolerance(value.real),
                         tol + format_tolerance(value.imag)))
    lines.append("#endif\n")
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "expint_values.inc"),
              "w") as f:
        f.writelines(lines)


main()

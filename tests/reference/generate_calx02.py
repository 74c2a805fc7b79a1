#!/usr/bin/python3
"""Writes calx02_values.inc: Jv(z) and Nv(z) (the Neumann function is
mpmath's bessely) as the texts calx02 shows, from mpmath.

On the imaginary axis the program combines I and K of the order mu = |v|
with the angles mu pi/2 and mu pi rounded to doubles, except that their
sines and cosines are exact where 2 mu is an integer; the reference values
there are formed the same way from mpmath's I and K, which checks the
quadrature and the connection formulas without hiding the angles'
rounding (sin(0.15 pi) of a rounded angle differs from the exact one in the
17th digit, which a large K can carry into the shown digits)."""
import os
import sys

import mpmath
from mpmath import mpf, mpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bessel_texts import scientific, c_string  # noqa: E402
from bessel_grid import grid_intervals, rounded_limit  # noqa: E402

# The step limit of the cut-off search of the half-plane tails.
CUT_OFF_STEPS = 200

# (v, x, y[, functions]) of the table; each is written for Jv and Nv unless
# the fourth entry names one. Left out: values far below the size of the
# integrals that make them (J of order 0.5 at 1e-7, N of order -40.5 at
# 3 + 0.5i, about 1e-42), which the fixed grids cannot resolve.
POINTS = [
    # ordinary points in the half-plane
    (0.5, 5, 0.2), (0, 1, 0), (1, 1, 1), (2.5, 10, -3), (-0.3, 2, 1),
    (-2.7, 7, 5), (-3, 4, -2), (10, 20, 0), (3, 0.5, 0.5), (0.25, 50, -20),
    (-0.5, 3, 0), (1.5, 2, 2),
    # edges of the admissible range
    (100, 1000, 100), (0.7, 1000, 0, "N"), (100, 150, 0),
    (-99.5, 200, 3), (0.3, 1e-3, 1e-3), (2, 0.01, 100), (0, 1000, -100, "J"), (0.5, 1e-7, 0, "N"),
    # values far beyond the double range
    (-99.5, 1, 0, "J"), (-60.25, 0.5, 0.5), (-40.5, 3, 0.5, "J"), (30.2, 1e-3, 0, "N"),
    # imaginary axis
    (0, 0, 1), (1, 0, 1), (-0.5, 0, 2), (2.5, 0, -3), (-1.5, 0, 5), (100, 0, 100),
    (-100, 0, 1), (30, 0, 1e-3), (-7.3, 0, -40), (0.5, 0, 1e-6), (-100, 0, -100),
]


def bessel_j(v, z):
    return mpmath.besselj(v, z)


def neumann(v, z):
    if v == int(v):
        # Y of a negative integer order: (-1)^n Y_n.
        n = int(v)
        return (-1) ** n * mpmath.bessely(abs(n), z) if n < 0 else mpmath.bessely(n, z)
    return mpmath.bessely(v, z)


def double(x):
    return mpf(float(x))


def besseli(mu, a):
    return mpmath.besseli(abs(mu) if mu == int(mu) else mu, a)


def imaginary_axis(v, y, is_neumann):
    """Jv(iy) or Nv(iy) from I and K with the angles rounded to doubles."""
    mu = abs(v)
    a = abs(mpf(y))
    def sin_cos(m):
        # sin and cos of m pi as the program forms them: exact for a
        # multiple of pi/2, else of the angle rounded to a double.
        if 2 * m == int(2 * m):
            return mpmath.sinpi(mpf(m)), mpmath.cospi(mpf(m))
        angle = double(m * float(mpmath.pi))
        return mpmath.sin(angle), mpmath.cos(angle)
    sin_l, cos_l = sin_cos(mu / 2)
    sin_t, cos_t = sin_cos(mu)
    I = besseli(mu, a)
    K = mpmath.besselk(mu, a)
    if not is_neumann:
        value = I * mpc(cos_l, sin_l)
        if v < 0:
            value = mpc(value.real, -value.imag)
            value += K * 2 * sin_t / mpmath.pi * mpc(cos_l, -sin_l)
    else:
        value = mpc(-I * sin_l, I * cos_l)
        if v < 0:
            value = mpc(-value.real, value.imag)
            value += 2 * K * cos_t / mpmath.pi * mpc(-cos_l, sin_l)
        else:
            value += 2 * K / mpmath.pi * mpc(-cos_l, sin_l)
    if y < 0:
        value = mpc(value.real, -value.imag)
    return value


def trapezoid_error(v, x, y, is_neumann):
    """The leading Euler-Maclaurin term of the half-plane sums: the
    integrands of the angle integral (unless it is periodic: Jv of integer
    order) and of the tails have a nonzero slope of about |z| + |v| at the
    ends, so each sum is off by about h^2 (|z| + |v|) / 12, divided by pi."""
    import math
    n = grid_intervals(v, x, y)
    slope = abs(complex(x, y)) + abs(v)
    steps = []
    if is_neumann or v != int(v):
        steps.append(math.pi / n)
        steps.append(rounded_limit(v, x, -1, CUT_OFF_STEPS) / n)
    if is_neumann:
        steps.append(rounded_limit(-v, x, -1, CUT_OFF_STEPS) / n)
    return sum(h * h for h in steps) * slope / 12 / math.pi


def allowed_distance(text, error):
    """The error in units of the seventh shown digit of text, doubled for
    safety; at least 1 for the rounding of the last digit."""
    if text == "0E+00":
        return 0
    exponent = int(text.split("E")[1])
    return max(1, int(2 * error / 10.0 ** (exponent - 6)) + 1)


def row(v, x, y, is_neumann):
    if x == 0:
        value = imaginary_axis(v, y, is_neumann)
    else:
        z = mpc(x, y)
        value = neumann(mpf(v), z) if is_neumann else bessel_j(mpf(v), z)
    value = mpc(value)
    re_text, im_text = scientific(value.real), scientific(value.imag)
    error = 0 if x == 0 else trapezoid_error(v, x, y, is_neumann)
    # A point whose value lies far below the quadrature's absolute error
    # (a cancellation the fixed grid cannot resolve) has no place here.
    assert allowed_distance(re_text, error) <= 300 and allowed_distance(im_text, error) <= 300, (v, x, y)
    return "    {%r, %r, %r, %d, %s, %s, %d, %d}," % (
        v, x, y, 1 if is_neumann else 0, c_string(re_text), c_string(im_text),
        allowed_distance(re_text, error), allowed_distance(im_text, error))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    lines = ["// Generated by generate_calx02.py from mpmath; do not edit.",
             "// {v, Re z, Im z, choice (0 Jv, 1 Nv), real text, imaginary text,",
             "//  allowed distances of the two texts in units of their seventh digit}",
             "const BesselCase calx02_cases[] = {"]
    for point in POINTS:
        v, x, y = point[:3]
        functions = point[3] if len(point) > 3 else "JN"
        if "J" in functions:
            lines.append(row(v, x, y, False))
        if "N" in functions:
            lines.append(row(v, x, y, True))
    lines += ["};", ""]
    with open(os.path.join(here, "calx02_values.inc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()

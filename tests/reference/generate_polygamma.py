#!/usr/bin/python3
"""Reference values of the polygamma calculator (calx11): psi(k, z) from
mpmath for k = 0 ... 5 at the special points, on the edges of the
admissible range 0 < Re z <= 1000, -100 <= Im z <= 100, and at random
points. Writes polygamma_values.inc beside this script.

Tolerance: a part may differ from the reference by 1e-13 of |psi(k,z)|,
the rounding of the base-10 logarithm handed to the formatter (up to about
1e-14 relative for results near 1e44) with room for the recurrence's
cancellation; an exact zero part must show the zero text.
"""

import os
import random

from mpmath import mp, mpc, mpf, polygamma

from result_text import c_double, c_part, header

mp.dps = 40
RELATIVE_TOLERANCE = mpf("1e-13")

NAMED = [
    ("psi(1) = -Euler gamma", 0, 1, 0),
    ("psi1(1) = pi^2/6", 1, 1, 0),
    ("psi1(1+i)", 1, 1, 1),
    ("psi2(1+i)", 2, 1, 1),
    ("psi(1+i)", 0, 1, 1),
    ("Re z = 100: no shift", 0, 100, 3),
    ("Re z = 100: no shift, k = 3", 3, 100, -3),
    ("Re z = 99.5: one step", 0, 99.5, 2),
    ("Re z = 99.5: one step, k = 5", 5, 99.5, 2),
    ("Re z = 1000 on the axis", 0, 1000, 0),
    ("Re z = 1000, Im z = 100", 4, 1000, 100),
    ("Re z = 1000, Im z = -100", 1, 1000, -100),
    ("Re z near 0 (-1/z)", 0, 1e-6, 0),
    ("Re z near 0, Im z = 100", 0, 1e-6, 100),
    ("Re z near 0, Im z = -100", 5, 1e-6, -100),
    ("near the imaginary axis, Im z = 1", 2, 1e-7, 1),
    ("smallest typed Re z, k = 5: 5!/z^6", 5, 1e-7, 0),
    ("smallest typed Re z, k = 4", 4, 1e-7, 0),
    ("between poles' images: Re z = 0.5", 3, 0.5, 0),
    ("Re z = 0.5, Im z = 100", 1, 0.5, 100),
    ("Re z above 100: direct expansion", 2, 250.25, -40),
    ("Re z = 100.999", 1, 100.999, 0.5),
]


def main():
    random.seed(11)
    cases = list(NAMED)
    for k in range(6):
        for i in range(12):
            x = 10 ** random.uniform(-6, 3)
            y = 0.0 if i < 3 else random.uniform(-100, 100)
            cases.append(("random, k = %d" % k, k, round(x, 9) or 1e-9, round(y, 6)))

    lines = [header(os.path.basename(__file__))]
    lines.append("// {what, k, Re z, Im z, {Re: rounded, low, high}, {Im: ...}}\n")
    for what, k, x, y in cases:
        v = polygamma(k, mpc(x, y))
        tol = RELATIVE_TOLERANCE * abs(v)
        tol_im = 0 if y == 0 else tol
        lines.append('{"%s", %d, %s, %s, %s, %s},\n' % (
            what, k, c_double(x), c_double(y), c_part(v.real, tol), c_part(v.imag, tol_im)))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "polygamma_values.inc"),
              "w") as f:
        f.writelines(lines)


main()

#!/usr/bin/python3
"""Writes bessel_fallback_values.inc and near_axis_values.inc: values of calx02 (Jv, Nv), calx03
(Hv(1), Hv(2)) and calx05 (Iv, Kv) at points where the integrals cannot
certify seven digits and the series, Temme's series, Hankel's expansions
with the recurrence, the continued fraction with the Wronskian or the K
integral give them, as the texts the calculators show, from mpmath."""
import os
import sys

import mpmath
from mpmath import mp, mpf, mpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bessel_texts import scientific, c_string  # noqa: E402

# (calculator, choice, v, x, y, what)
POINTS = [
    # the examples of the wrong and refused texts the integrals showed
    (2, 0, 10.5, 1, 0, "J10.5(1) far below the sums' absolute error"),
    (5, 0, 10.5, 1, 0, "I10.5(1), the same"),
    (2, 0, 2.5, 0.001, 0, "J2.5(0.001)"),
    (2, 1, -100, 1e-7, 0, "N-100(1e-7), ascending series of integer order"),
    (2, 0, -50.5, 1e-7, 0, "J-50.5(1e-7), prefactor beyond the double range"),
    (2, 0, 22.97, 11.556, -2.068, "J22.97(11.556 - 2.068i)"),
    (2, 0, 80, 1e-4, 0, "J80(1e-4) = 1.155773E-463, below the old flush"),
    (2, 0, 100, 1, 0, "J100(1) = 8.4e-189"),
    (2, 1, 50, 1, 40, "N50(1 + 40i), samples of e^250"),
    (2, 0, -80.3, 2, -30, "J-80.3(2 - 30i)"),
    (2, 0, 100, 1e-3, 0, "J100(1e-3), about 1e-488"),
    (3, 0, 0, 1000, 100, "H0(1;1000 + 100i), about 1e-45"),
    (3, 1, 0, 1000, -100, "H0(2;1000 - 100i), the conjugate"),
    (5, 0, 100, 100, 0, "I100(100) = 4.64e21"),
    (5, 1, 30, 1, 5, "K30(1 + 5i)"),
    (5, 1, 99.5, 0.5, -2, "K99.5(0.5 - 2i)"),
    (5, 0, 100, 1e-14, 0, "I100(1e-14), far below 1e-1600"),
    (5, 1, 100, 0, 0.5, "K100(0.5i), imaginary part far below the real one"),
    (5, 0, -100, 100, -100, "I-100(100 - 100i)"),
    (5, 1, -100, 100, -100, "K-100(100 - 100i)"),
    (5, 1, 100, 1e-20, 0, "K100(1e-20), the cut-off search fails"),
    (5, 0, -99.5, 1e-20, 0, "I-99.5(1e-20)"),
    # the strip 0 < Re z < 0.1, |Im z| >= 1
    (2, 0, -7.3, 0.05, 3, "J-7.3(0.05 + 3i)"),
    (2, 1, 2.2, 0.001, -20, "N2.2(0.001 - 20i)"),
    (3, 0, -0.00014, 0.0000245, -20.09798, "H(1) of near-zero order, an aliased tail"),
    (5, 1, 12.7, 0.02, 7, "K12.7(0.02 + 7i)"),
    # Temme's series of small distance to an integer order
    (2, 1, -0.000018, 0.0000042, -6.326868, "N of order -1.8e-5"),
    (2, 1, 3.0000001, 4, 1, "N of order 3 + 1e-7"),
    (5, 1, 0.25, 5, 2, "K0.25(5 + 2i)"),
    (2, 1, 0.0000019, 0.0000085, -12.63912, "N of near-integer order at |z| = 12.6, small real part"),
    # Hankel's expansions and the recurrence
    (2, 1, 92, 1000, -0.000006, "N92(1000 - 6e-6i), tiny imaginary part"),
    (2, 0, 100, 95, 0, "J100(95), order near the argument"),
    (3, 1, 60.5, 40, 15, "H60.5(2;40 + 15i)"),
    (3, 0, 7.25, 12, 30, "H7.25(1;12 + 30i), the decaying kind"),
    (5, 0, -79.0474, 75.026456, -0.000003, "I of order -79 near the real axis"),
    (5, 1, 45, 60, -80, "K45(60 - 80i)"),
    # the ascending series on a logarithmic scale: values beyond the extended range
    (2, 0, 80, 1e-70, 0, "J80(1e-70), about 1E-5743"),
    (2, 0, 80, 0, 1e-300, "J80(1e-300i), on the imaginary axis, about 1E-24143"),
    (2, 1, 100, 1e-300, 0, "N100(1e-300), about -4E+30185"),
    (2, 0, -100, 1e-300, 0, "J-100(1e-300), the reflection of an integer order"),
    (2, 1, -80.5, 1e-70, 1e-70, "N-80.5(1e-70 + 1e-70i)"),
    (3, 0, 80, 1e-70, 1e-70, "H80(1;1e-70 + 1e-70i)"),
    (3, 1, -33.3, 1e-300, -1e-300, "H-33.3(2;1e-300 - 1e-300i)"),
    (5, 0, 80, 1e-70, -1e-71, "I80(1e-70 - 1e-71i)"),
    (5, 1, -80.5, 1e-70, -1e-71, "K-80.5(1e-70 - 1e-71i)"),
    (5, 1, 100, 0, 1e-300, "K100(1e-300i)"),
    # the K integral for the decaying Hankel kind at moderate |z|
    (3, 0, 2.5, 3, 9, "H2.5(1;3 + 9i)"),
    (3, 1, -1.5, 0.5, -9.5, "H-1.5(2;0.5 - 9.5i)"),
]


# Next to the real or the imaginary axis, where a part lies far below the
# other and needs its own error bound: the Taylor series about the axis
# (near_axis_taylor), with the kind (0 J, 1 Y, 2 H(1), 3 H(2), 4 I, 5 K).
NEAR_AXIS = [
    (0, -2.5, 25, 1e-7, "J-2.5(25 + 1e-7i)"),
    (0, 22.5, 30, 1e-6, "J22.5(30 + 1e-6i)"),
    (0, 100, 95, 1e-5, "J100(95 + 1e-5i), order near the argument"),
    (1, 92, 1000, -6e-6, "Y92(1000 - 6e-6i)"),
    (1, 0.3, 0.01, 1e-9, "Y0.3(0.01 + 1e-9i), small argument"),
    (2, 2.5, 30, 1e-6, "H2.5(1;30 + 1e-6i)"),
    (3, 40, 10, -1e-4, "H40(2;10 - 1e-4i), J far below Y"),
    (4, 7.5, 20, -3e-6, "I7.5(20 - 3e-6i)"),
    (5, 60.5, 30, 1e-6, "K60.5(30 + 1e-6i)"),
    (5, -3, 0.5, 0.1, "K-3(0.5 + 0.1i), |y| = x / 5"),
    # next to the imaginary axis, about the point iy
    (0, 0, 1e-9, -5, "J0(1e-9 - 5i)"),
    (1, 3, 1e-9, 30, "Y3(1e-9 + 30i), the real part about 1e-9 of the other"),
    (1, -3, 1e-9, -30, "Y-3(1e-9 - 30i)"),
    (3, 4, 1e-9, -7, "H4(2;1e-9 - 7i)"),
    (2, -2.5, 1e-9, -7, "H-2.5(1;1e-9 - 7i), half-odd order"),
    (4, 2, 1e-9, 5, "I2(1e-9 + 5i)"),
    (5, -2.5, 1e-9, 7, "K-2.5(1e-9 + 7i)"),
    (5, 3, 0.5, 30, "K3(0.5 + 30i), x = |y| / 60"),
    (4, -2.942701e-58, 9.382592e-09, 89, "I of order -2.9e-58 at 9.4e-9 + 89i, a tiny order's small sine"),
]
NEAR_AXIS_CALLS = {0: (2, 0), 1: (2, 1), 2: (3, 0), 3: (3, 1), 4: (5, 0), 5: (5, 1)}


def value(calculator, choice, v, x, y):
    v = mpf(v)
    z = mpc(x, y)
    if calculator == 2:
        if choice == 0:
            return mpmath.besselj(v, z)
        if v == int(v) and v < 0:
            return (-1) ** int(-v) * mpmath.bessely(-v, z)
        return mpmath.bessely(v, z)
    if calculator == 3:
        return mpmath.hankel2(v, z) if choice else mpmath.hankel1(v, z)
    if choice == 0:
        return mpmath.besseli(v, z)
    return mpmath.besselk(v, z)


def reference(calculator, choice, v, x, y):
    """The value at rising precision until two precisions agree on a value
    that has not cancelled to 0."""
    last = None
    for digits in (40, 80, 160, 320):
        mp.dps = digits
        current = mpc(value(calculator, choice, v, x, y))
        if last is not None and current != 0 and abs(current - last) <= mpf(10) ** -30 * abs(current):
            return current
        last = current
    raise ValueError("no agreement at %r" % ((calculator, choice, v, x, y),))


def part_text(part, other):
    # For a real argument the imaginary part of J, N, I and K is exactly 0.
    return scientific(part) if part != 0 else "0E+00"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    lines = ["// Generated by generate_bessel_fallback.py from mpmath; do not edit.",
             "// {calculator, choice, v, Re z, Im z, real text, imaginary text, what}"]
    for calculator, choice, v, x, y, what in POINTS:
        c = reference(calculator, choice, v, x, y)
        re = c.real
        im = c.imag if (y != 0 or calculator == 3) else mpf(0)
        lines.append("    {%d, %d, %r, %r, %r, %s, %s, %s}," % (
            calculator, choice, v, x, y, c_string(part_text(re, im)), c_string(part_text(im, re)),
            c_string(what)))
    lines.append("")
    with open(os.path.join(here, "bessel_fallback_values.inc"), "w") as f:
        f.write("\n".join(lines))
    lines = ["// Generated by generate_bessel_fallback.py from mpmath; do not edit.",
             "// {kind, v, Re z, Im z, real text, imaginary text, what}"]
    for kind, v, x, y, what in NEAR_AXIS:
        c = reference(*NEAR_AXIS_CALLS[kind], v, x, y)
        lines.append("    {%d, %r, %r, %r, %s, %s, %s}," % (
            kind, v, x, y, c_string(scientific(c.real)), c_string(scientific(c.imag)), c_string(what)))
    lines.append("")
    with open(os.path.join(here, "near_axis_values.inc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()

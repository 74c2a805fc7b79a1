#!/usr/bin/python3
"""Reference values of calx09's hypergeometric functions, the confluent
F(a,c;z) = hyp1f1(a,c,z) and the Gauss F(a,b,c;z) = hyp2f1(a,b,c,z), computed
with mpmath at 40 digits and checked at 80. Writes hyper_values.inc beside
this script:
    {choice, Re z, Im z, a, b, c, what, {Re texts}, {Im texts}},
where each part's texts are its rounded text and the texts of the ends of its
tolerance interval, the part times (1 -+ the relative error the method
allows, see `tolerance`).
Run: /usr/bin/python3 tests/reference/generate_hyper.py"""

import os

import mpmath

from result_text import c_double, c_part, c_string, header

mpmath.mp.dps = 40

# (choice, Re z, Im z, a, b, c, what); b is not used by the confluent function (choice 0).
CASES = [
    (0, 1, 1, 2, 0, 2, "a = c: e^z"),
    (0, 1, 0, 1, 0, 2, "(e - 1): |z| = 1 is outside the disc, damped series"),
    (0, 2, 3, 1, 0, 2, "(e^z - 1)/z, damped series"),
    (0, 0.3, 0.4, 1, 0, 2, "plain series in the disc"),
    (0, 0.5, -0.2, -2.5, 0, 3.3, "plain series, negative a"),
    (0, 2, -1, 0.5, 0, 1.5, "ordinary point, damped series"),
    (0, -0.99, 0.5, 1, 0, 2, "just right of Kummer's line"),
    (0, -1, 0.5, 1, 0, 2, "on Kummer's line"),
    (0, -50, 10, 1.5, 0, 2.5, "Kummer's transformation"),
    (0, -100, 0, 3, 0, 1.5, "Kummer's transformation, left edge"),
    (0, -100, 40, -3.7, 0, 2.2, "Kummer's transformation, corner"),
    (0, -100, -40, 10, 0, -9.5, "Kummer's transformation, corner, negative c"),
    (0, 100, 0, 10, 0, 0.5, "right edge, a large result"),
    (0, 100, 40, 10, 0, -9.5, "corner, the largest results"),
    (0, 100, -40, -10, 0, 10, "corner, negative a"),
    (0, 0, 40, 1, 0, 2, "imaginary axis, top edge"),
    (0, 0, -25, 2.5, 0, 0.7, "imaginary axis"),
    (0, -7.5, 0, 2, 0, 3, "negative real axis"),
    (0, 3.5, 2, -3, 0, 2, "polynomial: a = -3"),
    (0, 0.5, 0, 1, 0, -2.5, "negative non-integer c"),
    (0, 10, 0, 2, 0, -0.5, "negative non-integer c, damped series"),
    (1, -2, 0.5, 1, 1, 2, "-ln(1 - z)/z, Pfaff's transformation"),
    (1, 0.3, 0.4, 1, 1, 2, "-ln(1 - z)/z, plain series"),
    (1, 0, 0.5, 1, 1, 1, "a = c: (1 - z)^-b"),
    (1, 5, 3, -2, 3, 1.5, "polynomial outside the disc"),
    (1, -100, 40, 2.5, 10, 2.5, "a = c, corner"),
    (1, 100, -40, -10, 3, 3, "b = c, corner, a large result"),
    (1, 30, 0, 0.3, 1.5, 1.5, "b = c beyond z = 1: principal branch, angle pi"),
    (1, 0.6, -0.7, 2.5, -1.5, 0.3, "plain series near the circle"),
    (1, -0.9, 0, 9.9, -9.5, 0.3, "plain series, large parameters"),
    (1, -5, 3, 1.5, -2.2, 3.3, "Pfaff's transformation"),
    (1, -1, 0, 2, 3, 4.5, "Pfaff's transformation on its line"),
    (1, -100, 0, 0.5, 1.5, 2.5, "Pfaff's transformation, left edge"),
    (1, -3, -2, -1.5, 2.5, -0.5, "Pfaff's transformation, negative c"),
    (1, -2, 5, 0.5, 1, 1.7, "Pfaff's transformation, far from the disc"),
]

# Cases of the certified routes: each part is shown within CERTIFIED of itself.
CERTIFIED = 2e-8
CERTIFIED_CASES = [
    (1, 83, 29, 2, -1, 3, "polynomial far outside the disc"),
    (1, -98.8, 24.6, -6.24, -3, 4, "polynomial, large terms"),
    (1, 3, 0, 1, 1, 2, "-ln(1 - z)/z on the cut, from below"),
    (1, 30, 0, 0.3, 1.7, 2.9, "on the cut, series at 1/z"),
    (1, 1, 0, 0.5, 1.2, 3.3, "Gauss's sum at z = 1"),
    (1, 1.2, 0.3, 0.7, 1.9, 3.1, "series at 1 - z"),
    (1, 0.9, 0.2, 1, 1, 2, "series at 1 - z, c - a - b = 0"),
    (1, 1.1, -0.2, 2, 3, 5, "series at 1 - z, c - a - b = 0, extrapolated in b"),
    (1, 1.5, 0.5, 2.5, -1.3, 0.7, "series at 1 - 1/z"),
    (1, -30, 10, 1.5, 3.5, 2.2, "series at 1/z, a - b = -2"),
    (1, 95.176, 25.761, 1, 1, 2, "series at 1/z, a = b"),
    (1, 0.2, 2, 3.3, -0.4, 1.1, "series at 1/(1 - z)"),
    (1, 0, 40, 1, 1, 2, "series at 1/z, a = b, imaginary axis"),
    (1, -2, 40, 1, 1, 2, "series at 1/z, top edge"),
    (1, 0.5, 0.866, 1.5, 2.5, 4, "near exp(i pi/3): Taylor continuation"),
    (1, 0.5, -0.866, -2.5, 3.7, -1.5, "near exp(-i pi/3): Taylor continuation"),
    (1, 0.42, -0.91, 8.67, 0.5, 0.25, "Taylor continuation, large a"),
    (1, 0.0000188, 40, 1, 0.0005928, 2.127386, "series at 1/z, a - b within 1e-3 of 1"),
    (1, -0.00398, 20.680019, 10, -0.000004, 0.0014889,
     "b and c near 0, a - b near 10: continued from 0.6i, a part 6e-6 of the other"),
    (1, 9.4169362, -6.95258, 10, -0.000034, -0.000006, "b and c near 0: continued from -0.6i"),
    (1, 83.581486, 7.2633249, 5, 0.0000022, -0.000004, "b and c near 0, a = 5: continued far out"),
    (1, 6.8964694, -34.02115, 10, 0.0000148, -0.001737, "b and c near 0: continued to the bottom edge"),
    (1, 26.778489, 0, 10, 0.0000367, -0.000003, "b and c near 0 on the cut: continued by way of 1 - 1.5i"),
    # a - b an integer: the series at 1/z in its limit form with digamma terms
    (1, 85.607252, -0.000002, 10, 4, 0.001722, "a - b = 6 and c near 0: limit form at 1/z"),
    (1, 2.527914, 0, -4.5, 6.5, 1.993985, "a - b = -11 on the cut: the real value 2.4e-10 of the imaginary one"),
    (1, -37.5, 0, 2.5, 5.5, -1.5, "a - b = -3 and c - s - m = -7 a pole of Gamma: real axis"),
    (1, -12, 31, 0.25, 0.25, 3.75, "a = b: the limit form with m = 0"),
    (1, 1.3, -1.2, 7.3, -2.7, 6.1, "a - b = 10 near the unit circle"),
    (0, 0, -40, 5.5, 0, -7.358063, "wide series on the imaginary edge"),
    (0, 1, 40, 3.8402984, 0, -0.000019, "wide series, c near 0"),
    (0, -3, 39.5, 2.5, 0, -5.55, "Kummer's transformation, wide series near the top edge"),
    (0, -68.80939, -39.11931, -0.000001, 0, -9.255935,
     "Kummer's transformation, a part 6e-7 of the other"),
]


def value(choice, x, y, a, b, c):
    z = mpmath.mpc(x, y)
    if choice and y == 0 and x > 1:  # on the cut: the limit from below
        z = mpmath.mpc(x, -mpmath.mpf(10) ** -(mpmath.mp.dps + 20))
    return mpmath.hyp2f1(a, b, c, z) if choice else mpmath.hyp1f1(a, c, z)


def tolerance(choice, x, y, a, b, c, F):
    """The relative error of the value F that the method allows. The series summed (after
    Kummer's or Pfaff's transformation) is multiplied by a prefactor p; its sum carries the
    rounding of its largest term, about 1e-18 of it in extended precision (which is what limits
    the confluent function near the imaginary axis, where terms of e^|y| sum to a value of
    order 1), and the 1e-10 of the stop tests. 1e-9 covers the decimal conversion and the
    closed forms' double-precision exp, cos and sin."""
    if a == c or (choice and b == c):
        return 1e-9
    z = mpmath.mpc(x, y)
    p, a1, b1, z1 = 1, a, b, z
    if not choice and x <= -1:
        p, a1, z1 = mpmath.exp(z), c - a, -z
    if choice and not (-1 < x <= 2) and abs(z) >= 1:
        p, b1, z1 = (1 - z) ** (-a), c - b, z / (z - 1)
    term, largest = mpmath.mpf(1), mpmath.mpf(1)
    for n in range(1, 2000):
        term *= (a1 + n - 1) * ((b1 + n - 1) if choice else 1) * z1 / (n * (c + n - 1))
        largest = max(largest, abs(term))
        if abs(term) < mpmath.mpf(10) ** -30:
            break
    return float(mpmath.mpf("1e-9") + (mpmath.mpf("1e-18") * largest + mpmath.mpf("1e-10")) * abs(p) / abs(F))


def main():
    lines = [header("generate_hyper.py").rstrip("\n"),
             "// {choice, Re z, Im z, a, b, c, what, {Re texts}, {Im texts}}"]
    certified = [case + (CERTIFIED,) for case in CERTIFIED_CASES]
    for choice, x, y, a, b, c, what, *fixed in [case + () for case in CASES] + certified:
        v = value(choice, x, y, a, b, c)
        with mpmath.workdps(80):
            check = value(choice, x, y, a, b, c)
        assert abs(v - check) <= mpmath.mpf(10) ** -30 * abs(check)
        re, im = v.real, v.imag
        if abs(im) < mpmath.mpf(10) ** -30 * abs(v):  # real values come out with a rounding-level
            im = mpmath.mpf(0)                         # imaginary part
        # The relative error allowed, to three digits, applies to each part.
        allowed = mpmath.mpf("%.3g" % (fixed[0] if fixed else tolerance(choice, x, y, a, b, c, v)))
        lines.append("{%d, %s, %s, %s, %s, %s, %s, %s, %s}," % (
            choice, c_double(x), c_double(y), c_double(a), c_double(b), c_double(c),
            c_string(what), c_part(re, allowed * abs(re)), c_part(im, allowed * abs(im))))
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hyper_values.inc")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reference values of the unnormalised error functions of calx13,
Erf(z) = sqrt(pi)/2 erf(z) and Erfc(z) = sqrt(pi)/2 erfc(z), computed with
mpmath at 50 digits from erfc in the right half-plane. Writes erf_values.inc beside this script:
    {Re z, Im z, choice, what, {Re texts}, {Im texts}},
where each part's texts are its rounded text and the texts of the ends of its
tolerance interval, the part times (1 -+ the relative error of that part that
the method allows, see `tolerance`).
Run: /usr/bin/python3 tests/reference/generate_erf.py"""

import os

import mpmath

from result_text import c_double, c_part, c_string, header

mpmath.mp.dps = 50
H = mpmath.sqrt(mpmath.pi) / 2

# (Re z, Im z, what the point checks)
POINTS = [
    (0.5, 0.5, "ordinary point, power series"),
    (1, 0, "real axis, Erf(1)"),
    (2, 1, "ordinary point, power series"),
    (-1.5, 2, "left half-plane, reflected power series"),
    (3, -2, "ordinary point, power series"),
    (0.1, 0.1, "near the origin"),
    (-1, 0, "reflection on the real axis"),
    (5, 0, "real axis, asymptotic series"),
    (2.5, 0, "real axis, power series"),
    (-2.5, 0, "negative real axis"),
    (10, 0, "real axis, asymptotic series"),
    (-10, 0, "negative real axis, asymptotic series"),
    (0, 1, "imaginary axis"),
    (0, 2.5, "imaginary axis, power series"),
    (0, -3, "negative imaginary axis"),
    (0, 10, "imaginary axis, asymptotic series"),
    (4.47, 0, "just inside |z|^2 < 20"),
    (4.48, 0, "just outside |z|^2 < 20"),
    (2, 4, "|z|^2 = 20 exactly: asymptotic series"),
    (3, 3.3, "asymptotic series near the boundary circle"),
    (-3, -3.3, "reflected asymptotic series"),
    (6, 7, "asymptotic series, left of the diagonal"),
    (7, 6, "asymptotic series, right of the diagonal"),
    (-7, 6, "reflected asymptotic series"),
    (0, 67.08, "offset just below e^4500"),
    (0, 67.09, "offset just above e^4500"),
    (1, 67.09, "offset above e^4500, off the axis"),
    (67.08, 1, "offset just above e^-4500"),
    (67.09, 1, "offset below e^-4500"),
    (-67.09, 1, "offset below e^-4500, reflected"),
    (1, 100, "largest result, about 10^4340"),
    (-1, 100, "largest result, reflected"),
    (0, 100, "imaginary axis, top edge"),
    (0, -100, "imaginary axis, bottom edge"),
    (100, 0, "real axis, right edge"),
    (-100, 0, "real axis, left edge"),
    (100, 100, "corner"),
    (-100, -100, "corner"),
    (100, -100, "corner"),
    (-100, 100, "corner"),
    (100, 1, "right edge, smallest offset"),
    (-100, 1, "left edge"),
    (30, 20, "asymptotic series, middle regime"),
    # Points where accelerating the power series accepts a value far from its sum, or the
    # acceleration of the asymptotic series settles on a level far from its value: both are
    # caught (the power series is summed plainly, the asymptotic value is checked against the
    # series summed through its smallest term).
    (1.51064, -4.01245, "power series, acceleration misled"),
    (3.28433, 2.50186, "power series, acceleration misled"),
    (2.08984, -0.804599, "power series, acceleration misled"),
    (4.00825, 1.5037, "power series, acceleration misled"),
    (-3.44304, -3.43404, "asymptotic series near the diagonal, acceleration misled"),
    (-3.3005, 3.31031, "asymptotic series near the diagonal, acceleration misled"),
    (3.1477, -3.18506, "asymptotic series, acceleration settles too early"),
    (-20, 30, "reflected asymptotic series, large offset"),
    # Inside |z|^2 < 20 right of x = 2, where sqrt(pi)/2 - Erf(z) would cancel the digits of
    # a small Erfc(z), and the small imaginary part of Erf(z) is -Im Erfc(z).
    (4.4, 0.3, "continued fraction, Erfc near 1e-10"),
    (-4.4, -0.3, "continued fraction, reflected"),
    (2, 0.01, "continued fraction at its edge x = 2"),
    (3.5, -1.2, "continued fraction off the axis"),
]


def right_half_plane_erfc(z):
    """sqrt(pi)/2 erfc(z) for Re z >= 0, where erfc carries no cancellation; checked against a
    second evaluation at twice the precision."""
    value = H * mpmath.erfc(z)
    with mpmath.workdps(2 * mpmath.mp.dps):
        check = mpmath.sqrt(mpmath.pi) / 2 * mpmath.erfc(z)
    assert abs(value - check) <= mpmath.mpf(10) ** -30 * abs(check)
    return value


def erf_parts(x, y, choice):
    """Erf from H - Erfc and the reflection, so that parts as small as e^-10000 beside H keep
    their digits: Erf(z) = H - Erfc(z), Erf(-z) = -Erf(z), Erfc(-z) = 2H - Erfc(z)."""
    z = mpmath.mpc(x, y)
    reflected = x < 0
    erfc = right_half_plane_erfc(-z if reflected else z)
    erf = mpmath.mpc(H - erfc.real, -erfc.imag)
    if reflected:
        value = 2 * H - erfc if choice else -erf
    else:
        value = erfc if choice else erf
    re, im = value.real, value.imag
    # On the axes the exact parts are known: Erf(iy) is imaginary, Erfc(iy) has the real part H,
    # and both functions are real on the real axis.
    if x == 0:
        re = H if choice else mpmath.mpf(0)
    if y == 0:
        im = mpmath.mpf(0)
    return re, im


def tolerance(x, y, part, exact):
    """The relative error the calculator may make in one part. Its series gives one complex value
    W (Erf inside |z|^2 < 20, Erfc outside) with an error of a fixed fraction of |W|: rounding
    and the double-precision rotation e^(-2ixy) inside, about 1e-15 of |W|; the asymptotic
    series, resummed, near |z|^2 = 20 about 3e-9 of |W|, falling off like e^(-|z|^2) beyond.
    A part much smaller than |W| (an imaginary part near the real axis, an Erfc formed as
    sqrt(pi)/2 - Erf) inherits that absolute error. Right of x = 2 inside the circle W is
    Erfc from its continued fraction, within 1e-15 of itself. 1e-9 covers the decimal
    conversion. The parts fixed on the axes are exact."""
    if part == 0 or exact:
        return 1e-9
    r2 = x * x + y * y
    zr = mpmath.mpc(-x, -y) if x < 0 else mpmath.mpc(x, y)
    if r2 < 20 and abs(x) >= 2:
        W, fraction = abs(right_half_plane_erfc(zr)), mpmath.mpf("2e-15")
    elif r2 < 20:
        W, fraction = abs(H * mpmath.erf(zr)), mpmath.mpf("2e-15")
    else:
        W, fraction = abs(right_half_plane_erfc(zr)), max(mpmath.mpf("1e-8") * mpmath.exp(20 - r2),
                                                           mpmath.mpf("2e-15"))
    return float(mpmath.mpf("1e-9") + fraction * W / abs(part))


def main():
    lines = [header("generate_erf.py").rstrip("\n"),
             "// {Re z, Im z, choice, what, {Re texts}, {Im texts}}"]
    for x, y, what in POINTS:
        for choice in (0, 1):
            re, im = erf_parts(x, y, choice)
            # The relative errors allowed, to three digits.
            allowed_re = mpmath.mpf("%.3g" % tolerance(x, y, re, x == 0))
            allowed_im = mpmath.mpf("%.3g" % tolerance(x, y, im, y == 0))
            lines.append("{%s, %s, %d, %s, %s, %s}," % (
                c_double(x), c_double(y), choice, c_string(what),
                c_part(re, allowed_re * abs(re)), c_part(im, allowed_im * abs(im))))
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "erf_values.inc")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

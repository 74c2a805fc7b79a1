#!/usr/bin/python3
"""Writes modified_bessel_values.inc: reference texts of the modified Bessel
functions Iv(z) and Kv(z) for the calx05 tests.

Each row holds two references for each result part:
- the value the calculator's trapezoid sums converge to: mpmath's besseli /
  besselk plus, for every integral the calculator sums, the Euler-Maclaurin
  error of the trapezoid rule on its grid,
    sum_k B(2k)/(2k)! h^(2k) (f^(2k-1)(b) - f^(2k-1)(0)), k = 1..3,
  weighted as the integral enters the result; the cut-offs b of the infinite
  ranges come from the same search in double precision. On the imaginary
  axis the connection formulas use the double cos and sin of v pi/2 and
  v pi, as the calculator does.
- the function itself (besseli / besselk).
Tolerance of the first: 1e-11 relative plus the rounding floor of the sums
(1e-16 of the largest sample); of the second: that plus the distance between
the two. Run with /usr/bin/python3 from this folder.
"""
import math

import mpmath as mp

from bessel_grid import grid_intervals, rounded_limit
from result_text import c_double, c_part, c_string, header

mp.mp.dps = 40
EM = ((1, mp.mpf(1) / 12), (2, -mp.mpf(1) / 720), (3, mp.mpf(1) / 30240))

# (what it checks, v, Re z, Im z, the functions: I, K). Points where the sums
# cancel beyond their rounding floor (I100(100), K30(1 + 5i), and order -100
# at 100 - 100i, whose samples of e^100 leave I 4e-5 and K 2e-6 off) are
# left out: there the calculator shows "ERROR".
CASES = [
    ("ordinary point", 0.5, 2, 1, "IK"),
    ("order 0, real argument", 0, 1, 0, "IK"),
    ("complex argument, lower half-plane", 2.7, 5, -3, "IK"),
    ("negative half-odd order: I(-1/2) = I(1/2) + (2/pi) K(1/2)", -0.5, 2, 1, "IK"),
    ("negative order", -3.6, 1.5, 0.5, "IK"),
    ("negative integer order: I(-2) = I(2)", -2, 3, 4, "IK"),
    ("small argument: K(1/2)(x) = sqrt(pi/(2x)) e^-x", 0.5, 0.001, 0, "IK"),
    ("Re z = 100, Im z = 100", 0.3, 100, 100, "IK"),
    ("order 30, Re z = 100", 30, 100, 0, "I"),
    ("order 100, Re z = 100", 100, 100, 0, "K"),
    ("order 100, K beyond the double range", 100, 0.001, 0, "K"),
    ("order 100, Re z = 1e-14: K about 1e1585", 100, 1e-14, 0, "K"),
    ("order -99.5, small argument: I beyond the double range", -99.5, 0.01, 0, "IK"),
    ("order -99.5, complex argument", -99.5, 5, -2, "IK"),
    ("imaginary axis: I0(2i) = J0(2)", 0, 0, 2, "IK"),
    ("imaginary axis: K0(i) = -(pi/2)(N0(1) + i J0(1))", 0, 0, 1, "IK"),
    ("imaginary axis, order 1", 1, 0, 1, "IK"),
    ("imaginary axis, negative order, lower half", -2.3, 0, -3, "IK"),
    ("imaginary axis, half-odd negative order", -0.5, 0, 10, "IK"),
    ("imaginary axis at Im z = -100", 50.5, 0, -100, "IK"),
    ("imaginary axis, largest grid", 99.7, 0, 100, "IK"),
    ("imaginary axis, negative integer order", -3, 0, 0.5, "I"),
    ("imaginary axis, small argument: K beyond the double range", 60.5, 0, 0.001, "IK"),
]


# The step limit of the cut-off search of the half-plane tails.
CUT_OFF_STEPS = 1000


def cut_off(alpha, beta, kind):
    return mp.mpf(rounded_limit(alpha, beta, kind, CUT_OFF_STEPS))


def em_error(f, b, n):
    """Trapezoid minus integral of f on [0, b] with n intervals (three terms)."""
    h = b / n
    return sum(c * h ** (2 * k) * (mp.diff(f, b, 2 * k - 1) - mp.diff(f, 0, 2 * k - 1))
               for k, c in EM)


def peak(x, mu, sinh):
    """The largest sample e^-(x cosh t - mu t) (or x sinh t) of an e^(mu t) tail, t >= 0."""
    if mu <= 0:
        return mp.exp(-x) if not sinh else mp.mpf(1)
    t = mp.asinh(mu / x) if not sinh else (mp.acosh(mu / x) if mu > x else mp.mpf(0))
    return mp.exp(-(x * (mp.sinh(t) if sinh else mp.cosh(t)) - mu * t))


def half_plane(v, z, n, for_k):
    """(trapezoid value, function value, largest sample) for Re z > 0."""
    mu = abs(v)
    x = z.real
    integer = mp.floor(v) == v
    minus = lambda t: mp.exp(-mu * t - z * mp.cosh(t))
    plus = lambda t: mp.exp(mu * t - z * mp.cosh(t))
    k_largest = mp.exp(-x) + peak(x, mu, False)

    def k_error():
        e = em_error(minus, cut_off(mu, float(x), 1), n) + em_error(plus, cut_off(-mu, float(x), 1), n)
        return e / 2

    if for_k:
        exact = mp.besselk(v, z)
        return exact + k_error(), exact, k_largest
    theta = lambda t: mp.exp(z * mp.cos(t)) * mp.cos(mu * t) / mp.pi
    error = em_error(theta, mp.pi, n)
    largest = mp.exp(x)
    if not integer:
        error -= mp.sin(mu * mp.pi) / mp.pi * em_error(minus, cut_off(mu, float(x), 1), n)
        if v < 0:
            error += 2 / mp.pi * mp.sin(mu * mp.pi) * k_error()
            largest += k_largest
    exact = mp.besseli(v, z)
    return exact + error, exact, largest


def real_j_n(mu, a):
    """Trapezoid values of Jmu(a) and Nmu(a) as the calculator sums them."""
    n = grid_intervals(mu, a)
    theta_j = lambda t: mp.cos(a * mp.sin(t) - mu * t) / mp.pi
    theta_n = lambda t: mp.sin(a * mp.sin(t) - mu * t) / mp.pi
    minus = lambda t: mp.exp(-a * mp.sinh(t) - mu * t)
    plus = lambda t: mp.exp(-a * mp.sinh(t) + mu * t)
    j = mp.besselj(mu, a) + em_error(theta_j, mp.pi, n)
    nn = mp.bessely(mu, a) + em_error(theta_n, mp.pi, n)
    minus_error = em_error(minus, cut_off(mu, float(a), -1), n)
    if mp.floor(mu) != mu:
        j -= mp.sin(mu * mp.pi) / mp.pi * minus_error
    if not (mp.floor(2 * mu) == 2 * mu and int(2 * mu) % 2 == 1):
        nn -= mp.cos(mu * mp.pi) / mp.pi * minus_error
    nn -= em_error(plus, cut_off(-mu, float(a), -1), n) / mp.pi
    return j, nn


def imaginary_axis(v, y, for_k):
    """(trapezoid value, function value, largest sample) for z = iy."""
    mu, a = abs(v), abs(y)
    j, nn = real_j_n(mu, a)
    l = mu * math.pi / 2
    m = mu * math.pi
    cl, sl, cm, sm = (mp.mpf(f(w)) for f, w in ((math.cos, l), (math.sin, l), (math.cos, m), (math.sin, m)))
    if for_k:
        value = mp.mpc(-mp.pi / 2 * (j * sl + nn * cl), -mp.pi / 2 * (j * cl - nn * sl))
        exact = mp.besselk(v, mp.mpc(0, a))
    else:
        value = mp.mpc(j * cl, j * sl)
        if v < 0:
            value = mp.mpc(cm * value.real, -cm * value.imag)
            if mp.floor(v) != v:
                value += mp.mpc(-nn * sm * cl, nn * sl * sm)
        exact = mp.besseli(v, mp.mpc(0, a))
    if y < 0:
        value, exact = mp.conj(value), mp.conj(exact)
    uses_n = for_k or (v < 0 and mp.floor(v) != v)
    return value, exact, 1 + (peak(a, mu, True) if uses_n else 0)


def main():
    rows = []
    for what, v, x, y, functions in CASES:
        v, z = mp.mpf(v), (mp.mpc(x, y) if y != 0 else mp.mpf(x))
        for for_k in (False, True):
            if ("K" if for_k else "I") not in functions:
                continue
            if x != 0:
                value, exact, largest = half_plane(v, z, grid_intervals(v, x, y), for_k)
            else:
                value, exact, largest = imaginary_axis(v, mp.mpf(y), for_k)
            floor = mp.mpf("1e-16") * largest
            parts = []
            for t, e in ((value.real, exact.real), (value.imag, exact.imag)):
                tolerance = 0 if t == 0 else mp.mpf("1e-11") * abs(t) + floor
                parts.append("%s, %s" % (c_part(t, tolerance), c_part(e, tolerance + abs(t - e))))
            rows.append("    {%s, %s, %s, %s, %s, %s, %s}," % (
                c_string(what), c_double(v), c_double(x), c_double(y),
                "true" if for_k else "false", parts[0], parts[1]))
    with open("modified_bessel_values.inc", "w") as out:
        out.write(header("generate_modified_bessel.py"))
        out.write("// what, v, Re z, Im z, for_k, trapezoid re, exact re, trapezoid im, exact im\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

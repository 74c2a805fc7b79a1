#!/usr/bin/python3
"""Writes anger_weber_values.inc: reference texts of the Anger function
Jv(z) and the Weber function Ev(z) for the calx12 tests.

Each row holds the value the calculator's trapezoid sum converges to: the
integral (mpmath's angerj / webere) plus the Euler-Maclaurin error of the
trapezoid rule on the calculator's grid,
  (1/pi) sum_k B(2k)/(2k)! h^(2k) (f^(2k-1)(pi) - f^(2k-1)(0)), k = 1..3,
with f(t) = cos(v t - z sin t) or sin(v t - z sin t) and h = pi/N; and the
integral itself. Tolerance of the trapezoid value: 1e-12 relative plus the
sum's rounding floor 1e-17 e^|Im z|; of the integral: that plus the size of
the error term. Run with /usr/bin/python3 from this folder.
"""
import mpmath as mp

from bessel_grid import grid_intervals
from result_text import c_double, c_part, c_string, header

mp.mp.dps = 40

# (what it checks, v, Re z, Im z, the functions: J Anger, E Weber). Integer
# orders of magnitude near 100 make Jv(z) far smaller than the sum's rounding
# noise (J100(20 + i) is about 1e-59); the tests check that noise floor
# separately, so those points appear here only for Ev.
CASES = [
    ("ordinary point", 0.3, 5, 0.2),
    ("ordinary point, lower half-plane", 2.5, 3, -4),
    ("negative order", -7.3, 12.5, 3),
    ("small argument", 0.75, 0.001, 0.002),
    ("integer order: Bessel J1(1)", 1, 1, 0),
    ("negative integer order, complex argument", -3, 2, 1),
    ("half-odd order", 1.5, 4, 0),
    ("real axis", -0.4, 7, 0),
    ("imaginary axis", 0.5, 0, 10),
    ("imaginary axis, lower half", 2.2, 0, -3),
    ("imaginary axis at Im z = -100", -57.3, 0, -100),
    ("order 99.7", 99.7, 20, 1),
    ("order 100", 100, 20, 1, "E"),
    ("order -100", -100, 0.5, -0.5, "E"),
    ("order -99.5", -99.5, 0.5, -0.5),
    ("Re z = 1000", 0.5, 1000, 0),
    ("largest grid: v = 100, z = 1000 + 100i", 100, 1000, 100),
    ("largest grid, lower corner", -100, 1000, -100),
    ("Im z = 100", 0, 30, 100),
]


def trapezoid_value(v, z, weber):
    fun = mp.sin if weber else mp.cos
    f = lambda t: fun(v * t - z * mp.sin(t))
    try:
        exact = (mp.webere if weber else mp.angerj)(v, z)
    except ValueError:
        # The hypergeometric sum does not settle (an integer order with a
        # result near zero): integrate by Gauss-Legendre on 400 pieces.
        exact = mp.quad(f, mp.linspace(0, mp.pi, 401)) / mp.pi
    n = grid_intervals(v, z.real, z.imag)
    h = mp.pi / n
    error = 0
    for k, factor in ((1, mp.mpf(1) / 12), (2, -mp.mpf(1) / 720), (3, mp.mpf(1) / 30240)):
        order = 2 * k - 1
        error += factor * h ** (2 * k) * (mp.diff(f, mp.pi, order) - mp.diff(f, 0, order))
    return exact, exact + error / mp.pi


def main():
    rows = []
    for what, v, x, y, *functions in CASES:
        z = mp.mpc(x, y)
        functions = functions[0] if functions else "JE"
        for weber in (False, True):
            if ("E" if weber else "J") not in functions:
                continue
            exact, trapezoid = trapezoid_value(mp.mpf(v), z, weber)
            floor = mp.mpf("1e-17") * mp.exp(abs(mp.mpf(y)))
            parts = []
            for t, e in ((trapezoid.real, exact.real), (trapezoid.imag, exact.imag)):
                # An exact zero (the real axis) must show as the zero text.
                tolerance = 0 if e == 0 else 1e-12 * abs(t) + floor
                parts.append((t, e, tolerance))
            rows.append("    {%s, %s, %s, %s, %s, %s, %s, %s, %s}," % (
                c_string(what), c_double(v), c_double(x), c_double(y), "true" if weber else "false",
                c_part(parts[0][0], parts[0][2]), c_part(parts[1][0], parts[1][2]),
                c_part(parts[0][1], parts[0][2] + abs(parts[0][0] - parts[0][1])),
                c_part(parts[1][1], parts[1][2] + abs(parts[1][0] - parts[1][1]))))
    with open("anger_weber_values.inc", "w") as out:
        out.write(header("generate_anger_weber.py"))
        out.write("// what, v, Re z, Im z, weber, trapezoid re, trapezoid im, exact re, exact im\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

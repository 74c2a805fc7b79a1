#!/usr/bin/python3
"""Writes anger_weber_values.inc: reference texts of the Anger function
Jv(z) and the Weber function Ev(z) for the calx12 tests.

Each row holds the texts the calculator shows, and the function's own. The
shown texts are those of the value the calculator's trapezoid sum converges
to, the integral (mpmath's angerj / webere) plus the Euler-Maclaurin error
of the trapezoid rule on the calculator's grid,
  (1/pi) sum_k B(2k)/(2k)! h^(2k) (f^(2k-1)(pi) - f^(2k-1)(0)), k = 1..3,
with f(t) = cos(v t - z sin t) or sin(v t - z sin t) and h = pi/N, where
that error and the sum's rounding floor 1e-17 e^|Im z| stay within the
digits the calculator certifies (5e-8 of a part, or of the larger part for
a part below 1e-6 of the other): there the grid is shown. Elsewhere the
calculator takes its other methods and shows the function's own texts.
Tolerance of a grid text: 1e-12 relative plus the rounding floor; of the
function's texts: one unit of the seventh digit. Run with /usr/bin/python3
from this folder.
"""
import mpmath as mp

from bessel_grid import grid_intervals
from result_text import c_double, c_part, c_string, header

mp.mp.dps = 40

# (what it checks, v, Re z, Im z, the functions: J Anger, E Weber).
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
    ("order 100: J100(20 + i) near 1e-59, far below the grid's rounding", 100, 20, 1),
    ("order -100", -100, 0.5, -0.5, "E"),
    ("order -99.5", -99.5, 0.5, -0.5),
    ("Re z = 1000", 0.5, 1000, 0),
    ("largest grid: v = 100, z = 1000 + 100i", 100, 1000, 100),
    ("largest grid, lower corner", -100, 1000, -100),
    ("Im z = 100", 0, 30, 100),
    ("series: J3(30i), a pure imaginary Bessel J3", 3, 0, 30),
    ("series: order -100 near the origin, 1e-460", -100, 0.0019061, -0.000291),
    ("series: order -74, 1e-17 against samples of 1e7", -74, 29.698356, 17.654096),
    ("series: half-odd order on the imaginary axis", -35.5, 0, -7.233846),
    ("end-corrected grid: Re z = 1000", 82.440172, 1000, -0.175632),
    ("grid certified: v = 60.3, z = 80 + 30i", 60.3, 80, 30),
    ("Bessel J, Y and the expansion of Av: Re z = 600", 37.25, 600, -45),
    ("Bessel J, Y and the expansion of Av: Re z just above |z|/2", -12.5, 57.8, 99.5),
    ("integer order off the series' reach: the Bessel J-97", -97, 89.841643, 81.764547),
    ("wide series: |z| near the order", 98.865184, 76.933493, 6.364973),
    ("wide series, Weber: |z| near the order", 77.559812, 63.38082, 46.243034),
]


def trapezoid_value(v, z, weber):
    fun = mp.sin if weber else mp.cos
    f = lambda t: fun(v * t - z * mp.sin(t))
    try:
        if not weber and v == int(v):  # the Anger function of an integer order is Jn
            exact = mp.besselj(v, z)
        else:
            exact = (mp.webere if weber else mp.angerj)(v, z)
    except ValueError:
        # The hypergeometric sum does not settle (an integer order with a
        # result near zero): integrate by Gauss-Legendre on 400 pieces.
        exact = mp.quad(f, mp.linspace(0, mp.pi, 401)) / mp.pi
    # A part below 1e-30 of the other is the integration's noise of an exact
    # zero (Im E3(30i): the integrand is odd about pi/2).
    exact = mp.mpc(*[0 if abs(p) < mp.mpf("1e-30") * abs(exact) else p
                     for p in (exact.real, exact.imag)])
    n = grid_intervals(v, z.real, z.imag)
    h = mp.pi / n
    error = 0
    for k, factor in ((1, mp.mpf(1) / 12), (2, -mp.mpf(1) / 720), (3, mp.mpf(1) / 30240)):
        order = 2 * k - 1
        error += factor * h ** (2 * k) * (mp.diff(f, mp.pi, order) - mp.diff(f, 0, order))
    return exact, exact + error / mp.pi


def part_certified(part, error, other):
    a, b = abs(part), abs(other)
    if error > mp.mpf("5e-8") * max(a, b):
        return False
    return a < mp.mpf("1e-6") * b or error <= mp.mpf("5e-8") * a


def grid_certified(trapezoid, exact, floor):
    """Whether the grid's error and rounding floor stay within the digits the
    calculator certifies (with a margin of 10 for its estimate)."""
    error = trapezoid - exact
    return (part_certified(exact.real, 10 * (abs(error.real) + floor), exact.imag)
            and part_certified(exact.imag, 10 * (abs(error.imag) + floor), exact.real))


def seventh_digit_unit(part):
    if part == 0:
        return 0
    return mp.mpf(10) ** (mp.floor(mp.log10(abs(part))) - 6)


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
            if not grid_certified(trapezoid, exact, floor):
                trapezoid, floor = exact, 0
            parts = []
            for t, e in ((trapezoid.real, exact.real), (trapezoid.imag, exact.imag)):
                # An exact zero (the real axis) must show as the zero text.
                tolerance = 0 if e == 0 else 1e-12 * abs(t) + floor
                parts.append((t, e, tolerance))
            rows.append("    {%s, %s, %s, %s, %s, %s, %s, %s, %s}," % (
                c_string(what), c_double(v), c_double(x), c_double(y), "true" if weber else "false",
                c_part(parts[0][0], parts[0][2]), c_part(parts[1][0], parts[1][2]),
                c_part(parts[0][1], seventh_digit_unit(parts[0][1])),
                c_part(parts[1][1], seventh_digit_unit(parts[1][1]))))
    with open("anger_weber_values.inc", "w") as out:
        out.write(header("generate_anger_weber.py"))
        out.write("// what, v, Re z, Im z, weber, trapezoid re, trapezoid im, exact re, exact im\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reference texts for the beta calculator (calx01): the complete beta
function B(p,q) and the incomplete beta function B(x,p,q) = integral from 0
to x of t^(p-1) (1-t)^(q-1) dt, from mpmath at 60 digits. Writes
calx01_values.inc.

Tolerance: 1e-10 of |B| for the complete function, whose three log-gammas
carry absolute errors of a few 1e-12. For the incomplete function 1e-10 of
each part plus 1e-15 of the larger part: each part is certified from the
error bounds of the series, the prefactor and B(p,q) before it is shown.
The cases after "per part" failed when the result was certified against its
modulus only, with a series stopped on terms below an absolute 1e-10.
"""
import os

from mpmath import mp, mpc, mpf, beta, betainc

from result_text import c_double, c_part, c_string, header

mp.dps = 60
COMPLETE_TOLERANCE = mpf("1e-10")
INCOMPLETE_TOLERANCE = mpf("1e-10")
LARGER_SHARE = mpf("1e-15")

# (what it checks, x, Re p, Im p, Re q, Im q); x = 1 means the complete function.
CASES = [
    ("B(1,1) = 1", 1, 1, 0, 1, 0),
    ("B(0.5,0.5) = pi", 1, 0.5, 0, 0.5, 0),
    ("B(3,4) = 1/60", 1, 3, 0, 4, 0),
    ("B(500,500), far below the double range's usual values", 1, 500, 0, 500, 0),
    ("B(1e-10,1), lower end of Re p", 1, 1e-10, 0, 1, 0),
    ("B(1e-10,1e-10), both at the lower end", 1, 1e-10, 0, 1e-10, 0),
    ("B(500,1e-10)", 1, 500, 0, 1e-10, 0),
    ("B(1+200i,1-200i): real, |G(1+200i)|^2", 1, 1, 200, 1, -200),
    ("B(2+3i,1.5-0.5i)", 1, 2, 3, 1.5, -0.5),
    ("B(500+200i,500-200i), corner", 1, 500, 200, 500, -200),
    ("B(0.5+200i,0.5+200i), tiny", 1, 0.5, 200, 0.5, 200),
    ("B(250-100i,10+50i)", 1, 250, -100, 10, 50),
    ("B(0.001-200i,500+0i)", 1, 0.001, -200, 500, 0),
    ("B(0.25;1,1) = 0.25, terms vanish from i = 1", 0.25, 1, 0, 1, 0),
    ("B(0.75;1,1), mirrored", 0.75, 1, 0, 1, 0),
    ("B(0.5;2,3), mirrored", 0.5, 2, 0, 3, 0),
    ("B(0.01;500,1) = 2E-1003, beyond the double range", 0.01, 500, 0, 1, 0),
    ("B(1e-5;500,1), the prefactor's deficit", 1e-5, 500, 0, 1, 0),
    ("B(1e-5;500+100i,3-2i), deficit with an angle", 1e-5, 500, 100, 3, -2),
    ("B(0.5;500,500), at the turning point", 0.5, 500, 0, 500, 0),
    ("B(0.9999999;500,500), mirrored with a deficit", 0.9999999, 500, 0, 500, 0),
    ("B(1e-7;0.5+100i,2), small x", 1e-7, 0.5, 100, 2, 0),
    ("B(0.3;2+1i,1.5-0.5i)", 0.3, 2, 1, 1.5, -0.5),
    ("B(0.9;2+1i,3-2i), mirrored complex", 0.9, 2, 1, 3, -2),
    ("B(0.3;2.77,312.7): direct series stops early, Euler's form", 0.3, 2.77, 0, 312.7, 0),
    ("B(0.03;2.77,312.7): sum far below its terms", 0.03, 2.77, 0, 312.7, 0),
    ("B(0.6609;122.95+0.17i,60.78+12.77i): cancelling mirrored series",
     0.6608533108472175, 122.95035709462786, 0.16937420002261094, 60.78380240132395, 12.77128724670991),
    ("B(0.6845;4.28-169.09i,2.75+166.55i): large opposite imaginary parts",
     0.6845159628677568, 4.27952726011085, -169.09490398061635, 2.7498357801986892, 166.55097039766184),
    ("B(0.1;3+50i,100-20i)", 0.1, 3, 50, 100, -20),
    ("B(0.999;0.5,200i+0.5), mirrored near 1", 0.999, 0.5, 0, 0.5, 200),
    # per part
    ("Re B only 2.5e-5 of Im B", 0.2647300076, 6.729921951, -5.426429727, 0.00095910181,
     0.05865243424),
    ("large imaginary parts, imaginary part 1e-3 of the real", 0.2327237667, 4.396801647,
     151.2882778, 0.04855564301, -91.30772873),
    ("tiny q, imaginary part 1e-3 of the real", 0.7944078512, 1.409066972, 0.001382184976,
     4.777617238505548e-05, -0.0001294564477),
    ("large imaginary parts, real part 2e-3 of the imaginary", 0.1553162399, 0.3287795647,
     182.112082, 3.971203626, 112.5218096),
    ("x near 1, tiny q", 0.9991471496, 0.5716986536, 0.00164399971, 1.96838470906243e-06,
     3.6971730164519e-05),
    ("tiny p: the first term ratio holds the factor p/(p+1)", 0.0000252, 0.0000088, 0, 1, -2.827463),

    # The imaginary part comes from the angle of B(p,q), which the three
    # log-gammas give to a few 1e-13 only; with p tiny it is formed from
    # psi(q) instead.
    ("tiny p, large Im q: Im B only 1.5e-5 of Re B", 0.7139560066422925,
     9.64627824761929e-06, 0, 1.0070322725994197e-07, 172.5294780606192),
    ("tiny p, q = 4i, x near 1", 0.9995421243969127, 2.748193387704723e-06, 0,
     0.0004180558528232631, 4.053932506181238),

    # x within 1e-6 of 1 with a tiny q: B(p,q) and B(1 - x; q, p) both lie
    # near 1/q, and their difference keeps too few digits; the result is
    # formed as (B(p,q) - 1/q) + (1 - y^q)/q - y^q (the series without 1/q).
    ("x near 1, tiny real q, real p", 0.9999994, 1.074, 0, 5e-7, 0),
    ("x near 1, tiny real q, large p", 0.999999, 209.206, 0, 5e-7, 0),
    ("x near 1, tiny q, p near the imaginary axis", 0.9999992, 1e-7, -152.535, 1e-6, 0),
    ("x near 1, tiny complex q", 0.9999997, 0.008, -0.7331, 1e-7, 3e-8),
    ("x near 1, q of 1e-135 (command line)", 0.999999, 0.147, 0, 2.884e-135, 0),
    ("x near 1, p and q of 1e-290 and 1e-236", 0.9999993, 1.459e-290, -185.565, 1.223e-236, 0),
]


def value(x, p, q):
    return beta(p, q) if x == 1 else betainc(p, q, 0, x)


def main():
    rows = []
    for what, x, pr, pi, qr, qi in CASES:
        v = mpc(value(mpf(x), mpc(pr, pi), mpc(qr, qi)))
        if x == 1:
            tolerance_re = tolerance_im = COMPLETE_TOLERANCE * abs(v)
        else:
            larger = max(abs(v.real), abs(v.imag))
            tolerance_re = INCOMPLETE_TOLERANCE * abs(v.real) + LARGER_SHARE * larger
            tolerance_im = INCOMPLETE_TOLERANCE * abs(v.imag) + LARGER_SHARE * larger
        rows.append("    {%s, %s, %s, %s, %s, %s, %s, %s}," % (
            c_string(what), c_double(x), c_double(pr), c_double(pi), c_double(qr), c_double(qi),
            c_part(v.real, tolerance_re), c_part(v.imag, tolerance_im)))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "calx01_values.inc"), "w") as out:
        out.write(header(os.path.basename(__file__)))
        out.write("// {what, x, Re p, Im p, Re q, Im q, real part, imaginary part}\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

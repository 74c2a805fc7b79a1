#!/usr/bin/python3
"""Reference texts for the lower incomplete gamma calculator (calx10):
g(z,p) = integral from 0 to z of e^-t t^(p-1) dt for a real order p and a
complex limit z, from mpmath at 80 digits. Writes calx10_values.inc.

Tolerance: 1e-10 of each part plus 1e-15 of the larger part. Both expansions
stop when their tail is below 1e-15 of the sum, and ln G(p) is summed
exactly wherever the error of the Stirling formula (3e-7 up to 2, the first
omitted term 1/(1188 p^9) above) would reach the shown digits of g = G(p) -
G(p,z); the results are certified against these errors before they are
shown. The cases after the first group failed on a stop on terms below an
absolute 1e-10 and on the Stirling value of ln G(p).
"""
import os

from mpmath import mp, mpc, mpf, gamma, gammainc

from result_text import c_double, c_part, c_string, header

mp.dps = 80
RELATIVE_TOLERANCE = mpf("1e-10")
LARGER_SHARE = mpf("1e-15")

# (what it checks, p, Re z, Im z)
CASES = [
    ("g(1,1) = 1 - 1/e, series", 1, 1, 0),
    ("g(5,1) = 1 - e^-5, continued fraction", 1, 5, 0),
    ("g(10000,1000) = G(1000) = 999!, beyond the double range", 1000, 10000, 0),
    ("g(0.001,0.5), small z", 0.5, 0.001, 0),
    ("g(1e-10,1000), lower end of Re z", 1000, 1e-10, 0),
    ("g(1+i,2), series", 2, 1, 1),
    ("g(1e-10+10i,3), on the imaginary axis", 3, 1e-10, 10),
    ("g(1e-10-10i,3), conjugate", 3, 1e-10, -10),
    ("g(1000,1000), series just inside |z| < p + 1", 1000, 1000, 0),
    ("g(1001,1000), continued fraction at |z| = p + 1", 1000, 1001, 0),
    ("g(600+800i,999.5), series near the circle", 999.5, 600, 800),
    ("g(10000-10000i,0.001), corner", 0.001, 10000, -10000),
    ("g(10000+10000i,1000), corner", 1000, 10000, 10000),
    ("g(0.5+10000i,700): G(p,z) dominates, common scale", 700, 0.5, 10000),
    ("g(5+3i,2.5), Stirling error above 2", 2.5, 5, 3),
    ("g(30+40i,10)", 10, 30, 40),
    ("g(2+50i,0.3)", 0.3, 2, 50),
    ("g(10000,1): e^-10000 is dropped, g = G(1) = 1", 1, 10000, 0),
    ("g(9000+100i,0.5): G(p,z) far below e^-4500 still gives the imaginary part", 0.5, 9000, 100),
    ("g(50,1e-9), tiny order", 1e-9, 50, 0),
    ("g(0.5,1e-9), tiny order, series", 1e-9, 0.5, 0),
    ("g(3619,1.08): G(p) from the Stirling polynomial is off in the seventh digit", 1.0814547, 3619, 0),
    ("g(10000-3.1i,1.9): Stirling error just below 2", 1.89655941, 10000, -3.1079428),
    ("g(6011+4504i,0.0129): tiny order, G(p) near 77", 0.01291279, 6011.34371, 4504.11531),
    ("g(614.5+0.05i,1.89)", 1.88864451, 614.5, 0.05288812),
    ("g(1e-7-6861i,1.09): both parts near 1", 1.08993311, 1e-7, -6860.8858),
]


def value(p, z):
    """g(z,p); beyond |z| = p + 1 as G(p) - G(p,z), so that the small
    imaginary part -Im G(p,z) keeps its relative precision."""
    if abs(z) < p + 1:
        return mpc(gammainc(p, 0, z))
    upper = mpc(gammainc(p, z))
    return mpc(gamma(p) - upper.real, -upper.imag)


def main():
    rows = []
    for what, p, x, y in CASES:
        p, z = mpf(p), mpc(x, y)
        v = value(p, z)
        larger = max(abs(v.real), abs(v.imag))
        tolerance_re = RELATIVE_TOLERANCE * abs(v.real) + LARGER_SHARE * larger
        tolerance_im = RELATIVE_TOLERANCE * abs(v.imag) + LARGER_SHARE * larger
        rows.append("    {%s, %s, %s, %s, %s, %s}," % (
            c_string(what), c_double(p), c_double(x), c_double(y),
            c_part(v.real, tolerance_re), c_part(v.imag, tolerance_im)))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "calx10_values.inc"), "w") as out:
        out.write(header(os.path.basename(__file__)))
        out.write("// {what, p, Re z, Im z, real part, imaginary part}\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

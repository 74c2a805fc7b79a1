#!/usr/bin/python3
"""Reference texts for the incomplete beta calculator with a complex limit
(calx08): B(z,p,q) = integral from 0 to z of t^(p-1) (1-t)^(q-1) dt for real
p, q, from mpmath at 60 digits. Writes calx08_values.inc.

Tolerance: 1e-8 of |B(z,p,q)| for the series (shown only while its error
bound stays below that). Beyond the turning point |z| > (p+1)/(p+q+2) the
result is B(p,q) minus a series, and B(p,q) comes from three double-precision
Stirling log-gammas; their error bound (3e-7 up to 2, the first omitted
Stirling term 1/(1188 x^9) above) times |B(p,q)| is added.
"""
import os

from mpmath import mp, mpc, mpf, beta, betainc, sqrt

from result_text import c_double, c_part, c_string, header

mp.dps = 60
SERIES_TOLERANCE = mpf("1e-8")

# (what it checks, p, q, Re z, Im z)
CASES = [
    ("B(0.5+0.5i;1,1) = z, mirrored", 1, 1, 0.5, 0.5),
    ("B(0.25;1,1) = 0.25", 1, 1, 0.25, 0),
    ("B(0.3;2,3) = 0.029025", 2, 3, 0.3, 0),
    ("|z| equal to the turning point 1/2 stays unmirrored", 1, 1, 0.5, 0),
    ("B(0.5;3,3) = B(3,3)/2 at the turning point", 3, 3, 0.5, 0),
    ("integer q ends the series: B(0.2+0.1i;2.5,4)", 2.5, 4, 0.2, 0.1),
    ("B(0.01;500,2), far below the double range", 500, 2, 0.01, 0),
    ("B(1e-5;500,2), the prefactor's deficit", 500, 2, 1e-5, 0),
    ("B(1e-5+1e-5i;500,2), deficit with an angle", 500, 2, 1e-5, 1e-5),
    ("B(0.9;0.5,0.5) = 2 asin(sqrt 0.9), mirrored", 0.5, 0.5, 0.9, 0),
    ("B(0.8+0.3i;5,7), mirrored complex", 5, 7, 0.8, 0.3),
    ("B(0.7+0.05i;300,200), mirrored, large parameters", 300, 200, 0.7, 0.05),
    ("B(0.3+0.2i;2,300): mirrored, integer p ends the series", 2, 300, 0.3, 0.2),
    ("B(0.01+0.002i;2,300): large q, Euler's form", 2, 300, 0.01, 0.002),
    ("B(0.14-0.54i;13.8,161.5)", 13.841505602625203, 161.47580282094395, 0.22634067678781075,
     -0.4745286734199211),
    ("B(0.7-0.2i;259.7,40.0): cancelling mirrored series", 259.6777324729467, 39.959668773051156,
     0.7078143876357407, -0.2044502471206633),
    ("B(0.63;482.4,286.7): cancelling, real", 482.41681856806974, 286.7379111180418,
     0.6277612794549203, 0),
    ("B(0.001+0.999i;1,1) = z, mirrored beyond |1-z| = 1", 1, 1, 0.001, 0.999),
    ("B(0.1+0.9i;20,0.4), unmirrored near |z| = 1", 20, 0.4, 0.1, 0.9),
    ("B(1e-9;1e-9,500), lower ends", 1e-9, 500, 1e-9, 0),
    ("B(0.5-0.05i;500,500), mirrored, large parameters", 500, 500, 0.5, -0.05),
]

# Points of the continued fraction, where the series cannot certify seven
# digits: each part within CERTIFIED of itself, or zero below ZERO_SHARE of
# the larger part.
CERTIFIED, ZERO_SHARE = mpf("2e-8"), mpf("1e-10")
CERTIFIED_CASES = [
    ("B(0.6+0.5i;300,200), continued fraction", 300, 200, 0.6, 0.5),
    ("B(0.99;500,0.001): turning point near 1, mirrored fraction", 500, 0.001, 0.99, 0),
    ("B(0.43+0.93i;1.3,0.2): |1 - z| > 1, fraction at z", 1.3, 0.2, 0.43, 0.93),
    ("B(0.5-0.5i;500,500): real part below 1e-10 of the imaginary", 500, 500, 0.5, -0.5),
    ("B(0.3+0.99i;5,7), |Im z| near 1", 5, 7, 0.3, 0.99),
    ("B(0.9-0.95i;0.7,2.5), mirrored fraction", 0.7, 2.5, 0.9, -0.95),
    ("B(0.95+0.6i;450,30), mirrored, large p", 450, 30, 0.95, 0.6),
    ("B(0.05+0.97i;2,480), large q", 2, 480, 0.05, 0.97),
    # A tiny q: B(p,q) and B(1 - z; q, p) both lie near 1/q.
    ("B(0.9999999-0.04i;230.4689,1.1e-25): tiny q near z = 1", 230.4689, 1.144747e-25, 0.9999999, -0.04035198),
    ("B(0.9999999;333.4717,2.7e-290): tiny q on the real axis", 333.4717, 2.669068e-290, 0.9999999, 0),
    ("B(0.5476386;1.3e-5,5.9e-225): tiny p and q", 1.328105e-05, 5.886014e-225, 0.5476386, 0),
    ("B(0.95+0.02i;0.153,0.000001): tiny q typed in a box", 0.153, 0.000001, 0.95, 0.02),
]


def stirling_error(x):
    x = mpf(x)
    return mpf("3e-7") if x <= 2 else 1 / (1188 * x**9)


def main():
    rows = []
    for what, p, q, x, y in CASES:
        p, q, z = mpf(p), mpf(q), mpc(x, y)
        v = mpc(betainc(p, q, 0, z))
        tolerance = SERIES_TOLERANCE * abs(v)
        if sqrt(mpf(x)**2 + mpf(y)**2) > (p + 1) / (p + q + 2):
            tolerance += beta(p, q) * (stirling_error(p) + stirling_error(q) + stirling_error(p + q))
        rows.append("    {%s, %s, %s, %s, %s, %s, %s}," % (
            c_string(what), c_double(p), c_double(q), c_double(x), c_double(y),
            c_part(v.real, tolerance), c_part(v.imag, tolerance)))
    for what, p, q, x, y in CERTIFIED_CASES:
        p, q, z = mpf(p), mpf(q), mpc(x, y)
        v = mpc(betainc(p, q, 0, z))
        least = ZERO_SHARE * max(abs(v.real), abs(v.imag))
        rows.append("    {%s, %s, %s, %s, %s, %s, %s}," % (
            c_string(what), c_double(p), c_double(q), c_double(x), c_double(y),
            c_part(v.real, max(CERTIFIED * abs(v.real), least)),
            c_part(v.imag, max(CERTIFIED * abs(v.imag), least))))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "calx08_values.inc"), "w") as out:
        out.write(header(os.path.basename(__file__)))
        out.write("// {what, p, q, Re z, Im z, real part, imaginary part}\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

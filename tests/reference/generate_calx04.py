#!/usr/bin/python3
"""Reference texts for the gamma calculator (calx04): G(z) and the upper
incomplete gamma function G(p,z) = integral from p to infinity of
e^-t t^(z-1) dt, from mpmath at 60 digits. Writes calx04_values.inc.

Tolerance: 1e-10 of each part. ln G(z) carries an absolute error of a few
1e-13; the incomplete function's series and continued fraction stop when
their tail is below 1e-15 of the sum.
"""
import os

from mpmath import mp, mpc, mpf, gamma, gammainc

from result_text import c_double, c_part, c_string, header

mp.dps = 60
RELATIVE_TOLERANCE = mpf("1e-10")

# (what it checks, p, Re z, Im z); p = 0 means the complete function.
CASES = [
    ("G(1)", 0, 1, 0),
    ("G(0.5) = sqrt(pi)", 0, 0.5, 0),
    ("G(10) = 9!", 0, 10, 0),
    ("G(1000) = 999!, beyond the double range", 0, 1000, 0),
    ("G(1+500i), tiny parts", 0, 1, 500),
    ("G(1-500i), conjugate", 0, 1, -500),
    ("G(0.001), near the pole", 0, 0.001, 0),
    ("G(1e-10), lower end of Re z", 0, 1e-10, 0),
    ("G(3+4i)", 0, 3, 4),
    ("G(0.5+0.5i)", 0, 0.5, 0.5),
    ("G(500-300i)", 0, 500, -300),
    ("G(1000+500i), corner", 0, 1000, 500),
    ("G(0.25+100i)", 0, 0.25, 100),
    ("G(1,1) = 1/e, series", 1, 1, 0),
    ("G(5,1) = e^-5, continued fraction", 5, 1, 0),
    ("p just below |z+1|: series", 3.999, 3, 0),
    ("p equal to |z+1|: continued fraction", 4, 3, 0),
    ("Re z = 0.001, p = 0.5: G(z) and g(p,z) nearly cancel", 0.5, 0.001, 0),
    ("complex z, series", 1.5, 2, 3),
    ("complex z, continued fraction", 10, 2, 3),
    ("large p and Re z, continued fraction", 10000, 1000, 0),
    ("large p, complex z", 10000, 1000, -500),
    ("small p, large z", 0.001, 1000, 500),
    ("p = 10000, small z", 10000, 0.5, 10),
    ("mid p, imaginary-dominated z", 20, 0.5, 30),
    ("series near its switch, complex", 2.5, 1.5, 1.5),
    # Below |z| = 0.1 the series side takes 1/z out analytically; G(z) - g(p,z)
    # would keep ln G(z)'s error times |G(z)| ~ 1/|z|.
    ("z = 1e-10, p = 0.001: G(z) and g(p,z) share 13 digits", 0.001, 1e-10, 0),
    ("small complex order", 0.9, 1e-5, 1e-5),
    ("imaginary part near its zero at p = 0.537", 0.5368854052557267, 8.319154914141776e-07,
     0.023591485711068214),
    ("p = 1e-300: |z ln p| > 1", 1e-300, 0.05, 0.08),
    ("small order, p just below |z+1|", 1.0, 0.05, -0.05),
    ("small order, |z| just below 0.1", 0.3, 0.07, -0.0714),
    # The lower series converges slowly where p is close to |z|; its sum is of
    # the size 1/|z - p|, so a stop on terms below an absolute 1e-10 left
    # errors of one to seven units of the seventh digit.
    ("tiny Re z, Im z above p", 275.96, 7.5e-9, 364.84),
    ("small Re z, p near |z|", 154.3373897, 0.005249752508, 211.1632999),
    ("small Re z, small real part", 153.1944032, 0.003078030655, -314.7673357),
    ("large z, p near |z|", 812.7632298, 837.8300373, -329.62874),
    ("large z, imaginary part 1e-3 of the real", 973.1515198, 914.1150439, 337.217904),
    ("Im z at its bound, p near |z|", 628.8087398, 505.711416, -500),
    ("large Im z, p well below |z|", 98.6376953, 265.873382, 468.620529),
    ("G(1, 1+131i): real part 5e-7 of the imaginary", 1, 1, 131),
]


def value(p, x, y):
    z = mpc(x, y)
    return gamma(z) if p == 0 else gammainc(z, a=p)


def main():
    rows = []
    for what, p, x, y in CASES:
        v = value(mpf(p), mpf(x), mpf(y))
        rows.append("    {%s, %s, %s, %s, %s, %s}," % (
            c_string(what), c_double(p), c_double(x), c_double(y),
            c_part(v.real, RELATIVE_TOLERANCE * abs(v.real)),
            c_part(v.imag, RELATIVE_TOLERANCE * abs(v.imag))))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "calx04_values.inc"), "w") as out:
        out.write(header(os.path.basename(__file__)))
        out.write("// {what, p, Re z, Im z, real part, imaginary part}\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

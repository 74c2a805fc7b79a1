#!/usr/bin/python3
"""Prints the result texts that tests/cli_files_test.cpp expects in the files
of `calx gamma --choice 1` (the incomplete gamma G(p,z) = Gamma(z, p), the
upper incomplete gamma function of parameter z at the limit p) and of
`calx gamma` (G(0.5) = sqrt(pi)), correctly rounded to seven digits."""
import mpmath

mpmath.mp.dps = 40


def text(x, table):
    if x == 0:
        return " 0.000000E+00" if table else "0E+00"
    s = "%.6E" % float(mpmath.nstr(x, 20))
    mantissa, exponent = s.split("E")
    s = "%sE%s%02d" % (mantissa, exponent[0], abs(int(exponent)))
    return (" " + s) if table and x > 0 else s


def show(label, value, table=False):
    print(label, text(mpmath.re(value), table), text(mpmath.im(value), table))


show("G(3-0.25i, 1)", mpmath.gammainc(mpmath.mpc(3, -0.25), 1))
show("G(0.5)", mpmath.gamma(0.5))
for k in range(11):
    y = mpmath.mpf(-1) + mpmath.mpf(k) / 5
    show("G(2%+gi, 1)" % float(y), mpmath.gammainc(mpmath.mpc(2, y), 1), table=True)

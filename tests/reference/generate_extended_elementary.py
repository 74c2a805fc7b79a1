#!/usr/bin/python3
"""Reference values for the extended-precision functions of the hypergeometric
routes (calculators/hypergeometric_common): ln x, e^x, sin t, cos t, the angle
of (x, y) and ln|Gamma(x)| with the sign of Gamma(x), from mpmath at 40 digits.
Each argument is the exact double given. Writes extended_elementary_values.inc.
Run: /usr/bin/python3 tests/reference/generate_extended_elementary.py"""
import os

import mpmath
from mpmath import mp, mpf

from result_text import header

mp.dps = 40

LOGS = [1e-300, 1e-5, 0.3, 0.7071, 1.0, 1.0000001, 1.4142, 2.5, 1e3, 1e300]
EXPS = [-11000.5, -700.25, -20.0, -1e-9, 0.0, 0.34, 1.0, 35.5, 11000.75]
ANGLES = [-1500.3, -31.4, -3.0, -0.78, 1e-12, 0.5, 1.5707963267948966, 2.4, 100.0, 1e6 + 0.5]
POINTS = [(1.0, 0.0), (-1.0, 0.0), (0.5, 0.866), (-3.0, 1e-9), (-3.0, -1e-9), (1e-9, -2.0), (-0.25, -0.75)]
GAMMAS = [1e-7, 0.0029659, 0.5, 1.0, 1.5, 19.75, 20.0, 141.5, 500.0, 999.0, -0.5, -2.000001, -9.5, -20.3]


def ld(v):
    return mpmath.nstr(v, 25, min_fixed=1, max_fixed=0) + "L"


def main():
    lines = [header(os.path.basename(__file__)).rstrip("\n")]
    lines.append("// {x, ln x}")
    lines.append("const ExtPair log_values[] = {")
    lines += ["    {%s, %s}," % (float(x).hex(), ld(mpmath.log(mpf(x)))) for x in LOGS]
    lines.append("};")
    lines.append("// {x, e^x}")
    lines.append("const ExtPair exp_values[] = {")
    lines += ["    {%s, %s}," % (float(x).hex(), ld(mpmath.exp(mpf(x)))) for x in EXPS]
    lines.append("};")
    lines.append("// {t, sin t, cos t}")
    lines.append("const ExtTriple sincos_values[] = {")
    lines += ["    {%s, %s, %s}," % (float(t).hex(), ld(mpmath.sin(mpf(t))), ld(mpmath.cos(mpf(t))))
              for t in ANGLES]
    lines.append("};")
    lines.append("// {x, y, angle in (-pi, pi]}")
    lines.append("const ExtTriple arg_values[] = {")
    lines += ["    {%s, %s, %s}," % (float(x).hex(), float(y).hex(), ld(mpmath.atan2(mpf(y), mpf(x))))
              for x, y in POINTS]
    lines.append("};")
    lines.append("// {x, ln|Gamma(x)|, sign of Gamma(x)}")
    lines.append("const ExtTriple gamma_values[] = {")
    for x in GAMMAS:
        g = mpmath.gamma(mpf(x))
        lines.append("    {%s, %s, %s}," % (float(x).hex(), ld(mpmath.log(abs(g))), "1.0L" if g > 0 else "-1.0L"))
    lines.append("};")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "extended_elementary_values.inc")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes double_math_values.inc: correctly rounded values of sin, cos, exp,
log, log10, pow, atan2 and acos at double arguments, with mpmath at 2400 bits
(enough for the reduction of sin and cos at the largest doubles).

Each row is {function, x, y, cr, ulp, residual}: cr is the double nearest to
the true value v, ulp the spacing of doubles at v, and residual = (v - cr) /
ulp, so a result d is (d - cr) / ulp - residual ulps away from v."""
import math
import random

import mpmath
from mpmath import mp, mpf

mp.prec = 2400
rng = random.Random(20240611)


def correctly_rounded(v):
    d = float(v)
    best = d
    for c in (math.nextafter(d, -math.inf), math.nextafter(d, math.inf)):
        if abs(mpf(c) - v) < abs(mpf(best) - v):
            best = c
    return best


def ulp_at(v):
    exponent = int(mpmath.floor(mpmath.log(abs(v), 2)))
    # log2 at a power of two may land a hair below the integer
    if mpf(2) ** (exponent + 1) <= abs(v):
        exponent += 1
    return math.ldexp(1.0, max(exponent, -1022) - 52)


def log_uniform(lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def convergents(alpha, limit):
    """Numerators and denominators p/q of the continued fraction of alpha with p < limit."""
    out = []
    p0, q0, p1, q1 = 1, 0, int(mpmath.floor(alpha)), 1
    x = alpha - mpmath.floor(alpha)
    while p1 < limit and x != 0:
        out.append((p1, q1))
        x = 1 / x
        a = int(mpmath.floor(x))
        x -= a
        p0, q0, p1, q1 = p1, q1, a * p1 + p0, a * q1 + q0
    return out


def near_multiples_of_half_pi():
    """Doubles very close to multiples of pi/2: the hardest sines and cosines."""
    xs = []
    half_pi = mp.pi / 2
    for k in list(range(1, 9)) + [100, 1000, 10 ** 4, 10 ** 5, 10 ** 6, 2 ** 29, 10 ** 9, 10 ** 15]:
        d = float(k * half_pi)
        xs += [math.nextafter(d, 0), d, math.nextafter(d, math.inf)]
    for _ in range(20):
        d = float(rng.randrange(1, 2_000_000) * half_pi)
        xs.append(d)
    # p 2^-j close to q pi/2: convergents of (pi/2) 2^j with p below 2^53
    for j in range(-60, 40, 3):
        for p, _ in convergents(half_pi * mpf(2) ** j, 2 ** 53)[-2:]:
            xs.append(math.ldexp(p, -j))
    xs.append(math.ldexp(6381956970095103, 797))  # the double nearest a multiple of pi/2
    return [x for x in xs if x > 0 and math.isfinite(x)]


def trig_arguments():
    xs = [rng.uniform(-math.pi / 4, math.pi / 4) for _ in range(30)]
    for lo, hi, n in [(0, 10, 40), (10, 1000, 40), (1e3, 1e4, 40), (1e4, 1e6, 30), (1e6, 2.0 ** 30, 30)]:
        xs += [rng.uniform(lo, hi) * rng.choice([1, -1]) for _ in range(n)]
    xs += [log_uniform(2.0 ** 30, 1e308) for _ in range(40)]
    xs += [355.0, 123456.789, 1e10, 1e15, 1e22, 1e100, 1e300, 1.7976931348623157e308,
           math.nextafter(2.0 ** 30, 0), 2.0 ** 30, 5e-324, 1e-310, 1e-8, 3000.5, -4321.25]
    xs += near_multiples_of_half_pi()
    return xs


def rows():
    out = []

    def add(name, f, x, y=0.0):
        v = f(mpf(x)) if name not in ("POW", "ATAN2") else f(mpf(x), mpf(y))
        if v == 0 or not mpmath.isfinite(v) or abs(v) > 1.7976931348623157e308:
            return
        cr = correctly_rounded(v)
        ulp = ulp_at(v)
        residual = float((v - mpf(cr)) / ulp)
        out.append((name, x, y, cr, ulp, residual))

    for x in trig_arguments():
        add("SIN", mpmath.sin, x)
        add("COS", mpmath.cos, x)

    exps = [rng.uniform(-745, 709.78) for _ in range(60)]
    exps += [rng.uniform(-1e-5, 1e-5) for _ in range(10)]
    exps += [rng.uniform(-745, -708) for _ in range(15)]
    exps += [rng.uniform(-2, 2) for _ in range(20)]
    exps += [1.0, -1.0, 0.5, 709.78, -745.1, 1e-300, -1e-300, 5e-324, 0.6931471805599453]
    for x in exps:
        add("EXP", mpmath.exp, x)

    logs = [log_uniform(1e-308, 1e308) for _ in range(60)]
    logs += [1 + rng.uniform(-1e-3, 1e-3) for _ in range(20)]
    logs += [log_uniform(5e-324, 2e-308) for _ in range(5)]
    logs += [rng.uniform(0.5, 2) for _ in range(20)]
    logs += [math.nextafter(1, 0), math.nextafter(1, 2), 2.0, 10.0, 0.1, math.e,
             1.7976931348623157e308, 5e-324, 0.7071067811865476, 1.4142135623730951]
    logs += [10.0 ** k for k in range(-20, 23)]
    for x in logs:
        add("LOG", mpmath.log, x)
        add("LOG10", mpmath.log10, x)

    pows = []
    for _ in range(80):
        x = log_uniform(1e-3, 1e3)
        limit = 700 / abs(math.log(x)) if x != 1 else 100
        pows.append((x, rng.uniform(-limit, limit)))
    pows += [(10.0, rng.random()) for _ in range(60)]  # the formatter's 10^F
    pows += [(rng.uniform(0.99, 1.01), rng.uniform(-1e4, 1e4)) for _ in range(20)]
    pows += [(-rng.uniform(0.1, 10), float(rng.randrange(-40, 40))) for _ in range(10)]
    pows += [(1.0000001, 1e7), (2.0, 0.5), (10.0, 308.2), (2.0, -1074.0), (10.0, -3.0),
             (10.0, 0.99999999), (7.0, 3.0), (0.5, 1074.0), (1e-300, 1.02), (3.0, -1.5)]
    for x, y in pows:
        add("POW", lambda a, b: mpmath.power(a, b), x, y)

    for _ in range(40):
        add("ATAN2", mpmath.atan2, rng.uniform(-10, 10), rng.uniform(-10, 10))
    for y, x in [(1.0, -1.0), (-1.0, 0.0), (1e-300, -1.0), (3.0, 1e-20), (0.0, -1.0)]:
        add("ATAN2", mpmath.atan2, y, x)
    for x in [rng.uniform(-1, 1) for _ in range(30)] + [-1.0, 0.0, 1 - 2 ** -52, -1 + 2 ** -53, 0.5, 1e-10]:
        add("ACOS", mpmath.acos, x)
    return out


def main():
    with open("double_math_values.inc", "w") as f:
        f.write("// Generated by generate_double_math.py (mpmath, 2400 bits); do not edit.\n")
        f.write("// {function, x, y, correctly rounded value, ulp, (true - rounded) / ulp}\n")
        for name, x, y, cr, ulp, residual in rows():
            f.write("    {%s, %s, %s, %s, %s, %.6f},\n" % (name, float(x).hex(), float(y).hex(),
                                                         cr.hex(), ulp.hex(), residual))


if __name__ == "__main__":
    main()

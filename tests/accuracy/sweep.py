#!/usr/bin/python3
"""Accuracy sweep: random admissible inputs through `calx NAME --batch`,
compared with mpmath at rising precision.

The calculators, their choices, inputs and ranges come from `calx list`.
For every function and choice (calx11: for every order k) the sweep draws
points from a fixed seed: about 40% uniform over each input's range, a
third log-uniform magnitudes from 1e-6 to the range's bound with the signs
the range admits, the rest integer and half-integer orders, range ends, 0
and +-1; a quarter of the points come from the regions where each family
is hard to evaluate. Every value is typed as a user could type it into the
input box (at most --digits characters, no exponent), and the reference is
computed from the double that text converts to.

With --exponents the values are typed as only the command line can take
them: seven significant digits in exponent form (2.718282e-153), and each
input, with probability 0.4, a log-uniform magnitude from the smallest the
command line carries (1e-307) up to 1e-7, with the signs its range admits:
tiny arguments, tiny orders and parameters, small non-zero imaginary parts
beside ordinary real parts. The reference is then computed from the exact
decimal value typed. Below 1e-307 the command line refuses a value: each
such input, typed as 1e-4000, must be refused with the message naming the
bound, and the sweep exits with status 1 where one is not.

Each point is classified:
  correct  each part is the correctly rounded seven-digit text of the true
           part or one unit of the seventh digit away (a part below 1e-10 of
           the other may be shown as 0E+00);
  close    within 1e-6 of the larger part;
  fair     within 1e-4 of the larger part;
  wrong    a number beyond that;
  refused  a failure text where the true value is a finite number;
  pole     the true value is infinite and the text says so (with its sign);
  noref    mpmath gave no reference within the time limit (not counted
           against the program).
"""
import argparse
import math
import multiprocessing
import os
import random
import re
import signal
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

import mpmath
from mpmath import mp, mpf, mpc

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CLASSES = ("correct", "close", "fair", "wrong", "refused", "pole", "noref")
SEVERITY = {"wrong": 5, "refused": 4, "fair": 3, "close": 2, "correct": 1, "pole": 0, "noref": -1}
CLOSE, FAIR = mpf("1e-6"), mpf("1e-4")
# A part below this fraction of the other may be shown as the zero text.
ZERO_SHARE = mpf("1e-10")


# ---------------------------------------------------------------- calx list

class Input:
    def __init__(self, name, lo, lo_open, hi, hi_open, values, choice1_only):
        self.name, self.lo, self.lo_open, self.hi, self.hi_open = name, lo, lo_open, hi, hi_open
        self.values = values          # a list of admissible values (k), else None
        self.choice1_only = choice1_only

    def admits(self, x):
        if self.values is not None:
            return x in self.values
        return (self.lo < x if self.lo_open else self.lo <= x) and (x < self.hi if self.hi_open else x <= self.hi)


class Calculator:
    def __init__(self, program, short, title):
        self.program, self.short, self.title = program, short, title
        self.choices = []             # (choice, title)
        self.inputs = []


RANGE = re.compile(r"^(-?[\d.]+)\s*(<=|<)\s*(.+?)\s*(<=|<)\s*(-?[\d.]+)$")


def read_calculators(calx):
    text = subprocess.run([calx, "list"], check=True, capture_output=True, text=True).stdout
    calculators = []
    for line in text.splitlines():
        if not line.startswith(" "):
            program, short, title = line.split(None, 2)
            calculators.append(Calculator(program, short, title))
            continue
        fields = line.strip().split("  ")
        if fields[0].startswith("--choice"):
            calculators[-1].choices.append((int(fields[0].split()[1]), fields[1].strip()))
            continue
        name, rng = fields[0], fields[1].strip()
        choice1_only = any("--choice 1 only" in f for f in fields[2:])
        m = RANGE.match(rng)
        if m:
            item = Input(name, float(m.group(1)), m.group(2) == "<", float(m.group(5)), m.group(4) == "<",
                         None, choice1_only)
        else:  # "k = 0, 1, 2, 3, 4, 5"
            values = [int(v) for v in rng.split("=", 1)[1].split(",")]
            item = Input(name, min(values), False, max(values), False, values, choice1_only)
        calculators[-1].inputs.append(item)
    return calculators


# ------------------------------------------------------------ typed inputs

def typed(x, item, width):
    """The text of at most `width` characters nearest to x, as it would be
    typed into the box (fixed notation, no exponent); None if no admissible
    text is near."""
    if item.values is not None:
        return str(int(x))
    x = min(max(x, item.lo), item.hi)
    sign = "-" if x < 0 else ""
    a = abs(x)
    whole = str(int(math.floor(a)))
    decimals = width - len(sign) - len(whole) - 1
    if decimals <= 0:
        text = sign + str(int(round(a)))
    else:
        text = ("%s%.*f" % (sign, decimals, a))
        if len(text) > width:  # rounding carried into a new digit
            text = sign + ("%.*f" % (max(decimals - 1, 0), a))
        if "." in text:
            text = text.rstrip("0").rstrip(".")
    if text in ("-0", "-", ""):
        text = "0"
    if item.admits(float(text)):
        return text
    # nudge inwards by one unit of the last typed digit
    step = 10.0 ** -(len(text.split(".")[1]) if "." in text else 0)
    for candidate in (float(text) + step, float(text) - step):
        if item.admits(candidate):
            return typed_exact(candidate, width)
    return None


def typed_with_exponent(x, item, width):
    """Seven significant digits in exponent form (whole numbers as they
    are), as a command line takes them; the usual typing where that text
    falls outside the range."""
    if item.values is not None:
        return str(int(x))
    x = min(max(x, item.lo), item.hi)
    if x == int(x):
        text = str(int(x))
    else:
        mantissa, exponent = ("%.6e" % x).split("e")
        text = mantissa.rstrip("0").rstrip(".") + "e" + exponent
    return text if item.admits(float(text)) else typed(x, item, width)


def typed_exact(x, width):
    for decimals in range(width, -1, -1):
        text = "%.*f" % (decimals, x)
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        if len(text) <= width:
            return text
    return None


# ------------------------------------------------------------ point drawing

def log_uniform(rng, item, low=1e-6):
    bound = max(abs(item.lo), abs(item.hi))
    signs = [s for s in (1, -1) if item.admits(s * min(bound, 1e-3)) or item.admits(s * bound)]
    m = 10 ** rng.uniform(math.log10(low), math.log10(bound))
    return rng.choice(signs) * m


def special(rng, item):
    """Integer and half-integer values, range ends, 0 and +-1."""
    kinds = rng.random()
    if kinds < 0.45:
        n = rng.randint(int(math.ceil(item.lo)), int(math.floor(item.hi)))
        return n + (0.5 if rng.random() < 0.4 and item.admits(n + 0.5) else 0)
    if kinds < 0.75:
        end = rng.choice([item.lo, item.hi])
        if not item.admits(end):  # an open end: the nearest typed value inside
            end = end + (1e-7 if end == item.lo else -1e-7)
        return end
    return rng.choice([0, 1, -1])


# The smallest nonzero magnitude the command line carries (a double keeps
# every digit down to 2.2e-308; the command line refuses smaller ones), and
# the smallest a box of nine characters can hold.
SMALLEST_TYPED = 1e-307
SMALLEST_IN_A_BOX = 1e-7
TINY_SHARE = 0.4


def tiny(rng, item):
    """A log-uniform magnitude below what a box can hold, with a sign the
    range admits; None where the range admits no such value."""
    signs = [s for s in (1, -1) if item.admits(s * SMALLEST_TYPED) and item.admits(s * SMALLEST_IN_A_BOX)]
    if not signs:
        return None
    # a hair above the bound, so that seven digits never round below it
    low = math.log10(SMALLEST_TYPED) + 1e-6
    return rng.choice(signs) * 10 ** rng.uniform(low, math.log10(SMALLEST_IN_A_BOX))


def draw_value(rng, item):
    if item.values is not None:
        return rng.choice(item.values)
    r = rng.random()
    if r < 0.40:
        return rng.uniform(item.lo, item.hi)
    if r < 0.73:
        return log_uniform(rng, item)
    return special(rng, item)


def polar(rng, r, theta):
    return r * math.cos(theta), r * math.sin(theta)


def u(rng, a, b):
    return rng.uniform(a, b)


def lu(rng, a, b):
    return 10 ** rng.uniform(math.log10(a), math.log10(b))


def pm(rng):
    return rng.choice((1, -1))


# The hard regions of each family: functions of (rng, choice) returning
# some of the inputs; the others are drawn as usual.
def bessel_regions(kind):
    def near_imaginary_axis(rng, c):
        return {"re": lu(rng, 1e-6, 0.1), "im": pm(rng) * u(rng, 1, 100)}

    def small_z_large_order(rng, c):
        v = pm(rng) * u(rng, 20, 100)
        x, y = polar(rng, abs(v) * lu(rng, 1e-4, 0.3), u(rng, -1.5, 1.5))
        return {"v": v, "re": x, "im": y}

    def z_near_order(rng, c):
        v = pm(rng) * u(rng, 20, 100)
        x, y = polar(rng, abs(v) * u(rng, 0.9, 1.1), u(rng, -0.3, 0.3))
        return {"v": v, "re": x, "im": y}

    def small_kind(rng, c):
        if kind == "hankel":  # H(1) decays for Im z > 0, H(2) for Im z < 0
            return {"re": u(rng, 0, 60), "im": (1 if c == 0 else -1) * u(rng, 10, 100)}
        if kind == "modified":  # K decays like e^-Re z; I near the imaginary axis
            return {"re": u(rng, 20, 100), "im": u(rng, -100, 100)}
        return {"re": u(rng, 50, 1000), "im": u(rng, -3, 3)}  # oscillating, near the zeros

    return [near_imaginary_axis, small_z_large_order, z_near_order, small_kind]


def struve_regions():
    def large_imaginary(rng, c):
        return {"re": u(rng, -5, 5), "im": pm(rng) * u(rng, 30, 100)}

    def large_real(rng, c):
        return {"re": pm(rng) * u(rng, 30, 100), "im": u(rng, -5, 5)}

    def large_order_small_z(rng, c):
        x, y = polar(rng, lu(rng, 1e-3, 10), u(rng, -math.pi, math.pi))
        return {"v": u(rng, 20, 100), "re": x, "im": y}

    def order_near_half(rng, c):
        return {"v": 0.5 + pm(rng) * lu(rng, 1e-6, 0.1)}

    return [large_imaginary, large_real, large_order_small_z, order_near_half]


def anger_regions():
    def z_near_order(rng, c):
        v = pm(rng) * u(rng, 10, 100)
        x, y = polar(rng, abs(v) * u(rng, 0.8, 1.2), u(rng, -0.3, 0.3))
        return {"v": v, "re": x, "im": y}

    def large_imaginary(rng, c):
        return {"re": u(rng, 0, 10), "im": pm(rng) * u(rng, 30, 100)}

    def small_z(rng, c):
        x, y = polar(rng, lu(rng, 1e-6, 0.1), u(rng, -1.5, 1.5))
        return {"re": x, "im": y}

    def large_real(rng, c):
        return {"re": u(rng, 100, 1000), "im": u(rng, -2, 2)}

    return [z_near_order, large_imaginary, small_z, large_real]


def hyper_regions():
    def outside_unit_disc(rng, c):
        x, y = polar(rng, lu(rng, 1, 40), u(rng, -math.pi, math.pi))
        return {"re": x, "im": y}

    def near_one(rng, c):
        x, y = polar(rng, lu(rng, 1e-6, 0.1), u(rng, -math.pi, math.pi))
        return {"re": 1 + x, "im": y}

    def near_sixth_roots(rng, c):
        x, y = polar(rng, lu(rng, 1e-6, 0.1), u(rng, -math.pi, math.pi))
        return {"re": 0.5 + x, "im": pm(rng) * math.sqrt(3) / 2 + y}

    def far_left_or_up(rng, c):
        if rng.random() < 0.5:
            return {"re": u(rng, -100, -20), "im": u(rng, -5, 5)}
        return {"re": u(rng, -20, 20), "im": pm(rng) * u(rng, 20, 40)}

    def polynomial_or_near_pole(rng, c):
        if rng.random() < 0.5:
            return {"a": -rng.randint(0, 10)}
        return {"c": -rng.randint(0, 9) + pm(rng) * lu(rng, 1e-6, 0.1)}

    return [outside_unit_disc, near_one, near_sixth_roots, far_left_or_up, polynomial_or_near_pole]


def beta_regions():
    def turning_point(rng, c):
        p, q = lu(rng, 0.5, 500), lu(rng, 0.5, 500)
        return {"p_re": p, "q_re": q, "x": (p + 1) / (p + q + 2) * u(rng, 0.9, 1.1)}

    def large_imaginary(rng, c):
        return {"p_im": pm(rng) * u(rng, 100, 200), "q_im": pm(rng) * u(rng, 100, 200)}

    def small_parameters(rng, c):
        return {"p_re": lu(rng, 1e-6, 0.1), "q_re": lu(rng, 1e-6, 0.1)}

    return [turning_point, large_imaginary, small_parameters]


def incbeta_regions():
    def near_unit_imaginary(rng, c):
        return {"re": u(rng, 0, 1), "im": pm(rng) * (1 - lu(rng, 1e-7, 0.1))}

    def near_one(rng, c):
        return {"re": 1 - lu(rng, 1e-7, 0.1), "im": pm(rng) * lu(rng, 1e-6, 0.5)}

    def turning_point(rng, c):
        p, q = lu(rng, 0.5, 500), lu(rng, 0.5, 500)
        x, y = polar(rng, (p + 1) / (p + q + 2) * u(rng, 0.9, 1.1), u(rng, -1, 1))
        return {"p": p, "q": q, "re": x, "im": y}

    def large_parameters(rng, c):
        return {"p": u(rng, 100, 500), "q": u(rng, 100, 500)}

    return [near_unit_imaginary, near_one, turning_point, large_parameters]


def gamma_regions():
    def limit_near_argument(rng, c):
        x, y = polar(rng, lu(rng, 1, 1000), u(rng, -1.5, 1.5))
        return {"re": x, "im": y, "p": math.hypot(x, y) * u(rng, 0.8, 1.2)}

    def large_imaginary_small_real(rng, c):
        return {"re": lu(rng, 1e-6, 1), "im": pm(rng) * u(rng, 50, 500)}

    def large_limit(rng, c):
        return {"p": u(rng, 1000, 10000)}

    return [limit_near_argument, large_imaginary_small_real, large_limit]


def lowergamma_regions():
    def limit_near_order(rng, c):
        p = lu(rng, 1, 1000)
        x, y = polar(rng, p * u(rng, 0.8, 1.2), u(rng, -1.5, 1.5))
        return {"p": p, "re": x, "im": y}

    def large_imaginary_small_real(rng, c):
        return {"re": lu(rng, 1e-6, 10), "im": pm(rng) * lu(rng, 10, 10000)}

    def small_order(rng, c):
        return {"p": lu(rng, 1e-6, 0.1)}

    return [limit_near_order, large_imaginary_small_real, small_order]


def zeta_regions():
    def near_pole(rng, c):
        return {"re": 1 + u(rng, -0.01, 0.01), "im": pm(rng) * lu(rng, 1e-6, 0.1)}

    def large_imaginary(rng, c):
        return {"re": u(rng, 0, 3), "im": pm(rng) * u(rng, 30, 100)}

    def small_shift(rng, c):
        return {"a": lu(rng, 1e-6, 0.1)}

    return [near_pole, large_imaginary, small_shift]


def polygamma_regions():
    def small_real_part(rng, c):
        return {"re": lu(rng, 1e-6, 0.1), "im": u(rng, -10, 10)}

    def large_imaginary(rng, c):
        return {"re": lu(rng, 1e-3, 10), "im": pm(rng) * u(rng, 20, 100)}

    return [small_real_part, large_imaginary]


def erf_regions():
    def diagonal(rng, c):
        x, y = polar(rng, u(rng, 1, 100), rng.choice((1, 3, 5, 7)) * math.pi / 4 + u(rng, -0.05, 0.05))
        return {"re": x, "im": y}

    def near_imaginary_axis(rng, c):
        return {"re": pm(rng) * lu(rng, 1e-6, 1), "im": pm(rng) * u(rng, 5, 100)}

    def large_left(rng, c):
        return {"re": u(rng, -100, -5), "im": u(rng, -5, 5)}

    return [diagonal, near_imaginary_axis, large_left]


def expint_regions():
    def small_argument(rng, c):
        return {"re": lu(rng, 1e-6, 0.1), "im": pm(rng) * lu(rng, 1e-6, 1)}

    def large_imaginary_small_real(rng, c):
        return {"re": lu(rng, 1e-6, 1), "im": pm(rng) * u(rng, 100, 500)}

    def large_real(rng, c):
        return {"re": u(rng, 100, 1000), "im": u(rng, -500, 500)}

    return [small_argument, large_imaginary_small_real, large_real]


REGIONS = {
    "calx01": beta_regions(), "calx02": bessel_regions("bessel"), "calx03": bessel_regions("hankel"),
    "calx04": gamma_regions(), "calx05": bessel_regions("modified"), "calx06": zeta_regions(),
    "calx07": struve_regions(), "calx08": incbeta_regions(), "calx09": hyper_regions(),
    "calx10": lowergamma_regions(), "calx11": polygamma_regions(), "calx12": anger_regions(),
    "calx13": erf_regions(), "calx14": expint_regions(),
}
HARD_SHARE = 0.25


def draw_points(calc, choice, k, n, seed, width, exponents=False):
    """n admissible points: lists of (name, text) in `calx list` order."""
    rng = random.Random("%s:%s:%s:%s%s" % (seed, calc.program, choice, k, ":exponents" if exponents else ""))
    inputs = [i for i in calc.inputs if choice == 1 or not i.choice1_only]
    regions = REGIONS.get(calc.program, [])
    points, tries = [], 0
    while len(points) < n and tries < 50 * n:
        tries += 1
        given = {}
        if regions and rng.random() < HARD_SHARE:
            given = rng.choice(regions)(rng, choice)
        texts = []
        for item in inputs:
            if item.values is not None:
                texts.append((item.name, str(k)))
                continue
            x = given.get(item.name)
            if exponents and rng.random() < TINY_SHARE:
                x = tiny(rng, item) or x
            if x is None:
                x = draw_value(rng, item)
            t = typed_with_exponent(x, item, width) if exponents else typed(x, item, width)
            if t is None:
                break
            texts.append((item.name, t))
        else:
            if admissible(calc.program, choice, dict(texts)):
                points.append(texts)
    return points


def admissible(program, choice, texts):
    if program == "calx09":  # c not 0 nor a negative integer
        c = float(texts["c"])
        return c > 0 or c != math.floor(c)
    return True


# -------------------------------------------------------------- references

def value_of(texts, exact):
    """The values the references take: the doubles the texts convert to,
    or the exact decimals typed (kept to 60 digits)."""
    if not exact:
        return {name: mpf(float(t)) for name, t in texts.items()}
    with mpmath.workdps(60):
        return {name: mpf(t) for name, t in texts.items()}


def limit_at_origin(f):
    """The value at z = 0 of a function with a power or logarithmic behaviour
    there: each part from f at two tiny z, read as +-infinity where it grows
    from the one to the other (a power beyond all bounds, a logarithm by half
    again), 0 where it is negligible, or else the value itself."""
    eps = mpf(10) ** -(10 ** 12)
    w, w_smaller = mpc(f(eps)), mpc(f(eps ** 2))
    parts = []
    for p, q in ((w.real, w_smaller.real), (w.imag, w_smaller.imag)):
        if abs(p) > mpf(10) ** 50 or (abs(p) > mpf(10) ** 6 and abs(q) > mpf(1.5) * abs(p)):
            parts.append(mpmath.inf if p > 0 else -mpmath.inf)
        elif abs(p) < mpf(10) ** -50:
            parts.append(mpf(0))
        else:
            parts.append(p)
    return tuple(parts)


def bessel_j(v, z):
    n = int(v)
    return (-1) ** n * mpmath.besselj(-v, z) if v < 0 and v == n else mpmath.besselj(v, z)


def bessel_y(v, z):
    n = int(v)
    return (-1) ** n * mpmath.bessely(-v, z) if v < 0 and v == n else mpmath.bessely(v, z)


def bessel_i(v, z):
    return mpmath.besseli(-v, z) if v < 0 and v == int(v) else mpmath.besseli(v, z)


def bessel_k(v, z):
    return mpmath.besselk(abs(v), z)


# The kind that decays (H(1) for Im z > 0, H(2) for Im z < 0) through
# H(1)v(z) = -(2i/pi) e^(-i pi v/2) Kv(-iz), H(2)v(z) = (2i/pi) e^(i pi v/2) Kv(iz):
# as J +- iY it cancels far below the precision of J and Y.
def hankel_1(v, z):
    if z.imag > 0:
        return -2j / mpmath.pi * mpmath.expjpi(-v / 2) * mpmath.besselk(abs(v), -1j * z)
    return mpmath.expjpi(-v) * mpmath.hankel1(-v, z) if v < 0 else mpmath.hankel1(v, z)


def hankel_2(v, z):
    if z.imag < 0:
        return 2j / mpmath.pi * mpmath.expjpi(v / 2) * mpmath.besselk(abs(v), 1j * z)
    return mpmath.expjpi(v) * mpmath.hankel2(-v, z) if v < 0 else mpmath.hankel2(v, z)


# Negative orders through the reflections J-n = (-1)^n Jn, Y-n = (-1)^n Yn,
# I-n = In, K-v = Kv, H(1)-v = e^(i pi v) H(1)v, H(2)-v = e^(-i pi v) H(2)v:
# mpmath's direct sums for large negative orders can take minutes.
def bessel_value(fn):
    def f(c, x):
        z = mpc(x["re"], x["im"])
        v = x["v"]
        g = fn[c]
        if z == 0:
            return limit_at_origin(lambda e: g(v, e))
        return g(v, z)
    return f


def struve_value(c, x):
    v, z = x["v"], mpc(x["re"], x["im"])
    if z == 0:
        return (mpf(0), mpf(0))
    # Both with the principal power z^(v+1): Lv(z) = exp(-i(v+1)pi/2) Hv(iz)
    # holds as it stands for Re z >= 0 only, and the program takes the
    # angle of iz as arg z + pi/2 to keep the principal branch on the left.
    return mpmath.struveh(v, z) if c == 0 else mpmath.struvel(v, z)


def beta_value(c, x):
    p, q = mpc(x["p_re"], x["p_im"]), mpc(x["q_re"], x["q_im"])
    if c == 0:
        return mpmath.beta(p, q)
    if x["x"] == 0:
        return (mpf(0), mpf(0))
    return mpmath.betainc(p, q, 0, x["x"])


def gamma_value(c, x):
    z = mpc(x["re"], x["im"])
    if c == 0 or x["p"] == 0:
        return mpmath.gamma(z)
    return mpmath.gammainc(z, a=x["p"])


def zeta_value(c, x):
    s = mpc(x["re"], x["im"])
    if s == 1:
        return (mpmath.inf if c == 0 else -mpmath.inf, mpf(0))
    return mpmath.zeta(s, x["a"], c)


def incbeta_value(c, x):
    return mpmath.betainc(x["p"], x["q"], 0, mpc(x["re"], x["im"]))


def hyper_value(c, x):
    z = mpc(x["re"], x["im"])
    if c == 0:
        return mpmath.hyp1f1(x["a"], x["c"], z)
    if z.imag == 0 and z.real > 1:
        # On the cut the two sides differ; both are offered (see classify).
        tiny = mpf(10) ** -(mp.dps + 20)
        return [mpmath.hyp2f1(x["a"], x["b"], x["c"], mpc(z.real, s * tiny)) for s in (-1, 1)]
    return mpmath.hyp2f1(x["a"], x["b"], x["c"], z)


def lowergamma_value(c, x):
    p, z = x["p"], mpc(x["re"], x["im"])
    if abs(z) < p + 1:
        return mpmath.gammainc(p, 0, z)
    upper = mpc(mpmath.gammainc(p, z))
    return mpc(mpmath.gamma(p) - upper.real, -upper.imag)


def polygamma_value(c, x):
    return mpmath.psi(int(x["k"]), mpc(x["re"], x["im"]))


def anger_value(c, x):
    v, z = x["v"], mpc(x["re"], x["im"])
    if c == 0 and v == int(v):  # the Anger function of an integer order is Jn
        return bessel_j(v, z)
    return mpmath.angerj(v, z) if c == 0 else mpmath.webere(v, z)


def erf_value(c, x):
    z = mpc(x["re"], x["im"])
    half = mpmath.sqrt(mpmath.pi) / 2
    return half * (mpmath.erf(z) if c == 0 else mpmath.erfc(z))


def expint_value(c, x):
    z = mpc(x["re"], x["im"])
    if c == 0:
        return -mpmath.e1(z)
    return mpmath.euler + mpmath.log(z) + z * mpmath.hyp2f2(1, 1, 2, 2, z)


VALUES = {
    "calx01": beta_value,
    "calx02": bessel_value({0: bessel_j, 1: bessel_y}),
    "calx03": bessel_value({0: hankel_1, 1: hankel_2}),
    "calx04": gamma_value,
    "calx05": bessel_value({0: bessel_i, 1: bessel_k}),
    "calx06": zeta_value,
    "calx07": struve_value,
    "calx08": incbeta_value,
    "calx09": hyper_value,
    "calx10": lowergamma_value,
    "calx11": polygamma_value,
    "calx12": anger_value,
    "calx13": erf_value,
    "calx14": expint_value,
}

PRECISIONS = (20, 35, 60, 110, 200, 400)


class TimeLimit(Exception):
    pass


def on_alarm(signum, frame):
    raise TimeLimit()


def candidates(result):
    """The reference as a list of candidate values, each (re, im) of mpf."""
    if isinstance(result, list):
        return [c for r in result for c in candidates(r)]
    if isinstance(result, tuple):
        return [result]
    w = mpc(result)
    return [(w.real, w.imag)]


def agreement(a, b):
    """How two evaluations agree: "exact" when each part is within 1e-12 of
    itself, "absolute" when some part agrees only within 1e-30 of the larger
    part (a part that small is as good as zero beside the other), None
    otherwise."""
    if len(a) != len(b):
        return None
    level = "exact"
    for (ar, ai), (br, bi) in zip(a, b):
        if any(mpmath.isinf(p) for p in (ar, ai, br, bi)):
            if (ar, ai) != (br, bi):
                return None
            continue
        m = max(abs(br), abs(bi))
        for p, q in ((ar, br), (ai, bi)):
            d = abs(p - q)
            if d <= mpf("1e-12") * abs(q):
                continue
            if d <= mpf("1e-30") * m:
                level = "absolute"
                continue
            return None
    return level


def reference(job):
    """(program, choice, texts, seconds, exact) -> list of candidate values
    or a text saying why there is none."""
    program, choice, texts, seconds, exact = job
    f = VALUES[program]
    x = value_of(dict(texts), exact)
    signal.signal(signal.SIGALRM, on_alarm)
    signal.setitimer(signal.ITIMER_REAL, seconds)
    previous, why, settled = None, "no precision agreed", None
    try:
        for dps in PRECISIONS:
            try:
                with mpmath.workdps(dps):
                    result = f(choice, x)
                    now = candidates(result)
                if isinstance(result, tuple):  # a value known exactly: a limit or a closed form
                    return now
            except (ZeroDivisionError, ValueError, mpmath.libmp.NoConvergence, OverflowError) as e:
                why = "mpmath: %s" % type(e).__name__
                previous = None
                continue
            if dps == PRECISIONS[-1] and all(re_ == 0 and im_ == 0 for re_, im_ in now):
                return now
            if all(re_ == 0 and im_ == 0 for re_, im_ in now):
                # an exact zero from a sum that cancelled completely at this
                # precision; a true zero stays zero at the highest one
                previous = None
                continue
            level = agreement(previous, now) if previous is not None else None
            if level == "exact" or (level == "absolute" and settled is not None):
                return [(+re_, +im_) for re_, im_ in now]
            if level == "absolute":
                # A part far below the other is known only as small: one
                # more precision step may pin it down, else it stays so.
                settled = now
            previous = now
        return [(+re_, +im_) for re_, im_ in settled] if settled else why
    except TimeLimit:
        return "time limit"
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)


# ------------------------------------------------------------ classification

NUMBER = re.compile(r"^-?\d(\.\d+)?E[+-]\d+$")


def parse(text):
    t = text.strip()
    if NUMBER.match(t):
        return mpf(t)
    if t in ("infinity", "+infinity"):
        return mpmath.inf
    if t == "-infinity":
        return -mpmath.inf
    return None


def rounded7(value):
    """(mantissa integer of 7 digits, exponent) of value rounded to seven
    significant digits."""
    a = abs(value)
    e = int(mpmath.floor(mpmath.log10(a)))
    m = int(mpmath.nint(a / mpf(10) ** (e - 6)))
    if m >= 10 ** 7:
        e += 1
        m = int(mpmath.nint(a / mpf(10) ** (e - 6)))
    elif m < 10 ** 6:
        e -= 1
        m = int(mpmath.nint(a / mpf(10) ** (e - 6)))
    return m, e


def part_correct(shown, true, larger):
    if true != 0 and abs(true) <= mpf("1e-28") * larger:
        # known to the reference only as far below the other part: the zero
        # text, or any value as small, stands
        return shown == 0 or abs(shown) <= ZERO_SHARE * larger
    if abs(true) <= ZERO_SHARE * larger:
        if shown == 0:
            return True
        if true == 0:
            return False
    if shown == 0 or (shown < 0) != (true < 0):
        return False
    m, e = rounded7(true)
    unit = mpf(10) ** (e - 6)
    r = (-1 if true < 0 else 1) * m * unit
    return abs(shown - r) <= unit * (1 + mpf("1e-9"))


def classify_one(texts, value):
    """(class, error relative to the larger part) of the shown texts
    against one candidate reference value."""
    re_t, im_t = value
    shown = [parse(t) for t in texts]
    infinite = [mpmath.isinf(p) for p in (re_t, im_t)]
    if any(s is None for s in shown):
        return "refused", None
    if any(infinite):
        for s, t, inf in zip(shown, (re_t, im_t), infinite):
            if inf and s != t:
                return "wrong", mpmath.inf
            if not inf and (mpmath.isinf(s) or not part_correct(s, t, abs(t))):
                return "wrong", mpmath.inf
        return "pole", None
    if any(mpmath.isinf(s) for s in shown):
        return "wrong", mpmath.inf
    larger = max(abs(re_t), abs(im_t))
    if larger == 0:
        return ("correct", mpf(0)) if shown[0] == 0 and shown[1] == 0 else ("wrong", mpmath.inf)
    error = max(abs(shown[0] - re_t), abs(shown[1] - im_t)) / larger
    if part_correct(shown[0], re_t, larger) and part_correct(shown[1], im_t, larger):
        return "correct", error
    if error <= CLOSE:
        return "close", error
    if error <= FAIR:
        return "fair", error
    return "wrong", error


def classify(texts, ref):
    if texts is None:
        return "noref", None
    if isinstance(ref, str):
        return "noref", None
    if any(parse(t) is None for t in texts):
        return "refused", None
    results = [classify_one(texts, value) for value in ref]
    return min(results, key=lambda r: (SEVERITY[r[0]], r[1] if r[1] is not None else 0))


# ------------------------------------------------------------------ running

class Row:
    """One function and choice (calx11: one order k)."""

    def __init__(self, calc, choice, k):
        self.calc, self.choice, self.k = calc, choice, k

    @property
    def key(self):
        return "%s:%d" % (self.calc.program, self.k if self.k is not None else self.choice)

    @property
    def title(self):
        title = dict(self.calc.choices)[self.choice]
        return title + (" k=%d" % self.k if self.k is not None else "")

    def domain(self):
        inputs = [i for i in self.calc.inputs if (self.choice == 1 or not i.choice1_only) and i.values is None]
        return "; ".join("%s%s %s %s%s" % (fmt(i.lo), " <" if i.lo_open else " <=", i.name,
                                          "<" if i.hi_open else "<=", " " + fmt(i.hi)) for i in inputs)

    def command(self, texts):
        words = ["calx", self.calc.short]
        if len(self.calc.choices) > 1:
            words += ["--choice", str(self.choice)]
        return " ".join(words + ["%s=%s" % nt for nt in texts])


def fmt(x):
    return ("%g" % x)


def all_rows(calculators, only):
    rows = []
    for calc in calculators:
        ks = next((i.values for i in calc.inputs if i.values is not None), None)
        for choice, _ in calc.choices:
            for k in (ks if ks is not None else [None]):
                row = Row(calc, choice, k)
                if only and not any(sel == calc.program or sel == row.key for sel in only):
                    continue
                rows.append(row)
    return rows


def run_calx(calx, row, points):
    lines = "".join(" ".join("%s=%s" % nt for nt in p) + "\n" for p in points)
    args = [calx, row.calc.program, "--choice", str(row.choice), "--batch"]
    out = subprocess.run(args, input=lines, capture_output=True, text=True).stdout.splitlines()
    results = []
    for line in out:
        if line.startswith("error:"):
            # drawn points are admissible: a refusal here is a fault of the drawing
            print("%s refused its input: %s" % (row.key, line), file=sys.stderr)
            results.append(None)
        else:
            results.append(tuple(line.split("\t")))
    if len(results) != len(points):
        raise SystemExit("calx gave %d lines for %d points of %s" % (len(results), len(points), row.key))
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--calx", default=os.path.join(ROOT, "build", "bin", "calx"))
    parser.add_argument("--only", default="", help="comma list: calx02, calx02:1, calx11:3 (k of calx11)")
    parser.add_argument("--points", type=int, default=200, help="points per function and choice")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--digits", type=int, default=9, help="characters typed per input value")
    parser.add_argument("--exponents", action="store_true",
                        help="type values in exponent form, as only the command line takes them, with tiny "
                             "magnitudes down to 1e-307; references from the exact decimals typed")
    parser.add_argument("--timeout", type=float, default=60.0, help="seconds for one reference value")
    parser.add_argument("--tsv", help="write the per-point rows here")
    parser.add_argument("--doc", help="write the markdown table here")
    parser.add_argument("--limits", help="TSV of allowed wrong and refused counts per function and choice")
    parser.add_argument("--check", action="store_true", help="exit 1 when a count exceeds its limit")
    parser.add_argument("--write-limits", help="write this run's wrong and refused counts as a limits table")
    args = parser.parse_args()

    started = time.time()
    calculators = read_calculators(args.calx)
    only = [s.strip() for s in args.only.split(",") if s.strip()]
    rows = all_rows(calculators, only)
    if not rows:
        raise SystemExit("no function matches --only %s" % args.only)
    work = [(row, draw_points(row.calc, row.choice, row.k, args.points, args.seed, args.digits, args.exponents))
            for row in rows]
    jobs = [(row.calc.program, row.choice, p, args.timeout, args.exponents) for row, points in work for p in points]
    run = lambda w: run_calx(args.calx, w[0], w[1])
    if args.jobs > 1:
        # mpmath's references and calx's evaluations share the processors
        with multiprocessing.Pool(args.jobs) as pool:
            pending = pool.map_async(reference, jobs, chunksize=1)
            with ThreadPoolExecutor(max_workers=args.jobs) as threads:
                shown = list(threads.map(run, work))
            refs = pending.get()
    else:
        shown = [run(w) for w in work]
        refs = [reference(j) for j in jobs]

    results, at = [], 0
    for (row, points), texts in zip(work, shown):
        entries = []
        for p, t in zip(points, texts):
            ref = refs[at]
            at += 1
            cls, err = classify(t, ref)
            entries.append((p, t, ref, cls, err))
        results.append((row, entries))

    report(results, args, time.time() - started)
    if args.exponents and not check_refusals_below_bound(args.calx, work):
        sys.exit(1)


# The words of the refusal of a value the command line cannot carry.
BELOW_BOUND_REFUSAL = "nonzero magnitudes from 1E-307 up are supported"


def check_refusals_below_bound(calx, work):
    """Below 1e-307 the command line refuses a value instead of computing
    with it: each input that admits tiny values, typed as 1e-4000 into the
    first point of its function, must be refused with the message that names
    the bound. Prints the count and every input that is not; true when all
    are."""
    asked, failures = 0, []
    for row, points in work:
        if not points:
            continue
        lines, names = [], []
        for k, (name, _) in enumerate(points[0]):
            item = next(i for i in row.calc.inputs if i.name == name)
            if item.values is not None or not item.admits(SMALLEST_IN_A_BOX):
                continue
            texts = list(points[0])
            texts[k] = (name, "1e-4000")
            lines.append(" ".join("%s=%s" % nt for nt in texts) + "\n")
            names.append(name)
        args = [calx, row.calc.program, "--choice", str(row.choice), "--batch"]
        out = subprocess.run(args, input="".join(lines), capture_output=True, text=True).stdout.splitlines()
        for name, line, answer in zip(names, lines, out + [""] * len(lines)):
            asked += 1
            if not (answer.startswith("error: ") and BELOW_BOUND_REFUSAL in answer):
                failures.append("%s %s -> %s" % (row.key, line.strip(), answer))
    print("1e-4000 typed into %d inputs: %d refused with the bound's message" % (asked, asked - len(failures)))
    for f in failures[:20]:
        print("    not refused: " + f)
    return not failures


def summary(entries):
    counts = {c: 0 for c in CLASSES}
    errors = []
    for p, t, ref, cls, err in entries:
        counts[cls] += 1
        if err is not None and cls in ("correct", "close", "fair", "wrong") and not mpmath.isinf(err):
            errors.append(err)
    # kept as mpmath numbers: a wrong value can be off by far more than 1e308
    peak = max(errors) if errors else mpf(0)
    rms = mpmath.sqrt(mpmath.fsum(e * e for e in errors) / len(errors)) if errors else mpf(0)
    return counts, peak, rms


def sci(x):
    return "%.2e" % x if abs(x) < mpf("1e300") else mpmath.nstr(x, 3)


def worst(entries, n):
    ranked = [e for e in entries if e[3] in ("wrong", "refused", "fair", "close")]
    ranked.sort(key=lambda e: (SEVERITY[e[3]], e[4] if e[4] is not None else 0), reverse=True)
    return ranked[:n]


def ref_text(ref):
    if isinstance(ref, str):
        return ref
    return " | ".join("%s %s" % (mpmath.nstr(r, 10), mpmath.nstr(i, 10)) for r, i in ref)


def report(results, args, seconds):
    header = "%-10s %6s %7s %7s %7s %7s %7s %7s %6s  %-9s %-9s" % (
        "function", "points", *CLASSES, "peak", "rms")
    print(header)
    for row, entries in results:
        counts, peak, rms = summary(entries)
        print("%-10s %6d %s  %-9s %-9s" % (
            row.key, len(entries), " ".join("%7d" % counts[c] for c in CLASSES), sci(peak), sci(rms)))
    print("%d points in %.0f s" % (sum(len(e) for _, e in results), seconds))

    if args.tsv:
        with open(args.tsv, "w") as out:
            out.write("function\tinputs\tre\tim\treference\tclass\terror\n")
            for row, entries in results:
                for p, t, ref, cls, err in entries:
                    out.write("%s\t%s\t%s\t%s\t%s\t%s\t%s\n" % (
                        row.key, " ".join("%s=%s" % nt for nt in p),
                        t[0] if t else "-", t[1] if t else "-", ref_text(ref), cls,
                        "" if err is None else mpmath.nstr(err, 3)))
    if args.doc:
        write_doc(args, results)
    if args.write_limits:
        write_limits(args, results)
    if args.limits:
        failed = check_limits(args.limits, results)
        if failed and args.check:
            sys.exit(1)


def write_doc(args, results):
    lines = [
        "# Accuracy of the calculators",
        "",
        "Written by `tests/accuracy/sweep.py` (`%s`); do not edit by hand." % command_line(args),
        "",
        "Each row is one function and choice (calx11: one order k): %d random admissible inputs," % args.points,
        "typed as a user could type them (at most %d characters a value), compared with mpmath at" % args.digits,
        "rising precision. About 40% of the values are uniform over the input's range, a third have",
        "log-uniform magnitudes from 1e-6 to the range's bound, the rest are integer and half-integer",
        "values, range ends, 0 and ±1; a quarter of the points lie in the regions where the function is",
        "hard to evaluate (near the imaginary axis, small |z| with a large order, |z| near the order,",
        "exponentially small values, |z| >= 1 and near 1 and exp(±iπ/3) for the hypergeometric",
        "functions, and so on).",
    ] + ([
        "",
        "Typed with `--exponents`, as only the command line takes values: seven significant digits in",
        "exponent form, and each input, with probability 0.4, a log-uniform magnitude from 1e-307 (the",
        "smallest the command line carries) to 1e-7; the references take the exact decimals typed.",
    ] if args.exponents else []) + [
        "",
        "Classes: **correct** each part is the correctly rounded seven-digit value or one unit of the",
        "seventh digit away (a part below 1e-10 of the other may show 0E+00); **close** within 1e-6",
        "of the larger part; **fair** within 1e-4; **wrong** a number beyond that; **refused** ERROR or",
        "NOT CONVERGED for a finite value; **pole** an infinite value shown as such; **noref** mpmath gave",
        "no reference in %g s (not counted against the program). Peak and rms are the errors" % args.timeout,
        "relative to the larger part over the points that show numbers.",
        "",
        "| function | domain | points | peak | rms | correct | close | fair | wrong | refused | pole | noref | worst inputs |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    for row, entries in results:
        counts, peak, rms = summary(entries)
        n = len(entries)
        share = lambda c: ("%.1f%%" % (100.0 * counts[c] / n)) if counts[c] else "0"
        worst_text = "<br>".join("`%s` (%s)" % (row.command(p), cls + (", %s" % mpmath.nstr(err, 2)
                                                                       if err is not None and not mpmath.isinf(err)
                                                                       else ""))
                                 for p, t, ref, cls, err in worst(entries, 3)) or "none"
        lines.append("| %s %s | %s | %d | %s | %s | %s | %s |" % (
            row.key, row.title, row.domain(), n, mpmath.nstr(peak, 2), mpmath.nstr(rms, 2), " | ".join(share(c) for c in CLASSES), worst_text))
    with open(args.doc, "w") as out:
        out.write("\n".join(lines) + "\n")


def command_line(args):
    words = ["python3 tests/accuracy/sweep.py", "--points %d" % args.points, "--seed %s" % args.seed]
    if args.only:
        words.append("--only %s" % args.only)
    if args.digits != 9:
        words.append("--digits %d" % args.digits)
    if args.exponents:
        words.append("--exponents")
    return " ".join(words)


def read_limits(path):
    limits = {}
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line or line.startswith("function"):
                continue
            key, wrong, refused = line.split()[:3]
            limits[key] = {"wrong": int(wrong), "refused": int(refused)}
    return limits


def write_limits(args, results):
    with open(args.write_limits, "w") as out:
        out.write("# Allowed wrong and refused points per function and choice (calx11: per k) of\n")
        out.write("# `%s`; a function not listed allows none.\n" % command_line(args))
        out.write("# Lower a count when a fix brings it down.\n")
        out.write("function\twrong\trefused\n")
        for row, entries in results:
            counts, _, _ = summary(entries)
            out.write("%s\t%d\t%d\n" % (row.key, counts["wrong"], counts["refused"]))


def check_limits(path, results):
    limits = read_limits(path)
    failed = False
    for row, entries in results:
        allowed = limits.get(row.key, {"wrong": 0, "refused": 0})
        counts, _, _ = summary(entries)
        over = [c for c in ("wrong", "refused") if counts[c] > allowed[c]]
        under = [c for c in ("wrong", "refused") if counts[c] < allowed[c]]
        if under:
            print("%s: %s; lower the limit in %s" % (row.key, ", ".join(
                "%d %s points where %d are allowed" % (counts[c], c, allowed[c]) for c in under), path))
        if not over:
            continue
        failed = True
        print("%s (%s): %s" % (row.key, row.title, ", ".join(
            "%d %s points, at most %d allowed" % (counts[c], c, allowed[c]) for c in over)))
        bad = [e for e in entries if e[3] in over][:10]
        for p, t, ref, cls, err in bad:
            print("    %s  ->  %s  (%s; reference %s)" % (row.command(p), "  ".join(t), cls, ref_text(ref)))
    return failed


if __name__ == "__main__":
    main()

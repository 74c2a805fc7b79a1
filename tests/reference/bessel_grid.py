"""The grid and the cut-off search of the Bessel-family programs, redone in
double arithmetic, so that the reference generators know the step of each
trapezoid sum the programs form."""
import math


def grid_intervals(*args):
    """2000 intervals per unit of the largest |a|, counted as trunc(|a| + 1), at most 400000."""
    return 2000 * min(200, max(int(abs(a) + 1) for a in args))


def find_integration_limit(alpha, beta, kind, max_steps):
    """The programs' cut-off search: where (e^-t kind + e^t) beta/2 + alpha t
    passes 700, stepping back and refining by tenths down to 0.001; -1 when
    the exponent falls below -4000."""
    F = lambda t: (math.exp(-t) * kind + math.exp(t)) * (beta * 0.5) + alpha * t
    t, d, last = 0.0, 0.1, 0.0
    for _ in range(max_steps):
        if F(t) >= 700:
            d = 0.1 * d
            t = last + d
        else:
            last = t
            t = t + d
        if F(t) < -4000:
            return -1
        if d <= 0.001:
            return t
    return t


def rounded_limit(alpha, beta, kind, max_steps):
    """The limit as the callers use it: rounded down to a multiple of 0.001."""
    return math.floor(1000 * find_integration_limit(alpha, beta, kind, max_steps)) * 0.001

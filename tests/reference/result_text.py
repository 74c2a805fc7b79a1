"""The result texts of the calculators, formed from high-precision values.

result_text(x) writes x as the result boxes show it: the mantissa rounded to
seven significant digits with trailing zeros dropped, then "E", the sign of
the exponent and at least two exponent digits ("3.141593E+00", "5E-01",
"-2.5E+03", "1E+123"); exactly 0 gives "0E+00".
"""
import mpmath as mp


def result_text(x):
    x = mp.mpf(x)
    if x == 0:
        return "0E+00"
    sign = "-" if x < 0 else ""
    x = abs(x)
    e = int(mp.floor(mp.log10(x)))
    m = x / mp.mpf(10) ** e
    while m >= 10:
        m /= 10
        e += 1
    while m < 1:
        m *= 10
        e -= 1
    q = int(mp.nint(m * 10**6))
    if q >= 10**7:
        q //= 10
        e += 1
    digits = str(q)
    mantissa = (digits[0] + "." + digits[1:]).rstrip("0").rstrip(".")
    exponent = ("-" if e < 0 else "+") + ("%02d" % abs(e))
    return sign + mantissa + "E" + exponent


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def grid_intervals(*args):
    """2000 intervals per unit of the largest argument, trunc(|a| + 1) each, at most 400000."""
    return 2000 * min(200, max(int(abs(a) + 1) for a in args))

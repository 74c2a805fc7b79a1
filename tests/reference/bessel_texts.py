"""The result texts of the calculators, formed from exact (mpmath) values.

A result part v is shown as sign, a mantissa of up to seven significant
digits without trailing zeros, and an exponent of at least two digits:
3.141593E+00, -2.5E+03, 0E+00.
"""
from decimal import Decimal, ROUND_HALF_EVEN

import mpmath
from mpmath import mp

mp.dps = 50


def scientific(v):
    """The normal-form text of the real value v."""
    v = mpmath.mpf(v)
    if v == 0:
        return "0E+00"
    negative = v < 0
    a = abs(v)
    exponent = int(mpmath.floor(mpmath.log10(a)))
    mantissa = a / mpmath.mpf(10) ** exponent
    # Guard against log10 landing just beside an integer.
    if mantissa >= 10:
        mantissa /= 10
        exponent += 1
    elif mantissa < 1:
        mantissa *= 10
        exponent -= 1
    digits = Decimal(mpmath.nstr(mantissa, 40, strip_zeros=False)).quantize(
        Decimal("0.000001"), rounding=ROUND_HALF_EVEN)
    if digits >= 10:
        digits = (digits / 10).quantize(Decimal("0.000001"), rounding=ROUND_HALF_EVEN)
        exponent += 1
    text = format(digits, "f").rstrip("0").rstrip(".")
    sign = "-" if negative else ""
    exponent_text = ("+%02d" % exponent) if exponent >= 0 else ("-%02d" % -exponent)
    return sign + text + "E" + exponent_text


def c_string(text):
    return '"' + text + '"'

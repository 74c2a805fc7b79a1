"""The displayed text of a value, formed from an mpmath value as the
calculators show it: seven significant digits, trailing zeros cut, an
exponent with a sign and at least two digits ("7.468241E-01", "1E+02",
"-1.422497E+4340", "0E+00"); and the same value with fifteen digits for the
tolerance check of the tests."""

import mpmath


def _split(value, digits):
    """Sign, mantissa digits (as an integer of `digits` digits) and exponent."""
    v = abs(value)
    e = int(mpmath.floor(mpmath.log10(v)))
    scaled = int(mpmath.nint(v / mpmath.mpf(10) ** e * mpmath.mpf(10) ** (digits - 1)))
    if scaled >= 10 ** digits:
        scaled //= 10
        e += 1
    if scaled < 10 ** (digits - 1):  # log10 rounded just below a power of ten
        scaled = int(mpmath.nint(v / mpmath.mpf(10) ** (e - 1) * mpmath.mpf(10) ** (digits - 1)))
        e -= 1
    return value < 0, str(scaled), e


def _exponent(e):
    return ("+" if e >= 0 else "-") + "%02d" % abs(e)


def displayed(value):
    if value == 0:
        return "0E+00"
    negative, digits, e = _split(value, 7)
    mantissa = (digits[0] + "." + digits[1:]).rstrip("0").rstrip(".")
    return ("-" if negative else "") + mantissa + "E" + _exponent(e)


def precise(value):
    if value == 0:
        return "0"
    negative, digits, e = _split(value, 16)
    return ("-" if negative else "") + digits[0] + "." + digits[1:] + "E" + _exponent(e)


def c_string(text):
    return '"' + text + '"'

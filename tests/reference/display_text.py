"""The displayed text of a value, formed from its exact decimal digits the
way the calculators' formatter forms it: up to seven significant digits,
trailing zeros cut, an exponent with its sign and at least two digits.

near_tie() tells when the eighth digit onwards lies so close to a rounding
boundary that the last shown digit depends on the last bits of the
computation; tests accept one unit in the last digit there."""
import mpmath


def display_text(value):
    value = mpmath.mpf(value)
    if value == 0:
        return "0E+00"
    negative = value < 0
    magnitude = -value if negative else value
    exponent = int(mpmath.floor(mpmath.log10(magnitude)))
    mantissa = magnitude / mpmath.mpf(10) ** exponent
    scaled = int(mpmath.nint(mantissa * 10**6))
    if scaled >= 10**7:
        exponent += 1
        scaled = int(mpmath.nint(magnitude / mpmath.mpf(10) ** exponent * 10**6))
    digits = str(scaled)
    text = (digits[0] + "." + digits[1:]).rstrip("0").rstrip(".")
    sign = "+" if exponent >= 0 else "-"
    return ("-" if negative else "") + text + "E" + sign + "%02d" % abs(exponent)


def near_tie(value, margin=1e-3):
    value = mpmath.mpf(value)
    if value == 0:
        return False
    magnitude = abs(value)
    exponent = int(mpmath.floor(mpmath.log10(magnitude)))
    fraction = mpmath.frac(magnitude / mpmath.mpf(10) ** exponent * 10**6)
    return abs(fraction - mpmath.mpf(0.5)) < margin


def c_string(text):
    return '"' + text + '"'

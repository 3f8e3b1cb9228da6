"""Rounding and interpolation shared by the model and the tables."""

from decimal import Decimal


def text(value, digits=3):
    """A number as the tables store it: a few significant digits, and never an exponent."""
    return format(Decimal(f"{value:.{digits}g}"), "f")


def whole_text(value, digits=3):
    return text(max(1, round(value)), digits)


def rounded(value, digits=2):
    return int(whole_text(value, digits))


def ten_thousandths(factor):
    return round(factor * 10000)


def between(ends, share):
    """The value that lies the given share of the way between two ends, growing by ratio."""
    first, last = ends
    return first * (last / first) ** share


def first_price(total, growth, levels):
    """The first price of a curve whose levels cost the total together."""
    return total * (growth - 1) / (growth**levels - 1)

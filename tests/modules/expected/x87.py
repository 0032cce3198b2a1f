# Independent model of the program's numbers for the module tests: exact
# 80-bit extended arithmetic (64-bit mantissa, round half to
# even) with Fractions; transcendental functions through 80-digit Decimal.
from fractions import Fraction as Fr
from decimal import Decimal as D, getcontext
import math
getcontext().prec = 80

def rnd(x):
    x = Fr(x)
    if x == 0: return Fr(0)
    s = -1 if x < 0 else 1
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    # find e with 2^63 <= a/2^e < 2^64
    e -= 64
    while a / Fr(2) ** e >= 2 ** 64: e += 1
    while a / Fr(2) ** e < 2 ** 63: e -= 1
    m = a / Fr(2) ** e
    q, r = divmod(m.numerator, m.denominator)
    half = Fr(r, m.denominator)
    if half > Fr(1, 2) or (half == Fr(1, 2) and q % 2 == 1): q += 1
    return s * q * Fr(2) ** e

class X:
    __slots__ = ('v',)
    def __init__(s, v, exact=False):
        if isinstance(v, X): s.v = v.v
        elif isinstance(v, str): s.v = rnd(Fr(v.replace(',', '.')))
        else: s.v = rnd(Fr(v)) if not exact else Fr(v)
    def _o(o): return o if isinstance(o, X) else X(o)
    def __add__(s, o): return X(s.v + X._o(o).v)
    def __radd__(s, o): return X(X._o(o).v + s.v)
    def __sub__(s, o): return X(s.v - X._o(o).v)
    def __rsub__(s, o): return X(X._o(o).v - s.v)
    def __mul__(s, o): return X(s.v * X._o(o).v)
    def __rmul__(s, o): return X(X._o(o).v * s.v)
    def __truediv__(s, o):
        d = X._o(o).v
        if d == 0: raise ZeroDivisionError
        return X(s.v / d)
    def __rtruediv__(s, o):
        if s.v == 0: raise ZeroDivisionError
        return X(X._o(o).v / s.v)
    def __neg__(s): return X(-s.v)
    def __lt__(s, o): return s.v < X._o(o).v
    def __le__(s, o): return s.v <= X._o(o).v
    def __gt__(s, o): return s.v > X._o(o).v
    def __ge__(s, o): return s.v >= X._o(o).v
    def __eq__(s, o): return s.v == X._o(o).v
    def __float__(s): return float(s.v)
    def __repr__(s): return f'X({float(s.v)!r})'

def dec(x): v = x.v if isinstance(x, X) else Fr(x); return D(v.numerator) / D(v.denominator)
def fr_of_dec(d): return Fr(d)
PI = X(Fr(D('3.14159265358979323846264338327950288419716939937510582097494459230781640628620899')))
def powx(x, y):
    if x.v < 0: raise ValueError('negative radicand')
    if x.v == 0: return X(0)
    return X(Fr((dec(x).ln() * dec(y)).exp()))
def log10x(x):
    if x.v <= 0: raise ValueError('log')
    return X(Fr(dec(x).log10()))
def ceil(x): return X(math.ceil(x.v))
def lit(s): return X(s)  # a long double literal

def round_decimals(d, x):
    p = X(1)
    for _ in range(abs(d)): p = p * 10
    y = x * p
    i = X(math.trunc(y.v))
    f = y - i
    r = i + 1 if f >= lit('0.5') else i
    return r / p

def g15(x):
    # printf("%.15Lg") then comma, exponent like 1,5E-5
    v = x.v if isinstance(x, X) else Fr(x)
    if v == 0: return '0'
    d = dec(X(v, exact=True))
    # manual %.15g: 15 significant digits, round half even on exact value
    sign = '-' if v < 0 else ''
    a = abs(d)
    exp = a.adjusted()
    q = a.scaleb(-exp).quantize(D('1.' + '0' * 14))  # ROUND_HALF_EVEN default
    if q >= 10: q = q / 10; exp += 1; q = q.quantize(D('1.' + '0' * 14))
    if exp < -4 or exp >= 15:
        m = str(q).rstrip('0').rstrip('.')
        return sign + m.replace('.', ',') + 'E' + str(exp)
    digits = str(q).replace('.', '')
    if exp >= 0:
        ip = digits[:exp + 1]; fp = digits[exp + 1:]
    else:
        ip = '0'; fp = '0' * (-exp - 1) + digits
    fp = fp.rstrip('0')
    return sign + ip + (',' + fp if fp else '')

def fmt(d, x):
    t = g15(round_decimals(d, x))
    if d > 0:
        if ',' not in t: t += ','
        t += '0' * (d - (len(t) - t.index(',') - 1))
    return t
def parse(t): return X(t.replace(',', '.'))

if __name__ == '__main__':  # self-check against the formatting rules
    assert fmt(3, lit('2.5')) == '2,500'; assert fmt(1, lit('2.04')) == '2,0'; assert fmt(1, lit('2.56')) == '2,6'
    assert fmt(0, lit('2.5')) == '3'; assert fmt(1, lit('2.25')) == '2,3'; assert fmt(0, lit('0.4999')) == '0'
    assert fmt(-3, lit('2.5')) == '2,5'; assert g15(lit('0.1')) == '0,1'; assert g15(lit('0.000015')) == '1,5E-5'
    print('ok', g15(PI))

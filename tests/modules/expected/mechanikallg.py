# Expected texts of tests/modules/tst_mechanikallg.cpp, worked out from the
# formulas with the extended arithmetic of x87.py.
from x87 import X, lit, parse, fmt, g15, powx, PI, round_decimals
from fractions import Fraction as Fr
from decimal import Decimal as D

def sqrtx(x):
    if x.v < 0: raise ValueError('negative radicand')
    return X(Fr(D(x.v.numerator) / D(x.v.denominator)).sqrt() if False else Fr((D(x.v.numerator) / D(x.v.denominator)).sqrt()))

def bottom(di, p, k, ws, h):
    s = lit('0.4') * parse(di) * sqrtx(parse(p) * lit('0.1') * lit('1.5') / k)
    return fmt(2, s), fmt(2, 3 * s), parse(ws) > s, parse(h) > 3 * s

def lugs(t, e, dl, n, m, k):
    a = parse(t) * (parse(e) - parse(dl) / 2)
    f = parse(m) * lit('9.81')
    return fmt(2, a), fmt(2, f / (parse(n) * a)), fmt(2, k / lit('1.5') * a / lit('9.81'))

def clamp(da, s, p, k):
    pd = parse(p) / 10
    s1 = parse(da) * pd / (k / 2 * 2) + 0 + lit('0.35')
    p1 = (parse(s) - 0 - lit('0.35')) * 2 * k / 2 / parse(da) * 10
    return fmt(2, s1), not (parse(s) < s1), fmt(2, p1), parse(p) <= p1

def buckling(d, l, p, emodul):
    e = X(emodul) * 1000
    d, l = parse(d), parse(l)
    a = d * d * PI / 4
    f = parse(p) * a / 10
    imin = l * l * f / (PI * PI * e)
    dmin = powx(imin * 64 / PI, lit('0.25'))
    lam = l * 4 / dmin
    i = d * d * d * d * PI / 64
    fk = PI * PI * e * i / (l * l)
    return [fmt(2, imin), fmt(2, dmin), fmt(2, lam), fmt(2, fk), fmt(0, fk / f), g15(e), fmt(2, i), fmt(2, f)]

print('Boden 20 °C', bottom('480', '10', X(250), '10', '30'))
print('Boden gleich', bottom('480', '10', X(250), '14,87', '44,62'))
print('Boden dicker', bottom('480', '10', X(250), '14,88', '44,63'))
print('Boden 100', bottom('480', '10', X(200), '20', '60'))
print('Hebeösen', lugs('10', '30', '20', '2', '1000', X(250)))
print('Hebeösen 3', lugs('12', '25,5', '17', '3', '2500', X(180)))
print('Klemmring', clamp('300', '5', '16', X(200)))
print('Klemmring dünn', clamp('300', '2,7', '16', X(200)))
print('Klemmring gleich', clamp('100', '1,35', '20', X(200)))
print('Klemmring p1 gleich', clamp('100', '1,35', '10', X(200)))
print('Klemmring 500', clamp('300', '5', '16', X(120)))
print('Knick', buckling('20', '1000', '10', 210))
print('Knick 2', buckling('35', '2500', '6,5', 200))
print('round', [g15(round_decimals(0, parse(t))) for t in ['62,4', '62,5', '125,4', '125,5', '225,5', '325,5', '425,5', '550,4', '550,5', '-0,4', '-0,6']])

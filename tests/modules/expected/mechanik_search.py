# How the special inputs of tst_mechanik were found: the lengths that put
# n1 near 1,2 / 3,0 / 3,01, an exact z = n2 and the modulus that makes the
# elastic and plastic limits show the same value.
from mechanik import *
from fractions import Fraction as Fr
from decimal import Decimal as D
def run(**kw):
    i = dict(BASE); i.update(kw); return mechanik(i, PROFILES, MATERIALS)
def exact_dec(fr):
    # finite decimal expansion of a binary fraction
    d = fr.denominator; k = 0
    while d % 2 == 0: d //= 2; k += 1
    assert d == 1
    num = fr.numerator * 5**k
    txt = str(num).rjust(k + 1, '0')
    return (txt[:-k] + ',' + txt[-k:]).rstrip('0') if k else txt
# lobes: nsr=0, L varies
for L in ['4580', '728']:
    o = run(nASR='0', nLaenge=L); print('L', L, o['outcome'], float(o['n1'].v), o['n2'].v)
# find L with n1 just below 3
lo_, hi_ = 700, 1000
for _ in range(60):
    mid = (lo_ + hi_) / 2
    n1 = float(run(nASR='0', nLaenge=f'{mid:.4f}'.replace('.', ','))['n1'].v)
    if n1 > 2.99996: lo_ = mid
    else: hi_ = mid
L3 = f'{hi_:.2f}'.replace('.', ',')
o = run(nASR='0', nLaenge=L3); print('L3', L3, float(o['n1'].v), o['n2'].v, dict(r[:2] for r in o['report'])['%n1%'])
# z = n2 exactly
for adm in range(30000, 30100):
    a = f'{adm // 100},{adm % 100:02d}'
    X_ = (PI / 2) * parse(a)
    for n2 in range(2, 16):
        q = X_.v / n2
        if rnd(q) != q: continue
        L = exact_dec(q)
        o = run(nAD1=a, nAD2=a, nASR='0', nLaenge=L)
        if o['outcome'] == 'ok' and o['n2'].v == n2 and o['z'].v == n2:
            print('zexact', a, n2, L, float(o['n1'].v)); break
    else: continue
    break
o = run(nAD1='300,04', nAD2='300,04', nASR='0', nLaenge='33,6644092779')
print('zabove', o['outcome'], float(o['z'].v), float(o['n1'].v))
import copy  # noqa: E402
base = run()
pv = parse(base['fields']['pV']); ev = parse(base['fields']['eV'])
C = float(ev.v) / 200
for digits in range(2, 8):
    e = round(float(pv.v) / C, digits)
    M2 = copy.deepcopy(MATERIALS); M2['Prüfstahl'] = dict(MATERIALS['1.4301']); M2['Prüfstahl']['EModul'] = str(e).replace('.', ',')
    i = dict(BASE); i['nOWerkstoff'] = 'Prüfstahl'
    o = mechanik(i, PROFILES, M2)
    print(e, o['fields']['eV'], o['fields']['pV'], o['colors'])
    if o['fields']['eV'] == o['fields']['pV']: break

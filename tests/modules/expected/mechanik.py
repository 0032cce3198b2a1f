# The basket strength worked out step by step on the x87 model, with the
# fixture database of tst_mechanik.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x87 import *
import math

def yield_col(t):
    if t < 0: return None
    for up, c in ((62, 'Dehngrenze50'), (125, 'Dehngrenze100'), (225, 'Dehngrenze200'), (325, 'Dehngrenze300'), (425, 'Dehngrenze400'), (550, 'Dehngrenze500')):
        if t <= up: return c
    return None

def tolerance(dm):
    if dm < 0: return lit('2.0')
    for up, t in ((3, '0'), (6, '0.1'), (30, '0.2'), (120, '0.3'), (400, '0.5'), (1000, '0.8'), (2000, '1.2')):
        if dm <= up: return lit(t)
    return lit('2.0')

GREEN, RED = 10473632, 6711007

def mechanik(inp, profiles, materials, use_shown=True):
    """inp: dict of field texts. Returns (fields, report, outcome)."""
    f = {}; rep = []; out = {'fields': f, 'report': rep, 'outcome': 'ok', 'colors': {}}
    def P(col, name):
        if name not in profiles: raise ValueError('no row')
        return parse(profiles[name][col])
    M = lambda col, name: parse(materials[name][col])
    def W(name, d, x): f[name] = fmt(d, x)
    N = lambda name: parse(f[name] if name in f else inp[name])
    try:
        op, sp, om, sm = inp['nOProfil'], inp['nSProfil'], inp['nOWerkstoff'], inp['nSWerkstoff']
        bo, lo, ho = P('Breite', op), P('lx', op), P('Höhe', op)
        bs, hs, fs, ls = P('Breite', sp), P('Höhe', sp), P('Fläche', sp), P('lx', sp)
        eo = M('EModul', om)
        t = round_decimals(0, N('nTemp'))
        col = yield_col(t.v)
        out['yield'] = col
        ko = M(col, om) if col else X(0)
        if ko == 0:
            out['outcome'] = 'noyield:' + om; return out
        es, rm, ks = M('EModul', sm), M('Zugfestigkeit', sm), M(col, sm)
        if ks == 0:
            out['outcome'] = 'noyield:' + sm; return out
        if ko <= ks: k, e, mat = ko, eo * 1000, om
        else: k, e, mat = ks, es * 1000, sm
        W('nADk', 2, N('nAD1')); W('nADg', 2, N('nAD2'))
        ad1, ad2 = (N('nADk'), N('nADg')) if use_shown else (N('nAD1'), N('nAD2'))
        id1 = ad1 - 2 * hs - lit('1.4') * ho; W('nIDk', 2, id1)
        id2 = ad2 - 2 * hs - lit('1.4') * ho; W('nIDg', 2, id2)
        adm = (ad1 + ad2) / 2; W('nADm', 2, adm)
        idm = (id1 + id2) / 2; W('nIDm', 2, idm)
        out['dmean'] = (adm + idm) / 2
        tol = tolerance(math.ceil(((adm + idm) / 2).v))
        nsr = N('nASR')
        lu = (N('nLaenge') - nsr * N('nBSR')) / (nsr + 1); W('nLaengeU', 2, lu)
        nss = N('nASS')
        pitch = PI * idm / nss; W('Abstand', 2, pitch)
        sw = N('nSW')
        hoe = powx(12 * lo / (sw + bo), lit(1) / 3)
        hsw = powx(12 * ls / pitch, lit(1) / 3)
        he1 = hoe + hsw / 2; W('äWSi', 4, he1)
        mean = (adm + idm) / 2
        ade = mean + he1; W('äAD', 2, ade)
        ide = mean - he1; W('äID', 2, ide)
        s = he1 - 0 - lit('0.1')
        z = (PI / 2) * adm / lu
        n1 = lit('1.63') * powx(adm * adm * adm / (lu * lu * s), lit(1) / 4)
        n2 = ceil(n1)
        if n2 < 2: n2 = X(2)
        out.update(z=z, n1=n1, n2=n2)
        if z > n2:
            out['outcome'] = 'buckling'; return out
        r = s / adm
        w = (n2 / z) * (n2 / z) + 1
        lobes = n2 * n2 - 1
        A = 20 * r / (lobes * w * w)
        B = (lit(20) / 3) * (1 - lit('0.3') * lit('0.3')) * (lobes + (2 * n2 * n2 - 1 - lit('0.3')) / w) * r * r * r
        W('eV', 4, (A + B) * e / 3)
        dmax = idm + tol; dmin = idm - tol
        u = 2 * (dmax - dmin) / (dmax + dmin) * 100
        W('pV', 4, (20 * k / lit('1.6')) * r / (1 + lit('1.5') * u * (1 - lit('0.2') * adm / lu) * adm / (100 * s)))
        c = out['colors']
        if N('pV') <= N('eV'): c['pV'], c['eV'] = GREEN, RED
        else: c['eV'], c['pV'] = GREEN, RED
        W('iÜ', 4, 20 * k * lit('0.85') * s / (lit('1.5') * (ade - he1 - 0 - lit('0.1'))))
        ratio = ade / ide
        c['iÜ'] = GREEN if (ratio <= lit('1.2') or (adm >= 200 and ratio <= lit('1.7'))) else RED
        p = N('nDruck')
        sreq = p * ade / (20 * k * lit('0.85') / lit('1.5') + p) + 0 + lit('0.1')
        W('äWSs', 4, sreq)
        c['äWSs'] = GREEN if sreq <= he1 else RED
        W('ZSt', 2, nss * fs * min(ks, rm, key=lambda q: q.v) / lit('9806.65') * lit('0.75'))
        W('BK', 2, nss * fs * rm / lit('9806.5'))
        T = lambda n: f[n] if n in f else inp[n]
        d4 = lambda x: fmt(4, x)
        rep += [('%ad1%', T('nADk')), ('%id1%', T('nIDk')), ('%ad2%', T('nADg')), ('%id2%', T('nIDg')), ('%adm%', T('nADm')), ('%idm%', T('nIDm')),
                ('%l%', T('nLaenge')), ('%nsr%', T('nASR')), ('%bsr%', T('nBSR')), ('%lu%', T('nLaengeU')), ('%tol%', g15(tol)), ('%pod%', op), ('%pss%', sp),
                ('%nss%', T('nASS')), ('%pitch%', T('Abstand')), ('%sw%', T('nSW')), ('%mat%', mat), ('%e%', g15(e)), ('%k%', g15(k)), ('%t%', T('nTemp')),
                ('%p%', T('nDruck')), ('%q%', '0,3'), ('%s1%', '3'), ('%s2%', '1,6'), ('%s3%', '1,5'), ('%v%', '0,85'), ('%c1%', '0'), ('%c2%', '0,1'),
                ('%bo%', g15(bo)), ('%ho%', g15(ho)), ('%bs%', g15(bs)), ('%hs%', g15(hs)), ('%lo%', d4(lo)), ('%ls%', d4(ls)), ('%hoe%', d4(hoe)),
                ('%hsw%', d4(hsw)), ('%hsw50%', d4(hsw * lit('0.5'))), ('%he1%', d4(he1)), ('%ade%', T('äAD')), ('%ide%', T('äID')), ('%z%', d4(z)),
                ('%n1%', d4(n1)), ('%n2%', g15(n2)), ('%pe%', T('eV'), c['eV']), ('%u%', d4(u)), ('%pp%', T('pV'), c['pV']), ('%adeide%', d4(ade / ide)),
                ('%pi%', T('iÜ'), c['iÜ']), ('%he2%', T('äWSs'), c['äWSs'])]
        out.update(ratio=ratio, adm=adm)
    except (ZeroDivisionError, ValueError) as ex:
        out['outcome'] = 'error'
    return out

# fixture rows of tst_mechanik
PROFILES = {
    'OD 2,5x4': {'Breite': '2,5', 'Höhe': '4', 'Fläche': '7,5', 'lx': '8,2'},
    'OD schwer': {'Breite': '2,5', 'Höhe': '4', 'Fläche': '10', 'lx': '11000'},
    'SS 3x6': {'Breite': '3', 'Höhe': '6', 'Fläche': '15', 'lx': '40'},
}
MATERIALS = {
    '1.4301': {'EModul': '200', 'Zugfestigkeit': '520', 'Dehngrenze50': '230', 'Dehngrenze100': '191', 'Dehngrenze200': '157', 'Dehngrenze300': '127', 'Dehngrenze400': '110', 'Dehngrenze500': '98'},
    'Prüfstahl': {'EModul': '108,1826', 'Zugfestigkeit': '520', 'Dehngrenze50': '230', 'Dehngrenze100': '191', 'Dehngrenze200': '157', 'Dehngrenze300': '127', 'Dehngrenze400': '110', 'Dehngrenze500': '98'},
    '1.4571': {'EModul': '195', 'Zugfestigkeit': '540', 'Dehngrenze50': '240', 'Dehngrenze100': '211', 'Dehngrenze200': '185', 'Dehngrenze300': '167', 'Dehngrenze400': '155', 'Dehngrenze500': '145'},
    '1.4404': {'EModul': '190', 'Zugfestigkeit': '500', 'Dehngrenze50': '230', 'Dehngrenze100': '200', 'Dehngrenze200': '170', 'Dehngrenze300': '150', 'Dehngrenze400': '130', 'Dehngrenze500': '0'},
}
BASE = {'nOProfil': 'OD 2,5x4', 'nOWerkstoff': '1.4301', 'nSProfil': 'SS 3x6', 'nSWerkstoff': '1.4571', 'nASS': '40', 'nASR': '3', 'nBSR': '10',
        'nAD1': '300', 'nAD2': '310', 'nLaenge': '1000', 'nSW': '0,2', 'nTemp': '20', 'nDruck': '5'}

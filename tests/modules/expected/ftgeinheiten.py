# Expected texts of tests/modules/tst_ftgeinheiten.cpp, worked out from the
# formulas with the extended arithmetic of x87.py.
import math
from x87 import X, lit, parse, fmt, PI


class Fail(Exception):
    pass


def ceil(x):
    return X(math.ceil(x.v))


def div(a, b):
    if b.v == 0:
        raise Fail()
    return a / b


def ring(f, height):
    return {k: parse(f[k]) for k in ['ADr', 'IDr', 'EiID1', 'EiH1', 'EiID2', 'EiH2',
                                      'EaAD1', 'EaH1', 'EaAD2', 'EaH2', 'FE']} | {'H': parse(f[height])}


def shared(r, ods, ids, t):
    q = lambda a, b: ceil((a - b) / 2 / 2)
    z = [q(ods, r['ADr']), q(r['IDr'], ids), q(r['EiID1'], r['IDr']), q(r['ADr'], r['EaAD1']),
         q(r['EiID2'], r['IDr']), q(r['ADr'], r['EaAD2'])]
    t['z'] = z
    c = lambda a, b: (a + b) / 2 * PI
    c0, c1, c2 = c(r['IDr'], r['ADr']), c(r['IDr'], r['EiID1']), c(r['EaAD1'], r['ADr'])
    c3, c4 = c(r['IDr'], r['EiID2']), c(r['EaAD2'], r['ADr'])
    v = r['H'] * c0 * (z[0] + z[1])
    v = r['EiH1'] * c1 * z[2] + v
    v = r['EaH1'] * c2 * z[3] + v
    v = r['EiH2'] * c3 * z[4] + v
    t['tR'] = ceil((r['EaH2'] * c4 * z[5] + v) / 1500)
    t['w'] = [ceil(r['ADr'] * PI / 1000 * 30), ceil(r['IDr'] * PI / 1000 * 30),
              ceil(r['ADr'] * PI / 1000 * 45), ceil(r['IDr'] * PI / 1000 * 45)]


def units(p, out, t, b, ts, fe):
    out[p + 'FE0'] = fmt(2, div(b, fe))
    for k in range(4):
        out[p + 'FE%d' % (k + 1)] = fmt(2, div(b + t['w'][k], fe))
    out[p + 'FE5'] = fmt(2, div(ts, fe))


def report(f, p, out, t, own):
    times = t.get('own', [X(0)] * own) + [t.get('tR', X(0))] + t.get('w', [X(0)] * 4)
    fe = parse(f[p + 'FE'])
    rep = {}
    z = t.get('z', [X(0)] * 6)
    for k in range(6):
        rep['%%n%d%%' % (k + 1)] = fmt(0, z[k])
    rep['%n12%'] = fmt(0, z[0] + z[1])
    for k, v in enumerate(times):
        rep['%%t%d%%' % (k + 1)] = fmt(0, v)
        rep['%%t%dfe%%' % (k + 1)] = fmt(2, v / fe) if fe.v != 0 else ''
    for k in range(5):
        shown = out.get(p + 'FE%d' % k, '')
        rep['%%fe%d%%' % k] = fmt(2, fe * (parse(shown) if shown else X(0)))
        rep['%%fe%dfe%%' % k] = shown
    return rep


def run(page, fields):
    f = {'T%d' % page + k if not k.startswith('T') else k: v for k, v in fields.items()}
    p = 'T%d' % page
    g = {k[2:]: v for k, v in f.items()}
    out, t = {}, {}
    own = 3 if page <= 2 else 5
    try:
        r = ring(g, 'Lr' if page == 1 else 'Hr')
        fe = r['FE']
        if page == 1:
            nz, ns, adv, idv = parse(g['nZ']), parse(g['nS']), parse(g['ADv']), parse(g['IDv'])
            n = div(ns, nz)
            t['own'] = [X(0)] * 3
            t['own'][0] = ceil(adv * lit('1.5') / 10)
            t['own'][1] = ceil(adv * lit('1.5') / 10 * lit('0.5'))
            t3 = ceil(div(adv * lit('0.3'), n))
            t['own'][2] = fe if t3 < fe else t3
            shared(r, adv, idv, t)
            out[p + 'n'] = fmt(0, n)
            out[p + 's'] = fmt(2, (r['ADr'] - r['IDr']) / 2)
            out[p + 'sv'] = fmt(2, (adv - idv) / 2)
            L = nz * (r['H'] + 5) + 20
            out[p + 'Lz'] = fmt(2, ceil(L))
            out['#T1Lz'] = 255 if L > 300 else 15724527
            out[p + 'MB'] = fmt(2, 10 * ceil(div(ns, nz) * L / 10))
            t1, t2, t3 = t['own']
            b = div(t3 * n, ns) + (div(t2 * n, ns) + div(t1 * n, ns)) + t['tR']
            units(p, out, t, b, t3, fe)
        elif page == 2:
            ns = parse(g['nS'])
            adv, idv = r['ADr'] + 6, r['IDr'] - 6
            hv = 5 * ceil((r['H'] + 5) / 5)
            a = adv * adv / 1000000
            t['own'] = [X(0)] * 3
            t['own'][0] = ceil((adv + idv) * PI / 2100 * hv / 5)
            t['own'][1] = ceil((adv + idv) * PI / 2100 * hv / 5 * lit('0.2'))
            t3 = ceil(adv * lit('0.3'))
            t['own'][2] = fe if t3 < fe else t3
            shared(r, adv, idv, t)
            out[p + 's'] = fmt(2, (r['ADr'] - r['IDr']) / 2)
            out[p + 'ADv'] = fmt(2, adv)
            out[p + 'IDv'] = fmt(2, idv)
            out[p + 'Hv'] = fmt(2, hv)
            out[p + 'FZ'] = fmt(3, a)
            out[p + 'MB'] = fmt(3, ns / 1 * a)
            t1, t2, t3 = t['own']
            units(p, out, t, ((t1 + t2) + t3) + t['tR'], t3, fe)
        else:
            nz, ns, sv = parse(g['nZ']), parse(g['nS']), parse(g['sv'])
            t['own'] = [X(0)] * 5
            if page == 3:
                bv = parse(g['Bv'])
                n = div(ns, nz)
            else:
                bv = nz * (r['H'] + 8) + 20
                out[p + 'Bv'] = fmt(2, bv)
                out[p + 'Lv'] = fmt(2, ceil(((sv - (r['ADr'] - r['IDr']) / 2) + r['ADr']) * PI + 20))
                n = div(ns, nz)
                lv = parse(out[p + 'Lv'])
                a = lv * bv / 1000000
            e = sv - (r['ADr'] - r['IDr']) / 2
            adv, idv = e + r['ADr'], r['IDr'] - e
            if page == 3:
                lz = (PI * adv + 20) / 1000
                t['own'][0] = ceil(sv * bv / 50)
                t['own'][1] = ceil((sv + bv) * 2 * lit('0.1'))
            else:
                q = (lv + bv) * 2 / 2100
                t['own'][0] = ceil(sv * q / 5)
                t['own'][1] = ceil((lv + bv) * 2 / 250)
            t['own'][2] = ceil(r['IDr'] * lit('0.05') * lit('1.5'))
            t['own'][3] = ceil((sv + bv) * 2 / 1000 * 60 * lit('1.5'))
            t['own'][4] = ceil(div(adv * lit('0.3'), n))
            shared(r, adv, idv, t)
            out[p + 'n'] = fmt(0, n)
            out[p + 's'] = fmt(2, (r['ADr'] - r['IDr']) / 2)
            out[p + 'ADv'] = fmt(2, adv)
            out[p + 'IDv'] = fmt(2, idv)
            if page == 3:
                out[p + 'Lz'] = fmt(3, lz)
                out[p + 'MB'] = fmt(2, ceil(lz * n * 100) / 100)
            else:
                out[p + 'Fz'] = fmt(3, a)
                out[p + 'MB'] = fmt(2, ceil(a * n * 100) / 100)
            o = t['own']
            b = div(((((o[0] + o[1]) + o[2]) + o[3]) + o[4]) * n, ns) + t['tR']
            units(p, out, t, b, o[4], fe)
        ok = True
    except Fail:
        ok = False
    return ok, out, report(f, p, out, t, own)


RING = {'ADr': '200', 'IDr': '160', 'EiID1': '170', 'EiH1': '10', 'EiID2': '160', 'EiH2': '0',
        'EaAD1': '190', 'EaH1': '5', 'EaAD2': '200', 'EaH2': '0', 'FE': '15'}
PAGES = {
    1: RING | {'Lr': '30', 'nZ': '3', 'nS': '12', 'ADv': '210', 'IDv': '150'},
    2: RING | {'Hr': '15', 'nS': '4'},
    3: RING | {'Hr': '30', 'nZ': '2', 'nS': '8', 'sv': '25', 'Bv': '75'},
    4: RING | {'Hr': '30', 'nZ': '3', 'nS': '9', 'sv': '25'},
}


def case(name, page, **changes):
    ok, out, rep = run(page, PAGES[page] | {k.replace('_', ''): v for k, v in changes.items()})
    print(name, 'ok' if ok else 'FEHLER')
    print('   ', ' '.join('%s=%s' % kv for kv in out.items()))
    print('   ', ' '.join('%s=%s' % kv for kv in rep.items()))


if __name__ == '__main__':
    case('Hohlstahl', 1)
    case('Hohlstahl nS 10 nZ 4', 1, nS='10', nZ='4')
    case('Hohlstahl L 370', 1, nZ='10')
    case('Hohlstahl Ruestzeit klein', 1, nS='300', nZ='3')
    case('Hohlstahl FE 0', 1, FE='0')
    case('Hohlstahl nS 0', 1, nS='0')
    case('Hohlstahl nZ 0', 1, nZ='0')
    case('Hohlstahl FE 7,5', 1, FE='7,5')
    case('Ronde', 2)
    case('Ronde H 16', 2, Hr='16')
    case('Ronde H 20', 2, Hr='20')
    case('Ronde nS 0', 2, nS='0')
    case('Ronde FE 0', 2, FE='0')
    case('Ronde Ruestzeit klein', 2, FE='100')
    case('Stabstahl', 3)
    case('Stabstahl Ruestzeit klein', 3, nS='80')
    case('Stabstahl nS 0', 3, nS='0')
    case('Stabstahl nZ 0', 3, nZ='0')
    case('Blech Rohr', 4)
    case('Blech Rohr nZ 0', 4, nZ='0')
    case('Blech Rohr nS 0', 4, nS='0')


def sheet(page):
    """the whole report list of a page's first case, in slot order"""
    f = PAGES[page]
    ok, out, rep = run(page, f)
    shown = lambda k: out.get('T%d' % page + k, f.get(k, ''))
    h = 'Lr' if page == 1 else 'Hr'
    a = [('%fe%', 'FE'), ('%adr%', 'ADr'), ('%idr%', 'IDr'), ('%hr%', h), ('%s%', 's'), ('%id1%', 'EiID1'),
         ('%h1%', 'EiH1'), ('%id2%', 'EiID2'), ('%h2%', 'EiH2'), ('%ad1%', 'EaAD1'), ('%h3%', 'EaH1'),
         ('%ad2%', 'EaAD2'), ('%h4%', 'EaH2')]
    b = {1: [('%nsz%', 'nZ'), ('%nsg%', 'nS'), ('%nz%', 'n'), ('%adv%', 'ADv'), ('%idv%', 'IDv'), ('%sv%', 'sv'),
             ('%lz%', 'Lz'), ('%lg%', 'MB')],
         2: [('%nsz%', None), ('%nsg%', 'nS'), ('%adv%', 'ADv'), ('%idv%', 'IDv'), ('%hv%', 'Hv'), ('%az%', 'FZ'),
             ('%ag%', 'MB')],
         3: [('%nsz%', 'nZ'), ('%nsg%', 'nS'), ('%nz%', 'n'), ('%adv%', 'ADv'), ('%idv%', 'IDv'), ('%hv%', 'sv'),
             ('%bv%', 'Bv'), ('%lz%', 'Lz'), ('%lg%', 'MB')],
         4: [('%nsz%', 'nZ'), ('%nsg%', 'nS'), ('%nz%', 'n'), ('%adv%', 'ADv'), ('%idv%', 'IDv'), ('%sv%', 'sv'),
             ('%lv%', 'Lv'), ('%bv%', 'Bv'), ('%az%', 'Fz'), ('%ag%', 'MB')]}[page]
    entries = [(n, shown(k)) for n, k in a] + [(n, shown(k) if k else '1') for n, k in b] + list(rep.items())
    return entries


def cpp_sheets():
    for page in range(1, 5):
        e = sheet(page)
        print('    // %d entries' % len(e))
        print('    {' + ', '.join('u"%s=%s"_s' % kv for kv in e) + '},')

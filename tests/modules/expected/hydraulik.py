# The screen pressure loss worked out step by step on the x87 model, with
# the fixture database of tst_hydraulik.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x87 import *
PROFILES = {'V 25': {'Breite': '2,5', 'Höhe': '4'}, 'T 30': {'Breite': '3', 'Höhe': '6'}}
BASE = {'O_Profil': 'V 25', 'S_Profil': 'T 30', 'Anzahl': '40', 'Volumenstrom': '1200', 'Dichte': '1000', 'ADklein': '300',
        'ADgroß': '310', 'Laenge': '1000', 'Spaltweite': '0,2', 'IDRohr': '150'}
QP = lit('0.78539816339744830963')
def hydraulik(inp, profiles=PROFILES):
    f = {}; rep = []; out = {'fields': f, 'report': rep, 'outcome': 'ok'}
    def P(col, name):
        if name not in profiles: raise ValueError('no row')
        return parse(profiles[name][col])
    def W(n, d, x): f[n] = fmt(d, x)
    def WB(n, d, x): W('FOTI_' + n, d, x); f['FITO_' + n] = f['FOTI_' + n]
    N = lambda n: parse(f[n] if n in f else inp[n])
    T = lambda n: f[n] if n in f else inp[n]
    try:
        bo, ho = P('Breite', inp['O_Profil']), P('Höhe', inp['O_Profil'])
        bs, hs = P('Breite', inp['S_Profil']), P('Höhe', inp['S_Profil'])
        WB('ADk', 2, N('ADklein')); ad1 = N('FOTI_ADk')
        WB('ADg', 2, N('ADgroß')); ad2 = N('FOTI_ADg')
        WB('IDk', 2, ad1 - 2 * hs - lit('1.4') * ho); WB('IDg', 2, ad2 - 2 * hs - lit('1.4') * ho)
        adm = (ad2 + ad1) / 2; id1 = ad1 - 2 * hs - lit('1.4') * ho; idm = (ad2 - 2 * hs - lit('1.4') * ho + id1) / 2
        WB('ADm', 2, adm); WB('IDm', 2, idm)
        nss = N('Anzahl'); pitch = idm * PI / nss; W('Abstand', 2, pitch)
        sw, L, Q, rho = N('Spaltweite'), N('Laenge'), N('Volumenstrom'), N('Dichte')
        eoi = (1 - sw / (sw + bo)); eoi = eoi * eoi
        Aoi = L / 1000 * (adm / 1000 * PI)
        nw = (L / 1000) / (sw / 1000 + bo / 1000)
        blocked = nss * nw * bs / 1000
        kffoi = ((sw / 1000) / (sw / 1000 + bo / 1000) * Aoi - sw * blocked / 1000) / Aoi
        Aopenoi = Aoi * kffoi; voi = Q / 3600 / Aopenoi
        psoi = rho * ((eoi + lit('0.04')) * lit('0.5')) * (voi * voi) / 100000
        W('FOTI_Oberflaeche', 4, Aoi); W('FOTI_Eintrittsflaeche', 4, Aopenoi); W('FOTI_EintrittsflaecheP', 4, sw / (sw + bo) * 100)
        W('FOTI_Eintrittsgeschwindigkeit', 4, voi); W('FOTI_sDruckverlust', 4, psoi)
        Aq = (idm / 1000) * (idm / 1000) * PI / 4; vr = Q / 3600 / Aq
        fr = 2 * log10x(idm / lit('0.15')) + lit('1.14'); lam = 1 / (fr * fr)
        pf = rho * (L * lam / 1000 * lit('0.5')) / (idm / 1000) * (vr * vr) / 100000
        aidr = vidr = None
        def direction(p, ps):
            nonlocal aidr, vidr
            W(p + 'Stroemungsgeschwindigkeit', 4, vr); W(p + 'fDruckverlust', 4, pf)
            tot = (ps + pf) * lit('1.5'); W(p + 'Druckverlust', 4, tot)
            if inp['IDRohr'] == '':
                f[p + 'ZetaA'] = ''; f[p + 'ZetaB'] = ''; return
            d = N('IDRohr') / 1000
            aidr = d * d * QP; vidr = Q / 3600 / aidr
            W(p + 'ZetaA', 3, tot * 2 * 100000 / (rho * (vr * vr)))
            W(p + 'ZetaB', 3, tot * 2 * 100000 / (rho * (vidr * vidr)))
        direction('FOTI_', psoi)
        eio = 1 - pitch / (pitch - bs); eio = eio * eio
        Aio = L / 1000 * (idm / 1000 * PI)
        kffio = ((pitch - bs) / pitch * Aio - nss * nw * bo / 1000 * (pitch / 1000 - bs / 1000)) / Aio
        Aopenio = Aio * kffio; vio = Q / 3600 / Aopenio
        psio = rho * ((eio + lit('0.04')) * lit('0.5')) * (vio * vio) / 100000
        W('FITO_Oberflaeche', 4, Aio); W('FITO_Eintrittsflaeche', 4, Aopenio); W('FITO_EintrittsflaecheP', 4, sw / (sw + bo) * 100)
        W('FITO_Eintrittsgeschwindigkeit', 4, vio); W('FITO_sDruckverlust', 4, psio)
        direction('FITO_', psio)
        d4 = lambda x: fmt(4, x)
        rep += [('%ad1%', T('FOTI_ADk')), ('%id1%', T('FOTI_IDk')), ('%ad2%', T('FOTI_ADg')), ('%id2%', T('FOTI_IDg')), ('%adm%', T('FOTI_ADm')), ('%idm%', T('FOTI_IDm')),
                ('%l%', T('Laenge')), ('%pod%', T('O_Profil')), ('%pss%', T('S_Profil')), ('%ass%', T('Anzahl')), ('%pitch%', T('Abstand')), ('%sw%', T('Spaltweite')),
                ('%q%', T('Volumenstrom')), ('%p%', T('Dichte')), ('%s%', '1,50'), ('%ea%', '0,04'), ('%k%', '0,15'), ('%bo%', g15(bo)), ('%ho%', g15(ho)), ('%bs%', g15(bs)),
                ('%hs%', g15(hs)), ('%epio%', d4(eio)), ('%epoi%', d4(eoi)), ('%afilterio%', T('FITO_Oberflaeche')), ('%afilteroi%', T('FOTI_Oberflaeche')),
                ('%kffio%', d4(kffio)), ('%kffoi%', d4(kffoi)), ('%aopenio%', T('FITO_Eintrittsflaeche')), ('%aopenoi%', T('FOTI_Eintrittsflaeche')),
                ('%vsio%', T('FITO_Eintrittsgeschwindigkeit')), ('%vsoi%', T('FOTI_Eintrittsgeschwindigkeit')), ('%psio%', d4(psio * 100000)), ('%psoi%', d4(psoi * 100000)),
                ('%psbario%', T('FITO_sDruckverlust')), ('%psbaroi%', T('FOTI_sDruckverlust')), ('%aq%', d4(Aq)), ('%vr%', d4(vr)), ('%lambda%', d4(lam)),
                ('%pf%', d4(pf * 100000)), ('%pfbar%', d4(pf)), ('%pio%', T('FITO_Druckverlust')), ('%poi%', T('FOTI_Druckverlust')), ('%idr%', T('IDRohr')),
                ('%aidr%', fmt(3, aidr) if aidr else ''), ('%vidr%', fmt(2, vidr) if aidr else ''), ('%zetaaio%', T('FITO_ZetaA')), ('%zetabio%', T('FITO_ZetaB')),
                ('%zetaaoi%', T('FOTI_ZetaA')), ('%zetaboi%', T('FOTI_ZetaB'))]
    except (ZeroDivisionError, ValueError):
        out['outcome'] = 'error'
    return out

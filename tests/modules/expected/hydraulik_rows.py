# Prints the data rows of tst_hydraulik.cpp: python3 hydraulik_rows.py
from hydraulik import *
def cpp(s): return 'u"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"_s'
def run(kw): i = dict(BASE); i.update(kw); return hydraulik(i)
PAGES = ['ADk','ADm','ADg','IDk','IDm','IDg','Oberflaeche','Eintrittsflaeche','EintrittsflaecheP','Eintrittsgeschwindigkeit','sDruckverlust','Stroemungsgeschwindigkeit','fDruckverlust','Druckverlust','ZetaA','ZetaB']
RESULTS = ['Abstand'] + ['FOTI_' + n for n in PAGES] + ['FITO_' + n for n in PAGES]
print('// RESULTS:', ', '.join(cpp(r) for r in RESULTS))
def row(name, kw, keys):
    o = run(kw); assert o['outcome'] == 'ok', name
    rep = {r[0]: r[1] for r in o['report']}
    exp = [f'{k}={rep[k]}' if k.startswith('%') else f'{k}={o["fields"][k]}' for k in keys]
    ins = [f'{a}={b}' for a, b in kw.items()]
    print(f'    QTest::newRow("{name}") << QStringList{{{", ".join(cpp(x) for x in ins)}}}\n        << QStringList{{{", ".join(cpp(x) for x in exp)}}};')
row('Grundfall', {}, RESULTS + [r[0] for r in run({})['report']])
row('ohne Rohrdurchmesser', {'IDRohr': ''}, ['FOTI_ZetaA', 'FOTI_ZetaB', 'FITO_ZetaA', 'FITO_ZetaB', 'FOTI_Druckverlust', '%idr%', '%aidr%', '%vidr%', '%zetaaoi%', '%zetabio%'])
row('ADklein = ADgroß', {'ADklein': '305', 'ADgroß': '305'}, ['FOTI_ADk', 'FOTI_ADm', 'FOTI_ADg', 'FITO_ADk', 'FITO_ADm', 'FITO_ADg', 'FOTI_IDk', 'FOTI_IDm', 'FOTI_IDg', 'FOTI_Oberflaeche', 'FITO_Oberflaeche'])
row('Außendurchmesser mit drei Nachkommastellen', {'ADklein': '300,126'}, ['FOTI_ADk', 'FITO_ADk', 'FOTI_IDk', 'FOTI_ADm', 'FOTI_IDm', 'FOTI_Oberflaeche', 'FITO_Oberflaeche', '%adm%', '%idm%'])
row('Dichte 0 ohne Rohrdurchmesser', {'Dichte': '0', 'IDRohr': ''}, ['FOTI_sDruckverlust', 'FOTI_fDruckverlust', 'FOTI_Druckverlust', 'FITO_Druckverlust', 'FITO_ZetaA', '%psoi%', '%pf%'])
row('Stützstabteilung ungerundet', {'Anzahl': '37'}, ['Abstand', 'FITO_Eintrittsflaeche', 'FITO_Eintrittsgeschwindigkeit', 'FITO_sDruckverlust', '%epio%', '%kffio%', '%psio%'])
print('//// stops')
def stop(name, kw):
    o = run(kw); assert o['outcome'] != 'ok', name
    written = [f'{k}={v}' for k, v in o['fields'].items()]
    ins = [f'{a}={b}' for a, b in kw.items()]
    print(f'    QTest::newRow("{name}") << QStringList{{{", ".join(cpp(x) for x in ins)}}}\n        << QStringList{{{", ".join(cpp(x) for x in written)}}};')
stop('Dichte 0 mit Rohrdurchmesser', {'Dichte': '0'})
stop('Rohrdurchmesser 0', {'IDRohr': '0'})
stop('Anzahl 0', {'Anzahl': '0'})
stop('Spaltweite + Breite = 0', {'Spaltweite': '-2,5'})
stop('Innendurchmesser negativ', {'ADklein': '15', 'ADgroß': '15'})
stop('Profil nicht in der Datenbank', {'O_Profil': 'V 99'})

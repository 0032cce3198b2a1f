# Prints the data rows of tst_mechanik.cpp: python3 mechanik_rows.py
from mechanik import *
ZL = '33,66440927796719868869690373003322747536003589630126953125'
def run(kw):
    i = dict(BASE); i.update(kw); return mechanik(i, PROFILES, MATERIALS)
def cpp(s): return 'u"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"_s'
def row(name, kw, keys, warning=None):
    o = run(kw); assert o['outcome'] == 'ok', (name, o['outcome'])
    rep = {r[0]: r for r in o['report']}
    exp = [f'!={warning}'] if warning else []
    for k in keys:
        if k.startswith('%'): exp.append(f'{k}={rep[k][1]}')
        elif k.startswith('#'): exp.append(f'{k}={o["colors"][k[1:]]}')
        else: exp.append(f'{k}={o["fields"][k]}')
    ins = [f'{a}={b}' for a, b in kw.items()]
    print(f'    QTest::newRow("{name}") << QStringList{{{", ".join(cpp(x) for x in ins)}}}\n        << QStringList{{{", ".join(cpp(x) for x in exp)}}};')
    return o
allf = ['nADk','nADm','nADg','nIDk','nIDm','nIDg','nLaengeU','Abstand','äAD','äID','äWSi','äWSs','eV','pV','iÜ','ZSt','BK','#eV','#pV','#iÜ','#äWSs']
o = row('Grundfall', {}, allf + [r[0] for r in run({})['report']])
row('62,4 °C: Dehngrenze50', {'nTemp': '62,4'}, ['%k%', '%t%', 'pV'])
row('62,5 °C: Dehngrenze100', {'nTemp': '62,5'}, ['%k%', '%t%', 'pV'])
row('550 °C: Dehngrenze500', {'nTemp': '550'}, ['%k%', 'pV'])
row('550,4 °C geklickt: Dehngrenze500', {'nTemp': '550,4'}, ['%k%', '%t%', 'pV'], warning='Maximaler Wert für Temperatur ist 550°C')
row('gleiche Dehngrenzen: Oberflächendraht maßgebend', {'nSWerkstoff': '1.4404'}, ['%mat%', '%e%', '%k%', 'eV'])
row('Stützstab schwächer', {'nOWerkstoff': '1.4571', 'nSWerkstoff': '1.4301'}, ['%mat%', '%e%', '%k%', 'eV', 'ZSt'])
row('nAD1 mit drei Nachkommastellen', {'nAD1': '300,126', 'nAD2': '310'}, ['nADk', 'nADm', 'nIDm', 'äAD', '%z%', 'eV', 'pV', 'iÜ'])
row('n1 = 1,2', {'nASR': '0', 'nLaenge': '4580'}, ['%n1%', '%n2%', 'eV'])
row('n1 = 3,0', {'nASR': '0', 'nLaenge': '733,13'}, ['%n1%', '%n2%', 'eV'])
row('n1 = 3,01', {'nASR': '0', 'nLaenge': '728'}, ['%n1%', '%n2%', 'eV'])
row('z = n2', {'nAD1': '300,04', 'nAD2': '300,04', 'nASR': '0', 'nLaenge': ZL}, ['%z%', '%n2%', 'eV', 'pV'])
row('dm = 120,2', {'nAD1': '129', 'nAD2': '129'}, ['%tol%', '%u%', 'pV'])
row('dm = 120,0', {'nAD1': '128,8', 'nAD2': '128,8'}, ['%tol%', '%u%', 'pV'])
o = row('eV und pV gleich angezeigt', {'nOWerkstoff': 'Prüfstahl'}, ['eV', 'pV', '#eV', '#pV', '%pe%', '%pp%'])
row('ade/ide = 1,5 bei adm 199', {'nOProfil': 'OD schwer', 'nAD1': '199', 'nAD2': '199'}, ['%adeide%', 'iÜ', '#iÜ'])
row('ade/ide = 1,5 bei adm 200', {'nOProfil': 'OD schwer', 'nAD1': '200', 'nAD2': '200'}, ['%adeide%', 'iÜ', '#iÜ'])
row('nsr = 0', {'nASR': '0'}, ['nLaengeU', '%lu%', 'eV'])
row('Stabkräfte: zwei Teiler', {'nASS': '46'}, ['ZSt', 'BK'])
row('Wandstärke reicht nicht', {'nDruck': '1000'}, ['äWSs', '#äWSs', '%he2%'])

print('//// stops')
RESULTS = ['nADk','nADm','nADg','nIDk','nIDm','nIDg','nLaengeU','Abstand','äAD','äID','äWSi','äWSs','eV','pV','iÜ','ZSt','BK']
def stop(name, kw, warning, message):
    o = run(kw); assert o['outcome'] != 'ok', name
    written = [f'{k}={v}' for k, v in o['fields'].items()]
    ins = [f'{a}={b}' for a, b in kw.items()]
    print(f'    QTest::newRow("{name}") << QStringList{{{", ".join(cpp(x) for x in ins)}}}\n        << {cpp(warning)} << {message}\n        << QStringList{{{", ".join(cpp(x) for x in written)}}};')
def noyield(mat, t): return cpp(f'Für den Werkstoff {mat} ist keine Dehngrenze bei {t}°C vorhanden.') + ' + u"\\n\\r"_s + ' + cpp('Bitte Datenbank erweitern!')
stop('550,6 °C geklickt', {'nTemp': '550,6'}, 'Fehler!', noyield('1.4301', '550,6'))
stop('negative Temperatur', {'nTemp': '-10'}, 'Fehler!', noyield('1.4301', '-10'))
stop('keine Dehngrenze des Stützstabs', {'nSWerkstoff': '1.4404', 'nTemp': '500'}, 'Fehler!', noyield('1.4404', '500'))
stop('z knapp über n2', {'nAD1': '300,04', 'nAD2': '300,04', 'nASR': '0', 'nLaenge': '33,6644092779'}, 'Fehler! Bitte Eingaben überprüfen', cpp('Fehler: Hilfswert (Z) > Anzahl Einbeulwellen (n)'))
stop('nsr = -1', {'nASR': '-1'}, 'Fehler! Bitte Eingaben überprüfen', 'QString()')
stop('nss = 0', {'nASS': '0'}, 'Fehler! Bitte Eingaben überprüfen', 'QString()')
stop('sw + bo negativ', {'nSW': '-3'}, 'Fehler! Bitte Eingaben überprüfen', 'QString()')
stop('Profil nicht in der Datenbank', {'nSProfil': 'SS 9x9'}, 'Fehler! Bitte Eingaben überprüfen', 'QString()')

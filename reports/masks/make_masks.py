#!/usr/bin/env python3
"""Writes the standard calculation sheets (RTF mask templates) of the
installation into install/Masken.

Run it after changing a sheet and commit the RTF files it writes:
    python3 reports/masks/make_masks.py install/Masken

Every sheet reaches its values only through the placeholders of its
module's report variables ("%sw%"), the colour markers ("%c_pe%") and the
verdict markers ("%t_pe%"); the preview fills in the order data
("%customer%" ...). A literal percent sign never stands next to a
placeholder, so no two of them can run together into a third.
"""

import os
import re
import sys

PAGE_WIDTH, PAGE_HEIGHT = 11906, 16838          # A4 in twips
MARGIN = 1077                                   # 19 mm
TEXT_WIDTH = PAGE_WIDTH - 2 * MARGIN

# colour table: 1 black, 2 navy, 3 heading shade, 4 result shade, 5 brand
BRANDS = {
    "ostrel": {"name": "Ostrelwerk", "dept": "Abteilung Projektierung / dept. project engineering",
               "colour": (0, 51, 102)},
    "Brivan": {"name": "Brivan", "dept": "Technisches B\u00fcro / engineering office",
               "colour": (120, 20, 20)},
}


# Subscript letters are written as RTF subscripts: few fonts have glyphs for
# the Unicode subscript letters. "_{f}" is a subscript without such a letter.
SUBSCRIPTS = dict(zip("\u2099\u2092\u209b\u1d62\u1d63\u1d64\u2090\u2098\u2091\u209a\u1d66\u2081\u2082",
                      "nosiruamepB12"))


def esc(text):
    text = re.sub("[" + "".join(SUBSCRIPTS) + "]+",
                  lambda m: "_{" + "".join(SUBSCRIPTS[c] for c in m.group(0)) + "}", text)
    text = text.replace("\u2074", "^{4}")
    parts = re.split(r"([_^]\{[^}]*\})", text)
    out = []
    for part in parts:
        if part.startswith("_{") or part.startswith("^{"):
            out.append("{\\%s %s}" % ("sub" if part[0] == "_" else "super", plain(part[2:-1])))
        else:
            out.append(plain(part))
    return "".join(out)


def plain(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif code < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1252")[0])
            except UnicodeEncodeError:
                out.append("\\u%d?" % (code if code < 32768 else code - 65536))
    return "".join(out)


class Sheet:
    def __init__(self, brand):
        self.brand = BRANDS[brand]
        self.parts = []

    def para(self, text, bold=False, size=20, colour=1, align="ql", before=0, after=60, page_break=False):
        self.parts.append("\\pard\\plain%s\\%s\\sb%d\\sa%d\\f0\\fs%d\\cf%d%s %s\\par\n" % (
            "\\pagebb" if page_break else "", align, before, after, size, colour,
            "\\b" if bold else "", esc(text)))

    def heading(self, text, page_break=False):
        self.para(text, bold=True, size=22, colour=2, before=120, after=60, page_break=page_break)

    def row(self, cells, widths, shade=None, bold=False, size=18, aligns=None):
        parts = ["\\trowd\\trgaph70\\trleft0\\trkeep"]
        right = 0
        for width in widths:
            right += width
            for side in "tlbr":
                parts.append("\\clbrdr%s\\brdrs\\brdrw10" % side)
            if shade:
                parts.append("\\clcbpat%d" % shade)
            parts.append("\\cellx%d" % right)
        parts.append("\n")
        for index, cell in enumerate(cells):
            align = aligns[index] if aligns else "ql"
            parts.append("\\pard\\intbl\\plain\\%s\\f0\\fs%d%s %s\\cell\n" % (
                align, size, "\\b" if bold else "", esc(cell)))
        parts.append("\\row\n")
        self.parts.append("".join(parts))

    def table(self, header, rows, widths, aligns=None):
        self.row(header, widths, shade=3, bold=True, aligns=aligns)
        for cells in rows:
            self.row(cells, widths, aligns=aligns)
        self.parts.append("\\pard\\plain\\f0\\fs4 \\par\n")

    def title_block(self, title, subtitle):
        name = self.brand["name"]
        self.row([name, title], [3400, TEXT_WIDTH - 3400], size=28, bold=True)
        self.row([self.brand["dept"], subtitle], [3400, TEXT_WIDTH - 3400], size=16)
        self.parts.append("\\pard\\plain\\sa60\\f0\\fs8 \\par\n")
        widths = [2300, TEXT_WIDTH // 2 - 2300, 2300, TEXT_WIDTH - TEXT_WIDTH // 2 - 2300]
        order = [
            ["Auftraggeber / customer", "%customer%", "Bestellung Nr. / order no.", "%ordernumber%"],
            ["Auftrag Nr. / job no.", "%workingnumber%", "Hersteller / manufacturer", "%manufacturer%"],
            ["Gegenstand / object", "%object%", "Zeichnung Nr. / drawing no.", "%drawingnumber%"],
        ]
        for cells in order:
            self.row(cells, widths)
        self.row(["Revision", "%rev%", "Gepr\u00fcft / checked", ""], widths)
        self.parts.append("\\pard\\plain\\sa120\\f0\\fs8 \\par\n")

    def rtf(self):
        r, g, b = self.brand["colour"]
        head = ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\n"
                "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                "{\\colortbl;\\red0\\green0\\blue0;\\red%d\\green%d\\blue%d;"
                "\\red221\\green228\\blue236;\\red239\\green239\\blue239;}\n"
                "{\\info{\\title Spaltrix}}\n"
                "\\paperw%d\\paperh%d\\margl%d\\margr%d\\margt%d\\margb%d\n"
                "\\sectd\\pgwsxn%d\\pghsxn%d\\marglsxn%d\\margrsxn%d\\margtsxn%d\\margbsxn%d\n"
                % (r, g, b, PAGE_WIDTH, PAGE_HEIGHT, MARGIN, MARGIN, MARGIN, MARGIN,
                   PAGE_WIDTH, PAGE_HEIGHT, MARGIN, MARGIN, MARGIN, MARGIN))
        return (head + "".join(self.parts) + "}\n").encode("ascii")


VALUE_WIDTHS = [4800, 1400, 2000, TEXT_WIDTH - 8200]
VALUE_HEADER = ["Bezeichnung / description", "Symbol", "Wert / value", "Einheit / unit"]
VALUE_ALIGNS = ["ql", "qc", "qr", "ql"]
CHECK_WIDTHS = [3700, 1100, 1700, 1000, TEXT_WIDTH - 7500]
CHECK_HEADER = ["Nachweis / proof", "Symbol", "Wert / value", "Einheit", "Ergebnis / result"]
CHECK_ALIGNS = ["ql", "qc", "qr", "ql", "qc"]


def values(sheet, rows):
    sheet.table(VALUE_HEADER, rows, VALUE_WIDTHS, VALUE_ALIGNS)


def checks(sheet, rows):
    """rows of (description, symbol, variable, unit): the value cell and the
    result cell carry the variable's colour; the result cell its verdict."""
    cells = []
    for text, symbol, name, unit in rows:
        cells.append([text, symbol, "%c_" + name + "%%" + name + "%", unit,
                      "%c_" + name + "%%t_" + name + "%"])
    sheet.table(CHECK_HEADER, cells, CHECK_WIDTHS, CHECK_ALIGNS)


def volumenstrom(brand):
    s = Sheet(brand)
    s.title_block("Berechnung Volumenstrom", "Calculation of the volume flow at process conditions")
    s.heading("1  Normzustand / normal conditions")
    values(s, [
        ["Volumenstrom maximal / max. volume flow", "V\u2099 max", "%vnmax%", "Nm\u00b3/h"],
        ["Volumenstrom minimal / min. volume flow", "V\u2099 min", "%vnmin%", "Nm\u00b3/h"],
        ["Dichte / density", "\u03c1\u2099", "%pn%", "kg/Nm\u00b3"],
        ["Normtemperatur / normal temperature", "t\u2099", "%tn1%", "\u00b0C"],
        ["Normtemperatur absolut / absolute", "T\u2099", "%tn2%", "K"],
        ["Normdruck / normal pressure", "p\u2099", "%pn1%", "atm"],
        ["Normdruck / normal pressure", "p\u2099", "%pn2%", "bar"],
    ])
    s.heading("2  Prozesszustand / process conditions")
    values(s, [
        ["Druck maximal / max. pressure", "p max", "%ppmax%", "bar"],
        ["Druck minimal / min. pressure", "p min", "%ppmin%", "bar"],
        ["Temperatur maximal / max. temperature", "t max", "%tpmax%", "\u00b0C"],
        ["Temperatur minimal / min. temperature", "t min", "%tpmin%", "\u00b0C"],
    ])
    s.heading("3  Ergebnisse / results")
    s.para("Mittelwert / mean: V = (V\u2099 max + V\u2099 min)/2 \u00b7 p\u2099 / p\u2098 \u00b7 (t\u2098 + T\u2099) / T\u2099,"
           " \u03c1 = \u03c1\u2099 \u00b7 T\u2099 / (t\u2098 + T\u2099) \u00b7 p\u2098 / p\u2099", size=16)
    s.para("Worst case: V = V\u2099 max \u00b7 p\u2099 / p min \u00b7 (t max + T\u2099) / T\u2099,"
           " \u03c1 = \u03c1\u2099 \u00b7 T\u2099 / (t max + T\u2099) \u00b7 p min / p\u2099", size=16)
    values(s, [
        ["Volumenstrom Mittelwert / mean volume flow", "V", "%vp%", "m\u00b3/h"],
        ["Dichte Mittelwert / mean density", "\u03c1", "%pp%", "kg/m\u00b3"],
        ["Volumenstrom worst case / volume flow worst case", "V wc", "%vpwc%", "m\u00b3/h"],
        ["Dichte worst case / density worst case", "\u03c1 wc", "%ppwc%", "kg/m\u00b3"],
    ])
    s.para("Die Werte gelten f\u00fcr ideales Gasverhalten. / The values assume an ideal gas.", size=16, before=120)
    return s


def mechanik(brand):
    s = Sheet(brand)
    s.title_block("Festigkeitsnachweis Spaltsiebkorb",
                  "Strength calculation of a wedge-wire screen basket (external and internal pressure)")
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Profil Oberfl\u00e4chendraht / surface wire profile", "", "%pod%", ""],
        ["Profil St\u00fctzstab / support rod profile", "", "%pss%", ""],
        ["Anzahl St\u00fctzst\u00e4be / number of support rods", "n\u209b\u209b", "%nss%", ""],
        ["Anzahl St\u00fctzringe / number of support rings", "n\u209b\u1d63", "%nsr%", ""],
        ["Breite St\u00fctzring / width of support ring", "b\u209b\u1d63", "%bsr%", "mm"],
        ["L\u00e4nge Korb / basket length", "L", "%l%", "mm"],
        ["Spaltweite / slot width", "sw", "%sw%", "mm"],
        ["Auslegungstemperatur / design temperature", "t", "%t%", "\u00b0C"],
        ["Auslegungsdruck / design pressure", "p", "%p%", "bar"],
        ["ma\u00dfgebender Werkstoff / governing material", "", "%mat%", ""],
        ["Elastizit\u00e4tsmodul / modulus of elasticity", "E", "%e%", "N/mm\u00b2"],
        ["Dehngrenze bei t / yield strength at t", "K", "%k%", "N/mm\u00b2"],
    ])
    s.heading("2  Profilwerte / profile data")
    values(s, [
        ["Breite Oberfl\u00e4chendraht / surface wire width", "b\u2092", "%bo%", "mm"],
        ["H\u00f6he Oberfl\u00e4chendraht / surface wire height", "h\u2092", "%ho%", "mm"],
        ["Fl\u00e4chenmoment Oberfl\u00e4chendraht / moment of inertia", "I\u2092", "%lo%", "mm\u2074"],
        ["Breite St\u00fctzstab / support rod width", "b\u209b", "%bs%", "mm"],
        ["H\u00f6he St\u00fctzstab / support rod height", "h\u209b", "%hs%", "mm"],
        ["Fl\u00e4chenmoment St\u00fctzstab / moment of inertia", "I\u209b", "%ls%", "mm\u2074"],
    ])
    s.heading("3  Abmessungen / dimensions")
    values(s, [
        ["Au\u00dfendurchmesser klein / outer diameter small end", "d\u2090\u2081", "%ad1%", "mm"],
        ["Au\u00dfendurchmesser gro\u00df / outer diameter large end", "d\u2090\u2082", "%ad2%", "mm"],
        ["Au\u00dfendurchmesser mittel / mean outer diameter", "d\u2090\u2098", "%adm%", "mm"],
        ["Innendurchmesser klein / inner diameter small end", "d\u1d62\u2081", "%id1%", "mm"],
        ["Innendurchmesser gro\u00df / inner diameter large end", "d\u1d62\u2082", "%id2%", "mm"],
        ["Innendurchmesser mittel / mean inner diameter", "d\u1d62\u2098", "%idm%", "mm"],
        ["L\u00e4nge ungest\u00fctzt / unsupported length", "l\u1d64", "%lu%", "mm"],
        ["Teilung St\u00fctzst\u00e4be / support rod pitch", "t\u209b", "%pitch%", "mm"],
        ["Durchmessertoleranz / diameter tolerance", "\u0394d", "%tol%", "mm"],
    ])
    s.heading("4  \u00c4quivalente Wand / equivalent wall")
    values(s, [
        ["\u00e4quiv. Dicke Drahtlage / equiv. thickness wire layer", "h\u2092\u2091", "%hoe%", "mm"],
        ["\u00e4quiv. Dicke Stablage / equiv. thickness rod layer", "h\u209b\u1d64", "%hsw%", "mm"],
        ["halbe Stablage / half rod layer", "0,5 \u00b7 h\u209b\u1d64", "%hsw50%", "mm"],
        ["Wandst\u00e4rke ist / wall thickness", "s\u2091", "%he1%", "mm"],
        ["\u00e4quiv. Au\u00dfendurchmesser / equiv. outer diameter", "D\u2090", "%ade%", "mm"],
        ["\u00e4quiv. Innendurchmesser / equiv. inner diameter", "D\u1d62", "%ide%", "mm"],
        ["Durchmesserverh\u00e4ltnis / diameter ratio", "D\u2090/D\u1d62", "%adeide%", ""],
    ])
    s.heading("5  Beulen / buckling")
    values(s, [
        ["Hilfswert / auxiliary value", "Z", "%z%", ""],
        ["Einbeulwellen rechnerisch / buckling waves", "n\u2081", "%n1%", ""],
        ["Anzahl Einbeulwellen / number of buckling waves", "n", "%n2%", ""],
        ["Unrundheit / out-of-roundness", "u", "%u%", "Prozent"],
    ])
    s.heading("6  Nachweise / proofs", page_break=True)
    checks(s, [
        ("Au\u00dfendruck, elastische Verformung / external pressure, elastic", "p\u2091", "pe", "bar"),
        ("Au\u00dfendruck, plastische Verformung / external pressure, plastic", "p\u209a", "pp", "bar"),
        ("innerer \u00dcberdruck / internal overpressure", "p\u1d62", "pi", "bar"),
        ("Wandst\u00e4rke soll bei p / required wall thickness at p", "s\u1d63\u2091", "he2", "mm"),
    ])
    s.heading("7  Feste Faktoren / fixed factors")
    values(s, [
        ["Querkontraktionszahl / Poisson's ratio", "\u03bd", "%q%", ""],
        ["Sicherheit elastisches Beulen / safety elastic buckling", "S\u2081", "%s1%", ""],
        ["Sicherheit plastische Verformung / safety plastic deformation", "S\u2082", "%s2%", ""],
        ["Sicherheit Innendruck, Wandst\u00e4rke / safety internal pressure", "S\u2083", "%s3%", ""],
        ["Schwei\u00dffaktor / weld factor", "v", "%v%", ""],
        ["Zuschlag / allowance", "c\u2081", "%c1%", "mm"],
        ["Zuschlag / allowance", "c\u2082", "%c2%", "mm"],
    ])
    s.para("Gr\u00fcn hinterlegte Nachweise sind erf\u00fcllt, rot hinterlegte nicht. / "
           "Green proofs are met, red ones are not.", size=16, before=120)
    return s


def hydraulik(brand, direction):
    main, other = ("io", "oi") if direction == "FITO" else ("oi", "io")
    flow = {"io": "FITO, Str\u00f6mung von innen nach au\u00dfen / flow from inside to outside",
            "oi": "FOTI, Str\u00f6mung von au\u00dfen nach innen / flow from outside to inside"}
    s = Sheet(brand)
    s.title_block("Druckverlust Spaltsiebkorb " + direction, "Pressure loss of a wedge-wire screen basket, "
                  + flow[main])
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Profil Oberfl\u00e4chendraht / surface wire profile", "", "%pod%", ""],
        ["Profil St\u00fctzstab / support rod profile", "", "%pss%", ""],
        ["Anzahl St\u00fctzst\u00e4be / number of support rods", "n\u209b\u209b", "%ass%", ""],
        ["Volumenstrom / volume flow", "Q", "%q%", "m\u00b3/h"],
        ["Dichte / density", "\u03c1", "%p%", "kg/m\u00b3"],
        ["L\u00e4nge / length", "L", "%l%", "mm"],
        ["Spaltweite / slot width", "sw", "%sw%", "mm"],
    ])
    s.heading("2  Abmessungen und Profile / dimensions and profiles")
    values(s, [
        ["Au\u00dfendurchmesser klein / gro\u00df / mittel", "d\u2090", "%ad1% / %ad2% / %adm%", "mm"],
        ["Innendurchmesser klein / gro\u00df / mittel", "d\u1d62", "%id1% / %id2% / %idm%", "mm"],
        ["Teilung St\u00fctzst\u00e4be / support rod pitch", "t\u209b", "%pitch%", "mm"],
        ["Oberfl\u00e4chendraht Breite / H\u00f6he", "b\u2092 / h\u2092", "%bo% / %ho%", "mm"],
        ["St\u00fctzstab Breite / H\u00f6he", "b\u209b / h\u209b", "%bs% / %hs%", "mm"],
    ])

    def slot_rows(d):
        return [
            ["Verlustbeiwert Eintritt / inlet loss factor", "\u03b5", "%ep" + d + "%", ""],
            ["Oberfl\u00e4che Filterrohr / filter surface", "A", "%afilter" + d + "%", "m\u00b2"],
            ["Anteil offene Fl\u00e4che / open area share", "k\u2092\u2092", "%kff" + d + "%", ""],
            ["offene Eintrittsfl\u00e4che / open inlet area", "A\u2092", "%aopen" + d + "%", "m\u00b2"],
            ["Eintrittsgeschwindigkeit / inlet velocity", "v\u209b", "%vs" + d + "%", "m/s"],
            ["Druckverlust am Spalt / pressure loss at the slot", "\u0394p\u209b", "%ps" + d + "%", "Pa"],
            ["Druckverlust am Spalt / pressure loss at the slot", "\u0394p\u209b", "%psbar" + d + "%", "bar"],
        ]

    s.heading("3  Druckverlust am Spalt / pressure loss at the slot (" + direction + ")")
    s.para("\u0394p\u209b = \u03c1 \u00b7 (\u03b5 + e\u2090) \u00b7 0,5 \u00b7 v\u209b\u00b2", size=16)
    values(s, slot_rows(main))
    s.heading("4  Druckverlust im Filter / friction loss inside the basket")
    s.para("\u0394p_{f} = \u03c1 \u00b7 L \u00b7 \u03bb \u00b7 0,5 / d\u1d62\u2098 \u00b7 v\u1d63\u00b2,"
           "  \u03bb = 1 / (2 \u00b7 log(d\u1d62\u2098 / k) + 1,14)\u00b2", size=16)
    values(s, [
        ["Querschnitt innen / inner cross-section", "A_{q}", "%aq%", "m\u00b2"],
        ["mittlere Str\u00f6mungsgeschwindigkeit / mean velocity", "v\u1d63", "%vr%", "m/s"],
        ["Rohrreibungszahl / friction factor", "\u03bb", "%lambda%", ""],
        ["Druckverlust im Filter / friction loss", "\u0394p_{f}", "%pf%", "Pa"],
        ["Druckverlust im Filter / friction loss", "\u0394p_{f}", "%pfbar%", "bar"],
    ])
    s.heading("5  Druckverlust gesamt / total pressure loss")
    values(s, [
        ["Druckverlust gesamt " + direction + " / total pressure loss", "\u0394p = (\u0394p\u209b + \u0394p_{f}) \u00b7 S",
         "%p" + main + "%", "bar"],
    ])
    s.heading("6  Vergleich / comparison: " + flow[other], page_break=True)
    values(s, slot_rows(other) + [
        ["Druckverlust gesamt / total pressure loss", "\u0394p", "%p" + other + "%", "bar"],
    ])
    s.heading("7  Feste Faktoren / fixed factors")
    values(s, [
        ["Sicherheit Druckverlust / safety factor on the loss", "S", "%s%", ""],
        ["Zuschlag Eintrittsverlust / inlet loss addition", "e\u2090", "%ea%", ""],
        ["Rauigkeit / roughness", "k", "%k%", "mm"],
    ])
    # The pipe page stays last: without a pipe diameter it is not counted.
    s.heading("8  Zeta-Werte / loss coefficients", page_break=True)
    s.para("\u03b6 = 2 \u00b7 \u0394p / (\u03c1 \u00b7 v\u00b2), bezogen auf den mittleren Querschnitt des Korbs (A) "
           "oder den Rohrquerschnitt (B) / related to the mean basket cross-section (A) or the pipe (B)", size=16)
    values(s, [
        ["Rohr Innendurchmesser / pipe inner diameter", "d\u1d63", "%idr%", "mm"],
        ["Rohrquerschnitt / pipe cross-section", "A\u1d63", "%aidr%", "m\u00b2"],
        ["Geschwindigkeit im Rohr / velocity in the pipe", "v\u1d63", "%vidr%", "m/s"],
        ["Zeta FITO, Bezugsquerschnitt A", "\u03b6\u2090", "%zetaaio%", ""],
        ["Zeta FITO, Bezugsquerschnitt B", "\u03b6\u1d66", "%zetabio%", ""],
        ["Zeta FOTI, Bezugsquerschnitt A", "\u03b6\u2090", "%zetaaoi%", ""],
        ["Zeta FOTI, Bezugsquerschnitt B", "\u03b6\u1d66", "%zetaboi%", ""],
    ])
    return s


def konkorb(brand):
    s = Sheet(brand)
    s.title_block("Auslegung konischer Siebkorb",
                  "Design of a conical wedge-wire screen basket in a pipe")
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Profil Oberfl\u00e4chendraht / surface wire profile", "", "%pod%", ""],
        ["Breite Oberfl\u00e4chendraht / surface wire width", "b\u2092", "%bo%", "mm"],
        ["Spaltweite / slot width", "s", "%sw%", "mm"],
        ["Au\u00dfendurchmesser gro\u00df / large outer diameter", "D_{g}", "%adg%", "mm"],
        ["Au\u00dfendurchmesser klein / small outer diameter", "D_{k}", "%adk%", "mm"],
        ["Rohr Innendurchmesser / pipe inner diameter", "d\u1d63", "%idr%", "mm"],
    ])
    s.heading("2  Ergebnisse / results")
    s.para("A\u1d63 = d\u1d63\u00b2 \u00b7 \u03c0/4,  A\u2098 = \u221a(((D_{g} \u2212 D_{k})/2)\u00b2 + H\u00b2)"
           " \u00b7 (D_{g} + D_{k}) \u00b7 \u03c0/2,  A_{f} = s/(s + b\u2092) \u00b7 (A_{b} + A\u2098),"
           "  z = A_{f} / A\u1d63", size=16)
    values(s, [
        ["Rohrquerschnitt innen / pipe inner cross-section", "A\u1d63", "%aidr%", "m\u00b2"],
        ["Korbh\u00f6he / basket height", "H", "%h%", "mm"],
        ["Mantelfl\u00e4che / cone surface", "A\u2098", "%am%", "m\u00b2"],
        ["Fl\u00e4che Siebboden / bottom disc area", "A_{b}", "%ab%", "m\u00b2"],
        ["Oberfl\u00e4che gesamt / total screen surface", "A", "%akt%", "m\u00b2"],
        ["Offener Anteil / open share", "s/(s + b\u2092)", "%oakonstr%", "Prozent / percent"],
        ["Freie Siebfl\u00e4che / free screen area", "A_{f}", "%oakonus%", "m\u00b2"],
        ["Faktor freie Siebfl\u00e4che / free area ratio", "z", "%z%", ""],
    ])
    return s


def mengen(brand):
    s = Sheet(brand)
    s.title_block("Mengenermittlung Spaltsiebrohre",
                  "Quantity determination of wound wedge-wire screen tubes")
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Werkstoff Oberfl\u00e4chendraht / surface wire material", "", "%matod%", ""],
        ["Profil Oberfl\u00e4chendraht / surface wire profile", "", "%pod%", ""],
        ["Spaltweite / slot width", "sw", "%sw%", "mm"],
        ["Werkstoff St\u00fctzstab / support rod material", "", "%matss%", ""],
        ["Profil St\u00fctzstab / support rod profile", "", "%pss%", ""],
        ["Anzahl St\u00fctzst\u00e4be / number of support rods", "n_{st}", "%ass%", ""],
        ["Innendurchmesser / inner diameter", "d\u1d62", "%id%", "mm"],
        ["Schnittl\u00e4nge Filter / cut length of one filter", "l_{c}", "%l%", "mm"],
        ["Filter pro Stange / filters per bar", "n_{fs}", "%nfs%", ""],
        ["Anzahl Stangen / number of bars", "n\u209b", "%ns%", ""],
        ["Filter gesamt / filters in total", "n_{f}", "%nf%", ""],
        ["Mengenzuschlag / quantity surcharge", "m_{z}", "%mz%", "Prozent / percent"],
    ])
    s.para("Ausf\u00fchrung / design: %umgekehrt_nein% %umgekehrt_ja%", bold=True, before=60, after=120)
    s.heading("2  Profil- und Werkstoffwerte / profile and material data")
    values(s, [
        ["Breite Oberfl\u00e4chendraht / surface wire width", "b\u2092", "%bo%", "mm"],
        ["H\u00f6he Oberfl\u00e4chendraht / surface wire height", "h\u2092", "%ho%", "mm"],
        ["Querschnitt Oberfl\u00e4chendraht / surface wire cross-section", "A\u2092", "%ao%", "mm\u00b2"],
        ["Dichte Oberfl\u00e4chendraht / surface wire density", "\u03c1\u2092", "%po%", "kg/m\u00b3"],
        ["Breite St\u00fctzstab / support rod width", "b\u209b", "%bs%", "mm"],
        ["H\u00f6he St\u00fctzstab / support rod height", "h\u209b", "%hs%", "mm"],
        ["Querschnitt St\u00fctzstab / support rod cross-section", "A\u209b", "%as%", "mm\u00b2"],
        ["Dichte St\u00fctzstab / support rod density", "\u03c1\u209b", "%ps%", "kg/m\u00b3"],
    ])
    s.heading("3  Abmessungen / dimensions")
    s.para("h = 0,7 \u00b7 h\u2092 + h\u209b (min. 0,5 \u00b7 h\u2092, max. 0,75 \u00b7 h\u2092; umgekehrt 0,85 \u00b7 h\u209b + h\u2092),"
           "  d_{w} = d\u1d62 + 2 \u00b7 h,  l_{f} = (l_{c} + 8) \u00b7 n_{fs} + 50", size=16)
    values(s, [
        ["Konstruktionsh\u00f6he Standard / construction height standard", "h", "%h%", "mm"],
        ["Konstruktionsh\u00f6he Minimum / construction height minimum", "h_{min}", "%hmin%", "mm"],
        ["Konstruktionsh\u00f6he Maximum / construction height maximum", "h_{max}", "%hmax%", "mm"],
        ["Konstruktionsh\u00f6he umgekehrt / construction height reversed", "h_{rev}", "%hrev%", "mm"],
        ["Wickeldurchmesser / winding diameter", "d_{w}", "%ad%", "mm"],
        ["Fahrl\u00e4nge (max. 6100) / travel length (max. 6100)", "l_{f}", "%c_lf%%lf%", "mm"],
        ["Zugabe Stabl\u00e4nge / rod allowance beyond l_{f}", "\u0394l", "%lsadd%", "mm"],
        ["Stabl\u00e4nge / rod length", "l\u209b", "%ls%", "mm"],
    ])
    s.heading("4  Mengen / quantities")
    widths = [4800, 1900, 1900, TEXT_WIDTH - 8600]
    aligns = ["ql", "qr", "qr", "ql"]
    header = ["Masse / mass", "ohne Zuschlag / net", "mit Zuschlag / incl. surcharge", "Einheit / unit"]
    s.table(header, [
        ["Oberfl\u00e4chendraht je Filter / surface wire per filter", "%mof%", "%mofz%", "kg"],
        ["St\u00fctzst\u00e4be je Filter / support rods per filter", "%msf%", "%msfz%", "kg"],
        ["Summe je Filter / total per filter", "%mss%", "", "kg"],
        ["Oberfl\u00e4chendraht gesamt / surface wire in total", "%mog%", "%mogz%", "kg"],
        ["St\u00fctzst\u00e4be gesamt / support rods in total", "%msg%", "%msgz%", "kg"],
    ], widths, aligns)
    s.heading("5  Zeiten / times")
    s.para("f = 25 \u2212 0,025 \u00b7 d_{w},  t_{sw} = l_{f} / (sw + b\u2092) / f_{bed} + 1", size=16)
    header = ["Vorgang / operation", "berechnet / computed", "angesetzt / applied", "Einheit / unit"]
    s.table(header, [
        ["St\u00e4be richten / straightening rods", "%tr%", "%tr%", "min / St\u00fcck"],
        ["St\u00e4be einf\u00e4deln / threading rods", "", "%tfbed%", "min / St\u00fcck"],
        ["Vorschub / feed", "%f%", "%fbed%", ""],
        ["Filter fahren / winding", "%tsw%", "%tswbed%", "min"],
        ["Filter schneiden / cutting", "%tsn%", "%tsnbed%", "min"],
        ["Filter entgraten / deburring", "%te%", "%tebed%", "min"],
        ["Personen / persons", "", "%p%", ""],
    ], widths, aligns)
    return s


SHEETS = {
    "Volumenstrom ostrel.rtf": lambda: volumenstrom("ostrel"),
    "Mechanik ostrel.rtf": lambda: mechanik("ostrel"),
    "Mechanik Brivan.rtf": lambda: mechanik("Brivan"),
    "Hydraulik FITO ostrel.rtf": lambda: hydraulik("ostrel", "FITO"),
    "Hydraulik FOTI ostrel.rtf": lambda: hydraulik("ostrel", "FOTI"),
    "Hydraulik FITO Brivan.rtf": lambda: hydraulik("Brivan", "FITO"),
    "Hydraulik FOTI Brivan.rtf": lambda: hydraulik("Brivan", "FOTI"),
    "Konischer Korb ostrel.rtf": lambda: konkorb("ostrel"),
    "Mengenermittlung ostrel.rtf": lambda: mengen("ostrel"),
}


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "install/Masken"
    os.makedirs(target, exist_ok=True)
    for name, build in SHEETS.items():
        with open(os.path.join(target, name), "wb") as out:
            out.write(build().rtf())


if __name__ == "__main__":
    main()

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
    """rows of (description, symbol, variable, unit[, verdict]): the value cell
    and the result cell carry the variable's colour; the result cell its
    verdict. A separate verdict variable (a colour with an empty value)
    colours both cells instead and stands in the result cell."""
    cells = []
    for text, symbol, name, unit, *verdict in rows:
        mark = verdict[0] if verdict else name
        result = "%c_" + mark + "%" + ("%" + mark + "%" if verdict else "") + "%t_" + mark + "%"
        cells.append([text, symbol, "%c_" + mark + "%%" + name + "%", unit, result])
    sheet.table(CHECK_HEADER, cells, CHECK_WIDTHS, CHECK_ALIGNS)


LIMIT_WIDTHS = [3700, 1500, 1700, 1700, TEXT_WIDTH - 8600]
LIMIT_HEADER = ["Pr\u00fcfung / check", "Bedingung / condition", "vorhanden / actual", "Grenzwert / limit",
                "Einheit / unit"]
LIMIT_ALIGNS = ["ql", "qc", "qr", "qr", "ql"]


def limits(sheet, rows):
    """rows of (description, condition, actual, limit, unit) for checks whose
    module reports no verdict colour: the reader compares the two values."""
    sheet.table(LIMIT_HEADER, [list(row) for row in rows], LIMIT_WIDTHS, LIMIT_ALIGNS)


def yield_rows():
    """the yield strength at the design temperature of the general mechanics"""
    return [
        ["Werkstoff / material", "", "%mat%", ""],
        ["Temperatur / temperature", "t", "%t%", "\u00b0C"],
        ["Dehngrenze bei t / yield strength at t", "K", "%k%", "N/mm\u00b2"],
    ]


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
    s.para("Von p\u2091 und p\u209a ist der kleinere Wert ma\u00dfgebend (gr\u00fcn); der gr\u00f6\u00dfere ist rot "
           "hinterlegt, aber nicht ma\u00dfgebend. Bei p\u1d62 und s\u1d63\u2091: gr\u00fcn erf\u00fcllt, rot nicht erf\u00fcllt. / "
           "Of p\u2091 and p\u209a the smaller value governs (green); the larger one is red but does not govern. "
           "For p\u1d62 and s\u1d63\u2091: green met, red not met.", size=16, before=120)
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


def statik(brand):
    s = Sheet(brand)
    s.title_block("Statik Siebkonstruktion",
                  "Statics of a screen construction: surface wire, support rods and support struts")
    s.heading("1  Eingabedaten / input data")
    s.para("Siebfl\u00e4che / screen area: Kreisring / annulus A = (d\u2081\u00b2 \u2212 d\u2082\u00b2) \u00b7 \u03c0/4,"
           "  Rechteck / rectangle A = d\u2081 \u00b7 d\u2082", size=16)
    values(s, [
        ["Au\u00dfendurchmesser / outer diameter", "d\u2081", "%ad%", "mm"],
        ["Innendurchmesser / inner diameter", "d\u2082", "%id%", "mm"],
        ["L\u00e4nge / length", "d\u2081", "%b%", "mm"],
        ["Breite in Spaltrichtung / width in slot direction", "d\u2082", "%l%", "mm"],
        ["Siebfl\u00e4che / screen area", "A", "%a%", "mm\u00b2"],
        ["Profil Oberfl\u00e4chendraht / surface wire profile", "", "%pod%", ""],
        ["Profil St\u00fctzstab / support rod profile", "", "%pss%", ""],
        ["Abstand St\u00fctzst\u00e4be / support rod spacing", "l\u209b", "%pitch%", "mm"],
        ["Abstand St\u00fctzstreben / support strut spacing", "l_{t}", "%pbar%", "mm"],
        ["H\u00f6he St\u00fctzstreben / support strut height", "h_{b}", "%hbar%", "mm"],
        ["max. L\u00e4nge St\u00fctzstreben / max. support strut length", "l_{b}", "%lbar%", "mm"],
        ["Werkstoff / material", "", "%mat%", ""],
        ["Elastizit\u00e4tsmodul / modulus of elasticity", "E", "%e%", "N/mm\u00b2"],
        ["Designdruck / design pressure", "p", "%p%", "bar"],
        ["Beladung / load", "m", "%m%", "kg"],
        ["Gewicht Siebkonstruktion / weight of the screen construction", "m_{si}", "%msi%", "kg"],
        ["Gewicht St\u00fctzkonstruktion / weight of the support construction", "m_{st}", "%mst%", "kg"],
    ])
    s.heading("2  Profilwerte / profile data")
    s.para("aus der Berechnung der Siebkonstruktion, ohne sie 0 / "
           "from the calculation of the screen construction, otherwise 0", size=16)
    values(s, [
        ["Breite Oberfl\u00e4chendraht / surface wire width", "b\u2092", "%bo%", "mm"],
        ["Schwerpunktabstand Oberfl\u00e4chendraht / centroid distance", "s\u2092", "%so%", "mm"],
        ["Fl\u00e4chenmoment Oberfl\u00e4chendraht / moment of inertia", "I\u2092", "%io%", "mm\u2074"],
        ["Breite St\u00fctzstab / support rod width", "b\u209b", "%bs%", "mm"],
        ["H\u00f6he St\u00fctzstab / support rod height", "h\u209b", "%hs%", "mm"],
        ["Fl\u00e4chenmoment St\u00fctzstab / moment of inertia", "I\u209b", "%is%", "mm\u2074"],
    ])
    s.heading("3  Fl\u00e4chenlast / design load")
    s.para("q_{d} = p/10,  q_{l} = m \u00b7 g / A,  q_{w} = (m_{si} + m_{st}) \u00b7 g / A,"
           "  q = q_{d} + q_{l} + q_{w},  g = 9,81 m/s\u00b2", size=16)
    values(s, [
        ["aus Designdruck / from the design pressure", "q_{d}", "%fd%", "N/mm\u00b2"],
        ["aus Beladung / from the load", "q_{l}", "%fl%", "N/mm\u00b2"],
        ["aus Gewichten / from the weights", "q_{w}", "%fw%", "N/mm\u00b2"],
        ["Fl\u00e4chenlast gesamt / total design load", "q", "%fs%", "N/mm\u00b2"],
    ])
    s.heading("4  Siebkonstruktion / screen construction")
    s.para("\u03c3\u2092 = l\u209b\u00b2 \u00b7 q \u00b7 b\u2092 \u00b7 s\u2092 / (8 \u00b7 I\u2092),"
           "  \u03c3\u209b = 3 \u00b7 l_{t}\u00b2 \u00b7 q / (2 \u00b7 b\u209b \u00b7 h\u209b\u00b2),"
           "  w\u2092 = l\u209b\u2074 \u00b7 q \u00b7 b\u2092 / (192 \u00b7 E \u00b7 I\u2092),"
           "  w\u209b = l_{t}\u2074 \u00b7 q \u00b7 b\u209b / (192 \u00b7 E \u00b7 I\u209b)", size=16)
    values(s, [
        ["Biegespannung Oberfl\u00e4chendraht / bending stress surface wire", "\u03c3\u2092", "%bsod%", "N/mm\u00b2"],
        ["Biegespannung St\u00fctzstab / bending stress support rod", "\u03c3\u209b", "%bsss%", "N/mm\u00b2"],
        ["Durchbiegung Oberfl\u00e4chendraht / deflection surface wire", "w\u2092", "%dbod%", "mm"],
        ["Durchbiegung St\u00fctzstab / deflection support rod", "w\u209b", "%dbss%", "mm"],
    ])
    s.heading("5  St\u00fctzstreben / support struts", page_break=True)
    s.para("\u03c3_{b} = 3 \u00b7 l_{b}\u00b2 \u00b7 q / (4 \u00b7 h_{b}\u00b2),"
           "  w_{b} = l_{b}\u2074 \u00b7 q / (32 \u00b7 E \u00b7 h_{b}\u00b3),  w_{zul} = l_{b} / 300", size=16)
    values(s, [
        ["Biegespannung St\u00fctzstreben / bending stress support struts", "\u03c3_{b}", "%bsbar%", "N/mm\u00b2"],
        ["zul\u00e4ssige Durchbiegung / allowed deflection", "w_{zul}", "%dbbarmax%", "mm"],
    ])
    checks(s, [
        ("Durchbiegung St\u00fctzstreben / deflection support struts", "w_{b}", "dbbar", "mm", "bed"),
    ])
    s.para("Erf\u00fcllt bei w_{b} < w_{zul} (gr\u00fcn), nicht erf\u00fcllt bei w_{b} \u2265 w_{zul} (rot); ohne "
           "berechnete St\u00fctzstreben bleibt das Ergebnis leer. / Met for w_{b} < w_{zul} (green), not met "
           "for w_{b} \u2265 w_{zul} (red); without computed struts the result stays empty.", size=16, before=120)
    return s


def boden(brand):
    s = Sheet(brand)
    s.title_block("Wandst\u00e4rke ebener Boden", "Minimum wall thickness of a flat bottom welded into a ring")
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Au\u00dfendurchmesser Boden / outer diameter of the bottom", "d\u2090", "%ad%", "mm"],
        ["Wandst\u00e4rke Boden / wall thickness of the bottom", "s", "%th%", "mm"],
        ["Innendurchmesser Schwei\u00dfring / inner diameter of the weld ring", "d\u1d62", "%id%", "mm"],
        ["H\u00f6he Schwei\u00dfring / height of the weld ring", "h", "%h%", "mm"],
        *yield_rows(),
        ["Designdruck / design pressure", "p", "%p%", "bar"],
    ])
    s.heading("2  Feste Faktoren / fixed factors")
    values(s, [
        ["Sicherheit / safety factor", "S", "%s%", ""],
        ["Berechnungsbeiwert / design coefficient", "C", "%c%", ""],
    ])
    s.heading("3  Ergebnisse / results")
    s.para("s_{min} = C \u00b7 d\u1d62 \u00b7 \u221a(p \u00b7 S / (10 \u00b7 K)),  h_{min} = 3 \u00b7 s_{min}", size=16)
    limits(s, [
        ("minimale Wandst\u00e4rke / minimum wall thickness", "s > s_{min}", "%th%", "%thmin%", "mm"),
        ("minimale H\u00f6he Schwei\u00dfring / minimum weld ring height", "h > h_{min}", "%h%", "%hmin%", "mm"),
    ])
    return s


def hebeoesen(brand):
    s = Sheet(brand)
    s.title_block("Festigkeit Hebe\u00f6sen", "Strength of lifting lugs")
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Breite / width", "b", "%b%", "mm"],
        ["L\u00e4nge / length", "l", "%l%", "mm"],
        ["St\u00e4rke / thickness", "s", "%s%", "mm"],
        ["Lochdurchmesser / hole diameter", "d", "%d%", "mm"],
        ["Abstand Lochmitte bis Rand / hole centre to edge", "l\u2081", "%l1%", "mm"],
        ["Anzahl Hebe\u00f6sen / number of lifting lugs", "n", "%n%", ""],
        ["Gewicht / weight", "m", "%m%", "kg"],
        *yield_rows(),
    ])
    s.heading("2  Feste Faktoren / fixed factors")
    values(s, [
        ["Sicherheit / safety factor", "S_{f}", "%sf%", ""],
        ["Erdbeschleunigung / gravity", "g", "%g%", "m/s\u00b2"],
    ])
    s.heading("3  Ergebnisse / results")
    s.para("A = s \u00b7 (l\u2081 \u2212 d/2),  \u03c3 = m \u00b7 g / (n \u00b7 A),  m_{max} = K / S_{f} \u00b7 A / g",
           size=16)
    values(s, [
        ["kleinster Querschnitt je Hebe\u00f6se / smallest cross-section per lug", "A", "%a%", "mm\u00b2"],
        ["vorhandene Spannung / actual stress", "\u03c3", "%sigma%", "N/mm\u00b2"],
        ["maximal zul\u00e4ssige Belastung je Hebe\u00f6se / max. load per lug", "m_{max}", "%mmax%", "kg"],
    ])
    s.para("Zul\u00e4ssig, solange \u03c3 \u2264 K / S_{f}, also m \u2264 n \u00b7 m_{max}. / "
           "Permissible as long as \u03c3 \u2264 K / S_{f}, i.e. m \u2264 n \u00b7 m_{max}.", size=16, before=120)
    return s


def klemmring(brand):
    s = Sheet(brand)
    s.title_block("Wandst\u00e4rke Klemmring", "Wall thickness of a clamp ring under internal pressure")
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Au\u00dfendurchmesser / outer diameter", "D\u2090", "%ad%", "mm"],
        ["Wandst\u00e4rke / wall thickness", "s", "%th%", "mm"],
        *yield_rows(),
        ["Designdruck / design pressure", "p", "%p%", "bar"],
    ])
    s.heading("2  Feste Faktoren / fixed factors")
    values(s, [
        ["Sicherheit / safety factor", "S", "%s%", ""],
        ["Zuschlag / allowance", "c\u2081", "%c1%", "mm"],
        ["Zuschlag / allowance", "c\u2082", "%c2%", "mm"],
    ])
    s.heading("3  Ergebnisse / results")
    s.para("s_{min} = D\u2090 \u00b7 p / (20 \u00b7 K / S) + c\u2081 + c\u2082,"
           "  p_{max} = 20 \u00b7 K / S \u00b7 (s \u2212 c\u2081 \u2212 c\u2082) / D\u2090", size=16)
    limits(s, [
        ("minimale Wandst\u00e4rke / minimum wall thickness", "s \u2265 s_{min}", "%th%", "%thmin%", "mm"),
        ("maximal zul\u00e4ssiger innerer \u00dcberdruck / max. internal overpressure", "p \u2264 p_{max}",
         "%p%", "%pmax%", "bar"),
    ])
    return s


def knicksicherheit(brand):
    s = Sheet(brand)
    s.title_block("Knicksicherheit Welle", "Buckling of a shaft under a differential pressure (Euler)")
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Durchmesser Welle / shaft diameter", "d", "%d%", "mm"],
        ["L\u00e4nge Welle / shaft length", "l", "%l%", "mm"],
        ["Werkstoff / material", "", "%mat%", ""],
        ["Elastizit\u00e4tsmodul / modulus of elasticity", "E", "%e%", "N/mm\u00b2"],
        ["Differenzdruck max. / max. differential pressure", "\u0394p", "%p%", "bar"],
        ["Grenzschlankheitsgrad / limit slenderness", "\u03bb\u2080", "%lambda0%", ""],
    ])
    s.heading("2  Ergebnisse / results")
    s.para("F = \u0394p \u00b7 d\u00b2 \u00b7 \u03c0 / 40,  I = \u03c0 \u00b7 d\u2074 / 64,"
           "  F_{k} = \u03c0\u00b2 \u00b7 E \u00b7 I / l\u00b2,  S = F_{k} / F", size=16)
    s.para("I_{min} = l\u00b2 \u00b7 F / (\u03c0\u00b2 \u00b7 E),  d_{min} = (64 \u00b7 I_{min} / \u03c0)^{1/4},"
           "  \u03bb = 4 \u00b7 l / d_{min}", size=16)
    values(s, [
        ["Kraft aus Differenzdruck / force from the differential pressure", "F", "%f%", "N"],
        ["Fl\u00e4chenmoment / moment of inertia", "I", "%i%", "mm\u2074"],
        ["Knickkraft / buckling force", "F_{k}", "%fk%", "N"],
        ["Sicherheitsfaktor / safety factor", "S", "%s%", ""],
        ["Mindest-Fl\u00e4chenmoment / minimum moment of inertia", "I_{min}", "%imin%", "mm\u2074"],
        ["Mindest-Durchmesser / minimum diameter", "d_{min}", "%dmin%", "mm"],
    ])
    limits(s, [
        ("Schlankheitsgrad bei d_{min} / slenderness at d_{min}", "\u03bb \u2265 \u03bb\u2080", "%lambda%",
         "%lambda0%", ""),
    ])
    s.para("Die Knickkraft nach Euler gilt f\u00fcr \u03bb \u2265 \u03bb\u2080. / "
           "The Euler buckling force applies for \u03bb \u2265 \u03bb\u2080.", size=16, before=120)
    return s


def harzfaenger(brand):
    s = Sheet(brand)
    s.title_block("Auslegung Harzf\u00e4nger", "Design of a resin trap: slotted filter tube in a pipe housing")
    s.heading("1  Eingabedaten / input data")
    values(s, [
        ["Rohrgr\u00f6\u00dfe / pipe size", "DN", "%dn%", ""],
        ["Druckstufe / pressure rating", "PN", "%pn%", ""],
        ["Durchfluss / flow", "Q", "%q%", "m\u00b3/h"],
        ["Spaltweite / slot width", "s", "%sw%", "mm"],
    ])
    s.heading("2  Filter / filter tube")
    values(s, [
        ["Konstruktion / construction", "", "%const%", ""],
        ["Profil Oberfl\u00e4chendraht / surface wire profile", "", "%pod%", ""],
        ["Breite Oberfl\u00e4chendraht / surface wire width", "b\u2092", "%bo%", "mm"],
        ["Profil St\u00fctzstab / support rod profile", "", "%pss%", ""],
        ["Breite St\u00fctzstab / support rod width", "b\u209b", "%bs%", "mm"],
        ["Anzahl St\u00fctzst\u00e4be / number of support rods", "n\u209b\u209b", "%ass%", ""],
        ["Au\u00dfendurchmesser Filter / filter outer diameter", "d\u2090", "%adf%", "mm"],
        ["Innendurchmesser Filter / filter inner diameter", "d\u1d62", "%idf%", "mm"],
        ["Querschnitt Rohr / pipe cross-section", "A\u1d63", "%ar%", "m\u00b2"],
        ["Klemmflansch Au\u00dfendurchmesser / clamp flange outer diameter", "", "%adkf%", "mm"],
        ["Klemmflansch H\u00f6he / clamp flange height", "h_{k}", "%hkf%", "mm"],
        ["Schwei\u00dfring Au\u00dfendurchmesser / weld ring outer diameter", "", "%adsr%", "mm"],
        ["Schwei\u00dfring H\u00f6he / weld ring height", "h\u209b", "%hsr%", "mm"],
        ["Rohrkappe Au\u00dfendurchmesser / pipe cap outer diameter", "", "%adrk%", "mm"],
        ["Rohrkappe H\u00f6he / pipe cap height", "h\u1d63", "%hrk%", "mm"],
    ])
    s.heading("3  Geh\u00e4use / housing")
    values(s, [
        ["Rohr Au\u00dfendurchmesser / pipe outer diameter", "", "%adgr%", "mm"],
        ["Rohr Innendurchmesser / pipe inner diameter", "", "%idgr%", "mm"],
        ["Rohr Wandst\u00e4rke min. / pipe min. wall thickness", "", "%wgr%", "mm"],
        ["Flansch Au\u00dfendurchmesser / flange outer diameter", "", "%adgf%", "mm"],
        ["Flansch Innendurchmesser / flange inner diameter", "", "%idgf%", "mm"],
        ["Flansch H\u00f6he / flange height", "h_{f}", "%hgf%", "mm"],
        ["Lochkreisdurchmesser / bolt circle diameter", "LKD", "%lkd%", "mm"],
        ["Anzahl Bohrungen / number of holes", "", "%n%", ""],
        ["Gewinde / thread", "", "%g%", ""],
        ["Tiefe Sackloch / blind hole depth", "", "%hsl%", "mm"],
    ])
    s.heading("4  L\u00e4ngen / lengths", page_break=True)
    s.para("L = Q / 3600 \u00b7 (s + b\u2092) / (s \u00b7 v\u209b \u00b7 (\u03c0 \u00b7 d\u2090 \u2212 b\u209b \u00b7 n\u209b\u209b)),"
           " aufgerundet / rounded up;  L_{g} = L + h_{k} + h\u209b + h\u1d63,"
           "  L\u1d63 = L_{g} \u2212 h_{k} \u2212 h_{f} + 0,6 \u00b7 d\u2090,  L_{G} = 2 \u00b7 h_{f} + L\u1d63,"
           "  L_{E} = L_{G} + h_{k} + d", size=16)
    values(s, [
        ["L\u00e4nge Filter / filter length", "L", "%lf%", "mm"],
        ["L\u00e4nge gesamt / total length", "L_{g}", "%lfg%", "mm"],
        ["L\u00e4nge Rohr / pipe length", "L\u1d63", "%lgr%", "mm"],
        ["Baul\u00e4nge Geh\u00e4use / housing length", "L_{G}", "%lg%", "mm"],
        ["Einbaul\u00e4nge Harzf\u00e4nger / installed length", "L_{E}", "%lh%", "mm"],
    ])
    s.heading("5  Druckverlust / pressure loss")
    s.para("\u0394p\u209b = \u03c1 \u00b7 (\u03b5 + e\u2090) \u00b7 0,5 \u00b7 v\u209b\u00b2,  \u03b5 = (1 \u2212 s / (s + b\u2092))\u00b2;"
           "  \u0394p_{f} = \u03c1 \u00b7 L \u00b7 \u03bb \u00b7 0,5 / d\u1d62 \u00b7 v\u1d63\u00b2,"
           "  \u03bb = 1 / (2 \u00b7 log(d\u1d62 / k) + 1,14)\u00b2", size=16)
    values(s, [
        ["Verlustbeiwert Eintritt / inlet loss factor", "\u03b5", "%ep%", ""],
        ["Druckverlust am Spalt / pressure loss at the slot", "\u0394p\u209b", "%ps%", "Pa"],
        ["Druckverlust am Spalt / pressure loss at the slot", "\u0394p\u209b", "%psbar%", "bar"],
        ["Querschnitt Filter innen / filter inner cross-section", "A_{q}", "%aq%", "m\u00b2"],
        ["Str\u00f6mungsgeschwindigkeit im Filter / velocity in the filter", "v\u1d63", "%vr%", "m/s"],
        ["Rohrreibungszahl / friction factor", "\u03bb", "%lambda%", ""],
        ["Druckverlust im Filter / friction loss", "\u0394p_{f}", "%pf%", "Pa"],
        ["Druckverlust im Filter / friction loss", "\u0394p_{f}", "%pfbar%", "bar"],
        ["Druckverlust gesamt / total pressure loss", "\u0394p = (\u0394p\u209b + \u0394p_{f}) \u00b7 S", "%p%", "bar"],
    ])
    s.heading("6  Feste Faktoren / fixed factors")
    values(s, [
        ["Sicherheit Druckverlust / safety factor on the loss", "S", "%s%", ""],
        ["Zuschlag Eintrittsverlust / inlet loss addition", "e\u2090", "%ea%", ""],
        ["Rauigkeit / roughness", "k", "%k%", "mm"],
        ["Geschwindigkeit im Spalt / slot velocity", "v\u209b", "%vs%", "m/s"],
        ["Zuschlag Einbaul\u00e4nge / allowance on the installed length", "d", "%d%", "mm"],
    ])
    return s


def fe_sheet(brand, way, subtitle, stock, own_times):
    """a manufacturing-unit sheet of a ring: the ring and its recesses, the
    way's stock rows, the turning cuts, the times (the way's own ones as
    (description, formula), then turning and welding) and the results"""
    s = Sheet(brand)
    s.title_block("Fertigungseinheiten Ring aus " + way, subtitle)
    s.heading("1  Ring / ring")
    values(s, [
        ["Au\u00dfendurchmesser / outer diameter", "D_{a}", "%adr%", "mm"],
        ["Innendurchmesser / inner diameter", "D\u1d62", "%idr%", "mm"],
        ["H\u00f6he / height", "H", "%hr%", "mm"],
        ["Wandst\u00e4rke / wall thickness", "s = (D_{a} \u2212 D\u1d62) / 2", "%s%", "mm"],
        ["Fertigungseinheit / manufacturing unit", "FE", "%fe%", "min"],
    ])
    widths = [4800, 1900, 1900, TEXT_WIDTH - 8600]
    aligns = ["ql", "qr", "qr", "ql"]
    s.table(["Eindrehung / recess", "Durchmesser / diameter", "H\u00f6he / height", "Einheit / unit"], [
        ["innen 1 / inside 1", "%id1%", "%h1%", "mm"],
        ["innen 2 / inside 2", "%id2%", "%h2%", "mm"],
        ["au\u00dfen 1 / outside 1", "%ad1%", "%h3%", "mm"],
        ["au\u00dfen 2 / outside 2", "%ad2%", "%h4%", "mm"],
    ], widths, aligns)
    s.heading("2  Vormaterial / stock")
    values(s, stock)
    s.heading("3  Drehen / turning")
    s.para("Je Schnitt 2 mm am Radius: z = Durchmesserdifferenz / 4, aufgerundet. / "
           "Each cut takes 2 mm off the radius: z = difference of diameters / 4, rounded up.", size=16)
    values(s, [
        ["Schnitte au\u00dfen am Vormaterial / cuts outside the stock", "z\u2081", "%n1%", ""],
        ["Schnitte innen am Vormaterial / cuts inside the stock", "z\u2082", "%n2%", ""],
        ["Schnitte zusammen / cuts together", "z\u2081 + z\u2082", "%n12%", ""],
        ["Eindrehung innen 1 / inside recess 1", "z_{3}", "%n3%", ""],
        ["Eindrehung au\u00dfen 1 / outside recess 1", "z_{4}", "%n4%", ""],
        ["Eindrehung innen 2 / inside recess 2", "z_{5}", "%n5%", ""],
        ["Eindrehung au\u00dfen 2 / outside recess 2", "z_{6}", "%n6%", ""],
    ])
    s.heading("4  Zeiten / times", page_break=True)
    s.para("Alle Zeiten in min, aufgerundet auf ganze Minuten; FE = Zeit / Fertigungseinheit. / "
           "All times in min, rounded up to whole minutes; FE = time / manufacturing unit.", size=16)
    times = list(own_times) + [
        ("Drehen / turning", "\u03a3 H \u00b7 \u03c0 \u00b7 d_{m} \u00b7 z / 1500"),
        ("Schwei\u00dfen 1 Lage au\u00dfen / welding 1 layer outside", "D_{a} \u00b7 \u03c0 / 1000 \u00b7 30"),
        ("Schwei\u00dfen 1 Lage innen / welding 1 layer inside", "D\u1d62 \u00b7 \u03c0 / 1000 \u00b7 30"),
        ("Schwei\u00dfen 2 Lagen au\u00dfen / welding 2 layers outside", "D_{a} \u00b7 \u03c0 / 1000 \u00b7 45"),
        ("Schwei\u00dfen 2 Lagen innen / welding 2 layers inside", "D\u1d62 \u00b7 \u03c0 / 1000 \u00b7 45"),
    ]
    s.table(["Vorgang / operation", "Formel / formula", "Zeit / time", "FE"], [
        [text, "t_{%d} = %s" % (k, formula), "%%t%d%%" % k, "%%t%dfe%%" % k]
        for k, (text, formula) in enumerate(times, 1)
    ], [3300, 3600, 1300, TEXT_WIDTH - 8200], ["ql", "ql", "qr", "qr"])
    s.heading("5  Ergebnisse / results")
    s.table(["Fertigung / manufacturing", "Zeit / time min", "FE"], [
        ["ohne Schwei\u00dfen / without welding", "%fe0%", "%fe0fe%"],
        ["inkl. Schwei\u00dfen 1 Lage au\u00dfen / incl. welding 1 layer outside", "%fe1%", "%fe1fe%"],
        ["inkl. Schwei\u00dfen 1 Lage innen (alternativ) / 1 layer inside (alternative)", "%fe2%", "%fe2fe%"],
        ["inkl. Schwei\u00dfen 2 Lagen au\u00dfen / incl. welding 2 layers outside", "%fe3%", "%fe3fe%"],
        ["inkl. Schwei\u00dfen 2 Lagen innen (alternativ) / 2 layers inside (alternative)", "%fe4%", "%fe4fe%"],
    ], [6000, 1900, TEXT_WIDTH - 7900], ["ql", "qr", "qr"])
    return s


def pieces_rows():
    """rings per cut piece, rings in total and the cut pieces they need"""
    return [
        ["St\u00fcck pro Zuschnitt / rings per cut piece", "n_{Z}", "%nsz%", ""],
        ["St\u00fcck gesamt / rings in total", "n\u209b", "%nsg%", ""],
        ["Anzahl Zuschnitte / number of cut pieces", "n = n\u209b / n_{Z}", "%nz%", ""],
    ]


SETUP = "R\u00fcstzeit / set-up time"
SETUP_MIN_FE = "R\u00fcstzeit, mind. 1 FE / set-up time, at least 1 FE"
CUTTING = ("Zuschnitt / cutting", "Zuschnitt, Nebenzeit / cutting, secondary time")


def fe_hohlstahl(brand):
    return fe_sheet(brand, "Hohlstahl", "Manufacturing units of a ring turned from a hollow-steel tube", [
        *pieces_rows(),
        ["Au\u00dfendurchmesser Rohr / tube outer diameter", "D_{v}", "%adv%", "mm"],
        ["Innendurchmesser Rohr / tube inner diameter", "d_{v}", "%idv%", "mm"],
        ["Wandst\u00e4rke Rohr / tube wall thickness", "s_{v}", "%sv%", "mm"],
        ["L\u00e4nge Zuschnitt (max. 300) / cut length (max. 300)", "L = n_{Z} \u00b7 (H + 5) + 20", "%lz%", "mm"],
        ["Materialbedarf gesamt / total material", "n \u00b7 L", "%lg%", "mm"],
    ], [
        (CUTTING[0], "D_{v} \u00b7 1,5 / 10"),
        (CUTTING[1], "D_{v} \u00b7 1,5 / 10 \u00b7 0,5"),
        (SETUP_MIN_FE, "D_{v} \u00b7 0,3 / n"),
    ])


def fe_blech_ronde(brand):
    return fe_sheet(brand, "Blech (Ronde)", "Manufacturing units of a ring cut from a sheet disc", [
        ["St\u00fcck pro Zuschnitt / rings per blank", "", "%nsz%", ""],
        ["St\u00fcck gesamt / rings in total", "n\u209b", "%nsg%", ""],
        ["Au\u00dfendurchmesser Ronde / disc outer diameter", "D_{v} = D_{a} + 6", "%adv%", "mm"],
        ["Innendurchmesser Ronde / disc inner diameter", "d_{v} = D\u1d62 \u2212 6", "%idv%", "mm"],
        ["Blechdicke (H + 5, auf 5 aufgerundet) / sheet thickness", "h_{v}", "%hv%", "mm"],
        ["Fl\u00e4che Zuschnitt / blank area", "A = D_{v}\u00b2", "%az%", "m\u00b2"],
        ["Materialbedarf gesamt / total material", "n\u209b \u00b7 A", "%ag%", "m\u00b2"],
    ], [
        (CUTTING[0], "(D_{v} + d_{v}) \u00b7 \u03c0 / 2100 \u00b7 h_{v} / 5"),
        (CUTTING[1], "(D_{v} + d_{v}) \u00b7 \u03c0 / 2100 \u00b7 h_{v} / 5 \u00b7 0,2"),
        (SETUP_MIN_FE, "D_{v} \u00b7 0,3"),
    ])


def bent_rows(german, english):
    """the diameters of a ring bent or rolled from its stock"""
    return [
        ["Au\u00dfendurchmesser %s / %s outer diameter" % (german, english), "D_{v} = D_{a} + (s_{v} \u2212 s)",
         "%adv%", "mm"],
        ["Innendurchmesser %s / %s inner diameter" % (german, english), "d_{v} = D\u1d62 \u2212 (s_{v} \u2212 s)",
         "%idv%", "mm"],
    ]


def fe_stabstahl(brand):
    return fe_sheet(brand, "Stabstahl", "Manufacturing units of a ring bent from flat bar steel", [
        *pieces_rows(),
        ["H\u00f6he Stabstahl / bar height", "s_{v}", "%hv%", "mm"],
        ["Breite Stabstahl / bar width", "b_{v}", "%bv%", "mm"],
        ["L\u00e4nge Zuschnitt / cut length", "L = (\u03c0 \u00b7 D_{v} + 20) / 1000", "%lz%", "m"],
        ["Materialbedarf gesamt / total material", "n \u00b7 L", "%lg%", "m"],
        *bent_rows("gebogen", "bent"),
    ], [
        (CUTTING[0], "s_{v} \u00b7 b_{v} / 50"),
        (CUTTING[1], "(s_{v} + b_{v}) \u00b7 2 \u00b7 0,1"),
        ("Zeitanteil Ring / ring time", "D\u1d62 \u00b7 0,05 \u00b7 1,5"),
        ("Zeitanteil Querschnitt / section time", "(s_{v} + b_{v}) \u00b7 2 / 1000 \u00b7 60 \u00b7 1,5"),
        (SETUP, "D_{v} \u00b7 0,3 / n"),
    ])


def fe_blech_rohr(brand):
    return fe_sheet(brand, "Blech (Rohr)", "Manufacturing units of a ring cut from a rolled sheet tube", [
        *pieces_rows(),
        ["Blechdicke / sheet thickness", "s_{v}", "%sv%", "mm"],
        ["L\u00e4nge Zuschnitt / blank length", "L_{v} = \u03c0 \u00b7 D_{v} + 20", "%lv%", "mm"],
        ["Breite Zuschnitt / blank width", "B_{v} = n_{Z} \u00b7 (H + 8) + 20", "%bv%", "mm"],
        ["Fl\u00e4che Zuschnitt / blank area", "A = L_{v} \u00b7 B_{v}", "%az%", "m\u00b2"],
        ["Materialbedarf gesamt / total material", "n \u00b7 A", "%ag%", "m\u00b2"],
        *bent_rows("gerollt", "rolled"),
    ], [
        (CUTTING[0], "s_{v} \u00b7 (L_{v} + B_{v}) \u00b7 2 / 2100 / 5"),
        (CUTTING[1], "(L_{v} + B_{v}) \u00b7 2 / 250"),
        ("Zeitanteil Ring / ring time", "D\u1d62 \u00b7 0,05 \u00b7 1,5"),
        ("Zeitanteil Querschnitt / section time", "(s_{v} + B_{v}) \u00b7 2 / 1000 \u00b7 60 \u00b7 1,5"),
        (SETUP, "D_{v} \u00b7 0,3 / n"),
    ])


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
    "Statik ostrel.rtf": lambda: statik("ostrel"),
    "Statik Brivan.rtf": lambda: statik("Brivan"),
    "Mechanik Allgemein Boden ostrel.rtf": lambda: boden("ostrel"),
    "Mechanik Allgemein Hebe\u00f6sen ostrel.rtf": lambda: hebeoesen("ostrel"),
    "Mechanik Allgemein Klemmring ostrel.rtf": lambda: klemmring("ostrel"),
    "Mechanik Allgemein Knicksicherheit ostrel.rtf": lambda: knicksicherheit("ostrel"),
    "Harzf\u00e4nger ostrel.rtf": lambda: harzfaenger("ostrel"),
    "FE Hohlstahl Rohr ostrel.rtf": lambda: fe_hohlstahl("ostrel"),
    "FE Blech Ronde ostrel.rtf": lambda: fe_blech_ronde("ostrel"),
    "FE Stabstahl ostrel.rtf": lambda: fe_stabstahl("ostrel"),
    "FE Blech Rohr ostrel.rtf": lambda: fe_blech_rohr("ostrel"),
}


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "install/Masken"
    os.makedirs(target, exist_ok=True)
    for name, build in SHEETS.items():
        with open(os.path.join(target, name), "wb") as out:
            out.write(build().rtf())


if __name__ == "__main__":
    main()

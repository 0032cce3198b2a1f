# Expected results of the quantity determination, worked out apart from
# the program in exact rational arithmetic (pi to 40 digits), rounded half
# up. Prints one line per case; warns when a value lies near a rounding edge.
from fractions import Fraction as Fr
import sys

PI = Fr("3.141592653589793238462643383279502884197")
PROFILES = {"V 25": (Fr("2.5"), Fr(4), Fr("6.6")), "V 15": (Fr("1.5"), Fr("2.5"), Fr("2.5")),
            "T 30": (Fr(3), Fr(6), Fr("13.5")), "T 20": (Fr(2), Fr(4), Fr(6)),
            "I 40": (Fr(4), Fr(8), Fr(24)), "R 30": (Fr(3), Fr(3), Fr("7.0686")), "i 35": (Fr("3.5"), Fr(7), Fr("18.55"))}
DENSITY = {"1.4301": Fr(7900), "1.4571": Fr(8000)}

def rnd(d, x):
    p = Fr(10) ** d
    y = x * p
    i = int(y)  # toward zero
    f = y - i
    if abs(f - Fr(1, 2)) < Fr(1, 10**9) and f != Fr(1, 2):
        print("NEAR EDGE", float(x), file=sys.stderr)
    return Fr(i + (1 if f >= Fr(1, 2) else 0)) / p

def fmt(d, x):
    r = rnd(d, x)
    neg = r < 0
    r = abs(r)
    whole = int(r)
    frac = r - whole
    digits = str(int(frac * 10**d)).rjust(d, "0") if d > 0 else ""
    return ("-" if neg else "") + str(whole) + ("," + digits if d > 0 else "")

def num(t): return Fr(t.replace(",", "."))

def calc(inp, variant=1, reversed_=False):
    bo, ho, ao = PROFILES[inp["O_Profil"]]
    bs, hs, as_ = PROFILES[inp["S_Profil"]]
    po, ps = DENSITY[inp["O_Werkstoff"]], DENSITY[inp["S_Werkstoff"]]
    di, sw, nst = num(inp["Innen"]), num(inp["Spaltweite"]), num(inp["Anzahl"])
    lc, nfs, ns, mz = num(inp["Schnittlaenge"]), num(inp["Filter_pro_S"]), num(inp["Anzahl_S"]), num(inp["Zuschlag"])
    out = {}
    out["Aussendurchmesser"] = fmt(2, di + 2*hs + Fr("1.4")*ho)
    out["AD_Min"] = fmt(2, di + 2*hs + ho)
    out["AD_Max"] = fmt(2, di + 2*hs + Fr("1.5")*ho)
    out["AD_Um"] = fmt(2, di + Fr("1.7")*hs + 2*ho)
    hts = [Fr("0.7")*ho + hs, Fr("0.5")*ho + hs, Fr("0.75")*ho + hs, Fr("0.85")*hs + ho]
    kh = hts[variant-1]
    out["Konstruktionshoehe"] = fmt(2, kh)
    ad = di + 2*kh
    out["Fahrlaenge"] = fmt(2, (lc+8)*nfs + 50)
    lf = num(out["Fahrlaenge"])
    iprof = inp["S_Profil"][0].upper() == "I"
    out["Stablaenge"] = fmt(2, (lc+8)*nfs + (750 if iprof else 350))
    ls = num(out["Stablaenge"])
    w = lambda L: L*PI*ad/(sw+bo)*ao*po/10**9
    r = lambda L: L*nst*as_*ps/10**9
    k = mz/100 + 1
    for b, (m1, m2) in (("MS", (w(lf), r(ls))), ("MF", (w(lc), r(lc))), ("MG", (ns*w(lf), ns*r(ls)))):
        out[b+"1"], out[b+"2"], out[b+"S"] = fmt(2, m1), fmt(2, m2), fmt(2, m1+m2)
        out[b+"1Z"], out[b+"2Z"], out[b+"SZ"] = fmt(2, k*m1), fmt(2, k*m2), fmt(2, k*(m1+m2))
    tr = ls*Fr("0.2")/1000
    out["Richten"] = fmt(2, tr)
    out["Faedeln"] = out["Richten"] if (tr >= 1 or hs <= Fr("3.5")) else "1,00"
    out["Personen"] = "2" if ls >= 2500 else "1"
    f = 25 - Fr("0.025")*ad
    fb = f
    if PI*ad/nst > 25: fb /= 2
    if PI*(ad-2*kh)/nst - bs < Fr("3.5"): fb *= Fr("0.6")
    if reversed_: fb *= Fr("0.75")
    tsw = lf/(sw+bo)/fb + 1
    out["Fahren"] = "5,00" if tsw < 5 else fmt(2, tsw)
    if ad <= 150:
        out["Schneiden"], out["Entgraten"] = "5,00", "3,00"
        tsn = te = Fr(0)
    else:
        tsn = PI*ad/150*2
        out["Schneiden"] = fmt(2, tsn)
        te = tsn/2
        out["Entgraten"] = "5,00" if te <= 5 else fmt(2, te)
    rep = {"%h%": fmt(2, hts[0]), "%hmin%": fmt(2, hts[1]), "%hmax%": fmt(2, hts[2]), "%hrev%": fmt(2, hts[3]),
           "%ad%": fmt(2, ad), "%f%": fmt(4, f), "%fbed%": fmt(4, fb), "%tsw%": fmt(2, tsw),
           "%tsn%": fmt(2, tsn), "%te%": fmt(2, te), "%lsadd%": "700" if iprof else "300"}
    return out, rep

BASE = {"O_Werkstoff": "1.4301", "O_Profil": "V 25", "Spaltweite": "0,5", "S_Werkstoff": "1.4571",
        "S_Profil": "T 30", "Anzahl": "24", "Innen": "200", "Schnittlaenge": "1000", "Filter_pro_S": "5",
        "Anzahl_S": "3", "Zuschlag": "10"}

if __name__ == "__main__":
    cases = [("base", {}, 1, False), ("min", {}, 2, False), ("max", {}, 3, False), ("rev", {}, 1, True),
             ("I", {"S_Profil": "I 40"}, 1, False), ("i", {"S_Profil": "i 35"}, 1, False),
             ("nfs6", {"Filter_pro_S": "6"}, 1, False), ("nfs7", {"Filter_pro_S": "7"}, 1, False),
             ("small", {"Innen": "50", "O_Profil": "V 15", "S_Profil": "T 20", "Anzahl": "12", "Schnittlaenge": "500",
                        "Filter_pro_S": "2", "Spaltweite": "0,2"}, 1, False),
             ]
    for name, change, variant, rev in cases:
        inp = dict(BASE, **change)
        out, rep = calc(inp, variant, rev)
        print(name, " ".join("%s=%s" % kv for kv in out.items()))
        print("   ", " ".join("%s=%s" % kv for kv in rep.items()))

def report(inp, variant=1, reversed_=False):
    """The 50 report variables in order, as NAME=VALUE."""
    out, rep = calc(inp, variant, reversed_)
    bo, ho, ao = PROFILES[inp["O_Profil"]]
    bs, hs, as_ = PROFILES[inp["S_Profil"]]
    plain = lambda x: (str(int(x)) if x == int(x) else str(float(x))).replace(".", ",")
    nf = rnd(2, num(inp["Anzahl_S"]) * num(inp["Filter_pro_S"]))
    v = [("%umgekehrt_ja%", "Umgekehrt Verschweißt!" if reversed_ else ""),
         ("%umgekehrt_nein%", "" if reversed_ else "Normal Verschweißt"), ("%lsadd%", rep["%lsadd%"]),
         ("%id%", inp["Innen"]), ("%l%", inp["Schnittlaenge"]), ("%pod%", inp["O_Profil"]),
         ("%matod%", inp["O_Werkstoff"]), ("%pss%", inp["S_Profil"]), ("%matss%", inp["S_Werkstoff"]),
         ("%ass%", inp["Anzahl"]), ("%sw%", inp["Spaltweite"]), ("%nfs%", inp["Filter_pro_S"]),
         ("%ns%", inp["Anzahl_S"]), ("%nf%", plain(nf)), ("%p%", out["Personen"]), ("%mz%", inp["Zuschlag"]),
         ("%bo%", plain(bo)), ("%ho%", plain(ho)), ("%ao%", plain(ao)), ("%po%", plain(DENSITY[inp["O_Werkstoff"]])),
         ("%bs%", plain(bs)), ("%hs%", plain(hs)), ("%as%", plain(as_)), ("%ps%", plain(DENSITY[inp["S_Werkstoff"]]))]
    v += [(k, rep[k]) for k in ("%h%", "%hmax%", "%hmin%", "%hrev%", "%ad%")]
    v += [("%lf%", out["Fahrlaenge"]), ("%ls%", out["Stablaenge"]), ("%mof%", out["MF1"]), ("%mofz%", out["MF1Z"]),
          ("%msf%", out["MF2"]), ("%msfz%", out["MF2Z"]), ("%mss%", out["MFS"]), ("%mog%", out["MG1"]),
          ("%mogz%", out["MG1Z"]), ("%msg%", out["MG2"]), ("%msgz%", out["MG2Z"]), ("%tr%", out["Richten"]),
          ("%tfbed%", out["Faedeln"]), ("%f%", rep["%f%"]), ("%fbed%", rep["%fbed%"]), ("%tsw%", rep["%tsw%"]),
          ("%tswbed%", out["Fahren"]), ("%tsn%", rep["%tsn%"]), ("%tsnbed%", out["Schneiden"]),
          ("%te%", rep["%te%"]), ("%tebed%", out["Entgraten"])]
    assert len(v) == 50
    return v

#!/usr/bin/env python3
"""Random --jsonl requests for the three modules: plausible baskets and
flows, edge values (zero, negative, huge, tiny, dot decimals) and failing
inputs (empty, not a number, unknown profile). Deterministic for a seed."""
import json
import random
import sys

PROFILES_WIRE = ["V 10", "V 12", "V 15", "V 18", "V 20", "V 25", "V 30", "V 37", "V 45", "V 60"]
PROFILES_ROD = ["T 20", "T 25", "T 30", "T 40", "T 50", "F 30", "F 40", "R 30", "R 40"]
MATERIALS = ["1.4301", "1.4307", "1.4401", "1.4404", "1.4541", "1.4571", "1.4462", "1.0345", "1.5415"]


def num(rng, lo, hi, decimals=3):
    value = round(rng.uniform(lo, hi), rng.randint(0, decimals))
    text = repr(value).rstrip("0").rstrip(".") if "." in repr(value) else repr(value)
    return text.replace(".", ",")


def edge(rng):
    return rng.choice(["", "0", "-1", "abc", "2.5", "1e3", "1E-7", "0,00001", " 12 ", "1,2,3",
                       "99999999", "1e300", "-0", ",5", "7,", "+3"])


def spoil(rng, fields, probability):
    for name in list(fields):
        if rng.random() < probability:
            fields[name] = edge(rng)
    return fields


def volumenstrom(rng):
    fields = {
        "nVSmax": num(rng, 1, 60000), "nVSmin": num(rng, 1, 60000), "nDichte": num(rng, 0.05, 3),
        "pDruckMax": num(rng, 0.5, 40, 4), "pDruckMin": num(rng, 0.5, 40, 4),
        "pTempMax": num(rng, -50, 600, 1), "pTempMin": num(rng, -50, 600, 1),
    }
    return {"frame": "FrameVolumenstrom", "fields": spoil(rng, fields, 0.05)}


def mechanik(rng):
    ad = rng.uniform(50, 2500)
    fields = {
        "nOProfil": rng.choice(PROFILES_WIRE), "nSProfil": rng.choice(PROFILES_ROD),
        "nOWerkstoff": rng.choice(MATERIALS), "nSWerkstoff": rng.choice(MATERIALS),
        "nASS": str(rng.randint(4, 200)), "nASR": str(rng.randint(0, 20)), "nBSR": num(rng, 5, 40, 1),
        "nAD1": num(rng, ad * 0.9, ad, 1), "nAD2": num(rng, ad, ad * 1.1, 1),
        "nLaenge": num(rng, 100, 6000, 0), "nSW": num(rng, 0.05, 3, 2),
        "nTemp": num(rng, -20, 600, 0), "nDruck": num(rng, 0.1, 60, 2),
    }
    if rng.random() < 0.05:
        fields[rng.choice(["nOProfil", "nSWerkstoff"])] = rng.choice(["X 99", "", "v 10"])
    return {"frame": "FrameMechanik", "page": rng.choice([0, 0, 1, 2]), "fields": spoil(rng, fields, 0.03)}


def hydraulik(rng):
    ad = rng.uniform(50, 2000)
    fields = {
        "O_Profil": rng.choice(PROFILES_WIRE), "S_Profil": rng.choice(PROFILES_ROD),
        "Anzahl": str(rng.randint(4, 200)), "Volumenstrom": num(rng, 1, 5000), "Dichte": num(rng, 500, 1500),
        "ADklein": num(rng, ad * 0.9, ad, 1), "ADgroß": num(rng, ad, ad * 1.1, 1),
        "Laenge": num(rng, 100, 6000, 0), "Spaltweite": num(rng, 0.05, 3, 2),
    }
    if rng.random() < 0.6:
        fields["IDRohr"] = num(rng, 20, 1000, 1)
    if rng.random() < 0.05:
        fields["S_Profil"] = rng.choice(["X 99", "t 20"])
    return {"frame": "FrameHydraulik", "page": rng.choice([0, 0, 1, 2]), "fields": spoil(rng, fields, 0.03)}


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    for make in (volumenstrom, mechanik, hydraulik):
        for _ in range(count):
            print(json.dumps(make(rng), ensure_ascii=False))


if __name__ == "__main__":
    main()

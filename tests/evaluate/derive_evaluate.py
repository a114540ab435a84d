#!/usr/bin/env python3
"""Expected outcome of the reference beam's opening in test_evaluate.cpp.

Reference beam: fixed ends, rolled H 400*200*8*13 (r 13), grade "400",
span 6000, the new beam's loading (floor load 10000 N/m², load width 3000,
lambda 100 %, deflection 1/300, plastic-moment limit), project options of a
new project (hole ratio 0.5, web and depth rules on, plastic-zone rule on).
The single-ring check is the independent model of tests/checkring; the
ring selection (catalogue order, codes 3/4 last, position and end-distance
rules, choice of the candidate) and the grouping by ring type are written
here from the rules. Ring sizes are the shipped catalogue's rows. Run it to print the
expectations.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "checkring"))
import derive_checks as dc  # noqa: E402

H400 = {"D": 400.0, "B": 200.0, "tw": 8.0, "tf": 13.0, "r": 13.0, "g": 1}


def jcsm(mark, t, d, bs, bsf, d1, d2, d3):
    return mark, {"type": t, "d": d, "bs": bs, "bsf": bsf, "d1": d1, "d2": d2, "d3": d3}


def ab(mark, t, d, bs, tR, T, d3, a):
    return mark, {"type": t, "d": d, "bs": bs, "tR": tR, "bsf": T, "d3": d3, "a": a}


# The shipped catalogue's rows (data/catalogue), in catalogue order, by hole
# diameter and ring family (0 types 1 to 4, 1 types 5 to 7).
RINGS = {
    (150, 0): [jcsm("150J", 1, 150.0, 40.0, 24.0, 165.0, 180.0, 195.0),
               jcsm("150C", 2, 150.0, 40.0, 21.0, 165.0, 173.0, 188.0),
               jcsm("150S", 3, 150.0, 40.0, 21.0, 158.0, 173.0, 180.0),
               jcsm("150M", 4, 150.0, 40.0, 18.0, 173.0, 188.0, 203.0)],
    (300, 0): [jcsm("300J", 1, 300.0, 52.0, 36.0, 330.0, 360.0, 390.0),
               jcsm("300C", 2, 300.0, 52.0, 33.0, 330.0, 345.0, 375.0),
               jcsm("300S", 3, 300.0, 52.0, 33.0, 315.0, 345.0, 360.0),
               jcsm("300M", 4, 300.0, 52.0, 30.0, 345.0, 375.0, 405.0)],
    (150, 1): [ab("150A", 5, 150.0, 29.0, 16.0, 15.0, 200.0, 4.5),
               ab("150B", 6, 150.0, 29.0, 19.0, 15.0, 203.0, 8.0)],
}
NEW_BEAM = {"flooruse": 1, "P": 10000.0, "Lw": 3000.0, "lamuse": 1, "lam": 100.0, "defluse": 1, "defn": 300.0,
            "mpuse": 1, "soseika": True, "webchk": 1, "k": 0.5,
            "multihole": True}  # a lone opening is not held back by neighbours


def select(d, Lh, Lo=6000.0, family=0):
    rings = RINGS[(d, family)]
    checked = []
    for mark, ring in rings:
        c = dc.case(0, H400, ring, Lo, Lh, -200.0, **NEW_BEAM)
        r = dc.Check(c).run()
        r["mark"], r["type"] = mark, ring["type"]
        checked.append(r)
    lh_end = min(Lo - Lh, Lh)
    cc = dc.ceil_up(Lo / 2)
    cands = [r for r in checked if r["code"] not in (3, 4)] + [r for r in checked if r["code"] in (3, 4)]
    for r in cands:
        code = r["code"]
        if code not in (0, 5):
            continue  # rule 1 needs the joint (EndFlag), absent here
        if r["use1"] or r["use2"]:
            in1 = r["use1"] and r["from1"] <= lh_end <= r["to1"]
            in2 = r["use2"] and r["from2"] <= lh_end <= r["to2"]
            if not in1 and not in2 and ((r["use1"] and r["from1"] == r["lh"]) or lh_end < r["lh"]):
                if code == 5:
                    r["ng2"] = 5
                r["code"] = 11
        elif lh_end < r["lh"]:
            if code == 5:
                r["ng2"] = 5
            # Beyond mid-span a position raised to the plastic zone's end is
            # reported as such.
            r["code"] = 17 if cc < r["lh"] and r["raised"] else 11
    lh0_last = checked[-1]["lh0"]
    for r in cands:
        if r["code"] in (0, 5) and lh0_last > lh_end:
            if r["code"] == 5:
                r["ng2"] = 5
            r["code"] = 9
    code, index = choose([r["code"] for r in cands], [r["lh"] for r in cands])
    # grouped by type: the first of each type 1 to 6 (the shipped rows have
    # one each and no type 7)
    t0 = cands[index - 1]["type"] if index >= 1 else 0
    grouped = sorted(cands, key=lambda r: r["type"])
    gindex = next((i + 1 for i, r in enumerate(grouped) if r["type"] == t0), 0)
    return grouped, code, gindex


def choose(codes, lhs):
    ok = [i for i, c in enumerate(codes, 1) if c == 0]
    if ok:
        return 0, (0 if len(ok) == len(codes) else ok[0])
    ng = list(range(1, len(codes) + 1))
    if not ng:
        return 0, 0
    t = lambda i: dc.ng_text(codes[i - 1])
    lh_c, lh_min = 0, 999999.0
    for i in ng:
        if t(i) == "Lh_NG" and abs(lhs[i - 1] - lh_min) >= 0.001 and lhs[i - 1] < lh_min:
            lh_c, lh_min = i, lhs[i - 1]
    e_c = next((i for i in ng if t(i) == "e_NG"), 0)
    for want in ("Lh_NG", "e_NG", "NG", "Q_NG"):
        hit = next((i for i in ng if t(i) == want), 0)
        if hit:
            code = codes[hit - 1]
            if want == "Lh_NG":
                return (codes[e_c - 1], e_c) if e_c else (code, lh_c)
            return code, (e_c if want == "e_NG" else 0)
    return codes[0], 0


if __name__ == "__main__":
    for name, d, Lh, family in (("reference", 150, 1500.0, 0), ("near the end", 150, 100.0, 0),
                                ("hole 300", 300, 1500.0, 0), ("reference, family 1", 150, 1500.0, 1)):
        grouped, code, index = select(d, Lh, family=family)
        print(name, "overall", code, "index", index)
        for r in grouped:
            print("  ", r["mark"], "code", r["code"], "ng2", r["ng2"], "lh", dc.txt(r["lh"]),
                  "eallow", dc.txt(r.get("eallow", 0)), "text", r.get("text"))

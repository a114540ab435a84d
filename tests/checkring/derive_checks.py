#!/usr/bin/env python3
"""Expected values of the complete single-ring checks in test_checkring.cpp.

Written from the engine's rules, independently of the C++ code: the check
input, the strength set, the applicability rules, the position rules with
the plastic-zone search, the design forces, the M-Q checks and the range
text. Run it to print the table rows; the test keeps them as data.
"""
import math

SQ3 = math.sqrt(3.0)


def ceil_up(x):
    t = math.floor(x)
    return t + 1.0 if x - t > 0 else float(t)


def int_down(x):
    return float(math.floor(x))


def round_cur(value, digits, mode):
    """Rounding through a count of ten-thousandths (mode 0 half away, 1 truncate)."""
    p = 10.0 ** digits
    t = value * p + 0.5 if (mode == 0 and value > 0) else (value * p - 0.5 if mode == 0 else value * p)
    scaled = round(t * 10000.0)  # Python rounds half to even
    whole = abs(int(scaled)) // 10000 * (1 if scaled >= 0 else -1)
    return whole * 10.0 ** (-digits)


def txt(v):
    s = "%.15g" % v
    return s


def grade_f(g):
    return {1: 235.0, 3: 235.0, 5: 235.0, 2: 325.0, 4: 325.0, 6: 325.0}.get(g, 355.0)


def web_rank(D, tw, tf, F):
    ratio = (D - 2 * tf) / tw
    s = math.sqrt(235.0 / F)
    if ratio <= 60 * s:
        return 1, ratio
    if ratio <= 65 * s:
        return 2, ratio
    if ratio <= 71 * s:
        return 3, ratio
    return 4, ratio


def roots(c1, c2, c3):
    disc = c2 * c2 - 4 * c1 * c3
    if disc < 0:
        return None
    r = math.sqrt(disc)
    return (-c2 - r) / (2 * c1), (-c2 + r) / (2 * c1)


class Check:
    def __init__(self, c):
        self.c = c

    # ---- check input of the opening
    def derive(self):
        c = self.c
        Lo, Lh, Lt, pin = c["Lo"], c["Lh"], c.get("Lt", 0.0), c.get("pin", 0)
        L0 = {0: Lo, 1: 2 * Lo, 2: 2 * Lo}[pin]
        Lhw = Lh + Lo if pin == 2 else Lh
        Lpin = L0
        between = Lt > 0 and Lh > Lt and Lpin - Lt > Lh
        shift = 0.0
        if c.get("joint", 0) == 1:
            if between:
                L0 = Lpin - 2 * Lt
                Lhw -= Lt
            shift = Lt
        kind = c["kind"]
        if Lo / 2 <= Lh and pin == 1:
            x = L0 - Lhw
        elif Lo / 2 > Lh and pin == 2:
            x = Lhw
        elif kind == 2:
            x = Lhw
        else:
            x = min(L0 - Lhw, Lhw)
        sec, drc = c["sec"], c.get("drc", 0.0)
        end_flag = in_zone = False
        if Lt > 0:
            if between:
                end_flag = True
            else:
                sec = c.get("endsec", c["sec"])
                drc = c.get("drcend", drc)
                in_zone = True
                shift = 0.0
        self.L0, self.x, self.shift, self.end_flag, self.in_zone = L0, x, shift, end_flag, in_zone
        self.sec, self.endsec, self.drc = sec, c.get("endsec", c["sec"]) if c.get("joint", 0) != 1 else sec, drc

    def strengths(self, mode):
        D, B, tw, tf, h, d = self.D, self.B, self.tw, self.tf, self.h, self.d
        De, Be, twe, tfe = self.endsec["D"], self.endsec["B"], self.endsec["tw"], self.endsec["tf"]
        he = De - 2 * tfe
        F, Fw, Fe, Fr, F2 = self.F, self.Fw, self.Fe, 325.0, self.F2
        bs = self.ring["bs"]
        self.Mue = (De - tfe) * tfe * Be * Fe + he * he * twe * Fe / 4
        self.Que = h * tw * F / SQ3
        self.QueE = he * twe * Fe / SQ3
        self.uQd = 0.0
        if mode == 1:
            v = 2 * self.Mue / self.L0
            self.uQd = v if v < self.QueE else self.QueE
        R = d / h
        x = d / D
        t = self.ring["type"]
        if self.method == 1:
            br = self.br
            A = {1: (0.0012 * d + 0.5739, -0.0024 * d + 0.535, 0.0006 * d - 0.0671),
                 2: (0.0014 * d + 0.6992, -0.0029 * d + 0.6841, 0.0007 * d - 0.0926),
                 3: (0.0017 * d + 0.838, -0.0036 * d + 0.9093, 0.0008 * d - 0.123),
                 4: (0.0018 * d + 1.0035, -0.0042 * d + 1.1575, 0.0009 * d - 0.1479)}[t]
            Bc = {1: (-0.0908, 0.2758, 0.0017), 2: (0.1068, 0.2142, 0.0065),
                  3: (0.385, 0.1657, 0.01), 4: (0.6433, 0.1562, 0.0112)}[t]
            coefA = A[0] * R * R + A[1] * R + A[2]
            coefB = Bc[0] * R * R + Bc[1] * R + Bc[2]
            k1 = 1 + 0.0319 * x - 0.4891 * x * x
            y = (1 - 0.93 * (2 * tf / h)) * R
            k2 = 1 - 0.167 * y - 0.016 * y * y - 0.292 * y ** 3 + (bs / tw - 1) * coefA
            self.Quh = k2 * k1 * (1 - R) * self.Que
            Mpf = (D - tf) * tf * B * F
            Mpw = (h * h - 4 * (d / 2 + br) ** 2) / 4 * tw * F
            Mps = bs * br * (br + d) * F
            self.Muh = Mpw + Mpf + Mps
            self.Muhf = (1 - tw * h / (2 * B * tf) * coefB) * self.Muh
            o = 2 * br + d
            Z = ((D ** 3 - h ** 3) * B + (h ** 3 - o ** 3) * tw + (o ** 3 - d ** 3) * bs) / (6 * D)
            self.Mash = Z * F
            self.Mashf = self.Muhf / self.Muh * self.Mash
            self.Qash = 0.8 * self.Quh
            self.n = 0.0
        else:
            tR = self.tR
            self.Quh = ((D - d - 2 * tR) * tw * Fw + 2 * tR * bs * Fr) / SQ3
            Mpf = (D - tf) * tf * B * F
            Mpw = (h * h - 4 * (d / 2 + tR) ** 2) / 4 * tw * Fw
            Mps = bs * tR * (tR + d) * Fr
            self.Muh = Mpw + Mpf + Mps
            c = tw * Fw / F
            a1 = (1 - tR * bs * (Fr / F) / ((B - c) * tf)) * (1 - d / D)
            b1 = 1.86 * a1 ** 3 - 3.77 * a1 ** 2 + 2.53 * a1 + 0.39
            self.Muhf = (B - c) * b1 * tf * (D - tf) * F
            o = 2 * tR + d
            Z = ((D ** 3 - h ** 3) * B + (h ** 3 - o ** 3) * tw + (o ** 3 - d ** 3) * bs) / (6 * D)
            self.Mash = Z * F2
            a2 = (1 - tR * bs / (tf * B)) * (1 - d / D)
            b2 = 10.88 * a2 ** 3 - 4.46 * a2 ** 4 - 10.04 * a2 ** 2 + 4.4 * a2 + 0.12
            Zf = D * D * B / 6 - h ** 3 * B / (6 * D)
            self.Mashf = b2 * Zf * F2
            self.Qash = ((h - d - 2 * tR) * tw + 2 * bs * tR) * F2 / SQ3
            self.n = (1 - x * x) * (1 - x) + 1
        Ze = De * De * Be / 6 - he ** 3 * (Be - twe) / (6 * De)
        self.Mase = Ze * Fe
        self.Qase = self.QueE
        v = 2 * self.Mase / self.L0
        self.sQd = v if v < self.Qase else self.Qase
        self.Male, self.Qale = self.Mase / 1.5, self.Qase / 1.5
        self.Malh, self.Malhf, self.Qalh = self.Mash / 1.5, self.Mashf / 1.5, self.Qash / 1.5

    def base(self):
        if self.src == 1:
            return 0.4 * self.drc
        return self.d / 2 + max(self.D / 12, 100.0) if self.D / 12 >= 100 else self.d / 2 + 100

    def second_moment(self):
        return self.D ** 3 * self.B / 12 - self.h ** 3 * (self.B - self.tw) / 12

    def choose(self, w, flags):
        c = self.c
        if c.get("wdirect") is not None:
            self.LhCase, self.W = 0, c["wdirect"]
            return
        best = None
        for i in range(1, len(w)):
            if flags[i] and (best is None or w[i] < self.W):
                best, self.LhCase, self.W = i, i, w[i]
        if best is None:
            raise ZeroDivisionError("no load")

    # ---- fixed ends, full rule
    def calc_lh(self):
        c = self.c
        self.strengths(2)
        L0 = self.L0
        half = L0 / 2
        self.Lh0 = ceil_up(self.base())
        Lh1 = 0.0 if (self.end_flag and c.get("joint", 0) == 1) else self.Lh0
        if c.get("given"):
            return Lh1, [0, 0, 0], [0, 0, 0], [0, 0, 0]
        I = self.second_moment()
        lam = c.get("lam", 100.0) / 100 if c.get("lamuse") else 1.0
        nd = c.get("defn") if c.get("defluse") else 300.0
        w = [0, 12 * self.Male * lam / L0 ** 2, 2 * self.Qale * lam / L0, 78720000 * I / (L0 ** 3 * nd),
             self.P * self.Lw / 1e6, 0]
        flags = [False, bool(c.get("lamuse")), bool(c.get("lamuse")), bool(c.get("defluse")),
                 bool(c.get("flooruse")), False]
        w[5] = w[4] + 1
        if c.get("mpuse"):
            lpd = max(0.1 * L0, 2 * (self.drc if self.src == 1 else self.D))
            if L0 > lpd:
                w[5] = 4 * self.Mue / (L0 - lpd) ** 2
                flags[5] = True
        if not (c.get("lamuse") or c.get("defluse") or c.get("flooruse") or c.get("mpuse")):
            flags = [False] + [True] * 5
        self.choose(w, flags)
        W = self.W
        X1 = max(0.0, L0 - 2 * math.sqrt(self.Mue / W))
        self.X1 = X1
        Qk = max(W * L0 / 6 - 2 * self.Mase / L0, W * L0 / 2 - self.Qase)
        Qm = max(X1 * W / 2 - 2 * self.Mue / (L0 - X1), W * L0 / 2 - self.QueE)
        self.Qk, self.Qm = Qk, Qm
        Malh, Malhf, Qalh = self.Malh, self.Malhf, self.Qalh
        A1 = (Malh - Malhf) / (Qalh * Malh)
        A2 = W * L0 ** 2 / (12 * Malh)
        A3 = W * L0 / 2
        ra = roots(W / (2 * Malh), -W * L0 / (2 * Malh) - W * A1, A3 * A1 + A2 - 1)
        aLh4 = ceil_up(ra[0]) if ra and 0 <= ra[0] <= half else 0.0
        rb = roots(-W / (2 * Malh), W * L0 / (2 * Malh) - W * A1, A3 * A1 - A2 - 1)
        clamp = lambda v: half if v > half else (0.0 if v < 0 else v)
        r1, r2 = (clamp(rb[0]), clamp(rb[1])) if rb else (0.0, half)
        if self.method == 2:
            Lh2, u2, l2 = self.search(r2)
        else:
            k = (self.Muh - self.Muhf) / self.Quh
            wl = W * L0 / 2
            e = roots(W / 2, (Qm - wl) - W * k, self.Mue - (Qm - wl) * k - self.Muh)
            xE = e[0] if e else 0.0
            f = roots(-W / 2, (wl + Qm) - W * k, -self.Mue - Qm * L0 + (wl + Qm) * k - self.Muh)
            xFp, xFm = (f[1], f[0]) if f else (half, 0.0)
            g = roots(-W / 2, (wl + Qm) + W * k, (-Qm - wl) * k - self.Mue - Qm * L0 - self.Muh)
            xG = g[0] if g else 0.0
            hq = roots(W / 2, (wl - Qm) + W * k, (wl + Qm) * k + Qm * L0 + self.Mue - self.Muh)
            xH = hq[0] if hq else half
            if xH < 0:
                xH = half
            Lh2 = xE
        kp = (self.Mash - self.Mashf) / self.Qash
        mp = W * L0 * (self.Mash - self.Mashf) / (2 * self.Qash)
        S = roots(-W / 2, (W * L0 / 2 + Qk) - W * kp, -Qk * L0 / 2 - W * L0 ** 2 / 12 + Qk * kp + mp - self.Mash)
        L1m = (0.0 if S[0] > half else S[0]) if S else 0.0
        L1p = (half if S[1] > half else S[1]) if S else half
        T = roots(W / 2, (-W * L0 / 2 + Qk) - W * kp, W * L0 ** 2 / 12 - Qk * L0 / 2 - Qk * kp + mp - self.Mash)
        r2m = ceil_up(0.0 if (T is None or T[0] > half) else T[0])
        U = roots(W / 2, (-W * L0 / 2 - Qk) - W * kp, W * L0 ** 2 / 12 + Qk * L0 / 2 + Qk * kp + mp - self.Mash)
        L4m = ceil_up(0.0 if (U is None or U[0] > half) else U[0])
        if self.method == 2:
            upper, lower = min(u2, L1p, r2), max(l2, L1m, r1)
        else:
            upper, lower = min(xFp, xH, L1p, r2), max(xFm, xG, L1m, r1)
        Lh5 = ceil_up(max(clamp(half + (Qm - self.Quh) / W), clamp(half - (Qm + self.Quh) / W)))
        Lh6 = ceil_up(max(clamp(half + (Qk - self.Qash) / W), clamp(half - (Qk + self.Qash) / W)))
        Lh11 = max(0.0, ceil_up(half - Qalh / W))
        cands = [Lh1, ceil_up(Lh2), r2m, L4m, aLh4, Lh5, Lh6, Lh11]
        lh = max(cands)
        Z1 = ceil_up(max([Lh1, Lh2, r2m, L4m, aLh4, Lh5, Lh6, Lh11]))
        Z2, Z3 = int_down(upper), ceil_up(lower)
        use, frm, to = [0, 0, 0], [0.0] * 3, [0.0] * 3
        second = False
        if Z1 < Z2 < Z3:
            use[1], frm[1], to[1] = 1, Z1, Z2
            second = True
        elif Z2 < Z3 and Z2 > 0:
            second = True
        elif lh < Z3:
            lh = Z3
        if second:
            use[2], frm[2], to[2] = 1, Z3, half
            if abs(Z3 - half) < 0.001:
                use[2] = 0
        return lh, use, frm, to

    def calc_lh_simple(self):
        self.strengths(1)
        self.Lh0 = 0.0  # the simple rule leaves no base distance behind
        code = 12 if (self.sQd > self.Qash or self.uQd > self.Quh) else 0
        half = self.L0 / 2
        a2 = half - self.Muh * (1 - (self.uQd / self.Quh) * (self.Muh - self.Muhf) / self.Muh) / self.uQd
        a3 = half - self.Mash * (1 - ((self.Mash - self.Mashf) / self.Mash) * (self.sQd / self.Qash)) / self.sQd
        return ceil_up(max(0.0, self.base(), a2, a3)), [0, 0, 0], [0.0] * 3, [0.0] * 3, code

    def search(self, r2):
        L0, W, X1 = self.L0, self.W, self.X1
        Qm, Quh = self.Qm / 1000, self.Quh / 1000
        Muh, Muhf, Mue, n = self.Muh / 1e6, self.Muhf / 1e6, self.Mue / 1e6, self.n

        def Q(p):
            return abs((L0 / 2 - p) * W / 1000 + Qm)

        def Ma(p):
            q = Q(p)
            if q > Quh:
                return 0.0
            return Muhf + (Muh - Muhf) * (1 - (q / Quh) ** n) ** (1 / n)

        def Md(p):
            return round_cur(abs(-Mue - (L0 - p) * (Qm - W * p / 2000) / 1000), 5, 1)

        def ok(p):
            return Md(p) < Ma(p) and Q(p) < Quh and Md(L0 - p) < Ma(L0 - p) and Q(L0 - p) < Quh

        def walk(p):
            s = -100.0
            while True:
                p += s
                if ok(p):
                    continue
                p -= s
                s /= 10
                if not abs(s) > 0.9:
                    return p

        xL = L0 / 2 if (X1 == 0 or Muh < Mue) else round_cur(X1, 0, 0)
        xL = walk(xL)
        yL = round_cur(2 * X1, 0, 0) - xL if X1 <= xL else L0 / 2
        s = 100.0
        while True:
            yL -= s
            if Ma(yL) != 0 and Ma(L0 - yL) != 0 and Md(yL) > Ma(yL):
                continue
            yL += s
            s /= 10
            if not abs(s) > 0.0009:
                break
        yR = yL
        if L0 / 2 == r2:
            yL += s - 0.0001
            yR += s - 0.0001
        else:
            yL -= s + 0.0009
            yR -= s + 0.0009
        yL = round_cur(yL, 0, 1)
        zL = round_cur(X1, 0, 0) - yL if (xL - yL < X1 and X1 > yL) else yL
        zL = walk(zL)
        return zL, min(yL, yR), xL

    # ---- simple beam and cantilever
    def beam_load(self, kind):
        c = self.c
        L0 = self.L0
        I = self.second_moment()
        lam = c.get("lam", 100.0) / 100 if c.get("lamuse") else 1.0
        nd = c.get("defn") if c.get("defluse") else (300.0 if kind == 1 else 250.0)
        if kind == 1:
            w = [0, 8 * self.Male * lam / L0 ** 2, 2 * self.Qale * lam / L0, 78720000 * I / (5 * nd * L0 ** 3)]
        else:
            w = [0, 2 * self.Male * lam / L0 ** 2, self.Qale * lam / L0, 1640000 * I / (nd * L0 ** 3)]
        w.append(self.Lw * self.P / 1e6)
        flags = [False, bool(c.get("lamuse")), bool(c.get("lamuse")), bool(c.get("defluse")), bool(c.get("flooruse"))]
        if not (c.get("lamuse") or c.get("defluse") or c.get("flooruse") or c.get("mpuse")):
            flags = [False, True, True, True, True]
        self.choose(w, flags)

    def simple_beam(self):
        self.strengths(1)
        self.Lh0 = Lh1 = ceil_up(self.base())
        self.beam_load(1)
        W, L0 = self.W, self.L0
        half = L0 / 2
        A = (self.Malh - self.Malhf) / (self.Qalh * self.Malh)
        b1, b2, b3 = W / (2 * self.Malh), -W * L0 / (2 * self.Malh) + W * A, 1 - (W * L0 / 2) * A
        s = half - self.Qalh / W
        s1 = s if Lh1 < s else Lh1
        r = roots(b1, b2, b3)
        a_, b_ = (r[0], r[1]) if r else (half, s1)
        use, frm, to, raw_to = [0, 0, 0], [0.0] * 3, [0.0] * 3, [0.0] * 3
        raw_from = [0.0] * 3
        if ceil_up(s1) <= a_:
            raw_from[1], raw_to[1] = s1, a_
            use[1], frm[1], to[1] = 1, ceil_up(s1), int_down(a_)
        if b_ <= half:
            raw_from[2], raw_to[2] = b_, half
            use[2], frm[2], to[2] = 1, ceil_up(b_), ceil_up(half)
            if use[1] == 1 and raw_from[2] == raw_from[1] and raw_to[2] == raw_to[1]:
                use[2], frm[2], to[2] = 0, 0.0, 0.0
        self.raw_to = raw_to
        return ceil_up(s1), use, frm, to

    def cantilever(self):
        self.strengths(1)
        self.Lh0 = Lh1 = ceil_up(self.base())
        self.beam_load(2)
        W, L0 = self.W, self.L0
        A = (self.Malh - self.Malhf) / self.Qalh
        r = roots(W / 2, -W * (L0 + A), W * L0 * L0 / 2 + L0 * W * A - self.Malh)
        Lh2 = r[0] if r else 0.0
        s = L0 - self.Qalh / W
        return ceil_up(max(Lh1, Lh2, s)), [0, 0, 0], [0.0] * 3, [0.0] * 3

    # ---- the whole check
    def run(self):
        c = self.c
        self.derive()
        ring = self.ring = c["ring"]
        self.method = 1 if ring["type"] <= 4 else 2
        sec = self.sec
        self.F = self.Fw = grade_f(sec["g"])
        self.Fe = grade_f(self.endsec["g"])
        self.F2 = min(self.F, self.Fw, 325.0)
        self.D, self.B, self.tw, self.tf = sec["D"], sec["B"], sec["tw"], sec["tf"]
        self.h = self.D - 2 * self.tf
        self.r = 0.8 * self.tw if sec.get("built", 0) == 1 else sec.get("r", 0.0)
        self.d = ring["d"]
        self.src = c.get("src", 0)
        self.rank, self.htw = web_rank(self.D, self.tw, self.tf, self.F)
        self.br = ((ring.get("d2", 0) + ring.get("d1", 0)) * 0.5 - self.d) * 0.5
        self.tR = ring.get("tR", 0.0)
        kind, pin, Lo = c["kind"], c.get("pin", 0), c["Lo"]
        self.P = c["P"] if c.get("flooruse") else 10000.0
        self.Lw = c.get("Lw", 0.0) if c.get("flooruse") else 0.0
        if self.Lw == 0:
            self.Lw = 3000.0 if kind == 1 else Lo
        Lp = 0.1 * Lo
        Lp = max(Lp, 2 * (self.drc if self.src == 1 else self.D))
        self.Lp = Lp
        lh_real = c["Lh"]
        if not (kind == 0 and pin == 1) and Lo / 2 <= lh_real:
            lh_real = Lo - lh_real
        lh0_out = ceil_up(self.d / 2 + max(self.D / 12, 100.0))
        code, fA, fB, fE, fW, eallow = self.applicability(kind, pin, lh_real)
        given = code
        try:
            return self.positions(code, fA, fB, fE, fW, lh0_out, eallow, given)
        except ZeroDivisionError:
            return {"code": 13}

    def applicability(self, kind, pin, xp):
        c = self.c
        D, B, tf, tw, h, d = self.D, self.B, self.tf, self.tw, self.h, self.d
        fA = fB = fE = fW = False
        soseika = c.get("soseika", False)
        webchk = c.get("webchk", 0)
        e1 = math.floor(D / 2 - (self.r + tf + self.ring["d3"] / 2 + 5))
        e2 = math.floor((2 / 3 * D - d) / 2)
        inzone = kind == 0 and xp <= self.Lp
        if self.src == 1:
            eallow = min(e1, e2, self.drc / 2 - d / 2 - 180)
        elif c.get("caller", 0) == 1 or inzone:
            eallow = min(e1, e2)
        else:
            eallow = e1
        pending = 0
        plastic_rank = soseika and inzone and self.rank >= 3
        if self.src == 0 and webchk:
            if self.htw > 95:
                pending, fW = 14, True
                if plastic_rank:
                    fA = True
                if self.rank == 4:
                    return 14, fA, fB, fE, fW, eallow
            elif plastic_rank:
                pending, fA = 9, True
        k = c.get("k", 0.0) or 2 / 3
        if self.src == 1:
            if d > 0.7 * D or d > 0.4 * self.drc:
                return 3, fA, fB, fE, fW, eallow
            if d > 0.28 * self.drc:
                fA = True
        else:
            if d > 2 / 3 * D or d > k * D:
                return 3, fA, fB, fE, fW, eallow
            if soseika and kind == 0 and webchk == 1 and not self.end_flag and self.rank >= 3:
                fB = True
        if self.method == 1:
            if self.ring["bs"] - self.ring["bsf"] < tw:
                return 4, fA, fB, fE, fW, eallow
        else:
            a = self.ring["a"]
            if a > tw or tw > min(3 * a, 25):
                return 4, fA, fB, fE, fW, eallow
        if eallow < 0:
            return 15, fA, fB, fE, fW, eallow
        ecc = abs(D / 2 - abs(c["E"]))
        if ecc > eallow:
            return 5, fA, fB, True, fW, eallow
        if soseika and self.rank >= 3 and c["Lo"] / 2 <= self.Lp and c.get("pin", 0) == 0:
            return 19, fA, fB, fE, fW, eallow
        return pending, fA, fB, fE, fW, eallow

    def positions(self, code, fA, fB, fE, fW, lh0_out, eallow, given):
        c = self.c
        kind, pin, Lo, L0 = c["kind"], c.get("pin", 0), c["Lo"], self.L0
        Lt, shift = c.get("Lt", 0.0), self.shift
        P = self.Lp + 1
        raised = False
        if kind == 0:
            lhcode = 0
            if c.get("lhmethod") == 1:
                rlh, u, s, e, lhcode = self.calc_lh_simple()
            else:
                rlh, u, s, e = self.calc_lh()
            if (not fB and ((self.src != 1 and self.rank >= 3) or (self.src == 1 and fA)) and c.get("webchk") == 1
                    and self.end_flag and Lt < self.Lp and P > shift + rlh):
                fB = True
            if (fA or fB) and P > shift + rlh:
                rlh, raised = self.Lp + 1, True
            if lhcode != 0 and (code == 0 or ng_text(code) != "NG"):
                code = lhcode
        elif kind == 1:
            rlh, u, s, e = self.simple_beam()
        else:
            rlh, u, s, e = self.cantilever()
        jshift = False
        if not raised:
            rlh += shift
            jshift = shift != 0
        for i in (1, 2):
            if u[i] == 1:
                s[i] += shift
                e[i] += shift
        t = ""
        if kind == 0:
            LoX = Lo - self.Lh0 if pin != 0 else 0.0
            if self.in_zone:
                if self.src == 1:
                    if Lt <= self.Lp and fA:
                        rlh = self.Lp + 1
                        u[1] = u[2] = 0
                elif (fA or fB) and rlh > Lt:
                    u[1] = u[2] = 0
            if u[1] == 1 and self.in_zone and e[1] > Lt:
                e[1] = Lt
                if s[1] > e[1]:
                    u[1] = 0
            if u[1] == 1 and c.get("joint", 0) == 0 and self.end_flag:
                if e[1] < Lt:
                    u[1] = 0
                    if u[2] == 1:
                        u[1], s[1], e[1], u[2] = 1, s[2], e[2], 0
                elif s[1] < Lt:
                    s[1] = Lt
            if u[1] == 1 and u[2] == 1 and self.in_zone and s[2] > Lt:
                u[2] = 0
            if u[1] == 1 and u[2] == 0:
                t = txt(s[1]) + "～" + txt(e[1])
                if rlh > e[1]:
                    t += " or " + txt(rlh) + "～" + (txt(LoX) if pin else "")
            elif u[1] == 0 and u[2] == 1:
                if pin == 0:
                    if rlh > s[2]:
                        s[2] = rlh
                    t = txt(s[2]) + "～"
                else:
                    t = txt(s[2]) + "～"
                    if e[2] > LoX:
                        e[2] = LoX
                    t += txt(e[2])
                u[1], s[1], e[1], u[2] = 1, s[2], e[2], 0
                if rlh < s[2]:
                    rlh = s[2]
            elif u[1] == 1 and u[2] == 1:
                if not (fA or fB):
                    t = txt(s[1]) + "～" + txt(e[1]) + " or " + txt(s[2]) + "～"
                elif s[1] <= rlh < e[1]:
                    s[1] = rlh
                    t = txt(s[1]) + "～" + txt(e[1]) + " or " + txt(s[2]) + "～"
                else:
                    if rlh > s[2]:
                        s[2] = rlh
                    t = txt(s[2]) + "～"
                    u[2], s[1], e[1] = 0, s[2], e[2]
                    if rlh < s[2]:
                        rlh = s[2]
                if pin:
                    t += txt(LoX)
                    if u[1] == 1 and u[2] == 1 and e[2] > LoX:
                        e[2] = LoX
                    elif u[1] == 1 and e[1] > LoX:
                        e[1] = LoX
            else:
                half = ceil_up(L0 * 0.5)
                none = half == rlh and not jshift
                if none:
                    t = "-"
                    if code in (0, 5, 9):
                        code = 17
                else:
                    t = txt(rlh) + "～"
                if pin:
                    u[1], s[1], e[1] = 1, rlh, LoX
                    if self.in_zone and e[1] > Lt:
                        e[1] = Lt
                    if not none:
                        t += txt(e[1])
            if pin == 2 and t:
                out = []
                for part in t.split(" or "):
                    if part.count("～") != 1:
                        out.append(part)
                        continue
                    a, b = part.split("～")
                    fa = float(a) if a else 0.0
                    fb = float(b) if b else 0.0
                    out.append(txt(Lo - fb) + "～" + txt(Lo - fa))
                t = " or ".join(out)
            if not c.get("multihole", False):
                mA = mB = False
                if u[1] == 1 and P > e[1]:
                    if u[2] == 1 and P <= e[2] and P < s[2]:
                        mB = True
                elif u[1] == 1:
                    mA = P >= s[1]
                else:
                    mA = True
                if mA and P > rlh:
                    rlh = self.Lp + 1
                    u[1], s[1], e[1], u[2] = 1, rlh, LoX, 0
                    t = txt(rlh) + "～"
                elif mB:
                    rlh = self.Lp + 1
                    u[1] = 1
                    if s[2] > rlh:
                        s[1] = rlh = s[2]
                    else:
                        s[1] = rlh
                    e[1], u[2] = LoX, 0
                    t = txt(rlh) + "～"
            # A range whose end lies below its start admits no position.
            kept = [p for p in t.split(" or ")
                    if not (p.count("～") == 1 and p.split("～")[1] != ""
                            and float(p.split("～")[1]) < float(p.split("～")[0]))]
            if t and len(kept) < len(t.split(" or ")):
                t = " or ".join(kept) if kept else "-"
        elif kind == 1:
            if u[1] == 1 and u[2] == 0:
                if L0 * 0.5 == self.raw_to[1]:
                    t = txt(s[1]) + "～"
                else:
                    t = txt(s[1]) + "～" + txt(e[1]) + (" or " + txt(rlh) + "～" if rlh > e[1] else "")
            elif u[1] == 1 and u[2] == 1:
                t = txt(s[1]) + "～" + txt(e[1]) + " or " + txt(s[2]) + "～"
            else:
                t, code = "", 13
        else:
            t = txt(rlh) + "～"
        ng2 = 0
        if c.get("given"):
            code = given
        elif code != 0:
            text = ng_text(code)
            if text == "Lh_NG":
                ng2 = 5 if fE else (14 if fW else 0)
            elif text == "幅厚比NG" and fE:
                code, ng2 = 5, 14
            elif text == "e_NG" and fW:
                ng2 = 14
        return {"code": code, "ng2": ng2, "lh": rlh, "eallow": math.floor(eallow), "lh0": lh0_out,
                "use1": u[1], "from1": s[1], "to1": e[1], "use2": u[2], "from2": s[2], "to2": e[2],
                "text": t, "raised": raised, "W": getattr(self, "W", 0.0), "Muh": self.Muh / 1e6, "Quh": self.Quh / 1e3,
                "Mash": self.Mash / 1e6, "Malh": self.Malh / 1e6}


def ng_text(code):
    if code == 0:
        return "なし"
    if code == 2:
        return "はり成NG"
    if code in (3, 4, 10, 13, 15, 17, 19, 20):
        return "NG"
    return {5: "e_NG", 7: "P_NG", 8: "P'_NG", 12: "Q_NG", 14: "幅厚比NG", 16: "塑性化_NG"}.get(code, "Lh_NG")


H400 = {"D": 400.0, "B": 200.0, "tw": 8.0, "tf": 13.0, "r": 16.0, "g": 1}
H500 = {"D": 500.0, "B": 200.0, "tw": 7.0, "tf": 16.0, "built": 1, "g": 1}
H400E = {"D": 400.0, "B": 200.0, "tw": 8.0, "tf": 13.0, "r": 16.0, "g": 2}
RING_C = {"type": 2, "d": 200.0, "d1": 260.0, "d2": 300.0, "bs": 12.0, "bsf": 2.0, "d3": 320.0}
RING_A = {"type": 5, "d": 200.0, "tR": 20.0, "bs": 12.0, "a": 6.0, "d3": 320.0}
ALL = {"flooruse": 1, "P": 10000.0, "lamuse": 1, "lam": 100.0, "defluse": 1, "defn": 300.0, "mpuse": 1}

def case(kind, sec, ring, Lo, Lh, E, **kw):
    return dict(kind=kind, sec=sec, ring=ring, Lo=Lo, Lh=Lh, E=E, **kw)


def floor(P, Lw=3000.0):
    return {"flooruse": 1, "P": P, "Lw": Lw}


CASES = [
    ("fixed S m1 every criterion", case(0, H400, RING_C, 6000.0, 1500.0, 200.0, **ALL, Lw=3000.0)),
    ("fixed S m2 plastic-moment limit", case(0, H400, RING_A, 6000.0, 1500.0, 200.0, **ALL, Lw=6000.0)),
    ("fixed S m1 two ranges", case(0, H400, RING_C, 10000.0, 2500.0, 200.0, **floor(10000.0))),
    ("fixed S m2 one range", case(0, H400, RING_A, 12000.0, 2500.0, 200.0, **floor(10000.0))),
    ("fixed S m1 start fixed", case(0, H400, RING_C, 10000.0, 2500.0, 200.0, pin=1, **floor(6000.0))),
    ("fixed S m2 far end fixed", case(0, H400, RING_A, 10000.0, 2500.0, 200.0, pin=2, **floor(3000.0))),
    ("fixed S m1 no position", case(0, H400, RING_C, 6000.0, 2500.0, 200.0, **floor(80000.0))),
    ("fixed S m1 no position, pinned", case(0, H400, RING_C, 6000.0, 2500.0, 200.0, pin=1, **floor(80000.0))),
    ("fixed S m1 no position, far end fixed", case(0, H400, RING_C, 6000.0, 2500.0, 200.0, pin=2,
                                                   **floor(80000.0))),
    ("fixed S m1 between joints", case(0, H400, RING_C, 6000.0, 2500.0, 200.0, Lt=500.0, joint=1,
                                       **floor(80000.0))),
    ("fixed S m2 between joints", case(0, H400, RING_A, 8000.0, 2500.0, 200.0, Lt=500.0, joint=1,
                                       **floor(20000.0))),
    ("fixed S m1 end member", case(0, H400, RING_C, 6000.0, 400.0, 200.0, Lt=500.0, endsec=H400E)),
    ("fixed SRC m1", case(0, H400, RING_C, 7000.0, 2000.0, 200.0, src=1, drc=800.0)),
    ("fixed S m1 web rank 3", case(0, H500, RING_C, 8000.0, 800.0, 250.0, soseika=True, webchk=1)),
    ("fixed S m1 eccentric", case(0, H400, RING_C, 6000.0, 1500.0, 190.0)),
    ("fixed S m1 simple rule", case(0, H400, RING_C, 8000.0, 2500.0, 200.0, lhmethod=1, **floor(10000.0))),
    ("simple S m1", case(1, H400, RING_C, 12000.0, 2000.0, 200.0, **floor(6000.0))),
    ("simple S m1 odd span", case(1, H400, RING_C, 9001.0, 2000.0, 200.0, **floor(5900.0))),
    ("simple S m1 no pattern", case(1, H400, RING_C, 10000.0, 2000.0, 200.0, **floor(10000.0))),
    ("simple SRC m2", case(1, H400, RING_A, 10001.0, 2000.0, 200.0, src=1, drc=800.0, **floor(10000.0))),
    ("cantilever S m1", case(2, H400, RING_C, 3000.0, 1000.0, 200.0)),
    ("cantilever SRC m2", case(2, H400, RING_A, 2500.0, 800.0, 200.0, src=1, drc=800.0, **floor(8000.0, 4000.0))),
]


def cpp_row(name, c, r):
    secs = {id(H400): 0, id(H500): 1, id(H400E): 2}
    rings = {id(RING_C): 0, id(RING_A): 1}
    every = 1 if c.get("mpuse") else 0
    f = lambda v: txt(v)
    ins = [f'"{name}"', str(c["kind"]), str(secs[id(c["sec"])]), str(secs[id(c.get("endsec", c["sec"]))]),
           str(rings[id(c["ring"])]), f(c["Lo"]), f(c["Lh"]), f(c["E"]), f(c.get("Lt", 0.0)),
           str(c.get("joint", 0)), str(c.get("pin", 0)), str(c.get("src", 0)), f(c.get("drc", 0.0)),
           str(c.get("flooruse", 0)), f(c.get("P", 0.0)), f(c.get("Lw", 0.0)), str(every),
           "true" if c.get("soseika") else "false", str(c.get("webchk", 0)), str(c.get("lhmethod", 2))]
    if r["code"] == 13 and "lh" not in r:
        raise SystemExit(name + ": fault")
    outs = [str(r["code"]), str(r["ng2"]), f(r["lh"]), f(r["eallow"]), f(r["lh0"]), str(r["use1"]), f(r["from1"]),
            f(r["to1"]), str(r["use2"]), f(r["from2"]), f(r["to2"]), f'"{r["text"]}"', repr(r["W"]),
            repr(r["Muh"]), repr(r["Quh"]), repr(r["Mash"])]
    return "    {" + ", ".join(ins) + ",\n     " + ", ".join(outs) + "},"


if __name__ == "__main__":
    for name, c in CASES:
        print(cpp_row(name, c, Check(c).run()))

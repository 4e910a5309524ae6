#include "Din4131.h"

#include "Schaft.h"
#include "Speicherwert.h"
#include "Zahlentext.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kraftbeiwerte {

namespace {

using LD = long double;

// Decimal logarithm; a non-positive argument (only outside a case's range) is taken as the
// smallest positive number so the result stays finite.
LD lg(LD x) { return std::log10(std::max(x, LDBL_MIN)); }

// Logarithmic interpolation from y1 at x1 to y2 at x2, also used beyond [x1, x2].
LD logInterpol(LD x, LD x1, LD y1, LD x2, LD y2) { return y1 + (y2 - y1) * (lg(x) - lg(x1)) / (lg(x2) - lg(x1)); }

// One Reynolds-number curve of a square shaft of circular members: a plateau up to `bis`,
// a straight line in lg Re through two points up to and including the cut, then a rising
// branch from its own start value at the cut to `y6` at Re = 10⁶.
struct ReKurve {
  LD bis, plateau;
  LD xa, ya, xb, yb;  // falling line
  LD schnitt;
  LD start, y6;  // rising branch
};

LD kurve(const ReKurve& k, LD re) {
  if (re <= k.bis) return k.plateau;
  if (re <= k.schnitt) return logInterpol(re, k.xa, k.ya, k.xb, k.yb);
  return logInterpol(re, k.schnitt, k.start, 1e6L, k.y6);
}

// DIN V 4131: square shafts of circular members, by solidity band.
constexpr ReKurve kQuadratKreis0[] = {
    {2e5L, 1.825L, 2e5L, 1.825L, 2.5e5L, 0.875L, 2.4e5L, 0.875L, 1.35L},  // 0.2 ≤ φ < 0.3
    {2.1e5L, 1.6L, 2e5L, 1.825L, 2.5e5L, 0.875L, 2.4e5L, 0.925L, 1.40L},  // 0.3 ≤ φ < 0.5
    {2.2e5L, 1.4L, 2e5L, 1.825L, 2.5e5L, 0.875L, 2.5e5L, 0.875L, 1.20L},  // 0.5 ≤ φ ≤ 0.6
};
constexpr ReKurve kQuadratKreis45[] = {
    {2e5L, 2.0L, 2e5L, 2.0L, 2.4e5L, 1.1L, 2.3e5L, 1.275L, 1.625L},  // 0.2 ≤ φ < 0.4
    {2e5L, 1.9L, 2e5L, 2.0L, 2.5e5L, 1.1L, 2.4e5L, 1.1L, 1.425L},    // 0.4 ≤ φ ≤ 0.6
};

// Coefficient of the shaft for one direction; the branch limits of φ are compared as the
// Single it is stored as, so a solidity of exactly 0.6 lies inside its band.
LD beiwert(bool dreieck, bool kreis, int richtung, float phi, float Re) {
  const LD p = phi, re = Re;
  if (dreieck && !kreis) {
    // Triangular shaft, angular members.
    const LD y01 = richtung == 180 ? 2.7L : 3.0L;
    if (phi <= 0.5f) return logInterpol(p, 0.1L, y01, 0.5L, 1.7L);
    if (phi <= 0.8f) return 1.7L;
    return logInterpol(p, 0.8L, 1.7L, 1.0L, 1.9L);
  }
  if (dreieck) {
    // Triangular shaft, circular members: by Reynolds number only.
    if (richtung == 90) {
      if (re <= 2e5L) return 1.3L;
      if (re <= 3e5L) return logInterpol(re, 2e5L, 1.3L, 3e5L, 0.86L);
      return logInterpol(re, 3e5L, 0.86L, 1e6L, 0.98L);
    }
    if (re <= 2e5L) return 1.44L;
    if (re <= 2.3e5L) return logInterpol(re, 2e5L, 1.44L, 2.3e5L, 0.90L);
    return logInterpol(re, 2.3e5L, 0.90L, 1e6L, 1.05L);
  }
  if (!kreis) {
    // Square shaft, angular members.
    if (richtung == 45) {
      if (phi <= 0.5f) return logInterpol(p, 0.1L, 3.7L, 0.5L, 2.5L);
      if (phi <= 0.8f) return logInterpol(p, 0.5L, 2.5L, 0.8L, 2.0L);
      return logInterpol(p, 0.8L, 2.0L, 1.0L, 2.1L);
    }
    if (phi <= 0.8f) return logInterpol(p, 0.1L, 3.4L, 0.8L, 1.7L);
    return logInterpol(p, 0.8L, 1.7L, 1.0L, 1.9L);
  }
  // Square shaft, circular members.
  if (richtung == 45) return kurve(kQuadratKreis45[phi < 0.4f ? 0 : 1], re);
  return kurve(kQuadratKreis0[phi < 0.3f ? 0 : (phi < 0.5f ? 1 : 2)], re);
}

}  // namespace

long double BeiwertDIN4131(bool dreieck, bool kreis, int richtung, float phi, float Re) {
  return beiwert(dreieck, kreis, richtung, phi, Re);
}

Din4131Ergebnis Din4131(const Din4131Eingaben& e) {
  Din4131Ergebnis r;
  const Hauptwerte& h = e.h;
  const Anbauwerte& w = e.anbauten;
  const bool einzelantenne = h.antennenwahl == 0;

  // Largest ancillary area closing the shaft face, each taken as 0 when not present.
  const float flaechen[] = {
      h.leiter ? e.A_Leiter_quer : 0.0f,
      h.fahrstuhl ? e.A_Fahrstuhl : 0.0f,
      h.kabelschacht ? e.A_Kabelschacht1_quer : 0.0f,
      h.kabelschacht ? e.A_Kabelschacht1_laengs : 0.0f,
      h.kabelschacht && e.zweiterKabelschacht ? e.A_Kabelschacht2_quer : 0.0f,
      h.kabelschacht && e.zweiterKabelschacht ? e.A_Kabelschacht2_laengs : 0.0f,
      h.kabeltrasse ? e.A_Kabel_quer : 0.0f,
      einzelantenne ? e.A_Antenne : 0.0f,
  };
  const LD deltaA = *std::max_element(std::begin(flaechen), std::end(flaechen));

  // Solidity including the ancillaries, at most 1. Without an enclosed area the face counts
  // as closed when anything is in it, as empty otherwise.
  const LD A = e.Flaeche_Projiziert, Ac = e.Flaeche_Eingeschlossen;
  LD phiGes = 0;
  if (Ac != 0.0L) phiGes = (A + deltaA) / Ac;
  else phiGes = (A + deltaA) > 0.0L ? 1.0L : 0.0L;
  if (phiGes > 1.0L) phiGes = 1.0L;
  r.Voelligkeit_gesamt = AlsSingle(phiGes);

  // Reduction for the finite slenderness of the structure (DIN 1055-4).
  if (e.abminderung) {
    const Schlankheitsabminderung a =
        AbminderungSchlankheitDIN10554(e.Tragwerkslaenge, e.mittlereBreite, r.Voelligkeit_gesamt);
    r.Schlankheit_lambda = a.lambda;
    if (a.zuGering) r.meldungen.push_back(kSchlankheitZuGering);
    r.Abminderung_psi = AlsSingle(a.psi);
  } else {
    r.Abminderung_psi = 1.0f;
  }

  // Ancillary values across and along the shaft; the orientation "laengs" swaps the pair.
  auto paar = [&](int i, bool da, float quer, float laengs, bool querLiegend) {
    r.Anbauten_quer[i] = da ? (querLiegend ? quer : laengs) : 0.0f;
    r.Anbauten_laengs[i] = da ? (querLiegend ? laengs : quer) : 0.0f;
  };
  paar(0, h.leiter, w.cfA_Leiter_quer_DIN4131, w.cfA_Leiter_laengs_DIN4131, e.leiterQuer);
  paar(1, h.kabeltrasse, w.cfA_Kabel_quer_DIN4131, w.cfA_Kabel_laengs_DIN4131, e.kabelQuer);
  paar(2, h.fahrstuhl, w.cfA_Fahrstuhl_1_DIN4131, w.cfA_Fahrstuhl_1_DIN4131, true);
  paar(3, h.kabelschacht, w.cfA_Kabelschacht1_b_DIN4131, w.cfA_Kabelschacht1_d_DIN4131, true);
  paar(4, h.kabelschacht, w.cfA_Kabelschacht2_b_DIN4131, w.cfA_Kabelschacht2_d_DIN4131, true);
  paar(5, einzelantenne, w.cfA_Antenne_front_DIN4131, w.cfA_Antenne_seitlich_DIN4131, e.antenneQuer);
  LD sQuer = 0, sLaengs = 0, s45 = 0;
  for (std::size_t i = 0; i < r.Anbauten_quer.size(); ++i) {
    sQuer += r.Anbauten_quer[i];
    sLaengs += r.Anbauten_laengs[i];
    // Diagonal wind: the larger value of each pair, the lift shaft its own 45° value.
    if (i != 2) s45 += std::max(r.Anbauten_quer[i], r.Anbauten_laengs[i]);
  }
  if (h.fahrstuhl) s45 += w.cfA_Fahrstuhl_2_DIN4131;

  // Range of the solidity for the shaft's case.
  const float phi = e.Voelligkeit;
  const std::size_t vorher = r.meldungen.size();
  if (e.dreieck && !e.kreis) {
    if (phi < 0.1f || phi > 1.0f) r.meldungen.push_back(kDin4131DreieckKantig);
  } else if (e.dreieck) {
    if (phi < 0.2f || phi > 0.6f) {
      r.meldungen.push_back(kDin4131DreieckKreis);
      r.meldungen.push_back(kDin4131Bereich02bis06);
    }
  } else if (!e.kreis) {
    if (phi < 0.1f || phi > 1.0f) {
      r.meldungen.push_back(kDin4131QuadratKantig);
      r.meldungen.push_back(kDin4131Bereich01bis1);
    }
  } else if (phi < 0.2f || phi > 0.6f) {
    r.meldungen.push_back(kDin4131QuadratKreis);
  }
  r.gueltig = r.meldungen.size() == vorher;
  if (!r.gueltig) return r;

  // Value of one direction: c_f·ψ·A/l plus the reduced ancillaries, at most 2·b. Without a
  // panel height the area per metre is unbounded: the ceiling.
  const LD psi = r.Abminderung_psi, l = e.Gefachhoehe, zweiB = 2.0L * LD(e.Aussenmass);
  auto wert = [&](int richtung, LD summe) {
    if (l == 0.0L) return AlsSingle(zweiB);
    const LD c = beiwert(e.dreieck, e.kreis, richtung, phi, e.Reynolds_bS);
    return AlsSingle(std::min(c * psi * A / l + 0.8L * psi * summe, zweiB));
  };
  if (e.dreieck) {
    r.Richtungen_DIN4131 = {0, 90, 180};
    r.Beiwerte_DIN4131 = {wert(0, sQuer), wert(90, sLaengs), wert(180, sQuer)};
  } else {
    r.Richtungen_DIN4131 = {0, 45, 90};
    r.Beiwerte_DIN4131 = {wert(0, sQuer), wert(45, s45), wert(90, sLaengs)};
  }
  return r;
}

std::array<Gitterzelle, 4> Din4131Zellen(const Din4131Ergebnis& r, bool dreieck) {
  auto text = [](float v) { return wind::FormatKurz(wind::SingleAlsDezimal(v), 2); };
  const auto& b = r.Beiwerte_DIN4131;
  if (dreieck) {
    return {{{2, 2, text(b[0])}, {5, 47, " "}, {8, 92, text(b[1])}, {9, 182, text(b[2])}}};
  }
  return {{{2, 2, text(b[0])}, {5, 47, text(b[1])}, {8, 92, text(b[2])}, {9, 182, " "}}};
}

}  // namespace kraftbeiwerte

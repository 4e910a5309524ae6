#include "En1993.h"

#include "Speicherwert.h"
#include "Zahlentext.h"

#include <cmath>

namespace kraftbeiwerte {

namespace {

using LD = long double;

LD quadrat(LD x) { return x * x; }

// Width of a component of face width B, side width d and solidity ψ seen at the angle β:
// (B·|cos β| + d·|sin β|)·(ψ + (1 − ψ)·(1 − |cos β|)), written with B/|cos β| so the
// directions where |cos β| vanishes must be treated by the caller.
LD richtungsbreite(LD B, LD d, LD psi, int beta) {
  const LD c = std::fabs(CosGrad(beta)), s = std::fabs(SinGrad(beta)), t = std::fabs(TanGrad(beta));
  return (B / c + (d - B * t) * s) * (psi + (1.0L - psi) * (1.0L - c));
}

// Across the shaft (wind on the face the component lies in) or along it.
bool querSektor(int theta) { return theta <= 45 || (theta > 135 && theta <= 225) || theta > 315; }

// A ladder or cable route: its area and width for the wind direction θ.
struct Flaechenbreite {
  LD flaeche, breite;
};
Flaechenbreite gitterteil(LD B, LD d, LD psi, bool quer, LD l, int theta) {
  const bool flaechig = querSektor(theta) == quer;
  const LD flaeche = flaechig ? B * psi * l : d * l;
  LD breite = 0;
  if (quer) breite = (theta == 90 || theta == 270) ? d : richtungsbreite(B, d, psi, theta);
  else breite = (theta == 0 || theta == 180 || theta == 360) ? d : richtungsbreite(B, d, psi, theta - 90);
  return {flaeche, breite};
}

}  // namespace

long double K2EN1993(float phi) {
  if (phi < 0.0f || phi > 1.0f) return 0.0L;
  if (phi <= 0.2f || phi >= 0.8f) return 0.2L;
  if (phi <= 0.5f) return phi;
  return 1.0L - LD(phi);
}

long double RichtungsfaktorEN1993(bool dreieck, float phi, long double Af_A, long double Acm_A, int theta) {
  if (dreieck) return (1.0L - 0.1L * quadrat(SinGrad(1.5L * theta))) * Af_A + Acm_A;
  const LD K1 = 0.55L * Af_A + 0.8L * Acm_A;
  return 1.0L + K1 * K2EN1993(phi) * quadrat(SinGrad(2.0L * theta));
}

AnbautenEN Anbauten_1993(const En1993Eingaben& e, int theta) {
  const Hauptwerte& h = e.h;
  const AnbauGeometrie& g = e.g;
  const Anbauwerte& w = e.anbauten;
  const LD l = e.Gefachhoehe;
  std::array<LD, 6> flaeche{}, beitrag{};

  if (h.leiter) {
    const Flaechenbreite f = gitterteil(g.Leiter_B, g.Leiter_d, g.Leiter_phi, g.leiterQuer, l, theta);
    flaeche[0] = f.flaeche;
    beitrag[0] = LD(w.cf_Leiter_EN1993) * f.breite;
  }
  if (h.fahrstuhl) {
    const LD b = g.Fahrstuhl_b, psi = g.Fahrstuhl_phi;
    flaeche[1] = b * psi * l;
    // An open lift shaft is a square lattice shaft of its own: its diagonal factor.
    const LD faktor =
        g.Fahrstuhl_phi == 1.0f ? 1.0L : 1.0L + 0.55L * K2EN1993(g.Fahrstuhl_phi) * quadrat(SinGrad(2.0L * theta));
    beitrag[1] = LD(w.cf_Fahrstuhl_EN1993) * faktor * b * psi;
  }
  if (h.kabelschacht) {
    auto schacht = [&](std::size_t i, LD b, LD d, float cf) {
      flaeche[i] = (querSektor(theta) ? b : d) * l;
      const LD breite = (theta == 90 || theta == 270) ? d : richtungsbreite(b, d, 1.0L, theta);
      beitrag[i] = LD(cf) * breite;
    };
    schacht(2, g.b1, g.d1, w.cf_Kabelschacht_b_EN1993);
    if (g.zweiterKabelschacht) schacht(3, g.b2, g.d2, w.cf_Kabelschacht_d_EN1993);
  }
  if (h.kabeltrasse) {
    const Flaechenbreite f = gitterteil(g.Kabel_B, g.Kabel_d, g.Kabel_phi, g.kabelQuer, l, theta);
    flaeche[4] = f.flaeche;
    beitrag[4] = LD(w.cf_Kabel_EN1993) * f.breite;
  }
  if (h.antennenwahl == 0) {
    const LD b = g.Antenne_b;
    const LD front = g.antenneKreis ? kPiGrad * b * b / 4.0L * LD(g.Antenne_phi) : b * b * LD(g.Antenne_phi);
    const LD seite = b * LD(g.Antenne_t);
    const bool frontal = querSektor(theta) == g.antenneQuer;
    flaeche[5] = frontal ? front : seite;
    beitrag[5] = frontal ? w.cfA_Antenne_front_EN1993 : w.cfA_Antenne_seitlich_EN1993;
  }

  AnbautenEN r;
  LD summe = 0;
  for (std::size_t i = 0; i < flaeche.size(); ++i) {
    r.A_Anbau_EN[i] = AlsSingle(flaeche[i]);
    summe += r.A_Anbau_EN[i];
  }
  // Components that add little to the shaft's own area are partly shielded by it
  // (DIN EN 1993-3-1, Anhang B): factor 0.8; an antenna only when it is not wider than the shaft.
  const LD A = e.Flaeche_Projiziert, halbAc = 0.5L * LD(e.Flaeche_Eingeschlossen);
  const bool wenig = summe <= A;
  LD anbauten = 0;
  for (std::size_t i = 0; i < flaeche.size(); ++i) {
    bool mindern = wenig && r.A_Anbau_EN[i] <= halbAc;
    if (i == 5) mindern = mindern && LD(g.Antenne_b) <= 1.1L * LD(e.Aussenmass);
    anbauten += (mindern ? 0.8L : 1.0L) * beitrag[i];
  }
  r.Anbauten_EN = anbauten;
  return r;
}

En1993Ergebnis En1993(const En1993Eingaben& e) {
  En1993Ergebnis r;
  const LD A = e.Flaeche_Projiziert, l = e.Gefachhoehe, phi = e.Voelligkeit;
  // Without members (A = 0) or without a panel height the shaft's own term is left out:
  // both ratios A_f/A and A/l are undefined. The ancillaries still count.
  const bool schaft = A > 0.0L && l > 0.0L;
  const LD Af_A = schaft && !e.kreis ? 1.0L : 0.0L;
  const LD Acm_A = schaft && e.kreis ? 1.0L : 0.0L;

  // Overall force coefficient (DIN EN 1993-3-1, Anhang B).
  const LD C1 = e.dreieck ? 1.9L : 2.25L, C2 = e.dreieck ? 1.4L : 1.5L;
  const LD cf0f = 1.76L * C1 * (1.0L - C2 * phi + phi * phi);
  LD cf0c = 0;
  if (e.Reynolds_bmin <= 4e5f) {
    cf0c = C1 * (1.0L - C2 * phi) + (C1 + 0.875L) * phi * phi;
  } else {
    // Supercritical flow; a solidity above 1 (not a real lattice) takes the root of 0.
    cf0c = 1.9L - std::sqrt(std::fmax((1.0L - phi) * (2.8L - 1.14L * C1 + phi), 0.0L));
  }
  const LD cf0 = cf0f * Af_A + cf0c * Acm_A;
  const LD flaecheJeMeter = schaft ? A / l : 0.0L;

  for (int theta = 0; theta < kRichtungenVoll; ++theta) {
    const LD K = RichtungsfaktorEN1993(e.dreieck, e.Voelligkeit, Af_A, Acm_A, theta);
    const AnbautenEN an = Anbauten_1993(e, theta);
    r.Beiwerte_EN1993[static_cast<std::size_t>(theta)] = AlsSingle(K * cf0 * flaecheJeMeter + an.Anbauten_EN);
  }
  return r;
}

std::array<std::string, 361> Richtungszellen(const Richtungswerte& werte) {
  std::array<std::string, 361> zellen;
  for (std::size_t i = 0; i < werte.size(); ++i) zellen[i] = wind::FormatKurz(wind::SingleAlsDezimal(werte[i]), 2);
  return zellen;
}

}  // namespace kraftbeiwerte

#include "Zonenlasten.h"

#include "Beiwerte.h"
#include "Zahlentext.h"

#include <numbers>

namespace lastaro3d {

namespace {

using Ext = long double;

const char* const kMeldungVereinfacht =
    "Das Vereinfachte Verfahren ist nur bis zu einer Bauwerkshöhe von 25m zulässig. Die Berechnung "
    "erfolgt über das Allgemeine Verfahren";
const char* const kMeldungFlach = "Die Dachneigung beträgt weniger als 5°. Der Berechnung erfolgt als Flachdach.";
const char* const kMeldungSteil =
    "Die Dachneigung beträgt mehr die zulässigen 75°. Der Berechnung erfolgt mit einer maximalen Neigung von 75°.";
const char* const kMeldungOeffnungen =
    "Der eingegebene Öffnungsanteil ist in allen Außenwänden kleiner als 1%. Insofern der Öffnungsanteil über "
    "die Fläche gleichmäßig verteilt ist, ist eine Berücksichtigung des Innendrucks nicht erforderlich.";

// Eaves kind of a flat roof: the kind accepted in the dialog while the box is checked. A kind
// whose defining value is not positive (the dialog refused it, the box was checked again and
// the dialog closed by its frame) is no special eaves: sharp eaves, the largest suctions.
Traufart eavesKind(const Lasteingaben& e) {
  if (!e.attikaHaken) return Traufart::scharfkantig;
  switch (e.traufart) {
    case Traufart::Attika:
      if (e.Wandhoehe > 0.0f && e.Attikahoehe > 0.0f) return Traufart::Attika;
      break;
    case Traufart::abgerundet:
      if (e.RT_Radius > 0.0f) return Traufart::abgerundet;
      break;
    case Traufart::abgeschraegt:
      if (e.ST_Winkel > 0.0f) return Traufart::abgeschraegt;
      break;
    case Traufart::scharfkantig: break;
  }
  return Traufart::scharfkantig;
}

void flachdachTraufe(Lasteingaben& e) {
  e.Attika = eavesKind(e);
  e.Hoehe2 = 1000.0f;
}

// Zone layout of one direction: e = min(2h, b), zones A, B, C along the side walls.
void zonen(Richtungswerte& r, float h) {
  const Ext b = r.Breite, d = r.Tiefe;
  r.e = 2.0L * h < b ? wind::Single(2.0L * h) : r.Breite;
  r.hd = wind::Single(h / d);
  r.ed = wind::Single(r.e / d);
  const Ext e = r.e;
  if (r.ed >= 5.0f) {
    r.LaengeA = r.Tiefe;
    r.LaengeB = r.LaengeC = 0.0f;
  } else if (r.ed >= 1.0f) {
    r.LaengeA = wind::Single(e / 5.0L);
    r.LaengeB = wind::Single(d - e / 5.0L);
    r.LaengeC = 0.0f;
  } else {
    r.LaengeA = wind::Single(e / 5.0L);
    r.LaengeB = wind::Single(4.0L * e / 5.0L);
    r.LaengeC = wind::Single(d - e);
  }
}

// Height strips of one direction (DIN 1055-4, Bild 3): the lowest strip up to b, the top
// strip from h - b, the middle part in equal strips.
void streifen(Richtungswerte& r, float h, bool vereinfacht) {
  const float b = r.Breite;
  r.Streifen = vereinfacht ? 1 : Streifenzahl(h, b);
  r.ze.fill(0.0f);
  r.hStr.fill(0.0f);
  if (r.Streifen == 1) {
    r.ze[0] = r.hStr[0] = h;
    return;
  }
  r.ze[0] = r.hStr[0] = b;
  r.ze[1] = h;
  if (r.Streifen == 2) {
    r.hStr[1] = wind::Single(static_cast<Ext>(h) - b);
    return;
  }
  r.hStr[1] = b;
  const int n = r.Streifen - 2;
  const float m = wind::Single((static_cast<Ext>(h) - 2.0L * b) / n);
  for (int k = 3; k <= r.Streifen; ++k) {
    r.ze[k - 1] = wind::Single(b + (k - 2) * static_cast<Ext>(m));
    r.hStr[k - 1] = m;
  }
}

float produkt(float c, float q) { return wind::Single(static_cast<Ext>(c) * q); }

// A ratio of the eaves; without a positive reference there is none (column 0, sharp edge).
float verhaeltnis(float a, float b) { return b > 0.0f ? wind::Single(static_cast<Ext>(a) / b) : 0.0f; }

}  // namespace

int Streifenzahl(float h, float b) {
  const Ext hh = h, bb = b;
  if (hh >= 3.0L * bb) return 7;
  if (hh >= 2.5L * bb) return 5;
  if (hh >= 2.25L * bb) return 4;
  if (hh > 2.0L * bb) return 3;
  if (hh > bb) return 2;
  return 1;
}

Korrekturen Korrigieren(Lasteingaben& e) {
  Korrekturen k;
  // The eaves kind belongs to the flat roof; a duo-pitch roof has none, whatever an earlier
  // calculation of a flat roof used.
  if (!e.satteldach) flachdachTraufe(e);
  else e.Attika = Traufart::scharfkantig;
  if (e.wahl.verfahren == Verfahren::Solari) e.Area = 1.0f;
  if (!e.oeffnungen) e.OefGw1 = e.OefGw2 = e.OefTw1 = e.OefTw2 = 0.0f;
  if (e.wahl.verfahren == Verfahren::Vereinfacht && e.Hoehe1 > 25.0f) {
    k.meldungen.emplace_back(kMeldungVereinfacht);
    e.wahl.verfahren = Verfahren::Allgemein;
    k.allgemeinesVerfahren = true;
  }
  if (e.satteldach) {
    if (e.alphaGrad < 5.0f) {
      k.meldungen.emplace_back(kMeldungFlach);
      e.satteldach = false;
      flachdachTraufe(e);
      k.flachdach = true;
    } else if (e.alphaGrad > 75.0f) {
      k.meldungen.emplace_back(kMeldungSteil);
      e.alphaGrad = 75.0f;
      k.neigungGekappt = true;
    }
  }
  return k;
}

Zonenlasten Berechnen(const Lasteingaben& e, Eingabemodell m) {
  Zonenlasten r;
  r.eingaben = e;
  m.Breite = e.Breite;
  m.Laenge = e.Laenge;
  m.Hoehe1 = e.Hoehe1;
  m.Hoehe2 = e.Hoehe2;
  m.alpha = wind::Single(e.alphaGrad / 180.0L * std::numbers::pi_v<Ext>);
  m.Area = e.Area;
  m.Attika = e.Attika;
  // q_p at height z for wind in direction `richtung`, with the decay factor of the face; the
  // Solari method takes the crosswind width of that direction. Without a method the last
  // value stays.
  auto q = [&](float z, Richtung richtung, float C_Abkl) {
    if (e.wahl.verfahren == Verfahren::keins) return m.qp;
    const float breite = richtung == Richtung::W1 ? e.Breite : e.Laenge;
    m.qp = Ber_q(e.wahl, m.qref, m.GK, z, {breite, e.Hoehe1, C_Abkl}).qp;
    return m.qp;
  };
  Beiwertlage lage{e.Area, e.Attika, Richtung::W1, e.satteldach};

  r.W1.Breite = e.Breite;
  r.W1.Tiefe = e.Laenge;
  r.W2.Breite = e.Laenge;
  r.W2.Tiefe = e.Breite;
  const bool vereinfacht = e.wahl.verfahren == Verfahren::Vereinfacht;
  for (Richtungswerte* w : {&r.W1, &r.W2}) {
    zonen(*w, e.Hoehe1);
    streifen(*w, e.Hoehe1, vereinfacht);
  }

  // Walls: D windward, E leeward, A to C on the side walls; every strip (also those beyond
  // the count, at z_e = 0).
  const float abkling[5] = {e.C_AbklSeite, e.C_AbklSeite, e.C_AbklSeite, e.C_AbklVorne, e.C_AbklHinten};
  static constexpr int kStreifenfolge[7] = {1, 3, 4, 5, 6, 7, 2};
  for (Richtung richtung : {Richtung::W1, Richtung::W2}) {
    Richtungswerte& w = richtung == Richtung::W1 ? r.W1 : r.W2;
    lage.richtung = richtung;
    for (int zone = 0; zone < 5; ++zone) {
      const float c = C_Wand(kWandzonen[zone], w.hd, lage);
      for (int k : kStreifenfolge) w.w[zone][k - 1] = produkt(c, q(w.ze[k - 1], richtung, abkling[zone]));
    }
  }

  // Roof: one q_p at the building height; the flat roof has no pressure variants of F, G, H
  // and no zone J.
  if (e.satteldach) {
    r.ZusatzDach = e.alphaGrad;
  } else if (e.Attika == Traufart::Attika) {
    r.ZusatzDach = verhaeltnis(e.Attikahoehe, e.Wandhoehe);
  } else if (e.Attika == Traufart::abgerundet) {
    r.ZusatzDach = verhaeltnis(e.RT_Radius, e.Hoehe1);
  } else if (e.Attika == Traufart::abgeschraegt) {
    r.ZusatzDach = e.ST_Winkel;
  }
  static constexpr bool kFlachdachzone[10] = {true, false, true, false, true, false, true, true, false, false};
  for (Richtung richtung : {Richtung::W1, Richtung::W2}) {
    Richtungswerte& w = richtung == Richtung::W1 ? r.W1 : r.W2;
    lage.richtung = richtung;
    for (int zone = 0; zone < 10; ++zone) {
      if (!e.satteldach && !kFlachdachzone[zone]) continue;
      w.wDach[zone] = produkt(C_Dach(kDachzonen[zone], r.ZusatzDach, lage), q(e.Hoehe1, richtung, e.C_AbklDach));
    }
  }

  // Internal pressure at the building height, for wind onto each wall in turn (the roof's
  // decay factor). Each wall's 1 % is taken in Single like the openings it is compared with.
  const float T = wind::Single(static_cast<Ext>(e.OefGw1) + e.OefGw2 + e.OefTw1 + e.OefTw2);
  const float prozentGiebel = wind::Single(0.01L * e.Breite * e.Hoehe1);
  const float prozentTraufe = wind::Single(0.01L * e.Laenge * e.Hoehe1);
  if (e.oeffnungen && prozentGiebel > e.OefGw1 && prozentGiebel > e.OefGw2 && prozentTraufe > e.OefTw1 &&
      prozentTraufe > e.OefTw2) {
    r.oeffnungenUnter1Prozent = true;
    r.meldungen.emplace_back(kMeldungOeffnungen);
  } else if (e.oeffnungen && T > 0.0f) {
    const float luv[4] = {e.OefGw1, e.OefGw2, e.OefTw1, e.OefTw2};
    for (int wand = 0; wand < 4; ++wand) {
      const Richtung richtung = wand < 2 ? Richtung::W1 : Richtung::W2;
      r.Innendruck[wand][0] = produkt(Innendruck(luv[wand], T, Vorzeichen::plus), q(e.Hoehe1, richtung, e.C_AbklDach));
      r.Innendruck[wand][1] = produkt(Innendruck(luv[wand], T, Vorzeichen::minus), q(e.Hoehe1, richtung, e.C_AbklDach));
    }
  }
  // The model keeps the last q_p: at the building height, wind onto the eaves wall.
  r.modell = m;
  return r;
}

Zonenlasten Lastberechnung(Lasteingaben e, const Eingabemodell& modell) {
  Korrekturen k = Korrigieren(e);
  Zonenlasten r = Berechnen(e, modell);
  r.meldungen.insert(r.meldungen.begin(), k.meldungen.begin(), k.meldungen.end());
  return r;
}

std::string Innendrucktext(const std::array<float, 2>& w) {
  std::string text = "+";
  text += wind::Format(w[0], 3, 2);
  text += " / ";
  text += wind::Format(w[1], 3, 2);
  return text;
}

}  // namespace lastaro3d

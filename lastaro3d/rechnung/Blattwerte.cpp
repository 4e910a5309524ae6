#include "Blattwerte.h"

#include "Beiwerte.h"
#include "Boeendruck.h"
#include "Zahlentext.h"

namespace lastaro3d {

namespace {

using Ext = long double;

// q_p as the calculation takes it: the Solari method with the crosswind width of the
// direction and the decay factor of the face.
float qp(const Zonenlasten& z, float hoehe, Richtung richtung, float C_Abkl) {
  const Lasteingaben& e = z.eingaben;
  if (e.wahl.verfahren == Verfahren::keins) return 0.0f;
  const float breite = richtung == Richtung::W1 ? e.Breite : e.Laenge;
  return Ber_q(e.wahl, z.modell.qref, z.modell.GK, hoehe, {breite, e.Hoehe1, C_Abkl}).qp;
}

Richtungsbeiwerte richtung(const Zonenlasten& z, Richtung r) {
  const Lasteingaben& e = z.eingaben;
  const Richtungswerte& w = r == Richtung::W1 ? z.W1 : z.W2;
  Richtungsbeiwerte b;
  Beiwertlage lage{e.Area, e.Attika, r, e.satteldach};
  const float abkling[5] = {e.C_AbklSeite, e.C_AbklSeite, e.C_AbklSeite, e.C_AbklVorne, e.C_AbklHinten};
  for (int zone = 0; zone < 5; ++zone) {
    b.cpe[zone] = C_Wand(kWandzonen[zone], w.hd, lage);
    for (int k = 0; k < 7; ++k) b.qpZone[zone][k] = w.ze[k] > 0.0f ? qp(z, w.ze[k], r, abkling[zone]) : 0.0f;
  }
  b.qp = b.qpZone[0];
  b.qpDach = qp(z, e.Hoehe1, r, e.C_AbklDach);
  for (int zone = 0; zone < 10; ++zone) {
    if (!Dachzone(z, r, zone)) continue;
    b.cpeDach[zone] = C_Dach(kDachzonen[zone], z.ZusatzDach, lage);
    Beiwertlage l10 = lage, l1 = lage;
    l10.Area = 10.0f;
    l1.Area = 1.0f;
    b.cpe10[zone] = C_Dach(kDachzonen[zone], z.ZusatzDach, l10);
    b.cpe1[zone] = C_Dach(kDachzonen[zone], z.ZusatzDach, l1);
  }
  return b;
}

}  // namespace

bool Dachzone(const Zonenlasten& z, Richtung richtung, int zone) {
  if (zone < 0 || zone >= 10) return false;
  if (z.eingaben.satteldach && richtung == Richtung::W2) return true;
  static constexpr bool kFuenf[10] = {true, false, true, false, true, false, true, true, false, false};
  return kFuenf[zone];
}

Blattwerte Beiwerte(const Zonenlasten& z) {
  Blattwerte b;
  b.W1 = richtung(z, Richtung::W1);
  b.W2 = richtung(z, Richtung::W2);
  const Lasteingaben& e = z.eingaben;
  const float T = wind::Single(static_cast<Ext>(e.OefGw1) + e.OefGw2 + e.OefTw1 + e.OefTw2);
  if (e.oeffnungen && !z.oeffnungenUnter1Prozent && T > 0.0f) {
    const float luv[4] = {e.OefGw1, e.OefGw2, e.OefTw1, e.OefTw2};
    for (int wand = 0; wand < 4; ++wand) {
      Innendruckbeiwerte& i = b.innen[wand];
      // DIN 1055-4, 12.1.8: μ = (openings not on the windward side) / (all openings).
      i.mu = wind::Single((static_cast<Ext>(T) - luv[wand]) / T);
      i.cpiPlus = Innendruck(luv[wand], T, Vorzeichen::plus);
      i.cpiMinus = Innendruck(luv[wand], T, Vorzeichen::minus);
      i.qp = qp(z, e.Hoehe1, wand < 2 ? Richtung::W1 : Richtung::W2, e.C_AbklDach);
    }
  }
  return b;
}

}  // namespace lastaro3d

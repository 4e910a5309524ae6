// One evaluation of Kraftbeiwerte's core as a repaint runs it: the five ancillary
// computations, the shaft's areas and Reynolds numbers, DIN V 4131, DIN EN 1993-3-1 and
// ESDU 81028 over 361 directions, and the cell texts of the three directional columns.
#include "Din4131.h"
#include "En1993.h"
#include "Esdu.h"
#include "Schaft.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kraftbeiwerte;

// Start-up values, every ancillary ticked and a single antenna; arg 1: circular members.
void BM_Auswertung(benchmark::State& state) {
  const bool kreis = state.range(0) != 0;
  Hauptwerte h;
  h.antennenwahl = 0;
  AnbauGeometrie g;
  g.Leiter_B = 0.4f;
  g.Leiter_d = 0.05f;
  g.Fahrstuhl_b = 0.9f;
  g.Fahrstuhl_phi = 1.0f;
  g.b1 = 0.2f;
  g.d1 = 1.0f;
  g.b2 = 0.6f;
  g.d2 = 0.2f;
  g.zweiterKabelschacht = true;
  g.Kabel_d = 0.051f;
  g.Antenne_b = 1.1f;
  g.Antenne_phi = 0.4f;
  g.Antenne_t = 0.2f;
  SchaftEingaben se;
  se.Stielbreite = 0.2f;
  se.Diagonalenbreite = 0.08f;
  se.Horizontalenbreite = 0.1f;
  se.Aussenmass = 3.0f;
  se.Gefachhoehe = 5.0f;

  for (auto _ : state) {
    Anbauwerte w;
    const LeiterAnzeige l = Leiter(h, {}, w);
    const FahrstuhlAnzeige f = Fahrstuhl(h, {}, w);
    const KabelschachtAnzeige ks = Kabelschacht(h, {0.2f, 1.0f, 0.6f, 0.2f, true}, w);
    const KabelAnzeige k = Kabel(h, {}, w);
    const AntennenAnzeige a = Antenne(h, {}, w);
    g.Leiter_phi = l.phi;
    g.Kabel_B = k.B;
    g.Kabel_phi = k.phi;
    g.A_Leiter_quer = static_cast<float>(l.Ansichtsflaeche);
    g.A_Kabel_quer = static_cast<float>(k.Ansichtsflaeche);
    g.A_Antenne = static_cast<float>(a.Ansichtsflaeche);
    se.antennenflaeche = g.A_Antenne;

    const SchaftFlaechen s = Flaeche_Voelligkeit_Schaft(se);
    const Reynoldswerte re = Reynoldszahlen(h.q, h.rho, se.Stielbreite, se.Diagonalenbreite, se.Horizontalenbreite);

    Din4131Eingaben d;
    d.Voelligkeit = s.Voelligkeit;
    d.Flaeche_Projiziert = s.Flaeche_Projiziert;
    d.Flaeche_Eingeschlossen = s.Flaeche_Eingeschlossen;
    d.Aussenmass = se.Aussenmass;
    d.Gefachhoehe = se.Gefachhoehe;
    d.Reynolds_bS = re.Reynolds_bS;
    d.kreis = kreis;
    d.Tragwerkslaenge = 300.0f;
    d.mittlereBreite = 3.0f;
    d.h = h;
    d.zweiterKabelschacht = true;
    d.A_Leiter_quer = g.A_Leiter_quer;
    d.A_Fahrstuhl = static_cast<float>(f.Ansichtsflaeche);
    d.A_Kabelschacht1_quer = static_cast<float>(ks.quer1);
    d.A_Kabelschacht1_laengs = static_cast<float>(ks.laengs1);
    d.A_Kabelschacht2_quer = static_cast<float>(ks.quer2);
    d.A_Kabelschacht2_laengs = static_cast<float>(ks.laengs2);
    d.A_Kabel_quer = g.A_Kabel_quer;
    d.A_Antenne = g.A_Antenne;
    d.anbauten = w;
    benchmark::DoNotOptimize(Din4131(d));

    En1993Eingaben en;
    en.Voelligkeit = s.Voelligkeit;
    en.Flaeche_Projiziert = s.Flaeche_Projiziert;
    en.Flaeche_Eingeschlossen = s.Flaeche_Eingeschlossen;
    en.Aussenmass = se.Aussenmass;
    en.Gefachhoehe = se.Gefachhoehe;
    en.Reynolds_bmin = re.Reynolds_bmin;
    en.kreis = kreis;
    en.h = h;
    en.g = g;
    en.anbauten = w;
    const En1993Ergebnis ren = En1993(en);

    EsduEingaben es;
    es.Voelligkeit = s.Voelligkeit;
    es.Flaeche_Projiziert = s.Flaeche_Projiziert;
    es.Gefachhoehe = se.Gefachhoehe;
    es.Aussenmass = se.Aussenmass;
    es.Stielbreite = se.Stielbreite;
    es.Diagonalenbreite = se.Diagonalenbreite;
    es.Reynolds_bS = re.Reynolds_bS;
    es.Rauigkeit_k = 1.0f;
    es.kreis = kreis;
    es.h = h;
    es.g = g;
    es.anbauten = w;
    const EsduErgebnis res = Esdu(es);

    benchmark::DoNotOptimize(Richtungszellen(ren.Beiwerte_EN1993));
    benchmark::DoNotOptimize(Richtungszellen(res.Beiwerte_ESDU_W));
    benchmark::DoNotOptimize(Richtungszellen(res.Beiwerte_ESDU_Q));
  }
}
// 0 angular members, 1 circular members
BENCHMARK(BM_Auswertung)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

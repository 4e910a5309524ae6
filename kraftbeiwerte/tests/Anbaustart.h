#pragma once
// Test helpers shared by the directional methods' tests: a relative comparison and the
// ancillaries at the start-up values of their form, every one ticked, with a single antenna
// (the five computations fill the coefficients, the geometry is what the form shows).

#include "En1993.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kraftbeiwerte::test {

inline void Nahe(long double ist, double soll, const std::string& was) {
  EXPECT_NEAR(static_cast<double>(ist), soll, 2e-5 * std::max(1.0, std::abs(soll))) << was;
}

struct Anbaustart {
  Hauptwerte h;
  Anbauwerte anbauten;
  AnbauGeometrie g;
};

inline Anbaustart AnbautenBeimStart() {
  Anbaustart s;
  s.h.antennenwahl = 0;
  const LeiterAnzeige l = Leiter(s.h, {}, s.anbauten);
  Fahrstuhl(s.h, {}, s.anbauten);
  Kabelschacht(s.h, {}, s.anbauten);
  const KabelAnzeige k = Kabel(s.h, {}, s.anbauten);
  const AntennenAnzeige a = Antenne(s.h, {}, s.anbauten);
  AnbauGeometrie& g = s.g;
  g.Leiter_B = 0.4f;
  g.Leiter_d = 0.05f;
  g.Leiter_phi = l.phi;
  g.Fahrstuhl_b = 0.9f;
  g.Fahrstuhl_phi = 1.0f;
  g.b1 = 0.2f;
  g.d1 = 1.0f;
  g.b2 = 0.6f;
  g.d2 = 0.2f;
  g.Kabel_B = k.B;
  g.Kabel_d = 0.051f;
  g.Kabel_phi = k.phi;
  g.Antenne_b = 1.1f;
  g.Antenne_phi = 0.4f;
  g.Antenne_t = 0.2f;
  g.A_Leiter_quer = static_cast<float>(l.Ansichtsflaeche);
  g.A_Kabel_quer = static_cast<float>(k.Ansichtsflaeche);
  g.A_Antenne = static_cast<float>(a.Ansichtsflaeche);
  return s;
}

// The inputs `e` of a directional method with every ancillary as AnbautenBeimStart gives it.
template <class Eingaben>
Eingaben MitAnbauten(Eingaben e) {
  const Anbaustart a = AnbautenBeimStart();
  e.h = a.h;
  e.anbauten = a.anbauten;
  e.g = a.g;
  return e;
}

}  // namespace kraftbeiwerte::test

#pragma once
// Wind loads of a building, DIN 1055-4: zone layout of the walls (zone parameter e, zones
// A to E), height strips of tall buildings, the pressures w = c_pe · q_p(z_e) of every wall
// zone and strip and of every roof zone for both wind directions, and the internal pressure.

#include "Boeendruck.h"
#include "Eingabemodell.h"

#include <array>
#include <string>
#include <vector>

namespace lastaro3d {

// The inputs of one calculation as the form holds them.
struct Lasteingaben {
  Profilwahl wahl;
  bool satteldach = false;
  // Eaves of a flat roof: the check box, the kind last accepted in the eaves dialog and its
  // values, and the kind the calculation uses (set by the corrections).
  bool attikaHaken = false;
  Traufart traufart = Traufart::scharfkantig;  // sharp: none accepted yet
  float Wandhoehe = 0.0f, Attikahoehe = 0.0f, RT_Radius = 0.0f, ST_Winkel = 0.0f;
  Traufart Attika = Traufart::scharfkantig;
  float Breite = 20.0f, Laenge = 30.0f, Hoehe1 = 12.0f, Hoehe2 = 10.5f, alphaGrad = 5.0f;
  bool oeffnungen = false;  // opening areas entered ("Eingabe der Öffnungsflächen")
  float OefGw1 = 0.0f, OefGw2 = 0.0f, OefTw1 = 0.0f, OefTw2 = 0.0f;
  float Area = 10.0f;
  // Decay factors of the Solari method: windward, leeward and side walls, roof.
  float C_AbklVorne = 4.5f, C_AbklHinten = 4.5f, C_AbklSeite = 4.5f, C_AbklDach = 4.5f;
  bool operator==(const Lasteingaben&) const = default;
};

// Corrections of the inputs before a calculation, with the messages that announce them.
struct Korrekturen {
  bool allgemeinesVerfahren = false;  // simplified method above 25 m: general method instead
  bool flachdach = false;             // pitch below 5°: calculated as a flat roof
  bool neigungGekappt = false;        // pitch above 75°: 75° for this calculation
  std::vector<std::string> meldungen;
};

// Values of one wind direction. Strip k (1 lowest, 2 top, 3… the middle strips from the
// bottom) is index k-1; strips beyond the count are 0.
struct Richtungswerte {
  float Breite = 0.0f, Tiefe = 0.0f;  // crosswind width b and depth d
  float e = 0.0f, hd = 0.0f, ed = 0.0f;
  float LaengeA = 0.0f, LaengeB = 0.0f, LaengeC = 0.0f;  // side-wall zones from the windward edge
  int Streifen = 1;
  std::array<float, 7> ze{}, hStr{};
  std::array<std::array<float, 7>, 5> w{};  // zones A … E, each by strip
  std::array<float, 10> wDach{};            // in the order of kDachzonen
};

inline constexpr const char* kWandzonen[5] = {"A", "B", "C", "D", "E"};
inline constexpr const char* kDachzonen[10] = {"F-", "F+", "G-", "G+", "H-", "H+", "I-", "I+", "J-", "J+"};

struct Zonenlasten {
  Lasteingaben eingaben;  // after the corrections, as calculated
  float ZusatzDach = 0.0f;
  Richtungswerte W1, W2;  // wind onto the face of width B, onto the face of width L
  // Internal pressure [kN/m²] for wind onto the front, rear, right and left wall: +, −.
  std::array<std::array<float, 2>, 4> Innendruck{};
  bool oeffnungenUnter1Prozent = false;  // every opening below 1 % of its wall
  std::vector<std::string> meldungen;
  Eingabemodell modell;  // the model after the calculation: building values, q_p at the building height
};

// Applies the corrections to the inputs: flat-roof eaves and eaves height, area 1 m² for the
// Solari method, no openings, general method above 25 m, pitch below 5° or above 75°.
Korrekturen Korrigieren(Lasteingaben& e);

// Calculates corrected inputs. `modell` supplies q_ref, the terrain code and the site.
Zonenlasten Berechnen(const Lasteingaben& e, Eingabemodell modell);

// Corrections and calculation in one, the messages of both in order.
Zonenlasten Lastberechnung(Lasteingaben e, const Eingabemodell& modell);

// "+w+ / w−" as the internal pressure is written on the result page.
std::string Innendrucktext(const std::array<float, 2>& w);

// The strips of a face of crosswind width b on a building of height h.
int Streifenzahl(float h, float b);

}  // namespace lastaro3d

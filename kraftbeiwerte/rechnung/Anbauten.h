#pragma once
// Ancillary components of a lattice shaft panel (ladder, lift shaft, cable shafts, cable
// route, antenna): their areas and the force coefficients that the three design methods
// (DIN V 4131:2008-09, DIN EN 1993-3-1:2007-02, ESDU 81028) add to the shaft's own.
//
// Every entered and computed number is stored as Single (float); the arithmetic in between
// runs in long double. Each computation writes only the results of the ticked methods and
// components into an `Anbauwerte`; the others keep what they held.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kraftbeiwerte {

// Values of the main window read each time a computation runs.
struct Hauptwerte {
  float Aussenmass = 3.0f;   // outer dimension b_A of the shaft [m]
  float Gefachhoehe = 5.0f;  // panel height l [m]
  float q = 1.4f;            // gust velocity pressure [kN/m²]
  float rho = 1.25f;         // air density [kg/m³]
  bool din4131 = true, en1993 = true, esdu = true;                                // method boxes
  bool leiter = true, fahrstuhl = true, kabelschacht = true, kabeltrasse = true;  // component boxes
  int antennenwahl = 2;          // 0 "Einzelantenne", 1 "Flächenantennen", 2 "ohne Antenne"
  bool unsicherheitenJa = true;  // ESDU uncertainties considered ("Ja")
};

// The results of the ancillaries, all 0 at program start. m²/m: force coefficient times width.
struct Anbauwerte {
  float cfA_Leiter_quer_DIN4131 = 0;
  float cfA_Leiter_laengs_DIN4131 = 0;
  float cfA_Fahrstuhl_1_DIN4131 = 0;
  float cfA_Fahrstuhl_2_DIN4131 = 0;
  float cfA_Kabelschacht1_b_DIN4131 = 0;
  float cfA_Kabelschacht1_d_DIN4131 = 0;
  float cfA_Kabelschacht2_b_DIN4131 = 0;
  float cfA_Kabelschacht2_d_DIN4131 = 0;
  float cfA_Kabel_quer_DIN4131 = 0;
  float cfA_Kabel_laengs_DIN4131 = 0;
  float cfA_Antenne_front_DIN4131 = 0;
  float cfA_Antenne_seitlich_DIN4131 = 0;
  float cfA_Antenne_front_EN1993 = 0;
  float cfA_Antenne_seitlich_EN1993 = 0;
  float cf_Leiter_EN1993 = 0;
  float cf_Fahrstuhl_EN1993 = 0;
  float cf_Kabelschacht_b_EN1993 = 0;
  float cf_Kabelschacht_d_EN1993 = 0;
  float cf_Kabel_EN1993 = 0;
  float cf_Leiter_ESDU = 0;
  float cf_Fahrstuhl_ESDU = 0;
  float cf_Kabelschacht_b_ESDU = 0;
  float cf_Kabelschacht_d_ESDU = 0;
  float cf_Kabel_ESDU = 0;
  float cf_Antenne_ESDU = 0;
  float A_Leiter = 0;  // projected area of the ladder per metre of shaft [m²/m]
};

// The 25 results by name in the order above, then "A_Leiter".
std::vector<std::pair<const char*, float>> AnbauwerteListe(const Anbauwerte& w);

// Messages of the computations and of the field checks.
inline constexpr const char* kLeiterVoelligkeit =
    "Die Völligkeit der Steigleiter ist größer als 1! Bitte Parameter der Steigleiter anpassen.";
inline constexpr const char* kFahrstuhlVoelligkeit =
    "Kraftbeiwerte für den Fahrstuhlschacht nach DIN V 4131 sind nur für einen Völligkeitsgrad "
    "größer 0.1 definiert. Bitte Fahrstuhlschachtparameter anpassen.";
inline constexpr const char* kFahrstuhlRadius =
    "Bei einer Völligkeit kleiner als 1 kann keine Abrundung des Fahrstuhlschachtes "
    "berücksichtigt werden.";
inline constexpr const char* kBreiteAnbauteil =
    "Das Breite des Anbauteils muss kleiner sein als die Außenabmessung des Schaftes.";
inline constexpr const char* kStielbreite = "Die Stielbreite muss kleiner sein als die Gesamtbreite der Leiter.";
inline constexpr const char* kSprossenhoehe = "Die Sprossenhöhe muss kleiner sein als die Sprossenbreite.";
inline constexpr const char* kMindestKabelschacht = "Das Mindestabmessung des Kabelschachtes beträgt 10 mm.";
inline constexpr const char* kVoelligkeitFahrstuhl = "Die Völligkeit kann nicht mehr als 1.0 betragen.";
inline constexpr const char* kKabeldurchmesser = "Der Kabeldurchmesser muss größer als 1 mm sein.";
inline constexpr const char* kKabelzwischenraum = "Der Kabelzwischenraum muss größer als 1 mm sein.";
inline constexpr const char* kKabelrauigkeit = "Die Kabelrauigkeit muss mindestens 0.1 mm betragen.";
inline constexpr const char* kAntennenvoelligkeit = "Die Antennenvölligkeit muss mindestens 1% betragen.";
inline constexpr const char* kAntennenbreite = "Die Antennenbreite muss mindestens 1 mm betragen.";
inline constexpr const char* kAntennentiefe = "Die Antennentiefe muss mindestens 1 mm betragen.";
inline constexpr const char* kKraftbeiwert = "Der Kraftbeiwert muss größer als 0.01 sein.";

// Basic force coefficient c0 of a rectangular section for the side ratio x = d/b,
// interpolated logarithmically between (0.2; 2.0), (0.7; 2.4), (5; 1.0), (10; 0.9)
// (DIN 1055-4, rectangular sections).
long double GrundkraftbeiwertRechteckDIN10554(float x);

// Shielding factor η of a member in the wake of another, from the ratio λ of clear spacing
// to member width (step table with strict lower bounds).
float Abschattungsfaktor(float lambda);

// Force coefficient of a plane lattice of flat members for the solidity φ
// (DIN EN 1993-3-1, Anhang B).
long double cEN(float phi);

// --- the five computations ---------------------------------------------------------------

struct LeiterEingaben {
  float B = 0.40f;  // total width [m]
  float L = 0.25f;  // rung spacing [m]
  float s = 0.05f;  // stile width [m]
  float d = 0.05f;  // rung width [m]
};
struct LeiterAnzeige {
  float phi = 0;                   // solidity, limited to 1 (Edit4)
  long double Ansichtsflaeche = 0;  // B·φ·l (Edit24)
  std::vector<std::string> meldungen;
};
LeiterAnzeige Leiter(const Hauptwerte& h, const LeiterEingaben& e, Anbauwerte& w);

struct FahrstuhlEingaben {
  float b = 0.9f;    // width [m]
  float r = 0.0f;    // corner radius [m]
  float phi = 1.0f;  // solidity of the walls
};
struct FahrstuhlAnzeige {
  long double Ansichtsflaeche = 0;  // b·φ·l (Edit25)
  bool radiusNull = false;          // the radius field is to be set to "0"
  std::vector<std::string> meldungen;
};
FahrstuhlAnzeige Fahrstuhl(const Hauptwerte& h, const FahrstuhlEingaben& e, Anbauwerte& w);

struct KabelschachtEingaben {
  float b1 = 0.2f, d1 = 1.0f;  // first shaft [m]
  float b2 = 0.6f, d2 = 0.2f;  // second shaft [m]
  bool zweiter = false;        // "zweiter Kabelschacht"
};
struct KabelschachtAnzeige {
  long double quer1 = 0, laengs1 = 0;  // d1·l (Edit26), b1·l (Edit29)
  long double quer2 = 0, laengs2 = 0;  // b2·l (Edit27), d2·l (Edit30)
};
KabelschachtAnzeige Kabelschacht(const Hauptwerte& h, const KabelschachtEingaben& e, Anbauwerte& w);

struct KabelEingaben {
  float n = 10.0f;    // number of cables
  float dk = 0.051f;  // cable diameter [m]
  float a = 0.01f;    // clear gap [m]
  float k = 6.0f;     // roughness [mm]
};
struct KabelAnzeige {
  float B = 0;                      // width of the route (Edit14)
  float phi = 0;                    // solidity (Edit13)
  long double Ansichtsflaeche = 0;  // B·φ·l (Edit28)
  float Re = 0;                     // Reynolds number of one cable
};
KabelAnzeige Kabel(const Hauptwerte& h, const KabelEingaben& e, Anbauwerte& w);

struct AntennenEingaben {
  bool kreisfoermig = false;  // "kreisfoemig" instead of "quadratisch"
  float phi = 0.4f;           // solidity
  float b = 1.1f;             // width or diameter [m]
  float t = 0.2f;             // depth [m]
  float cfFront = 1.0f;       // force coefficient, frontal wind
  float cfSeite = 0.65f;      // force coefficient, lateral wind
};
struct AntennenAnzeige {
  long double Ansichtsflaeche = 0;  // Edit31
};
AntennenAnzeige Antenne(const Hauptwerte& h, const AntennenEingaben& e, Anbauwerte& w);

// --- checks on leaving a field --------------------------------------------------------------

// One violated check: the text to write into the field, then the message to show.
struct Korrektur {
  std::string ersatz;
  const char* meldung;
};

// The checks of field `feld` (its designer name, "Edit2" …) for the text it was left with,
// in order; a later check sees the replacement of an earlier one. `bezug` is the text of the
// field a check compares with: the ladder's total width B for the stile width (Edit5), the
// rung spacing L for the rung width (Edit1); otherwise unused. Values and bounds are compared
// as the decimal numbers they are written as. Empty when the value passes or the field has
// no check.
std::vector<Korrektur> Feldpruefung(std::string_view feld, std::string_view text, const Hauptwerte& h,
                                    std::string_view bezug = {});

}  // namespace kraftbeiwerte

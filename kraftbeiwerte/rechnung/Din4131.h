#pragma once
// Force coefficients of a lattice shaft with its ancillaries by DIN V 4131:2008-09:
// the three wind directions, the overall solidity, the slenderness reduction, the ancillary
// sums and the coefficient of the shaft itself.

#include "Anbauten.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kraftbeiwerte {

// Messages for a solidity outside the range of the shaft's case.
inline constexpr const char* kDin4131DreieckKantig =
    "Kraftbeiwerte nach DIN V 4131 für einen dreieckigen Schaftquerschnitt mit kantigen Profilen sind nur für "
    "einen Völligkeitsgrad zwischen 0.1 und 1 definiert. Bitte Mastparameter anpassen.";
inline constexpr const char* kDin4131DreieckKreis =
    "Kraftbeiwerte nach DIN V 4131 für einen dreieckigen Schaftquerschnitt mit kreisförmigen Profilen sind nur "
    "für einen Völligkeitsgrad zwischen 0.2 und 0.6 definiert. Bitte Mastparameter anpassen.";
inline constexpr const char* kDin4131QuadratKantig =
    "Kraftbeiwerte nach DIN V 4131 für einen quadratischen Schaftquerschnitt mit kantigen Profilen sind nur für "
    "einen Völligkeitsgrad größer als 0.1 definiert. Bitte Mastparameter anpassen.";
inline constexpr const char* kDin4131QuadratKreis =
    "Kraftbeiwerte nach DIN V 4131 für einen quadratischen Schaftquerschnitt mit kreisförmigen Profilen sind nur "
    "für einen Völligkeitsgrad zwischen 0.2 und 0.6 definiert. Bitte Mastparameter anpassen.";
inline constexpr const char* kDin4131Bereich02bis06 =
    "Das Verfahren nach DIN V 4131 ist nur fuer einen Völligkeitsgrad zwischen 0.2 und 0.6 definiert. Bitte "
    "Mastparameter anpassen.";
inline constexpr const char* kDin4131Bereich01bis1 =
    "Das Verfahren nach DIN V 4131 ist nur fuer einen Völligkeitsgrad zwischen 0.1 und 1 definiert. Bitte "
    "Mastparameter anpassen.";

struct Din4131Eingaben {
  float Voelligkeit = 0, Flaeche_Projiziert = 0, Flaeche_Eingeschlossen = 0, Aussenmass = 0, Gefachhoehe = 0,
        Reynolds_bS = 0;
  bool dreieck = false;      // triangular shaft, else square
  bool kreis = false;        // circular members, else angular
  bool abminderung = false;  // CheckBox5: slenderness reduction
  float Tragwerkslaenge = 0, mittlereBreite = 0;  // Edit3, Edit22
  Hauptwerte h;                                   // ancillary ticks, antenna choice
  bool zweiterKabelschacht = false;
  bool leiterQuer = true, kabelQuer = true, antenneQuer = true;  // orientation "quer"
  // TForm4's area fields as read (m²):
  float A_Leiter_quer = 0, A_Fahrstuhl = 0, A_Kabelschacht1_quer = 0, A_Kabelschacht1_laengs = 0,
        A_Kabelschacht2_quer = 0, A_Kabelschacht2_laengs = 0, A_Kabel_quer = 0, A_Antenne = 0;
  Anbauwerte anbauten;  // after the five ancillary computations
};

struct Din4131Ergebnis {
  float Voelligkeit_gesamt = 0;
  float Abminderung_psi = 1;                // 1000000 when the slenderness is too small
  std::optional<float> Schlankheit_lambda;  // set only when the reduction ran
  std::vector<const char*> meldungen;       // slenderness message first, then range messages in order
  // ladder, cable route, lift, cable shaft 1, cable shaft 2, antenna
  std::array<float, 6> Anbauten_quer{}, Anbauten_laengs{};
  bool gueltig = false;  // false: φ out of range; directions, values and cells keep their previous values
  // Only set when valid (zeros otherwise): triangular 0°, 90°, 180°; square 0°, 45°, 90°.
  std::array<float, 3> Richtungen_DIN4131{}, Beiwerte_DIN4131{};
};

// The shaft's values c_f·ψ_λ·A/l + 0.8·ψ_λ·S, at most 2·b. Degenerate inputs: A_c = 0 gives
// φ_ges = 1 when the face holds any area, else 0; l = 0 gives the ceiling 2·b; a value
// beyond Single's range is stored as 0.
Din4131Ergebnis Din4131(const Din4131Eingaben& e);

// The column-1 cells of both grids for a valid result: (row in StringGrid1, row in StringGrid2,
// text); texts FormatKurz(value, 2) or a single blank " ".
struct Gitterzelle {
  int zeile1, zeile2;
  std::string text;
};
std::array<Gitterzelle, 4> Din4131Zellen(const Din4131Ergebnis& r, bool dreieck);

// Coefficient of the shaft alone for one wind direction (0, 45, 90, 180 degrees).
long double BeiwertDIN4131(bool dreieck, bool kreis, int richtung, float phi, float Re);

}  // namespace kraftbeiwerte

#pragma once
// Site parameters and reference velocity pressure, DIN 1055-4.

#include <optional>
#include <string_view>

namespace lastaro3d {

// v_ref [m/s] of wind zones I–IV, DIN 1055-4 Anhang A.
inline constexpr float kReferenzgeschwindigkeit[4] = {22.5f, 25.0f, 27.5f, 30.0f};

// v_ref [m/s] of wind zone index 0–3; any other index (nothing selected) gives the value of
// zone IV.
float Referenzgeschwindigkeit(int zonenIndex);

// q_ref = (c_t · v_ref)² · ρ / 2000 · ErhF [kN/m²]; c_t enters squared, 2000 combines the
// factor 1/2 of the velocity pressure with N → kN. A result beyond the range of Single is
// held at the largest value Single has, so that q_ref always follows its inputs.
float Berechnung_qref(float vref, float roh, float ct, float ErhF);

// Altitude increase factor: 1 up to 800 m, 0.2 + H/1000 above, at most 1.3 (the value at 1100 m).
float Erhoehungsfaktor(float HMS);

// Terrain codes. General method: index of the six-item list + 1. Simplified method: by zone
// index (0–3) and the index in the list shown for that zone; nothing when the index does not
// name an item of that list.
int GelaendecodeAllgemein(int listenIndex);
std::optional<int> GelaendecodeVereinfacht(int zonenIndex, int listenIndex);

// The explanation of terrain code 1–7 ("" for any other).
std::string_view BedeutungGelaende(int GK);

}  // namespace lastaro3d

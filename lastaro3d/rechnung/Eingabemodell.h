#pragma once
// The input model of Lastaro3D's main window: the site values the handlers set and the
// calculation reads, and the codes that select a table. Single precision as the program has
// always kept them. View state (rear view, zoom) is no input of the calculation and lives in
// the view code.

namespace lastaro3d {

// Eaves of a flat roof (DIN 1055-4, Tab. 4): sharp, parapet, rounded or bevelled. The numbers
// are the codes the program reports.
enum class Traufart { scharfkantig = 0, Attika = 1, abgerundet = 2, abgeschraegt = 3 };

// Wind direction: W1 onto the face of width B (the gable wall), W2 onto the face of width L.
enum class Richtung { W1 = 1, W2 = 2 };

// Which of the two values of a coefficient: the positive (pressure) or the negative (suction).
enum class Vorzeichen { plus = 1, minus = -1 };

inline float Code(Traufart t) { return static_cast<float>(static_cast<int>(t)); }

struct Eingabemodell {
  float vref = 0.0f;   // reference wind velocity v_ref [m/s]
  float qref = 0.0f;   // reference velocity pressure q_ref incl. c_t and altitude [kN/m²]
  float roh = 0.0f;    // air density [kg/m³]
  float ct = 1.0f;     // topography factor c_t
  float ErhF = 1.0f;   // altitude increase factor
  float HMS = 0.0f;    // altitude of the site [m above sea level]
  int GK = 2;          // terrain code: 1–4 category I–IV, 5 mixed inland, 6 mixed coast, 7 North Sea islands
  float qp = 0.0f;     // q_p at the building height of the last calculation [kN/m²]
  float Area = 10.0f;  // load area A [m²]
  Traufart Attika = Traufart::scharfkantig;  // eaves of the flat roof last calculated
  float Breite = 0.0f, Laenge = 0.0f, Hoehe1 = 0.0f, Hoehe2 = 0.0f, alpha = 0.0f;
};

}  // namespace lastaro3d

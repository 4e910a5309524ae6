#pragma once
// The input model of Lastaro3D's main window: the values the site and geometry handlers set
// and the calculation reads. Single precision as the program has always kept them.

namespace lastaro3d {

struct Eingabemodell {
  float vref = 0.0f;   // reference wind velocity v_ref [m/s]
  float qref = 0.0f;   // reference velocity pressure q_ref incl. c_t and altitude [kN/m²]
  float roh = 0.0f;    // air density [kg/m³]
  float ct = 1.0f;     // topography factor c_t
  float ErhF = 1.0f;   // altitude increase factor
  float HMS = 0.0f;    // altitude of the site [m above sea level]
  int GK = 2;          // terrain code: 1–4 category I–IV, 5 mixed inland, 6 mixed coast, 7 North Sea islands
  float qp = 0.0f;     // last peak velocity pressure [kN/m²]
  // Solari method: minimum height of the profile [m], Solari factor S and gust factor 1 + k·S
  // of the last call, and the inputs the calculation sets before each call.
  float zmin = 0.0f, SolFaktor = 0.0f, Boeenfaktor = 0.0f;
  float BreiteW1 = 0.0f, BreiteW2 = 0.0f;  // crosswind widths for direction 1 (= Breite) and 2 (= Laenge)
  float C_Abkl = 4.5f;                     // decay factor of the face being computed
  float Area = 10.0f;  // load area A [m²]
  float Attika = 0.0f; // eaves of the flat roof last calculated: 0 sharp, 1 parapet, 2 rounded, 3 bevelled
  float Breite = 0.0f, Laenge = 0.0f, Hoehe1 = 0.0f, Hoehe2 = 0.0f, alpha = 0.0f;
  float Rueckansicht = 0.0f;  // 0 front view, 1 rear view
  float Skalierungsfaktor = 1.0f;
  float Tiefenteiler = 2.0f;
  float Richtung = 1.0f;  // 1 wind onto the face of width B, 2 onto the face of width L
  float Abstandsteiler = 4.0f;
};

}  // namespace lastaro3d

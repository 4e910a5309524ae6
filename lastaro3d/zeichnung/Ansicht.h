#pragma once
// The oblique parallel projection of Lastaro3D's two building views and how it is fitted to
// the pictures. View 1 looks at the face of width B (wind direction 1), view 2 at the face of
// width L. Model points are (x, y, z): x = X0 + metres to the right, y = Y0 − metres of height
// (so the view origin, the front bottom left corner of the building, has the numeric values of
// its screen position), z the depth in metres away from the viewer.

#include "Zonenlasten.h"

namespace lastaro3d {

// View values of one drawing pass, Single as the program keeps them.
struct Ansichtswerte {
  float Tiefenteiler = 2.0f;             // depth is drawn at 1/Tiefenteiler in each screen axis
  float Abstandsteiler = 4.0f;           // divides the gap between neighbouring load blocks
  float MassstabW1 = 1.0f, MassstabW2 = 1.0f;  // pixels per metre, equal in both views
  float X0W1 = 0.0f, Y0W1 = 0.0f, X0W2 = 0.0f, Y0W2 = 0.0f;  // screen position of the origin
  float PassW1 = 0.0f, PassW2 = 0.0f;    // scale that fits the building into its picture
  float AbstandW1 = 0.0f, AbstandW2 = 0.0f;      // gap between a face and its load blocks [m]
  float LastfaktorW1 = 0.0f, LastfaktorW2 = 0.0f;  // block thickness per kN/m² [m per kN/m²]
  float BreiteW1 = 0.0f, TiefeW1 = 0.0f, BreiteW2 = 0.0f, TiefeW2 = 0.0f;
  float Hoehe1 = 0.0f, Hoehe2 = 0.0f;    // ridge (or building) height and eaves height [m]
  float alpha = 0.0f;                    // roof pitch [rad]
  float Rueckansicht = 0.0f;             // 1: seen from the opposite side
  float Skalierungsfaktor = 1.0f;        // user zoom 0.7 … 1.3
};

// The zoom steps of the result page's scroll bar: factor 0.7 … 1.3, 1.0 at the start.
inline constexpr int kZoomStufen = 7;
inline constexpr int kZoomStart = 3;
// The zoom factor of a step (held to the steps that exist).
float Zoomfaktor(int stufe);

// What the user chose to see: front or rear view and the zoom step of the scroll bar.
struct Ansichtszustand {
  bool rueckansicht = false;
  int zoomstufe = kZoomStart;
};

struct Bildgroesse {
  int breite = 0, hoehe = 0;
};

// Round to the nearest integer, halves to the even neighbour. NaN gives 0 and values beyond
// ±2^30 are held there, so no coordinate can overflow a pixel position.
int Runden(long double wert);

// Projection: X = Round((x + z/D)·S − (S − 1)·X0), Y = Round((y − z/D)·S − (S − 1)·Y0), a
// scaling by S about the origin with the depth receding up and to the right at 45°.
int TransXW1(const Ansichtswerte& a, float x, float z);
int TransYW1(const Ansichtswerte& a, float y, float z);
int TransXW2(const Ansichtswerte& a, float x, float z);
int TransYW2(const Ansichtswerte& a, float y, float z);

// The wall-zone "A" pressure of direction 1 that sets the block scale: strip 1 or strip 2,
// whichever is larger in magnitude (strip 1 only when strictly larger).
float Bezugsdruck(const Richtungswerte& W1);

// Fits both views into their pictures with one shared scale: sets the fits, the scale (times
// the zoom), the origins, the gap of 30 px in metres and the block length factor
// |30·p_ref / S| / H^0.25 / c_t⁴. Reads the building values, Skalierungsfaktor and Hoehe1 of `a`.
void Ansicht_einrichten(Ansichtswerte& a, Bildgroesse bild1, Bildgroesse bild2, float pRef, float ct);

// The view values of a calculation: building of both directions, heights, pitch, the chosen
// view and zoom, then fitted as above. A pitch capped at 75° is drawn at the building's real
// pitch atan((H_F − H_T) / (B / 2)), so that the roof blocks lie on the roof.
Ansichtswerte Ansicht_einrichten(const Zonenlasten& z, Bildgroesse bild1, Bildgroesse bild2,
                                 Ansichtszustand zustand = {});

}  // namespace lastaro3d

#pragma once
// The blocks of the building views: a box in either view, the gable-wall blocks and the roof
// slope blocks of view 1, the gable-side blocks and roof slope blocks of view 2. Each is a
// prism filled in its colour, outlined in black and labelled; every primitive mirrors the
// depth of its block itself in the rear view, so callers pass the same coordinates in both.
//
// Parameters are Singles as in the model: (Qp1x, Qp1y, Qp1z) a reference corner in model
// coordinates (see Ansicht.h), QBreite the extent in x, QLaenge in depth, QHoehe upward;
// QFarbe a colour code 10…25; Wert the value written; Ort the label placement code.

#include "Ansicht.h"
#include "Maler.h"

#include <optional>
#include <string>

namespace lastaro3d {

// Brush colour of a colour code: 10 black, 11 white, 12 red (pressure), 13 yellow, 14 the
// highlight colour (suction), 15 lime, 16 maroon, 17 olive, 18 navy, 19 green, 20 aqua,
// 21 teal, 22 fuchsia, 23 purple (pressure or suction), 24 silver, 25 gray (building body).
// Any other code leaves the brush unchanged.
std::optional<wind::Farbe> Farbcode(float code);

// Value labels: two decimals, at least three characters, "+" before positive values if asked.
std::string Werttext(float wert, bool plus);

class Ansichtszeichner {
 public:
  // Draws view 1 through `bild1` and view 2 through `bild2` with the view values `a`.
  Ansichtszeichner(const Ansichtswerte& a, wind::Maler& bild1, wind::Maler& bild2);
  virtual ~Ansichtszeichner() = default;

  int TransXW1(float x, float z) const { return lastaro3d::TransXW1(a_, x, z); }
  int TransYW1(float y, float z) const { return lastaro3d::TransYW1(a_, y, z); }
  int TransXW2(float x, float z) const { return lastaro3d::TransXW2(a_, x, z); }
  int TransYW2(float y, float z) const { return lastaro3d::TransYW2(a_, y, z); }

  // Box with its front bottom left corner at Qp1; label codes: 0 dimensions, 1 front face,
  // 2 right face, 3 top face, 5 above the back top right corner (on white), 6 above the back
  // top edge (on white), 8 "value / " left of the top face's centre, 20 no box, the value right
  // of the top face's centre (the pair 8 + 20 writes "a / b"); other codes no label.
  virtual void Quader(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe, float QFarbe,
              float Wert, float Ort);
  virtual void Quader2(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe, float QFarbe,
               float Wert, float Ort);

  // View 1, a gable wall block standing on the ground whose top follows the gable of the
  // building (width QBreite, eaves Hoehe2, ridge Hoehe1) up to the height QHoehe; blocks not
  // above the eaves are boxes. Labels: 0 dimensions (eaves height), 1 centre below the eaves,
  // 5 and 6 as the box.
  virtual void DrFrUW1(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe, float QFarbe,
               float Wert, float Ort);
  // View 1, a block hanging QHoehe down from the ridge point (Qp1x, Qp1y) inside the gable
  // triangle of full width QBreite; below the eaves its sides continue vertically. Label 1.
  virtual void DrFrOW1(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe, float QFarbe,
               float Wert, float Ort);
  // View 2, a block on a gable wall seen from the eaves side: its top follows the roof over
  // the depth (ridge at TiefeW2/2). Labels: 0 dimensions, 2 centre of the right face.
  virtual void SeiteW2(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe, float QFarbe,
               float Wert, float Ort);

  // View 1, a block lying on a roof slope rising to the right at Winkel [rad], thickness
  // |LastfaktorW1 · Wert1|; purple when Wert2 > 0, else the highlight colour. QSDW1 draws the
  // left slope only above 45°; QSDW1b draws the left slope (Ort 1, 3, 4, 5; only up to 45°)
  // and the right slope mirrored about the ridge (Ort 2, 3, 4, 5).
  virtual void QSDW1(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float Winkel, float Wert1,
             float Wert2, float Ort);
  virtual void QSDW1b(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float Winkel, float Wert1,
              float Wert2, float Ort);
  // View 2, a block on a roof slope rising away from the viewer (Winkel > 0) or falling
  // (Winkel < 0); red for a pure pressure, purple for suction with pressure, else the highlight.
  virtual void QSDW2(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float Winkel, float Wert1,
             float Wert2, float Ort);

  const Ansichtswerte& werte() const { return a_; }

 private:
  struct Sicht;
  Sicht sicht1() const;
  Sicht sicht2() const;
  void quader(const Sicht& s, float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe,
              float QFarbe, float Wert, float Ort);
  void dachblockW1(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float Winkel, float Wert1,
                   float Wert2, float Ort, bool nurLinksSteil);

  Ansichtswerte a_;
  wind::Maler& bild1_;
  wind::Maler& bild2_;
};

}  // namespace lastaro3d

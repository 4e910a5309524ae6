#pragma once
// The painter through which the drawings of the suite are made: the few canvas operations the
// building views, key panels and sketches need, so that the drawing code stays plain C++ and
// its corners and labels can be checked in tests. Screen coordinates are pixels, y downward.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace wind {

// A colour: a fixed RGB value, or one of the desktop's system colours, which only the
// painter that shows the picture knows.
struct Farbe {
  enum class Art : std::uint8_t { rgb, Hervorhebung, Schaltflaeche };
  Art art = Art::rgb;
  std::uint8_t r = 0, g = 0, b = 0;

  static constexpr Farbe Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {Art::rgb, r, g, b}; }
  static constexpr Farbe System(Art a) { return {a, 0, 0, 0}; }
  friend constexpr bool operator==(const Farbe&, const Farbe&) = default;
};

namespace farben {
inline constexpr Farbe Schwarz = Farbe::Rgb(0, 0, 0);
inline constexpr Farbe Weiss = Farbe::Rgb(255, 255, 255);
inline constexpr Farbe Rot = Farbe::Rgb(255, 0, 0);
inline constexpr Farbe Gelb = Farbe::Rgb(255, 255, 0);
inline constexpr Farbe Hellgruen = Farbe::Rgb(0, 255, 0);
inline constexpr Farbe Kastanie = Farbe::Rgb(128, 0, 0);
inline constexpr Farbe Oliv = Farbe::Rgb(128, 128, 0);
inline constexpr Farbe Marine = Farbe::Rgb(0, 0, 128);
inline constexpr Farbe Gruen = Farbe::Rgb(0, 128, 0);
inline constexpr Farbe Aqua = Farbe::Rgb(0, 255, 255);
inline constexpr Farbe Petrol = Farbe::Rgb(0, 128, 128);
inline constexpr Farbe Fuchsie = Farbe::Rgb(255, 0, 255);
inline constexpr Farbe Lila = Farbe::Rgb(128, 0, 128);
inline constexpr Farbe Silber = Farbe::Rgb(192, 192, 192);
inline constexpr Farbe Grau = Farbe::Rgb(128, 128, 128);
// Selection colour of the desktop (suction in the building views).
inline constexpr Farbe Hervorhebung = Farbe::System(Farbe::Art::Hervorhebung);
// Face colour of buttons (background of panels and of some labels).
inline constexpr Farbe Schaltflaeche = Farbe::System(Farbe::Art::Schaltflaeche);
}  // namespace farben

// How lines and outlines are drawn.
enum class Linienart : std::uint8_t { durchgezogen, gestrichelt, Strichpunkt };

struct Punkt {
  int x = 0, y = 0;
  friend constexpr bool operator==(const Punkt&, const Punkt&) = default;
};

// A canvas with a brush (fills and the background of text), a pen (outlines, lines and text)
// and a font size. The state stays until it is changed, as on a picture's canvas.
class Maler {
 public:
  virtual ~Maler() = default;

  virtual void Pinsel(Farbe f) = 0;
  virtual Farbe Pinsel() const = 0;
  virtual void Stift(Farbe f) = 0;
  virtual Farbe Stift() const = 0;
  // Font size in points (1 pt = 4/3 px on the 96 dpi canvas of the pictures).
  virtual void Schriftgroesse(int punkte) = 0;
  virtual int Schriftgroesse() const = 0;

  // Fills the polygon with the brush and outlines it with the pen.
  virtual void Polygon(const std::vector<Punkt>& ecken) = 0;
  // The connected segments through the points, in the pen.
  virtual void Polylinie(const std::vector<Punkt>& punkte) = 0;
  virtual void Linie(Punkt von, Punkt bis) = 0;
  // Fills the rectangle from (links, oben) to (rechts, unten), exclusive, with the brush; no outline.
  virtual void Flaeche(int links, int oben, int rechts, int unten) = 0;
  // Writes `text` (UTF-8) with its top left corner at (x, y), in the pen colour on a
  // rectangle of the brush colour as large as the text.
  virtual void Text(int x, int y, const std::string& text) = 0;
  virtual int Textbreite(const std::string& text) const = 0;
  virtual int Texthoehe(const std::string& text) const = 0;

  // Pen width in pixels and line style for the following lines and outlines (1 px, solid
  // until changed). A zero-length line in a wide pen is a round dot. A painter that cannot
  // draw them keeps drawing thin solid lines.
  virtual void Stiftbreite(int pixel) { (void)pixel; }
  virtual int Stiftbreite() const { return 1; }
  virtual void Linienstil(Linienart art) { (void)art; }
  virtual Linienart Linienstil() const { return Linienart::durchgezogen; }
  // The ellipse inscribed in the rectangle from (links, oben) to (rechts, unten), filled with
  // the brush and outlined with the pen; by default as a polygon of 32 corners.
  virtual void Ellipse(int links, int oben, int rechts, int unten) {
    constexpr int kEcken = 32;
    const double mx = (links + rechts) / 2.0, my = (oben + unten) / 2.0;
    const double rx = (rechts - links) / 2.0, ry = (unten - oben) / 2.0;
    std::vector<Punkt> ecken;
    ecken.reserve(kEcken);
    for (int i = 0; i < kEcken; ++i) {
      const double w = 2.0 * 3.14159265358979323846 * i / kEcken;
      ecken.push_back({static_cast<int>(std::lround(mx + rx * std::cos(w))),
                       static_cast<int>(std::lround(my + ry * std::sin(w)))});
    }
    Polygon(ecken);
  }
};

}  // namespace wind

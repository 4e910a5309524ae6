#pragma once
// A painter that records what is drawn, for tests: every drawing call with its points or text
// and the brush, pen and font size at that moment. Text is measured with fixed metrics, so
// label positions can be checked by hand: at font size s a character is s·5/6 px wide
// (integer division; 5 px at size 6) and a line is s·5/3 px high (10 px at size 6).

#include "Maler.h"

#include <string>
#include <vector>

namespace wind {

struct Malaufruf {
  enum class Art { Polygon, Polylinie, Linie, Flaeche, Text, Ellipse };
  Art art = Art::Polygon;
  // corners, points, the two ends of a line, the rectangle's (or ellipse's) corners, the text's corner
  std::vector<Punkt> punkte;
  std::string text;
  Farbe pinsel, stift;
  int schriftgroesse = 0;
  int stiftbreite = 1;
  Linienart linienart = Linienart::durchgezogen;
};

class MalerAufzeichnung : public Maler {
 public:
  void Pinsel(Farbe f) override { pinsel_ = f; }
  Farbe Pinsel() const override { return pinsel_; }
  void Stift(Farbe f) override { stift_ = f; }
  Farbe Stift() const override { return stift_; }
  void Schriftgroesse(int punkte) override { groesse_ = punkte; }
  int Schriftgroesse() const override { return groesse_; }
  void Stiftbreite(int pixel) override { breite_ = pixel; }
  int Stiftbreite() const override { return breite_; }
  void Linienstil(Linienart art) override { linienart_ = art; }
  Linienart Linienstil() const override { return linienart_; }

  void Polygon(const std::vector<Punkt>& ecken) override;
  void Polylinie(const std::vector<Punkt>& punkte) override;
  void Linie(Punkt von, Punkt bis) override;
  void Flaeche(int links, int oben, int rechts, int unten) override;
  void Text(int x, int y, const std::string& text) override;
  void Ellipse(int links, int oben, int rechts, int unten) override;
  int Textbreite(const std::string& text) const override;
  int Texthoehe(const std::string& text) const override;

  const std::vector<Malaufruf>& aufrufe() const { return aufrufe_; }
  // The calls of one kind, in order.
  std::vector<Malaufruf> aufrufe(Malaufruf::Art art) const;
  void leeren() { aufrufe_.clear(); }

 private:
  void merken(Malaufruf::Art art, std::vector<Punkt> punkte, std::string text = {});

  Farbe pinsel_ = farben::Weiss, stift_ = farben::Schwarz;
  int groesse_ = 8;
  int breite_ = 1;
  Linienart linienart_ = Linienart::durchgezogen;
  std::vector<Malaufruf> aufrufe_;
};

}  // namespace wind

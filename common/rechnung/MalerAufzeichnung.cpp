/*
 * Records each drawing call as a Malaufruf holding a copy of the current brush, pen, font size,
 * pen width and line style, and measures text with fixed integer metrics. Ellipse is recorded as
 * one call with its two corners, not as the 32-corner polygon of the base class.
 */
#include "MalerAufzeichnung.h"

#include <utility>

namespace wind {

void MalerAufzeichnung::merken(Malaufruf::Art art, std::vector<Punkt> punkte, std::string text) {
  aufrufe_.push_back({art, std::move(punkte), std::move(text), pinsel_, stift_, groesse_, breite_, linienart_});
}

void MalerAufzeichnung::Polygon(const std::vector<Punkt>& ecken) { merken(Malaufruf::Art::Polygon, ecken); }
void MalerAufzeichnung::Polylinie(const std::vector<Punkt>& punkte) { merken(Malaufruf::Art::Polylinie, punkte); }
void MalerAufzeichnung::Linie(Punkt von, Punkt bis) { merken(Malaufruf::Art::Linie, {von, bis}); }
void MalerAufzeichnung::Flaeche(int links, int oben, int rechts, int unten) {
  merken(Malaufruf::Art::Flaeche, {{links, oben}, {rechts, unten}});
}
void MalerAufzeichnung::Ellipse(int links, int oben, int rechts, int unten) {
  merken(Malaufruf::Art::Ellipse, {{links, oben}, {rechts, unten}});
}
void MalerAufzeichnung::Text(int x, int y, const std::string& text) { merken(Malaufruf::Art::Text, {{x, y}}, text); }

int MalerAufzeichnung::Textbreite(const std::string& text) const {
  int zeichen = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++zeichen;  // UTF-8: count the first byte of every character
  // The width per character is divided first, so at size 8 it is 8·5/6 = 6 px and "Fz" is 12 px.
  return zeichen * (groesse_ * 5 / 6);
}

int MalerAufzeichnung::Texthoehe(const std::string&) const { return groesse_ * 5 / 3; }

std::vector<Malaufruf> MalerAufzeichnung::aufrufe(Malaufruf::Art art) const {
  std::vector<Malaufruf> r;
  for (const Malaufruf& a : aufrufe_)
    if (a.art == art) r.push_back(a);
  return r;
}

}  // namespace wind

#pragma once
// Damping of the oscillator as a logarithmic decrement δ = δ1 + δ2 + δ3: damping in the
// material, in members and connections, and in bearings and subsoil. The catalogue holds the
// mean values of each part as tabulated in the literature on structural dynamics.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oszilla {

// One radio button of the catalogue: the heading above it (empty when it continues the
// group above), its caption (which begins with its value) and the value.
struct Daempfungseintrag {
  std::string ueberschrift;
  std::string text;
  float wert = 0.0F;
};

// The catalogue of the three pages δ1, δ2, δ3, without the free values.
const std::array<std::vector<Daempfungseintrag>, 3>& Daempfungskatalog();

// Group caption of each page.
const std::array<std::string, 3>& Daempfungsgruppen();

// A free value: the field's text converted as a whole to a finite Single; nothing when it does
// not convert (then that part counts as 0).
std::optional<float> FreiwertLesen(std::string_view text);

// δ = δ1 + δ2 + δ3 in single precision.
float DaempfungSumme(float d1, float d2, float d3);

}  // namespace oszilla

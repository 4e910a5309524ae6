#pragma once
// The picture of the time-step dialog: a load history P(t) and its samples at t = i·Δt, with
// one step Δt dimensioned on the time axis. Not to scale; everything stays inside the canvas.

#include "Maler.h"

namespace oszilla {

// Number of samples the picture shows.
inline constexpr int kZeitschrittProben = 13;

// Draws the picture on a canvas breite × hoehe px (at least 160 × 80; a smaller canvas stays
// empty).
void ZeitschrittskizzeZeichnen(wind::Maler& m, int breite, int hoehe);

}  // namespace oszilla

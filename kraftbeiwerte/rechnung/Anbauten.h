#pragma once
// Ancillary components of a lattice shaft panel: areas and force coefficients.

namespace kraftbeiwerte {}

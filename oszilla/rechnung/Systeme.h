#pragma once
// Structural systems, mode shapes and the generalised single-degree-of-freedom system.

namespace oszilla {}

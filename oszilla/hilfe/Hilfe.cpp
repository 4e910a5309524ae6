// Build-time tool: Oszilla's help document from its source text and sketches.
//   oszilla_hilfe QUELLE AUSGABE.pdf      (errors: 1, wrong arguments: 2)

#include "Hilfedokument.h"
#include "Skizzen.h"

int main(int argc, char** argv) {
  return wind::HilfewerkzeugAusfuehren(argc, argv, QStringLiteral("Oszilla – Kurzhilfe"),
                                       QStringLiteral("Oszilla"), oszilla::HilfeSkizzen());
}

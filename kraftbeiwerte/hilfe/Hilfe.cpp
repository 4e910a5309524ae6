// Build-time tool: Kraftbeiwerte's help document from its source text and sketches.
//   kraftbeiwerte_hilfe QUELLE AUSGABE.pdf      (errors: 1, wrong arguments: 2)

#include "Hilfedokument.h"
#include "Skizzen.h"

int main(int argc, char** argv) {
  return wind::HilfewerkzeugAusfuehren(argc, argv, QStringLiteral("Kraftbeiwerte – Kurzhilfe"),
                                       QStringLiteral("Kraftbeiwerte"), kraftbeiwerte::HilfeSkizzen());
}

// Build-time tool: Kraftbeiwerte's help document from its source text.
//   kraftbeiwerte_hilfe QUELLE AUSGABE.pdf      (errors: 1, wrong arguments: 2)

#include "Hilfedokument.h"

int main(int argc, char** argv) {
  return wind::HilfewerkzeugAusfuehren(argc, argv, QStringLiteral("Kraftbeiwerte – Kurzhilfe"),
                                       QStringLiteral("Kraftbeiwerte"), {});
}

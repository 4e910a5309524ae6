// Build-time tool: Lastaro3D's help document from its source text and sketches.
//   lastaro3d_hilfe QUELLE AUSGABE.pdf      (errors: 1, wrong arguments: 2)

#include "Hilfedokument.h"
#include "Skizzen.h"

int main(int argc, char** argv) {
  return wind::HilfewerkzeugAusfuehren(argc, argv, QStringLiteral("Lastaro3D – Kurzhilfe"),
                                       QStringLiteral("Lastaro3D"), lastaro3d::Skizzen());
}

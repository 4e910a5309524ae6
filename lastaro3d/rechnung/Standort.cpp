#include "Standort.h"

#include "Zahlentext.h"

#include <cmath>
#include <limits>

namespace lastaro3d {

float Referenzgeschwindigkeit(int zonenIndex) {
  return kReferenzgeschwindigkeit[zonenIndex >= 0 && zonenIndex < 4 ? zonenIndex : 3];
}

float Berechnung_qref(float vref, float roh, float ct, float ErhF) {
  const double v = static_cast<double>(ct) * static_cast<double>(vref);
  const float q = wind::Single(v * v * static_cast<double>(roh) / 2000.0 * static_cast<double>(ErhF));
  if (std::isnan(q)) return 0.0f;
  if (std::isinf(q)) return std::numeric_limits<float>::max();
  return q;
}

float Erhoehungsfaktor(float HMS) {
  if (HMS <= 800.0f) return 1.0f;
  if (HMS <= 1100.0f) return wind::Single(0.2 + static_cast<double>(HMS) / 1000.0);
  return 1.3f;
}

int GelaendecodeAllgemein(int listenIndex) { return listenIndex + 1; }

std::optional<int> GelaendecodeVereinfacht(int zonenIndex, int listenIndex) {
  int eintraege = 0;
  switch (zonenIndex) {
    case 0: return 5;  // zone I knows only the inland mixed profile
    case 1:
    case 2: eintraege = 2; break;
    case 3: eintraege = 3; break;
    default: return std::nullopt;
  }
  if (listenIndex < 0 || listenIndex >= eintraege) return std::nullopt;
  return 5 + listenIndex;
}

std::string_view BedeutungGelaende(int GK) {
  switch (GK) {
    case 1: return "Offene See, Seen mit mindestens 5km freier Fläche in Windrichtung, glattes, flaches Land ohne Hindernisse";
    case 2: return "Gelände mit Hecken, einzelnen Gehöften,Häusern oder Bäumen, z.B. landwirtschaftliches Gebiet";
    case 3: return "Vorstädte, industrie- oder Gewerbegebiete Wälder";
    case 4: return "Stadtgebiete, bei denen mindestens 15% der Fläche mit Gebäuden bebaut sind, deren mittlere Höhe 15m überschreitet";
    case 5: return "im Binnenland (Mischprofil der Geländekategorien II und III)";
    case 6: return "in küstennahen Gebieten sowie auf den Inseln der Ostsee (Mischprofil der Geländekategorien I und II)";
    case 7: return "Inseln der Nordsee";
    default: return "";
  }
}

}  // namespace lastaro3d

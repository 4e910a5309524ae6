#include "Hinweise.h"

#include "Boeendruck.h"
#include "Zahlentext.h"

namespace lastaro3d {

namespace {

const char* const kHinweisAllgemein =
    "Das vereinfachte Verfahren (DIN 1055-4, 10.2) ist nur bis 25 m Gebäudehöhe zulässig; gerechnet wurde nach dem "
    "allgemeinen Verfahren.";
const char* const kHinweisFlach = "Dachneigung unter 5°: das Satteldach wurde als Flachdach berechnet.";
const char* const kHinweisSteil =
    "Dachneigung über 75°: die Beiwerte des Daches sind die für 75° (DIN 1055-4, 12.1.5, Tab. 6 endet dort).";
const char* const kHinweisNordsee =
    "Inseln der Nordsee, Gebäudehöhe über 10 m: das vereinfachte Verfahren (DIN 1055-4, 10.2, Tab. 2) deckt diesen "
    "Fall nicht ab. Das allgemeine Verfahren ergibt höhere Geschwindigkeitsdrücke.";
const char* const kHinweisVereinfacht =
    "Das vereinfachte Verfahren (DIN 1055-4, 10.2, Tab. 2) berücksichtigt weder den Topographiebeiwert c_t noch den "
    "Höhenfaktor; die Geschwindigkeitsdrücke gelten für ebenes Gelände bis 800 m ü. NN.";

// The method the calculation uses after the height check.
bool vereinfachtGerechnet(const Lasteingaben& e) {
  return e.wahl.verfahren == Verfahren::Vereinfacht && !(e.Hoehe1 > 25.0f);
}

}  // namespace

std::vector<std::string> EingabeHinweise(const Lasteingaben& e, const Eingabemodell& modell) {
  std::vector<std::string> h;
  // DIN 1055-4, 10.2, Tab. 2 gives the North Sea islands (wind zone IV) one value, for buildings up to 10 m.
  if (vereinfachtGerechnet(e) && e.wahl.zonenIndex == 3 && modell.GK == 7 && e.Hoehe1 > 10.0f)
    h.emplace_back(kHinweisNordsee);
  // DIN 1055-4, Anhang A: the altitude factor is given up to 1100 m; higher sites need
  // particular consideration.
  if (modell.ErhF > 1.0f && modell.HMS > 1100.0f) {
    std::string t = "Standort ";
    t += wind::Format(modell.HMS, 1, 0);
    t += " m ü. NN, über 1100 m: der Höhenfaktor ist auf den Wert bei 1100 m (";
    t += wind::Format(modell.ErhF, 4, 2);
    t += ") begrenzt. Für diese Höhenlage sind nach DIN 1055-4, Anhang A, besondere Überlegungen erforderlich.";
    h.push_back(std::move(t));
  }
  return h;
}

std::vector<std::string> Hinweise(const Lasteingaben& e, const Eingabemodell& modell, const Korrekturen& k) {
  std::vector<std::string> h;
  if (k.allgemeinesVerfahren) h.emplace_back(kHinweisAllgemein);
  if (k.flachdach) h.emplace_back(kHinweisFlach);
  if (k.neigungGekappt) h.emplace_back(kHinweisSteil);
  for (std::string& t : EingabeHinweise(e, modell)) h.push_back(std::move(t));
  if (vereinfachtGerechnet(e) && (modell.ct != 1.0f || modell.ErhF != 1.0f)) h.emplace_back(kHinweisVereinfacht);
  return h;
}

}  // namespace lastaro3d

#include "Kommandozeile.h"

namespace wind {

Aufruf KommandozeileLesen(const std::vector<std::string>& argumente) {
  Aufruf aufruf;
  auto fehler = [](std::string text) {
    Aufruf a;
    a.art = Aufruf::Art::Fehler;
    a.fehler = std::move(text);
    return a;
  };
  bool nurDateien = false;  // after "--" every argument is a file name
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    if (!nurDateien && arg == "--") {
      nurDateien = true;
    } else if (!nurDateien && (arg == "--help" || arg == "-h")) {
      Aufruf a;
      a.art = Aufruf::Art::Hilfe;
      return a;
    } else if (!nurDateien && (arg == "--version" || arg == "-v")) {
      Aufruf a;
      a.art = Aufruf::Art::Version;
      return a;
    } else if (!nurDateien && arg == "--calc") {
      if (aufruf.art == Aufruf::Art::Rechnen || !aufruf.datei.empty())
        return fehler("Es kann nur eine Projektdatei angegeben werden.");
      if (i + 1 >= argumente.size() || argumente[i + 1].empty())
        return fehler("--calc erwartet eine Projektdatei.");
      aufruf.art = Aufruf::Art::Rechnen;
      aufruf.datei = argumente[++i];
    } else if (!nurDateien && (arg == "--pdf" || arg == "--bilder")) {
      std::string& ziel = arg == "--pdf" ? aufruf.pdf : aufruf.bilder;
      if (!ziel.empty()) return fehler(arg + " kann nur einmal angegeben werden.");
      if (i + 1 >= argumente.size() || argumente[i + 1].empty())
        return fehler(arg == "--pdf" ? "--pdf erwartet eine PDF-Datei." : "--bilder erwartet einen Ordner.");
      ziel = argumente[++i];
    } else if (!nurDateien && arg.size() > 1 && arg[0] == '-') {
      return fehler("Unbekannte Option: " + arg);
    } else {
      if (!aufruf.datei.empty()) return fehler("Es kann nur eine Projektdatei angegeben werden.");
      aufruf.datei = arg;
    }
  }
  if ((!aufruf.pdf.empty() || !aufruf.bilder.empty()) && aufruf.art != Aufruf::Art::Rechnen)
    return fehler("--pdf und --bilder gibt es nur zusammen mit --calc.");
  return aufruf;
}

std::string Hilfetext(const std::string& name, const std::string& befehl, bool ausgaben) {
  std::string t = "Aufruf:\n"
                  "  " + befehl + "                  " + name + " mit den Startwerten öffnen\n"
                  "  " + befehl + " DATEI.json       " + name + " öffnen und die Eingaben der Projektdatei anwenden\n"
                  "  " + befehl + " --calc DATEI.json\n"
                  "                             ohne Fenster rechnen und die Ergebnisse als JSON ausgeben\n";
  if (ausgaben)
    t += "      --pdf AUSGABE.pdf        dazu das Ergebnisblatt als PDF schreiben\n"
         "      --bilder ORDNER          dazu die Bilder der Ergebnisseite als PNG schreiben\n";
  t += "  " + befehl + " --help           diese Hilfe\n"
       "  " + befehl + " --version        Version ausgeben\n"
       "\n"
       "Rückgabewert von --calc: 0 berechnet, 2 Projektdatei nicht verwendbar, 1 interner Fehler";
  t += ausgaben ? ",\n3 Ergebnisdatei nicht schreibbar.\n" : ".\n";
  return t;
}

}  // namespace wind

/*
 * Turns a program's argument list into an Aufruf and builds its help text. KommandozeileLesen
 * walks the arguments once and returns at once for help, version or the first error. It stores
 * options in the result and collects every other argument as a file. Only after the loop does it
 * check the combinations, separately for --calc and for the window.
 */
#include "Kommandozeile.h"

namespace wind {

Aufruf KommandozeileLesen(const std::vector<std::string>& argumente) {
  Aufruf aufruf;
  // Each error returns a fresh Aufruf, so options gathered before the error are dropped.
  auto fehler = [](std::string text) {
    Aufruf a;
    a.art = Aufruf::Art::Fehler;
    a.fehler = std::move(text);
    return a;
  };
  bool rechnen = false;
  std::vector<std::string> dateien;
  bool nurDateien = false;  // after "--" every argument is a file name
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    // Only the first "--" switches modes; a later "--" falls through to the last branch and
    // becomes a file name.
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
      if (rechnen) return fehler("--calc kann nur einmal angegeben werden.");
      // --calc only checks that a non-empty argument follows and does not consume it; that
      // argument is picked up as an ordinary file. For example, "--calc a.json b.json" gives the
      // files {a.json, b.json}.
      if (i + 1 >= argumente.size() || argumente[i + 1].empty())
        return fehler("--calc erwartet eine Projektdatei.");
      rechnen = true;
    } else if (!nurDateien && (arg == "--pdf" || arg == "--bilder")) {
      std::string& ziel = arg == "--pdf" ? aufruf.pdf : aufruf.bilder;
      if (!ziel.empty()) return fehler(arg + " kann nur einmal angegeben werden.");
      if (i + 1 >= argumente.size() || argumente[i + 1].empty())
        return fehler(arg == "--pdf" ? "--pdf erwartet eine PDF-Datei." : "--bilder erwartet einen Ordner.");
      // The value is consumed here, so "--pdf -x.pdf" takes "-x.pdf" as the file and does not
      // treat it as an option.
      ziel = argumente[++i];
    } else if (!nurDateien && arg == "--arrays") {
      aufruf.alleFelder = true;
    } else if (!nurDateien && arg.size() > 1 && arg[0] == '-') {
      return fehler("Unbekannte Option: " + arg);
    } else {
      dateien.push_back(arg);
    }
  }
  if (rechnen) {
    // With --calc every other argument is a project file, computed one after the other.
    for (const std::string& d : dateien)
      if (d.empty()) return fehler("--calc erwartet eine Projektdatei.");
    // "--calc --pdf out.pdf" passes the check at --calc, because the next argument is non-empty,
    // but leaves no file and fails here.
    if (dateien.empty()) return fehler("--calc erwartet eine Projektdatei.");
    if (dateien.size() > 1 && (!aufruf.pdf.empty() || !aufruf.bilder.empty()))
      return fehler("--pdf und --bilder gibt es nur mit einer Projektdatei.");
    aufruf.art = Aufruf::Art::Rechnen;
    aufruf.datei = dateien.front();
    aufruf.dateien = std::move(dateien);
    return aufruf;
  }
  // Without --calc, zero or one file is allowed; zero leaves datei empty.
  if (dateien.size() > 1) return fehler("Es kann nur eine Projektdatei angegeben werden.");
  if (!dateien.empty()) aufruf.datei = dateien.front();
  if (!aufruf.pdf.empty() || !aufruf.bilder.empty())
    return fehler("--pdf und --bilder gibt es nur zusammen mit --calc.");
  if (aufruf.alleFelder) return fehler("--arrays gibt es nur zusammen mit --calc.");
  return aufruf;
}

// The --pdf and --bilder lines and exit code 3 appear only when `ausgaben` is set, so the text
// matches what the program writes.
std::string Hilfetext(const std::string& name, const std::string& befehl, bool ausgaben) {
  std::string t = "Aufruf:\n"
                  "  " + befehl + "                  " + name + " mit den Startwerten öffnen\n"
                  "  " + befehl + " DATEI.json       " + name + " öffnen und die Eingaben der Projektdatei anwenden\n"
                  "  " + befehl + " --calc DATEI.json\n"
                  "                             ohne Fenster rechnen und die Ergebnisse als JSON ausgeben\n";
  if (ausgaben)
    t += "      --pdf AUSGABE.pdf        dazu das Ergebnisblatt als PDF schreiben\n"
         "      --bilder ORDNER          dazu die Bilder der Ergebnisseite als PNG schreiben\n";
  t += "      --arrays                 dazu lange Ergebnisreihen vollständig ausgeben\n";
  t += "  " + befehl + " --calc A.json B.json ...\n"
       "                             jede Datei von den Startwerten aus rechnen, je Datei eine\n"
       "                             JSON-Zeile mit \"datei\" (bei unbrauchbarer Datei mit \"fehler\")\n";
  t += "  " + befehl + " --help           diese Hilfe\n"
       "  " + befehl + " --version        Version ausgeben\n"
       "\n"
       "Rückgabewert von --calc: 0 berechnet, 2 Projektdatei (eine davon) nicht verwendbar,\n"
       "1 interner Fehler";
  t += ausgaben ? ", 3 Ergebnisdatei nicht schreibbar.\n" : ".\n";
  return t;
}

}  // namespace wind

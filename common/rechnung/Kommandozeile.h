#pragma once
// Command line shared by the three programs:
//   prog                 the window with the start-up defaults
//   prog FILE.json       the window, then FILE's inputs applied
//   prog --calc FILE     no window: apply FILE, compute, print the results as JSON
//        [--pdf OUT.pdf] [--bilder DIR]   and write the result sheet / the result pictures
//        [--arrays]   and print long result arrays in full
//   prog --calc A B …    each file from the start-up state, one JSON line per file
//   prog --help | --version

#include <string>
#include <vector>

namespace wind {

struct Aufruf {
  enum class Art { Fenster, Hilfe, Version, Rechnen, Fehler };
  Art art = Art::Fenster;
  std::string datei;   // project file for Fenster (may be empty); the first file for Rechnen
  std::vector<std::string> dateien;  // Rechnen: every project file, in the order given
  std::string fehler;  // for Art::Fehler: what is wrong, one German line
  std::string pdf;     // --pdf: the result sheet as PDF (with --calc and one file only)
  std::string bilder;  // --bilder: folder for the result pictures as PNG (with --calc and one file only)
  bool alleFelder = false;  // --arrays: long result arrays printed in full (with --calc only)
};

// `argumente` without the program name.
Aufruf KommandozeileLesen(const std::vector<std::string>& argumente);

// The text of --help for the program `name` ("Lastaro3D") and its executable `befehl`;
// `ausgaben`: the program writes result files (--pdf, --bilder).
std::string Hilfetext(const std::string& name, const std::string& befehl, bool ausgaben = false);

}  // namespace wind

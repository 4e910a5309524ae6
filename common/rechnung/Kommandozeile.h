#pragma once
// Command line shared by the three programs:
//   prog                 the window with the start-up defaults
//   prog FILE.json       the window, then FILE's inputs applied
//   prog --calc FILE     no window: apply FILE, compute, print the results as JSON
//   prog --help | --version

#include <string>
#include <vector>

namespace wind {

struct Aufruf {
  enum class Art { Fenster, Hilfe, Version, Rechnen, Fehler };
  Art art = Art::Fenster;
  std::string datei;   // project file for Fenster (may be empty) and Rechnen
  std::string fehler;  // for Art::Fehler: what is wrong, one German line
};

// `argumente` without the program name.
Aufruf KommandozeileLesen(const std::vector<std::string>& argumente);

// The text of --help for the program `name` ("Lastaro3D") and its executable `befehl`.
std::string Hilfetext(const std::string& name, const std::string& befehl);

}  // namespace wind

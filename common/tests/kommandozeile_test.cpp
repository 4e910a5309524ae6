#include "Kommandozeile.h"

#include <gtest/gtest.h>

namespace {

using Art = wind::Aufruf::Art;

struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  Art art;
  std::string datei;
};

TEST(Kommandozeile, Aufrufe) {
  const Fall faelle[] = {
      {"ohne", {}, Art::Fenster, ""},
      {"datei", {"p.json"}, Art::Fenster, "p.json"},
      {"rechnen", {"--calc", "p.json"}, Art::Rechnen, "p.json"},
      {"hilfe", {"--help"}, Art::Hilfe, ""},
      {"version", {"--version"}, Art::Version, ""},
      {"hilfe vor fehler", {"--help", "--bogus"}, Art::Hilfe, ""},
      {"datei mit strich", {"--", "-x.json"}, Art::Fenster, "-x.json"},
      {"calc ohne datei", {"--calc"}, Art::Fehler, ""},
      {"zwei dateien", {"a.json", "b.json"}, Art::Fehler, ""},
      {"calc und datei", {"a.json", "--calc", "b.json"}, Art::Fehler, ""},
      {"unbekannt", {"--bogus"}, Art::Fehler, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto a = wind::KommandozeileLesen(f.argumente);
    EXPECT_EQ(a.art, f.art);
    if (f.art != Art::Fehler) EXPECT_EQ(a.datei, f.datei);
    else
      EXPECT_FALSE(a.fehler.empty());
  }
}

}  // namespace

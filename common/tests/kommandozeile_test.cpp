/*
 * Checks the command-line reader KommandozeileLesen against tables of argument lists, without a
 * program name in front: each row gives the expected kind of call and the main file, the PDF and
 * picture outputs, the file list or the error text. A second table covers the --arrays switch, and
 * a third checks that Hilfetext names the result-file options and exit code 3 only when asked to.
 * Each table is run in a loop with SCOPED_TRACE or a streamed label, so a failure names its row.
 */
#include "Kommandozeile.h"

#include <gtest/gtest.h>

namespace {

using Art = wind::Aufruf::Art;

// One row of the main table; the members after `datei` default to empty, so a short row sets only
// what it tests.
struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  Art art;
  std::string datei;
  std::string pdf = {}, bilder = {};
  std::string fehler = {};  // for Art::Fehler: the text, when the row names it
  std::vector<std::string> dateien = {};  // Rechnen: every file, when more than one
};

TEST(Kommandozeile, Aufrufe) {
  // The message for --pdf or --bilder without --calc, shared by two rows.
  const std::string nurMitCalc = "--pdf und --bilder gibt es nur zusammen mit --calc.";
  // Some rows to note: --help wins even after an unknown option or an output option; "--" ends
  // option parsing, so "-x.json", "--pdf" and "o.pdf" after it are files; with several files,
  // `datei` is the first one; --pdf and --bilder are refused as soon as there is more than one
  // file.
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
      {"stapel", {"--calc", "a.json", "b.json", "c.json"}, Art::Rechnen, "a.json", "", "", "", {"a.json", "b.json", "c.json"}},
      {"stapel, datei vor calc", {"a.json", "--calc", "b.json"}, Art::Rechnen, "a.json", "", "", "", {"a.json", "b.json"}},
      {"stapel nach strich-strich", {"--calc", "p.json", "--", "--pdf", "o.pdf"}, Art::Rechnen, "p.json", "", "", "",
       {"p.json", "--pdf", "o.pdf"}},
      {"stapel mit pdf", {"--calc", "a.json", "b.json", "--pdf", "o.pdf"}, Art::Fehler, "", "", "",
       "--pdf und --bilder gibt es nur mit einer Projektdatei."},
      {"stapel mit bilder", {"--bilder", "d", "--calc", "a.json", "b.json"}, Art::Fehler, "", "", "",
       "--pdf und --bilder gibt es nur mit einer Projektdatei."},
      {"stapel mit leerer datei", {"--calc", "a.json", ""}, Art::Fehler, "", "", "", "--calc erwartet eine Projektdatei."},
      {"calc doppelt", {"--calc", "a.json", "--calc", "b.json"}, Art::Fehler, "", "", "", "--calc kann nur einmal angegeben werden."},
      {"calc vor option", {"--calc", "--pdf", "o.pdf"}, Art::Fehler, "", "", "", "--calc erwartet eine Projektdatei."},
      {"unbekannt", {"--bogus"}, Art::Fehler, ""},
      {"pdf und bilder", {"--calc", "p.json", "--pdf", "o.pdf", "--bilder", "d"}, Art::Rechnen, "p.json", "o.pdf", "d"},
      {"ausgaben vor calc", {"--bilder", "d", "--pdf", "o.pdf", "--calc", "p.json"}, Art::Rechnen, "p.json", "o.pdf", "d"},
      {"nur pdf", {"--calc", "p.json", "--pdf", "o.pdf"}, Art::Rechnen, "p.json", "o.pdf", ""},
      {"nur bilder", {"--calc", "p.json", "--bilder", "d"}, Art::Rechnen, "p.json", "", "d"},
      {"pdf-datei mit strich", {"--calc", "p.json", "--pdf", "-o.pdf"}, Art::Rechnen, "p.json", "-o.pdf", ""},
      {"hilfe mit pdf", {"--pdf", "o.pdf", "--help"}, Art::Hilfe, ""},
      {"pdf ohne datei", {"--calc", "p.json", "--pdf"}, Art::Fehler, "", "", "", "--pdf erwartet eine PDF-Datei."},
      {"pdf leer", {"--calc", "p.json", "--pdf", ""}, Art::Fehler, "", "", "", "--pdf erwartet eine PDF-Datei."},
      {"bilder ohne ordner", {"--calc", "p.json", "--bilder"}, Art::Fehler, "", "", "", "--bilder erwartet einen Ordner."},
      {"pdf doppelt", {"--calc", "p.json", "--pdf", "a.pdf", "--pdf", "b.pdf"}, Art::Fehler, "", "", "",
       "--pdf kann nur einmal angegeben werden."},
      {"bilder doppelt", {"--bilder", "a", "--calc", "p.json", "--bilder", "a"}, Art::Fehler, "", "", "",
       "--bilder kann nur einmal angegeben werden."},
      {"pdf ohne calc", {"--pdf", "o.pdf"}, Art::Fehler, "", "", "", nurMitCalc},
      {"bilder mit fensterdatei", {"p.json", "--bilder", "d"}, Art::Fehler, "", "", "", nurMitCalc},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto a = wind::KommandozeileLesen(f.argumente);
    EXPECT_EQ(a.art, f.art);
    // For a valid call all three strings are compared, so an output that was not asked for must
    // stay empty.
    if (f.art != Art::Fehler) {
      EXPECT_EQ(a.datei, f.datei);
      EXPECT_EQ(a.pdf, f.pdf);
      EXPECT_EQ(a.bilder, f.bilder);
      if (f.art == Art::Rechnen) {
        // A single-file calculation must still list its file in `dateien`; the row "rechnen"
        // expects {"p.json"}.
        EXPECT_EQ(a.dateien, f.dateien.empty() ? std::vector<std::string>{f.datei} : f.dateien);
      }
    } else {
      // Every error must carry a text; its exact wording is compared only when the row gives one.
      EXPECT_FALSE(a.fehler.empty());
      if (!f.fehler.empty()) {
        EXPECT_EQ(a.fehler, f.fehler);
      }
    }
  }
}

// --arrays is a switch of --calc: with one or many files, never for the window.
TEST(Kommandozeile, AlleFelder) {
  const struct {
    std::vector<std::string> argumente;
    Art art;
    bool alleFelder;
  } faelle[] = {
      {{"--calc", "p.json"}, Art::Rechnen, false},
      {{"--calc", "p.json", "--arrays"}, Art::Rechnen, true},
      {{"--arrays", "--calc", "a.json", "b.json"}, Art::Rechnen, true},
      {{"--calc", "p.json", "--", "--arrays"}, Art::Rechnen, false},
      {{"p.json", "--arrays"}, Art::Fehler, false},
      {{"--arrays"}, Art::Fehler, false},
  };
  for (const auto& f : faelle) {
    const auto a = wind::KommandozeileLesen(f.argumente);
    // These rows have no name, so the last argument labels a failure.
    EXPECT_EQ(a.art, f.art) << f.argumente.back();
    EXPECT_EQ(a.alleFelder, f.alleFelder) << f.argumente.back();
    if (f.art == Art::Fehler) {
      // Both error rows fail only because of --arrays without --calc, and they share one text.
      EXPECT_EQ(a.fehler, "--arrays gibt es nur zusammen mit --calc.");
    }
  }
  // The short form of Hilfetext, without the third argument, still lists --arrays.
  EXPECT_NE(wind::Hilfetext("Oszilla", "oszilla").find("--arrays"), std::string::npos);
}

// --pdf, --bilder and exit code 3 appear only in the help of a program that writes result files.
TEST(Kommandozeile, HilfeNenntErgebnisdateien) {
  // The same program's help, once without and once with the third argument set to true.
  const struct {
    bool ausgaben;
    std::string text;
  } faelle[] = {{false, wind::Hilfetext("Lastaro3D", "lastaro3d")},
                {true, wind::Hilfetext("Lastaro3D", "lastaro3d", true)}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ausgaben);
    // The usage lines use the command name given as the second argument, in both variants.
    EXPECT_NE(f.text.find("lastaro3d --calc DATEI.json"), std::string::npos);
    EXPECT_NE(f.text.find("lastaro3d --help"), std::string::npos);
    // Each part must appear exactly when `ausgaben` is true, no more and no less.
    for (const char* teil : {"--pdf AUSGABE.pdf", "--bilder ORDNER", "3 Ergebnisdatei nicht schreibbar"})
      EXPECT_EQ(f.text.find(teil) != std::string::npos, f.ausgaben) << teil;
    EXPECT_EQ(f.text.back(), '\n');
  }
}

}  // namespace

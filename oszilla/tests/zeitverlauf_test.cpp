// Load histories: their length, the five piece shapes with their refusals, and the load file
// with a table of malformed inputs (text and real files).

#include "Zeitverlauf.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <fstream>
#include <string>
#include <vector>

namespace oszilla {
namespace {

// The length is Tmax/Δt rounded half to even, plus one. For example, 2.5/1 rounds to 2, giving 3,
// and 3.5/1 rounds to 4, giving 5. A length above kHoechsteWerteanzahl, or any non-positive, NaN
// or infinite Δt, or any negative, NaN or infinite Tmax, gives no value.
TEST(Belastungslaenge, RundetHalbZurGeradenUndBegrenzt) {
  struct Fall {
    double tmax, deltaT;
    std::optional<std::size_t> soll;
  };
  const double inf = INFINITY;
  const double grenze = static_cast<double>(kHoechsteWerteanzahl);
  // grenze − 1 with Δt = 1 needs exactly kHoechsteWerteanzahl samples and passes. grenze needs one
  // more and is refused.
  const Fall faelle[] = {
      {10, 1e-4, 100001}, {0.01, 0.01, 2},  {0, 0.01, 1},       {2.5, 1, 3},          {3.5, 1, 5},
      {2.4999, 1, 3},     {grenze - 1, 1, kHoechsteWerteanzahl}, {grenze, 1, std::nullopt},
      {1e300, 1e-300, std::nullopt},          {10, 0, std::nullopt},                  {10, -1e-4, std::nullopt},
      {-1, 1e-4, std::nullopt},               {NAN, 1e-4, std::nullopt},              {10, NAN, std::nullopt},
      {inf, 1e-4, std::nullopt},              {10, inf, std::nullopt},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Belastungslaenge(f.tmax, f.deltaT), f.soll) << f.tmax << " / " << f.deltaT;
  }
}

std::vector<double> standardverlauf() { return std::vector<double>(100001, 0.0); }

TEST(Lastglied, KonstantUeberlagertUndBeideEndenEingeschlossen) {
  auto p = standardverlauf();
  // The fields are form, P, T1, T2 and a last value. P is scaled by 1000, so 10 becomes 10000. T1
  // = 1 s and T2 = 2 s at Δt = 1e-4 cover indices 10000 … 20000, which is 10001 samples.
  ASSERT_TRUE(LastgliedHinzufuegen(p, 1e-4, 10, {Lastform::Konstant, 10, 1, 2, 1}));
  EXPECT_EQ(p[9999], 0.0);
  EXPECT_EQ(p[20001], 0.0);
  EXPECT_EQ(std::count(p.begin(), p.end(), 10000.0), 10001);
  EXPECT_EQ(p[10000], 10000.0);
  EXPECT_EQ(p[20000], 10000.0);
  // Pieces superpose.
  ASSERT_TRUE(LastgliedHinzufuegen(p, 1e-4, 10, {Lastform::Konstant, 10, 1, 2, 1}));
  EXPECT_EQ(std::count(p.begin(), p.end(), 20000.0), 10001);
}

TEST(Lastglied, DreieckGipfeltInDerMitte) {
  auto p = standardverlauf();
  // The triangle rises from T1 = 0 to its peak at the midpoint index 5000 and falls back to about
  // zero at T2. The quarter points therefore carry half the peak.
  ASSERT_TRUE(LastgliedHinzufuegen(p, 1e-4, 10, {Lastform::Dreieck, 10, 0, 1, 1}));
  EXPECT_EQ(p[0], 0.0);
  EXPECT_DOUBLE_EQ(p[2500], 5000.0);
  EXPECT_EQ(p[5000], 10000.0);
  EXPECT_DOUBLE_EQ(p[7500], 5000.0);
  EXPECT_NEAR(p[10000], 0.0, 1e-9);
  EXPECT_EQ(*std::max_element(p.begin(), p.end()), 10000.0);
}

// Δt = 1 s, Tmax = 10 s: eleven samples, a piece from T1 to T2 over the samples T1 … T2.
TEST(Lastglied, JedeFormAnWenigenStuetzstellen) {
  struct Fall {
    const char* name;
    Lastglied g;
    std::vector<std::pair<std::size_t, double>> soll;  // (index, N); every other sample stays 0
  };
  // The half sine at a quarter of its span, sin(π/4) = √0.5, scaled by 1000.
  const double w = 1000 * std::sqrt(0.5);
  const Fall faelle[] = {
      {"Konstant", {Lastform::Konstant, 1, 2, 6, 0}, {{2, 1000}, {3, 1000}, {4, 1000}, {5, 1000}, {6, 1000}}},
      {"Dreieck", {Lastform::Dreieck, 1, 2, 6, 0}, {{2, 0}, {3, 500}, {4, 1000}, {5, 500}, {6, 0}}},
      {"Dreieck ungerade", {Lastform::Dreieck, 3, 1, 4, 0}, {{1, 0}, {2, 3000}, {3, 1500}, {4, 0}}},
      {"Halbsinus", {Lastform::Halbsinus, 1, 2, 6, 0}, {{2, 0}, {3, w}, {4, 1000}, {5, w}, {6, 0}}},
      {"Sinus T = 4 s", {Lastform::Sinus, 1, 2, 6, 4}, {{2, 0}, {3, 1000}, {4, 0}, {5, -1000}, {6, 0}}},
      {"Sinus T = 8 s", {Lastform::Sinus, -2, 0, 2, 8}, {{0, 0}, {1, -2 * w}, {2, -2000}}},
      {"Rampe", {Lastform::Rampe, 1, 2, 6, 3}, {{2, 1000}, {3, 1500}, {4, 2000}, {5, 2500}, {6, 3000}}},
      {"Rampe fallend bis Tmax", {Lastform::Rampe, 2, 8, 10, -2}, {{8, 2000}, {9, 0}, {10, -2000}}},
      // Indices round half to even: 2.5 → 2, 3.5 → 4.
      {"Konstant gerundet", {Lastform::Konstant, 1, 2.5, 3.5, 0}, {{2, 1000}, {3, 1000}, {4, 1000}}},
      // Two samples: the middle 2.5 rounds to 2 = i1 (no rising edge: taken as constant) …
      {"Dreieck 2 → 3", {Lastform::Dreieck, 1, 2, 3, 0}, {{2, 1000}, {3, 1000}}},
      // … or 3.5 to 4 = i2 (the rising edge alone).
      {"Dreieck 3 → 4", {Lastform::Dreieck, 1, 3, 4, 0}, {{3, 0}, {4, 1000}}},
  };
  for (const auto& f : faelle) {
    std::vector<double> p(11, 0.0);
    // Δt = 1 and Tmax = 10 match an eleven-sample history, so every index 0 … 10 is compared.
    ASSERT_TRUE(LastgliedHinzufuegen(p, 1, 10, f.g)) << f.name;
    std::vector<double> soll(11, 0.0);
    for (const auto& [i, wert] : f.soll) soll[i] = wert;
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i], soll[i], 1e-9) << f.name << " [" << i << "]";
  }
}

TEST(Lastglied, AbgelehnteStueckeAendernNichts) {
  struct Fall {
    const char* name;
    Lastglied g;
    // These defaults describe the standard history, 10 s at Δt = 1e-4 with 100001 samples. Only
    // the last two cases override them.
    double tmax = 10;
    std::size_t laenge = 100001;
  };
  const Fall faelle[] = {
      {"T2 knapp über Tmax", {Lastform::Konstant, 10, 1, 10.000001, 1}},
      {"T1 < 0", {Lastform::Konstant, 10, -0.5, 2, 1}},
      {"T2 = T1", {Lastform::Konstant, 10, 2, 2, 1}},
      {"T2 < T1", {Lastform::Rampe, 10, 3, 2, 1}},
      {"ein Index", {Lastform::Halbsinus, 10, 2, 2.00004, 1}},
      {"P nicht endlich", {Lastform::Konstant, NAN, 1, 2, 1}},
      {"P zu groß für N", {Lastform::Konstant, 1e306, 1, 2, 1}},
      {"T2 NaN", {Lastform::Konstant, 10, 1, NAN, 1}},
      {"Periode 0", {Lastform::Sinus, 10, 1, 2, 0}},
      {"Periode negativ", {Lastform::Sinus, 10, 1, 2, -1}},
      {"Periode unendlich", {Lastform::Sinus, 10, 1, 2, INFINITY}},
      {"P2 NaN", {Lastform::Rampe, 10, 1, 2, NAN}},
      {"unbekannte Form", {static_cast<Lastform>(9), 10, 1, 2, 1}},
      // A history shorter than Tmax/Δt + 1 never gets written past its end.
      {"Verlauf zu kurz", {Lastform::Konstant, 10, 1, 10, 1}, 10, 50000},
      {"Tmax NaN", {Lastform::Konstant, 10, 1, 2, 1}, NAN},
  };
  // A refused piece must return false and leave every sample at zero, so checking must finish
  // before anything is written.
  for (const auto& f : faelle) {
    std::vector<double> p(f.laenge, 0.0);
    EXPECT_FALSE(LastgliedHinzufuegen(p, 1e-4, f.tmax, f.g)) << f.name;
    EXPECT_TRUE(std::all_of(p.begin(), p.end(), [](double x) { return x == 0.0; })) << f.name;
  }
  // T2 = Tmax is accepted and reaches the last sample.
  auto p = standardverlauf();
  EXPECT_TRUE(LastgliedHinzufuegen(p, 1e-4, 10, {Lastform::Konstant, 10, 9, 10, 1}));
  EXPECT_EQ(p.back(), 10000.0);
  // A sum beyond the double range is refused as a whole.
  std::vector<double> gross(11, 1.5e308);
  // 1.5e308 plus 1e305 × 1000 overflows. The ramp overflows only towards index 4, yet its harmless
  // start must not be written either, as the equality check below proves.
  EXPECT_FALSE(LastgliedHinzufuegen(gross, 1, 10, {Lastform::Konstant, 1e305, 2, 4, 0}));
  EXPECT_FALSE(LastgliedHinzufuegen(gross, 1, 10, {Lastform::Rampe, 0, 2, 4, 1e305}));
  EXPECT_EQ(gross, std::vector<double>(11, 1.5e308));
  // 1e304 × 1000 = 1e307 still fits, so the same shape is accepted once the sum stays finite.
  EXPECT_TRUE(LastgliedHinzufuegen(gross, 1, 10, {Lastform::Konstant, 1e304, 2, 4, 0}));
  EXPECT_EQ(gross[3], 1.5e308 + 1e307);
  // Δt not usable.
  EXPECT_FALSE(LastgliedHinzufuegen(p, 0, 10, {}));
  EXPECT_FALSE(LastgliedHinzufuegen(p, NAN, 10, {}));
}

// --- load file ---

const Belastungsdatei* gelesen(const std::variant<Belastungsdatei, Ladefehler>& e) {
  // Gives null when reading produced a Ladefehler, so the tests can assert on the pointer.
  return std::get_if<Belastungsdatei>(&e);
}

TEST(Belastungstext, GueltigeDateien) {
  struct Fall {
    const char* name;
    std::string text;
    double deltaT, tmax;
    std::vector<double> werte;
  };
  // The first line is Δt and every further line is one value, scaled by 1000. Tmax is (number of
  // values − 1) · Δt, for example four values at 0.5 give 1.5.
  const Fall faelle[] = {
      {"Komma", "0,01\n1\n2", 0.01, 0.01, {1000, 2000}},
      {"Punkt, letzter Umbruch", "0.01\n1\n2\n", 0.01, 0.01, {1000, 2000}},
      {"CRLF", "0,01\r\n1\r\n2\r\n", 0.01, 0.01, {1000, 2000}},
      {"Leerraum und Vorzeichen", "  0.5\t\n -1,5 \n+2e-3\n.25\n7.\n", 0.5, 1.5, {-1500, 2, 250, 7000}},
      {"ein Wert", "1e-4\n3", 1e-4, 0, {3000}},
      {"lange Zahl mit Komma", "0,1\n0," + std::string(1000000, '5') + "\n", 0.1, 0, {5000.0 / 9}},
  };
  for (const auto& f : faelle) {
    const auto e = BelastungstextLesen(f.text);
    const auto* d = gelesen(e);
    ASSERT_NE(d, nullptr) << f.name;
    EXPECT_DOUBLE_EQ(d->DeltaT, f.deltaT) << f.name;
    EXPECT_DOUBLE_EQ(d->Tmax, f.tmax) << f.name;
    ASSERT_EQ(d->Belastung.size(), f.werte.size()) << f.name;
    for (std::size_t i = 0; i < f.werte.size(); ++i) EXPECT_DOUBLE_EQ(d->Belastung[i], f.werte[i]) << f.name;
    // Reading must keep the file's Tmax and Δt consistent with the length rule tested above.
    EXPECT_EQ(Belastungslaenge(d->Tmax, d->DeltaT), d->Belastung.size()) << f.name;
  }
}

// Every value read equals the correctly rounded double of its text (as std::from_chars gives),
// for short numbers read directly and long ones alike.
TEST(Belastungstext, WerteGenauWieFromChars) {
  std::vector<std::string> texte = {"0.1",   "4.35",  "-0",      "0.000001", "1e-5",   "7e0",         "0.1e1",
                                    "1e22",  "1e23",  "1.5e-22", "3e-23",    "1e-300", "2.2250738585072014e-308",
                                    "123456789012345",  "1234567890123456", "9007199254740993", "123456789012345e7",
                                    "1234.5678e-10",    "0.30000000000000004", "00000000000000000000012.5"};
  // A fixed seed keeps the 12000 random texts the same on every run.
  std::mt19937_64 zufall(7);
  std::uniform_real_distribution<double> verteilung(-1e4, 1e4);
  std::array<char, 64> puffer{};
  // Each random value is written in four formats, so long, fixed, exponent and 15-digit forms are
  // all compared.
  for (int i = 0; i < 3000; ++i) {
    const double x = verteilung(zufall);
    for (const char* format : {"%.17g", "%.6f", "%.3e", "%.15g"}) {
      const int n = std::snprintf(puffer.data(), puffer.size(), format, x);
      texte.emplace_back(puffer.data(), static_cast<std::size_t>(n));
    }
  }
  // With Δt = 1 every following line is a value to check.
  std::string datei = "1\n";
  for (const auto& t : texte) datei += t + "\n";
  const auto e = BelastungstextLesen(datei);
  const auto* d = gelesen(e);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->Belastung.size(), texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    double soll = 0;
    std::from_chars(texte[i].data(), texte[i].data() + texte[i].size(), soll);
    // The comparison is exact, not within a tolerance: the parsed value times 1000 must equal
    // from_chars' result times 1000.
    EXPECT_EQ(d->Belastung[i], soll * 1000) << texte[i];
  }
  // The decimal comma gives the same value as the point.
  const auto k = BelastungstextLesen("0,5\n-1234,5678\n1,7976931348623157e305\n");
  ASSERT_NE(gelesen(k), nullptr);
  EXPECT_EQ(gelesen(k)->Belastung, (std::vector<double>{-1234.5678 * 1000, 1.7976931348623157e305 * 1000}));
}

TEST(Belastungstext, FehlerhafteDateien) {
  struct Fall {
    const char* name;
    std::string text;
    Ladefehler soll;
  };
  // The length is passed explicitly so the embedded zero bytes stay in the string.
  const std::string binaer("\x7f\x45\x4c\x46\x02\x01\x00\x00\xff\xfe\n\x00\x00\x01", 14);
  // Every one of these texts is refused with Inhalt except the last one.
  const Fall faelle[] = {
      {"leer", "", Ladefehler::Inhalt},
      {"eine Zeile", "0.01", Ladefehler::Inhalt},
      {"eine Zeile mit Umbruch", "0.01\n", Ladefehler::Inhalt},
      {"leere letzte Zeile", "0,01\n1\n2\n\n", Ladefehler::Inhalt},
      {"leere Zeile mitten", "0,01\n1\n\n2", Ladefehler::Inhalt},
      {"Text", "0.01\n1\nzwei\n", Ladefehler::Inhalt},
      {"Einheit", "0.01\n1 kN\n", Ladefehler::Inhalt},
      {"zwei Zahlen", "0.01\n1 2\n", Ladefehler::Inhalt},
      {"zwei Kommas", "0.01\n1,2,3\n", Ladefehler::Inhalt},
      {"NaN", "0.01\nnan\n", Ladefehler::Inhalt},
      {"inf", "0.01\ninf\n", Ladefehler::Inhalt},
      {"-Infinity", "0.01\n-Infinity\n", Ladefehler::Inhalt},
      {"hex", "0.01\n0x1p3\n", Ladefehler::Inhalt},
      {"außerhalb double", "0.01\n1e400\n", Ladefehler::Inhalt},
      {"×1000 außerhalb double", "0.01\n1e306\n", Ladefehler::Inhalt},
      {"10⁶ Ziffern", "0.01\n" + std::string(1000000, '9') + "\n", Ladefehler::Inhalt},
      {"Δt = 0", "0\n1\n2\n", Ladefehler::Inhalt},
      {"Δt < 0", "-0,01\n1\n2\n", Ladefehler::Inhalt},
      {"Δt Text", "dt\n1\n2\n", Ladefehler::Inhalt},
      {"Tmax nicht darstellbar", "1e308\n1\n2\n3\n", Ladefehler::Inhalt},
      {"doppeltes Vorzeichen", "0.01\n+-1\n", Ladefehler::Inhalt},
      {"nur Wagenrücklauf", "0.01\r1\r2\r", Ladefehler::Inhalt},
      {"binär", binaer, Ladefehler::Inhalt},
      // At the bound the values are counted, not refused (the empty lines then do not convert) …
      {"höchste Anzahl", std::string(kHoechsteWerteanzahl + 1, '\n'), Ladefehler::Inhalt},
      // … one more is refused before anything is converted.
      {"zu viele Zeilen", std::string(kHoechsteWerteanzahl + 2, '\n'), Ladefehler::ZuViele},
  };
  for (const auto& f : faelle) {
    const auto e = BelastungstextLesen(f.text);
    ASSERT_TRUE(std::holds_alternative<Ladefehler>(e)) << f.name;
    EXPECT_EQ(std::get<Ladefehler>(e), f.soll) << f.name;
  }
}

class BelastungsdateiAufPlatte : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs and different tests from sharing a
    // directory.
    verzeichnis_ = std::filesystem::temp_directory_path() /
                   ("oszilla_belastung_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(verzeichnis_);
  }
  void TearDown() override {
    std::error_code ec;
    // Owner permissions are given back to the file that OhneLeserecht locks. The error_code
    // overloads keep TearDown from throwing when the file or directory does not exist.
    std::filesystem::permissions(verzeichnis_ / "gesperrt.bel", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(verzeichnis_, ec);
  }
  std::filesystem::path schreiben(const std::string& name, const std::string& inhalt) {
    auto pfad = verzeichnis_ / name;
    // Binary mode writes "\r\n" unchanged. The temporary stream is closed at the end of this
    // statement, before the path is handed to a reader.
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
  }
  std::filesystem::path verzeichnis_;
};

// A file on disk goes through the same rules as text: CRLF lines are read, and empty content, an
// empty line and too many lines give the same errors.
TEST_F(BelastungsdateiAufPlatte, LiestUndMeldetFehlerWieDerText) {
  const auto e = BelastungsdateiLesen(schreiben("drei.bel", "0,01\r\n1\r\n2\r\n"));
  const auto* d = gelesen(e);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Belastung, (std::vector<double>{1000, 2000}));
  EXPECT_DOUBLE_EQ(d->Tmax, 0.01);

  EXPECT_EQ(std::get<Ladefehler>(BelastungsdateiLesen(schreiben("leer.bel", ""))), Ladefehler::Inhalt);
  EXPECT_EQ(std::get<Ladefehler>(BelastungsdateiLesen(schreiben("leerzeile.bel", "0.01\n1\n\n"))),
            Ladefehler::Inhalt);
  // A huge file (stands for 10⁸ lines) is refused by counting, without converting anything.
  EXPECT_EQ(std::get<Ladefehler>(BelastungsdateiLesen(schreiben("riesig.bel", std::string(kHoechsteWerteanzahl + 2, '\n')))),
            Ladefehler::ZuViele);
}

TEST_F(BelastungsdateiAufPlatte, NichtLesbar) {
  // A missing file, a directory and an empty path all count as unreadable, not as bad content.
  EXPECT_EQ(std::get<Ladefehler>(BelastungsdateiLesen(verzeichnis_ / "fehlt.bel")), Ladefehler::NichtLesbar);
  EXPECT_EQ(std::get<Ladefehler>(BelastungsdateiLesen(verzeichnis_)), Ladefehler::NichtLesbar);
  EXPECT_EQ(std::get<Ladefehler>(BelastungsdateiLesen("")), Ladefehler::NichtLesbar);
}

TEST_F(BelastungsdateiAufPlatte, OhneLeserecht) {
  // The root user ignores permission bits, so the locked file would be read and the expectation
  // could not hold.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without permission";
  const auto gesperrt = schreiben("gesperrt.bel", "0.01\n1\n");
  // All permission bits are removed, so the file exists but cannot be opened.
  std::filesystem::permissions(gesperrt, std::filesystem::perms::none);
  EXPECT_EQ(std::get<Ladefehler>(BelastungsdateiLesen(gesperrt)), Ladefehler::NichtLesbar);
}

}  // namespace
}  // namespace oszilla

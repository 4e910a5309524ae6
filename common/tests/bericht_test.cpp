// The report engine: definitions read and refused, parameters, looked-up components, hidden
// sections, and printing a selection of pages (read back with poppler).
#include "Bericht.h"
#include "Dialoge.h"
#include "Pdftext.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Two reports; "Haupt" has three pages, the first with a section holding a parameter and a
// picture, a memo and a text with a parameter and a subscript.
const char* kDefinition = R"({"berichte": [
  {"name": "Haupt", "titel": "{Kopf}", "kopfzeilen": ["Position {Pos}"], "seiten": [
    {"name": "Page1", "komponenten": [
      {"name": "Titel", "art": "text", "rahmen": [0, 0, 180, 8], "text": "Laenge L_{1} = {laenge} m", "groesse": 11},
      {"name": "Abschnitt", "art": "abschnitt", "rahmen": [0, 20, 180, 60], "komponenten": [
        {"name": "Wert", "art": "parameter", "parameter": "geheim", "rahmen": [0, 0, 60, 6]},
        {"name": "Bild1", "art": "bild", "rahmen": [0, 10, 40, 30], "rand": true}]},
      {"name": "Memo1", "art": "memo", "rahmen": [0, 90, 40, 40], "ausrichtung": "rechts"}]},
    {"name": "Page2", "komponenten": [{"art": "text", "rahmen": [0, 0, 100, 8], "text": "Zweite Seite"}]},
    {"name": "Page3", "komponenten": [{"art": "text", "rahmen": [0, 0, 100, 8], "text": "Dritte Seite"}]}]},
  {"name": "Neben", "seiten": [{"name": "Page1", "komponenten": []}]}]})";

class BerichtTest : public ::testing::Test {
 protected:
  QTemporaryDir ordner;
  wind::Berichtsprojekt projekt;

  void SetUp() override { ASSERT_FALSE(projekt.lesen(kDefinition, QStringLiteral("test.rav"))); }
  QString pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }
  // The report "Haupt" written as PDF; its text.
  QString haupttext() {
    auto blatt = projekt.blatt(QStringLiteral("Haupt"));
    EXPECT_TRUE(blatt);
    if (!blatt) return {};
    EXPECT_FALSE(blatt->alsPdf(pfad("haupt.pdf")));
    return wind::test::PdfText(pfad("haupt.pdf"));
  }
};

TEST_F(BerichtTest, LiestBerichteUndSeiten) {
  EXPECT_EQ(projekt.berichte(), (QStringList{QStringLiteral("Haupt"), QStringLiteral("Neben")}));
  auto blatt = projekt.blatt(QStringLiteral("Haupt"));
  ASSERT_TRUE(blatt);
  EXPECT_EQ(blatt->seitenzahl(), 3);
  EXPECT_FALSE(projekt.fehler());
}

// A definition that cannot be used is refused with a sentence naming the file (and the place).
TEST_F(BerichtTest, UnbrauchbareDefinitionNenntDatei) {
  struct Fall {
    const char* json;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"{\"berichte\": [", "kaputt.rav ist fehlerhaft"},
      {"{}", "„berichte“ fehlt"},
      {R"({"berichte": [{"name": "R", "seiten": [{"name": "P", "komponenten": [{"art": "kreis", "rahmen": [0,0,1,1]}]}]}]})",
       "R.P"},
      {R"({"berichte": [{"name": "R", "seiten": [{"name": "P", "komponenten": [{"name": "B", "art": "bild", "rahmen": [0,0]}]}]}]})",
       "R.P.B"},
      {R"({"berichte": [{"name": "R", "seiten": []}]})", "keine Seiten"},
  };
  for (const Fall& f : faelle) {
    wind::Berichtsprojekt p;
    const auto fehler = p.lesen(f.json, QStringLiteral("kaputt.rav"));
    ASSERT_TRUE(fehler) << f.json;
    EXPECT_TRUE(fehler->contains(QStringLiteral("kaputt.rav"))) << fehler->toStdString();
    EXPECT_TRUE(fehler->contains(QString::fromUtf8(f.erwartet))) << fehler->toStdString();
    EXPECT_TRUE(p.berichte().isEmpty());
  }
  wind::Berichtsprojekt fehlend;
  const QString weg = pfad("gibtsnicht.rav");
  const auto fehler = fehlend.laden(weg);
  ASSERT_TRUE(fehler);
  EXPECT_TRUE(fehler->contains(weg));
  EXPECT_FALSE(fehlend.blatt(QStringLiteral("Haupt")));
}

// A component that is not on the page gives nullptr and the error naming it; the engine keeps
// the first error and goes on without crashing.
TEST_F(BerichtTest, FehlendeKomponenteIstFehler) {
  ASSERT_NE(projekt.komponente(QStringLiteral("Haupt.Page1"), QStringLiteral("Bild1")), nullptr);  // in a section
  EXPECT_FALSE(projekt.fehler());
  EXPECT_EQ(projekt.komponente(QStringLiteral("Haupt.Page2"), QStringLiteral("Bild1")), nullptr);  // other page
  EXPECT_EQ(projekt.komponente(QStringLiteral("Neben.Page1"), QStringLiteral("Memo9")), nullptr);
  ASSERT_TRUE(projekt.fehler());
  EXPECT_TRUE(projekt.fehler()->contains(QStringLiteral("„Bild1“")));
  EXPECT_TRUE(projekt.fehler()->contains(QStringLiteral("Haupt.Page2")));
  EXPECT_TRUE(projekt.fehler()->contains(QStringLiteral("test.rav")));
  EXPECT_FALSE(projekt.blatt(QStringLiteral("Fehlt")));
}

TEST_F(BerichtTest, ParameterWerdenEingesetzt) {
  projekt.parameterSetzen(QStringLiteral("laenge"), QStringLiteral("12.50"));
  // A subscript's braces are no parameter; an unset parameter is empty.
  EXPECT_EQ(projekt.einsetzen(QStringLiteral("L_{1} = {laenge} m{fehlt}")), QStringLiteral("L_{1} = 12.50 m"));
  if (!wind::test::PopplerDa()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) fehlen";
  projekt.parameterSetzen(QStringLiteral("Kopf"), QStringLiteral("Kopfzeile Eins"));
  projekt.parameterSetzen(QStringLiteral("Pos"), QStringLiteral("4711"));
  projekt.parameterSetzen(QStringLiteral("geheim"), QStringLiteral("Wert im Abschnitt"));
  projekt.komponente(QStringLiteral("Haupt.Page1"), QStringLiteral("Memo1"))->zeilen = {QStringLiteral("0.25"),
                                                                                       QStringLiteral("-1.75")};
  const QString text = haupttext();
  for (const char* s : {"Kopfzeile Eins", "Position 4711", "Laenge L1 = 12.50 m", "Wert im Abschnitt", "0.25", "-1.75",
                        "Seite 1 von 3", "Dritte Seite"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s << "\n" << text.toStdString();
  // The values of this moment: a later change does not alter the sheet made before.
  auto vorher = projekt.blatt(QStringLiteral("Haupt"));
  projekt.parameterSetzen(QStringLiteral("geheim"), QStringLiteral("später"));
  ASSERT_TRUE(vorher);
  ASSERT_FALSE(vorher->alsPdf(pfad("vorher.pdf")));
  EXPECT_TRUE(wind::test::PdfText(pfad("vorher.pdf")).contains(QStringLiteral("Wert im Abschnitt")));
}

TEST_F(BerichtTest, VerborgenerAbschnittFehlt) {
  if (!wind::test::PopplerDa()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) fehlen";
  projekt.parameterSetzen(QStringLiteral("geheim"), QStringLiteral("Abschnittswert"));
  EXPECT_TRUE(haupttext().contains(QStringLiteral("Abschnittswert")));
  projekt.komponente(QStringLiteral("Haupt.Page1"), QStringLiteral("Abschnitt"))->sichtbar = false;
  const QString text = haupttext();
  EXPECT_FALSE(text.contains(QStringLiteral("Abschnittswert")));
  EXPECT_TRUE(text.contains(QStringLiteral("Laenge")));
}

// A selection of pages in the order given, with the page numbers of the whole sheet; on a
// printer that cannot make copies itself the selection is sent once per copy.
TEST_F(BerichtTest, SeitenauswahlUndKopien) {
  if (!wind::test::PopplerDa()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) fehlen";
  auto blatt = projekt.blatt(QStringLiteral("Haupt"));
  ASSERT_TRUE(blatt);
  ASSERT_FALSE(wind::SeitenAlsPdf(*blatt, {2, 0, 7}, pfad("auswahl.pdf")));
  EXPECT_EQ(wind::test::PdfSeiten(pfad("auswahl.pdf")), 2);
  const QString text = wind::test::PdfText(pfad("auswahl.pdf"));
  EXPECT_LT(text.indexOf(QStringLiteral("Seite 3 von 3")), text.indexOf(QStringLiteral("Seite 1 von 3")));
  EXPECT_FALSE(text.contains(QStringLiteral("Zweite Seite")));

  QPrinter drucker;
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(pfad("kopien.pdf"));
  drucker.setCopyCount(3);
  const bool selbst = drucker.supportsMultipleCopies();
  wind::SeitenDrucken(*blatt, {1, 2}, drucker);
  EXPECT_EQ(wind::test::PdfSeiten(pfad("kopien.pdf")), selbst ? 2 : 6);
  if (!selbst) {
    EXPECT_EQ(drucker.copyCount(), 1);
  }

  // Nothing selected: no dialog, nothing written, the waiting answer stays.
  wind::Dialogantwort::setzen(pfad("leer.pdf"));
  EXPECT_FALSE(wind::SeitenDruckenMitDialog(*blatt, {}, nullptr, QStringLiteral("Drucken")));
  EXPECT_TRUE(wind::Dialogantwort::liegtVor());
  EXPECT_FALSE(QFile::exists(pfad("leer.pdf")));
  // The answer of a project step is the PDF to write.
  ASSERT_FALSE(wind::SeitenDruckenMitDialog(*blatt, {1}, nullptr, QStringLiteral("Drucken")));
  EXPECT_EQ(wind::test::PdfSeiten(pfad("leer.pdf")), 1);
}

}  // namespace

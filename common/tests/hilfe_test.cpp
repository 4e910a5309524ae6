#include "Hilfe.h"
#include "Meldungen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

void anlegen(const QString& ordner) {
  QFile f(QDir(ordner).filePath(QStringLiteral("Hilfe.pdf")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

// Working directory first, then beside the executable, then the installed data folder.
TEST(Hilfe, SuchreihenfolgeArbeitsordnerProgrammordnerDatenordner) {
  QTemporaryDir arbeit, programm, daten;
  const QString vorher = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(arbeit.path()));
  const QStringList weitere{programm.path(), daten.path()};
  auto gefunden = [&] { return wind::HilfeFinden(QStringLiteral("Hilfe.pdf"), weitere); };

  EXPECT_EQ(gefunden(), QString());
  anlegen(daten.path());
  EXPECT_EQ(gefunden(), QDir(daten.path()).filePath(QStringLiteral("Hilfe.pdf")));
  anlegen(programm.path());
  EXPECT_EQ(gefunden(), QDir(programm.path()).filePath(QStringLiteral("Hilfe.pdf")));
  anlegen(arbeit.path());
  EXPECT_EQ(gefunden(), QDir(arbeit.path()).filePath(QStringLiteral("Hilfe.pdf")));
  // A folder of that name is not the document.
  EXPECT_EQ(wind::HilfeFinden(QStringLiteral("."), {}), QString());
  QDir::setCurrent(vorher);
}

// A missing document shows the program's own text; a document that is there but that nothing
// opens names its path and the missing viewer.
TEST(Hilfe, FehltOderKeinAnzeiger) {
  QTemporaryDir programm;
  const QString vorher = QDir::currentPath();
  QTemporaryDir arbeit;
  ASSERT_TRUE(QDir::setCurrent(arbeit.path()));
  const QString eigenerText = QStringLiteral("Die Hilfedatei fehlt.");
  const QString pfad = QDir(programm.path()).filePath(QStringLiteral("Hilfe.pdf"));
  const struct {
    const char* name;
    bool da;
    bool anzeigerOeffnet;
    bool geoeffnet;
    QString meldung;
  } faelle[] = {
      {"fehlt", false, true, false, eigenerText},
      {"fehlt, kein Anzeiger", false, false, false, eigenerText},
      {"da, kein Anzeiger", true, false, false,
       QStringLiteral("Die Kurzhilfe %1 ist vorhanden, aber kein Programm zum Anzeigen von PDF-Dateien ist eingerichtet.")
           .arg(pfad)},
      {"da und geoeffnet", true, true, true, QString()},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    QFile::remove(pfad);
    if (f.da) anlegen(programm.path());
    QList<QUrl> gefragt;
    wind::HilfeAnzeigerSetzen([&](const QUrl& url) {
      gefragt << url;
      return f.anzeigerOeffnet;
    });
    wind::Meldungsdienst::Aufzeichnung aufzeichnung;
    EXPECT_EQ(wind::HilfeOeffnen(nullptr, QStringLiteral("Hilfe.pdf"), eigenerText, {programm.path()}), f.geoeffnet);
    const auto m = aufzeichnung.meldungen();
    ASSERT_EQ(m.size(), f.meldung.isEmpty() ? 0 : 1);
    if (!m.isEmpty()) {
      EXPECT_EQ(m[0].text, f.meldung);
    }
    // The viewer is asked only for a document that is there, by its full path.
    EXPECT_EQ(gefragt, f.da ? QList<QUrl>{QUrl::fromLocalFile(pfad)} : QList<QUrl>{});
  }
  wind::HilfeAnzeigerSetzen({});
  QDir::setCurrent(vorher);
}

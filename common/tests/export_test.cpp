#include "Blatt.h"
#include "Export.h"
#include "Meldungen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <sys/stat.h>

namespace {

QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString entpackt(const QString& zip, const QString& eintrag) {
  QProcess p;
  p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, eintrag});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(Export, TextGenauMitCrLf) {
  const wind::Raster raster = {{"Zone", "w_e [kN/m²]"}, {"A", "-1.19"}, {}, {"H", "", "x"}};
  const QByteArray soll = QStringLiteral("Zone;w_e [kN/m²]\r\nA;-1.19\r\n\r\nH;;x\r\n").toUtf8();
  EXPECT_EQ(wind::RasterAlsText(raster, {QStringLiteral(";"), QStringLiteral("\r\n")}), soll);
  EXPECT_EQ(wind::RasterAlsText({{"a", "b"}}), QByteArray("a\tb\r\n"));

  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("raster.txt"));
  ASSERT_EQ(wind::RasterAlsTextSchreiben(pfad, raster, {QStringLiteral(";"), QStringLiteral("\r\n")}), std::nullopt);
  EXPECT_EQ(lesen(pfad), soll);
}

// The grid of a string grid: header labels, then the cells; a cell never set is empty.
TEST(Export, RasterAusTabelle) {
  QTableWidget t(2, 3);
  t.setHorizontalHeaderLabels({QStringLiteral("Zone"), QStringLiteral("c_pe,10"), QStringLiteral("w")});
  t.setItem(0, 0, new QTableWidgetItem(QStringLiteral("F")));
  t.setItem(0, 2, new QTableWidgetItem(QStringLiteral("-1.08")));
  t.setItem(1, 1, new QTableWidgetItem(QStringLiteral("-0.8")));
  const wind::Raster soll = {{"Zone", "c_pe,10", "w"}, {"F", "", "-1.08"}, {"", "-0.8", ""}};
  EXPECT_EQ(wind::RasterAusTabelle(t), soll);
  EXPECT_EQ(wind::RasterAusTabelle(t, false), soll.mid(1));
}

// The workbook is a zip with the worksheet's name and every cell as a string (a number text
// stays text, "1.50" is not turned into 1.5).
TEST(Export, XlsxEnthaeltBlattnameUndTexte) {
  if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) GTEST_SKIP() << "unzip fehlt";
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("ergebnis.xlsx"));
  const wind::Raster raster = {{"Zone", "Höhe [m]"}, {"A", "1.50"}, {"", "-0.70"}};
  ASSERT_EQ(wind::RasterAlsXlsx(pfad, raster, QStringLiteral("Lasten Süd")), std::nullopt);
  EXPECT_TRUE(lesen(pfad).startsWith("PK"));
  EXPECT_TRUE(entpackt(pfad, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Lasten Süd\"")));
  const QString texte = entpackt(pfad, QStringLiteral("xl/sharedStrings.xml"));
  for (const char* t : {"Zone", "Höhe [m]", "A", "1.50", "-0.70"})
    EXPECT_TRUE(texte.contains(QStringLiteral("<t>%1</t>").arg(QString::fromUtf8(t)))) << t << "\n" << texte.toStdString();
  const QString zellen = entpackt(pfad, QStringLiteral("xl/worksheets/sheet1.xml"));
  EXPECT_EQ(zellen.count(QStringLiteral("t=\"s\"")), 5) << zellen.toStdString();

  const QString ungueltig = ordner.filePath(QStringLiteral("ungueltig.xlsx"));
  const auto fehler = wind::RasterAlsXlsx(ungueltig, raster, QStringLiteral("a/b"));
  ASSERT_TRUE(fehler);
  EXPECT_TRUE(fehler->contains(ungueltig));
  EXPECT_FALSE(QFile::exists(ungueltig));
}

// Every writer of sheets and exports: a full device, a FIFO and a missing folder fail at once
// with the path in the sentence (a FIFO is not opened, so nothing waits for a reader).
TEST(Export, SchreibfehlerNennenDieDatei) {
  QTemporaryDir ordner;
  const QString fifo = ordner.filePath(QStringLiteral("rohr"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  wind::Blatt blatt;
  blatt.text(QStringLiteral("Inhalt"));
  const wind::Raster raster = {{"a", "b"}};
  const QList<std::pair<const char*, std::function<std::optional<QString>(const QString&)>>> schreiber = {
      {"PDF", [&](const QString& p) { return blatt.alsPdf(p); }},
      {"Text", [&](const QString& p) { return wind::RasterAlsTextSchreiben(p, raster); }},
      {"xlsx", [&](const QString& p) { return wind::RasterAlsXlsx(p, raster, QStringLiteral("Blatt")); }}};
  for (const QString& pfad : {QStringLiteral("/dev/full"), fifo, QStringLiteral("/nonexistent-dir/x")}) {
    for (const auto& [name, schreiben] : schreiber) {
      const std::optional<QString> fehler = schreiben(pfad);
      ASSERT_TRUE(fehler) << name << " " << pfad.toStdString();
      EXPECT_TRUE(fehler->contains(pfad)) << fehler->toStdString();
    }
  }
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{QStringLiteral("rohr")});
}

// An exported file goes to the desktop by its absolute path; a headless run or test starts
// no program and counts as opened.
TEST(Export, OeffnenMitDemDesktop) {
  QList<QUrl> uebergeben;
  wind::ExportOeffnerSetzen([&](const QUrl& url) {
    uebergeben << url;
    return false;
  });
  EXPECT_FALSE(wind::ExportOeffnen(QStringLiteral("mappe.xlsx")));
  EXPECT_EQ(uebergeben, QList<QUrl>{QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("mappe.xlsx")))});
  wind::ExportOeffnerSetzen({});
  const wind::Meldungsdienst::Aufzeichnung aufzeichnung;
  EXPECT_TRUE(wind::ExportOeffnen(QStringLiteral("/nonexistent-dir/mappe.xlsx")));
  EXPECT_EQ(uebergeben.size(), 1);
}

// The printed result sheet read back with poppler: its tables carry the values that --calc
// reports, every page is numbered, and the header comes from the project file.

#include "Pdftext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

const char* const kWand[5] = {"A", "B", "C", "D", "E"};
const char* const kWaende[4] = {"vorne", "hinten", "rechts", "links"};
// Values are printed with three decimals.
constexpr double kGedruckt = 0.0005 + 1e-7;

QString ausfuehren(const QString& programm, const QStringList& argumente, int* exit = nullptr) {
  QProcess p;
  p.start(programm, argumente);
  p.waitForFinished(60000);
  if (exit) *exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The part of `text` from the line starting with `von` up to `bis` (or the end).
QString abschnitt(const QString& text, const QString& von, const QString& bis) {
  const qsizetype a = text.indexOf(von);
  if (a < 0) return {};
  const qsizetype b = bis.isEmpty() ? -1 : text.indexOf(bis, a + von.size());
  return text.mid(a, b < 0 ? -1 : b - a);
}

QStringList spalten(const QString& zeile) { return zeile.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

}  // namespace

class ErgebnisblattTest : public QObject {
  Q_OBJECT
  QTemporaryDir ordner;

  // Compares the printed number `text` with `wert`; "–" stands for a zone the case does not have.
  static bool gleich(const QString& text, double wert, bool da = true) {
    if (!da) return text == QStringLiteral("–");
    bool ok = false;
    const double x = text.toDouble(&ok);
    return ok && std::abs(x - wert) <= kGedruckt;
  }

  void richtungPruefen(const QString& text, const QJsonObject& w, bool satteldach, bool w2) {
    const int streifen = w[QStringLiteral("Streifen")].toInt();
    const QJsonObject cpe = w[QStringLiteral("cpe")].toObject(), wd = w[QStringLiteral("wDach")].toObject(),
                      cpeDach = w[QStringLiteral("cpeDach")].toObject(), lasten = w[QStringLiteral("w")].toObject();
    const QJsonArray ze = w[QStringLiteral("ze")].toArray(), qp = w[QStringLiteral("qp")].toArray();
    const bool zoneDa[5] = {true, w[QStringLiteral("LaengeB")].toDouble() > 0, w[QStringLiteral("LaengeC")].toDouble() > 0,
                            true, true};
    int cpeZeilen = 0;
    QList<int> gelesen;
    QStringList dachzonen;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
      const QStringList s = spalten(zeile);
      if (s.size() == 6 && s[0] == QStringLiteral("cpe")) {
        ++cpeZeilen;
        for (int z = 0; z < 5; ++z)
          QVERIFY2(gleich(s[z + 1], cpe[QLatin1String(kWand[z])].toDouble(), zoneDa[z]), qPrintable(zeile));
      } else if (s.size() == 9 && s[0] == QStringLiteral("we,")) {
        // Strips are numbered from the bottom; the top strip has the highest number.
        const int nummer = s[1].toInt();
        const int k = nummer == 1 ? 0 : nummer == streifen ? 1 : nummer;
        gelesen << k;
        QVERIFY2(gleich(s[2], ze[k].toDouble()), qPrintable(zeile));
        QVERIFY2(gleich(s[3], qp[k].toDouble()), qPrintable(zeile));
        for (int z = 0; z < 5; ++z)
          QVERIFY2(gleich(s[z + 4], lasten[QLatin1String(kWand[z])].toArray()[k].toDouble(), zoneDa[z]), qPrintable(zeile));
      } else if (s.size() == 7 && QRegularExpression(QStringLiteral("^[FGHIJ]$")).match(s[0]).hasMatch() &&
                 s[1] == QStringLiteral("–")) {
        const QString zone = s[0] + (s[2] == QStringLiteral("Sog") ? QStringLiteral("-") : QStringLiteral("+"));
        dachzonen << zone;
        QVERIFY2(gleich(s[5], cpeDach[zone].toDouble()), qPrintable(zeile));
        QVERIFY2(gleich(s[6], wd[zone].toDouble()), qPrintable(zeile));
      }
    }
    QCOMPARE(cpeZeilen, 1);
    std::sort(gelesen.begin(), gelesen.end());
    QList<int> alle;
    for (int k = 0; k < streifen; ++k) alle << k;
    QCOMPARE(gelesen, alle);
    // The flat roof and wind onto the gable have F, G, H, I suction and I pressure; wind onto
    // the eaves of a duo-pitch roof all ten zones.
    QStringList soll = {"F-", "G-", "H-", "I-", "I+"};
    if (satteldach && w2) soll = {"F-", "F+", "G-", "G+", "H-", "H+", "I-", "I+", "J-", "J+"};
    QCOMPARE(dachzonen, soll);
  }

 private slots:
  void initTestCase() {
    if (!wind::test::PopplerDa()) QSKIP("pdftotext/pdfinfo (poppler-utils) fehlen: das Ergebnisblatt bleibt ungeprüft.");
  }

  void werteWieErgebnisse_data() {
    QTest::addColumn<QString>("projekt");
    QTest::newRow("Flachdach") << "flachdach_nordsee";
    QTest::newRow("Attika") << "attika";
    QTest::newRow("Satteldach 35 Grad") << "satteldach35";
    QTest::newRow("schlank, 7 Streifen") << "schlank_hochlage";
  }
  void werteWieErgebnisse() {
    QFETCH(QString, projekt);
    const QString datei = QStringLiteral(LASTARO3D_PROJEKTE "/") + projekt + QStringLiteral(".json");
    const QString pdf = ordner.filePath(projekt + QStringLiteral(".pdf"));
    int exit = -1;
    const QString aus = ausfuehren(QStringLiteral(LASTARO3D_EXE), {QStringLiteral("--calc"), datei, QStringLiteral("--pdf"), pdf}, &exit);
    QCOMPARE(exit, 0);
    const QJsonObject e = QJsonDocument::fromJson(aus.toUtf8()).object()[QStringLiteral("ergebnisse")].toObject();
    QVERIFY(e.contains(QStringLiteral("W1")));

    const int n = wind::test::PdfSeiten(pdf);
    QVERIFY(n >= 0);
    QString text;
    for (int s = 1; s <= n; ++s) {
      const QString seite = wind::test::PdfText(pdf, s);
      QVERIFY2(seite.contains(QStringLiteral("Seite %1 von %2").arg(s).arg(n)), qPrintable(seite));
      text += seite;
    }
    QVERIFY(!text.contains(QStringLiteral("_{")));

    const bool satteldach = e[QStringLiteral("Dach")].toString() == QStringLiteral("Satteldach");
    richtungPruefen(abschnitt(text, QStringLiteral("Windrichtung 1: Anströmung"), QStringLiteral("Windrichtung 2: Anströmung")),
                    e[QStringLiteral("W1")].toObject(), satteldach, false);
    if (QTest::currentTestFailed()) return;
    richtungPruefen(abschnitt(text, QStringLiteral("Windrichtung 2: Anströmung"), QStringLiteral("Ansichten")),
                    e[QStringLiteral("W2")].toObject(), satteldach, true);
    if (QTest::currentTestFailed()) return;

    // Internal pressure: w_i of both cases for wind onto each wall, where openings were entered.
    const QJsonObject innen = e[QStringLiteral("Innendruck")].toObject();
    int innenZeilen = 0;
    for (const QString& zeile : abschnitt(text, QStringLiteral("Innendruck –"), QStringLiteral("Windrichtung 1: Anströmung")).split(u'\n')) {
      const QStringList s = spalten(zeile);
      for (int wand = 0; wand < 4; ++wand) {
        if (s.size() != 8 || s[0] != QLatin1String(kWaende[wand])) continue;
        ++innenZeilen;
        const QJsonArray w = innen[QLatin1String(kWaende[wand])].toArray();
        QVERIFY2(gleich(s[5], w[0].toDouble()) && gleich(s[7], w[1].toDouble()), qPrintable(zeile));
      }
    }
    QCOMPARE(innenZeilen, projekt == QStringLiteral("satteldach35") ? 4 : 0);

    // Each caveat, as the sheet sets it (subscripts, lines wrapped).
    QString fliess = text;
    fliess.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    const QJsonArray hinweise = e[QStringLiteral("Hinweise")].toArray();
    for (const auto& h : hinweise) {
      const QString t = h.toString().replace(QStringLiteral("c_t"), QStringLiteral("ct"));
      QVERIFY2(fliess.contains(t), qPrintable(t + QStringLiteral("\n") + fliess));
    }
    if (hinweise.isEmpty()) QVERIFY(fliess.contains(QStringLiteral("Hinweise Keine.")));
    QCOMPARE(hinweise.isEmpty(), projekt == QStringLiteral("attika") || projekt == QStringLiteral("satteldach35"));
  }

  // Title, position and author of a project file head every page.
  void kopfAusDemProjekt() {
    const QString pdf = ordner.filePath(QStringLiteral("kopf.pdf"));
    int exit = -1;
    ausfuehren(QStringLiteral(LASTARO3D_EXE),
               {QStringLiteral("--calc"), QStringLiteral(LASTARO3D_PROJEKTE "/satteldach35.json"), QStringLiteral("--pdf"), pdf},
               &exit);
    QCOMPARE(exit, 0);
    const int n = wind::test::PdfSeiten(pdf);
    QVERIFY(n >= 3);
    for (int s = 1; s <= n; ++s) {
      QString seite = wind::test::PdfText(pdf, s);
      seite.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
      for (const QString& t : {QStringLiteral("Lastaro3D 1.0 – Lagerhalle Nord, Musterstraße 3"),
                               QStringLiteral("Position: Pos. 1.2 Windlasten"),
                               QStringLiteral("Bearbeiter: Dipl.-Ing. A. Müller"),
                               QStringLiteral("Projekt: satteldach35.json"), QStringLiteral("DIN 1055-4:2005-03")})
        QVERIFY2(seite.contains(t), qPrintable(t + QStringLiteral("\n") + seite));
    }
  }
};

QTEST_GUILESS_MAIN(ErgebnisblattTest)
#include "ergebnisblatt_test.moc"

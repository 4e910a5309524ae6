// The sketch and legend pictures of the main window: drawn after an evaluation, following the
// method ticks and the inputs of both windows, also for a number of cables that is no whole
// number.
#include "Fixturen.h"
#include "Kraftbeiwerte.h"
#include "Meldungen.h"
#include "Projektdatei.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

using wind::test::schritteAus;

class SkizzenfeldTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> f;

  void anwenden(const char* json) {
    wind::Projekttreiber treiber(kraftbeiwerte::Programm().fenster(f.get()));
    for (const auto& s : schritteAus(json)) {
      const auto problem = treiber.anwenden(s);
      QVERIFY2(!problem, qPrintable(s.ziel + ": " + problem.value_or(QString())));
    }
    QCoreApplication::processEvents();
    f->Auswerten();
  }
  static QImage bild(const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
  // Pixels that are not white.
  static int farbig(const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return n;
  }

 private slots:
  void initTestCase() { wind::Meldungsdienst::aufzeichnen(true); }
  void init() {
    f = ErstelleKraftbeiwerte();
    QCoreApplication::processEvents();
    f->Auswerten();
  }
  void cleanup() {
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wind::Meldungsdienst::nehmen();
  }

  void bilderNachAuswertung() {
    QVERIFY(!f->Image7->pixmap().isNull());
    QCOMPARE(f->Image7->pixmap().size(), QSize(249, 189));
    QCOMPARE(f->Image6->pixmap().size(), QSize(337, 28));
    QVERIFY(farbig(bild(f->Image7)) > 500);
    // The triangular shaft gives another picture.
    const QImage quadrat = bild(f->Image7);
    anwenden(R"([["rg2", "dreieckige Schaftform"]])");
    QVERIFY(bild(f->Image7) != quadrat);
  }

  // Unticking a method takes its item from the legend; the others stay where they are.
  void legendeNachHaken() {
    const QImage alle = bild(f->Image6);
    QCOMPARE(alle.pixel(17, 13), qRgb(0, 128, 0));
    QCOMPARE(alle.pixel(110, 13), qRgb(255, 0, 0));
    QCOMPARE(alle.pixel(230, 13), qRgb(0, 0, 255));
    anwenden(R"([["cb2", false]])");
    const QImage ohneEn = bild(f->Image6);
    QCOMPARE(ohneEn.pixel(110, 13), qRgb(255, 255, 255));
    QCOMPARE(farbig(ohneEn.copy(95, 0, 120, 28)), 0);  // line and text "DIN EN 1993" gone
    QCOMPARE(ohneEn.pixel(17, 13), qRgb(0, 128, 0));
    QCOMPARE(ohneEn.copy(212, 0, 125, 28), alle.copy(212, 0, 125, 28));
    anwenden(R"([["cb1", false], ["cb3", false]])");
    QCOMPARE(farbig(bild(f->Image6)), 0);
  }

  // What the sketch reads from both windows; the number of cables as a whole number, a text
  // that is none reading 0 without breaking the evaluation.
  void skizzeneingaben() {
    anwenden(R"([["rg2", "dreieckige Schaftform"], ["rg3", "kreisförmige Profile"], ["Edit9", "2.5"],
                 ["RadioGroup2", "Einzelantenne"], ["BitBtn1", "klick"], ["TForm4.Edit7", "0.25"], ["TForm4.Edit20", "0.3"],
                 ["TForm4.ComboBox1", "quer"], ["TForm4.CheckBox1", true]])");
    kraftbeiwerte::Skizzeneingaben e = f->Skizzeneingaben();
    QVERIFY(e.dreieck && e.kreis);
    QCOMPARE(e.Aussenmass, 2.5f);
    QCOMPARE(e.Stielbreite, 0.2f);
    QCOMPARE(e.h.antennenwahl, 0);
    QCOMPARE(e.Fahrstuhl_Radius, 0.25f);
    QCOMPARE(e.g.Antenne_e, 0.3f);
    QVERIFY(e.g.leiterQuer && e.g.zweiterKabelschacht);
    QCOMPARE(e.Leiter_Stielbreite, 0.05f);
    QCOMPARE(e.Kabel_Abstand, 0.01f);
    QCOMPARE(e.Kabel_Anzahl, 10);

    const struct {
      const char* text;
      int n;
    } faelle[] = {{"12", 12}, {"2.5", 0}, {"abc", 0}, {"", 0}, {"99999999999", 0}, {"-3", -3}};
    for (const auto& fall : faelle) {
      f->form4()->Edit15->setText(QString::fromLatin1(fall.text));
      f->Auswerten();
      QCOMPARE(f->Skizzeneingaben().Kabel_Anzahl, fall.n);
      QVERIFY(farbig(bild(f->Image7)) > 500);
    }
  }
};

QTEST_MAIN(SkizzenfeldTest)
#include "skizzenfeld_test.moc"

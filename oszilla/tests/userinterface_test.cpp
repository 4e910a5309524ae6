// Oszilla's main window and its dialogs driven as a person would: keys, clicks, focus; and
// project files through the built program.
#include "Daempfung.h"
#include "Fixturen.h"
#include "Meldungen.h"
#include "Oszilla.h"
#include "Projektdatei.h"
#include "Systemwahl.h"
#include "Userinterface.h"
#include "Zahlentext.h"
#include "Zeitintervall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <qcustomplot.h>

using wind::Meldungsdienst::nehmen;

using wind::test::schritteAus;
using wind::test::texte;

namespace {

const QString kUngueltig = QStringLiteral("-------");

// Every number of a JSON document (ergebnisse) is finite; its path when one is not.
QString nichtEndlich(const QJsonValue& v, const QString& pfad = {}) {
  if (v.isObject()) {
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
      if (auto p = nichtEndlich(it.value(), pfad + QLatin1Char('.') + it.key()); !p.isEmpty()) return p;
  } else if (v.isArray()) {
    const QJsonArray a = v.toArray();
    for (qsizetype i = 0; i < a.size(); ++i)
      if (auto p = nichtEndlich(a[i], QStringLiteral("%1[%2]").arg(pfad).arg(i)); !p.isEmpty()) return p;
  } else if (v.isNull() || (v.isDouble() && !std::isfinite(v.toDouble()))) {
    return pfad;
  }
  return {};
}

}  // namespace

class UserinterfaceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TFormUserinterface> f;
  QTemporaryDir ordner;

  QList<QWidget*> fenster(TFormUserinterface* w) const { return oszilla::Programm().fenster(w); }
  // Applies steps as a project file would; the problem of the first that cannot be applied.
  std::optional<QString> anwenden(const char* json, TFormUserinterface* w = nullptr) {
    wind::Projekttreiber treiber(fenster(w ? w : f.get()));
    for (const auto& s : schritteAus(json))
      if (auto problem = treiber.anwenden(s)) return s.ziel + QStringLiteral(": ") + *problem;
    return std::nullopt;
  }
  void systemWaehlen(int k) {
    f->BtnSystem->click();
    f->systemwahl()->RB_System[k - 1]->click();
    f->systemwahl()->BtnOK->click();
  }
  QList<QLineEdit*> ergebnisfelder() const {
    return {f->EditF1, f->EditF2, f->EditFN, f->EditM1, f->EditM2, f->EditMN, f->EditK1,
            f->EditK2, f->EditKN, f->EditZ11, f->EditZ12, f->EditZ21, f->EditZ22};
  }
  bool uebernehmenAktiv() const {
    return f->BtnUebernehmen1->isEnabled() && f->BtnUebernehmen2->isEnabled();
  }

 private slots:
  void initTestCase() {
    wind::Meldungsdienst::aufzeichnen(true);
    QVERIFY(ordner.isValid());
    QDir::setCurrent(ordner.path());  // no help document here
  }
  void init() {
    f = ErstelleOszilla();
    nehmen();
  }
  void cleanup() {
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The cantilever of the defaults, shown at start-up with its generalised values.
  void startzustand() {
    QCOMPARE(f->windowTitle(), QStringLiteral("Borella     Dynamik des Einmassenschwingers"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quentora Dynamikmodul"));
    QCOMPARE(f->PageControl1->tabText(f->PageControl1->currentIndex()), QStringLiteral("System"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("5.00"));
    QCOMPARE(f->Edit2->text(), QStringLiteral("52857.00"));
    QCOMPARE(f->Edit3->text(), QStringLiteral("117.00"));
    QCOMPARE(f->EditF1->text(), QStringLiteral("      15.04"));
    QCOMPARE(f->EditM1->text(), QStringLiteral("     146.25"));
    QCOMPARE(f->EditK1->text(), QStringLiteral("    1306.87"));
    QCOMPARE(f->LabelM->text(), QStringLiteral("μ ="));
    QCOMPARE(f->LabelEigenformN->text(), QStringLiteral("3.Eigenform"));
    QCOMPARE(f->MemoDaempfung->toPlainText(), QStringLiteral("  0.000"));
    QVERIFY(f->Edit20->isHidden() && f->Edit5->isHidden() && f->Edit6->isHidden() && f->LabelEI2->isHidden());
    QVERIFY(uebernehmenAktiv() && f->BtnUebernehmenN->isEnabled());
    QVERIFY(f->GroupZweimassen->isHidden() && !f->GroupEigenformen->isHidden());
    const QTableWidget* t = f->StringGridEigenform;
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("   x/L"));
    QCOMPARE(t->item(1, 0)->text(), QStringLiteral("   0.0"));
    QCOMPARE(t->item(11, 0)->text(), QStringLiteral("   1.0"));
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("3.Eigenf."));
    QCOMPARE(t->item(11, 1)->text(), QStringLiteral("   1.000"));
    QCOMPARE(t->columnWidth(0), 45);
    // The axis and three curves, each through the origin to the top.
    QCOMPARE(f->ChartEigenform->plottableCount(), 4);
    QCOMPARE(f->RChart1->plottableCount(), 0);  // drawn when its page is shown
    const auto& m = f->modell();
    QCOMPARE(m.EMS_Masse, 10.0L);
    QCOMPARE(m.Belastung.size(), std::size_t{100001});
    QVERIFY(!f->BtnAchtung->isVisibleTo(f.get()) && !f->Edit17->isVisibleTo(f.get()));
    QVERIFY(f->RB_Form1->isChecked() && f->RB_Variante[0]->isChecked() && f->CheckBoxVy->isChecked() &&
            !f->CheckBoxVeq->isChecked() && f->CheckBoxV0->isChecked());
    QCOMPARE(f->Edit4->text(), QStringLiteral("0.04"));
    QCOMPARE(f->Edit18->text(), QStringLiteral("10"));
  }

  // EditChange: strict conversion; the second rows by system; EI2 = 0 only where it divides
  // by nothing.
  void eingabenAnnehmen_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("angenommen");
    QTest::newRow("Komma in L") << 1 << "Edit1" << "5,0" << false;
    QTest::newRow("Punkt in L") << 1 << "Edit1" << "5.0" << true;
    QTest::newRow("leere Masse") << 1 << "Edit3" << "" << false;
    QTest::newRow("L = 0") << 3 << "Edit1" << "0" << false;
    QTest::newRow("Exponent") << 4 << "Edit2" << "5.2857E4" << true;
    QTest::newRow("EI2 = 0, zweiteilig") << 2 << "Edit5" << "0" << true;
    QTest::newRow("m2 = 0, zweiteilig") << 2 << "Edit6" << "0" << false;
    QTest::newRow("EI2 = 0, Zweimassen") << 6 << "Edit5" << "0" << false;
    QTest::newRow("L2 negativ, Zweimassen") << 6 << "Edit20" << "-1" << false;
    QTest::newRow("winzige Länge") << 1 << "Edit1" << "1e-300" << false;
    QTest::newRow("riesige Steifigkeit") << 5 << "Edit2" << "1e306" << false;
  }
  void eingabenAnnehmen() {
    QFETCH(int, system);
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(bool, angenommen);
    if (system != 1) systemWaehlen(system);
    auto* e = f->findChild<QLineEdit*>(feld);
    const QString vorher = e->text();
    wind::FeldEintippen(e, text);
    QCOMPARE(e->text(), text);
    QCOMPARE(uebernehmenAktiv(), angenommen);
    for (QLineEdit* r : ergebnisfelder()) {
      QCOMPARE(r->text() == kUngueltig, !angenommen);
      QVERIFY2(!r->text().contains(QStringLiteral("nan")) && !r->text().contains(QStringLiteral("inf")),
               qPrintable(r->objectName() + ": " + r->text()));
    }
    QVERIFY(nichtEndlich(f->Ergebnisse()).isEmpty());
    // A valid text again brings the results back.
    wind::FeldEintippen(e, vorher);
    QVERIFY(uebernehmenAktiv());
    QVERIFY(f->EditF1->text() != kUngueltig);
  }

  // The n-th mode: its samples stay while its box is unticked, so its mass belongs to the
  // shape drawn last; frequency and label follow the number at once.
  void eigenformNBleibtOhneHaken() {
    const auto proben = f->modell().EigenformN;
    const long double masse = f->modell().Ersatzmasse[2];
    f->CheckBoxEigenformN->click();
    QCOMPARE(f->StringGridEigenform->item(5, 3)->text(), QString());
    QCOMPARE(f->ChartEigenform->plottableCount(), 3);
    QVERIFY(!anwenden(R"([["ComboBoxEigenform", "5"]])"));
    QCOMPARE(f->modell().Eigenformnummer, 5);
    QCOMPARE(f->LabelEigenformN->text(), QStringLiteral("5.Eigenform"));
    QCOMPARE(f->StringGridEigenform->item(0, 3)->text(), QStringLiteral("5.Eigenf."));
    QVERIFY(f->modell().EigenformN == proben);
    QCOMPARE(f->modell().Ersatzmasse[2], masse);
    // f5 = (5 − 0.5)²·(π/2)·√(EI/μ)/L²
    const double r = std::sqrt(52857000.0 / 117.0);
    QVERIFY(std::abs(static_cast<double>(f->modell().Eigenfrequenz[2]) - 20.25 * std::numbers::pi / 2 * r / 25) < 1e-9);
    f->CheckBoxEigenformN->click();
    QVERIFY(f->modell().EigenformN != proben);
    QCOMPARE(f->modell().EigenformN[50], 1.0);  // the cantilever's tip is its largest value
  }

  // System 6 swaps the mode group for the two-mass group and locks the n-th mode; back to
  // system 1 everything returns. System 2 shows its second rows without a second length.
  void systemwechsel() {
    systemWaehlen(6);
    QVERIFY(f->GroupEigenformen->isHidden() && !f->GroupZweimassen->isHidden());
    QVERIFY(!f->ComboBoxEigenform->isEnabled() && !f->CheckBoxEigenformN->isEnabled());
    QVERIFY(!f->Edit20->isHidden() && !f->Edit5->isHidden() && !f->Edit6->isHidden());
    QCOMPARE(f->LabelL->text(), QStringLiteral("L  ="));
    QCOMPARE(f->LabelM->text(), QStringLiteral("M   ="));
    QCOMPARE(f->LabelEinheitM->text(), QStringLiteral("[kg]"));
    QCOMPARE(f->EditF1->text(), QStringLiteral("       5.59"));
    QCOMPARE(f->EditF2->text(), QStringLiteral("      37.17"));
    QCOMPARE(f->EditZ11->text(), QStringLiteral("0.320"));
    QCOMPARE(f->EditZ12->text(), QStringLiteral("-3.120"));
    QCOMPARE(f->EditZ21->text(), QStringLiteral("1.000"));
    QCOMPARE(f->EditFN->text(), QStringLiteral("---"));
    QVERIFY(uebernehmenAktiv() && !f->BtnUebernehmenN->isEnabled());

    systemWaehlen(1);
    QVERIFY(!f->GroupEigenformen->isHidden() && f->GroupZweimassen->isHidden());
    QVERIFY(f->ComboBoxEigenform->isEnabled() && f->CheckBoxEigenformN->isEnabled());
    QVERIFY(f->Edit20->isHidden() && f->Edit5->isHidden());
    QCOMPARE(f->LabelM->text(), QStringLiteral("μ ="));
    QCOMPARE(f->ChartEigenform->plottableCount(), 4);
    QCOMPARE(f->EditF1->text(), QStringLiteral("      15.04"));
    QVERIFY(f->BtnUebernehmenN->isEnabled());
    // The two-mass values of system 6 are kept for the report.
    QVERIFY(std::abs(static_cast<double>(f->modell().Zweimassen_Z[1]) + 3.120) < 5e-4);

    systemWaehlen(2);
    QVERIFY(f->Edit20->isHidden() && !f->Edit5->isHidden() && !f->LabelIndexEI2->isHidden());
    QCOMPARE(f->LabelEI->text(), QStringLiteral("EI  ="));
    QCOMPARE(f->LabelM->text(), QStringLiteral("μ   ="));
    QVERIFY(!f->ComboBoxEigenform->isEnabled() && !f->CheckBoxEigenformN->isEnabled());
    QCOMPARE(f->StringGridEigenform->item(4, 3)->text(), QStringLiteral("      ---"));
    QCOMPARE(f->EditMN->text(), QStringLiteral("---"));
  }

  // Each dialog disables the main window while it is shown; OK or the frame enable it again,
  // and the main window refreshes the page in front.
  void dialogeSperrenHauptfenster_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("perOK");
    for (const char* d : {"TFormSystemwahl", "TFormDaempfung", "TFormZeitintervall"}) {
      const char* k = QByteArray(d) == "TFormSystemwahl"  ? "BtnSystem"
                      : QByteArray(d) == "TFormDaempfung" ? "BtnDaempfung"
                                                          : "BtnZeitintervall";
      QTest::addRow("%s OK", d) << k << d << true;
      QTest::addRow("%s Rahmen", d) << k << d << false;
    }
  }
  void dialogeSperrenHauptfenster() {
    QFETCH(QString, knopf);
    QFETCH(QString, dialog);
    QFETCH(bool, perOK);
    // A dialog's controls only after its button was clicked.
    QVERIFY(anwenden(qPrintable(QStringLiteral(R"([["%1.BtnOK", "klick"]])").arg(dialog))));
    if (dialog == QStringLiteral("TFormZeitintervall")) f->PageControl1->setCurrentIndex(1);
    f->findChild<QPushButton*>(knopf)->click();
    auto* d = f->findChild<QWidget*>(dialog);
    QVERIFY(d->isVisible() && d->isEnabled() && !f->isEnabled());
    QVERIFY(d->findChild<QPushButton*>(QStringLiteral("BtnOK"))->isEnabled());
    const auto gesperrt = anwenden(R"([["Edit1", "6"]])");
    QVERIFY(gesperrt && gesperrt->contains(QStringLiteral("nicht aktiv")));
    if (perOK)
      QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["%1.BtnOK", "klick"]])").arg(dialog))));
    else
      d->close();
    QVERIFY(!d->isVisible() && f->isEnabled());
    QVERIFY(!anwenden(R"([["Edit1", "6"]])"));
  }

  void systemwahlZeigtAktuellesSystem() {
    systemWaehlen(4);
    f->BtnSystem->click();
    QVERIFY(f->systemwahl()->RB_System[3]->isChecked());
    // The click sets the system at once; the page follows when the dialog closes.
    f->systemwahl()->RB_System[2]->click();
    QCOMPARE(f->modell().Systemtyp, 3);
    f->systemwahl()->close();
    // System 3: K1* = (π⁴/2)·EI/L³.
    const double k1 = std::pow(std::numbers::pi, 4) / 2 * 52857000.0 / 125.0;
    QVERIFY(std::abs(static_cast<double>(f->modell().Ersatzsteifigkeit[0]) / k1 - 1) < 1e-12);
  }

  // The catalogue adds one entry per page; a free value counts while it converts, and one
  // typed with a comma counts as 0 while it is typed and is emptied when the field is left.
  void daempfung() {
    QVERIFY(!anwenden(R"j([["BtnDaempfung", "klick"],
      ["TFormDaempfung.0.008   Stahl, ferritisch", true],
      ["TFormDaempfung.PageControlDaempfung", "δ2"],
      ["TFormDaempfung.0.015   ohne Ausbau: W, SLP, GV", true],
      ["TFormDaempfung.PageControlDaempfung", "δ3"],
      ["TFormDaempfung.0.005   auf Fundamenten (auf Fels)", true]])j"));
    QCOMPARE(f->modell().Daempfungsdekrement, 0.008F + 0.015F + 0.005F);
    QVERIFY(!anwenden(R"([["TFormDaempfung.BtnOK", "klick"]])"));
    QCOMPARE(f->MemoDaempfung->toPlainText(), QStringLiteral("  0.028"));
    QVERIFY(std::abs(f->Ergebnisse()[QStringLiteral("Daempfungsdekrement")].toDouble() - 0.028) < 1e-7);

    // A catalogue entry of a page behind another cannot be reached.
    f->BtnDaempfung->click();
    const auto verdeckt = anwenden(R"([["TFormDaempfung.0.030   Stahlbeton, Zustand I", true]])");
    QVERIFY(verdeckt && verdeckt->contains(QStringLiteral("nicht sichtbar")));

    TFormDaempfung* d = f->daempfung();
    QLineEdit* frei = d->EditFrei[2];
    QVERIFY(!d->RB_Frei[2]->isChecked());
    // Typed key by key: at the comma the text does not convert, and the field keeps it.
    QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(frei, &hinein);
    QVERIFY(d->RB_Frei[2]->isChecked());
    frei->selectAll();
    QTest::keyClicks(frei, QStringLiteral("0,02"));
    QCOMPARE(frei->text(), QStringLiteral("0,02"));
    QCOMPARE(d->Teil(2), 0.0F);
    QCOMPARE(f->modell().Daempfungsdekrement, 0.008F + 0.015F);
    wind::FeldEintippen(frei, QStringLiteral("0,02"));
    QCOMPARE(frei->text(), QString());
    QCOMPARE(f->modell().Daempfungsdekrement, 0.008F + 0.015F);
    wind::FeldEintippen(frei, QStringLiteral("0.02"));
    QCOMPARE(f->modell().Daempfungsdekrement, 0.008F + 0.015F + 0.02F);
    // OK empties what does not convert, even while the focus is still in the field.
    frei->selectAll();
    QTest::keyClicks(frei, QStringLiteral("1e"));
    d->BtnOK->click();
    QCOMPARE(frei->text(), QString());
    QCOMPARE(f->MemoDaempfung->toPlainText(), QStringLiteral("  0.023"));
  }

  void daempfungUeberSingle() {
    f->BtnDaempfung->click();
    TFormDaempfung* d = f->daempfung();
    wind::FeldEintippen(d->EditFrei[0], QStringLiteral("3e38"));
    QVERIFY(!anwenden(R"([["TFormDaempfung.PageControlDaempfung", "δ2"], ["TFormDaempfung.EditFrei2", "3e38"]])"));
    QVERIFY(std::isfinite(f->modell().Daempfungsdekrement));
    d->BtnOK->click();
    QVERIFY(nichtEndlich(f->Ergebnisse()).isEmpty());
    QVERIFY(!f->MemoDaempfung->toPlainText().contains(QStringLiteral("inf")));
  }

  // "übernehmen" hands the shown texts and the unrounded values to the oscillator.
  void uebernehmen_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("modus");
    QTest::newRow("Kragarm, 2.Eigenform") << 1 << 1;
    QTest::newRow("eingespannt-gelenkig, n.Eigenform") << 4 << 2;
    QTest::newRow("Zweimassen, 1.Eigenform") << 6 << 0;
  }
  void uebernehmen() {
    QFETCH(int, system);
    QFETCH(int, modus);
    if (system != 1) systemWaehlen(system);
    QPushButton* knoepfe[3] = {f->BtnUebernehmen1, f->BtnUebernehmen2, f->BtnUebernehmenN};
    const QLineEdit* m[3] = {f->EditM1, f->EditM2, f->EditMN};
    const QLineEdit* k[3] = {f->EditK1, f->EditK2, f->EditKN};
    const QLineEdit* fr[3] = {f->EditF1, f->EditF2, f->EditFN};
    knoepfe[modus]->click();
    QCOMPARE(f->Edit9->text(), m[modus]->text());
    QCOMPARE(f->Edit10->text(), k[modus]->text());
    QCOMPARE(f->Edit11->text(), fr[modus]->text());
    const auto& mo = f->modell();
    QCOMPARE(mo.EMS_Masse, mo.Ersatzmasse[modus]);
    QCOMPARE(mo.EMS_Steifigkeit, mo.Ersatzsteifigkeit[modus]);
    QCOMPARE(mo.EMS_Eigenfrequenz, mo.Eigenfrequenz[modus]);
    const QJsonObject e = f->Ergebnisse();
    QCOMPARE(e[QStringLiteral("EMS_Masse")].toDouble(), static_cast<double>(mo.Ersatzmasse[modus]));
  }

  void kurzhilfeOhneDatei() {
    f->BtnKurzhilfe->click();
    const auto m = nehmen();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].titel, QStringLiteral("Quentora Dynamikmodul"));
    QVERIFY(m[0].text.startsWith(QStringLiteral("Beim Öffnen der Hilfedatei ist ein Fehler aufgetreten.")));
  }

  void belastungsseite() {
    QVERIFY(!anwenden(R"([["PageControl1", "Belastung"]])"));
    QCOMPARE(f->LabelDeltaT->text(), QStringLiteral("ΔT [s] =  0.00010"));
    QCOMPARE(f->RChart1->plottableCount(), 1);
    f->BtnZeitintervall->click();
    QCOMPARE(f->zeitintervall()->EditDeltaT->text(), QStringLiteral(" 0.00010"));
    QVERIFY(!f->zeitintervall()->geaendert());
    wind::FeldEintippen(f->zeitintervall()->EditDeltaT, QStringLiteral(" 0.00010"));
    QVERIFY(f->zeitintervall()->geaendert());
  }

  // Edit17 belongs to the sine (period) and the ramp (second load value) only.
  void lastformen_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("sichtbar");
    QTest::addColumn<QString>("einheit");
    QTest::newRow("konstant") << 1 << false << QString();
    QTest::newRow("Dreieck") << 2 << false << QString();
    QTest::newRow("Halbsinus") << 3 << false << QString();
    QTest::newRow("Sinus") << 4 << true << QStringLiteral("[s]");
    QTest::newRow("Rampe") << 5 << true << QStringLiteral("[kN]");
  }
  void lastformen() {
    QFETCH(int, form);
    QFETCH(bool, sichtbar);
    QFETCH(QString, einheit);
    // From the ramp, so that every row changes the field's state.
    QVERIFY(!anwenden(R"([["RB_Form5", true]])"));
    QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["RB_Form%1", true]])").arg(form))));
    QCOMPARE(!f->Edit17->isHidden(), sichtbar);
    QCOMPARE(!f->LabelEdit17->isHidden(), sichtbar);
    QCOMPARE(!f->LabelIndexEdit17->isHidden(), form == 5);
    if (sichtbar) QCOMPARE(f->LabelEinheitEdit17->text(), einheit);
  }

  // Pieces superpose; a field that does not convert or a piece outside 0 ≤ T1 < T2 ≤ Tmax
  // adds nothing and says nothing.
  void lastgliedHinzufuegen() {
    const auto& p = f->modell().Belastung;
    QVERIFY(!anwenden(R"([["BtnHinzufuegen", "klick"], ["BtnHinzufuegen", "klick"]])"));
    QCOMPARE(p[10000], 20000.0);
    QCOMPARE(p[20000], 20000.0);
    QCOMPARE(p[9999], 0.0);
    const std::vector<double> vorher = p;
    QVERIFY(!anwenden(R"([["Edit8", "1O"], ["BtnHinzufuegen", "klick"], ["Edit8", "10"], ["Edit16", "10.001"],
                          ["BtnHinzufuegen", "klick"], ["Edit16", "0.5"], ["BtnHinzufuegen", "klick"],
                          ["RB_Form4", true], ["Edit16", "2"], ["Edit17", "x"], ["BtnHinzufuegen", "klick"]])"));
    QVERIFY(p == vorher);
    QVERIFY(nehmen().isEmpty());
    QVERIFY(!anwenden(R"([["BtnLoeschen", "klick"]])"));
    QVERIFY(std::all_of(p.begin(), p.end(), [](double w) { return w == 0.0; }));
    QCOMPARE(p.size(), std::size_t{100001});
  }

  // Tmax: a change shows the note, Enter hides it and applies; leaving applies too. A bad
  // entry hides the chart and keeps Tmax; the next good one shows it again.
  void tmaxEingabe() {
    auto& m = f->modell();
    QVERIFY(!anwenden(R"([["PageControl1", "Belastung"], ["BtnHinzufuegen", "klick"], ["Edit18", "1.5"]])"));
    QVERIFY(!f->LabelEnter->isHidden());
    QCOMPARE(m.Tmax, 1.5);
    QCOMPARE(m.Belastung.size(), std::size_t{15001});
    QCOMPARE(m.Belastung[15000], 10000.0);  // samples that still fit stay
    QVERIFY(!anwenden(R"([["Edit18", "3\n"]])"));
    QVERIFY(f->LabelEnter->isHidden());
    QCOMPARE(m.Belastung.size(), std::size_t{30001});
    QCOMPARE(m.Belastung[25000], 0.0);
    QVERIFY(!f->RChart1->isHidden());
    for (const char* schlecht : {"abc", "0", "-2", "1e300"}) {
      QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["Edit18", "%1"]])").arg(QLatin1String(schlecht)))));
      QVERIFY2(f->RChart1->isHidden(), schlecht);
      QCOMPARE(m.Tmax, 3.0);
      QCOMPARE(m.Belastung.size(), std::size_t{30001});
    }
    QVERIFY(!anwenden(R"([["Edit18", "2"]])"));
    QVERIFY(!f->RChart1->isHidden());
    QCOMPARE(m.Belastung.size(), std::size_t{20001});
    QVERIFY(nehmen().isEmpty());
  }

  // The time-step dialog: the field shows Δt unchanged; OK with an edited field clears the
  // history (also for the same text); a refused entry shows the error box, the dialog stays
  // open and Δt stays as it was.
  void zeitschrittDialog() {
    auto& m = f->modell();
    auto* z = f->zeitintervall();
    QVERIFY(!anwenden(R"([["PageControl1", "Belastung"], ["BtnHinzufuegen", "klick"], ["BtnZeitintervall", "klick"]])"));
    QVERIFY(z->isVisible() && !f->isEnabled() && !z->geaendert());
    QCOMPARE(z->EditDeltaT->text(), QStringLiteral(" 0.00010"));
    // OK without an edit keeps the history.
    z->BtnOK->click();
    QVERIFY(!z->isVisible() && f->isEnabled());
    QCOMPARE(m.Belastung[15000], 10000.0);
    for (const char* schlecht : {"0", "-1", "abc", "1e-12"}) {
      QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["BtnZeitintervall", "klick"], ["TFormZeitintervall.EditDeltaT", "%1"],
                                                       ["TFormZeitintervall.BtnOK", "klick"]])")
                                       .arg(QLatin1String(schlecht)))));
      const auto meldungen = nehmen();
      QCOMPARE(meldungen.size(), 1);
      QCOMPARE(meldungen[0].titel, QStringLiteral("Fehler"));
      QCOMPARE(meldungen[0].text, QStringLiteral("Eingabe korrigieren!"));
      QVERIFY2(z->isVisible() && !f->isEnabled(), schlecht);
      QCOMPARE(m.DeltaT, 1e-4);
      QCOMPARE(m.Belastung.size(), std::size_t{100001});
      z->close();
      QVERIFY(f->isEnabled());
    }
    QCOMPARE(m.Belastung[15000], 10000.0);
    QVERIFY(!anwenden(R"([["BtnZeitintervall", "klick"], ["TFormZeitintervall.EditDeltaT", " 0.00010"],
                          ["TFormZeitintervall.BtnOK", "klick"]])"));
    QCOMPARE(m.Belastung.size(), std::size_t{100001});
    QCOMPARE(m.Belastung[15000], 0.0);
    QVERIFY(!anwenden(R"([["BtnZeitintervall", "klick"], ["TFormZeitintervall.EditDeltaT", "0.002"],
                          ["TFormZeitintervall.BtnOK", "klick"]])"));
    QCOMPARE(m.DeltaT, 0.002);
    QCOMPARE(m.Belastung.size(), std::size_t{5001});
    QCOMPARE(f->LabelDeltaT->text(), QStringLiteral("ΔT [s] =  0.00200"));
  }

  // Load files: read as written; a bad line resets to 1001 zeros at 0.01 s; a file that
  // cannot be read, or a cancelled dialog, changes nothing (the time step included).
  void belastungsdatei() {
    auto& m = f->modell();
    auto datei = [&](const char* name, const QByteArray& inhalt) {
      QString pfad = ordner.filePath(QLatin1String(name));
      QFile d(pfad);
      if (!d.open(QIODevice::WriteOnly)) return QString();
      d.write(inhalt);
      return pfad;
    };
    const QString drei = datei("drei.bel", "0,01\n1\n2\n");
    const QString kaputt = datei("kaputt.bel", "0.01\n1\n\n");
    QVERIFY(!anwenden(R"([["PageControl1", "Belastung"], ["BtnZeitintervall", "klick"],
                          ["TFormZeitintervall.EditDeltaT", "0.001"], ["TFormZeitintervall.BtnOK", "klick"],
                          ["BtnHinzufuegen", "klick"], ["Edit18", "abc"]])"));
    const std::vector<double> vorher = m.Belastung;
    for (const QString& unlesbar : {ordner.filePath(QStringLiteral("fehlt.bel")), ordner.path(), QString()}) {
      QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["BtnEinlesen", "%1"]])").arg(unlesbar))));
      QCOMPARE(texte(nehmen()), unlesbar.isEmpty() ? QStringList{} : QStringList{QStringLiteral("Dateiladefehler!")});
      QCOMPARE(m.DeltaT, 0.001);
      QCOMPARE(m.Tmax, 10.0);
      QVERIFY(m.Belastung == vorher);
      QVERIFY(f->RChart1->isHidden());
    }
    QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["BtnEinlesen", "%1"]])").arg(drei))));
    QVERIFY(nehmen().isEmpty());
    QCOMPARE(m.DeltaT, 0.01);
    QCOMPARE(m.Tmax, 0.01);
    QVERIFY((m.Belastung == std::vector<double>{1000.0, 2000.0}));
    QCOMPARE(f->Edit18->text(), QStringLiteral("   0.010"));
    QCOMPARE(f->LabelDeltaT->text(), QStringLiteral("ΔT [s] =    0.010"));
    QVERIFY(f->LabelEnter->isHidden());
    QVERIFY(!f->RChart1->isHidden());
    QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["BtnEinlesen", "%1"]])").arg(kaputt))));
    const auto meldungen = nehmen();
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(meldungen[0].titel, QStringLiteral("Fehler!"));
    QCOMPARE(m.DeltaT, 0.01);
    QCOMPARE(m.Tmax, 10.0);
    QVERIFY(m.Belastung == std::vector<double>(1001, 0.0));
    // Whatever came before, pieces stay inside the history.
    QVERIFY(!anwenden(R"([["Edit16", "10"], ["BtnHinzufuegen", "klick"]])"));
    QCOMPARE(m.Belastung.back(), 10000.0);
  }

  // The results page: the oscillator fields with their flag and "      ----", the results
  // hidden by a change until BERECHNEN, "Achtung !" for a coarse time step, the captions of
  // the chosen quantity.
  void ergebnisseite() {
    QVERIFY(!anwenden(R"([["BtnHinzufuegen", "klick"], ["PageControl1", "Ergebnisse"]])"));
    QVERIFY(!f->GroupErgebnisse->isHidden());
    QVERIFY(f->BtnAchtung->isHidden());
    QCOMPARE(f->Edit9->text(), QStringLiteral("         10.00"));
    QCOMPARE(f->modell().Antwort_u.size(), std::size_t{100001});
    for (const char* schlecht : {"0", "-3", "x"}) {
      QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["Edit10", "%1"]])").arg(QLatin1String(schlecht)))));
      QCOMPARE(f->Edit11->text(), QStringLiteral("      ----"));
      QVERIFY(f->schwingerFehler());
      QVERIFY(f->GroupErgebnisse->isHidden());
      QCOMPARE(f->modell().EMS_Steifigkeit, 10000.0L);
      f->BtnBerechnen->click();
      QCOMPARE(texte(nehmen()), QStringList{QStringLiteral("Eingabedaten fehlerhaft!")});
      QVERIFY(f->GroupErgebnisse->isHidden());
    }
    QVERIFY(!anwenden(R"([["Edit10", "40"], ["Edit13", "1,5"]])"));
    QCOMPARE(f->Edit11->text(), QStringLiteral("      10.07"));
    QVERIFY(f->anfangFehler());
    f->BtnBerechnen->click();
    QCOMPARE(nehmen().size(), 1);
    QVERIFY(!anwenden(R"([["Edit13", "0.5"], ["BtnBerechnen", "klick"]])"));
    QVERIFY(nehmen().isEmpty());
    QVERIFY(!f->GroupErgebnisse->isHidden());
    QCOMPARE(f->modell().Antwort_v[0], 0.5);
    // Captions follow the quantity on both response charts.
    const QString titel[3] = {QStringLiteral("y [mm]"), QStringLiteral("v [m/s]"), QStringLiteral("u [m/s²]")};
    const char* groessen[3] = {"Verschiebung", "Geschwindigkeit", "Beschleunigung"};
    for (int i : {1, 2, 0}) {
      QVERIFY(!anwenden(qPrintable(QStringLiteral(R"([["ComboBox1", "%1"]])").arg(QLatin1String(groessen[i])))));
      QCOMPARE(f->RChart4->yAxis->label(), titel[i]);
      QCOMPARE(f->RChart5->yAxis->label(), titel[i]);
    }
    // u in mm on the chart: the largest point drawn is 1000 times the largest displacement.
    const auto& u = f->modell().Antwort_u;
    bool gefunden = false;
    const QCPRange bereich = f->RChart4->graph(0)->getValueRange(gefunden);
    QVERIFY(gefunden);
    QCOMPARE(bereich.upper, *std::max_element(u.begin(), u.end()) * 1000.0);
    // A step coarser than 1/20 of the natural period (f = 10.07 Hz) shows "Achtung !".
    QVERIFY(!anwenden(R"([["PageControl1", "Belastung"], ["BtnZeitintervall", "klick"],
                          ["TFormZeitintervall.EditDeltaT", "0.005"], ["TFormZeitintervall.BtnOK", "klick"],
                          ["PageControl1", "Ergebnisse"]])"));
    QVERIFY(!f->BtnAchtung->isHidden());
    f->BtnAchtung->click();
    const auto achtung = nehmen();
    QCOMPARE(achtung.size(), 1);
    QCOMPARE(achtung[0].titel, QStringLiteral("Achtung"));
    QVERIFY(!anwenden(R"([["Edit9", "5"]])"));
    QVERIFY(f->BtnAchtung->isHidden());
  }

  // The absorber page with the defaults: property fields, the eleven variants in their layouts
  // and the magnification chart of variant 0 with its scale over all variants.
  void daempferseite() {
    QVERIFY(!anwenden(R"([["PageControl1", "Dämpfer"]])"));
    QCOMPARE(f->EditDaempferM->text(), QStringLiteral("     10.00"));
    QCOMPARE(f->EditDaempferK->text(), QStringLiteral("     10.00"));
    QCOMPARE(f->EditDaempferF->text(), QStringLiteral("      5.03"));
    QCOMPARE(f->ComboBoxVergroesserung->toolTip(),
             QStringLiteral("bezogene Schwingamplitude y/y.stat\n       oder\nbezogene Relativamplitude z/y.stat"));
    QCOMPARE(f->StringGridVarianten->columnWidth(6), 183);
    const QStringList zeile0 = {QStringLiteral("        0.040"), QStringLiteral("          0.4"),
                                QStringLiteral("        369.8"), QStringLiteral("          2.8"),
                                QStringLiteral("         4.47"), QStringLiteral("         5.45"),
                                QStringLiteral("              0.440")};
    for (int s = 0; s < 7; ++s) QCOMPARE(f->StringGridVarianten->item(2, s)->text(), zeile0[s]);
    QCOMPARE(f->StringGridVarianten->item(12, 0)->text(), QStringLiteral("        0.080"));
    QVERIFY(!f->ImageDaempfer->pixmap().isNull());
    // Scale: the largest V_y of all variants (the smallest mass ratio has the highest peak).
    const auto& v = f->daempfervarianten();
    long double groesste = 0;
    for (const auto& d : v) groesste = std::max(groesste, oszilla::VergroesserungMaxima(d).y);
    QCOMPARE(static_cast<double>(f->skalaY()), static_cast<double>(groesste));
    QCOMPARE(static_cast<double>(f->skalaY()), static_cast<double>(oszilla::VergroesserungMaxima(v[0]).y));
    QCOMPARE(f->RChart6->yAxis->label(), QStringLiteral("bezogene Schwingamplitude y/y.stat"));
    QCOMPARE(f->RChart6->xAxis->range().lower, 0.0);
    QCOMPARE(f->RChart6->xAxis->range().upper, 2.5);
    QCOMPARE(f->RChart6->yAxis->range().upper, static_cast<double>(1.6L * f->skalaY()));
    // V_y blue and V_0 green are ticked; every point drawn is finite, V_0 is huge near η = 1
    // and still drawn (a view of the chart shows green).
    QCOMPARE(f->RChart6->graphCount(), 2);
    QCOMPARE(f->RChart6->graph(0)->pen().color(), QColor(Qt::blue));
    QCOMPARE(f->RChart6->graph(1)->pen().color(), QColor(Qt::darkGreen));
    for (int g = 0; g < 2; ++g) {
      QCOMPARE(f->RChart6->graph(g)->data()->size(), 251);
      for (const QCPGraphData& d : *f->RChart6->graph(g)->data()) QVERIFY(std::isfinite(d.value));
    }
    bool gefunden = false;
    QVERIFY(f->RChart6->graph(1)->getValueRange(gefunden).upper >= 1e9);
    const QImage bild = f->RChart6->toPixmap(680, 242).toImage();
    int gruen = 0;
    for (int py = 0; py < bild.height(); ++py)
      for (int px = 0; px < bild.width(); ++px) gruen += bild.pixelColor(px, py) == QColor(Qt::darkGreen) ? 1 : 0;
    QVERIFY(gruen > 100);
    QCOMPARE(f->RChart6->graph(0)->getValueRange(gefunden).upper, static_cast<double>(oszilla::VergroesserungMaxima(v[0]).y));
    // The results of --calc: SI units, the chosen variant's peaks.
    const QJsonObject e = f->Ergebnisse();
    const QJsonArray varianten = e[QStringLiteral("Daempfervarianten")].toArray();
    QCOMPARE(varianten.size(), 11);
    QCOMPARE(varianten[0].toObject()[QStringLiteral("kD")].toDouble(), static_cast<double>(v[0].kD));
    QCOMPARE(varianten[10].toObject()[QStringLiteral("mu")].toDouble(), 0.08);
    QCOMPARE(e[QStringLiteral("Vergroesserung_max_y")].toDouble(), static_cast<double>(oszilla::VergroesserungMaxima(v[0]).y));
    QCOMPARE(e[QStringLiteral("Vergroesserung_max_z")].toDouble(), static_cast<double>(oszilla::VergroesserungMaxima(v[0]).z));
  }

  // Invalid bounds hide the variants and the chart and keep the model's bounds; valid ones
  // show and recompute them.
  void daempferGrenzen_data() {
    QTest::addColumn<QString>("unten");
    QTest::addColumn<QString>("oben");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("gleich") << "0.05" << "0.05" << false;
    QTest::newRow("vertauscht") << "0.08" << "0.04" << false;
    QTest::newRow("null") << "0" << "0.08" << false;
    QTest::newRow("negativ") << "-0.02" << "0.08" << false;
    QTest::newRow("Text unten") << "abc" << "0.08" << false;
    QTest::newRow("Text oben") << "0.04" << "x" << false;
    QTest::newRow("leer") << "" << "0.08" << false;
    QTest::newRow("gültig") << "0.01" << "0.1" << true;
  }
  void daempferGrenzen() {
    QFETCH(QString, unten);
    QFETCH(QString, oben);
    QFETCH(bool, gueltig);
    QVERIFY(!anwenden(R"([["PageControl1", "Dämpfer"]])"));
    const QString schritte = QStringLiteral(R"([["Edit4", "%1"], ["Edit7", "%2"]])").arg(unten, oben);
    QVERIFY(!anwenden(qPrintable(schritte)));
    QCOMPARE(f->GroupVarianten->isHidden(), !gueltig);
    QCOMPARE(f->GroupVergroesserung->isHidden(), !gueltig);
    QVERIFY(nehmen().isEmpty());
    if (!gueltig) {
      // The model keeps the last valid pair met while typing; the table shows it.
      const long double u = f->modell().Massenverhaeltnis_unten, o = f->modell().Massenverhaeltnis_oben;
      QVERIFY(o > u && u > 0);
      QCOMPARE(f->StringGridVarianten->item(2, 0)->text(),
               QString::fromStdString(wind::Format(static_cast<double>(u), 13, 3)));
      QCOMPARE(f->StringGridVarianten->item(12, 0)->text(),
               QString::fromStdString(wind::Format(static_cast<double>(o), 13, 3)));
      // Valid bounds show the groups again.
      QVERIFY(!anwenden(R"([["Edit4", "0.03"], ["Edit7", "0.06"]])"));
      QVERIFY(!f->GroupVarianten->isHidden() && !f->GroupVergroesserung->isHidden());
      QCOMPARE(f->StringGridVarianten->item(2, 0)->text(), QStringLiteral("        0.030"));
    } else {
      QCOMPARE(f->StringGridVarianten->item(2, 0)->text(), QStringLiteral("        0.010"));
      QCOMPARE(f->StringGridVarianten->item(12, 0)->text(), QStringLiteral("        0.100"));
      QCOMPARE(f->StringGridVarianten->item(7, 0)->text(), QStringLiteral("        0.055"));
    }
  }

  // "z / y.stat": one blue curve of V_z on its own scale, the tick boxes hidden; back on
  // "y / y.stat" they show with the state they had. A double click shows the full range again.
  void vergroesserungUmschalten() {
    QVERIFY(!anwenden(R"([["PageControl1", "Dämpfer"], ["CheckBoxVeq", true], ["CheckBoxV0", false]])"));
    QCOMPARE(f->RChart6->graphCount(), 2);
    QCOMPARE(f->RChart6->graph(1)->pen().color(), QColor(Qt::red));
    QVERIFY(!anwenden(R"([["ComboBoxVergroesserung", "z / y.stat"]])"));
    QCOMPARE(f->RChart6->yAxis->label(), QStringLiteral("bezogene Relativamplitude z/y.stat"));
    for (QCheckBox* c : {f->CheckBoxVy, f->CheckBoxVeq, f->CheckBoxV0}) QVERIFY(c->isHidden());
    QCOMPARE(f->RChart6->graphCount(), 1);
    QCOMPARE(f->RChart6->graph(0)->pen().color(), QColor(Qt::blue));
    const auto& v = f->daempfervarianten();
    bool gefunden = false;
    QCOMPARE(f->RChart6->graph(0)->getValueRange(gefunden).upper, static_cast<double>(oszilla::VergroesserungMaxima(v[0]).z));
    QCOMPARE(f->RChart6->yAxis->range().upper, static_cast<double>(1.2L * f->skalaZ()));
    // Zoomed, then the double click resets both axes.
    f->RChart6->xAxis->setRange(0.8, 1.2);
    f->RChart6->yAxis->setRange(3, 4);
    QTest::mouseDClick(f->RChart6, Qt::LeftButton, {}, f->RChart6->rect().center());
    QCOMPARE(f->RChart6->xAxis->range().lower, 0.0);
    QCOMPARE(f->RChart6->xAxis->range().upper, 2.5);
    QCOMPARE(f->RChart6->yAxis->range().lower, 0.0);
    QCOMPARE(f->RChart6->yAxis->range().upper, static_cast<double>(1.2L * f->skalaZ()));
    QVERIFY(!anwenden(R"([["ComboBoxVergroesserung", "y / y.stat"]])"));
    for (QCheckBox* c : {f->CheckBoxVy, f->CheckBoxVeq, f->CheckBoxV0}) QVERIFY(!c->isHidden());
    QVERIFY(f->CheckBoxVy->isChecked() && f->CheckBoxVeq->isChecked() && !f->CheckBoxV0->isChecked());
    QCOMPARE(f->RChart6->graphCount(), 2);
    QCOMPARE(f->RChart6->yAxis->label(), QStringLiteral("bezogene Schwingamplitude y/y.stat"));
    QCOMPARE(f->RChart6->yAxis->range().upper, static_cast<double>(1.6L * f->skalaY()));
  }

  // A variant's radio button draws that variant and makes it the chosen one of the results.
  void varianteWaehlen() {
    QVERIFY(!anwenden(R"([["PageControl1", "Dämpfer"], ["RB_Variante7", true]])"));
    QCOMPARE(f->modell().Daempfervariante, 7);
    const oszilla::Daempfervariante& d = f->daempfervarianten()[7];
    const oszilla::Vergroesserungsmaxima max = oszilla::VergroesserungMaxima(d);
    bool gefunden = false;
    QCOMPARE(f->RChart6->graph(0)->getValueRange(gefunden).upper, static_cast<double>(max.y));
    // The red curve follows the variant's decrement.
    QVERIFY(!anwenden(R"([["CheckBoxVeq", true]])"));
    const QCPGraph* rot = f->RChart6->graph(1);
    QCOMPARE(rot->pen().color(), QColor(Qt::red));
    QCOMPARE(rot->data()->at(100)->value, static_cast<double>(oszilla::V_eq(oszilla::Frequenzverhaeltnisse()[100], d.delta_eq)));
    QCOMPARE(f->Ergebnisse()[QStringLiteral("Vergroesserung_max_y")].toDouble(), static_cast<double>(max.y));
    // The scale stays that of all variants.
    QCOMPARE(f->RChart6->yAxis->range().upper, static_cast<double>(1.6L * f->skalaY()));
    QVERIFY(!anwenden(R"([["RB_Variante0", true]])"));
    QCOMPARE(f->modell().Daempfervariante, 0);
  }

  // --calc --arrays gives the histories and the spectra's lines; without it, no long array.
  void rechnenMitFeldern() {
    const QString projekt = ordner.filePath(QStringLiteral("kurz.json"));
    QFile d(projekt);
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(R"({"programm": "Oszilla", "version": 1, "eingaben": [["Edit18", "0.01"], ["Edit15", "0"],
               ["Edit16", "0.005"], ["BtnHinzufuegen", "klick"]]})");
    d.close();
    auto rechnen = [&](const QStringList& argumente) {
      QProcess p;
      p.start(QStringLiteral(OSZILLA_EXE), argumente);
      p.waitForFinished(60000);
      return QJsonDocument::fromJson(p.readAllStandardOutput()).object()[QStringLiteral("ergebnisse")].toObject();
    };
    const QJsonObject mit = rechnen({QStringLiteral("--calc"), projekt, QStringLiteral("--arrays")});
    const QJsonArray last = mit[QStringLiteral("Belastung")].toArray();
    QCOMPARE(last.size(), 101);
    QCOMPARE(last[50].toDouble(), 10000.0);
    QCOMPARE(last[51].toDouble(), 0.0);
    for (const char* a : {"Antwort_u", "Antwort_v", "Antwort_a"}) QCOMPARE(mit[QLatin1String(a)].toArray().size(), 101);
    for (const char* s : {"Spektrum_Belastung", "Spektrum_Antwort"}) {
      const QJsonObject sp = mit[QLatin1String(s)].toObject();
      QCOMPARE(sp[QStringLiteral("N")].toInt(), 128);
      QCOMPARE(sp[QStringLiteral("f")].toArray().size(), 65);
      QCOMPARE(sp[QStringLiteral("A")].toArray().size(), 65);
      QCOMPARE(sp[QStringLiteral("f")].toArray()[1].toDouble(), sp[QStringLiteral("df")].toDouble());
    }
    const QJsonObject ohne = rechnen({QStringLiteral("--calc"), projekt});
    QVERIFY(!ohne.contains(QStringLiteral("Belastung")));
    QVERIFY(!ohne[QStringLiteral("Spektrum_Antwort")].toObject().contains(QStringLiteral("A")));
    QCOMPARE(ohne[QStringLiteral("n_Belastung")].toInt(), 101);
  }

  // Saved steps replayed from the start-up state give the same windows and results.
  void speichernUndWiederholen_data() {
    QTest::addColumn<QString>("schritte");
    QTest::newRow("Startzustand") << "[]";
    QTest::newRow("Zweimassen mit oberem Segment")
        << R"([["BtnSystem", "klick"], ["TFormSystemwahl.RB_System6", true], ["TFormSystemwahl.BtnOK", "klick"],
              ["Edit20", "3.5"], ["Edit6", "80"], ["BtnUebernehmen2", "klick"]])";
    QTest::newRow("Zweite Reihe verborgen, ungültig")
        << R"([["BtnSystem", "klick"], ["TFormSystemwahl.RB_System6", true], ["TFormSystemwahl.BtnOK", "klick"],
              ["Edit5", "0"], ["Edit1", "4,5"], ["BtnSystem", "klick"], ["TFormSystemwahl.RB_System1", true],
              ["TFormSystemwahl.BtnOK", "klick"]])";
    QTest::newRow("n-te Eigenform ohne Haken")
        << R"([["BtnSystem", "klick"], ["TFormSystemwahl.RB_System3", true], ["TFormSystemwahl.BtnOK", "klick"],
              ["ComboBoxEigenform", "7"], ["CheckBoxEigenformN", false], ["ComboBoxEigenform", "4"],
              ["CheckBoxEigenform1", false], ["BtnSystem", "klick"], ["TFormSystemwahl.RB_System2", true],
              ["TFormSystemwahl.BtnOK", "klick"], ["Edit5", "0"]])";
    QTest::newRow("Dämpfung und andere Seiten")
        << R"j([["BtnDaempfung", "klick"], ["TFormDaempfung.EditFrei1", "0.017"],
              ["TFormDaempfung.PageControlDaempfung", "δ3"], ["TFormDaempfung.0.010   auf Fundamenten (auf Sand)", true],
              ["TFormDaempfung.EditFrei3", "0,5"], ["TFormDaempfung.BtnOK", "klick"], ["BtnUebernehmenN", "klick"],
              ["Edit8", "12.5"], ["RB_Form3", true], ["Edit7", "0.1"], ["RB_Variante4", true],
              ["CheckBoxVeq", true], ["PageControl1", "Ergebnisse"], ["ComboBox1", "Beschleunigung"],
              ["PageControl1", "Dämpfer"]])j";
    QTest::newRow("Belastung")
        << R"([["RB_Form4", true], ["Edit17", "0.3"], ["Edit15", "0"], ["BtnHinzufuegen", "klick"], ["RB_Form2", true],
              ["Edit8", "4"], ["BtnHinzufuegen", "klick"], ["Edit18", "5\n"], ["BtnZeitintervall", "klick"],
              ["TFormZeitintervall.EditDeltaT", "0.0002"], ["TFormZeitintervall.BtnOK", "klick"], ["RB_Form5", true],
              ["Edit17", "7"], ["BtnHinzufuegen", "klick"], ["RB_Form1", true], ["Edit18", "abc"],
              ["PageControl1", "Belastung"]])";
    QTest::newRow("Belastungsdatei")
        << QStringLiteral(R"([["BtnHinzufuegen", "klick"], ["BtnEinlesen", "%1/last_stoss.bel"], ["Edit16", "1.5"],
                             ["BtnHinzufuegen", "klick"], ["PageControl1", "Ergebnisse"]])")
               .arg(QStringLiteral(OSZILLA_PROJEKTE));
    QTest::newRow("Ergebnisseite berechnet")
        << R"([["PageControl1", "Ergebnisse"], ["Edit9", "20"], ["Edit19", "0.05"], ["Edit12", "0.01"],
              ["BtnBerechnen", "klick"], ["PageControl1", "System"]])";
    QTest::newRow("Dämpfer, obere Grenze zu klein")
        << R"([["Edit4", "0.02"], ["Edit7", "0.12"], ["RB_Variante9", true], ["Edit4", "0.2"],
              ["PageControl1", "Dämpfer"]])";
    QTest::newRow("Dämpfer, untere Grenze Text")
        << R"([["CheckBoxV0", false], ["CheckBoxVeq", true], ["ComboBoxVergroesserung", "z / y.stat"],
              ["Edit7", "0.5"], ["Edit4", "0.1"], ["Edit4", "abc"], ["PageControl1", "Belastung"]])";
    QTest::newRow("Dämpfer, ungültig von Anfang an") << R"([["RB_Variante2", true], ["Edit7", "0.03"]])";
    QTest::newRow("Ergebnisseite getippt")
        << R"([["BtnUebernehmen1", "klick"], ["PageControl1", "Ergebnisse"], ["Edit10", "x"], ["Edit9", "12"],
              ["PageControl1", "Belastung"]])";
  }
  void speichernUndWiederholen() {
    QFETCH(QString, schritte);
    const QByteArray json = schritte.toUtf8();

    const auto problem = anwenden(json.constData());
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    const QList<wind::Schritt> gespeichert = f->Projektschritte();
    auto neu = ErstelleOszilla();
    wind::Projekttreiber treiber(fenster(neu.get()));
    for (const auto& s : gespeichert) {
      const auto problem = treiber.anwenden(s);
      QVERIFY2(!problem, qPrintable(s.ziel + ": " + problem.value_or(QString())));
    }
    QStringList abweichungen;
    wind::test::JsonVergleichen(QStringLiteral("fenster"), wind::Projekttreiber(fenster(f.get())).fensterZustand(),
               wind::Projekttreiber(fenster(neu.get())).fensterZustand(), abweichungen);
    // Input that is not accepted keeps the model values of the last accepted input, which
    // depend on the order of the keys; the fields show the same.
    // The response and the spectra are computed again whenever the results page is shown: they
    // are compared once both went on as --calc does.
    auto eingaben = [](QJsonObject e) {
      for (const char* abgeleitet : {"Antwort_max", "Antwort_min", "Spektrum_Belastung", "Spektrum_Antwort"})
        e.remove(QLatin1String(abgeleitet));
      return e;
    };
    if (f->BtnUebernehmen1->isEnabled())
      wind::test::JsonVergleichen(QStringLiteral("ergebnisse"), eingaben(f->Ergebnisse()), eingaben(neu->Ergebnisse()),
                                  abweichungen);
    QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join(QLatin1Char('\n'))));
    // The load history.
    QCOMPARE(neu->modell().DeltaT, f->modell().DeltaT);
    QCOMPARE(neu->modell().Tmax, f->modell().Tmax);
    QVERIFY(neu->modell().Belastung == f->modell().Belastung);
    QCOMPARE(neu->RChart1->isHidden(), f->RChart1->isHidden());
    f->SeitenDurchgehen();
    neu->SeitenDurchgehen();
    if (f->BtnUebernehmen1->isEnabled())
      wind::test::JsonVergleichen(QStringLiteral("weiter"), f->Ergebnisse(), neu->Ergebnisse(), abweichungen);
    QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join(QLatin1Char('\n'))));
    // Nothing more than needed: the start-up state saves no step.
    if (schritte == QStringLiteral("[]")) QVERIFY(gespeichert.isEmpty());
  }

  // Random sequences of a person's steps put no NaN or infinity anywhere, and saved and
  // replayed from the start-up state they give the same windows and, for accepted input, the
  // same results. The two-mass values of an
  // earlier two-mass oscillator are not part of the inputs and are left out.
  void zufaelligeSchritteWiederholen() {
    std::mt19937 zufall(20261213);
    auto eins = [&](const QStringList& aus) { return aus[static_cast<qsizetype>(zufall() % aus.size())]; };
    const QStringList texte = {"4.5", "6", "0", "5,0", "", "80000", "2.5e1", "117", "1e-300", "1e306", "-2"};
    const QStringList katalog = {"0.013   Stahl, austenitisch", "0.040   mit Ausbau", "0.008   auf Fundamenten (auf Kies)"};
    for (int lauf = 0; lauf < 40; ++lauf) {
      auto a = ErstelleOszilla();
      wind::Projekttreiber treiber(fenster(a.get()));
      for (int i = 0; i < 10; ++i) {
        QList<wind::Schritt> folge;
        switch (zufall() % 7) {
          case 0:
            folge = {{"BtnSystem", "klick"}, {QStringLiteral("TFormSystemwahl.RB_System%1").arg(1 + zufall() % 6), true},
                     {"TFormSystemwahl.BtnOK", "klick"}};
            break;
          case 1:
          case 2:
            folge = {{eins({"Edit1", "Edit2", "Edit3", "Edit20", "Edit5", "Edit6"}), eins(texte)}};
            break;
          case 3:
            folge = {{"ComboBoxEigenform", QString::number(3 + zufall() % 7)}};
            break;
          case 4:
            folge = {{eins({"CheckBoxEigenform1", "CheckBoxEigenform2", "CheckBoxEigenformN"}), bool(zufall() % 2)}};
            break;
          case 5: {
            const int seite = static_cast<int>(zufall() % 3);
            folge = {{"BtnDaempfung", "klick"},
                     {"TFormDaempfung.PageControlDaempfung", QStringLiteral("δ%1").arg(seite + 1)},
                     zufall() % 2 ? wind::Schritt{QStringLiteral("TFormDaempfung.EditFrei%1").arg(seite + 1),
                                                  eins({"0.01", "0,3", "", "0.005"})}
                                  : wind::Schritt{QStringLiteral("TFormDaempfung.") + katalog[seite], true},
                     {"TFormDaempfung.BtnOK", "klick"}};
            break;
          }
          default:
            folge = {{eins({"Edit8", "Edit4", "Edit12"}), eins(texte)}};
            break;
        }
        // A step that the state does not allow (a hidden or disabled control) is left out.
        for (const auto& s : folge) treiber.anwenden(s);
        QVERIFY(a->isEnabled());
      }
      // Whatever was typed: no field and no result is NaN or infinite.
      QVERIFY2(nichtEndlich(a->Ergebnisse()).isEmpty(), qPrintable(nichtEndlich(a->Ergebnisse())));
      for (const QLineEdit* feld : a->findChildren<QLineEdit*>())
        QVERIFY2(!feld->text().contains(QStringLiteral("nan")) && !feld->text().contains(QStringLiteral("inf")),
                 qPrintable(feld->objectName() + QStringLiteral(": ") + feld->text()));
      auto b = ErstelleOszilla();
      wind::Projekttreiber wiederholung(fenster(b.get()));
      for (const auto& s : a->Projektschritte()) {
        const auto problem = wiederholung.anwenden(s);
        QVERIFY2(!problem, qPrintable(QStringLiteral("Lauf %1, %2: %3").arg(lauf).arg(s.ziel, problem.value_or(QString()))));
      }
      auto ohneZweimassen = [](QJsonObject zustand) {
        QJsonObject haupt = zustand[QStringLiteral("TFormUserinterface")].toObject();
        for (const char* z : {"EditZ11", "EditZ12", "EditZ21", "EditZ22"}) haupt.remove(QLatin1String(z));
        zustand[QStringLiteral("TFormUserinterface")] = haupt;
        return zustand;
      };
      QStringList abweichungen;
      wind::test::JsonVergleichen(QStringLiteral("fenster"), ohneZweimassen(wind::Projekttreiber(fenster(a.get())).fensterZustand()),
                 ohneZweimassen(wind::Projekttreiber(fenster(b.get())).fensterZustand()), abweichungen);
      if (a->BtnUebernehmen1->isEnabled()) {
        QJsonObject ea = a->Ergebnisse(), eb = b->Ergebnisse();
        ea.remove(QStringLiteral("Zweimassen_Z"));
        eb.remove(QStringLiteral("Zweimassen_Z"));
        wind::test::JsonVergleichen(QStringLiteral("ergebnisse"), ea, eb, abweichungen);
      }
      QVERIFY2(abweichungen.isEmpty(),
               qPrintable(QStringLiteral("Lauf %1: ").arg(lauf) + abweichungen.join(QLatin1Char('\n'))));
    }
  }

  // Random load operations of a person (pieces of every shape, clearing, Tmax typed or
  // confirmed by Enter, time-step changes, load files) saved and replayed from the start-up
  // state give the same history, the same note and chart and the same windows.
  void zufaelligeLastWiederholen() {
    std::mt19937 zufall(20261214);
    auto eins = [&](const QStringList& aus) { return aus[static_cast<qsizetype>(zufall() % aus.size())]; };
    const QString stoss = QStringLiteral(OSZILLA_PROJEKTE "/last_stoss.bel");
    const QString kaputt = QStringLiteral(OSZILLA_PROJEKTE "/last_kaputt.bel");
    for (int lauf = 0; lauf < 25; ++lauf) {
      auto a = ErstelleOszilla();
      wind::Projekttreiber treiber(fenster(a.get()));
      for (int i = 0; i < 8; ++i) {
        QList<wind::Schritt> folge;
        switch (zufall() % 6) {
          case 0:
          case 1:
            folge = {{QStringLiteral("RB_Form%1").arg(1 + zufall() % 5), true},
                     {eins({"Edit8", "Edit15", "Edit16", "Edit17"}), eins({"0", "0.5", "1", "2,5", "x", "3", "-4"})},
                     {"BtnHinzufuegen", "klick"}};
            break;
          case 2:
            folge = {{"Edit18", eins({"2", "4\n", "abc", "0", "3.5", "1e9"})}};
            break;
          case 3:
            folge = {{"BtnZeitintervall", "klick"},
                     {"TFormZeitintervall.EditDeltaT", eins({"0.001", "0.0005", "0", "x"})},
                     {"TFormZeitintervall.BtnOK", "klick"}};
            break;
          case 4:
            folge = {{"BtnEinlesen", eins({stoss, kaputt, QStringLiteral("/gibt/es/nicht.bel"), QString()})}};
            break;
          default:
            folge = {{"BtnLoeschen", "klick"}};
            break;
        }
        for (const auto& s : folge) treiber.anwenden(s);
        // A refused time step leaves the dialog open: closed by its frame.
        a->zeitintervall()->close();
      }
      nehmen();
      auto b = ErstelleOszilla();
      wind::Projekttreiber wiederholung(fenster(b.get()));
      for (const auto& s : a->Projektschritte()) {
        const auto problem = wiederholung.anwenden(s);
        QVERIFY2(!problem, qPrintable(QStringLiteral("Lauf %1, %2: %3").arg(lauf).arg(s.ziel, problem.value_or(QString()))));
      }
      QVERIFY2(a->modell().Belastung == b->modell().Belastung, qPrintable(QStringLiteral("Lauf %1").arg(lauf)));
      QCOMPARE(b->modell().DeltaT, a->modell().DeltaT);
      QCOMPARE(b->modell().Tmax, a->modell().Tmax);
      QCOMPARE(b->RChart1->isHidden(), a->RChart1->isHidden());
      // The closed time-step dialog keeps the last text typed; opening it shows Δt again.
      auto ohneDialog = [](QJsonObject zustand) {
        zustand.remove(QStringLiteral("TFormZeitintervall"));
        return zustand;
      };
      QStringList abweichungen;
      wind::test::JsonVergleichen(QStringLiteral("fenster"),
                                  ohneDialog(wind::Projekttreiber(fenster(a.get())).fensterZustand()),
                                  ohneDialog(wind::Projekttreiber(fenster(b.get())).fensterZustand()), abweichungen);
      QVERIFY2(abweichungen.isEmpty(),
               qPrintable(QStringLiteral("Lauf %1: ").arg(lauf) + abweichungen.join(QLatin1Char('\n'))));
    }
  }

  // The built program, end to end: every fixture in projekte/ against its expected values.
  void rechnenOhneFenster_data() {
    QTest::addColumn<QString>("projekt");
    for (const QString& projekt : wind::test::Fixturen(QStringLiteral(OSZILLA_PROJEKTE)))
      QTest::newRow(qPrintable(QFileInfo(projekt).completeBaseName())) << projekt;
  }
  void rechnenOhneFenster() {
    QFETCH(QString, projekt);
    QJsonObject aus;
    const QStringList abweichungen = wind::test::FixturPruefen(QStringLiteral(OSZILLA_EXE), projekt, &aus);
    QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join(QLatin1Char('\n'))));
    if (aus.isEmpty()) return;  // an unusable file
    QCOMPARE(aus[QStringLiteral("programm")].toString(), QStringLiteral("Oszilla"));
    QVERIFY2(nichtEndlich(aus[QStringLiteral("ergebnisse")]).isEmpty(),
             qPrintable(nichtEndlich(aus[QStringLiteral("ergebnisse")])));
    // --calc shows the pages in turn and ends on the last.
    QCOMPARE(aus[QStringLiteral("fenster")][QStringLiteral("TFormUserinterface")][QStringLiteral("PageControl1")]
                [QStringLiteral("text")].toString(),
             QStringLiteral("Dämpfer"));
  }

};

QTEST_MAIN(UserinterfaceTest)
#include "userinterface_test.moc"

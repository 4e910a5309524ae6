// The ancillaries window driven as a person would: keys, focus changes, lists, tick box.
#include "Eingabepruefung.h"
#include "Fixturen.h"
#include "Meldungen.h"
#include "Steuerelemente.h"
#include "Unit4.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using kraftbeiwerte::Hauptwerte;
using wind::Meldungsdienst::nehmen;

using wind::test::texte;

namespace {

}  // namespace

class Unit4Test : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> haupt;
  // The form is created with haupt as its parent, so it is deleted together with haupt in cleanup
  // and is never deleted through this pointer.
  TForm4* f = nullptr;
  // The form reads these main values through the lambda installed in init on each call, so a test
  // can change h between two computations and the second one sees the change.
  Hauptwerte h;

  // Types `text` into `feld` over its whole text and leaves it for `weiter`.
  void eingeben(QLineEdit* feld, const QString& text, QWidget* weiter) {
    // Giving the field focus first means the later switch to weiter counts as leaving it, which is
    // what triggers the form's check and computation.
    feld->setFocus();
    // A failing QVERIFY returns only from this helper, so the calling test continues but is
    // already marked failed.
    QVERIFY(feld->hasFocus());
    // The selection makes the typed text replace the whole content rather than insert at the
    // cursor.
    feld->selectAll();
    // An empty text types no keys, so Backspace on the full selection is what clears the field.
    if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Backspace);
    else QTest::keyClicks(feld, text);
    weiter->setFocus();
  }
  // Focus-out only happens in a shown, active window, so tests that rely on leaving a field call
  // this first.
  void zeigen() {
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QApplication::setActiveWindow(f);
    f->BitBtn1->setFocus();  // no field holds the focus, so the first one typed into is the only exit
    // Showing the window must record no message; each later message list is then caused by the
    // test's own input alone.
    QVERIFY(nehmen().isEmpty());
  }

 private slots:
  // Messages are recorded instead of shown, so nehmen() can return them for comparison and no
  // dialog blocks the run.
  void initTestCase() { wind::Meldungsdienst::aufzeichnen(true); }
  // Each test gets a fresh form and default main values, so field texts and results never carry
  // over between tests.
  void init() {
    haupt = std::make_unique<QWidget>();
    f = new TForm4(haupt.get());
    h = Hauptwerte{};
    f->setHauptwerte([this] { return h; });
    // Anything recorded while the form was being built is discarded, so each test starts from an
    // empty message list.
    nehmen();
  }
  void cleanup() {
    // Deleting haupt deletes the form and its children with it.
    haupt.reset();
    // Objects queued with deleteLater are destroyed now rather than inside the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void startzustand() {
    QCOMPARE(f->windowTitle(), QStringLiteral("Ein- und Anbauten"));
    QVERIFY(f->isWindow() && f->parentWidget() == haupt.get() && f->isHidden());
    const std::pair<QLineEdit*, const char*> felder[] = {
        {f->Edit2, "0.40"}, {f->Edit3, "0.25"}, {f->Edit5, "0.05"},  {f->Edit1, "0.05"},   {f->Edit6, "0.9"},
        {f->Edit7, "0"},    {f->Edit10, "1.0"}, {f->Edit11, "0.2"},  {f->Edit12, "1.0"},   {f->Edit8, "0.6"},
        {f->Edit9, "0.2"},  {f->Edit15, "10"},  {f->Edit16, "0.051"}, {f->Edit17, "0.01"}, {f->Edit32, "6"},
        {f->Edit18, "0.4"}, {f->Edit19, "1.1"}, {f->Edit23, "0.2"},  {f->Edit20, "0"},     {f->Edit21, "1.0"},
        {f->Edit22, "0.65"}};
    // The expected texts are plain ASCII, so Latin-1 conversion is enough.
    for (const auto& [feld, text] : felder) QCOMPARE(feld->text(), QString::fromLatin1(text));
    // These fields show computed results and are only written by the form.
    for (QLineEdit* nurLesen : {f->Edit4, f->Edit24, f->Edit25, f->Edit26, f->Edit29, f->Edit27, f->Edit30,
                                f->Edit14, f->Edit13, f->Edit28, f->Edit31})
      QVERIFY2(nurLesen->isReadOnly(), qPrintable(nurLesen->objectName()));
    QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("laengs"));
    QCOMPARE(f->ComboBox2->currentText(), QStringLiteral("quer"));
    QCOMPARE(f->ComboBox4->currentText(), QStringLiteral("quer"));
    QCOMPARE(f->ComboBox5->currentText(), QStringLiteral("innerhalb"));
    QCOMPARE(f->ComboBox7->currentText(), QStringLiteral("innerhalb"));
    QCOMPARE(f->ComboBox3->currentText(), QStringLiteral("quadratisch"));
    QCOMPARE(f->ComboBox3->itemText(1), QStringLiteral("kreisfoemig"));
    QCOMPARE(f->BitBtn1->text(), QStringLiteral("Fenster schließen"));
    QVERIFY(!f->CheckBox1->isChecked());
    QCOMPARE(f->GroupBox2->toolTip(),
             QStringLiteral("Die Exzentrisitaet der Fahrstuhl wird bei der Berechnung nicht beruecksichtigt."));

    // Hidden as loaded: the antenna group, the single-antenna controls, the second shaft.
    for (QWidget* w : std::initializer_list<QWidget*>{f->GroupBox5, f->Image4, f->ComboBox4, f->Edit20, f->Edit21,
                                                      f->Edit22, f->Edit8, f->Edit9, f->Edit27, f->Edit30})
      QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    // isHidden tests the explicit hide flag, so this works even though the window itself was never
    // shown.
    for (QWidget* w : std::initializer_list<QWidget*>{f->GroupBox1, f->GroupBox2, f->GroupBox3, f->GroupBox4,
                                                      f->GroupBox6, f->ComboBox3, f->Edit23, f->Edit31})
      QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    // The labels of the second shaft carry their unit and hide with it.
    int verborgen = 0;
    // The two labels are found by their text, so a count of 2 proves that both exist and both are
    // hidden.
    for (QLabel* l : f->GroupBox3->findChildren<QLabel*>())
      if (l->text() == QStringLiteral("Breite: b2 [m]") || l->text() == QStringLiteral("Ansichtsfläche längs [m²]"))
        verborgen += l->isHidden() ? 1 : 0;
    QCOMPARE(verborgen, 2);
  }

  void rechnungenMitStartwerten() {
    // The five computations are called directly with the start values, without showing the window
    // or moving focus.
    f->leiter();
    f->fahrstuhl();
    f->kabelschacht();
    f->kabel();
    f->antenne();
    const std::pair<QLineEdit*, const char*> soll[] = {
        {f->Edit4, "0.40"},   {f->Edit24, "0.800"}, {f->Edit25, "4.500"}, {f->Edit26, "5.000"}, {f->Edit29, "1.000"},
        {f->Edit27, "3.000"}, {f->Edit30, "1.000"}, {f->Edit14, "0.60"},  {f->Edit13, "0.85"},  {f->Edit28, "2.550"},
        {f->Edit31, "0.484"}};
    for (const auto& [feld, text] : soll) QCOMPARE(feld->text(), QString::fromLatin1(text));
    QVERIFY(nehmen().isEmpty());
    // QCOMPARE on float uses a fuzzy comparison, so the float literal does not need to match to
    // the last bit.
    QCOMPARE(f->Werte().cf_Fahrstuhl_ESDU, 2.18f);
    QCOMPARE(f->Werte().cfA_Antenne_front_DIN4131, 0.0f);  // "ohne Antenne" writes no antenna value

    // With DIN 4131 off and antenna choice 0, the DIN ladder and antenna values drop to zero and
    // only the EN 1993 antenna value is set.
    h.din4131 = false;
    h.antennenwahl = 0;
    f->leiter();
    f->antenne();
    QCOMPARE(f->Werte().cfA_Leiter_quer_DIN4131, 0.0f);
    QCOMPARE(f->Werte().cfA_Antenne_front_DIN4131, 0.0f);
    QVERIFY(f->Werte().cfA_Antenne_front_EN1993 > 0.09f);
  }

  // What the directional methods read: each field by its own member (distinct values show a
  // swapped pair), the lists by their texts.
  void geometrieAusFeldern() {
    // Each field is paired with the member it must fill, so a field read into the wrong member
    // fails with that field's name.
    const std::pair<QLineEdit*, float kraftbeiwerte::AnbauGeometrie::*> felder[] = {
        {f->Edit2, &kraftbeiwerte::AnbauGeometrie::Leiter_B},     {f->Edit1, &kraftbeiwerte::AnbauGeometrie::Leiter_d},
        {f->Edit4, &kraftbeiwerte::AnbauGeometrie::Leiter_phi},   {f->Edit6, &kraftbeiwerte::AnbauGeometrie::Fahrstuhl_b},
        {f->Edit10, &kraftbeiwerte::AnbauGeometrie::Fahrstuhl_phi}, {f->Edit11, &kraftbeiwerte::AnbauGeometrie::b1},
        {f->Edit12, &kraftbeiwerte::AnbauGeometrie::d1},          {f->Edit8, &kraftbeiwerte::AnbauGeometrie::b2},
        {f->Edit9, &kraftbeiwerte::AnbauGeometrie::d2},           {f->Edit14, &kraftbeiwerte::AnbauGeometrie::Kabel_B},
        {f->Edit16, &kraftbeiwerte::AnbauGeometrie::Kabel_d},     {f->Edit13, &kraftbeiwerte::AnbauGeometrie::Kabel_phi},
        {f->Edit19, &kraftbeiwerte::AnbauGeometrie::Antenne_b},   {f->Edit18, &kraftbeiwerte::AnbauGeometrie::Antenne_phi},
        {f->Edit23, &kraftbeiwerte::AnbauGeometrie::Antenne_t},   {f->Edit20, &kraftbeiwerte::AnbauGeometrie::Antenne_e},
        {f->Edit24, &kraftbeiwerte::AnbauGeometrie::A_Leiter_quer}, {f->Edit28, &kraftbeiwerte::AnbauGeometrie::A_Kabel_quer},
        {f->Edit31, &kraftbeiwerte::AnbauGeometrie::A_Antenne}};
    // Field i gets 1.5 + 0.25·i, for example 1.5 for the first and 6.0 for the nineteenth;
    // multiples of 0.25 are exact in float, which makes the == test below exact.
    for (size_t i = 0; i < std::size(felder); ++i) felder[i].first->setText(QString::number(1.5 + 0.25 * double(i)));
    // Every list is set away from its start entry, so a direction or position flag that ignores
    // its list would show up.
    f->ComboBox1->setCurrentText(QStringLiteral("quer"));
    f->ComboBox5->setCurrentText(QStringLiteral("ausserhalb"));
    f->ComboBox2->setCurrentText(QStringLiteral("laengs"));
    f->ComboBox7->setCurrentText(QStringLiteral("ausserhalb"));
    f->ComboBox3->setCurrentText(QStringLiteral("kreisfoemig"));
    f->ComboBox4->setCurrentText(QStringLiteral("laengs"));
    f->CheckBox1->setChecked(true);
    // Geometrie is read with the second shaft ticked, so zweiterKabelschacht must come out true.
    const kraftbeiwerte::AnbauGeometrie g = f->Geometrie();
    for (size_t i = 0; i < std::size(felder); ++i)
      QVERIFY2(g.*felder[i].second == float(1.5 + 0.25 * double(i)), qPrintable(felder[i].first->objectName()));
    QVERIFY(g.leiterQuer && !g.leiterInnen && !g.kabelQuer && !g.kabelInnen && g.antenneKreis && !g.antenneQuer);
    QVERIFY(g.zweiterKabelschacht);
    // The start-up lists: ladder along, the rest across, everything inside, a square antenna.
    const kraftbeiwerte::AnbauGeometrie start = TForm4(haupt.get()).Geometrie();
    QVERIFY(!start.leiterQuer && start.leiterInnen && start.kabelQuer && start.kabelInnen && !start.antenneKreis &&
            start.antenneQuer && !start.zweiterKabelschacht);
  }

  void tastenfilter() {
    zeigen();
    f->Edit2->setFocus();
    f->Edit2->selectAll();
    // A typed comma is stored as a point.
    QTest::keyClicks(f->Edit2, "0,3");
    QCOMPARE(f->Edit2->text(), QStringLiteral("0.3"));
    // A minus key is rejected without changing the text, and it records the input-check message
    // exactly once.
    QTest::keyClick(f->Edit2, Qt::Key_Minus);
    QCOMPARE(f->Edit2->text(), QStringLiteral("0.3"));
    QCOMPARE(texte(nehmen()), QStringList{QString::fromUtf8(wind::kEingabepruefungText)});
    QTest::keyClick(f->Edit2, Qt::Key_Return);
    QVERIFY(f->Edit3->hasFocus());  // Enter moves on, and leaving ran the ladder
    QCOMPARE(f->Edit24->text(), QStringLiteral("0.700"));  // B φ l = 0.3 · 0.467 · 5
    QTest::keyClick(f->Edit4, Qt::Key_A);                   // read-only fields have the filter too
    QCOMPARE(texte(nehmen()), QStringList{QString::fromUtf8(wind::kEingabepruefungText)});
  }

  // Leaving each kind of field at a violated bound: the replacement, the message once, the
  // group's computation on the corrected value, one request to repaint the main window.
  void verlassenMitVerstoss_data() {
    // Each row names the field to leave, the field that takes the focus, what is typed, what must
    // replace it, the expected messages in order, and a result field with its expected text.
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("weiter");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ersatz");
    QTest::addColumn<QStringList>("meldungen");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<QString>("anzeigeText");
    const QString breite = QString::fromUtf8(kraftbeiwerte::kBreiteAnbauteil);
    QTest::newRow("ladder B") << "Edit2" << "Edit3" << "3.5" << "3.000" << QStringList{breite} << "Edit24" << "3.400";
    // A rung width of 0.4 violates two rules at once, so two messages arrive in this order and the
    // ladder fullness becomes 1.00.
    QTest::newRow("ladder s") << "Edit5" << "Edit1" << "0.4" << "0.400"
                              << QStringList{QString::fromUtf8(kraftbeiwerte::kStielbreite),
                                             QString::fromUtf8(kraftbeiwerte::kLeiterVoelligkeit)}
                              << "Edit4" << "1.00";
    QTest::newRow("ladder d") << "Edit1" << "Edit2" << "0.25" << "0.250"
                              << QStringList{QString::fromUtf8(kraftbeiwerte::kSprossenhoehe)} << "Edit4" << "1.00";
    QTest::newRow("lift b") << "Edit6" << "Edit7" << "4" << "3.000" << QStringList{breite} << "Edit25" << "15.000";
    QTest::newRow("lift phi") << "Edit10" << "Edit6" << "1.5" << "1.0"
                              << QStringList{QString::fromUtf8(kraftbeiwerte::kVoelligkeitFahrstuhl)} << "Edit25"
                              << "4.500";
    // The comma typed here passes through the key filter as a decimal point before the bound is
    // checked.
    QTest::newRow("shaft d1") << "Edit12" << "Edit11" << "0,005" << "0.01"
                              << QStringList{QString::fromUtf8(kraftbeiwerte::kMindestKabelschacht)} << "Edit26"
                              << "0.050";
    QTest::newRow("dk") << "Edit16" << "Edit17" << "0.001" << "0.001"
                        << QStringList{QString::fromUtf8(kraftbeiwerte::kKabeldurchmesser)} << "Edit14" << "0.10";
    // The empty input takes the Backspace path of eingeben, and an empty field is replaced by
    // 0.001.
    QTest::newRow("a") << "Edit17" << "Edit16" << "" << "0.001"
                       << QStringList{QString::fromUtf8(kraftbeiwerte::kKabelzwischenraum)} << "Edit14" << "0.52";
    QTest::newRow("k") << "Edit32" << "Edit15" << "0.05" << "0.1"
                       << QStringList{QString::fromUtf8(kraftbeiwerte::kKabelrauigkeit)} << "Edit14" << "0.60";
    // A zero antenna width is raised to 0.001, and the area shown then rounds to 0.000.
    QTest::newRow("antenna b") << "Edit19" << "Edit18" << "0" << "0.001"
                               << QStringList{QString::fromUtf8(kraftbeiwerte::kAntennenbreite)} << "Edit31"
                               << "0.000";
    QTest::newRow("antenna phi") << "Edit18" << "Edit19" << "0.001" << "0.01"
                                 << QStringList{QString::fromUtf8(kraftbeiwerte::kAntennenvoelligkeit)} << "Edit31"
                                 << "0.012";
    QTest::newRow("antenna t") << "Edit23" << "Edit18" << "0.0001" << "0.001"
                               << QStringList{QString::fromUtf8(kraftbeiwerte::kAntennentiefe)} << "Edit31"
                               << "0.484";
  }
  void verlassenMitVerstoss() {
    QFETCH(QString, feld);
    QFETCH(QString, weiter);
    QFETCH(QString, eingabe);
    QFETCH(QString, ersatz);
    QFETCH(QStringList, meldungen);
    QFETCH(QString, anzeige);
    QFETCH(QString, anzeigeText);
    // Antenna choice 0 together with showing GroupBox5 makes the antenna fields visible, because
    // hidden widgets cannot take focus and the antenna rows would never be left.
    h.antennenwahl = 0;
    f->Antennenwahl(0);
    f->GroupBox5->show();
    zeigen();
    auto* e = f->findChild<QLineEdit*>(feld);
    auto* w = f->findChild<QLineEdit*>(weiter);
    QVERIFY(e && w);
    // The replacement is in the field before any message is shown.
    qsizetype meldungenBeimErsatz = -1;
    connect(e, &QLineEdit::textChanged, this, [&](const QString& t) {
      // This records how many messages existed when the replacement text appeared, which proves
      // the field was corrected before any message was shown.
      if (t == ersatz) meldungenBeimErsatz = wind::Meldungsdienst::aufgezeichnet().size();
    });
    // The spy counts repaint requests to the main window; leaving one field must cause exactly
    // one.
    QSignalSpy bewerten(f, &TForm4::neuBewerten);
    eingeben(e, eingabe, w);
    QCOMPARE(e->text(), ersatz);
    QCOMPARE(meldungenBeimErsatz, 0);
    QCOMPARE(texte(nehmen()), meldungen);
    QCOMPARE(f->findChild<QLineEdit*>(anzeige)->text(), anzeigeText);
    QCOMPARE(bewerten.count(), 1);
  }

  void kabelschachtZweimalGemeldet() {
    zeigen();
    // Because h is read on each computation, this outer dimension applies to the next check, and
    // both shaft rules fire one after the other.
    h.Aussenmass = 0.005f;  // an outer dimension below the minimum: both checks apply in turn
    eingeben(f->Edit11, QStringLiteral("1"), f->Edit12);
    QCOMPARE(f->Edit11->text(), QStringLiteral("0.01"));
    QCOMPARE(texte(nehmen()), (QStringList{QString::fromUtf8(kraftbeiwerte::kBreiteAnbauteil),
                                           QString::fromUtf8(kraftbeiwerte::kMindestKabelschacht)}));
  }

  // Leaving a field without a violation records no message but still sends one repaint request, so
  // two fields give two requests.
  void verlassenOhneVerstoss() {
    zeigen();
    QSignalSpy bewerten(f, &TForm4::neuBewerten);
    eingeben(f->Edit15, QStringLiteral("1"), f->Edit3);  // one cable: B = dk, φ = 1
    QCOMPARE(f->Edit14->text(), QStringLiteral("0.05"));
    QCOMPARE(f->Edit13->text(), QStringLiteral("1.00"));
    eingeben(f->Edit3, QStringLiteral("0.3"), f->Edit5);  // rung spacing: no check
    QCOMPARE(f->Edit4->text(), QStringLiteral("0.38"));  // φ = 0.375, half away from zero
    QVERIFY(nehmen().isEmpty());
    QCOMPARE(bewerten.count(), 2);
  }

  // Edit7 is checked against the lift's state: a radius that is not allowed is reset to 0 and
  // leaves the lift result from before unchanged.
  void fahrstuhlRadiusBeiOffenemSchacht() {
    zeigen();
    f->fahrstuhl();
    const kraftbeiwerte::Anbauwerte vorher = f->Werte();
    // Lift fullness 0.5 halves the area shown in Edit25: 4.500 · 0.5 = 2.250, as checked at the
    // end.
    eingeben(f->Edit10, QStringLiteral("0.5"), f->Edit7);
    QVERIFY(nehmen().isEmpty());
    const float cfA1 = f->Werte().cfA_Fahrstuhl_1_DIN4131;
    QVERIFY(cfA1 != vorher.cfA_Fahrstuhl_1_DIN4131);
    eingeben(f->Edit7, QStringLiteral("0.1"), f->Edit6);
    // The rejected radius records its own message and no other.
    QCOMPARE(texte(nehmen()), QStringList{QString::fromUtf8(kraftbeiwerte::kFahrstuhlRadius)});
    QCOMPARE(f->Edit7->text(), QStringLiteral("0"));
    QCOMPARE(f->Werte().cfA_Fahrstuhl_1_DIN4131, cfA1);
    QCOMPARE(f->Edit25->text(), QStringLiteral("2.250"));
  }

  void zweiterKabelschacht() {
    zeigen();
    QSignalSpy bewerten(f, &TForm4::neuBewerten);
    // A real mouse click is used, so the tick box's own signal handling is what shows the second
    // shaft and computes it.
    QTest::mouseClick(f->CheckBox1, Qt::LeftButton);
    QVERIFY(f->CheckBox1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{f->Edit8, f->Edit9, f->Edit27, f->Edit30}) QVERIFY(w->isVisible());
    QVERIFY(f->Werte().cfA_Kabelschacht2_b_DIN4131 > 1.2f);  // 0.6 · c0(1/3)
    QCOMPARE(f->Edit27->text(), QStringLiteral("3.000"));
    QTest::mouseClick(f->CheckBox1, Qt::LeftButton);
    for (QWidget* w : std::initializer_list<QWidget*>{f->Edit8, f->Edit9, f->Edit27, f->Edit30}) QVERIFY(w->isHidden());
    // Unticking zeroes both second-shaft values instead of leaving the old ones in place.
    QCOMPARE(f->Werte().cfA_Kabelschacht2_b_DIN4131, 0.0f);
    QCOMPARE(f->Werte().cfA_Kabelschacht2_d_DIN4131, 0.0f);
    // One repaint request per click.
    QCOMPARE(bewerten.count(), 2);
  }

  void listenRechnen() {
    h.antennenwahl = 0;
    QSignalSpy bewerten(f, &TForm4::neuBewerten);
    // The lists are driven without showing the window; 0.484 · π/4 ≈ 0.380 is what Edit31 shows.
    wind::waehleEintrag(f->ComboBox3, 1);  // circular antenna: π/4 of the square's area
    QCOMPARE(f->Edit31->text(), QStringLiteral("0.380"));
    QCOMPARE(f->Werte().cf_Antenne_ESDU, 1.0f);
    wind::waehleEintrag(f->ComboBox1, 0);
    QCOMPARE(f->Edit4->text(), QStringLiteral("0.40"));
    wind::waehleEintrag(f->ComboBox2, 1);
    QCOMPARE(f->Edit13->text(), QStringLiteral("0.85"));
    // Three list selections give three repaint requests.
    QCOMPARE(bewerten.count(), 3);
  }

  void hauptfensterSteuertGruppen() {
    zeigen();
    // Hiding group 2 from the main window leaves the other groups as they are.
    f->GruppeZeigen(2, false);
    QVERIFY(f->GroupBox2->isHidden() && f->GroupBox1->isVisible());
    f->GruppeZeigen(2, true);
    QVERIFY(f->GroupBox2->isVisible());

    // Choice 0 shows the single-antenna controls, choice 1 hides them but keeps width, fullness
    // and area, and choice 2 hides the whole antenna group.
    f->Antennenwahl(0);
    QVERIFY(f->GroupBox5->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->Image4, f->ComboBox3, f->ComboBox4, f->Edit20, f->Edit21,
                                                      f->Edit22, f->Edit23})
      QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(f->GroupBox5->toolTip(),
             QStringLiteral("Die Antennebreite wird auf  der Bereite des Mastschaftes begrenzt."));
    f->Antennenwahl(1);
    QVERIFY(f->GroupBox5->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->Image4, f->ComboBox3, f->ComboBox4, f->Edit20, f->Edit21,
                                                      f->Edit22, f->Edit23})
      QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(f->Edit18->isVisible() && f->Edit19->isVisible() && f->Edit31->isVisible());
    f->Antennenwahl(2);
    QVERIFY(f->GroupBox5->isHidden());
  }

  // Texts the key filter lets through, in every input field at once: no NaN or infinity in a
  // field or a result, whatever the ticked methods.
  void ungewoehnlicheTexte_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("point") << ".";
    QTest::newRow("points") << "1.2.3";
    QTest::newRow("zero") << "0";
    // 45 nines is about 1e45, which is beyond the largest float (about 3.4e38).
    QTest::newRow("beyond Single") << QString(45, QLatin1Char('9'));
    // A value of 1e-51 lies below the smallest float above zero, so it becomes 0 when stored as
    // float.
    QTest::newRow("tiny") << "0." + QString(50, QLatin1Char('0')) + "1";
  }
  void ungewoehnlicheTexte() {
    QFETCH(QString, text);
    h.antennenwahl = 0;
    // findChildren also returns hidden fields, so the second shaft and single-antenna fields get
    // the text too.
    const QList<QLineEdit*> felder = f->findChildren<QLineEdit*>();
    for (QLineEdit* e : felder)
      if (!e->isReadOnly()) e->setText(text);
    f->CheckBox1->setChecked(true);
    // Every computation runs once with uncertainties on and once with them off, because the two
    // settings take different paths through the formulas.
    for (bool ja : {true, false}) {
      h.unsicherheitenJa = ja;
      f->leiter();
      f->fahrstuhl();
      f->kabelschacht();
      f->kabel();
      f->antenne();
      // Field texts are lowercased so that both "nan" and "inf" are caught in any spelling Qt
      // produces.
      for (QLineEdit* e : felder) {
        const QString t = e->text().toLower();
        QVERIFY2(!t.contains(QStringLiteral("nan")) && !t.contains(QStringLiteral("inf")), qPrintable(e->objectName()));
      }
      // Every named result value must be finite; the name identifies the one that is not.
      for (const auto& [name, wert] : kraftbeiwerte::AnbauwerteListe(f->Werte())) QVERIFY2(std::isfinite(wert), name);
    }
    // The messages these inputs cause are discarded here; their content is not what this test
    // checks.
    nehmen();
  }

  void fensterSchliessen() {
    zeigen();
    // The close button only hides the window; haupt and the form stay alive, and the entered
    // values are kept.
    f->BitBtn1->click();
    QVERIFY(f->isHidden());
    QVERIFY(haupt != nullptr);  // only hidden: the values stay
    QCOMPARE(f->Edit2->text(), QStringLiteral("0.40"));
  }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(Unit4Test)
#include "unit4_test.moc"

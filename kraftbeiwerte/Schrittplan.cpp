// The steps that reproduce the main window's and the ancillaries window's inputs from the
// start-up state. Fields inside hidden groups can only be typed while they are shown, and some
// visibilities depend on which handler ran last; the plan opens what it types into and ends
// with the clicks that leave every group as shown now.
#include "Unit1.h"

#include "Blattkopf.h"
#include "Steuerelemente.h"
#include "Unit4.h"
#include "Zahlentext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// The ancillaries' inputs in the order a person fills them in: a width before what is checked
// against it, the lift shaft's solidity before its radius.
const char* const kForm4Folge[] = {
    "Edit5",  "Edit1",     "ComboBox1", "ComboBox5", "Edit6",  "Edit10",    "Edit7",     "Edit11",
    "Edit12", "Edit8",     "Edit9",     "Edit15",    "Edit16", "Edit17",    "Edit32",    "ComboBox2",
    "ComboBox7", "Edit18", "Edit19",    "Edit23",    "Edit20", "Edit21",    "Edit22",    "ComboBox3",
    "ComboBox4"};
// Ancillary widths that are checked against the shaft's outer dimension.
const char* const kForm4Breiten[] = {"Edit2", "Edit6", "Edit11", "Edit12", "Edit8", "Edit9"};
const char* const kForm4Antenne[] = {"Edit18", "Edit19", "Edit23", "Edit20", "Edit21", "Edit22", "ComboBox3", "ComboBox4"};

QString name4(const char* n) { return QStringLiteral("TForm4.") + QLatin1String(n); }

double zahl(const QVariant& text) { return wind::ZahlLesen(text.toString().toStdString()); }

// The inputs of one window by name: field texts, selected items, tick states.
void stand(QWidget* fenster, const QString& vorsatz, QMap<QString, QVariant>& m) {
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    const QString n = w->objectName();
    if (n.isEmpty() || n.startsWith(QStringLiteral("qt_")) || w->window() != fenster) continue;
    if (auto* g = qobject_cast<wind::Radiogruppe*>(w))
      m[vorsatz + n] = g->itemText();
    else if (auto* f = qobject_cast<QLineEdit*>(w); f && !f->isReadOnly())
      m[vorsatz + n] = f->text();
    else if (auto* l = qobject_cast<QComboBox*>(w))
      m[vorsatz + n] = l->currentText();
    else if (auto* c = qobject_cast<QCheckBox*>(w))
      m[vorsatz + n] = c->isChecked();
  }
}

}  // namespace

QMap<QString, QVariant> TForm1::eingabestand() const {
  QMap<QString, QVariant> m;
  stand(const_cast<TForm1*>(this), QString(), m);
  if (Form4_) stand(Form4_, QStringLiteral("TForm4."), m);
  return m;
}

QList<wind::Schritt> TForm1::Projektschritte() const {
  const QMap<QString, QVariant> jetzt = eingabestand();
  QList<wind::Schritt> s;
  QMap<QString, QVariant> replay = startstand_;  // the state the steps have reached
  auto anders = [&](const QString& n) { return jetzt.value(n) != startstand_.value(n); };
  auto setze = [&](const QString& n, const QVariant& wert) {
    if (replay.value(n) == wert) return;
    s.append({n, QJsonValue::fromVariant(wert)});
    replay[n] = wert;
  };
  auto klick = [&](const QString& n, const QVariant& wert) {
    s.append({n, QJsonValue::fromVariant(wert)});
    replay[n] = wert;
  };
  auto tippe = [&](const QString& n) {
    if (anders(n)) klick(n, jetzt.value(n));
  };
  const QString kreis = QStringLiteral("kreisförmige Profile"), kantig = QStringLiteral("kantige Profile");
  bool gitterGeklickt = false;

  // Choices that are reachable from the start and hide nothing typed below.
  tippe(QStringLiteral("RadioGroup1"));
  tippe(QStringLiteral("rg2"));

  // The ladder's stiles and rungs are checked against its width and rung spacing when they are
  // typed, not when those change later: where they no longer fit, the width and spacing are
  // typed larger first and their own values after.
  const double stiel = zahl(jetzt.value(name4("Edit5"))), sprosse = zahl(jetzt.value(name4("Edit1")));
  const QString leiterbreiteVorher = stiel >= zahl(jetzt.value(name4("Edit2")))
                                         ? QString::fromStdString(wind::FormatMuster(stiel + 1.0, "0.000"))
                                         : QString();
  const QString sprossenabstandVorher = sprosse >= zahl(jetzt.value(name4("Edit3")))
                                            ? QString::fromStdString(wind::FormatMuster(sprosse + 1.0, "0.000"))
                                            : QString();

  // The shaft: a larger outer dimension first when an ancillary is wider than the final one,
  // so that the ancillaries' widths pass their check.
  const double b = zahl(jetzt.value(QStringLiteral("Edit9")));
  QString breitestes;
  double breite = b;
  QStringList breiten;
  for (const char* n : kForm4Breiten) breiten << jetzt.value(name4(n)).toString();
  breiten << leiterbreiteVorher;
  for (const QString& t : breiten) {
    if (const double w = zahl(t); !t.isEmpty() && w > breite) {
      breite = w;
      breitestes = t;
    }
  }
  if (!breitestes.isEmpty()) klick(QStringLiteral("Edit9"), breitestes);
  else tippe(QStringLiteral("Edit9"));
  for (const char* n : {"Edit10", "Edit2", "Edit5", "Edit6"}) tippe(QLatin1String(n));
  // The allowance pair: the field in use is typed, which marks the other as unused.
  if (jetzt.value(QStringLiteral("Edit7")).toString() != QStringLiteral("-"))
    klick(QStringLiteral("Edit7"), jetzt.value(QStringLiteral("Edit7")));
  else
    tippe(QStringLiteral("Edit8"));

  // Reynolds group and roughness: shown with circular members.
  if (anders(QStringLiteral("Edit13")) || anders(QStringLiteral("Edit15")) || anders(QStringLiteral("Edit17"))) {
    klick(QStringLiteral("rg3"), kreis);
    for (const char* n : {"Edit13", "Edit15", "Edit17"}) tippe(QLatin1String(n));
  }
  // Slenderness fields: shown with the reduction ticked.
  if (anders(QStringLiteral("Edit3")) || anders(QStringLiteral("Edit22"))) {
    setze(QStringLiteral("CheckBox5"), true);
    for (const char* n : {"Edit3", "Edit22"}) tippe(QLatin1String(n));
  }
  tippe(QStringLiteral("ComboBox1"));

  // The ancillaries window, opened while every one of its groups is shown.
  bool form4Anders = false;
  for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
    if (it.key().startsWith(QStringLiteral("TForm4.")) && anders(it.key())) form4Anders = true;
  const bool form4Offen = Form4_ && Form4_->isVisible();
  if (form4Anders || form4Offen) {
    klick(QStringLiteral("BitBtn1"), QStringLiteral("klick"));
    bool antenne = false;
    for (const char* n : kForm4Antenne) antenne = antenne || anders(name4(n));
    if (antenne) setze(QStringLiteral("RadioGroup2"), QStringLiteral("Einzelantenne"));
    // A corner radius stays below full solidity only where DIN V 4131 did not reset it: with
    // that method unticked, or behind the solidity below 0.1 at which the lift shaft's
    // computation ends first (its solidity is typed before the radius).
    const double fahrstuhlPhi = zahl(jetzt.value(name4("Edit10")));
    if (zahl(jetzt.value(name4("Edit7"))) > 0 && fahrstuhlPhi < 1 && fahrstuhlPhi >= 0.1)
    {
      gitterGeklickt = gitterGeklickt || replay.value(QStringLiteral("cb1")).toBool();
      setze(QStringLiteral("cb1"), false);
    }
    QStringList getippt{name4("Edit2"), name4("Edit3")};
    if (!leiterbreiteVorher.isEmpty()) klick(name4("Edit2"), leiterbreiteVorher);
    else tippe(name4("Edit2"));
    if (!sprossenabstandVorher.isEmpty()) klick(name4("Edit3"), sprossenabstandVorher);
    else tippe(name4("Edit3"));
    for (const char* n : kForm4Folge) {
      const QString voll = name4(n);
      getippt << voll;
      if (QLatin1String(n) == QLatin1String("Edit8") &&
          (anders(name4("Edit8")) || anders(name4("Edit9"))))
        setze(name4("CheckBox1"), true);
      tippe(voll);
      if (QLatin1String(n) == QLatin1String("Edit1")) {
        if (!leiterbreiteVorher.isEmpty()) klick(name4("Edit2"), jetzt.value(name4("Edit2")));
        if (!sprossenabstandVorher.isEmpty()) klick(name4("Edit3"), jetzt.value(name4("Edit3")));
      }
    }
    for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
      if (it.key().startsWith(QStringLiteral("TForm4.")) && !getippt.contains(it.key()) &&
          it.key() != name4("CheckBox1"))
        tippe(it.key());
    setze(name4("CheckBox1"), jetzt.value(name4("CheckBox1")));
    if (!form4Offen) klick(name4("BitBtn1"), QStringLiteral("klick"));
  }
  if (!breitestes.isEmpty()) klick(QStringLiteral("Edit9"), jetzt.value(QStringLiteral("Edit9")));

  for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "RadioGroup2"})
    setze(QLatin1String(n), jetzt.value(QLatin1String(n)));

  // The method boxes and the member shape last, in an order that leaves the Reynolds group
  // and the roughness unit as the handlers that ran last left them.
  setze(QStringLiteral("CheckBox5"), jetzt.value(QStringLiteral("CheckBox5")));
  auto methode = [&](const char* n, bool wert) {
    if (replay.value(QLatin1String(n)).toBool() != wert) {
      klick(QLatin1String(n), wert);
      gitterGeklickt = true;
    }
  };
  methode("cb2", cb2->isChecked());
  const bool kreisJetzt = rg3->itemIndex() == 1;
  if (!kreisJetzt) {
    methode("cb1", cb1->isChecked());
    methode("cb3", cb3->isChecked());
    if (replay.value(QStringLiteral("rg3")).toString() != kantig) klick(QStringLiteral("rg3"), kantig);
  } else {
    const bool einheit = !Label32->isHidden();
    const bool reynolds = !GroupBox4->isHidden();
    if (reynolds) {
      methode("cb1", cb1->isChecked());
      methode("cb3", einheit);
      klick(QStringLiteral("rg3"), kreis);
    } else {
      // Hidden with circular members: the last click on cb1 unticked it with cb3 unticked.
      methode("cb3", einheit);
      klick(QStringLiteral("rg3"), kreis);
      methode("cb3", false);
      if (replay.value(QStringLiteral("cb1")).toBool()) {
        methode("cb1", false);
      } else {
        methode("cb1", true);
        methode("cb1", false);
      }
    }
    methode("cb3", cb3->isChecked());
  }
  // The direction column loses its degree signs with the first click on a method box.
  const QTableWidgetItem* erste = StringGrid1->item(2, 0);
  if (!gitterGeklickt && erste && !erste->text().endsWith(QStringLiteral("°"))) {
    klick(QStringLiteral("cb2"), !cb2->isChecked());
    klick(QStringLiteral("cb2"), cb2->isChecked());
  }

  // The header of the result sheet, reached through "Drucken…" and kept when its window closes.
  if (Blattkopf) {
    const std::pair<const char*, const QLineEdit*> kopf[] = {{"TBlattkopf.Feld_Titel", Blattkopf->Feld_Titel},
                                                             {"TBlattkopf.Feld_Position", Blattkopf->Feld_Position},
                                                             {"TBlattkopf.Feld_Bearbeiter", Blattkopf->Feld_Bearbeiter}};
    bool belegt = false;
    for (const auto& [name, f] : kopf) belegt = belegt || !f->text().isEmpty();
    if (belegt) {
      s.append({QStringLiteral("B_Drucken"), QStringLiteral("klick")});
      for (const auto& [name, f] : kopf)
        if (!f->text().isEmpty()) s.append({QLatin1String(name), f->text()});
      s.append({QStringLiteral("TBlattkopf.B_Kopf_Schliessen"), QStringLiteral("klick")});
    }
  }
  return s;
}

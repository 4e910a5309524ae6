#include "Projektdatei.h"

#include "Dialoge.h"
#include "Steuerelemente.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTabWidget>

#include <cmath>

namespace wind {
namespace {

QString zitiert(const QString& s) { return QStringLiteral("\"%1\"").arg(s); }

QString artDesWerts(const QJsonValue& v) {
  switch (v.type()) {
    case QJsonValue::Bool: return QStringLiteral("ein Wahrheitswert");
    case QJsonValue::Double: return QStringLiteral("eine Zahl");
    case QJsonValue::String: return QStringLiteral("ein Text");
    case QJsonValue::Array: return QStringLiteral("eine Liste");
    case QJsonValue::Object: return QStringLiteral("ein Objekt");
    default: return QStringLiteral("null");
  }
}

QString ohneKuerzel(QString text) { return text.remove(u'&'); }

// The caption a control shows, for addressing controls without a designer name.
QString beschriftung(const QWidget* w) {
  if (auto* k = qobject_cast<const QAbstractButton*>(w)) return ohneKuerzel(k->text());
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

Qt::Key tasteFuer(QChar c) {
  if (c >= u'0' && c <= u'9') return static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0'));
  if (c == u'.') return Qt::Key_Period;
  if (c == u',') return Qt::Key_Comma;
  if (c == u'-') return Qt::Key_Minus;
  if (c == u'+') return Qt::Key_Plus;
  if (c == u' ') return Qt::Key_Space;
  if (c == u'\n' || c == u'\r') return Qt::Key_Return;
  const QChar gross = c.toUpper();
  if (gross.unicode() >= 0x20 && gross.unicode() <= 0xff) return static_cast<Qt::Key>(gross.unicode());
  return Qt::Key_unknown;
}

}  // namespace

QString ProjektFehler::satz() const {
  QString s = datei + QStringLiteral(": ");
  if (schritt > 0) {
    s += QStringLiteral("Schritt %1").arg(schritt);
    if (!ziel.isEmpty()) s += QStringLiteral(" (%1)").arg(ziel);
    s += QStringLiteral(": ");
  }
  return s + problem;
}

std::variant<Projekt, ProjektFehler> ProjektLesen(const QString& pfad, const QString& programm) {
  auto fehler = [&](const QString& problem, int schritt = 0, const QString& ziel = {}) {
    return ProjektFehler{pfad, schritt, ziel, problem};
  };
  QFile datei(pfad);
  if (!QFileInfo(pfad).isFile())
    return fehler(QStringLiteral("Die Datei gibt es nicht."));
  if (!datei.open(QIODevice::ReadOnly))
    return fehler(QStringLiteral("Die Datei kann nicht gelesen werden (%1).").arg(datei.errorString()));
  QJsonParseError parseFehler;
  const QJsonDocument dok = QJsonDocument::fromJson(datei.readAll(), &parseFehler);
  if (parseFehler.error != QJsonParseError::NoError)
    return fehler(QStringLiteral("Die Datei ist kein gültiges JSON (%1 bei Zeichen %2).")
                      .arg(parseFehler.errorString())
                      .arg(parseFehler.offset));
  if (!dok.isObject())
    return fehler(QStringLiteral("Die Datei ist keine Projektdatei (ein JSON-Objekt erwartet)."));
  const QJsonObject obj = dok.object();
  const QJsonValue prog = obj.value(QStringLiteral("programm"));
  if (!prog.isString())
    return fehler(QStringLiteral("Die Datei ist keine Projektdatei (\"programm\" fehlt)."));
  if (prog.toString() != programm)
    return fehler(QStringLiteral("Die Datei ist ein Projekt von %1, nicht von %2.")
                      .arg(prog.toString(), programm));
  const QJsonValue version = obj.value(QStringLiteral("version"));
  if (!version.isDouble() || version.toDouble() != kProjektVersion)
    return fehler(QStringLiteral("Version %1 wird nicht unterstützt (erwartet %2).")
                      .arg(version.isDouble() ? QString::number(version.toDouble())
                                              : artDesWerts(version))
                      .arg(kProjektVersion));
  const QJsonValue eingaben = obj.value(QStringLiteral("eingaben"));
  if (!eingaben.isArray())
    return fehler(QStringLiteral("\"eingaben\" fehlt oder ist keine Liste."));

  Projekt projekt;
  projekt.programm = programm;
  projekt.ordner = QFileInfo(pfad).absolutePath();
  const QJsonArray liste = eingaben.toArray();
  for (qsizetype i = 0; i < liste.size(); ++i) {
    const QJsonArray paar = liste[i].toArray();
    if (!liste[i].isArray() || paar.size() != 2 || !paar[0].isString() ||
        paar[0].toString().isEmpty())
      return fehler(QStringLiteral("Erwartet wird ein Paar aus Steuerelement und Wert, "
                                   "zum Beispiel [\"Feld_roh\", \"1.25\"]."),
                    static_cast<int>(i + 1));
    projekt.schritte.append({paar[0].toString(), paar[1]});
  }
  return projekt;
}

std::optional<QString> ProjektSchreiben(const QString& pfad, const QString& programm,
                                        const QList<Schritt>& schritte) {
  QByteArray text = "{\n  \"programm\": ";
  text += QJsonDocument(QJsonArray{programm}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
  text += ",\n  \"version\": " + QByteArray::number(kProjektVersion) + ",\n  \"eingaben\": [";
  for (qsizetype i = 0; i < schritte.size(); ++i) {
    text += i == 0 ? "\n    " : ",\n    ";
    QByteArray paar =
        QJsonDocument(QJsonArray{schritte[i].ziel, schritte[i].wert}).toJson(QJsonDocument::Compact);
    paar.replace("\",", "\", ");
    text += paar;
  }
  text += schritte.isEmpty() ? "]\n}\n" : "\n  ]\n}\n";
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return datei.errorString();
  datei.write(text);
  if (!datei.commit()) return datei.errorString();
  return std::nullopt;
}

Projekttreiber::Projekttreiber(QList<QWidget*> fenster) : fenster_(std::move(fenster)) {}

bool Projekttreiber::angezeigt(const QWidget* w) const {
  const QWidget* fenster = w->window();
  for (const QWidget* p = w; p && p != fenster; p = p->parentWidget()) {
    const bool seite = qobject_cast<const QStackedWidget*>(p->parentWidget()) &&
                       qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget());
    if (p->isHidden() && !seite) return false;
  }
  return fenster == fenster_.value(0) || fenster->isVisible();
}

QWidget* Projekttreiber::finden(const QString& ziel, QString* problem) const {
  QWidget* fenster = fenster_.value(0);
  QString name = ziel;
  const qsizetype punkt = ziel.indexOf(u'.');
  if (punkt > 0) {
    const QString fensterName = ziel.left(punkt);
    fenster = nullptr;
    for (QWidget* f : fenster_)
      if (f->objectName() == fensterName) fenster = f;
    if (!fenster) {
      *problem = QStringLiteral("Ein Fenster %1 gibt es nicht.").arg(zitiert(fensterName));
      return nullptr;
    }
    name = ziel.mid(punkt + 1);
  }
  if (!fenster) {
    *problem = QStringLiteral("Kein Fenster.");
    return nullptr;
  }
  // Secondary windows are children of the main window; their controls are not its own.
  QList<QWidget*> treffer;
  for (QWidget* w : fenster->findChildren<QWidget*>(name))
    if (w->window() == fenster) treffer.append(w);
  if (treffer.isEmpty()) {
    for (QWidget* w : fenster->findChildren<QWidget*>())
      if (w->window() == fenster && beschriftung(w) == name) treffer.append(w);
  }
  if (treffer.isEmpty()) {
    *problem = QStringLiteral("Ein Steuerelement %1 gibt es nicht.").arg(zitiert(ziel));
    return nullptr;
  }
  if (treffer.size() > 1) {
    *problem = QStringLiteral("%1 ist nicht eindeutig.").arg(zitiert(ziel));
    return nullptr;
  }
  return treffer.front();
}

void FeldEintippen(QWidget* feld, const QString& text) {
  QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(feld, &hinein);
  if (auto* zeile = qobject_cast<QLineEdit*>(feld)) zeile->selectAll();
  if (text.isEmpty()) {
    // An empty value clears the field, as a person would with Backspace.
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCoreApplication::sendEvent(feld, &druck);
  }
  for (QChar c : text) {
    const Qt::Key taste = tasteFuer(c);
    const QString zeichen = (c == u'\n') ? QStringLiteral("\r") : QString(c);
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, zeichen);
    QCoreApplication::sendEvent(feld, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen);
    QCoreApplication::sendEvent(feld, &los);
  }
  QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(feld, &hinaus);
}

std::optional<QString> Projekttreiber::anwenden(const Schritt& schritt, const QString& ordner) {
  QString problem;
  QWidget* w = finden(schritt.ziel, &problem);
  if (!w) return problem;
  const QString name = zitiert(schritt.ziel);
  if (!angezeigt(w)) return QStringLiteral("%1 ist nicht sichtbar.").arg(name);
  if (!w->isEnabled()) return QStringLiteral("%1 ist nicht aktiv.").arg(name);
  const QJsonValue& wert = schritt.wert;
  auto falscheArt = [&](const QString& erwartet) {
    return QStringLiteral("%1 erwartet %2, nicht %3.").arg(name, erwartet, artDesWerts(wert));
  };

  if (auto* gruppe = qobject_cast<Radiogruppe*>(w)) {
    if (!wert.isString()) return falscheArt(QStringLiteral("den Text eines Eintrags"));
    const qsizetype i = gruppe->eintraege().indexOf(wert.toString());
    if (i < 0) return QStringLiteral("%1 hat keinen Eintrag %2.").arg(name, zitiert(wert.toString()));
    gruppe->setzeItemIndex(static_cast<int>(i));
    return std::nullopt;
  }
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    if (!wert.isBool()) return falscheArt(QStringLiteral("true oder false"));
    if (box->isChecked() != wert.toBool()) box->click();
    return std::nullopt;
  }
  if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    if (!wert.isBool() || !wert.toBool()) return falscheArt(QStringLiteral("true"));
    radio->click();
    return std::nullopt;
  }
  if (auto* knopf = qobject_cast<QPushButton*>(w)) {
    if (!wert.isString()) return falscheArt(QStringLiteral("\"klick\""));
    if (knopf->property("fragtDatei").toBool()) {
      QString antwort = wert.toString();
      if (!antwort.isEmpty() && QFileInfo(antwort).isRelative() && !ordner.isEmpty())
        antwort = QDir(ordner).absoluteFilePath(antwort);
      Dialogantwort::setzen(antwort);
      knopf->click();
      Dialogantwort::nehmen();  // an answer the button did not ask for is dropped
      return std::nullopt;
    }
    if (wert.toString() != QStringLiteral("klick")) return falscheArt(QStringLiteral("\"klick\""));
    knopf->click();
    return std::nullopt;
  }
  if (auto* liste = qobject_cast<QComboBox*>(w)) {
    if (!wert.isString()) return falscheArt(QStringLiteral("den Text eines Eintrags"));
    const int i = liste->findText(wert.toString(), Qt::MatchExactly);
    if (i < 0) return QStringLiteral("%1 hat keinen Eintrag %2.").arg(name, zitiert(wert.toString()));
    waehleEintrag(liste, i);
    return std::nullopt;
  }
  if (auto* feld = qobject_cast<QLineEdit*>(w)) {
    if (!wert.isString()) return falscheArt(QStringLiteral("einen Text"));
    if (feld->isReadOnly()) return QStringLiteral("%1 ist schreibgeschützt.").arg(name);
    FeldEintippen(feld, wert.toString());
    return std::nullopt;
  }
  if (auto* reiter = qobject_cast<QTabWidget*>(w)) {
    if (!wert.isString()) return falscheArt(QStringLiteral("die Beschriftung einer Seite"));
    for (int i = 0; i < reiter->count(); ++i) {
      if (reiter->tabText(i) == wert.toString() ||
          reiter->tabText(i).trimmed() == wert.toString().trimmed()) {
        reiter->setCurrentIndex(i);
        return std::nullopt;
      }
    }
    return QStringLiteral("%1 hat keine Seite %2.").arg(name, zitiert(wert.toString()));
  }
  if (auto* schieber = qobject_cast<QAbstractSlider*>(w)) {
    const double stufe = wert.toDouble();
    if (!wert.isDouble() || stufe != std::trunc(stufe) || stufe < schieber->minimum() || stufe > schieber->maximum())
      return falscheArt(QStringLiteral("eine Stufe von %1 bis %2").arg(schieber->minimum()).arg(schieber->maximum()));
    schieber->setValue(static_cast<int>(stufe));
    return std::nullopt;
  }
  return QStringLiteral("%1 nimmt keine Eingabe an.").arg(name);
}

std::optional<ProjektFehler> Projekttreiber::abspielen(const Projekt& projekt, const QString& datei) {
  for (qsizetype i = 0; i < projekt.schritte.size(); ++i) {
    const Schritt& s = projekt.schritte[i];
    if (auto problem = anwenden(s, projekt.ordner))
      return ProjektFehler{datei, static_cast<int>(i + 1), s.ziel, *problem};
  }
  return std::nullopt;
}

QJsonObject Projekttreiber::fensterZustand() const {
  QJsonObject alle;
  for (QWidget* fenster : fenster_) {
    QJsonObject steuerelemente;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
      const QString name = w->objectName();
      if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || w->window() != fenster)
        continue;
      QJsonObject z;
      if (auto* gruppe = qobject_cast<Radiogruppe*>(w)) {
        z[QStringLiteral("text")] = gruppe->itemText();
      } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        z[QStringLiteral("text")] = knopf->text();
        if (knopf->isCheckable()) z[QStringLiteral("checked")] = knopf->isChecked();
      } else if (auto* feld = qobject_cast<QLineEdit*>(w)) {
        z[QStringLiteral("text")] = feld->text();
      } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
        z[QStringLiteral("text")] = liste->currentText();
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        z[QStringLiteral("text")] = label->text();
      } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        z[QStringLiteral("text")] = memo->toPlainText();
      } else if (auto* reiter = qobject_cast<QTabWidget*>(w)) {
        z[QStringLiteral("text")] = reiter->tabText(reiter->currentIndex());
      } else if (auto* schieber = qobject_cast<QAbstractSlider*>(w)) {
        z[QStringLiteral("text")] = QString::number(schieber->value());
      } else if (auto* rahmen = qobject_cast<QGroupBox*>(w)) {
        z[QStringLiteral("text")] = rahmen->title();
      } else {
        continue;
      }
      z[QStringLiteral("sichtbar")] = angezeigt(w);
      z[QStringLiteral("aktiv")] = w->isEnabled();
      steuerelemente[name] = z;
    }
    alle[fenster->objectName()] = steuerelemente;
  }
  return alle;
}

}  // namespace wind

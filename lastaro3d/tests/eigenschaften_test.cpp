// Properties of Lastaro3D's project files, checked on random sequences of valid steps:
// - a saved project reproduces the window and the results when it is opened again and when
//   it is calculated with --calc;
// - --calc of one file prints the same bytes every time.
//
// Every sequence is drawn from a seed; a failure prints the seed, the steps, the shortest
// sequence that still fails the same way and the values that differ.
// Environment: EIGENSCHAFT_SEED (first seed, default 1), EIGENSCHAFT_LAEUFE (sequences,
// default 200), EIGENSCHAFT_SCHRITTE (most steps per sequence, default 25),
// EIGENSCHAFT_PROZESSE (files run twice through the program, default 10), EIGENSCHAFT_ALLE=1
// (do not stop at the first failing sequence: shrink every failure and list one shortest
// sequence per kind of failure, each also printed when found). Long runs need Qt Test's
// QTEST_FUNCTION_TIMEOUT (milliseconds, 300000 by default) raised.
#include "Lastaro3D.h"
#include "Modul1.h"
#include "Meldungen.h"
#include "Programmrahmen.h"
#include "Projektdatei.h"
#include "Steuerelemente.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <optional>

namespace {

int umgebung(const char* name, int vorgabe) {
  bool ok = false;
  const int wert = qEnvironmentVariableIntValue(name, &ok);
  return ok ? wert : vorgabe;
}

// splitmix64: the same sequence on every platform and standard library.
class Zufall {
 public:
  explicit Zufall(std::uint64_t saat) : z_(saat) {}
  std::uint64_t naechste() {
    std::uint64_t z = (z_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int bis(int n) { return static_cast<int>(naechste() % static_cast<std::uint64_t>(n)); }
  double zwischen(double a, double b) { return a + (b - a) * static_cast<double>(naechste() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t z_;
};

const wind::Programm& P() { return lastaro3d::Programm(); }

// What the generator may do with a control.
enum class Art { Option, Klick, Liste, Gruppe, Haken, Feld, Seite, Schieber };

struct Kandidat {
  const char* ziel;
  Art art;
  double von = 0, bis = 0;  // sensible range of a number field
};

const Kandidat kKandidaten[] = {
    {"BV_AV", Art::Option},
    {"BV_VV", Art::Option},
    {"BV_K1", Art::Option},
    {"Edit8", Art::Feld, 1, 10},
    {"Edit9", Art::Feld, 1, 10},
    {"Edit10", Art::Feld, 1, 10},
    {"Edit11", Art::Feld, 1, 10},
    {"Auswahl_WZ", Art::Liste},
    {"Auswahl_GK_AV", Art::Liste},
    {"Auswahl_GK_VV_WZ1", Art::Liste},
    {"Auswahl_GK_VV_WZ23", Art::Liste},
    {"Auswahl_GK_VV_WZ4", Art::Liste},
    {"Feld_roh", Art::Feld, 1.0, 1.4},
    {"ExpLageBox", Art::Gruppe},
    {"Feld_ct", Art::Feld, 1.0, 1.8},
    {"u800m", Art::Option},
    {"o800m", Art::Option},
    {"Feld_HMS", Art::Feld, 100, 1600},
    {"Auswahl_Dach", Art::Gruppe},
    {"Feld_Breite", Art::Feld, 4, 60},
    {"Feld_Laenge", Art::Feld, 4, 80},
    {"Feld_Hoehe1", Art::Feld, 3, 40},
    {"Feld_Hoehe2", Art::Feld, 2, 30},
    {"Check_Attika", Art::Haken},
    {"TAttika.RB_Attika", Art::Option},
    {"TAttika.RB_RT", Art::Option},
    {"TAttika.RB_ST", Art::Option},
    {"TAttika.Feld_At_Wh", Art::Feld, 2, 30},
    {"TAttika.Feld_At_Ah", Art::Feld, 0.2, 3},
    {"TAttika.Feld_At_Gh", Art::Feld, 3, 33},
    {"TAttika.Feld_RT_Radius", Art::Feld, 0.1, 3},
    {"TAttika.Feld_ST_Winkel", Art::Feld, 5, 60},
    {"TAttika.B_Attika_Ende", Art::Klick},
    {"RB_kOeffnungen", Art::Option},
    {"RB_Oeffnungen", Art::Option},
    {"Feld_OefGw1", Art::Feld, 0, 20},
    {"Feld_OefGw2", Art::Feld, 0, 20},
    {"Feld_OefTw1", Art::Feld, 0, 20},
    {"Feld_OefTw2", Art::Feld, 0, 20},
    {"RB_Area1", Art::Option},
    {"RB_Area2", Art::Option},
    {"RB_Area3", Art::Option},
    {"E_Area", Art::Feld, 0.5, 10},
    {"TabbedNotebook1", Art::Seite},
    {"Bit_Ansicht", Art::Klick},
    {"Skalierung", Art::Schieber},
};

// A number text as a person might type it: mostly a plain decimal in the field's range,
// sometimes an edge value.
QString zahltext(Zufall& z, const Kandidat& k) {
  switch (z.bis(16)) {
    case 0: return QStringLiteral("0");
    case 1: return QString();
    case 2: return QStringLiteral("0.001");
    case 3: return QStringLiteral("1000");
    case 4: return QString::number(z.zwischen(k.von, k.bis), 'f', 12);  // many digits
    case 5: return QString::number(z.zwischen(k.von, k.bis), 'f', 2).replace(u'.', u',');
    default: return QString::number(z.zwischen(k.von, k.bis), 'f', z.bis(4));
  }
}

QString text(const QList<wind::Schritt>& schritte) {
  QJsonArray a;
  for (const auto& s : schritte) a.append(QJsonArray{s.ziel, s.wert});
  QString t;
  for (const auto& v : a)
    t += QStringLiteral("\n    ") + QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
  return t.isEmpty() ? QStringLiteral(" (keine)") : t;
}

// The value kind the driver takes for a scroll bar: a number or a text, or none when the
// driver does not drive scroll bars.
std::optional<QJsonValue::Type> schieberArt() {
  static const std::optional<QJsonValue::Type> art = []() -> std::optional<QJsonValue::Type> {
    wind::Meldungsdienst::Aufzeichnung still;
    for (const QJsonValue& probe : {QJsonValue(4), QJsonValue(QStringLiteral("4"))}) {
      auto w = P().erstellen();
      wind::Projekttreiber t(P().fenster(w.get()));
      const auto* s = w->findChild<QAbstractSlider*>(QStringLiteral("Skalierung"));
      if (!t.anwenden({QStringLiteral("Skalierung"), probe}) && s && s->value() == 4) return probe.type();
    }
    return std::nullopt;
  }();
  return art;
}

// One valid step for the windows as they are now: a control that is shown and enabled, with
// a value it takes.
std::optional<wind::Schritt> zufallsschritt(Zufall& z, const wind::Projekttreiber& t) {
  QList<const Kandidat*> moeglich;
  for (const Kandidat& k : kKandidaten) {
    QString problem;
    QWidget* w = t.finden(QString::fromLatin1(k.ziel), &problem);
    if (!w || !t.angezeigt(w) || !w->isEnabled()) continue;
    if (auto* f = qobject_cast<QLineEdit*>(w); f && f->isReadOnly()) continue;
    if (k.art == Art::Schieber && !schieberArt()) continue;
    moeglich.append(&k);
  }
  if (moeglich.isEmpty()) return std::nullopt;
  const Kandidat& k = *moeglich[z.bis(static_cast<int>(moeglich.size()))];
  const QString ziel = QString::fromLatin1(k.ziel);
  QString problem;
  QWidget* w = t.finden(ziel, &problem);
  switch (k.art) {
    case Art::Option: return wind::Schritt{ziel, true};
    case Art::Klick: return wind::Schritt{ziel, QStringLiteral("klick")};
    case Art::Haken: return wind::Schritt{ziel, z.bis(2) == 0};
    case Art::Feld: return wind::Schritt{ziel, zahltext(z, k)};
    case Art::Liste: {
      auto* l = static_cast<QComboBox*>(w);
      return wind::Schritt{ziel, l->itemText(z.bis(l->count()))};
    }
    case Art::Gruppe: {
      const QStringList& e = static_cast<wind::Radiogruppe*>(w)->eintraege();
      return wind::Schritt{ziel, e[z.bis(static_cast<int>(e.size()))]};
    }
    case Art::Seite: {
      auto* r = static_cast<QTabWidget*>(w);
      return wind::Schritt{ziel, r->tabText(z.bis(r->count()))};
    }
    case Art::Schieber: {
      auto* s = static_cast<QAbstractSlider*>(w);
      const int n = s->minimum() + z.bis(s->maximum() - s->minimum() + 1);
      return wind::Schritt{ziel, *schieberArt() == QJsonValue::Double ? QJsonValue(n) : QJsonValue(QString::number(n))};
    }
  }
  return std::nullopt;
}

// A random sequence of up to `hoechstens` valid steps, each drawn for the state the steps
// before it left.
QList<wind::Schritt> zufallsfolge(std::uint64_t saat, int hoechstens) {
  Zufall z(saat);
  wind::Meldungsdienst::Aufzeichnung still;
  auto w = P().erstellen();
  wind::Projekttreiber t(P().fenster(w.get()));
  QList<wind::Schritt> folge;
  const int n = 1 + z.bis(hoechstens);
  for (int i = 0; i < n; ++i) {
    auto s = zufallsschritt(z, t);
    if (!s) break;
    if (auto problem = t.anwenden(*s)) qFatal("Schritt %s nicht anwendbar: %s", qPrintable(s->ziel), qPrintable(*problem));
    folge.append(*s);
  }
  return folge;
}

// Leaf values that differ between two JSON documents, as "path: a | b".
void unterschiede(const QString& pfad, const QJsonValue& a, const QJsonValue& b, QStringList& aus) {
  if (a.isObject() && b.isObject()) {
    const QJsonObject oa = a.toObject(), ob = b.toObject();
    QStringList schluessel = oa.keys();
    for (const QString& k : ob.keys())
      if (!oa.contains(k)) schluessel.append(k);
    for (const QString& k : schluessel) unterschiede(pfad + u'.' + k, oa.value(k), ob.value(k), aus);
  } else if (a.isArray() && b.isArray() && a.toArray().size() == b.toArray().size()) {
    const QJsonArray aa = a.toArray(), ab = b.toArray();
    for (qsizetype i = 0; i < aa.size(); ++i) unterschiede(QStringLiteral("%1[%2]").arg(pfad).arg(i), aa[i], ab[i], aus);
  } else if (a != b) {
    auto zeige = [](const QJsonValue& v) {
      if (v.isUndefined()) return QStringLiteral("(fehlt)");
      if (v.isString()) return QStringLiteral("\"%1\"").arg(v.toString());
      if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
      return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    aus.append(QStringLiteral("%1: %2 | %3").arg(pfad, zeige(a), zeige(b)));
  }
}

// The kind of a difference line: the comparison and the path of the value, array indices
// dropped, results cut to their first level ("--calc ergebnisse.W1"), visibility and enabled
// state counted once per window ("Öffnen fenster.TAttika.*.sichtbar").
QString artVon(const QString& phase, const QString& zeile) {
  static const QRegularExpression index(QStringLiteral("\\[\\d+\\]"));
  QStringList teile = zeile.left(zeile.indexOf(QStringLiteral(": "))).remove(index).split(u'.');
  if (teile.value(0) == QStringLiteral("ergebnisse")) teile = teile.mid(0, 2);
  if (teile.size() == 4 && teile[3] != QStringLiteral("text") && teile[3] != QStringLiteral("checked"))
    teile[2] = QStringLiteral("*");
  return phase + u' ' + teile.join(u'.');
}

struct Vergleich {
  // "Öffnen": the saved project opened into a fresh window against the window it was saved
  // from (while that shows the input page); "--calc": the saved project calculated against the original window calculated as
  // --calc does; "Datei": the saved project cannot be replayed.
  QString phase;
  QStringList zeilen;  // "path: original | saved project"
};

struct Pruefung {
  bool gueltig = true;  // false when a step cannot be applied (while shrinking)
  QList<wind::Schritt> gespeichert;
  QList<Vergleich> abweichungen;

  QStringList arten() const {
    QStringList a;
    for (const Vergleich& v : abweichungen)
      for (const QString& z : v.zeilen)
        if (!a.contains(artVon(v.phase, z))) a.append(artVon(v.phase, z));
    return a;
  }
  bool zeigt(const QString& art) const { return gueltig && arten().contains(art); }
};

// Applies `folge` to a fresh window and saves it; opens the saved project into a fresh
// window and calculates it as --calc does, and compares both with the original.
Pruefung pruefen(const QList<wind::Schritt>& folge, const QString& pfad) {
  wind::Meldungsdienst::Aufzeichnung still;
  Pruefung p;
  auto quelle = P().erstellen();
  wind::Projekttreiber tq(P().fenster(quelle.get()));
  for (const auto& s : folge)
    if (tq.anwenden(s)) {
      p.gueltig = false;
      return p;
    }
  p.gespeichert = P().schritte(quelle.get());
  if (auto problem = wind::ProjektSchreiben(pfad, P().name, p.gespeichert)) qFatal("%s", qPrintable(*problem));
  // A correction that changed the form (general method, flat roof) is a caveat of the run that
  // made it; the saved project holds the corrected inputs, whose run has none.
  const lastaro3d::Korrekturen& k = static_cast<const TForm1*>(quelle.get())->LetzteKorrekturen();
  const bool formKorrigiert = k.allgemeinesVerfahren || k.flachdach;
  auto vergleiche = [&](const QString& phase, const QJsonValue& fa, const QJsonValue& fb, QJsonValue ea,
                        QJsonValue eb) {
    Vergleich v{phase, {}};
    if (formKorrigiert) {
      QJsonObject a = ea.toObject(), b = eb.toObject();
      a.remove(QStringLiteral("Hinweise"));
      b.remove(QStringLiteral("Hinweise"));
      ea = a;
      eb = b;
    }
    unterschiede(QStringLiteral("fenster"), fa, fb, v.zeilen);
    unterschiede(QStringLiteral("ergebnisse"), ea, eb, v.zeilen);
    if (!v.zeilen.isEmpty()) p.abweichungen.append(v);
  };

  // The window a person gets when opening the saved project.
  auto gelesen = wind::ProjektLesen(pfad, P().name);
  if (auto* f = std::get_if<wind::ProjektFehler>(&gelesen)) {
    p.abweichungen.append({QStringLiteral("Datei"), {f->satz()}});
    return p;
  }
  auto ziel = P().erstellen();
  wind::Projekttreiber tz(P().fenster(ziel.get()));
  if (auto f = tz.abspielen(std::get<wind::Projekt>(gelesen), pfad)) {
    p.abweichungen.append({QStringLiteral("Datei"), {f->satz()}});
    return p;
  }
  // A project opens on the input page, as the program starts; a window left on the result
  // page is compared as --calc goes on, below. So are the results of a calculation the
  // original window ran before (it went to the result page and back): here only the values
  // both windows report are compared.
  const QJsonObject zq = tq.fensterZustand(), zz = tz.fensterZustand();
  auto seite = [](const QJsonObject& z) { return z[QStringLiteral("TForm1")][QStringLiteral("TabbedNotebook1")][QStringLiteral("text")]; };
  if (seite(zq) == seite(zz)) {
    QJsonObject eq = P().ergebnisse(quelle.get());
    const QJsonObject ez = P().ergebnisse(ziel.get());
    for (const QString& k : eq.keys())
      if (!ez.contains(k)) eq.remove(k);
    vergleiche(QStringLiteral("Öffnen"), zq, zz, eq, ez);
  }

  // --calc of the saved project against the original steps calculated the same way.
  P().weiterrechnen(quelle.get());
  auto gerechnet = wind::ProjektRechnen(P(), pfad);
  if (auto* f = std::get_if<wind::ProjektFehler>(&gerechnet)) {
    p.abweichungen.append({QStringLiteral("Datei"), {f->satz()}});
    return p;
  }
  const QJsonObject& aus = std::get<QJsonObject>(gerechnet);
  vergleiche(QStringLiteral("--calc"), tq.fensterZustand(), aus[QStringLiteral("fenster")],
             P().ergebnisse(quelle.get()), aus[QStringLiteral("ergebnisse")]);
  return p;
}

// Drops steps, in chunks and then one by one, while the failure of kind `art` remains.
QList<wind::Schritt> verkleinern(QList<wind::Schritt> folge, const QString& art, const QString& pfad) {
  for (qsizetype stueck = std::max<qsizetype>(1, folge.size() / 2); stueck >= 1; stueck /= 2) {
    bool weiter = true;
    while (weiter) {
      weiter = false;
      for (qsizetype i = 0; i + stueck <= folge.size(); ++i) {
        QList<wind::Schritt> kuerzer = folge;
        kuerzer.remove(i, stueck);
        if (pruefen(kuerzer, pfad).zeigt(art)) {
          folge = kuerzer;
          weiter = true;
          break;
        }
      }
    }
  }
  return folge;
}

struct Befund {
  std::uint64_t saat = 0;
  QString art;
  QList<wind::Schritt> folge, klein;
  Pruefung pruefung;  // of the shortened sequence
  QString bericht() const {
    QString t = QStringLiteral("Saat %1 (EIGENSCHAFT_SEED=%1 EIGENSCHAFT_LAEUFE=1): %2\n  Schritte:%3\n"
                               "  kürzeste Folge, die so abweicht:%4\n  gespeichert als:%5")
                    .arg(saat)
                    .arg(art, text(folge), text(klein), text(pruefung.gespeichert));
    for (const Vergleich& v : pruefung.abweichungen) {
      QStringList zeilen = v.zeilen;
      const qsizetype alle = zeilen.size();
      if (alle > 40) zeilen = zeilen.mid(0, 40) << QStringLiteral("… %1 weitere").arg(alle - 40);
      QStringList werte;
      for (const QString& z : v.zeilen)
        if (const QString a = artVon(QString(), z).trimmed(); !werte.contains(a)) werte.append(a);
      t += QStringLiteral("\n  Vergleich \"%1\" (Original | gespeichertes Projekt), abweichend: %2\n    %3")
               .arg(v.phase, werte.join(QStringLiteral(", ")), zeilen.join(QStringLiteral("\n    ")));
    }
    return t;
  }
};

}  // namespace

class EigenschaftenTest : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;

 private slots:
  void initTestCase() {
    QVERIFY(ordner.isValid());
    wind::Meldungsdienst::aufzeichnen(true);
    if (!schieberArt())
      qInfo("Der Projekttreiber nimmt keine Schritte für Schieber an: \"Skalierung\" wird nicht gewählt.");
  }
  void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Random steps → save → open and --calc of the saved project give the same window and results.
  void speichernUndWiederholen() {
    const auto erste = static_cast<std::uint64_t>(umgebung("EIGENSCHAFT_SEED", 1));
    const int laeufe = umgebung("EIGENSCHAFT_LAEUFE", 200);
    const int schritte = std::max(1, umgebung("EIGENSCHAFT_SCHRITTE", 25));
    const bool alle = umgebung("EIGENSCHAFT_ALLE", 0) != 0;
    const QString pfad = ordner.filePath(QStringLiteral("projekt.json"));

    QMap<QString, Befund> arten;  // one shortest sequence per kind of failure
    int fehlgeschlagen = 0;
    for (int i = 0; i < laeufe; ++i) {
      const std::uint64_t saat = erste + static_cast<std::uint64_t>(i);
      const QList<wind::Schritt> folge = zufallsfolge(saat, schritte);
      const Pruefung p = pruefen(folge, pfad);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (p.abweichungen.isEmpty()) continue;
      ++fehlgeschlagen;
      for (const QString& art : p.arten()) {
        if (arten.contains(art)) continue;
        Befund b{saat, art, folge, verkleinern(folge, art, pfad), {}};
        b.pruefung = pruefen(b.klein, pfad);
        if (!alle) QFAIL(qPrintable(b.bericht()));
        qInfo("%s", qPrintable(QStringLiteral("== %1\n").arg(art) + b.bericht()));
        arten[art] = b;
      }
    }
    if (fehlgeschlagen == 0) return;
    QString bericht = QStringLiteral("%1 von %2 Folgen weichen ab, %3 Arten:\n").arg(fehlgeschlagen).arg(laeufe).arg(arten.size());
    for (auto it = arten.begin(); it != arten.end(); ++it)
      bericht += QStringLiteral("\n== %1\n").arg(it.key()) + it.value().bericht() + u'\n';
    QFAIL(qPrintable(bericht));
  }

  // The built program computes a random project twice to the same bytes.
  void rechnenZweimalGleich() {
    const auto erste = static_cast<std::uint64_t>(umgebung("EIGENSCHAFT_SEED", 1));
    const int laeufe = umgebung("EIGENSCHAFT_PROZESSE", 10);
    const int schritte = std::max(1, umgebung("EIGENSCHAFT_SCHRITTE", 25));
    const QString pfad = ordner.filePath(QStringLiteral("zufall.json"));
    for (int i = 0; i < laeufe; ++i) {
      const std::uint64_t saat = erste + 1000003u + static_cast<std::uint64_t>(i);
      const QList<wind::Schritt> folge = zufallsfolge(saat, schritte);
      QVERIFY(!wind::ProjektSchreiben(pfad, P().name, folge));
      QByteArray aus[2], fehler[2];
      int exit[2] = {-1, -1};
      for (int lauf = 0; lauf < 2; ++lauf) {
        QProcess p;
        p.start(QStringLiteral(LASTARO3D_EXE), {QStringLiteral("--calc"), pfad});
        QVERIFY(p.waitForFinished(30000));
        exit[lauf] = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        aus[lauf] = p.readAllStandardOutput();
        fehler[lauf] = p.readAllStandardError();
      }
      const QString wo = QStringLiteral("Saat %1, Schritte:%2").arg(saat).arg(text(folge));
      QVERIFY2(exit[0] == 0, qPrintable(wo + QStringLiteral("\n  exit %1: %2").arg(exit[0]).arg(QString::fromUtf8(fehler[0]))));
      QVERIFY2(exit[1] == exit[0] && aus[1] == aus[0] && fehler[1] == fehler[0], qPrintable(wo));
    }
  }
};

QTEST_MAIN(EigenschaftenTest)
#include "eigenschaften_test.moc"

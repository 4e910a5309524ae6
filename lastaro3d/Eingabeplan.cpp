#include "Eingabeplan.h"

#include "Gebaeude.h"
#include "Zahlentext.h"

#include <QJsonValue>
#include <cmath>
#include <numbers>

namespace lastaro3d {

namespace {

const char* const kAbklingfelder[4] = {"Edit8", "Edit9", "Edit10", "Edit11"};
const char* const kOeffnungsfelder[4] = {"Feld_OefGw1", "Feld_OefGw2", "Feld_OefTw1", "Feld_OefTw2"};
const char* const kFlaechen[3] = {"RB_Area1", "RB_Area2", "RB_Area3"};

QString l(const char* s) { return QString::fromLatin1(s); }

class Plan {
 public:
  explicit Plan(const Eingabestand& z) : z_(z) {}

  QList<wind::Schritt> erstellen() {
    verfahrenUndStandort();
    if (versteckt()) gebaeude();
    attika();
    if (!versteckt()) gebaeude();
    else if (!z_.hoehe1Aktiv && !hoeheGenommen_) schritt(QStringLiteral("Auswahl_Dach"), QStringLiteral("Flachdach"));
    oeffnungen();
    ansicht();
    blattkopf();
    return s_;
  }

 private:
  void schritt(const QString& ziel, const QJsonValue& wert) { s_.append({ziel, wert}); }
  void feld(const char* name, const QString& text) { schritt(l(name), text.trimmed()); }

  void verfahrenUndStandort() {
    // The q_ref chain runs whenever one of its fields changes. A state in which it has never
    // run (q_ref is the start-up text 0.39, not the computed 0.390625) is replayed without
    // touching those fields; otherwise it runs last with the final texts.
    const bool qrefGerechnet = z_.rohModell != 0.0f;

    // The decay factors are only editable with the Solari method; they keep their text when
    // another method is chosen, so they come first.
    bool abklingGeaendert = false;
    for (const QString& t : z_.abkling) abklingGeaendert |= t != l(start::kAbkling);
    if (abklingGeaendert || z_.verfahren == Verfahren::Solari) {
      schritt(QStringLiteral("BV_K1"), true);
      for (int i = 0; i < 4; ++i)
        if (z_.abkling[i] != l(start::kAbkling)) feld(kAbklingfelder[i], z_.abkling[i]);
    }

    // Method, zone and terrain. Each simplified list is reset to its first item when it is
    // shown by choosing the simplified method or a zone; it keeps its item when hidden again.
    // So every hidden list that holds another item is set first, shown in a zone it belongs
    // to and hidden again by the general method; then the six-item list is set, and the list
    // shown in the end is shown and set last. A zone that was never chosen (v_ref not yet
    // set) is not chosen now either, unless a list needs it.
    static const char* const kListen[4] = {"Auswahl_GK_AV", "Auswahl_GK_VV_WZ1", "Auswahl_GK_VV_WZ23",
                                           "Auswahl_GK_VV_WZ4"};
    const int zone = z_.zone;
    const int sichtbar = z_.sichtbareListe;
    const bool solari = z_.verfahren == Verfahren::Solari;
    int zoneJetzt = start::kZone;
    bool zoneGewaehlt = false;
    auto zoneWaehlen = [&](int neu, bool immer) {
      if (neu == zoneJetzt && !(immer && !zoneGewaehlt)) return;
      schritt(QStringLiteral("Auswahl_WZ"), Windzonen().value(neu));
      zoneJetzt = neu;
      zoneGewaehlt = true;
    };
    // A zone whose simplified list is `liste`, the zone chosen now if it is one.
    auto zoneDerListe = [&](int liste) {
      if (liste == 1) return 0;
      if (liste == 3) return 3;
      return zoneJetzt == 1 || zoneJetzt == 2 ? zoneJetzt : 1;
    };
    auto liste = [&](int j, const QString& text) { schritt(l(kListen[j]), text); };
    const int zuletztGesetzt = z_.verfahren == Verfahren::Vereinfacht || (solari && sichtbar != 0) ? sichtbar : 0;

    schritt(QStringLiteral("BV_AV"), true);
    for (int j : {2, 1, 3}) {
      const QStringList& eintraege = z_.gelaendeEintraege[j];
      if (j == zuletztGesetzt || eintraege.isEmpty() || z_.gelaende[j] == eintraege.first()) continue;
      zoneWaehlen(zoneDerListe(j), false);
      schritt(QStringLiteral("BV_VV"), true);
      liste(j, z_.gelaende[j]);
      schritt(QStringLiteral("BV_AV"), true);
    }

    // The Solari method reads no terrain code: the model keeps the code of the list shown when
    // it was chosen, and that list may have been changed since. Its item for that code is
    // chosen before the method, the item it shows now after it.
    const QString vorSolari =
        z_.gelaendeEintraege[sichtbar].value(z_.gkModell - (sichtbar == 0 ? 1 : 5), z_.gelaende[sichtbar]);
    const bool nachSolari = solari && vorSolari != z_.gelaende[sichtbar];
    const bool vrefGesetzt = z_.vrefModell != 0.0f;
    // The zone the list shown in the end belongs to, chosen before that list is shown.
    const int listeDerZone = zone == 0 ? 1 : zone == 3 ? 3 : 2;
    const int zoneFuerListe = sichtbar == 0 || sichtbar == listeDerZone ? zone : zoneDerListe(sichtbar);
    if (zoneFuerListe == zone || sichtbar == 0) zoneWaehlen(zone, vrefGesetzt);
    liste(0, nachSolari && sichtbar == 0 ? vorSolari : z_.gelaende[0]);

    // The load-area options are hidden with the Solari method but keep their choice.
    if (z_.flaeche >= 0 && z_.flaeche < 3) schritt(l(kFlaechen[z_.flaeche]), true);
    if (z_.flaeche != 0) feld("E_Area", z_.area);

    if (sichtbar != 0) {
      zoneWaehlen(zoneFuerListe, false);
      schritt(QStringLiteral("BV_VV"), true);
      liste(sichtbar, nachSolari ? vorSolari : z_.gelaende[sichtbar]);
    }
    if (solari) schritt(QStringLiteral("BV_K1"), true);
    if (nachSolari) liste(sichtbar, z_.gelaende[sichtbar]);
    zoneWaehlen(zone, vrefGesetzt);

    schritt(QStringLiteral("ExpLageBox"), z_.expLage);
    if (z_.expLage == QStringLiteral("Ja") && z_.ct.trimmed() != l(start::kCt)) feld("Feld_ct", z_.ct);
    // The altitude is read once its option was chosen, and stays in the disabled field.
    if (z_.ueber800m || z_.hmsModell != 0.0f) {
      schritt(QStringLiteral("o800m"), true);
      if (z_.hms.trimmed() != l(start::kHMS)) feld("Feld_HMS", z_.hms);
    }
    if (!z_.ueber800m) schritt(QStringLiteral("u800m"), true);
    if (qrefGerechnet || z_.roh.trimmed() != l(start::kRoh)) feld("Feld_roh", z_.roh);
  }

  void attika() {
    // The eaves dialog is reached through the check box of a flat roof, which is the roof at
    // this point of the replay. First the last accepted kind of eaves, accepted with the
    // values its frame holds now (or, when no option is chosen now, with none: that accept
    // failed); then, when the dialog or the check box is in another state than that accept
    // leaves, the dialog is opened again and its frames are filled in.
    static const char* const kOptionen[3] = {"RB_Attika", "RB_RT", "RB_ST"};
    static const char* const kFelder[3][2] = {{"Feld_At_Wh", "Feld_At_Ah"}, {"Feld_RT_Radius", nullptr},
                                              {"Feld_ST_Winkel", nullptr}};
    auto ziel = [](const char* name) { return QStringLiteral("TAttika.") + l(name); };
    auto anzahl = [](int j) { return j == 0 ? 2 : 1; };
    auto soll = [&](int j, int i) { return z_.attikafelder[j][i].trimmed(); };
    // What the dialog holds after the replay so far: option, field texts, check box.
    int option = -1;
    QString texte[3][2];
    auto leeren = [&] {
      for (auto& rahmen : texte)
        for (QString& t : rahmen) t = l(start::kAttikafeld);
    };
    leeren();
    bool haken = false;
    auto tippen = [&](int j, int i, const QString& text) {
      if (text == texte[j][i]) return;
      schritt(ziel(kFelder[j][i]), text);
      texte[j][i] = text;
    };
    auto felderFuellen = [&](int j) {
      for (int i = 0; i < anzahl(j); ++i) tippen(j, i, soll(j, i));
    };
    auto rahmenFuellen = [&](int j) {
      schritt(ziel(kOptionen[j]), true);
      felderFuellen(j);
    };

    const int jetzt = z_.attikaOption;
    const int art = static_cast<int>(z_.traufart) - 1;
    // Rounded or bevelled eaves accepted over a height field that holds a parapet total: the
    // total was taken by the flat roof before that accept.
    const bool gesamtVorher = art > 0 && art < 3 && jetzt == art && z_.attikaHaken && !z_.attikaOffen &&
                              !z_.satteldach && !z_.hoehe1Aktiv && Attikafeldwert(z_.hoehe1) > 0.0;
    if (art >= 0 && art < 3) {
      schritt(QStringLiteral("Check_Attika"), true);
      if (gesamtVorher) {
        schritt(ziel(kOptionen[0]), true);
        tippen(0, 1, l(start::kAttikafeld));
        tippen(0, 0, z_.hoehe1.trimmed());
        schritt(QStringLiteral("Auswahl_Dach"), QStringLiteral("Flachdach"));
        hoeheGenommen_ = true;
        texte[0][0] = texte[0][1] = l(start::kAttikafeld);  // cleared by the accept below
      }
      schritt(ziel(kOptionen[art]), true);
      if (jetzt >= 0) felderFuellen(art);
      schritt(ziel("B_Attika_Ende"), QStringLiteral("klick"));
      bool gueltig = true;
      for (int i = 0; i < anzahl(art); ++i) gueltig &= Attikafeldwert(texte[art][i]) > 0.0;
      if (gueltig) {
        option = art;
        haken = true;
      } else {
        leeren();  // the accept cleared the frames
      }
    }

    // A height field that holds a parapet total taken earlier than the dialog's present total,
    // or that the flat roof's hidden pitch was not computed from: that total is entered again
    // for a moment and taken by choosing the flat roof.
    const QString hoehe1 = z_.hoehe1.trimmed();
    const bool hoeheAnders = !z_.satteldach && (z_.hoehe1Aktiv ? hoehe1Ausflug_.trimmed() != hoehe1
                                                               : hoehe1 != z_.attikaGesamt.trimmed());
    auto gesamtNehmen = [&] {
      schritt(ziel(kOptionen[0]), true);
      tippen(0, 1, l(start::kAttikafeld));
      tippen(0, 0, hoehe1);
      schritt(QStringLiteral("Auswahl_Dach"), QStringLiteral("Flachdach"));
      hoeheGenommen_ = true;
    };
    // The dialog closed after a failed accept: the total is taken on the way, and the accepts
    // that failed are repeated (a parapet of no height fails).
    if (hoeheAnders && !z_.attikaOffen && !z_.attikaHaken && jetzt < 0 && art >= 0 && art < 3) {
      schritt(QStringLiteral("Check_Attika"), true);
      gesamtNehmen();
      schritt(ziel("B_Attika_Ende"), QStringLiteral("klick"));
      if (art != 0) {
        schritt(QStringLiteral("Check_Attika"), true);
        schritt(ziel(kOptionen[art]), true);
        schritt(ziel("B_Attika_Ende"), QStringLiteral("klick"));
      }
      leeren();
    }
    const bool hoeheFrueher = hoeheAnders && !hoeheGenommen_ && z_.attikaOffen && jetzt >= 0;
    bool anders = jetzt != option || z_.attikaOffen;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < anzahl(j); ++i) anders |= soll(j, i) != texte[j][i];
    // A closed dialog holds what its last accept left; the check box may have been cleared
    // since, which leaves the dialog closed. Ticking it would open the dialog.
    if (!anders && (haken == z_.attikaHaken || !z_.attikaHaken)) {
      if (haken != z_.attikaHaken) schritt(QStringLiteral("Check_Attika"), false);
      return;
    }
    if (haken) schritt(QStringLiteral("Check_Attika"), false);
    schritt(QStringLiteral("Check_Attika"), true);
    if (hoeheFrueher) {
      gesamtNehmen();
      // A ticked box over an enabled height field: it was cleared and ticked again since.
      if (z_.attikaHaken && z_.hoehe1Aktiv) {
        schritt(QStringLiteral("Check_Attika"), false);
        schritt(QStringLiteral("Check_Attika"), true);
      }
    }
    // Without an option chosen only the frame of the kind last accepted can hold values: its
    // fields stay enabled after the failed accept.
    const int offenerRahmen = jetzt >= 0 ? jetzt : art;
    for (int j = 0; j < 3; ++j) {
      bool rahmenAnders = false;
      for (int i = 0; i < anzahl(j); ++i) rahmenAnders |= soll(j, i) != texte[j][i];
      if (rahmenAnders && j != offenerRahmen) rahmenFuellen(j);
    }
    if (jetzt >= 0) rahmenFuellen(jetzt);
    else if (art >= 0 && art < 3) felderFuellen(art);
    if (!z_.attikaHaken) schritt(QStringLiteral("Check_Attika"), false);
  }

  // The eaves height and the pitch stay in their hidden fields on a flat roof: they are
  // entered through the duo-pitch roof, and the flat roof chosen again, before the eaves
  // dialog is touched (with its check box ticked the flat roof would take a parapet total).
  bool versteckt() const {
    return !z_.satteldach && (z_.hoehe2.trimmed() != l(start::kHoehe2) || z_.alpha.trimmed() != l(start::kAlpha));
  }

  void gebaeude() {
    // With a duo-pitch roof the heights go in an order that never passes a ridge lower than
    // the eaves on the way (which would warn), starting from the start-up heights. The flat
    // roof is the start; choosing it again matters where it took a parapet total into the
    // disabled height field.
    const bool ausflug = versteckt();
    if (z_.satteldach || ausflug) schritt(QStringLiteral("Auswahl_Dach"), QStringLiteral("Satteldach"));
    else if (!z_.hoehe1Aktiv && !hoeheGenommen_) schritt(QStringLiteral("Auswahl_Dach"), QStringLiteral("Flachdach"));
    // The hidden pitch is computed from the heights as they were when the flat roof was chosen
    // again; a parapet total taken into the height field since then replaced that height. It
    // is found among the start-up height and the present one.
    QString hoehe1 = z_.hoehe1;
    if (ausflug) {
      auto neigung = [&](const QString& h1) {
        auto wert = [](const QString& t) { return static_cast<double>(wind::Single(wind::ZahlLesen(t.trimmed().toStdString()))); };
        const auto alpha = Dachneigung(wert(h1), wert(z_.hoehe2), wert(z_.breite));
        return alpha ? QString::fromStdString(wind::Format(*alpha, 4, 2)) : QString();
      };
      // Else the height is computed back from the pitch: tan α = (h1 − h2) / (b / 2).
      QStringList kandidaten = {z_.hoehe1, l(start::kHoehe1)};
      const double alpha = Attikafeldwert(z_.alpha), h2 = Attikafeldwert(z_.hoehe2), b = Attikafeldwert(z_.breite);
      const double h1 = h2 + std::tan(alpha * std::numbers::pi / 180.0) * b / 2.0;
      for (int stellen = 2; stellen <= 6 && std::isfinite(h1); ++stellen) kandidaten << QString::number(h1, 'f', stellen);
      for (const QString& h1 : kandidaten)
        if (neigung(h1).trimmed() == z_.alpha.trimmed()) {
          hoehe1 = h1;
          break;
        }
    }
    hoehe1Ausflug_ = hoehe1;
    struct Mass {
      const char* name;
      const QString* text;
    };
    std::array<Mass, 4> masse = {{{"Feld_Breite", &z_.breite}, {"Feld_Laenge", &z_.laenge},
                                  {"Feld_Hoehe1", &hoehe1}, {"Feld_Hoehe2", &z_.hoehe2}}};
    if (wind::ZahlLesen(hoehe1.toStdString()) < wind::ZahlLesen(start::kHoehe2)) std::swap(masse[2], masse[3]);
    const bool sattelJetzt = z_.satteldach || ausflug;
    for (const Mass& m : masse) {
      if (m.text == &z_.hoehe2 && !sattelJetzt) continue;  // hidden
      if (m.text == &hoehe1 && (!z_.hoehe1Aktiv || hoeheGenommen_) && !sattelJetzt) continue;  // the parapet total
      feld(m.name, *m.text);
    }
    if (ausflug) schritt(QStringLiteral("Auswahl_Dach"), QStringLiteral("Flachdach"));
  }

  void oeffnungen() {
    // Opening areas keep their texts, hidden, when "no openings" is chosen again.
    bool oeffnungGetippt = false;
    for (const QString& t : z_.oeffnung) oeffnungGetippt |= t.trimmed() != l(start::kOeffnung);
    if (z_.oeffnungen || oeffnungGetippt) {
      schritt(QStringLiteral("RB_Oeffnungen"), true);
      for (int i = 0; i < 4; ++i) feld(kOeffnungsfelder[i], z_.oeffnung[i]);
      if (!z_.oeffnungen) schritt(QStringLiteral("RB_kOeffnungen"), true);
    }
  }

  void ansicht() {
    // The result page's view: rear view and zoom step (the page itself is shown by --calc).
    if (z_.rueckansicht) schritt(QStringLiteral("Bit_Ansicht"), QStringLiteral("klick"));
    if (z_.zoomstufe != 3) schritt(QStringLiteral("Skalierung"), z_.zoomstufe);
  }

  void blattkopf() {
    // The header fields are reached through "Drucken…" and kept when the window is closed.
    static const char* const kFelder[3] = {"TBlattkopf.Feld_Titel", "TBlattkopf.Feld_Position",
                                           "TBlattkopf.Feld_Bearbeiter"};
    bool belegt = false;
    for (const QString& t : z_.blattkopf) belegt |= !t.isEmpty();
    if (!belegt) return;
    schritt(QStringLiteral("B_Drucken"), QStringLiteral("klick"));
    for (int i = 0; i < 3; ++i)
      if (!z_.blattkopf[i].isEmpty()) schritt(l(kFelder[i]), z_.blattkopf[i]);
    schritt(QStringLiteral("TBlattkopf.B_Kopf_Schliessen"), QStringLiteral("klick"));
  }

  const Eingabestand& z_;
  QList<wind::Schritt> s_;
  QString hoehe1Ausflug_ = z_.hoehe1;  // the height typed on the way to the hidden fields
  bool hoeheGenommen_ = false;  // the parapet total in the height field was taken by the dialog steps
};

}  // namespace

const QStringList& Windzonen() {
  static const QStringList zonen = {QStringLiteral("Windzone I"), QStringLiteral("Windzone II"),
                                    QStringLiteral("Windzone III"), QStringLiteral("Windzone IV")};
  return zonen;
}

double Attikafeldwert(const QString& text) {
  return wind::ZahlLesen(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
}

QList<wind::Schritt> Projektschritte(const Eingabestand& stand) { return Plan(stand).erstellen(); }

}  // namespace lastaro3d

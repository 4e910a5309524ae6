/*
 * Builds the JSON results from the site model and the accepted eaves values. Once a calculation
 * and a fitted view both exist, it adds the method, the roof, the dimensions, both wind
 * directions, the internal pressures, the caveats and the view parameters. Every float goes
 * through zahl, so a non-finite Single becomes null instead of an invalid JSON number; reihe
 * applies that rule across a range. richtung merges one direction's geometry and loads with the
 * coefficients that Beiwerte derives from the same calculation. Both direction objects use the
 * same keys, so W1 and W2 can be read alike.
 */
#include "Ergebnisjson.h"

#include "Blattwerte.h"
#include "Zahlentext.h"

#include <QJsonArray>
#include <cmath>

namespace lastaro3d {

namespace {

// A value beyond the range of Single (from an absurdly long number text) has no JSON number;
// it is reported as null.
QJsonValue zahl(float x) { return std::isfinite(x) ? QJsonValue(wind::SingleAlsDezimal(x)) : QJsonValue(); }

// Accepts any range whose elements convert to float and keeps their order; an empty range gives an
// empty array, not null.
template <typename Reihe>
QJsonArray reihe(const Reihe& werte) {
  QJsonArray a;
  for (float w : werte) a.append(zahl(w));
  return a;
}

// Zone values are keyed by the names in kWandzonen (five) and kDachzonen (ten), so the indices of
// cpe, w, cpeDach and wDach must line up with those tables.
QJsonObject richtung(const Richtungswerte& r, const Richtungsbeiwerte& b) {
  QJsonObject w, dach, cpe, cpeDach;
  for (int i = 0; i < 5; ++i) cpe.insert(QString::fromLatin1(kWandzonen[i]), zahl(b.cpe[i]));
  for (int i = 0; i < 10; ++i) cpeDach.insert(QString::fromLatin1(kDachzonen[i]), zahl(b.cpeDach[i]));
  // Each wall zone holds a row of loads, one entry per height strip; each roof zone holds a single
  // value.
  for (int i = 0; i < 5; ++i) w.insert(QString::fromLatin1(kWandzonen[i]), reihe(r.w[i]));
  for (int i = 0; i < 10; ++i) dach.insert(QString::fromLatin1(kDachzonen[i]), zahl(r.wDach[i]));
  // Streifen goes in directly rather than through zahl, so no finiteness check applies to it.
  return QJsonObject{{QStringLiteral("Breite"), zahl(r.Breite)},   {QStringLiteral("Tiefe"), zahl(r.Tiefe)},
                     {QStringLiteral("e"), zahl(r.e)},             {QStringLiteral("hd"), zahl(r.hd)},
                     {QStringLiteral("ed"), zahl(r.ed)},           {QStringLiteral("LaengeA"), zahl(r.LaengeA)},
                     {QStringLiteral("LaengeB"), zahl(r.LaengeB)}, {QStringLiteral("LaengeC"), zahl(r.LaengeC)},
                     {QStringLiteral("Streifen"), r.Streifen},     {QStringLiteral("ze"), reihe(r.ze)},
                     {QStringLiteral("hStr"), reihe(r.hStr)},      {QStringLiteral("w"), w},
                     {QStringLiteral("wDach"), dach},              {QStringLiteral("qp"), reihe(b.qp)},
                     {QStringLiteral("cpe"), cpe},                 {QStringLiteral("cpeDach"), cpeDach}};
}

}  // namespace

QJsonObject ErgebnisseAlsJson(const Eingabemodell& m, const Attikawerte& at, const Zonenlasten* rechnung,
                              const Ansichtswerte* ansicht, const std::vector<std::string>& hinweise) {
  // This site and eaves part is written on every call; the eaves type goes in as its numeric Code.
  QJsonObject o{{QStringLiteral("vref"), zahl(m.vref)},
                {QStringLiteral("qref"), zahl(m.qref)},
                {QStringLiteral("roh"), zahl(m.roh)},
                {QStringLiteral("ct"), zahl(m.ct)},
                {QStringLiteral("ErhF"), zahl(m.ErhF)},
                {QStringLiteral("HMS"), zahl(m.HMS)},
                {QStringLiteral("GK"), m.GK},
                {QStringLiteral("Traufart"), zahl(Code(at.traufart))},
                {QStringLiteral("Wandhoehe"), zahl(at.Wandhoehe)},
                {QStringLiteral("Attikahoehe"), zahl(at.Attikahoehe)},
                {QStringLiteral("Gesamthoehe"), zahl(at.Gesamthoehe)},
                {QStringLiteral("RT_Radius"), zahl(at.RT_Radius)},
                {QStringLiteral("ST_Winkel"), zahl(at.ST_Winkel)}};
  // Before the first calculation either pointer is null, and the object ends here with only the
  // site and eaves keys; the rest needs both.
  if (!rechnung || !ansicht) return o;
  const Zonenlasten& z = *rechnung;
  const Lasteingaben& e = z.eingaben;
  const Verfahren v = e.wahl.verfahren;
  // Verfahren::keins, or any unlisted value, gives an empty string; the key is still written.
  o.insert(QStringLiteral("Verfahren"), v == Verfahren::Allgemein     ? QStringLiteral("AV")
                                        : v == Verfahren::Vereinfacht ? QStringLiteral("VV")
                                        : v == Verfahren::Solari      ? QStringLiteral("K1")
                                                                      : QString());
  o.insert(QStringLiteral("Dach"), e.satteldach ? QStringLiteral("Satteldach") : QStringLiteral("Flachdach"));
  o.insert(QStringLiteral("Breite"), zahl(e.Breite));
  o.insert(QStringLiteral("Laenge"), zahl(e.Laenge));
  o.insert(QStringLiteral("Hoehe1"), zahl(e.Hoehe1));
  o.insert(QStringLiteral("Hoehe2"), zahl(e.Hoehe2));
  o.insert(QStringLiteral("alphaGrad"), zahl(e.alphaGrad));
  o.insert(QStringLiteral("Area"), zahl(e.Area));
  o.insert(QStringLiteral("Attika"), zahl(Code(e.Attika)));
  o.insert(QStringLiteral("ZusatzDach"), zahl(z.ZusatzDach));
  // The coefficients and velocity pressures come from the same calculation as the loads, so the
  // tables belong together.
  const Blattwerte b = Beiwerte(z);
  o.insert(QStringLiteral("W1"), richtung(z.W1, b.W1));
  o.insert(QStringLiteral("W2"), richtung(z.W2, b.W2));
  // Order matches the indices 0 to 3 of Innendruck: front, rear, right, left. Static, so the
  // strings are built once.
  static const QString kWaende[4] = {QStringLiteral("vorne"), QStringLiteral("hinten"), QStringLiteral("rechts"),
                                     QStringLiteral("links")};
  QJsonObject innen;
  for (int i = 0; i < 4; ++i) innen.insert(kWaende[i], reihe(z.Innendruck[i]));
  o.insert(QStringLiteral("Innendruck"), innen);
  QJsonArray texte;
  for (const std::string& t : hinweise) texte.append(QString::fromStdString(t));
  o.insert(QStringLiteral("Hinweise"), texte);
  // Only the W1 scale, spacing and load factor are reported, under the unsuffixed keys Massstab,
  // Abstand and Lastfaktor.
  const Ansichtswerte& a = *ansicht;
  o.insert(QStringLiteral("Ansicht"),
           QJsonObject{{QStringLiteral("Rueckansicht"), zahl(a.Rueckansicht)},
                       {QStringLiteral("Skalierungsfaktor"), zahl(a.Skalierungsfaktor)},
                       {QStringLiteral("PassW1"), zahl(a.PassW1)},
                       {QStringLiteral("PassW2"), zahl(a.PassW2)},
                       {QStringLiteral("Massstab"), zahl(a.MassstabW1)},
                       {QStringLiteral("X0W1"), zahl(a.X0W1)},
                       {QStringLiteral("Y0W1"), zahl(a.Y0W1)},
                       {QStringLiteral("X0W2"), zahl(a.X0W2)},
                       {QStringLiteral("Y0W2"), zahl(a.Y0W2)},
                       {QStringLiteral("Abstand"), zahl(a.AbstandW1)},
                       {QStringLiteral("Lastfaktor"), zahl(a.LastfaktorW1)}});
  return o;
}

}  // namespace lastaro3d

/*
 * Builds the ordered list of label and value pairs that describe a load sheet's inputs. Site
 * values come from Blattstand as ready-made strings and are passed through with only their unit
 * appended. Building dimensions come from Lasteingaben as floats and are formatted here. Which
 * rows appear depends on the roof type, the eaves type and whether openings are given.
 */
#include "Blatteingaben.h"

#include "Zahlentext.h"

namespace lastaro3d {

QList<std::pair<QString, QString>> Blatteingaben(const Blattstand& s, const Lasteingaben& e) {
  // Every number goes through wind::Format with a fixed 1 and the caller's d, so each row picks
  // its own precision: 2 for lengths, 1 for the bevel angle and the area.
  auto zahl = [](float w, int d) { return QString::fromStdString(wind::Format(w, 1, d)); };
  QList<std::pair<QString, QString>> z;
  z.append({QStringLiteral("Verfahren"), s.verfahren});
  z.append({QStringLiteral("Windzone"), s.windzone});
  z.append({QStringLiteral("Gelände"), s.gelaende});
  // Site values as the form shows them.
  z.append({QStringLiteral("Referenzgeschwindigkeit v_{ref}"), s.vref + QStringLiteral(" m/s")});
  z.append({QStringLiteral("Luftdichte ρ"), s.roh + QStringLiteral(" kg/m³")});
  z.append({QStringLiteral("Topographiebeiwert c_{t}"), s.ct});
  // The height-factor row exists only above 800 m; the site height is trimmed before it is
  // inserted into the text.
  if (s.ueber800m)
    z.append({QStringLiteral("Höhenfaktor"), s.erhF + QStringLiteral(" (Geländehöhe %1 m ü. NN)").arg(s.hms.trimmed())});
  z.append({QStringLiteral("Bezugsstaudruck q_{ref}"), s.qref + QStringLiteral(" kN/m²")});
  z.append({QStringLiteral("Dach"), e.satteldach ? QStringLiteral("Satteldach") : QStringLiteral("Flachdach")});
  z.append({QStringLiteral("Breite B"), zahl(e.Breite, 2) + QStringLiteral(" m")});
  z.append({QStringLiteral("Länge L"), zahl(e.Laenge, 2) + QStringLiteral(" m")});
  if (e.satteldach) {
    z.append({QStringLiteral("Firsthöhe H"), zahl(e.Hoehe1, 2) + QStringLiteral(" m")});
    z.append({QStringLiteral("Traufhöhe H_{T}"), zahl(e.Hoehe2, 2) + QStringLiteral(" m")});
    z.append({QStringLiteral("Dachneigung α"), zahl(e.alphaGrad, 2) + QStringLiteral("°")});
  } else {
    z.append({QStringLiteral("Höhe H"), zahl(e.Hoehe1, 2) + QStringLiteral(" m")});
    // Starts as the sharp-edged text, so the scharfkantig case needs no assignment of its own.
    QString traufe = QStringLiteral("scharfkantig");
    switch (e.Attika) {
      case Traufart::Attika: traufe = QStringLiteral("Attika h_{p} = %1 m").arg(zahl(e.Attikahoehe, 2)); break;
      case Traufart::abgerundet: traufe = QStringLiteral("abgerundet r = %1 m").arg(zahl(e.RT_Radius, 2)); break;
      case Traufart::abgeschraegt: traufe = QStringLiteral("abgeschrägt α = %1°").arg(zahl(e.ST_Winkel, 1)); break;
      case Traufart::scharfkantig: break;
    }
    z.append({QStringLiteral("Traufe"), traufe});
  }
  if (e.oeffnungen) {
    // The index order here must match kWandnamen, since entry i of that table labels area i.
    const float flaeche[4] = {e.OefGw1, e.OefGw2, e.OefTw1, e.OefTw2};
    QStringList waende;
    for (int i = 0; i < 4; ++i)
      waende << QStringLiteral("%1 %2 m²").arg(QString::fromLatin1(kWandnamen[i]), zahl(flaeche[i], 2));
    z.append({QStringLiteral("Öffnungsflächen"), waende.join(QStringLiteral(", "))});
  } else {
    z.append({QStringLiteral("Öffnungsflächen"), QStringLiteral("Keine Öffnungen > 1 % je Wandfläche")});
  }
  z.append({QStringLiteral("Lasteinzugsfläche A"), zahl(e.Area, 1) + QStringLiteral(" m²")});
  return z;
}

}  // namespace lastaro3d

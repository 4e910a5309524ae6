// Draws the wind-zone map of Germany (494 × 669) from the zone data.
//   lastaro3d_karte DATENORDNER AUSGABE.png

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Breite = 494, Hoehe = 669;

struct Fehler {
  QString text;
};

using Ringe = std::vector<QPolygonF>;  // lon/lat, outer rings and holes

struct Land {
  QString name;
  QPointF beschriftung;  // lon/lat
  Ringe flaeche;
};

struct Zonenflaeche {
  int zone = 0;
  Ringe flaeche;
};

// Lambert conformal conic projection on the sphere, standard parallels 48°40' and 53°40', centre
// meridian 10°30'. x east, y south (picture orientation), in earth radii.
QPointF lambert(QPointF lonLat) {
  using std::numbers::pi;
  constexpr double grad = pi / 180, phi1 = (48 + 2.0 / 3) * grad, phi2 = (53 + 2.0 / 3) * grad, lambda0 = 10.5 * grad;
  auto t = [](double phi) { return std::tan(pi / 4 + phi / 2); };
  static const double n = std::log(std::cos(phi1) / std::cos(phi2)) / std::log(t(phi2) / t(phi1));
  static const double F = std::cos(phi1) * std::pow(t(phi1), n) / n;
  const double rho = F / std::pow(t(lonLat.y() * grad), n);
  const double theta = n * (lonLat.x() * grad - lambda0);
  return {rho * std::sin(theta), rho * std::cos(theta)};
}

QJsonArray features(const QString& datei) {
  QFile f(datei);
  if (!f.open(QIODevice::ReadOnly)) throw Fehler{QStringLiteral("Kann %1 nicht lesen.").arg(datei)};
  QJsonParseError pf;
  const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pf);
  if (pf.error != QJsonParseError::NoError)
    throw Fehler{QStringLiteral("%1: kein gültiges JSON (%2 bei Zeichen %3).").arg(datei, pf.errorString()).arg(pf.offset)};
  QJsonArray liste = doc.object().value(QStringLiteral("features")).toArray();
  if (liste.isEmpty()) throw Fehler{QStringLiteral("%1: keine Flächen (features) enthalten.").arg(datei)};
  return liste;
}

// Polygon or MultiPolygon geometry of a GeoJSON feature.
Ringe flaeche(const QJsonObject& feature, const QString& datei) {
  const QJsonObject geo = feature.value(QStringLiteral("geometry")).toObject();
  const QString typ = geo.value(QStringLiteral("type")).toString();
  const QJsonArray koordinaten = geo.value(QStringLiteral("coordinates")).toArray();
  QJsonArray polygone;
  if (typ == QLatin1String("Polygon")) polygone.append(koordinaten);
  if (typ == QLatin1String("MultiPolygon")) polygone = koordinaten;
  Ringe ringe;
  for (const QJsonValue polygon : polygone) {
    for (const QJsonValue ring : polygon.toArray()) {
      QPolygonF punkte;
      for (const QJsonValue p : ring.toArray()) {
        const QJsonArray xy = p.toArray();
        const double lon = xy.at(0).toDouble(NAN), lat = xy.at(1).toDouble(NAN);
        if (!(std::fabs(lon) <= 180 && std::fabs(lat) < 90))
          throw Fehler{QStringLiteral("%1: ungültige Koordinaten.").arg(datei)};
        punkte << QPointF(lon, lat);
      }
      if (punkte.size() < 4) throw Fehler{QStringLiteral("%1: ungültige Fläche.").arg(datei)};
      ringe.push_back(punkte);
    }
  }
  if (ringe.empty()) throw Fehler{QStringLiteral("%1: keine Fläche (Polygon oder MultiPolygon).").arg(datei)};
  return ringe;
}

std::vector<Land> laender(const QString& ordner) {
  const QString datei = ordner + QStringLiteral("/laender.geojson");
  std::vector<Land> ergebnis;
  for (const QJsonValue f : features(datei)) {
    const QJsonObject e = f.toObject().value(QStringLiteral("properties")).toObject();
    Land land{e.value(QStringLiteral("name")).toString(),
              {e.value(QStringLiteral("label_lon")).toDouble(NAN), e.value(QStringLiteral("label_lat")).toDouble(NAN)},
              flaeche(f.toObject(), datei)};
    if (land.name.isEmpty() || std::isnan(land.beschriftung.x()) || std::isnan(land.beschriftung.y()))
      throw Fehler{QStringLiteral("%1: Land ohne name, label_lon oder label_lat.").arg(datei)};
    ergebnis.push_back(std::move(land));
  }
  return ergebnis;
}

std::vector<Zonenflaeche> zonen(const QString& ordner) {
  const QString datei = ordner + QStringLiteral("/windzonen.geojson");
  std::vector<Zonenflaeche> ergebnis;
  for (const QJsonValue f : features(datei)) {
    const int zone = f.toObject().value(QStringLiteral("properties")).toObject().value(QStringLiteral("zone")).toInt();
    if (zone < 1 || zone > 4) throw Fehler{QStringLiteral("%1: Windzone muss 1 bis 4 sein.").arg(datei)};
    ergebnis.push_back({zone, flaeche(f.toObject(), datei)});
  }
  return ergebnis;
}

// Fits the projected outline into a frame, without distorting it.
class Abbildung {
 public:
  Abbildung(const std::vector<Land>& laender, const QRectF& rahmen) {
    QPolygonF alle;
    for (const Land& l : laender)
      for (const QPolygonF& ring : l.flaeche)
        for (QPointF p : ring) alle << lambert(p);
    const QRectF umriss = alle.boundingRect();
    massstab_ = std::min(rahmen.width() / umriss.width(), rahmen.height() / umriss.height());
    mitte_ = umriss.center();
    ziel_ = rahmen.center();
  }
  QPointF operator()(QPointF lonLat) const { return ziel_ + (lambert(lonLat) - mitte_) * massstab_; }
  QPainterPath pfad(const Ringe& ringe) const {
    QPainterPath pfad;  // odd-even fill: holes stay open
    for (const QPolygonF& ring : ringe) {
      QPolygonF bild;
      for (QPointF p : ring) bild << (*this)(p);
      pfad.addPolygon(bild);
      pfad.closeSubpath();
    }
    return pfad;
  }

 private:
  double massstab_ = 1;
  QPointF mitte_, ziel_;
};

QFont schrift(int pixel, bool fett = false) {
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setPixelSize(pixel);
  f.setBold(fett);
  f.setStyleStrategy(QFont::NoSubpixelAntialias);
  return f;
}

// Text lines centred on a point, with a white halo so they stay readable on every shade.
void beschriften(QPainter& p, QPointF mitte, const QStringList& zeilen, const QFont& f) {
  const QFontMetricsF m(f);
  const double hoehe = zeilen.size() * m.height();
  QPainterPath halo;
  std::vector<QPointF> grundlinien;
  for (int i = 0; i < zeilen.size(); ++i) {
    const QPointF g(mitte.x() - m.horizontalAdvance(zeilen[i]) / 2,
                    mitte.y() - hoehe / 2 + i * m.height() + m.ascent());
    halo.addText(g, f, zeilen[i]);
    grundlinien.push_back(g);
  }
  p.setBrush(Qt::NoBrush);
  p.strokePath(halo, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setFont(f);
  p.setPen(Qt::black);
  for (int i = 0; i < zeilen.size(); ++i) p.drawText(grundlinien[i], zeilen[i]);
}

// Long names break after the hyphen.
QStringList zeilen(const QString& name) {
  const qsizetype strich = name.indexOf(QLatin1Char('-'));
  if (strich < 0) return {name};
  return {name.left(strich + 1), name.mid(strich + 1)};
}

// The small states: smaller names, the city states' names beside them on a leader line (offset in pixels).
struct Kleines_land {
  const char* name;
  QPointF versatz;
  bool linie;
};
constexpr Kleines_land kleine_laender[] = {
    {"Hamburg", {6, -22}, true}, {"Bremen", {-34, -4}, true}, {"Berlin", {-30, -16}, true}, {"Saarland", {-3, 1}, false}};

void land_beschriften(QPainter& p, QPointF punkt, const QString& name) {
  for (const Kleines_land& k : kleine_laender) {
    if (name != QLatin1String(k.name)) continue;
    if (k.linie) {
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(punkt, punkt + k.versatz);
      p.setBrush(Qt::black);
      p.drawEllipse(punkt, 1.5, 1.5);
    }
    beschriften(p, punkt + k.versatz, {name}, schrift(10, true));
    return;
  }
  beschriften(p, punkt, zeilen(name), schrift(12, true));
}

// Black text at a baseline; returns the advance.
double text(QPainter& p, QPointF grundlinie, const QString& t, const QFont& f) {
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(grundlinie, t);
  return QFontMetricsF(f).horizontalAdvance(t);
}

// "v_ref" with the index lowered.
void vref(QPainter& p, QPointF grundlinie, const QFont& f) {
  QFont index = f;
  index.setPixelSize(f.pixelSize() * 3 / 4);
  const double v = text(p, grundlinie, QStringLiteral("v"), f);
  text(p, grundlinie + QPointF(v, f.pixelSize() / 4.0), QStringLiteral("ref"), index);
}

// Reference wind velocity v_ref per zone, DIN 1055-4:2005-03, table 1.
const char* const geschwindigkeit[] = {"22,5 m/s", "25,0 m/s", "27,5 m/s", "30,0 m/s"};

const QColor zonenfarbe[] = {QColor(0xeb, 0xeb, 0xeb), QColor(0xc6, 0xc6, 0xc6), QColor(0xa0, 0xa0, 0xa0),
                             QColor(0x7a, 0x7a, 0x7a)};

// Swatch and v_ref per zone, under the headings "Windzone" and "v_ref".
void legende(QPainter& p, QPointF links_oben) {
  const QFont f = schrift(11), kopf = schrift(11, true);
  const QFontMetricsF m(f);
  const double zeile = 17, feld = 22, rand = 6;
  const double spalte2 = QFontMetricsF(kopf).horizontalAdvance(QStringLiteral("Windzone")) + 12;
  const QRectF kasten(links_oben, QSizeF(2 * rand + spalte2 + m.horizontalAdvance(QStringLiteral("00,0 m/s")),
                                         2 * rand + 4 * zeile + m.height() + 2));
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(Qt::white);
  p.drawRect(kasten);
  const QPointF o = links_oben + QPointF(rand, rand);
  text(p, o + QPointF(0, m.ascent()), QStringLiteral("Windzone"), kopf);
  vref(p, o + QPointF(spalte2, m.ascent()), kopf);
  for (int z = 1; z <= 4; ++z) {
    const double y = o.y() + m.height() + 2 + (z - 1) * zeile;
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(zonenfarbe[z - 1]);
    p.drawRect(QRectF(o.x() + 0.5, y + 2.5, feld, zeile - 6));
    text(p, {o.x() + feld + 8, y + m.ascent()}, QString::number(z), f);
    text(p, {o.x() + spalte2, y + m.ascent()}, QString::fromLatin1(geschwindigkeit[z - 1]), f);
  }
}

QImage karte(const std::vector<Land>& laender, const std::vector<Zonenflaeche>& zonen) {
  QImage bild(Breite, Hoehe, QImage::Format_RGB32);
  bild.setDotsPerMeterX(3780);  // 96 dpi, fixed so the file does not depend on the screen
  bild.setDotsPerMeterY(3780);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const Abbildung abb(laender, QRectF(8, 22, Breite - 16, Hoehe - 22 - 40));  // below the title, above the sources

  // Zone areas, with a thin boundary that also closes the seams between neighbouring fills.
  for (const Zonenflaeche& z : zonen) {
    p.setPen(QPen(zonenfarbe[z.zone - 1].darker(130), 0.6));
    p.setBrush(zonenfarbe[z.zone - 1]);
    p.drawPath(abb.pfad(z.flaeche));
  }
  // State borders.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const Land& l : laender) p.drawPath(abb.pfad(l.flaeche));
  for (const Land& l : laender) land_beschriften(p, abb(l.beschriftung), l.name);

  // Title over the Baltic, legend over the North Sea west of Heligoland, sources below the map.
  const QFont titel = schrift(18, true), zusatz = schrift(11), quelle = schrift(11);
  auto rechtsbuendig = [&](double grundlinie, const QString& t, const QFont& f) {
    text(p, {Breite - 8 - QFontMetricsF(f).horizontalAdvance(t), grundlinie}, t, f);
  };
  rechtsbuendig(24, QStringLiteral("Windzonenkarte Deutschland"), titel);
  rechtsbuendig(39, QStringLiteral("nach DIN 1055-4 und DIN EN 1991-1-4/NA"), zusatz);
  legende(p, {6, 6});
  text(p, {8, Hoehe - 22.0}, QStringLiteral("© GeoBasis-DE / BKG 2021 (Daten verändert)"), quelle);
  text(p, {8, Hoehe - 8.0},
       QStringLiteral("Windzonen: DIBt, Stand 02.06.2022 – verbindlich ist die Bekanntmachung des Landes"), quelle);
  p.end();
  return bild;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    QTextStream(stderr) << "Aufruf: lastaro3d_karte DATENORDNER AUSGABE.png\n";
    return 2;
  }
  try {
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    const std::vector<Land> l = laender(ordner);
    const QImage bild = karte(l, zonen(ordner));
    if (!bild.convertToFormat(QImage::Format_Grayscale8).save(QString::fromLocal8Bit(argv[2]), "PNG"))
      throw Fehler{QStringLiteral("Kann %1 nicht schreiben.").arg(QString::fromLocal8Bit(argv[2]))};
  } catch (const Fehler& f) {
    QTextStream(stderr) << f.text << '\n';
    return 1;
  }
  return 0;
}

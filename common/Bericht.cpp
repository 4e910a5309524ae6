#include "Bericht.h"

#include "Dateien.h"
#include "Dialoge.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <memory>

namespace wind {

namespace {

constexpr double kPunkteJeMm = 72.0 / 25.4;

// A definition that cannot be used: the sentence of the message and where it failed.
struct Definitionsfehler {
  QString wo;
  QString was;
};

std::optional<Komponentenart> artLesen(const QString& art) {
  static const QHash<QString, Komponentenart> arten{
      {QStringLiteral("text"), Komponentenart::Text},     {QStringLiteral("parameter"), Komponentenart::Parameter},
      {QStringLiteral("bild"), Komponentenart::Bild},     {QStringLiteral("memo"), Komponentenart::Memo},
      {QStringLiteral("linie"), Komponentenart::Linie},   {QStringLiteral("rahmen"), Komponentenart::Rahmen},
      {QStringLiteral("abschnitt"), Komponentenart::Abschnitt}};
  const auto it = arten.find(art);
  if (it == arten.end()) return std::nullopt;
  return *it;
}

std::optional<Definitionsfehler> komponentenLesen(const QJsonValue& wert, const QString& wo,
                                                  std::vector<Berichtkomponente>& ziel);

std::optional<Definitionsfehler> komponenteLesen(const QJsonObject& o, const QString& wo, Berichtkomponente& k) {
  k.name = o.value(QStringLiteral("name")).toString();
  const QString ort = k.name.isEmpty() ? wo : wo + QLatin1Char('.') + k.name;
  const auto art = artLesen(o.value(QStringLiteral("art")).toString());
  if (!art) return Definitionsfehler{ort, QStringLiteral("unbekannte Art „%1“").arg(o.value(QStringLiteral("art")).toString())};
  k.art = *art;
  const QJsonArray r = o.value(QStringLiteral("rahmen")).toArray();
  if (r.size() != 4 || !r[0].isDouble() || !r[1].isDouble() || !r[2].isDouble() || !r[3].isDouble())
    return Definitionsfehler{ort, QStringLiteral("„rahmen“ braucht vier Zahlen (mm)")};
  k.rahmen = QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
  k.text = o.value(k.art == Komponentenart::Parameter ? QStringLiteral("parameter") : QStringLiteral("text")).toString();
  if (k.art == Komponentenart::Parameter && k.text.isEmpty())
    return Definitionsfehler{ort, QStringLiteral("der Name des Parameters fehlt")};
  k.groesse = o.value(QStringLiteral("groesse")).toDouble(9.0);
  if (!(k.groesse > 0.0 && k.groesse < 200.0)) return Definitionsfehler{ort, QStringLiteral("ungültige Schriftgröße")};
  k.fett = o.value(QStringLiteral("fett")).toBool();
  k.rand = o.value(QStringLiteral("rand")).toBool();
  k.fuellung = o.value(QStringLiteral("fuellung")).toBool();
  k.sichtbar = o.value(QStringLiteral("sichtbar")).toBool(true);
  const QString a = o.value(QStringLiteral("ausrichtung")).toString(QStringLiteral("links"));
  if (a == QStringLiteral("rechts")) k.ausrichtung = Qt::AlignRight;
  else if (a == QStringLiteral("mitte")) k.ausrichtung = Qt::AlignHCenter;
  else if (a == QStringLiteral("links")) k.ausrichtung = Qt::AlignLeft;
  else return Definitionsfehler{ort, QStringLiteral("unbekannte Ausrichtung „%1“").arg(a)};
  if (k.art == Komponentenart::Memo) {
    for (const auto& z : o.value(QStringLiteral("zeilen")).toArray()) k.zeilen << z.toString();
  }
  if (k.art == Komponentenart::Abschnitt) return komponentenLesen(o.value(QStringLiteral("komponenten")), ort, k.teile);
  return std::nullopt;
}

std::optional<Definitionsfehler> komponentenLesen(const QJsonValue& wert, const QString& wo,
                                                  std::vector<Berichtkomponente>& ziel) {
  if (!wert.isArray()) return Definitionsfehler{wo, QStringLiteral("„komponenten“ fehlt")};
  for (const auto& v : wert.toArray()) {
    if (!v.isObject()) return Definitionsfehler{wo, QStringLiteral("eine Komponente ist kein Objekt")};
    Berichtkomponente k;
    if (auto f = komponenteLesen(v.toObject(), wo, k)) return f;
    ziel.push_back(std::move(k));
  }
  return std::nullopt;
}

Berichtkomponente* suchen(std::vector<Berichtkomponente>& komponenten, const QString& name) {
  for (Berichtkomponente& k : komponenten) {
    if (k.name == name) return &k;
    if (k.art == Komponentenart::Abschnitt) {
      if (Berichtkomponente* t = suchen(k.teile, name)) return t;
    }
  }
  return nullptr;
}

QRectF inPunkten(const QRectF& mm, const QPointF& ursprung) {
  return QRectF(ursprung.x() + mm.x() * kPunkteJeMm, ursprung.y() + mm.y() * kPunkteJeMm, mm.width() * kPunkteJeMm,
                mm.height() * kPunkteJeMm);
}

QString mitParametern(const QString& text, const QHash<QString, QString>& parameter) {
  // "_{…}" is a subscript of the sheet layer, not a parameter.
  static const QRegularExpression platzhalter(QStringLiteral("(?<!_)\\{([^{}]+)\\}"));
  QString ergebnis;
  qsizetype bis = 0;
  for (auto it = platzhalter.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    ergebnis += text.mid(bis, m.capturedStart() - bis);
    ergebnis += parameter.value(m.captured(1));
    bis = m.capturedEnd();
  }
  return ergebnis + text.mid(bis);
}

void komponentenMalen(QPainter& p, const QPointF& ursprung, const std::vector<Berichtkomponente>& komponenten,
                      const QHash<QString, QString>& parameter) {
  QFont basis(QStringLiteral("Liberation Sans"));
  for (const Berichtkomponente& k : komponenten) {
    if (!k.sichtbar) continue;
    const QRectF r = inPunkten(k.rahmen, ursprung);
    QFont f = basis;
    f.setPixelSize(std::max(1, qRound(k.groesse)));
    f.setBold(k.fett);
    p.setFont(f);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    const int flags = int(k.ausrichtung) | Qt::AlignVCenter;
    switch (k.art) {
      case Komponentenart::Text:
        TextMitIndex(p, r, flags, mitParametern(k.text, parameter));
        break;
      case Komponentenart::Parameter:
        TextMitIndex(p, r, flags, parameter.value(k.text));
        break;
      case Komponentenart::Memo: {
        const double h = QFontMetricsF(f).lineSpacing();
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        double y = r.top() + 1.0;
        for (const QString& z : k.zeilen) {
          p.drawText(QRectF(r.left() + 2.0, y, r.width() - 4.0, h), int(k.ausrichtung) | Qt::AlignTop, z);
          y += h;
        }
        p.restore();
        break;
      }
      case Komponentenart::Bild:
        if (k.zeichnung) {
          p.save();
          p.setClipRect(r, Qt::IntersectClip);
          k.zeichnung(p, r);
          p.restore();
        } else if (!k.bild.isNull()) {
          // Keeps the picture's proportions, centred in the frame.
          QSizeF s = QSizeF(k.bild.size()).scaled(r.size(), Qt::KeepAspectRatio);
          p.drawImage(QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s), k.bild);
        }
        break;
      case Komponentenart::Linie:
        p.setPen(QPen(Qt::black, 0.6));
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
      case Komponentenart::Rahmen:
        if (k.fuellung) p.fillRect(r, QColor(235, 235, 235));
        p.setPen(QPen(Qt::black, 0.6));
        p.drawRect(r);
        break;
      case Komponentenart::Abschnitt:
        komponentenMalen(p, r.topLeft(), k.teile, parameter);
        break;
    }
    if (k.rand && k.art != Komponentenart::Rahmen && k.art != Komponentenart::Linie) {
      p.setPen(QPen(Qt::black, 0.5));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
  }
}

// Paints `seiten` of `blatt` onto a paged device, `kopien` times: the painter's unit becomes
// one point with the origin at the paper's corner, whatever margins the device keeps.
bool seitenMalen(const Blatt& blatt, const QList<int>& seiten, QPagedPaintDevice& geraet, int aufloesung, int kopien) {
  QPainter p;
  if (!p.begin(&geraet)) return false;
  const QPageLayout layout = geraet.pageLayout();
  const QSizeF s = blatt.seitengroesse();
  bool erste = true;
  for (int kopie = 0; kopie < kopien; ++kopie) {
    for (int n : seiten) {
      if (!erste) geraet.newPage();
      erste = false;
      p.resetTransform();
      p.setWindow(QRect(0, 0, qRound(s.width()), qRound(s.height())));
      p.setViewport(layout.fullRectPixels(aufloesung).translated(-layout.paintRectPixels(aufloesung).topLeft()));
      blatt.seiteMalen(p, n);
    }
  }
  return p.end();
}

QList<int> gueltige(const Blatt& blatt, const QList<int>& seiten) {
  const int n = blatt.seitenzahl();
  QList<int> g;
  for (int s : seiten)
    if (s >= 0 && s < n) g << s;
  return g;
}

}  // namespace

std::optional<QString> Berichtsprojekt::laden(const QString& pfad) {
  QFile datei(pfad);
  if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) {
    berichte_.clear();
    datei_ = pfad;
    fehler_ = QStringLiteral("Die Berichtsdefinition %1 wurde nicht gefunden oder kann nicht gelesen werden.").arg(pfad);
    return fehler_;
  }
  return lesen(datei.readAll(), pfad);
}

std::optional<QString> Berichtsprojekt::lesen(const QByteArray& json, const QString& name) {
  berichte_.clear();
  datei_ = name;
  fehler_.reset();
  QJsonParseError pf{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &pf);
  std::optional<Definitionsfehler> f;
  std::vector<Berichtsvorlage> berichte;
  if (pf.error != QJsonParseError::NoError) {
    f = Definitionsfehler{QStringLiteral("Zeichen %1").arg(pf.offset), pf.errorString()};
  } else if (!doc.isObject() || !doc.object().value(QStringLiteral("berichte")).isArray()) {
    f = Definitionsfehler{QString(), QStringLiteral("„berichte“ fehlt")};
  } else {
    for (const auto& bv : doc.object().value(QStringLiteral("berichte")).toArray()) {
      const QJsonObject b = bv.toObject();
      Berichtsvorlage v;
      v.name = b.value(QStringLiteral("name")).toString();
      if (v.name.isEmpty()) {
        f = Definitionsfehler{QString(), QStringLiteral("ein Bericht ohne Namen")};
        break;
      }
      v.titel = b.value(QStringLiteral("titel")).toString();
      for (const auto& z : b.value(QStringLiteral("kopfzeilen")).toArray()) v.kopfzeilen << z.toString();
      for (const auto& sv : b.value(QStringLiteral("seiten")).toArray()) {
        const QJsonObject s = sv.toObject();
        Berichtseite seite;
        seite.name = s.value(QStringLiteral("name")).toString();
        const QString wo = v.name + QLatin1Char('.') + seite.name;
        if (seite.name.isEmpty()) f = Definitionsfehler{v.name, QStringLiteral("eine Seite ohne Namen")};
        else f = komponentenLesen(s.value(QStringLiteral("komponenten")), wo, seite.komponenten);
        if (f) break;
        v.seiten.push_back(std::move(seite));
      }
      if (f) break;
      if (v.seiten.empty()) {
        f = Definitionsfehler{v.name, QStringLiteral("der Bericht hat keine Seiten")};
        break;
      }
      berichte.push_back(std::move(v));
    }
  }
  if (f) {
    fehler_ = QStringLiteral("Die Berichtsdefinition %1 ist fehlerhaft%2: %3.")
                  .arg(name, f->wo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(f->wo), f->was);
    return fehler_;
  }
  berichte_ = std::move(berichte);
  return std::nullopt;
}

QStringList Berichtsprojekt::berichte() const {
  QStringList namen;
  for (const Berichtsvorlage& b : berichte_) namen << b.name;
  return namen;
}

QString Berichtsprojekt::einsetzen(const QString& text) const { return mitParametern(text, parameter_); }

Berichtkomponente* Berichtsprojekt::komponente(const QString& seite, const QString& name) {
  const QString bericht = seite.section(QLatin1Char('.'), 0, 0);
  const QString seitenname = seite.section(QLatin1Char('.'), 1);
  for (Berichtsvorlage& b : berichte_) {
    if (b.name != bericht) continue;
    for (Berichtseite& s : b.seiten) {
      if (s.name != seitenname) continue;
      if (Berichtkomponente* k = suchen(s.komponenten, name)) return k;
    }
  }
  if (!fehler_)
    fehler_ = QStringLiteral("Die Komponente „%1“ fehlt auf der Seite „%2“ der Berichtsdefinition %3.")
                  .arg(name, seite, datei_);
  return nullptr;
}

std::optional<Blatt> Berichtsprojekt::blatt(const QString& name) {
  for (const Berichtsvorlage& b : berichte_) {
    if (b.name != name) continue;
    Blatt blatt;
    blatt.setzeSchrift(QFont(QStringLiteral("Liberation Sans")));
    Blattkopf kopf;
    kopf.titel = einsetzen(b.titel);
    kopf.datum = QDate::currentDate();
    for (const QString& z : b.kopfzeilen) kopf.zeilen << einsetzen(z);
    blatt.setzeKopf(kopf);
    blatt.setzeDokumentname(kopf.titel);
    // Each page keeps its own copy of the components and parameters of this moment.
    for (const Berichtseite& s : b.seiten) {
      auto seite = std::make_shared<const Berichtseite>(s);
      auto parameter = std::make_shared<const QHash<QString, QString>>(parameter_);
      blatt.festeSeite([seite, parameter](QPainter& p, const QRectF& rumpf) {
        BerichtseiteMalen(p, rumpf, *seite, *parameter);
      });
    }
    return blatt;
  }
  if (!fehler_) fehler_ = QStringLiteral("Der Bericht „%1“ fehlt in der Berichtsdefinition %2.").arg(name, datei_);
  return std::nullopt;
}

void BerichtseiteMalen(QPainter& p, const QRectF& rumpf, const Berichtseite& seite,
                       const QHash<QString, QString>& parameter) {
  p.save();
  komponentenMalen(p, rumpf.topLeft(), seite.komponenten, parameter);
  p.restore();
}

std::optional<QString> SeitenAlsPdf(const Blatt& blatt, const QList<int>& seiten, const QString& pfad) {
  const QList<int> auswahl = gueltige(blatt, seiten);
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&puffer);
    pdf.setPageLayout(blatt.seitenformat());
    pdf.setResolution(72);
    if (auswahl.isEmpty() || !seitenMalen(blatt, auswahl, pdf, pdf.resolution(), 1))
      return Schreibfehler(pfad, QStringLiteral("PDF nicht erzeugt"));
  }
  return DateiSchreiben(pfad, puffer.data());
}

void SeitenDrucken(const Blatt& blatt, const QList<int>& seiten, QPrinter& drucker) {
  const QList<int> auswahl = gueltige(blatt, seiten);
  if (auswahl.isEmpty()) return;
  drucker.setPageLayout(blatt.seitenformat());
  drucker.setResolution(72);
  int kopien = 1;
  if (drucker.copyCount() > 1 && !drucker.supportsMultipleCopies()) {
    kopien = drucker.copyCount();
    drucker.setCopyCount(1);
  }
  seitenMalen(blatt, auswahl, drucker, drucker.resolution(), kopien);
}

std::optional<QString> SeitenDruckenMitDialog(const Blatt& blatt, const QList<int>& seiten, QWidget* eltern,
                                              const QString& titel) {
  if (gueltige(blatt, seiten).isEmpty()) return std::nullopt;
  if (auto ziel = DruckzielErfragen(titel)) {
    if (ziel->isEmpty()) return std::nullopt;
    return SeitenAlsPdf(blatt, seiten, *ziel);
  }
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageLayout(blatt.seitenformat());
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(titel);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // "Print to file" goes through the checked write, so a full disk is reported.
  if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
    return SeitenAlsPdf(blatt, seiten, drucker.outputFileName());
  SeitenDrucken(blatt, seiten, drucker);
  return std::nullopt;
}

}  // namespace wind

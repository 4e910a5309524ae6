#include "WZKarte.h"

#include "Steuerelemente.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace {

// Caps a search at 200 hits, and so at 200 list rows.
constexpr int kTrefferHoechstens = 200;
// Zones 1 to 4 index this array as zone − 1.
const char* const kRoemisch[] = {"I", "II", "III", "IV"};

// Opens the wind-zone map window: a search field, a list of matching municipalities, a line
// describing the chosen one, the map picture and a note on what is binding. Each edit of the
// search text rebuilds the hit list from a municipality register that is read once from a
// resource. Choosing a row describes that municipality and enables the accept button only when it
// has a single zone. Accepting by the button, by activating a row or by Enter in the search field
// emits the zone as a zero-based index.
QString u(const std::string& s) { return QString::fromStdString(s); }

// The zone in the numerals of the zone list; both zones of a split municipality, highest first.
QString zonen(const lastaro3d::Gemeinde& g, const QString& trenner) {
  QStringList z;
  for (int zone : g.zonen()) z << QString::fromLatin1(kRoemisch[zone - 1]);
  return z.join(trenner);
}

QString ort(const lastaro3d::Gemeinde& g) {
  return QStringLiteral("%1 (%2, %3)").arg(u(g.name), u(g.kreis), u(g.land));
}

}  // namespace

TWindZKarte::TWindZKarte(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window) {
  setObjectName(QStringLiteral("TWindZKarte"));
  setWindowTitle(QStringLiteral("Windzonenkarte"));
  wind::Fensterschrift(this);

  using wind::benannt;
  L_Gemeinde_suchen = benannt(new QLabel(QStringLiteral("Gemeinde suchen:"), this), "L_Gemeinde_suchen");
  L_Gemeinde_suchen->setGeometry(8, 8, 110, 26);
  E_Gemeinde = benannt(new QLineEdit(this), "E_Gemeinde");
  E_Gemeinde->setGeometry(122, 8, 206, 26);
  E_Gemeinde->setPlaceholderText(QStringLiteral("Name, z. B. Sylt"));
  E_Gemeinde->setClearButtonEnabled(true);
  L_Gemeinde_suchen->setBuddy(E_Gemeinde);
  B_Windzone_uebernehmen =
      benannt(new QPushButton(QStringLiteral("Windzone übernehmen"), this), "B_Windzone_uebernehmen");
  B_Windzone_uebernehmen->setGeometry(336, 7, 151, 28);
  B_Windzone_uebernehmen->setEnabled(false);

  LB_Gemeinden = benannt(new QListWidget(this), "LB_Gemeinden");
  LB_Gemeinden->setGeometry(8, 40, 479, 78);
  L_Gemeindezone = benannt(new QLabel(this), "L_Gemeindezone");
  L_Gemeindezone->setGeometry(8, 121, 479, 48);
  L_Gemeindezone->setWordWrap(true);
  L_Gemeindezone->setTextFormat(Qt::RichText);
  L_Gemeindezone->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The picture does not react to the mouse.
  Image1 = benannt(new QLabel(this), "Image1");
  Image1->setGeometry(0, 172, 494, 669);
  Image1->setPixmap(QPixmap(QStringLiteral(":/lastaro3d/Windzonenkarte.png")));
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

  L_Verbindlich = benannt(new QLabel(
      QStringLiteral("Karte und Suche sind eine Orientierungshilfe – verbindlich ist allein die Bekanntmachung "
                     "des jeweiligen Landes (Verwaltungsvorschrift Technische Baubestimmungen)."),
      this), "L_Verbindlich");
  L_Verbindlich->setWordWrap(true);
  // Sizes the wrapped note for a width of 479, so the fixed window height below ends 7 pixels
  // under its last line.
  L_Verbindlich->setGeometry(8, 845, 479, L_Verbindlich->heightForWidth(479));
  setFixedSize(495, L_Verbindlich->geometry().bottom() + 7);

  connect(E_Gemeinde, &QLineEdit::textChanged, this, &TWindZKarte::Gemeinde_suchen);
  connect(LB_Gemeinden, &QListWidget::currentRowChanged, this, &TWindZKarte::Gemeinde_gewaehlt);
  connect(LB_Gemeinden, &QListWidget::itemActivated, this, &TWindZKarte::Windzone_uebernehmen);
  connect(B_Windzone_uebernehmen, &QPushButton::clicked, this, &TWindZKarte::Windzone_uebernehmen);
  connect(E_Gemeinde, &QLineEdit::returnPressed, this, [this] {
    // Enter accepts only while the button is enabled, that is while a single-zone municipality is
    // chosen.
    if (B_Windzone_uebernehmen->isEnabled()) Windzone_uebernehmen();
  });
}

const lastaro3d::Gemeindeverzeichnis* TWindZKarte::verzeichnis() {
  if (!gelesen_) {
    // Set before reading, so a missing or unreadable resource is tried only once and every later
    // call returns null.
    gelesen_ = true;
    QFile datei(QStringLiteral(":/lastaro3d/windzonen/gemeinden.csv"));
    if (datei.open(QIODevice::ReadOnly)) {
      const QByteArray inhalt = datei.readAll();
      verzeichnis_ = lastaro3d::Gemeindeverzeichnis::Lesen(std::string_view(inhalt.constData(), inhalt.size()));
    }
  }
  return verzeichnis_ ? &*verzeichnis_ : nullptr;
}

void TWindZKarte::Gemeinde_suchen() {
  const QString eingabe = E_Gemeinde->text();
  // Clearing the list before the hits means any currentRowChanged fired by the clear sees row −1
  // and selects nothing.
  LB_Gemeinden->clear();
  treffer_.clear();
  // A blank search also clears the description, through Gemeinde_gewaehlt with no row chosen.
  if (eingabe.trimmed().isEmpty()) {
    Gemeinde_gewaehlt();
    return;
  }
  const auto* v = verzeichnis();
  if (!v) {
    L_Gemeindezone->setText(QStringLiteral("Die Gemeindeliste konnte nicht gelesen werden."));
    return;
  }
  // Hits point into the register held by verzeichnis_, which lives as long as this window.
  treffer_ = v->Suchen(eingabe.toStdString(), kTrefferHoechstens);
  for (const auto* g : treffer_)
    LB_Gemeinden->addItem(QStringLiteral("%1  –  %2, %3  –  Zone %4")
                              .arg(u(g->name), u(g->kreis), u(g->land), zonen(*g, QStringLiteral(" / "))));
  // Selecting row 0 fires currentRowChanged, which describes the first hit; with no hits the
  // description is set directly.
  if (!treffer_.empty())
    LB_Gemeinden->setCurrentRow(0);
  else
    Gemeinde_gewaehlt();
}

void TWindZKarte::Gemeinde_gewaehlt() {
  const int zeile = LB_Gemeinden->currentRow();
  // The row is checked against treffer_, so a row without a matching hit yields no choice.
  gewaehlt_ = zeile >= 0 && zeile < static_cast<int>(treffer_.size()) ? treffer_[zeile] : nullptr;
  // A split municipality has no single zone: the site's position decides.
  B_Windzone_uebernehmen->setEnabled(gewaehlt_ && !gewaehlt_->geteilt());
  if (!gewaehlt_) {
    L_Gemeindezone->setText(E_Gemeinde->text().trimmed().isEmpty() ? QString()
                                                                     : QStringLiteral("Keine Gemeinde gefunden."));
    return;
  }
  const lastaro3d::Gemeinde& g = *gewaehlt_;
  QString text;
  if (g.geteilt()) {
    // For a split municipality the hint is shown from the second character after its colon, and
    // both zones are joined by "oder".
    text = QStringLiteral("<b>Windzone %1</b> – %2<br>Die Gemeinde ist geteilt (%3). Bitte die Windzone "
                          "nach der Lage des Standorts in der Liste „Windzone“ wählen.")
               .arg(zonen(g, QStringLiteral(" oder ")), ort(g).toHtmlEscaped(),
                    u(g.hinweis.substr(g.hinweis.find(':') + 2)).toHtmlEscaped());
  } else {
    text = QStringLiteral("<b>Windzone %1</b> – %2").arg(zonen(g, QString()), ort(g).toHtmlEscaped());
    if (!g.hinweis.empty()) text += QStringLiteral("<br>Hinweis: %1").arg(u(g.hinweis).toHtmlEscaped());
  }
  L_Gemeindezone->setText(text);
}

void TWindZKarte::Windzone_uebernehmen() {
  // Repeats the button's check, because activating a row reaches this handler whether or not the
  // button is enabled.
  if (!gewaehlt_ || gewaehlt_->geteilt()) return;
  // Zones 1 to 4 go out as 0 to 3, so zone III is sent as 2.
  emit WindzoneUebernehmen(gewaehlt_->zone - 1);
}

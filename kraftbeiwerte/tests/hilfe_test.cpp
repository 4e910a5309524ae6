// The help document built beside the program: every chapter where the table of contents says,
// the sketches drawn on the page of their caption, and every message of the program explained.
#include <gtest/gtest.h>

#include "Anbauten.h"
#include "Din4131.h"
#include "Eingaben.h"
#include "Eingabepruefung.h"
#include "Esdu.h"
#include "Hilfe.h"
#include "Kraftbeiwerte.h"
#include "Pdftext.h"
#include "Schaft.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// The text of each page, in the order it is drawn (table cells stay together).
QStringList seiten() {
  return wind::test::PdfSeitentexte(QStringLiteral(KRAFTBEIWERTE_HILFE_PDF), QStringLiteral("-raw"));
}

// Line breaks of the layout fall anywhere: texts are compared without any white space.
QString ohneLeerraum(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s+"))); }

}  // namespace

// Every entry of the contents names a heading that stands on the page it gives; the chapters an
// engineer looks for are among them.
TEST(KraftbeiwerteHilfe, InhaltsverzeichnisStimmtMitDenSeitenUeberein) {
  const QStringList s = seiten();
  ASSERT_GT(s.size(), 10) << "pdftotext " KRAFTBEIWERTE_HILFE_PDF;
  ASSERT_TRUE(s[0].contains(QStringLiteral("Kraftbeiwerte – Kurzhilfe")));
  for (int i = 0; i < s.size(); ++i)
    EXPECT_TRUE(s[i].contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(s.size()))) << "Seite " << i + 1;

  const QRegularExpression eintrag(QStringLiteral("^\\W*(\\d+(?:\\.\\d+)? \\S.*\\S)\\s+(\\d+)\\s*$"),
                                   QRegularExpression::MultilineOption);
  QStringList gefunden;
  for (auto it = eintrag.globalMatch(s[0]); it.hasNext();) {
    const auto t = it.next();
    const QString titel = t.captured(1);
    const int seite = t.captured(2).toInt();
    SCOPED_TRACE(titel.toStdString());
    gefunden << titel;
    ASSERT_TRUE(seite >= 2 && seite <= s.size());
    EXPECT_TRUE(wind::test::HatZeile(s[seite - 1], titel)) << "nicht auf Seite " << seite;
  }
  const QStringList kapitel{QStringLiteral("1 Was Kraftbeiwerte berechnet"),
                            QStringLiteral("1.1 Die drei Verfahren"),
                            QStringLiteral("2.3 Schaftparameter"),
                            QStringLiteral("2.4 Ansichtsfläche und Völligkeitsgrad"),
                            QStringLiteral("2.5 Abminderungsfaktor für Schlankheit (DIN 1055-4)"),
                            QStringLiteral("2.6 Reynolds-Zahl"),
                            QStringLiteral("3 Das Fenster „Ein- und Anbauten“"),
                            QStringLiteral("4.1 DIN V 4131"),
                            QStringLiteral("4.2 DIN EN 1993-3-1"),
                            QStringLiteral("4.3 ESDU 81028"),
                            QStringLiteral("5.1 Diagramme"),
                            QStringLiteral("5.3 Ergebnistabelle"),
                            QStringLiteral("6.1 Textdatei „Ergebnisse.txt“"),
                            QStringLiteral("6.2 EXCEL-Tabelle"),
                            QStringLiteral("6.3 Ergebnisblatt"),
                            QStringLiteral("7 Projektdateien und Rechnen ohne Fenster"),
                            QStringLiteral("8 Meldungen"),
                            QStringLiteral("9 Normbezug")};
  for (const QString& k : kapitel) EXPECT_TRUE(gefunden.contains(k)) << k.toStdString();
}

// Each sketch is drawn, on the page of its caption: one of its labels comes right before it.
TEST(KraftbeiwerteHilfe, SkizzenStehenAufDerSeiteIhrerUnterschrift) {
  const QStringList s = seiten();
  ASSERT_FALSE(s.isEmpty());
  const struct {
    const char* unterschrift;
    const char* beschriftung;
  } bilder[] = {{"Bild 1: Die fünf Gefachtypen", "K-Fachwerk"},
                {"Bild 2: Windrichtung", "dreieckiger Schaft"},
                {"Bild 3: Maße der Steigleiter", "Kabeltrasse"}};
  for (const auto& b : bilder) {
    SCOPED_TRACE(b.unterschrift);
    const QString unterschrift = QString::fromUtf8(b.unterschrift);
    const auto seite = std::find_if(s.begin(), s.end(), [&](const QString& t) { return t.contains(unterschrift); });
    ASSERT_NE(seite, s.end());
    const qsizetype i = seite->indexOf(unterschrift);
    EXPECT_TRUE(seite->mid(std::max<qsizetype>(0, i - 300), std::min<qsizetype>(i, 300))
                    .contains(QString::fromUtf8(b.beschriftung)));
  }
}

// Every message box of both windows, the key filter's, the help's and the project file's, and
// the title the boxes carry.
TEST(KraftbeiwerteHilfe, JedeMeldungIstErklaert) {
  const QString alles = ohneLeerraum(seiten().join(QLatin1Char('\n')));
  ASSERT_FALSE(alles.isEmpty());
  QStringList meldungen{QString::fromUtf8(kraftbeiwerte::kAnwendungstitel),
                        QString::fromUtf8(wind::kEingabepruefungText),
                        QStringLiteral("Beim Öffnen der Hilfedatei ist ein Fehler aufgetreten. Möglicherweise befindet "
                                       "sich die Hilfedatei nicht im Installationsordner."),
                        QStringLiteral("Das Projekt konnte nicht gespeichert werden:")};
  // The viewer's message, up to and after the path it names.
  meldungen << QString::fromUtf8(wind::kKeinPdfAnzeiger).split(QStringLiteral("%1"));
  // The exports' and the sheet's messages after the file they name.
  meldungen << QStringLiteral("kann nicht geschrieben werden. Ursache:")
            << QStringLiteral("ist keine gewöhnliche Datei und wird nicht beschrieben.")
            << QStringLiteral("Die Excel-Tabelle wurde als")
            << QStringLiteral("gespeichert, aber kein Tabellenkalkulationsprogramm hat sie geöffnet. Bitte öffnen Sie "
                              "die Datei selbst.");
  for (const kraftbeiwerte::Feldgrenze& g : kraftbeiwerte::kFeldgrenzen) meldungen << QString::fromUtf8(g.meldung);
  namespace k = kraftbeiwerte;
  for (const char* m :
       {k::kLeiterVoelligkeit, k::kFahrstuhlVoelligkeit, k::kFahrstuhlRadius, k::kBreiteAnbauteil, k::kStielbreite,
        k::kSprossenhoehe, k::kMindestKabelschacht, k::kVoelligkeitFahrstuhl, k::kKabeldurchmesser,
        k::kKabelzwischenraum, k::kKabelrauigkeit, k::kAntennenvoelligkeit, k::kAntennenbreite, k::kAntennentiefe,
        k::kKraftbeiwert, k::kDin4131DreieckKantig, k::kDin4131DreieckKreis, k::kDin4131QuadratKantig,
        k::kDin4131QuadratKreis, k::kDin4131Bereich02bis06, k::kDin4131Bereich01bis1, k::kEsduBereich,
        k::kEsduQuadratKantig, k::kSchlankheitZuGering})
    meldungen << QString::fromUtf8(m);
  for (const QString& m : meldungen) EXPECT_TRUE(alles.contains(ohneLeerraum(m))) << m.toStdString();
}

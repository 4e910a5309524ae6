// The help document built beside the program: its chapters where the table of contents says,
// the sketches drawn into it, and every message the program shows explained in it.
#include <gtest/gtest.h>

#include "Pdftext.h"
#include "Zeitverlauf.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// The text of each page, in the order it is drawn (table cells stay together).
QStringList seiten() { return wind::test::PdfSeitentexte(QStringLiteral(OSZILLA_HILFE_PDF), QStringLiteral("-raw")); }

// Line breaks of the layout fall anywhere: texts are compared without any white space.
QString ohneLeerraum(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s+"))); }

}  // namespace

TEST(Hilfe, KapitelStehenAufDenSeitenDesInhaltsverzeichnisses) {
  const QStringList s = seiten();
  ASSERT_GT(s.size(), 5) << "pdftotext " OSZILLA_HILFE_PDF;
  ASSERT_TRUE(s[0].contains(QStringLiteral("Oszilla – Kurzhilfe")));
  for (int i = 0; i < s.size(); ++i)
    EXPECT_TRUE(s[i].contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(s.size()))) << "Seite " << i + 1;
  const QStringList kapitel{
      QStringLiteral("1 Was Oszilla berechnet"),          QStringLiteral("1.2 Die Schaltflächen des Hauptfensters"),
      QStringLiteral("2 Seite „System“"),                 QStringLiteral("2.2 Die sechs Systeme"),
      QStringLiteral("2.4 Generalisiertes System"),       QStringLiteral("2.5 Dämpfung"),
      QStringLiteral("3 Seite „Belastung“"),              QStringLiteral("3.2 Belastungsdatei"),
      QStringLiteral("3.3 Dauer und Zeitschritt"),        QStringLiteral("4 Seite „Ergebnisse“"),
      QStringLiteral("4.2 Zeitintegration nach Houbolt"), QStringLiteral("4.3 Genauigkeit und „Achtung !“"),
      QStringLiteral("4.4 Amplitudenspektren"),           QStringLiteral("5 Seite „Dämpfer“"),
      QStringLiteral("5.2 Die Vergrößerungsfunktion lesen"), QStringLiteral("6 Drucken und Druckvorschau"),
      QStringLiteral("7 Projektdateien und Rechnen ohne Fenster"), QStringLiteral("8 Meldungen")};
  for (const QString& k : kapitel) {
    SCOPED_TRACE(k.toStdString());
    const QRegularExpression eintrag(QStringLiteral("^\\s*%1\\s+(\\d+)\\s*$").arg(QRegularExpression::escape(k)),
                                     QRegularExpression::MultilineOption);
    const auto treffer = eintrag.match(s[0]);
    ASSERT_TRUE(treffer.hasMatch());
    const int seite = treffer.captured(1).toInt();
    ASSERT_TRUE(seite >= 2 && seite <= s.size());
    EXPECT_TRUE(wind::test::HatZeile(s[seite - 1], k)) << "nicht auf Seite " << seite;
  }
}

// Each figure is drawn: the labels of its sketch come right before its caption.
TEST(Hilfe, SkizzenStehenVorIhrerUnterschrift) {
  const QString alles = seiten().join(QLatin1Char('\n'));
  ASSERT_FALSE(alles.isEmpty());
  const struct {
    const char* unterschrift;
    const char* beschriftung;
  } bilder[] = {{"Bild 1: Die sechs Systeme", "M2"},
                {"Bild 2: Die fünf Lastformen", "5 Rampe P → P₂"},
                {"Bild 3: Lastverlauf", "Δt"},
                {"Bild 4: Hauptsystem", "y + z"},
                {"Bild 5: Vergrößerungsfunktion", "mit äquival. log. Dämpfungsdekrement"}};
  for (const auto& b : bilder) {
    SCOPED_TRACE(b.unterschrift);
    const qsizetype i = alles.indexOf(QString::fromUtf8(b.unterschrift));
    ASSERT_GE(i, 0);
    EXPECT_TRUE(alles.mid(std::max<qsizetype>(0, i - 300), std::min<qsizetype>(i, 300)).contains(QString::fromUtf8(b.beschriftung)));
  }
}

// Every message box of the program, with its title, and the print question.
TEST(Hilfe, JedeMeldungIstErklaert) {
  const QString alles = ohneLeerraum(seiten().join(QLatin1Char('\n')));
  ASSERT_FALSE(alles.isEmpty());
  const QStringList meldungen{
      QStringLiteral("Eingabe korrigieren!"),
      QStringLiteral("Dateiladefehler!"),
      QString::fromUtf8(oszilla::kMeldungZuVieleWerte),
      QStringLiteral("Eingabedaten fehlerhaft!"),
      QStringLiteral("Das gewählte Zeitintervall dT ist größer als 1/20 des Kehrwertes der Eigenfrequenz (siehe Hilfe)"),
      QStringLiteral("Beim Öffnen der Hilfedatei ist ein Fehler aufgetreten. Möglicherweise befindet sich die "
                     "Hilfedatei nicht im Installationsordner."),
      QStringLiteral("ASCII Datenformat:\nerste Zeile: Zeitintervall delta T [s]\nfolgende Zeilen: Belastungswerte [kN]"),
      QStringLiteral("Bitte geben sie die Positionsnummer ein!"),
      QStringLiteral("Das Projekt konnte nicht gespeichert werden:"),
      // The report engine's messages, up to the file name they name.
      QStringLiteral("Die Berichtsdefinition"), QStringLiteral("wurde nicht gefunden oder kann nicht gelesen werden."),
      QStringLiteral("fehlt in der Berichtsdefinition"),
      // Titles of the boxes.
      QStringLiteral("(Fehler)"), QStringLiteral("(Fehler!)"), QStringLiteral("(Achtung)"),
      QStringLiteral("(Datenformat)"), QStringLiteral("(Druckausgabe)")};
  for (const QString& m : meldungen) EXPECT_TRUE(alles.contains(ohneLeerraum(m))) << m.toStdString();
}

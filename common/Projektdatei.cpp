/*
 * Reads, checks, writes and replays project files: a JSON object naming the program, version 1 and
 * a list of [control, value] steps. ProjektLesen reads the bytes without blocking on pipes.
 * ProjektAusDaten parses them with QJsonDocument, then walks the same bytes again with durchsehen
 * to refuse repeated keys and to keep the version as written. ProjektSchreiben writes the same
 * layout by hand. Projekttreiber finds each step's control in its window list, checks that it is
 * reachable and feeds it synthetic keys, clicks or slider moves; abspielen runs the steps in order
 * in unattended mode, and fensterZustand and Zellentexte report the resulting state as JSON.
 */
#include "Projektdatei.h"

#include "Dialoge.h"
#include "Meldungen.h"
#include "Steuerelemente.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cmath>

namespace wind {
namespace {

// Names and values in a reason: escaped and, when absurdly long, cut.
QString kurz(const QString& s) {
  // Texts up to 100 characters pass unchanged; a 250-character name becomes its first 100
  // characters followed by an ellipsis.
  constexpr qsizetype kHoechstens = 100;
  return s.size() <= kHoechstens ? s : s.left(kHoechstens) + QStringLiteral("…");
}

QString zitiert(const QString& s) { return QStringLiteral("\"%1\"").arg(Lesbar(kurz(s))); }

// Names the JSON type of a value for "expected X, not Y" reasons; the default branch covers both
// null and undefined, which is what a missing key gives.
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

// Drops every ampersand, the mnemonic marker in Qt captions, so "&Berechnen" is addressed as
// "Berechnen"; a doubled "&&" loses both.
QString ohneKuerzel(QString text) { return text.remove(u'&'); }

// The caption a control shows, for addressing controls without a designer name.
QString beschriftung(const QWidget* w) {
  // Buttons match without their mnemonic ampersand and labels by their raw text; any other widget
  // has no caption and matches no name.
  if (auto* k = qobject_cast<const QAbstractButton*>(w)) return ohneKuerzel(k->text());
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

Qt::Key tasteFuer(QChar c) {
  // Digits map by offset because Qt::Key_0 to Key_9 are consecutive: '7' gives Key_0 + 7, which is
  // Key_7.
  if (c >= u'0' && c <= u'9') return static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0'));
  if (c == u'.') return Qt::Key_Period;
  if (c == u',') return Qt::Key_Comma;
  if (c == u'-') return Qt::Key_Minus;
  if (c == u'+') return Qt::Key_Plus;
  if (c == u' ') return Qt::Key_Space;
  if (c == u'\n' || c == u'\r') return Qt::Key_Return;
  // For Latin-1 characters Qt's key code equals the upper-case code point, so 'a' gives Key_A;
  // anything beyond 0xff gives Key_unknown, while the event still carries the character as its
  // text.
  const QChar gross = c.toUpper();
  if (gross.unicode() >= 0x20 && gross.unicode() <= 0xff) return static_cast<Qt::Key>(gross.unicode());
  return Qt::Key_unknown;
}

// Types `text` key by key; before every key after the first, `bedienbar` may stop it with
// the reason (the field was hidden or disabled by an earlier key).
std::optional<QString> tippen(QWidget* feld, const QString& text,
                              const std::function<std::optional<QString>(qsizetype)>& bedienbar) {
  // The QPointer turns null if a key's handler deletes the field, and the loop checks it after
  // each press.
  QPointer<QWidget> ziel(feld);
  // Focus comes first, and a line edit then has its whole text selected, so typed characters
  // replace the old value instead of being appended.
  QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(feld, &hinein);
  if (auto* zeile = qobject_cast<QLineEdit*>(feld)) zeile->selectAll();
  if (text.isEmpty()) {
    // An empty value clears the field, as a person would with Backspace.
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCoreApplication::sendEvent(feld, &druck);
  }
  // The first character is always typed; the callback is asked only from the second character on,
  // with the count already typed.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0 && bedienbar) {
      if (!ziel) return QStringLiteral("Nach %1 von %2 Zeichen gibt es das Feld nicht mehr.").arg(i).arg(text.size());
      if (auto grund = bedienbar(i)) return grund;
    }
    const QChar c = text[i];
    const Qt::Key taste = tasteFuer(c);
    // A newline is delivered as carriage-return text, matching the Return key chosen for it.
    const QString zeichen = (c == u'\n') ? QStringLiteral("\r") : QString(c);
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, zeichen);
    QCoreApplication::sendEvent(feld, &druck);
    // When the press deleted the field, neither a release nor a focus-out is sent to it.
    if (!ziel) break;
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen);
    QCoreApplication::sendEvent(feld, &los);
  }
  if (!ziel) return std::nullopt;
  // Leaving the field sends FocusOut, on which a QLineEdit emits editingFinished.
  QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(feld, &hinaus);
  return std::nullopt;
}

// What a path names when it is no regular file, as a reason.
QString keineDatei(unsigned art) {
#ifdef Q_OS_UNIX
  // `art` is a st_mode value. Each branch tests one file kind, and a value that matches none, such
  // as 0 from a failed fstat, gets the generic reason.
  if (S_ISDIR(art)) return QStringLiteral("Das ist ein Ordner, keine Datei.");
  if (S_ISFIFO(art)) return QStringLiteral("Das ist eine benannte Pipe (FIFO), keine Datei; sie wird nicht gelesen.");
  if (S_ISCHR(art) || S_ISBLK(art)) return QStringLiteral("Das ist ein Gerät, keine Datei.");
  if (S_ISSOCK(art)) return QStringLiteral("Das ist ein Socket, keine Datei.");
#else
  Q_UNUSED(art);
#endif
  return QStringLiteral("Das ist keine gewöhnliche Datei.");
}

// Reads a whole regular file; the reason when it is none or cannot be read. A FIFO is
// opened without waiting for a writer and then refused.
std::optional<QString> dateiLesen(const QString& pfad, QByteArray* daten) {
  auto unlesbar = [](const QString& grund) {
    return QStringLiteral("Die Datei kann nicht gelesen werden (%1).").arg(grund);
  };
  // An empty path is refused before any system call.
  if (pfad.isEmpty()) return QStringLiteral("Kein Dateiname.");
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(pfad);
  // O_NONBLOCK makes opening a FIFO that has no writer return at once instead of waiting; the
  // fstat below then refuses it.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // errno is saved at once, because the stat call that follows may overwrite it.
    const int fehler = errno;
    if (fehler == ENOENT) return QStringLiteral("Die Datei gibt es nicht.");
    if (fehler == ENOTDIR) return QStringLiteral("Die Datei gibt es nicht (ein Teil des Pfads ist kein Ordner).");
    struct stat st {};
    // When open fails, for instance for lack of permission, stat tells whether the path is a
    // directory or a device, so the reason names what it is instead of giving the raw error.
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) return keineDatei(st.st_mode);
    return unlesbar(QString::fromLocal8Bit(std::strerror(fehler)));
  }
  struct stat st {};
  // The check runs on the descriptor itself, so it tests the file actually opened; if fstat fails,
  // st stays zeroed and the generic reason is given.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const unsigned art = st.st_mode;
    ::close(fd);
    return keineDatei(art);
  }
  QFile datei;
  // With AutoCloseHandle the QFile owns fd from here on and closes it; only when open fails is it
  // closed by hand.
  if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return unlesbar(datei.errorString());
  }
#else
  // Without POSIX calls, QFileInfo checks existence and kind before the file is opened.
  const QFileInfo info(pfad);
  if (!info.exists()) return QStringLiteral("Die Datei gibt es nicht.");
  if (info.isDir()) return QStringLiteral("Das ist ein Ordner, keine Datei.");
  if (!info.isFile()) return QStringLiteral("Das ist keine gewöhnliche Datei.");
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return unlesbar(datei.errorString());
#endif
  *daten = datei.readAll();
  // readAll alone does not report a read failure, so error() is consulted after it.
  if (datei.error() != QFileDevice::NoError) return unlesbar(datei.errorString());
  return std::nullopt;
}

// A walk over valid JSON text that QJsonDocument does not offer: a key given twice in one
// object (QJsonDocument keeps the last silently) and the top-level "version" as written.
// One pass, one hash set of keys per open object.
struct Durchsicht {
  // The first key found repeated, if any; the walk stops there.
  std::optional<QString> doppelt;
  // Byte offset of the repeated key's opening quote within the data.
  qsizetype stelle = 0;
  // Raw bytes of the top-level "version" value, such as 2.50, or "1" with its quotes, so a reason
  // can show it exactly as written instead of as the parsed double.
  QByteArray versionWoertlich;
};

// Precondition: *i is at an opening quote. Decodes the string and leaves *i just past the closing
// quote, copying unescaped runs in bulk as UTF-8; "a\tb" becomes a, tab, b. Meant only for text
// that QJsonDocument has already accepted.
QString jsonTextLesen(const char* p, qsizetype n, qsizetype* i) {
  QString s;
  qsizetype lauf = ++*i;
  auto hex = [&](qsizetype k) {
    char16_t wert = 0;
    for (qsizetype j = k; j < k + 4 && j < n; ++j) {
      const char h = p[j];
      wert = static_cast<char16_t>(wert * 16 + (h >= '0' && h <= '9'   ? h - '0'
                                                 : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                                 : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                                        : 0));
    }
    return wert;
  };
  while (*i < n) {
    const char c = p[*i];
    if (c == '"') {
      s += QString::fromUtf8(p + lauf, *i - lauf);
      ++*i;
      return s;
    }
    if (c != '\\') {
      ++*i;
      continue;
    }
    s += QString::fromUtf8(p + lauf, *i - lauf);
    const char e = *i + 1 < n ? p[*i + 1] : '\\';
    *i += 2;
    switch (e) {
      case 'n': s += u'\n'; break;
      case 't': s += u'\t'; break;
      case 'r': s += u'\r'; break;
      case 'b': s += u'\b'; break;
      case 'f': s += u'\f'; break;
      case 'u':
        s += QChar(hex(*i));
        *i += 4;
        break;
      default: s += QLatin1Char(e); break;
    }
    lauf = *i;
  }
  return s;
}

Durchsicht durchsehen(const QByteArray& daten) {
  // One open bracket. objekt tells an object from an array, schluesselFolgt is true where the next
  // string is a key (right after '{' or after a comma inside an object), and schluessel holds the
  // keys seen so far in this object.
  struct Ebene {
    bool objekt;
    bool schluesselFolgt;
    QSet<QString> schluessel;
  };
  Durchsicht d;
  std::vector<Ebene> stapel;
  // True only between the top-level key "version" and its value.
  bool versionFolgt = false;
  const char* p = daten.constData();
  const qsizetype n = daten.size();
  qsizetype i = 0;
  while (i < n) {
    const char c = p[i];
    switch (c) {
      case '{':
      case '[':
        // Any nested object or array clears versionFolgt, so an object or array given as the
        // version leaves versionWoertlich empty.
        stapel.push_back({c == '{', c == '{', {}});
        versionFolgt = false;
        ++i;
        break;
      case '}':
      case ']':
        if (!stapel.empty()) stapel.pop_back();
        ++i;
        break;
      case ',':
        // In an array a comma leaves the next string a value; in an object the next string is
        // again a key.
        if (!stapel.empty() && stapel.back().objekt) stapel.back().schluesselFolgt = true;
        ++i;
        break;
      case '"': {
        const qsizetype anfang = i;
        QString text = jsonTextLesen(p, n, &i);
        // A string is a key only inside an object and only where a key is expected; in {"a": "a"}
        // only the first "a" is checked.
        if (!stapel.empty() && stapel.back().objekt && stapel.back().schluesselFolgt) {
          Ebene& e = stapel.back();
          e.schluesselFolgt = false;
          // One QSet lookup per key keeps the walk linear. {"x":1,"x":2} reports doppelt "x" at
          // offset 7, the quote of the second key.
          if (e.schluessel.contains(text)) {
            d.doppelt = text;
            d.stelle = anfang;
            return d;
          }
          // Only keys of the outermost object, at stack depth 1, can mark the version.
          versionFolgt = stapel.size() == 1 && text == QStringLiteral("version");
          e.schluessel.insert(std::move(text));
        } else if (versionFolgt) {
          // A string value keeps its quotes and escapes as they stand in the file.
          d.versionWoertlich = daten.mid(anfang, i - anfang);
          versionFolgt = false;
        }
        break;
      }
      case ':':
      case ' ':
      case '\t':
      case '\r':
      case '\n':
        ++i;
        break;
      // Numbers and true, false and null run up to the next delimiter; their bytes are kept raw
      // for the version.
      default: {  // a number or a literal
        const qsizetype anfang = i;
        while (i < n && !std::strchr(",]}: \t\r\n", p[i])) ++i;
        if (versionFolgt) d.versionWoertlich = daten.mid(anfang, i - anfang);
        versionFolgt = false;
        break;
      }
    }
  }
  return d;
}

// Whether window `a` is an ancestor of window `b`.
bool vorfahr(const QWidget* a, const QWidget* b) {
  // Walks up from b's parent and is true when any ancestor lies in window a, meaning b was created
  // beneath a.
  for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget())
    if (p->window() == a) return true;
  return false;
}

// The open modal window that keeps a person from reaching `fenster`, if any.
const QWidget* sperrendesFenster(const QWidget* fenster) {
  // Every visible top-level window other than the target itself is checked.
  for (const QWidget* m : QApplication::topLevelWidgets()) {
    if (m == fenster || !m->isVisible()) continue;
    // An application-modal window blocks everything except the windows that live beneath it, such
    // as a dialog it opened.
    if (m->windowModality() == Qt::ApplicationModal && !vorfahr(m, fenster)) return m;
    // A window-modal window blocks only its own ancestors, such as the main window that opened it.
    if (m->windowModality() == Qt::WindowModal && vorfahr(fenster, m)) return m;
  }
  return nullptr;
}

}  // namespace

QString Lesbar(const QString& text) {
  // Counted as control characters: C0, DEL, C1 and the Unicode line and paragraph separators, each
  // of which could break a reason across lines.
  auto steuerzeichen = [](char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
  };
  qsizetype i = 0;
  while (i < text.size() && !steuerzeichen(text[i].unicode())) ++i;
  if (i == text.size()) return text;
  QString s = text.left(i);
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (!steuerzeichen(c)) s += text[i];
    else if (c == u'\n') s += QStringLiteral("\\n");
    else if (c == u'\r') s += QStringLiteral("\\r");
    else if (c == u'\t') s += QStringLiteral("\\t");
    else s += QStringLiteral("\\u%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'));
  }
  return s;
}

// Gives for example "proj.json: Schritt 3 (Feld_roh): reason"; with schritt 0 the step part is
// left out.
QString ProjektFehler::satz() const {
  QString s = Lesbar(datei) + QStringLiteral(": ");
  if (schritt > 0) {
    s += QStringLiteral("Schritt %1").arg(schritt);
    if (!ziel.isEmpty()) s += QStringLiteral(" (%1)").arg(Lesbar(kurz(ziel)));
    s += QStringLiteral(": ");
  }
  return s + Lesbar(problem);
}

std::variant<Projekt, ProjektFehler> ProjektLesen(const QString& pfad, const QString& programm) {
  QByteArray daten;
  // A file that cannot be read gives an error for the file as a whole, step 0.
  if (auto problem = dateiLesen(pfad, &daten)) return ProjektFehler{pfad, 0, {}, *problem};
  return ProjektAusDaten(daten, programm, pfad);
}

std::variant<Projekt, ProjektFehler> ProjektAusDaten(const QByteArray& daten, const QString& programm,
                                                     const QString& pfad) {
  // Every reason is tied to pfad; schritt defaults to 0 for problems of the whole file.
  auto fehler = [&](const QString& problem, int schritt = 0, const QString& ziel = {}) {
    return ProjektFehler{pfad, schritt, ziel, problem};
  };
  QJsonParseError parseFehler;
  const QJsonDocument dok = QJsonDocument::fromJson(daten, &parseFehler);
  // The checks run in this order: syntax, top-level object, repeated keys, program, version, step
  // list, then each step; the first failure is returned.
  if (parseFehler.error != QJsonParseError::NoError)
    return fehler(QStringLiteral("Die Datei ist kein gültiges JSON (%1 bei Zeichen %2).")
                      .arg(parseFehler.errorString())
                      .arg(parseFehler.offset));
  if (!dok.isObject())
    return fehler(QStringLiteral("Die Datei ist keine Projektdatei (ein JSON-Objekt erwartet)."));
  // The byte walk runs only after QJsonDocument has accepted the data, because it relies on valid
  // syntax for its brackets and strings.
  const Durchsicht durchsicht = durchsehen(daten);
  if (durchsicht.doppelt)
    return fehler(QStringLiteral("Der Schlüssel %1 steht zweimal im selben Objekt (bei Zeichen %2); "
                                 "welcher Wert gilt, wäre offen.")
                      .arg(zitiert(*durchsicht.doppelt))
                      .arg(durchsicht.stelle));
  const QJsonObject obj = dok.object();
  const QJsonValue prog = obj.value(QStringLiteral("programm"));
  if (prog.isUndefined())
    return fehler(QStringLiteral("Die Datei ist keine Projektdatei (\"programm\" fehlt)."));
  if (!prog.isString())
    return fehler(QStringLiteral("Die Datei ist keine Projektdatei (\"programm\" ist %1, kein Text).")
                      .arg(artDesWerts(prog)));
  if (prog.toString() != programm)
    return fehler(QStringLiteral("Die Datei ist ein Projekt von %1, nicht von %2.")
                      .arg(Lesbar(kurz(prog.toString())), programm));
  const QJsonValue version = obj.value(QStringLiteral("version"));
  // The comparison is done as a double, so 1 and 1.0 both pass. A version of 2.50 is reported as
  // "2.50" from the raw bytes, and a non-number is reported by its kind.
  if (!version.isDouble() || version.toDouble() != kProjektVersion)
    return fehler(QStringLiteral("Version %1 wird nicht unterstützt (erwartet %2).")
                      .arg(version.isDouble() ? Lesbar(kurz(QString::fromUtf8(durchsicht.versionWoertlich)))
                                              : artDesWerts(version))
                      .arg(kProjektVersion));
  const QJsonValue eingaben = obj.value(QStringLiteral("eingaben"));
  if (!eingaben.isArray())
    return fehler(QStringLiteral("\"eingaben\" fehlt oder ist keine Liste."));

  Projekt projekt;
  projekt.programm = programm;
  // Relative answer paths in the steps are later resolved against the folder that holds the file.
  projekt.ordner = QFileInfo(pfad).absolutePath();
  const QJsonArray liste = eingaben.toArray();
  for (qsizetype i = 0; i < liste.size(); ++i) {
    // toArray on a non-array gives an empty array, so the isArray test decides. paar[1] may be any
    // JSON value and is checked only when the step is applied.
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
  // The program name is put into a one-element array, serialised compactly and stripped of its
  // brackets, which leaves an escaped JSON string: Abc becomes ["Abc"] and then "Abc" with its
  // quotes.
  text += QJsonDocument(QJsonArray{programm}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
  text += ",\n  \"version\": " + QByteArray::number(kProjektVersion) + ",\n  \"eingaben\": [";
  for (qsizetype i = 0; i < schritte.size(); ++i) {
    text += i == 0 ? "\n    " : ",\n    ";
    // Each step becomes one compact line. The replace below turns ["Feld_roh","1.25"] into
    // ["Feld_roh", "1.25"], and a check-box step reads ["Box",true].
    QByteArray paar =
        QJsonDocument(QJsonArray{schritte[i].ziel, schritte[i].wert}).toJson(QJsonDocument::Compact);
    paar.replace("\",", "\", ");
    text += paar;
  }
  // An empty step list is written as [] on the line of its key.
  text += schritte.isEmpty() ? "]\n}\n" : "\n  ]\n}\n";
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves an existing file as it was.
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return datei.errorString();
  datei.write(text);
  if (!datei.commit()) return datei.errorString();
  return std::nullopt;
}

// The order of the list matters: the first window is the main one and serves names that have no
// window prefix.
Projekttreiber::Projekttreiber(QList<QWidget*> fenster) : fenster_(std::move(fenster)) {}

bool Projekttreiber::angezeigt(const QWidget* w) const {
  const QWidget* fenster = w->window();
  // Walks from the control up to its window, not including the window; any explicitly hidden
  // widget on the way makes the control not shown.
  for (const QWidget* p = w; p && p != fenster; p = p->parentWidget()) {
    // A widget whose parent is the QStackedWidget of a QTabWidget is a tab page. It is hidden
    // whenever another page is in front, yet it still counts as shown.
    const bool seite = qobject_cast<const QStackedWidget*>(p->parentWidget()) &&
                       qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget());
    if (p->isHidden() && !seite) return false;
  }
  // The main window counts even when it is not visible; any other window must be visible.
  return fenster == fenster_.value(0) || fenster->isVisible();
}

// Search order: listed windows by objectName, then visible windows created beneath a listed
// window, then any visible top-level window; the first match wins.
QWidget* Projekttreiber::fensterFinden(const QString& name) const {
  for (QWidget* f : fenster_)
    if (f->objectName() == name) return f;
  // A dialog or window that a button opened: found while it is open.
  for (QWidget* f : fenster_)
    for (QWidget* w : f->findChildren<QWidget*>(name))
      if (w->isWindow() && w->isVisible()) return w;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

QWidget* Projekttreiber::finden(const QString& ziel, QString* problem) const {
  // value(0) gives null for an empty list.
  QWidget* fenster = fenster_.value(0);
  if (!fenster) {
    *problem = QStringLiteral("Kein Fenster.");
    return nullptr;
  }
  // Exact objectName matches come first; captions are tried only when no name matches, so a
  // caption can never hide a named control.
  auto suchen = [](QWidget* fenster, const QString& name) {
    // Secondary windows are children of the main window; their controls are not its own.
    QList<QWidget*> treffer;
    for (QWidget* w : fenster->findChildren<QWidget*>(name))
      if (w->window() == fenster) treffer.append(w);
    if (treffer.isEmpty()) {
      for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->window() == fenster && beschriftung(w) == name) treffer.append(w);
    }
    return treffer;
  };
  QList<QWidget*> treffer;
  // Only the first point splits the target: "TAttika.Feld_At_Wh" addresses Feld_At_Wh in window
  // TAttika.
  const qsizetype punkt = ziel.indexOf(u'.');
  if (punkt >= 0) {
    const QString fensterName = ziel.left(punkt);
    const QString name = ziel.mid(punkt + 1);
    QWidget* anderes = fensterName.isEmpty() ? nullptr : fensterFinden(fensterName);
    // When the part before the point names no window, or nothing follows the point, the whole
    // target is tried as a caption in the main window, such as a button labelled "Nr. 2".
    if (anderes && !name.isEmpty()) {
      treffer = suchen(anderes, name);
    } else {
      // A caption of the main window may hold a point itself.
      treffer = suchen(fenster, ziel);
      if (treffer.isEmpty()) {
        if (fensterName.isEmpty())
          *problem = QStringLiteral("Vor dem Punkt fehlt der Name des Fensters: %1.").arg(zitiert(ziel));
        else if (name.isEmpty())
          *problem = QStringLiteral("Nach dem Punkt fehlt der Name des Steuerelements: %1 nennt nur ein Fenster.")
                         .arg(zitiert(ziel));
        else
          *problem = QStringLiteral("Ein Fenster %1 gibt es nicht.").arg(zitiert(fensterName));
        return nullptr;
      }
    }
  } else {
    treffer = suchen(fenster, ziel);
  }
  if (treffer.isEmpty()) {
    *problem = QStringLiteral("Ein Steuerelement %1 gibt es nicht.").arg(zitiert(ziel));
    return nullptr;
  }
  // Two controls with the same name or caption are refused instead of one being picked.
  if (treffer.size() > 1) {
    *problem = QStringLiteral("%1 ist nicht eindeutig.").arg(zitiert(ziel));
    return nullptr;
  }
  return treffer.front();
}

// Without a callback, typing runs to the end whatever happens to the field meanwhile.
void FeldEintippen(QWidget* feld, const QString& text) { tippen(feld, text, {}); }

std::optional<QString> Projekttreiber::eintippen(QWidget* feld, const QString& name, const QString& text) {
  // A key the field's filter refuses shows its message; refused keys of one step show it once.
  const bool vorher = Meldungsdienst::zeichnetAuf();
  // Count of messages recorded before this step; they are kept when the list is rebuilt below.
  const qsizetype anfang = Meldungsdienst::aufgezeichnet().size();
  std::optional<QString> problem;
  QList<Meldung> neu;
  {
    Meldungsdienst::Aufzeichnung aufzeichnung;
    // Before each further key the field must still be shown and enabled; otherwise typing stops
    // with a reason that counts the characters already typed, such as "Nach 3 von 5 Zeichen".
    problem = tippen(feld, text, [&](qsizetype getippt) -> std::optional<QString> {
      if (!angezeigt(feld))
        return QStringLiteral("Nach %1 von %2 Zeichen ist %3 nicht mehr sichtbar; den Rest kann niemand eintippen.")
            .arg(getippt)
            .arg(text.size())
            .arg(name);
      if (!feld->isEnabled())
        return QStringLiteral("Nach %1 von %2 Zeichen ist %3 nicht mehr aktiv; den Rest kann niemand eintippen.")
            .arg(getippt)
            .arg(text.size())
            .arg(name);
      return std::nullopt;
    });
    // The messages are taken before the block ends, and the block's end closes the recording
    // before any message is shown.
    neu = aufzeichnung.meldungen();
  }
  // Messages count as equal when title and text agree; the first of each pair is kept, in order.
  QSet<QPair<QString, QString>> gesehen;
  QList<Meldung> einmal;
  for (const Meldung& m : neu)
    if (!gesehen.contains({m.titel, m.text})) {
      gesehen.insert({m.titel, m.text});
      einmal.append(m);
    }
  if (!vorher) {
    // Recorded only for this step: shown now, each once.
    for (const Meldung& m : einmal) Meldungsdienst::zeigen(feld->window(), m.text, MeldungsArt::Information, m.titel);
  } else if (einmal.size() < neu.size()) {
    QList<Meldung> alle = Meldungsdienst::nehmen();
    alle.resize(anfang);
    alle.append(einmal);
    for (const Meldung& m : alle) Meldungsdienst::zeigen(nullptr, m.text, MeldungsArt::Information, m.titel);
  }
  return problem;
}

std::optional<QString> Projekttreiber::anwenden(const Schritt& schritt, const QString& ordner) {
  QString problem;
  QWidget* w = finden(schritt.ziel, &problem);
  if (!w) return problem;
  const QString name = zitiert(schritt.ziel);
  // Reachability is checked before the value: shown, then enabled, then not blocked by a modal
  // window.
  if (!angezeigt(w)) return QStringLiteral("%1 ist nicht sichtbar.").arg(name);
  if (!w->isEnabled()) return QStringLiteral("%1 ist nicht aktiv.").arg(name);
  // The blocking window is named by its objectName, or by its title when it has none.
  if (const QWidget* modal = sperrendesFenster(w->window()))
    return QStringLiteral("%1 ist nicht erreichbar, solange das Fenster %2 offen ist.")
        .arg(name, zitiert(modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName()));
  const QJsonValue& wert = schritt.wert;
  // Only string values are limited; a 1001-character text is refused before any key is sent.
  if (wert.isString() && wert.toString().size() > kHoechsteTextlaenge)
    return QStringLiteral("Der Text des Schritts ist %1 Zeichen lang; mehr als %2 braucht keine Eingabe.")
        .arg(wert.toString().size())
        .arg(kHoechsteTextlaenge);
  auto falscheArt = [&](const QString& erwartet) {
    return QStringLiteral("%1 erwartet %2, nicht %3.").arg(name, erwartet, artDesWerts(wert));
  };

  // The cast order matters: check boxes and radio buttons are also QAbstractButton, so they must
  // be tested before the generic button branch.
  if (auto* gruppe = qobject_cast<Radiogruppe*>(w)) {
    if (!wert.isString()) return falscheArt(QStringLiteral("den Text eines Eintrags"));
    const qsizetype i = gruppe->eintraege().indexOf(wert.toString());
    if (i < 0) return QStringLiteral("%1 hat keinen Eintrag %2.").arg(name, zitiert(wert.toString()));
    gruppe->setzeItemIndex(static_cast<int>(i));
    return std::nullopt;
  }
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    if (!wert.isBool()) return falscheArt(QStringLiteral("true oder false"));
    // The box is clicked only when its state differs, so the toggle handlers run as for a person's
    // click and a box that already matches is left alone.
    if (box->isChecked() != wert.toBool()) box->click();
    return std::nullopt;
  }
  if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    // false is refused with its own reason; any other non-bool value gets the generic one.
    if (wert.isBool() && !wert.toBool())
      return QStringLiteral("%1 ist ein Optionsfeld: es wird mit true gewählt; abgewählt wird es nur, "
                            "indem ein anderes seiner Gruppe gewählt wird, darum gibt es kein false.")
          .arg(name);
    if (!wert.isBool()) return falscheArt(QStringLiteral("true"));
    radio->click();
    return std::nullopt;
  }
  if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
    // "fragtDatei" (true) is the older form of fragt = "Datei".
    QString fragt = knopf->property(kFragtEigenschaft).toString();
    if (fragt.isEmpty() && knopf->property("fragtDatei").toBool()) fragt = QLatin1String(kFragtDatei);
    if (!wert.isString()) {
      if (fragt == QLatin1String(kFragtText)) return falscheArt(QStringLiteral("den Text für seine Eingabebox"));
      if (fragt == QLatin1String(kFragtDatei)) return falscheArt(QStringLiteral("einen Dateinamen oder \"klick\""));
      if (fragt == QLatin1String(kFragtDruck))
        return falscheArt(QStringLiteral("den Namen der PDF-Datei, in die gedruckt wird, oder \"klick\""));
      return falscheArt(QStringLiteral("\"klick\""));
    }
    // For file and print dialogs "klick" means a click without a prepared answer; any other
    // string, "" included, becomes the answer.
    const bool pfad = fragt == QLatin1String(kFragtDatei) || fragt == QLatin1String(kFragtDruck);
    const bool antwortet = fragt == QLatin1String(kFragtText) ||
                           (pfad && wert.toString() != QStringLiteral("klick"));
    if (antwortet) {
      QString antwort = wert.toString();
      // A relative path is taken from the project folder: with ordner "/p", "aus.pdf" becomes
      // "/p/aus.pdf"; an empty answer stays empty.
      if (pfad && !antwort.isEmpty() && QFileInfo(antwort).isRelative() && !ordner.isEmpty())
        antwort = QDir(ordner).absoluteFilePath(antwort);
      // The answer is placed before the click so that the dialog the click opens can take it.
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
    // The item text must match exactly, case included.
    const int i = liste->findText(wert.toString(), Qt::MatchExactly);
    if (i < 0) return QStringLiteral("%1 hat keinen Eintrag %2.").arg(name, zitiert(wert.toString()));
    waehleEintrag(liste, i);
    return std::nullopt;
  }
  if (auto* feld = qobject_cast<QLineEdit*>(w)) {
    if (!wert.isString()) return falscheArt(QStringLiteral("einen Text"));
    // A read-only field is refused before typing starts.
    if (feld->isReadOnly()) return QStringLiteral("%1 ist schreibgeschützt.").arg(name);
    // Typing goes through eintippen, so validators and key filters see every key.
    return eintippen(feld, name, wert.toString());
  }
  if (auto* reiter = qobject_cast<QTabWidget*>(w)) {
    if (!wert.isString()) return falscheArt(QStringLiteral("die Beschriftung einer Seite"));
    const QString gesucht = wert.toString();
    for (int i = 0; i < reiter->count(); ++i) {
      const QString t = reiter->tabText(i);
      // A caption matches exactly, after trimming, or after ampersands are dropped and it is
      // trimmed: "&Ergebnis " matches "Ergebnis".
      if (t == gesucht || t.trimmed() == gesucht.trimmed() || ohneKuerzel(t).trimmed() == gesucht.trimmed()) {
        if (!reiter->isTabVisible(i)) return QStringLiteral("Die Seite %1 von %2 ist nicht sichtbar.").arg(zitiert(gesucht), name);
        if (!reiter->isTabEnabled(i)) return QStringLiteral("Die Seite %1 von %2 ist nicht aktiv.").arg(zitiert(gesucht), name);
        reiter->setCurrentIndex(i);
        return std::nullopt;
      }
    }
    return QStringLiteral("%1 hat keine Seite %2.").arg(name, zitiert(gesucht));
  }
  if (auto* schieber = qobject_cast<QAbstractSlider*>(w)) {
    const double v = wert.toDouble();
    // Only whole numbers within the range pass; for a range of 0 to 100, both 2.5 and 101 are
    // refused. Seventeen significant digits show the refused number exactly.
    if (!wert.isDouble() || v != std::floor(v) || v < schieber->minimum() || v > schieber->maximum())
      return QStringLiteral("%1 erwartet eine ganze Zahl von %2 bis %3, nicht %4.")
          .arg(name)
          .arg(schieber->minimum())
          .arg(schieber->maximum())
          .arg(wert.isDouble() ? QString::number(v, 'g', 17) : artDesWerts(wert));
    // As a drag: pressed, moved to the position, released.
    schieber->setSliderDown(true);
    // The position is set while the slider is down and then released, so the value follows as it
    // would after a drag, with tracking on or off.
    schieber->setSliderPosition(static_cast<int>(v));
    schieber->setSliderDown(false);
    return std::nullopt;
  }
  // Any other widget type, such as a label, takes no value.
  return QStringLiteral("%1 nimmt keine Eingabe an.").arg(name);
}

std::optional<ProjektFehler> Projekttreiber::abspielen(const Projekt& projekt, const QString& datei) {
  // The previous mode is restored at the end, so a replay nested in an unattended run leaves that
  // run unattended.
  const bool vorher = Dialogantwort::istUnbeaufsichtigt();
  Dialogantwort::unbeaufsichtigt(true);
  // A missing-answer record left over from earlier is discarded, so the first step is not blamed
  // for it.
  Dialogantwort::fehlendeNehmen();
  std::optional<ProjektFehler> fehler;
  for (qsizetype i = 0; i < projekt.schritte.size() && !fehler; ++i) {
    const Schritt& s = projekt.schritte[i];
    std::optional<QString> problem = anwenden(s, projekt.ordner);
    // Taken after every step, so a dialog left without an answer is charged to the step that
    // opened it.
    const std::optional<QString> fehlend = Dialogantwort::fehlendeNehmen();
    // A problem from the step itself takes precedence over a missing answer.
    if (!problem && fehlend)
      problem = QStringLiteral("Der Schritt öffnet den Dialog %1 und gibt ihm keine Antwort; "
                               "ohne Fenster kann ihn niemand beantworten.")
                    .arg(fehlend->isEmpty() ? QStringLiteral("ohne Titel") : zitiert(*fehlend));
    if (problem) fehler = ProjektFehler{datei, static_cast<int>(i + 1), s.ziel, *problem};
  }
  Dialogantwort::unbeaufsichtigt(vorher);
  return fehler;
}

QJsonObject Projekttreiber::fensterZustand() const {
  auto zustand = [this](QWidget* fenster) {
    QJsonObject steuerelemente;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
      const QString name = w->objectName();
      // Skipped: unnamed widgets, Qt's internal "qt_" children, and controls of another window,
      // such as a dialog's controls found under the main window.
      if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || w->window() != fenster)
        continue;
      QJsonObject z;
      // The radio group is tested first, then buttons, so each control is reported by its most
      // specific branch; widgets of none of these types are left out.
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
      } else if (auto* tabelle = qobject_cast<QTableWidget*>(w)) {
        // A table reports its cells under "zellen" as rows of texts, instead of a "text" entry.
        z[QStringLiteral("zellen")] = Zellentexte(*tabelle);
      } else {
        continue;
      }
      z[QStringLiteral("sichtbar")] = angezeigt(w);
      z[QStringLiteral("aktiv")] = w->isEnabled();
      steuerelemente[name] = z;
    }
    return steuerelemente;
  };
  QJsonObject alle;
  QSet<QString> namen;
  for (QWidget* fenster : fenster_) {
    // Windows are keyed by objectName, so two listed windows with the same name share one key and
    // the later one overwrites the earlier.
    alle[fenster->objectName()] = zustand(fenster);
    namen.insert(fenster->objectName());
  }
  // Dialogs that a button opened and that are still open.
  for (QWidget* fenster : fenster_)
    for (QDialog* dialog : fenster->findChildren<QDialog*>()) {
      const QString name = dialog->objectName();
      // Only visible, named dialogs whose name is not yet reported are added; the first dialog
      // with a given name is kept.
      if (!dialog->isWindow() || !dialog->isVisible() || name.isEmpty() || namen.contains(name)) continue;
      namen.insert(name);
      alle[name] = zustand(dialog);
    }
  return alle;
}

QJsonArray Zellentexte(const QTableWidget& tabelle) {
  QJsonArray zeilen;
  for (int r = 0; r < tabelle.rowCount(); ++r) {
    QJsonArray zeile;
    for (int s = 0; s < tabelle.columnCount(); ++s) {
      const QTableWidgetItem* zelle = tabelle.item(r, s);
      // A cell without an item is reported as "", so every row has columnCount entries.
      zeile.append(zelle ? zelle->text() : QString());
    }
    zeilen.append(zeile);
  }
  return zeilen;
}

}  // namespace wind

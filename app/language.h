#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QApplication;

namespace corvane::app {

// The languages the windows are translated into besides English, as two-letter codes.
QStringList translatedLanguages();

// The language the windows speak: `setting` when it names a translated language or "en", else the
// first of `uiLanguages` (as QLocale::uiLanguages() gives them, "de-DE", "de", "en-US") whose
// language is English or a translated one, else English. Always a two-letter code.
QString chooseLanguage(const QString &setting, const QStringList &uiLanguages);

// The locale that writes the windows' counts and dates for `language` (a two-letter code): the
// system's own locale when it speaks that language (so that its territory's formats hold), else
// the language's main locale. English keeps a system locale of "C" too.
QLocale localeForLanguage(const QString &language, const QLocale &system);

// Puts the program's own translation and Qt's (standard buttons and dialogs) for `language` on
// `app`, in place of any put there before; "" takes the system's languages. English needs none.
// Makes the language's locale (localeForLanguage) the default one. Returns the language chosen.
QString installTranslations(QApplication &app, const QString &language);

} // namespace corvane::app

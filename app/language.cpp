#include "app/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace corvane::app {

namespace {

const QString english = QStringLiteral("en");
// The program's translations are embedded as resources under this folder.
const QString ownFolder = QStringLiteral(":/i18n");
// Marks the translators this file puts on the application, so that a second call replaces them.
const char *const installedMark = "corvaneTranslator";

QString primaryLanguage(const QString &tag)
{
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

bool known(const QString &code)
{
    return code == english || translatedLanguages().contains(code);
}

void removeInstalled(QApplication &app)
{
    const auto translators = app.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : translators) {
        if (!translator->property(installedMark).toBool())
            continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void installFrom(QApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(name, folder)) {
        delete translator;
        return;
    }
    translator->setProperty(installedMark, true);
    QCoreApplication::installTranslator(translator);
}

} // namespace

QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString chooseLanguage(const QString &setting, const QStringList &uiLanguages)
{
    const QString wanted = primaryLanguage(setting.trimmed());
    if (known(wanted))
        return wanted;
    for (const QString &tag : uiLanguages) {
        const QString code = primaryLanguage(tag);
        if (known(code))
            return code;
    }
    return english;
}

QLocale localeForLanguage(const QString &language, const QLocale &system)
{
    const QString code = primaryLanguage(language);
    if (system.language() == QLocale::C && code == english)
        return system;
    if (primaryLanguage(QLocale::languageToCode(system.language())) == code)
        return system;
    return QLocale(code);
}

QString installTranslations(QApplication &app, const QString &language)
{
    const QString chosen = chooseLanguage(language, QLocale::system().uiLanguages());
    removeInstalled(app);
    QLocale::setDefault(localeForLanguage(chosen, QLocale::system()));
    if (chosen == english)
        return chosen;
    installFrom(app, QStringLiteral("qtbase_") + chosen,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installFrom(app, QStringLiteral("corvane_") + chosen, ownFolder);
    return chosen;
}

} // namespace corvane::app

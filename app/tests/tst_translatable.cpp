// Every text a window shows goes through the translator: with a translator that marks whatever it
// is asked for, a visible text made of letters without the marks was never offered to it, and
// would stay English in every language.
#include "app/aboutwindow.h"
#include "app/gettingstartedwindow.h"
#include "app/language.h"
#include "app/splashwindow.h"
#include "app/tests/program.h"
#include "app/tests/toolsteps.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "common/version.h"
#include "testsupport/drive.h"
#include "testsupport/layoutcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

using namespace corvane;
using namespace corvane::app;
using namespace corvane::common;

namespace {

constexpr QChar openMark = u'\u27e6';
constexpr QChar closeMark = u'\u27e7';

// Gives back every text it is asked for between marks.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return {};
        return openMark + QString::fromUtf8(source) + closeMark;
    }
    bool isEmpty() const override { return false; }
};

// A text with a word that did not pass the translator. Texts without words (numbers, addresses,
// single letters such as hexadecimal digits and address classes) need no translation, nor do the
// program's name with its version and the date the status bar writes as the locale says.
bool untranslated(const QString &text)
{
    QString plain = text;
    plain.remove(common::programCaption());
    plain.remove(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    plain.remove(QLatin1Char('&'));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
    return plain.contains(word) && !plain.contains(openMark);
}

QString nameOf(const QObject *object)
{
    const QString name = object->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(object->metaObject()->className()),
            name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

// What a window shows in words: its widgets' captions, tool tips, help-panel texts, tab and
// header labels, combo items and menu entries. Qt's own parts (named qt_...) are Qt's to translate.
// Texts a user typed or the program worked out (field contents, list lines) are not looked at.
class Walk
{
public:
    explicit Walk(QString window)
        : m_window(std::move(window))
    {
    }

    void widget(QWidget *w)
    {
        if (w->objectName().startsWith(QLatin1String("qt_")))
            return;
        const QString who = nameOf(w);
        check(who, QStringLiteral("tool tip"), w->toolTip());
        check(who, QStringLiteral("help text"), HelpText::of(w));
        check(who, QStringLiteral("accessible name"), w->accessibleName());
        if (w->isWindow())
            check(who, QStringLiteral("title"), w->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(w))
            check(who, QStringLiteral("text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(who, QStringLiteral("text"), button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            check(who, QStringLiteral("title"), box->title());
        if (auto *field = qobject_cast<QLineEdit *>(w))
            check(who, QStringLiteral("placeholder"), field->placeholderText());
        if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                check(who, QStringLiteral("tab"), tabs->tabText(i));
                check(who, QStringLiteral("tab tip"), tabs->tabToolTip(i));
            }
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                check(who, QStringLiteral("item"), combo->itemText(i));
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                check(who, QStringLiteral("header"),
                        model->headerData(c, Qt::Horizontal).toString());
        }
        for (QAction *action : w->actions())
            this->action(who, action);
        for (QObject *child : w->children())
            if (auto *cw = qobject_cast<QWidget *>(child); cw && !cw->isWindow())
                widget(cw);
    }

    void action(const QString &where, QAction *action)
    {
        if (action->isSeparator() || action->objectName().startsWith(QLatin1String("qt_")))
            return;
        const QString who = where + QStringLiteral(" > ") + nameOf(action);
        check(who, QStringLiteral("text"), action->text());
        check(who, QStringLiteral("tool tip"), action->toolTip());
        check(who, QStringLiteral("help text"), HelpText::of(action));
        if (QMenu *menu = action->menu()) {
            check(who, QStringLiteral("title"), menu->title());
            for (QAction *entry : menu->actions())
                this->action(who, entry);
        }
    }

    void message(const Message &m)
    {
        check(QStringLiteral("message box"), QStringLiteral("text"), m.text);
        check(QStringLiteral("message box"), QStringLiteral("title"), m.title);
    }

    QStringList faults;

private:
    void check(const QString &who, const QString &what, const QString &text)
    {
        if (untranslated(text))
            faults << QStringLiteral("%1: %2 %3: \"%4\"").arg(m_window, who, what, text);
    }
    QString m_window;
};

// With CORVANE_SHOTS naming a folder, the window as drawn is saved there, for a look at it.
void keepShot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    window->grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
}

} // namespace

class TranslatableTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        applyApplicationLook(*qApp);
    }
    // The layout test speaks each language; every other one marks what passes the translator.
    void init()
    {
        const QByteArrayView test(QTest::currentTestFunction());
        if (test != "captionsFit" && test != "menusInEveryLanguage")
            QCoreApplication::installTranslator(&m_marks);
    }
    void cleanup() { QCoreApplication::removeTranslator(&m_marks); }
    void languageChoice_data();
    void languageChoice();
    void localeOfLanguage_data();
    void localeOfLanguage();
    void translationsReplaced();
    void markingCatchesPlainTexts();
    void toolWindows_data();
    void toolWindows();
    void mainWindowAndItsOwnWindows();
    void captionsFit_data();
    void captionsFit();
    void menusInEveryLanguage_data();
    void menusInEveryLanguage();

private:
    MarkingTranslator m_marks;
};

void TranslatableTest::languageChoice_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the system's") << "" << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("English before German") << "" << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("first known one") << "" << QStringList{"ja-JP", "fr-CA", "de"} << "fr";
    QTest::newRow("none known") << "" << QStringList{"ja-JP", "pt-BR"} << "en";
    QTest::newRow("no system languages") << "" << QStringList{} << "en";
    QTest::newRow("setting wins") << "es" << QStringList{"de-DE"} << "es";
    QTest::newRow("setting English") << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("setting with region") << "de_AT" << QStringList{"fr-FR"} << "de";
    QTest::newRow("unknown setting") << "pt" << QStringList{"es-ES"} << "es";
}

void TranslatableTest::languageChoice()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, system);
    QFETCH(QString, chosen);
    QCOMPARE(chooseLanguage(setting, system), chosen);
}

// The locale of counts and dates: the system's own when it speaks the language chosen, so that its
// territory's formats hold; else the language's own.
void TranslatableTest::localeOfLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("locale");
    QTest::newRow("the system's territory") << "de"
                                            << "de_AT"
                                            << "de_AT";
    QTest::newRow("another language than the system's") << "fr"
                                                        << "de_DE"
                                                        << "fr_FR";
    QTest::newRow("English on a German system") << "en"
                                                << "de_DE"
                                                << "en_US";
    QTest::newRow("English on a British system") << "en"
                                                 << "en_GB"
                                                 << "en_GB";
    QTest::newRow("English on LANG=C") << "en"
                                       << "C"
                                       << "C";
    QTest::newRow("German on LANG=C") << "de"
                                      << "C"
                                      << "de_DE";
}

void TranslatableTest::localeOfLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, system);
    QFETCH(QString, locale);
    QCOMPARE(localeForLanguage(language, QLocale(system)).name(), locale);
}

// A second choice replaces the translators of the first: back to English, Qt's buttons are
// English again. The default locale follows each choice.
void TranslatableTest::translationsReplaced()
{
    QCoreApplication::removeTranslator(&m_marks);
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    QCOMPARE(installTranslations(*qApp, QStringLiteral("de")), QStringLiteral("de"));
    QCOMPARE(QLocale().language(), QLocale::German);
    if (cancel() == u"Cancel")
        QSKIP("Qt's German translations (qt6-translations-l10n) are not installed");
    QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
    QCOMPARE(installTranslations(*qApp, QStringLiteral("en")), QStringLiteral("en"));
    QCOMPARE(QLocale(), localeForLanguage(QStringLiteral("en"), QLocale::system()));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    QCOMPARE(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).size(), 0);
}

// The check itself: a text put in without tr() is caught, one through tr() is not, and texts
// without letters pass.
void TranslatableTest::markingCatchesPlainTexts()
{
    QWidget window;
    auto *plain = new QLabel(QStringLiteral("Subnet Mask"), &window);
    plain->setObjectName(QStringLiteral("Plain"));
    auto *marked = new QLabel(QCoreApplication::translate("Test", "Subnet Mask"), &window);
    marked->setObjectName(QStringLiteral("Marked"));
    new QLabel(QStringLiteral("255.255.255.0"), &window);
    auto *button = new QPushButton(QStringLiteral("&Done"), &window);
    button->setObjectName(QStringLiteral("Button"));
    auto *tip = new QLabel(&window);
    tip->setObjectName(QStringLiteral("Tip"));
    tip->setToolTip(QStringLiteral("Click here"));
    auto *combo = new QComboBox(&window);
    combo->setObjectName(QStringLiteral("Combo"));
    combo->addItems({QStringLiteral("1"), QStringLiteral("Hosts")});
    Walk walk(QStringLiteral("Test"));
    walk.widget(&window);
    QCOMPARE(walk.faults,
            (QStringList{QStringLiteral("Test: QLabel Plain text: \"Subnet Mask\""),
                    QStringLiteral("Test: QPushButton Button text: \"&Done\""),
                    QStringLiteral("Test: QLabel Tip tool tip: \"Click here\""),
                    QStringLiteral("Test: QComboBox Combo item: \"Hosts\"")}));
}

// Every tool window as it opens, and after a few steps that fill it with captions and messages.
namespace {

// Every tool window as it opens, and after the steps that make it show messages and results;
// each row's name starts with the language's code, when there is one.
void addToolRows(const QString &language)
{
    const auto row = [&language](const char *name, Command command, const QStringList &steps) {
        const QString tag = language.isEmpty() ? QString::fromUtf8(name)
                                               : language + QStringLiteral(": ") + name;
        QTest::newRow(qPrintable(tag)) << int(command) << steps << language;
    };
    QWidget host;
    const Commands commands(&host);
    for (Command command : Commands::tools()) {
        QString name = commands.action(command)->iconText();
        name.remove(openMark).remove(closeMark);
        row(qPrintable(name), command, {});
    }
    for (const ToolSteps &filled : filledToolWindows())
        row(filled.name, filled.command, filled.steps);
}

} // namespace

void TranslatableTest::toolWindows_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("language");
    addToolRows(QString());
}

void TranslatableTest::toolWindows()
{
    QFETCH(int, command);
    QFETCH(QStringList, steps);
    Program program;
    MessageRecorder rec;
    program.main.action(Command(command))->trigger();
    QWidget *window = program.main.activeChild();
    QVERIFY(window);
    testsupport::run(window, steps);
    Walk walk(window->objectName());
    if (QMdiSubWindow *sub = program.main.mdiArea()->activeSubWindow())
        walk.widget(sub);
    else
        walk.widget(window);
    for (const Message &m : rec.messages)
        walk.message(m);
    if (!walk.faults.isEmpty())
        QFAIL(qPrintable(walk.faults.join(u'\n')));
}

// The main window's menus, toolbar and panel, and the windows it opens that are not tools: About,
// Getting Started, the splash window and the help window.
void TranslatableTest::mainWindowAndItsOwnWindows()
{
    Program program;
    QStringList faults;
    Walk main(QStringLiteral("MainWindow"));
    main.widget(&program.main);
    for (QAction *menu : program.main.menuBar()->actions())
        main.action(QStringLiteral("menu bar"), menu);
    faults << main.faults;

    AboutWindow about;
    GettingStartedWindow gettingStarted;
    SplashWindow splash([] {});
    for (QWidget *window : std::initializer_list<QWidget *>{&about, &gettingStarted, &splash}) {
        Walk walk(nameOf(window));
        walk.widget(window);
        faults << walk.faults;
    }

    program.main.action(Command::Help)->trigger();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window->isVisible() && window != &program.main) {
            Walk walk(nameOf(window));
            walk.widget(window);
            faults << walk.faults;
        }
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(u'\n')));
}

// German captions are longer than English ones: every one still fits its control, in every tool
// window, as it opens and with the captions and results the steps bring.
void TranslatableTest::captionsFit_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es"})
        addToolRows(QString::fromLatin1(language));
}

// In every language the program ships, every caption of every tool window fits.
void TranslatableTest::captionsFit()
{
    QFETCH(int, command);
    QFETCH(QStringList, steps);
    QFETCH(QString, language);
    QTranslator translation;
    QVERIFY(translation.load(
            QStringLiteral("corvane_") + language, QStringLiteral(CORVANE_QM_DIR)));
    QCoreApplication::installTranslator(&translation);
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translation); });
    Program program;
    MessageRecorder rec;
    program.main.action(Command(command))->trigger();
    QWidget *window = program.main.activeChild();
    QVERIFY(window);
    testsupport::run(window, steps);
    QVERIFY(!window->windowTitle().isEmpty());
    keepShot(program.main.mdiArea()->activeSubWindow(), QString::fromUtf8(QTest::currentDataTag()));
    const QStringList faults = testsupport::layoutFaults(window)
            + testsupport::clippedCaptions(window) + testsupport::clippedValues(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

namespace {

// The commands of the menu bar's menus, by object name, menu by menu, submenus within.
QStringList menuCommands(const MainWindow &main)
{
    QStringList entries;
    const std::function<void(const QMenu *, const QString &)> walk = [&](const QMenu *menu,
                                                                             const QString &path) {
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString entry = path + QStringLiteral(" > ") + action->objectName();
            entries << entry;
            if (action->menu())
                walk(action->menu(), entry);
        }
    };
    for (QAction *action : main.menuBar()->actions())
        if (action->menu())
            walk(action->menu(), action->menu()->objectName());
    return entries;
}

} // namespace

void TranslatableTest::menusInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The menus hold the same commands in every language: none is left out because a menu was
// looked for by its caption.
void TranslatableTest::menusInEveryLanguage()
{
    QFETCH(QString, language);
    QStringList english;
    {
        Program program;
        english = menuCommands(program.main);
    }
    QTranslator translation;
    QVERIFY(translation.load(
            QStringLiteral("corvane_") + language, QStringLiteral(CORVANE_QM_DIR)));
    QCoreApplication::installTranslator(&translation);
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translation); });
    Program program;
    QVERIFY(english.contains(QStringLiteral("File > ImportPlanCsv")));
    QCOMPARE(menuCommands(program.main), english);
}

QTEST_MAIN(TranslatableTest)
#include "tst_translatable.moc"

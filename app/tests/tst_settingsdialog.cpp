/*
 * Qt Test suite that drives the settings dialog through a whole `Program`, the way a user would
 * reach it from the Tools menu. It checks that OK and Apply write choices to `ShellSettings`,
 * `PlannerDefaults` and the help settings file, and that Cancel writes nothing. It also checks
 * that a theme change recolours open tools, the splash window and help pages at once, and that the
 * browser field refuses files that are not programs. The tests share the settings files on disk
 * and the application-wide theme. `init` and `cleanup` delete those files and reset the theme and
 * the common dialog's canned answer, so every test begins as a first start whatever order they run
 * in.
 */
#include "app/settingsdialog.h"
#include "app/shellsettings.h"
#include "app/splashwindow.h"
#include "app/startup.h"
#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "common/theme.h"
#include "help/helpwindow.h"
#include "help/settingsfile.h"
#include "planner/plandocument.h"
#include "planner/plannerdefaults.h"
#include "planner/planwindow.h"
#include "program.h"
#include "testsupport/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUndoStack>
#include <QtTest>

using namespace corvane;
using namespace corvane::app;
using namespace corvane::common;

// Registering these types lets them be columns of data-driven tests; `QTest::addColumn` and
// `QFETCH` need a known metatype.
Q_DECLARE_METATYPE(corvane::app::Command)
Q_DECLARE_METATYPE(corvane::common::ThemeRole)

class SettingsDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offeredInTheToolsMenu();
    void everyFieldIsNamedAndReachable();
    void choicesAreKept_data();
    void choicesAreKept();
    void cancelKeepsNothing();
    void openToolFollowsTheTheme_data();
    void openToolFollowsTheTheme();
    void splashAndHelpFollowTheTheme();
    void browserMustBeAProgram();
    void startWithoutSplash();
    void newPlanStartsWithTheChosenLinkRule_data();
    void newPlanStartsWithTheChosenLinkRule();

private:
    // Opens the dialog from the Tools menu's entry.
    SettingsDialog *openFromMenu(Program &program);
    // Searches all descendants by object name and calls `qFatal` when nothing matches, which stops
    // the whole run at once rather than crashing later on a null pointer.
    template <class T>
    static T *named(QWidget *dialog, const char *name)
    {
        auto *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
};

void SettingsDialogTest::initTestCase()
{
    // Must come before any settings path is built, so the files these tests delete and write sit
    // in test-only locations rather than the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // The program's own name, which its start gives it, in a folder of this test's own.
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-settings-test"));
    // Applied once for the whole run; each test changes only the theme on top of it.
    applyApplicationLook(*qApp);
}

// Every test starts as a first start: nothing kept from an earlier run.
void SettingsDialogTest::init()
{
    // `ShellSettings` and the help settings file keep separate files, so both must go for the
    // dialog to show pure defaults.
    QFile::remove(ShellSettings::path());
    QFile::remove(help::SettingsFile().path());
}

void SettingsDialogTest::cleanup()
{
    // Drops the file-dialog answer that `browserMustBeAProgram` installs, so no later test gets a
    // canned choice.
    CommonDialog::setTestAnswer({});
    // `applyTheme` acts on the whole application, so a dark theme left by a theme test would
    // otherwise leak into the next test's light-colour checks.
    applyTheme(*qApp, QStringLiteral("system"));
    QFile::remove(ShellSettings::path());
    QFile::remove(help::SettingsFile().path());
}

SettingsDialog *SettingsDialogTest::openFromMenu(Program &program)
{
    // Finds the entry by object name in the menu itself, not through `Command`, so the test proves
    // the menu really carries it. If duplicates exist, the last match wins.
    auto *tools = program.main.findChild<QMenu *>(QStringLiteral("Tools"));
    QAction *entry = nullptr;
    for (QAction *a : tools->actions())
        if (a->objectName() == QLatin1String("Settings"))
            entry = a;
    // With no entry this returns null, and the caller's next check fails.
    if (!entry)
        return nullptr;
    entry->trigger();
    // Relies on the dialog being a child of the main window; a dialog with another parent would
    // not be found.
    return program.main.findChild<SettingsDialog *>();
}

void SettingsDialogTest::offeredInTheToolsMenu()
{
    Program program;
    QAction *settings = program.main.action(Command::Settings);
    QCOMPARE(settings->objectName(), QStringLiteral("Settings"));
    // Its key is its own among the main window's keys.
    QVERIFY(!settings->shortcut().isEmpty());
    // The shortcut was checked as non-empty first, so two actions without keys cannot count as a
    // clash with it.
    for (QAction *other : program.main.actions())
        if (other != settings)
            QVERIFY2(other->shortcut() != settings->shortcut(), qPrintable(other->text()));
    // The Tools menu's last entry, after the tools, with an access letter no tool uses.
    auto *tools = program.main.findChild<QMenu *>(QStringLiteral("Tools"));
    QCOMPARE(tools->actions().constLast(), settings);
    // Gives the lowercased character after the first `&`, e.g. `"Se&ttings"` gives `'t'`, or a
    // null `QChar` when the text has none.
    const auto letterOf = [](const QAction *a) {
        const qsizetype at = a->text().indexOf(QLatin1Char('&'));
        return at < 0 ? QChar() : a->text().at(at + 1).toLower();
    };
    // Separators are skipped because they have no text and so no letter.
    for (QAction *other : tools->actions())
        if (other != settings && !other->isSeparator())
            QVERIFY2(letterOf(other) != letterOf(settings), qPrintable(other->text()));

    SettingsDialog *dialog = openFromMenu(program);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    testsupport::saveShot(dialog, QStringLiteral("settings"));
    // A second choice brings the same dialog forward.
    settings->trigger();
    QCOMPARE(program.main.findChildren<SettingsDialog *>().size(), 1);
    // The `QPointer` becomes null only when the dialog object is destroyed, so the check below
    // proves Escape deletes the dialog rather than just hiding it.
    QPointer<SettingsDialog> watch(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!watch);
}

void SettingsDialogTest::everyFieldIsNamedAndReachable()
{
    Program program;
    SettingsDialog *dialog = openFromMenu(program);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QStringList mnemonics;
    // Returns an empty string when the text has no `&`, which the uniqueness loop then reports
    // together with the full list.
    const auto letter = [](const QString &text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at < 0 ? QString() : text.mid(at + 1, 1).toLower();
    };
    // Every field has a buddy label with an access letter; every check box one of its own.
    for (QWidget *field : dialog->findChildren<QWidget *>()) {
        // Only combo boxes and line edits need a buddy label; check boxes and buttons carry their
        // own letter in their text.
        if (!qobject_cast<QComboBox *>(field) && !qobject_cast<QLineEdit *>(field))
            continue;
        // An editable combo box's inner line edit is the combo's child, not the dialog's, and has
        // no label of its own.
        if (field->parentWidget() != dialog) // a combo box's own line edit
            continue;
        QLabel *buddyLabel = nullptr;
        for (QLabel *l : dialog->findChildren<QLabel *>())
            if (l->buddy() == field)
                buddyLabel = l;
        QVERIFY2(buddyLabel, qPrintable(field->objectName()));
        mnemonics << letter(buddyLabel->text());
    }
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
        mnemonics << letter(box->text());
    mnemonics << letter(named<QPushButton>(dialog, "BrowseButton")->text());
    // Each letter must be present and used exactly once, e.g. two fields both on `'t'` make
    // `count` return 2.
    for (const QString &m : std::as_const(mnemonics)) {
        QVERIFY2(!m.isEmpty(), qPrintable(mnemonics.join(u',')));
        QCOMPARE(mnemonics.count(m), 1);
    }
    // Alt and a letter reaches its field.
    QTest::keyClick(dialog, Qt::Key_W, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(dialog, "BrowserPath"));
    QTest::keyClick(dialog, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), named<QComboBox>(dialog, "ThemeBox"));
}

void SettingsDialogTest::choicesAreKept_data()
{
    QTest::addColumn<QString>("button");
    // Each row runs `choicesAreKept` once, so both buttons must store the same choices.
    QTest::newRow("OK") << QStringLiteral("OkButton");
    QTest::newRow("Apply") << QStringLiteral("ApplyButton");
}

void SettingsDialogTest::choicesAreKept()
{
    QFETCH(QString, button);
    Program program;
    SettingsDialog *dialog = openFromMenu(program);
    // After `init` nothing is stored, so the dialog must open on a default-constructed
    // `SettingsChoices`. Apply stays disabled until something changes.
    const SettingsChoices defaults = dialog->choices();
    QCOMPARE(defaults, SettingsChoices());
    QVERIFY(!named<QPushButton>(dialog, "ApplyButton")->isEnabled());

    auto *language = named<QComboBox>(dialog, "LanguageBox");
    // Items are chosen by their data value, not their shown text, so translated labels do not
    // affect the test.
    language->setCurrentIndex(language->findData(QStringLiteral("fr")));
    auto *theme = named<QComboBox>(dialog, "ThemeBox");
    theme->setCurrentIndex(theme->findData(QStringLiteral("light")));
    // The check box is worded the other way round from the stored flag: ticking it is kept as
    // `singleInstance()` false.
    named<QCheckBox>(dialog, "SeveralInstances")->setChecked(true);
    named<QCheckBox>(dialog, "ShowSplash")->setChecked(false);
    named<QCheckBox>(dialog, "ShowGettingStarted")->setChecked(false);
    named<QCheckBox>(dialog, "PointToPointDefault")->setChecked(true);
    QVERIFY(named<QPushButton>(dialog, "ApplyButton")->isEnabled());
    // Snapshot taken before the click, to compare against what a later `load()` reads back.
    const SettingsChoices chosen = dialog->choices();
    QPointer<SettingsDialog> watch(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);

    // A fresh `ShellSettings` reads what the click wrote, not the dialog's in-memory state.
    const ShellSettings kept;
    QCOMPARE(kept.language(), QStringLiteral("fr"));
    QCOMPARE(kept.theme(), QStringLiteral("light"));
    QVERIFY(!kept.singleInstance());
    QVERIFY(!kept.showSplash());
    QVERIFY(!kept.showGettingStarted());
    QVERIFY(planner::PlannerDefaults::pointToPointLinks());
    // The browser was left alone: crv.ini is not written for it.
    QVERIFY(!help::SettingsFile().exists());
    // The next opening shows what was kept.
    QCOMPARE(SettingsChoices::load(), chosen);
    // Apply keeps the dialog open and disables itself until the next change, while OK closes and
    // destroys it.
    if (button == QLatin1String("ApplyButton")) {
        QVERIFY(watch && watch->isVisible());
        QVERIFY(!named<QPushButton>(dialog, "ApplyButton")->isEnabled());
    } else {
        QTRY_VERIFY(!watch);
    }
}

void SettingsDialogTest::cancelKeepsNothing()
{
    Program program;
    SettingsDialog *dialog = openFromMenu(program);
    auto *theme = named<QComboBox>(dialog, "ThemeBox");
    theme->setCurrentIndex(theme->findData(QStringLiteral("dark")));
    named<QCheckBox>(dialog, "ShowSplash")->setChecked(false);
    QPointer<SettingsDialog> watch(dialog);
    QTest::mouseClick(named<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
    QTRY_VERIFY(!watch);
    // Both the dark theme and the hidden splash were discarded, and the dark theme was never
    // applied either.
    QCOMPARE(SettingsChoices::load(), SettingsChoices());
    QVERIFY(!darkThemeInForce());
}

// The theme switches without a restart: an open tool's designed colours take their dark
// counterparts at once, and back.
void SettingsDialogTest::openToolFollowsTheTheme_data()
{
    // Each row names a tool to open, its form, an optional button to click first, the control to
    // look at, and the palette part that must carry a theme role's colour.
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("clickFirst"); // a button that gives the control its colour
    QTest::addColumn<QString>("control"); // empty: the window's own face
    QTest::addColumn<QPalette::ColorRole>("part");
    QTest::addColumn<ThemeRole>("role");
    const QString none;
    QTest::newRow("calculator legend")
            << Command::Calculator << QStringLiteral("Form6") << none << QStringLiteral("SSPanel31")
            << QPalette::WindowText << ThemeRole::NetworkBits;
    QTest::newRow("subnetter fixed octet")
            << Command::Subnetter << QStringLiteral("Form5") << none << QStringLiteral("Text1(3)")
            << QPalette::Base << ThemeRole::EntryAccent;
    QTest::newRow("vlsm fixed octet")
            << Command::Vlsm << QStringLiteral("Form10") << none << QStringLiteral("Text1(3)")
            << QPalette::Base << ThemeRole::FixedOctetBack;
    QTest::newRow("bindechex mode")
            << Command::BinDecHex << QStringLiteral("Form1") << none << QStringLiteral("SSCommand1")
            << QPalette::ButtonText << ThemeRole::SelectedMode;
    QTest::newRow("mac mode") << Command::MacConverter << QStringLiteral("Form3")
                              << QStringLiteral("SSCommand4") << QStringLiteral("SSCommand4")
                              << QPalette::ButtonText << ThemeRole::SelectedMode;
    QTest::newRow("classless") << Command::Classless << QStringLiteral("ClasslessForm") << none
                               << none << QPalette::Window << ThemeRole::FormBackground;
    QTest::newRow("planner") << Command::Planner << planner::PlanWindow::formName << none << none
                             << QPalette::Window << ThemeRole::FormBackground;
    QTest::newRow("about") << Command::About << QStringLiteral("Form2") << none << none
                           << QPalette::Window << ThemeRole::FormBackground;
}

void SettingsDialogTest::openToolFollowsTheTheme()
{
    QFETCH(Command, command);
    QFETCH(QString, form);
    QFETCH(QString, clickFirst);
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, part);
    QFETCH(ThemeRole, role);
    Program program;
    QWidget *tool = program.open(command, form);
    QVERIFY(tool);
    if (!clickFirst.isEmpty())
        QTest::mouseClick(tool->findChild<QPushButton *>(clickFirst), Qt::LeftButton);
    QWidget *coloured = control.isEmpty() ? tool : tool->findChild<QWidget *>(control);
    QVERIFY(coloured);
    // Turns the row tag into a file-name piece for screenshots, e.g. `"calculator legend"` becomes
    // `"calculator-legend"`.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    if (control.isEmpty()) // the light face is the light palette's, whichever made it
        QVERIFY(!darkThemeInForce());
    else
        QCOMPARE(coloured->palette().color(part), toColor(themeColour(role, false)));
    testsupport::saveShot(tool->parentWidget(), tag + QStringLiteral("-light"));

    SettingsDialog *dialog = openFromMenu(program);
    auto *theme = named<QComboBox>(dialog, "ThemeBox");
    theme->setCurrentIndex(theme->findData(QStringLiteral("dark")));
    QTest::mouseClick(named<QPushButton>(dialog, "ApplyButton"), Qt::LeftButton);
    QVERIFY(darkThemeInForce());
    QCOMPARE(ShellSettings().theme(), QStringLiteral("dark"));
    // Without this guard, a role with one colour in both themes would let the next comparison pass
    // with no recolouring at all.
    QVERIFY(themeColour(role, true) != themeColour(role, false));
    QCOMPARE(coloured->palette().color(part), toColor(themeColour(role, true)));
    testsupport::saveShot(tool->parentWidget(), tag + QStringLiteral("-dark"));
    testsupport::saveShot(&program.main, tag + QStringLiteral("-main-dark"));
    testsupport::saveShot(dialog, QStringLiteral("settings-dark"));

    // Switching back through OK both applies the light theme and closes the dialog.
    theme->setCurrentIndex(theme->findData(QStringLiteral("light")));
    QTest::mouseClick(named<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
    QVERIFY(!darkThemeInForce());
    // A window's own face has no single role colour to compare, so only the theme flag was checked
    // for it above.
    if (!control.isEmpty())
        QCOMPARE(coloured->palette().color(part), toColor(themeColour(role, false)));
}

// Windows outside the main window follow too: the splash window's title, the help pages.
void SettingsDialogTest::splashAndHelpFollowTheTheme()
{
    // An empty callback and a stopped timer keep the splash window on screen for the whole test.
    SplashWindow splash([] {});
    splash.timer()->stop();
    splash.show();
    Program program;
    program.main.action(Command::Help)->trigger();
    auto *help = program.main.findChild<help::HelpWindow *>();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto *title = splash.findChild<QLabel *>(QStringLiteral("SSPanel2"));
    // Walks the page's blocks and fragments and returns the foreground of the first fragment that
    // has visible text, or an invalid `QColor` if the page has none.
    const auto pageText = [help] {
        // The colour the page's first words are drawn in, from its style sheet.
        const QTextDocument *page = help->browser()->document();
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (!it.fragment().text().trimmed().isEmpty())
                    return it.fragment().charFormat().foreground().color();
        return QColor();
    };
    QCOMPARE(title->palette().color(QPalette::WindowText),
            toColor(themeColour(ThemeRole::SplashTitle, false)));
    const QColor lightPage = pageText();
    QVERIFY(lightPage.isValid());
    testsupport::saveShot(&splash, QStringLiteral("splash-light"));
    testsupport::saveShot(help, QStringLiteral("help-light"));

    // Called directly, with no dialog, to show that windows outside the main window react to the
    // application-wide change.
    applyTheme(*qApp, QStringLiteral("dark"));
    QCOMPARE(title->palette().color(QPalette::WindowText),
            toColor(themeColour(ThemeRole::SplashTitle, true)));
    // `QTRY_VERIFY` keeps processing events until the page is restyled, so the new page colours
    // need not appear in the same call.
    QTRY_VERIFY(pageText() != lightPage);
    const QColor darkPage = pageText();
    const QColor darkBase = help->browser()->palette().color(QPalette::Base);
    // The dark page's text must keep a contrast ratio of at least 4.5 against the browser's base
    // colour.
    QVERIFY(contrastRatio({darkPage.red(), darkPage.green(), darkPage.blue()},
                    {darkBase.red(), darkBase.green(), darkBase.blue()})
            >= 4.5);
    testsupport::saveShot(&splash, QStringLiteral("splash-dark"));
    testsupport::saveShot(help, QStringLiteral("help-dark"));
    help->close();
}

void SettingsDialogTest::browserMustBeAProgram()
{
    Program program;
    SettingsDialog *dialog = openFromMenu(program);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *browser = named<QLineEdit>(dialog, "BrowserPath");
    {
        // A file that is not a program is refused, and nothing is kept.
        MessageRecorder rec;
        browser->setText(ShellSettings::path());
        named<QCheckBox>(dialog, "ShowSplash")->setChecked(false);
        // The refusal must stop the whole OK: the dialog stays open, focus goes back to the
        // browser field, and even the unrelated splash change is not kept.
        QTest::mouseClick(named<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.lastText().contains(ShellSettings::path()), qPrintable(rec.lastText()));
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), browser);
        QVERIFY(!help::SettingsFile().exists());
        QVERIFY(ShellSettings().showSplash());
    }
    // Browse fills the field with the common dialog's choice.
    const QString program_ = QCoreApplication::applicationFilePath();
    // Answers only Open requests, with the executable's path, and returns no choice for any other
    // kind of common dialog.
    CommonDialog::setTestAnswer([&](CommonDialog::Kind kind, const QString &, const QString &) {
        return kind == CommonDialog::Kind::Open ? std::optional(program_) : std::nullopt;
    });
    QTest::mouseClick(named<QPushButton>(dialog, "BrowseButton"), Qt::LeftButton);
    QCOMPARE(browser->text(), program_);
    MessageRecorder rec;
    QTest::mouseClick(named<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
    QVERIFY(rec.messages.isEmpty());
    // Kept in crv.ini's sixth line, in the file's own format.
    QStringList lines;
    // `read` fills `lines` and reports success; the file must have exactly `lineCount` lines, with
    // the browser line last.
    QVERIFY(help::SettingsFile().read(&lines));
    QCOMPARE(lines.size(), help::SettingsFile::lineCount);
    QCOMPARE(lines.constLast(), QStringLiteral("Browser=") + program_);
    QCOMPARE(SettingsChoices::load().browser, program_);
}

void SettingsDialogTest::startWithoutSplash()
{
    // These settings are written before `start`, so startup must read them, as a relaunch would.
    ShellSettings().setShowSplash(false);
    ShellSettings().setShowGettingStarted(false);
    ShellSettings().setTheme(QStringLiteral("dark"));
    // On this path `start` must return a false or zero result.
    QVERIFY(!app::start(*qApp));
    // The main window is there at once, in the kept theme.
    MainWindow *main = nullptr;
    // `start` gives back no window, so the main window is found among the top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<MainWindow *>(w))
            main = m;
    QVERIFY(main && main->isVisible());
    QVERIFY(darkThemeInForce());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<SplashWindow *>(w) || !w->isVisible());
    // Deleted here so it does not stay among the top-level widgets that later tests search.
    delete main;
}

void SettingsDialogTest::newPlanStartsWithTheChosenLinkRule_data()
{
    QTest::addColumn<bool>("links");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void SettingsDialogTest::newPlanStartsWithTheChosenLinkRule()
{
    QFETCH(bool, links);
    // Set before the window is built, since the default is read when the plan is created.
    planner::PlannerDefaults::setPointToPointLinks(links);
    CommonDialog dialog(nullptr);
    planner::PlanWindow window(&dialog);
    QCOMPARE(
            window.findChild<QCheckBox *>(QStringLiteral("PointToPointLinks"))->isChecked(), links);
    // The rule is where the plan starts, not an edit of the user's.
    QCOMPARE(window.documentFile().history()->count(), 0);
}

// Generates `main`, creating the application object and running every private slot in declaration
// order.
QTEST_MAIN(SettingsDialogTest)
#include "tst_settingsdialog.moc"

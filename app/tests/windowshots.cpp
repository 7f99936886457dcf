// corvane_shots FOLDER [LANGUAGE [THEME]]: saves a picture of every window of the program into
// FOLDER, as a user meets it in that language ("en", "de", "fr", "es") and theme ("light",
// "dark", "system"), for a look at each: the main window and its menus, every tool window as it
// opens (with each page of its tabs) and after the steps that fill it, the message boxes those
// steps bring, About, Getting Started, the splash window, the help window on two pages,
// Settings, the planner's Import CSV dialog and its Free space panel. The scale is Qt's own
// (QT_SCALE_FACTOR). What the layout checks find wrong in a window is written to the standard
// output, one line a fault; the exit status is 0 when they find nothing, 1 when they find
// something and 2 when the arguments are wrong. The captions that a panel of fixed size draws
// smaller than its font, to fit, are listed in FOLDER/smaller.txt.
// scripts/window-shots.sh runs it for every language, theme and scale.

#include "app/aboutwindow.h"
#include "app/gettingstartedwindow.h"
#include "app/language.h"
#include "app/settingsdialog.h"
#include "app/splashwindow.h"
#include "app/tests/program.h"
#include "app/tests/toolsteps.h"
#include "common/formcontrols.h"
#include "common/message.h"
#include "common/messagebox.h"
#include "common/theme.h"
#include "help/helpcommands.h"
#include "help/helpwindow.h"
#include "ip/prefixinput.h"
#include "planner/freespacepanel.h"
#include "planner/importdialog.h"
#include "testsupport/drive.h"
#include "testsupport/layoutcheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextStream>
#include <QTranslator>

using namespace corvane;
using namespace corvane::app;

namespace {

class Shots
{
public:
    explicit Shots(QString folder)
        : m_folder(std::move(folder))
    {
    }

    // Saves the window as drawn, and notes what the layout checks find wrong in it (unless
    // it is drawn as a picture, with controls laid over each other on purpose).
    void take(QWidget *window, const QString &name, bool check = true)
    {
        QApplication::processEvents();
        QString file = name;
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        file = QStringLiteral("%1-%2.png").arg(++m_count, 2, 10, QLatin1Char('0')).arg(file);
        if (!window->grab().save(QDir(m_folder).filePath(file)))
            m_faults << file + QStringLiteral(": cannot be saved");
        if (!check)
            return;
        const QStringList faults = testsupport::layoutFaults(window)
                + testsupport::clippedCaptions(window) + testsupport::clippedValues(window);
        for (const QString &fault : faults)
            m_faults << file + QStringLiteral(": ") + fault;
        // A panel of a fixed size draws a long caption smaller; how much smaller is worth a look.
        for (const auto *panel : window->findChildren<common::Panel *>()) {
            const qreal drawn = panel->fittedFont().pointSizeF();
            if (panel->isVisibleTo(window) && drawn < panel->font().pointSizeF())
                m_smaller << QStringLiteral("%1: %2 at %3 of %4 points: %5")
                                     .arg(file, panel->objectName())
                                     .arg(drawn)
                                     .arg(panel->font().pointSizeF())
                                     .arg(panel->text().simplified());
        }
    }

    // Each message as its box shows it.
    void takeMessages(const QList<common::Message> &messages, const QString &name)
    {
        for (const common::Message &m : messages) {
            QString text = m.text;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QMessageBox box(m.style == common::Message::Information ? QMessageBox::Information
                                                                    : QMessageBox::NoIcon,
                    m.title.isEmpty() ? common::applicationTitle() : m.title, text,
                    QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.show();
            take(&box, name + QStringLiteral(" message"));
        }
    }

    const QStringList &faults() const { return m_faults; }
    const QStringList &smaller() const { return m_smaller; }

private:
    QString m_folder;
    int m_count = 0;
    QStringList m_faults;
    QStringList m_smaller;
};

// The tool window the command opens, in its frame, after the steps.
void takeTool(Shots &shots, Command command, const QStringList &steps, const QString &name)
{
    Program program;
    common::MessageRecorder messages;
    program.main.action(command)->trigger();
    QWidget *window = program.main.activeChild();
    if (!window)
        return;
    testsupport::run(window, steps);
    QMdiSubWindow *frame = program.main.mdiArea()->activeSubWindow();
    shots.take(frame ? static_cast<QWidget *>(frame) : window, name);
    // The other pages of its tabs, as they open.
    if (steps.isEmpty())
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            for (int page = 1; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                shots.take(frame ? static_cast<QWidget *>(frame) : window,
                        name + QStringLiteral(" tab ") + QString::number(page));
            }
    if (command == Command::Planner && !steps.isEmpty())
        if (auto *panel = window->findChild<planner::FreeSpacePanel *>())
            shots.take(panel, name + QStringLiteral(" free space"));
    shots.takeMessages(messages.messages, name);
}

void takeMainWindow(Shots &shots)
{
    Program program;
    shots.take(&program.main, QStringLiteral("main window"));
    for (QAction *entry : program.main.menuBar()->actions()) {
        QMenu *menu = entry->menu();
        if (!menu)
            continue;
        menu->popup(program.main.mapToGlobal(
                program.main.menuBar()->actionGeometry(entry).bottomLeft()));
        shots.take(menu, QStringLiteral("menu ") + entry->text());
        menu->hide();
    }

    program.main.action(Command::About)->trigger();
    shots.take(program.main.mdiArea()->activeSubWindow(), QStringLiteral("About"));
    program.main.opener().open(QStringLiteral("Form11"));
    shots.take(program.main.mdiArea()->activeSubWindow(), QStringLiteral("Getting Started"));

    help::HelpWindow *help = help::HelpCommands::showHelpWindow(&program.main);
    shots.take(help, QStringLiteral("help contents"));
    help->browser()->setSource(QUrl(QStringLiteral("qrc:/help/planner.htm")));
    shots.take(help, QStringLiteral("help planner page"));
    help->close();

    program.main.action(Command::Settings)->trigger();
    if (auto *settings = program.main.findChild<SettingsDialog *>()) {
        shots.take(settings, QStringLiteral("Settings"));
        settings->reject();
    }

    const QByteArray csv = "prefix,name,status,vlan\n"
                           "10.1.4.0/24,Servers,active,10\n"
                           "10.1.5.0/25,Office,planned,20\n"
                           "10.1.9.0/24,Outside,active,30\n"
                           "not a prefix,Broken,active,40\n";
    planner::ImportDialog import(csv, QStringLiteral("prefixes.csv"),
            ip::readPrefix(u"10.1.4.0/22").prefix, &program.main);
    import.show();
    shots.take(&import, QStringLiteral("Import CSV"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    QTextStream out(stdout);
    if (arguments.isEmpty() || arguments.size() > 3) {
        QTextStream(stderr) << "usage: corvane_shots FOLDER [LANGUAGE [THEME]]\n";
        return 2;
    }
    const QString language = arguments.value(1, QStringLiteral("en"));
    QStandardPaths::setTestModeEnabled(true);
    common::applyApplicationLook(app);
    common::applyTheme(app, arguments.value(2, QStringLiteral("light")));
    // Qt's own texts as the program puts them on, and the program's from the build, where the
    // program embeds them.
    installTranslations(app, language);
    QTranslator own;
    if (language != u"en") {
        if (!own.load(QStringLiteral("corvane_") + language, QStringLiteral(CORVANE_QM_DIR))) {
            QTextStream(stderr) << "no translation for " << language << '\n';
            return 2;
        }
        QCoreApplication::installTranslator(&own);
    }
    if (!QDir().mkpath(arguments.at(0))) {
        QTextStream(stderr) << "cannot make " << arguments.at(0) << '\n';
        return 2;
    }

    Shots shots(arguments.at(0));
    takeMainWindow(shots);
    {
        SplashWindow splash([] {});
        splash.timer()->stop();
        splash.show();
        splash.timer()->stop();
        shots.take(&splash, QStringLiteral("splash"), false);
    }
    for (Command command : Commands::tools())
        takeTool(shots, command, {}, Commands::label(command));
    for (const ToolSteps &filled : filledToolWindows())
        takeTool(shots, filled.command, filled.steps, QString::fromUtf8(filled.name));

    for (const QString &fault : shots.faults())
        out << fault << '\n';
    // The captions drawn smaller are noted beside the pictures.
    QFile notes(QDir(arguments.at(0)).filePath(QStringLiteral("smaller.txt")));
    if (notes.open(QIODevice::WriteOnly | QIODevice::Text))
        notes.write(shots.smaller().join(u'\n').toUtf8() + '\n');
    return shots.faults().isEmpty() ? 0 : 1;
}

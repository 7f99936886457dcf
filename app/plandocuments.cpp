#include "app/plandocuments.h"

#include "app/mainwindow.h"
#include "common/documentwindow.h"
#include "output/resultscommands.h"
#include "planner/plandocument.h"
#include "planner/planwindow.h"
#include "planner/recentplans.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace corvane::app {

namespace {

// The local files that a drag carries.
QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

// Takes plan files dropped anywhere on the main window, its client area included.
class PlanDropTarget : public QObject
{
public:
    explicit PlanDropTarget(MainWindow &main)
        : QObject(&main)
        , m_main(main)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (!localFiles(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            const QStringList files = localFiles(drop->mimeData());
            if (!files.isEmpty()) {
                drop->acceptProposedAction();
                // One plan window: the first file dropped is the plan it shows.
                openPlanFile(m_main, files.constFirst());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow &m_main;
};

// The Open Recent menu, made afresh each time it opens.
void fillRecent(MainWindow &main, QMenu *menu)
{
    menu->clear();
    const QStringList plans = planner::RecentPlans::list();
    int number = 1;
    for (const QString &path : plans) {
        QAction *entry = menu->addAction(
                QStringLiteral("&%1 %2").arg(number++).arg(QDir::toNativeSeparators(path)));
        QObject::connect(
                entry, &QAction::triggered, &main, [&main, path] { openPlanFile(main, path); });
    }
    if (plans.isEmpty())
        menu->addAction(QCoreApplication::translate("corvane::app::PlanDocuments", "No plans yet"))
                ->setEnabled(false);
}

} // namespace

bool openPlanFile(MainWindow &main, const QString &path)
{
    return planner::openPlanFile(path, [&main] {
        return qobject_cast<planner::PlanWindow *>(
                main.opener().open(planner::PlanWindow::formName));
    });
}

void plugInPlanDocuments(MainWindow &main)
{
    // Import and export work in the planner window, which they open when it is not open yet.
    const auto plannerWindow = [&main] {
        return qobject_cast<planner::PlanWindow *>(
                main.opener().open(planner::PlanWindow::formName));
    };
    main.setCommand(Command::ImportPlanCsv, [plannerWindow] {
        if (planner::PlanWindow *window = plannerWindow())
            window->importCsv();
    });
    main.setCommand(Command::ExportNetBox, [plannerWindow] {
        if (planner::PlanWindow *window = plannerWindow())
            window->exportNetBox();
    });
    main.setCommand(Command::SavePlanAs, [&main] {
        if (auto *document = dynamic_cast<common::DocumentWindow *>(main.activeChild()))
            document->saveDocumentAs();
        else
            output::ResultsOutput::save(main.activeChild(), main.commonDialog());
    });
    if (auto *file = main.findChild<QMenu *>(QStringLiteral("File"))) {
        auto *recent = new QMenu(
                QCoreApplication::translate("corvane::app::PlanDocuments", "Open &Recent"), file);
        recent->setObjectName(QStringLiteral("OpenRecent"));
        file->insertMenu(main.action(Command::Save), recent);
        QObject::connect(
                recent, &QMenu::aboutToShow, recent, [&main, recent] { fillRecent(main, recent); });
        fillRecent(main, recent);
        file->insertAction(main.action(Command::ExportCsv), main.action(Command::SavePlanAs));
        // The planner's own import and export, after the exports of every tool.
        QAction *exit = main.action(Command::Exit);
        QAction *before = exit;
        const QList<QAction *> entries = file->actions();
        if (const qsizetype at = entries.indexOf(exit); at > 0 && entries[at - 1]->isSeparator())
            before = entries[at - 1];
        file->insertActions(
                before, {main.action(Command::ImportPlanCsv), main.action(Command::ExportNetBox)});
    }
    auto *drops = new PlanDropTarget(main);
    main.setAcceptDrops(true);
    main.installEventFilter(drops);
    main.mdiArea()->viewport()->setAcceptDrops(true);
    main.mdiArea()->viewport()->installEventFilter(drops);
}

} // namespace corvane::app

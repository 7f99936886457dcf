#include "planner/plandocument.h"

#include "common/commondialog.h"
#include "common/messagebox.h"
#include "common/statusnote.h"
#include "output/resultsfile.h"
#include "planner/planwindow.h"
#include "planner/recentplans.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::PlanDocumentFile)
};
} // namespace

using namespace common;

namespace {

Message planMessage(const QString &text)
{
    return Message{text, Message::Plain, QString()};
}

} // namespace

QString planFileFilter()
{
    return PlanDocumentFile::tr("Plan Files (*.json);;All files (*)");
}

QString withPlanSuffix(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".json") : path;
}

PlanDocumentFile::PlanDocumentFile(CommonDialog *dialog, QWidget *window)
    : QObject(window)
    , m_dialog(dialog)
    , m_window(window)
    , m_history(new QUndoStack(this))
{
    connect(m_history, &QUndoStack::indexChanged, this, &PlanDocumentFile::stateChanged);
    connect(m_history, &QUndoStack::cleanChanged, this, &PlanDocumentFile::stateChanged);
}

QString PlanDocumentFile::shownName() const
{
    return m_filePath.isEmpty() ? tr("Untitled") : QFileInfo(m_filePath).fileName();
}

bool PlanDocumentFile::isModified() const
{
    return !m_history->isClean();
}

bool PlanDocumentFile::save(const PlanDocument &plan)
{
    return m_filePath.isEmpty() ? saveAs(plan) : writeTo(m_filePath, plan);
}

bool PlanDocumentFile::saveAs(const PlanDocument &plan)
{
    if (!m_dialog)
        return false;
    if (!m_filePath.isEmpty())
        m_dialog->setFileName(m_filePath);
    if (!m_dialog->showSave(planFileFilter(), QStringLiteral("json")))
        return false;
    const QString path = withPlanSuffix(m_dialog->fileName());
    m_dialog->setFileName(path);
    return writeTo(path, plan);
}

bool PlanDocumentFile::writeTo(const QString &path, const PlanDocument &plan)
{
    const output::ResultsFile::WriteResult written =
            output::ResultsFile::writeBytes(path, planToJson(plan));
    if (!written.written) {
        showMessage(planMessage(
                Tr::tr("The plan could not be written to %1:").arg(QDir::toNativeSeparators(path))
                + QString::fromUtf16(crlf) + written.error));
        return false;
    }
    m_filePath = path;
    m_history->setClean();
    RecentPlans::add(path);
    showStatusNote(m_window, tr("Plan saved to %1").arg(QDir::toNativeSeparators(path)));
    emit stateChanged();
    return true;
}

void PlanDocumentFile::opened(const QString &path)
{
    m_filePath = path;
    m_history->clear();
    m_history->setClean();
    RecentPlans::add(path);
    emit stateChanged();
}

std::optional<PlanDocument> readPlanFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(planMessage(Tr::tr("%1 could not be read:").arg(shown)
                + QString::fromUtf16(crlf) + file.errorString()));
        return std::nullopt;
    }
    const PlanReading reading = planFromJson(file.readAll());
    if (!reading.ok()) {
        showMessage(planMessage(Tr::tr("%1 cannot be opened as a plan:").arg(shown)
                + QString::fromUtf16(crlf) + reading.error));
        return std::nullopt;
    }
    return reading.plan;
}

bool openPlanFile(const QString &path, const std::function<PlanWindow *()> &window)
{
    const std::optional<PlanDocument> doc = readPlanFile(path);
    if (!doc) {
        RecentPlans::remove(path);
        return false;
    }
    PlanWindow *w = window();
    return w && w->showDocument(*doc, path);
}

void openPlan(CommonDialog &dialog, const std::function<PlanWindow *()> &window)
{
    if (dialog.showOpen(planFileFilter()))
        openPlanFile(dialog.fileName(), window);
}

} // namespace corvane::planner

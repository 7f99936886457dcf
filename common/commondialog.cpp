#include "common/commondialog.h"

#include <QFileDialog>

namespace corvane::common {

namespace {
CommonDialog::Answer testAnswer;
}

CommonDialog::CommonDialog(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("CommonDialog1"));
}

void CommonDialog::setTestAnswer(Answer answer)
{
    testAnswer = std::move(answer);
}

bool CommonDialog::showSave(const QString &filter)
{
    return run(Kind::Save, filter);
}

bool CommonDialog::showOpen(const QString &filter)
{
    return run(Kind::Open, filter);
}

bool CommonDialog::run(Kind kind, const QString &filter)
{
    std::optional<QString> chosen;
    if (testAnswer) {
        chosen = testAnswer(kind, filter, m_fileName);
    } else {
        QFileDialog dialog(m_owner);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(filter);
        dialog.setAcceptMode(kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(kind == Kind::Save ? QFileDialog::AnyFile : QFileDialog::AnyFile);
        if (!m_fileName.isEmpty())
            dialog.selectFile(m_fileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen || chosen->isEmpty())
        return false;
    m_fileName = *chosen;
    return true;
}

} // namespace corvane::common

#include "common/commondialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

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

bool CommonDialog::showSave(const QString &filter, const QString &defaultSuffix)
{
    return run(Kind::Save, filter, defaultSuffix);
}

bool CommonDialog::showOpen(const QString &filter)
{
    return run(Kind::Open, filter, QString());
}

bool CommonDialog::run(Kind kind, const QString &filter, const QString &defaultSuffix)
{
    QString start = m_fileName;
    if (!defaultSuffix.isEmpty() && !start.isEmpty()) {
        const QFileInfo remembered(start);
        start = remembered.dir().filePath(remembered.completeBaseName() + u'.' + defaultSuffix);
    }
    std::optional<QString> chosen;
    if (testAnswer) {
        chosen = testAnswer(kind, filter, start);
    } else {
        QFileDialog dialog(m_owner);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // A save asks before it replaces a file (Qt's own question); an open replaces nothing.
        dialog.setNameFilter(filter);
        dialog.setAcceptMode(
                kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        if (!start.isEmpty())
            dialog.selectFile(start);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen || chosen->isEmpty())
        return false;
    m_fileName = *chosen;
    return true;
}

} // namespace corvane::common

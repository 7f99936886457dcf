#include "common/unsavedchanges.h"

#include "common/message.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace corvane::common {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::common::Unsavedchanges)
};
} // namespace

namespace {
UnsavedChangesAnswer testAnswer;
} // namespace

void setTestUnsavedChangesAnswer(UnsavedChangesAnswer answer)
{
    testAnswer = std::move(answer);
}

UnsavedAnswer askAboutUnsavedChanges(const QString &documentName, QWidget *parent)
{
    const QString question = Tr::tr("Save the changes to %1?").arg(documentName);
    if (testAnswer)
        return testAnswer(question);
    QMessageBox box(QMessageBox::Question, applicationTitle(), question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    default:
        return UnsavedAnswer::Cancel;
    }
}

} // namespace corvane::common

#include "planner/planquestion.h"

#include "common/message.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace corvane::planner {

namespace {

PlanQuestionAnswer testAnswer;

} // namespace

void setTestPlanQuestionAnswer(PlanQuestionAnswer answer)
{
    testAnswer = std::move(answer);
}

bool askToRepack(QWidget *parent)
{
    const QString question = QCoreApplication::translate("corvane::planner::PlanQuestion",
            "Re-pack the whole plan? Every segment that is not pinned is placed afresh from the "
            "bottom of the free space, so every placed block may move. Undo takes it back.");
    if (testAnswer)
        return testAnswer(question);
    QMessageBox box(QMessageBox::Question, common::applicationTitle(), question,
            QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace corvane::planner

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace corvane::planner {

// Asks whether to place every segment of the plan afresh, saying what that does to the blocks
// placed so far; true for Yes. The default answer is No.
bool askToRepack(QWidget *parent);

// Tests answer the question instead of a user; the text is the question asked. An empty function
// brings the real question back.
using PlanQuestionAnswer = std::function<bool(const QString &question)>;
void setTestPlanQuestionAnswer(PlanQuestionAnswer answer);

} // namespace corvane::planner

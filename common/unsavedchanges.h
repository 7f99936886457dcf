#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace corvane::common {

// What the user wants done with a document's changes before it is closed or replaced.
enum class UnsavedAnswer { Save, Discard, Cancel };

// Asks whether to save the changes of the named document: Save, Don't Save or Cancel.
UnsavedAnswer askAboutUnsavedChanges(const QString &documentName, QWidget *parent);

// Tests answer the question instead of a user; the text is the question asked. An empty function
// brings the real question back.
using UnsavedChangesAnswer = std::function<UnsavedAnswer(const QString &question)>;
void setTestUnsavedChangesAnswer(UnsavedChangesAnswer answer);

} // namespace corvane::common

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace corvane::common {

// The main window's one file dialog (CommonDialog1), shared by Save and the browser choice. It starts with the
// file name it returned last and remembers the new one.
class CommonDialog : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommonDialog)
public:
    enum class Kind { Save, Open };

    explicit CommonDialog(QWidget *owner);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }

    // A file-save dialog with a filter such as "Text Files (*.txt)". It asks before an existing file
    // is chosen for replacing. Without a default suffix a name is taken as typed; with one ("csv"),
    // a name typed without a suffix gets it, and the dialog starts from the remembered name with
    // that suffix. Returns false when the user cancels; otherwise fileName() holds the chosen path.
    bool showSave(const QString &filter, const QString &defaultSuffix = {});
    // A file-open dialog that accepts a typed name whether or not the file exists.
    bool showOpen(const QString &filter);

    // Tests answer the dialog instead of a user: the chosen path, or nothing for Cancel.
    using Answer = std::function<std::optional<QString>(
            Kind kind, const QString &filter, const QString &startName)>;
    static void setTestAnswer(Answer answer);

private:
    bool run(Kind kind, const QString &filter, const QString &defaultSuffix);

    QWidget *m_owner;
    QString m_fileName;
};

} // namespace corvane::common

#pragma once

#include "planner/planimport.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace corvane::planner {

// Import CSV: what a CSV file would bring into the plan, before anything is taken. The column
// boxes start from the file's header and can be changed, and the preview follows them: the
// prefixes that will be imported, the lines that cannot be read with their number and reason,
// and whether they go in as prefixes in use or as segments with pinned blocks. Nothing is
// imported unless the user says Import.
class ImportDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportDialog)

public:
    // The parent prefix, when the plan has one, lets the preview say which prefixes lie outside it.
    ImportDialog(const QByteArray &bytes, const QString &fileName,
            std::optional<Prefix> parentPrefix, QWidget *parent = nullptr);

    const ImportPreview &preview() const { return m_preview; }
    // Whether the prefixes become segments of the plan rather than prefixes in use.
    bool asSegments() const;

private:
    void reread();
    ColumnMapping mapping() const;
    void showPreview();

    QByteArray m_bytes;
    std::optional<Prefix> m_parentPrefix;
    ImportPreview m_preview;
    std::array<QComboBox *, 6> m_columns{};
    QRadioButton *m_asUsed = nullptr;
    QRadioButton *m_asSegments = nullptr;
    QLabel *m_error = nullptr;
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
    QListWidget *m_rejected = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace corvane::planner

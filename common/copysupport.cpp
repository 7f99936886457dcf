#include "common/copysupport.h"

#include "common/formcontrols.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeView>
#include <algorithm>

namespace corvane::common {

namespace CopySupport {

namespace {

bool columnShown(const QAbstractItemView *view, int column)
{
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return !table->isColumnHidden(column);
    if (const auto *tree = qobject_cast<const QTreeView *>(view))
        return !tree->isColumnHidden(column);
    return true;
}

QString linesOf(const QAbstractItemView *view, bool selectedOnly)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return QString();
    const QModelIndex root = view->rootIndex();
    QList<int> rows;
    if (selectedOnly) {
        for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
            if (index.parent() == root && !rows.contains(index.row()))
                rows.append(index.row());
        std::sort(rows.begin(), rows.end());
    } else {
        for (int row = 0; row < model->rowCount(root); ++row)
            rows.append(row);
    }
    QStringList lines;
    lines.reserve(rows.size());
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(root); ++column)
            if (columnShown(view, column))
                cells.append(model->index(row, column, root).data(Qt::DisplayRole).toString());
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

// Even an empty text replaces what the clipboard held: a copy never leaves an older result there.
void toClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QAction *addCopyAction(QWidget *control, const char *name, const QString &text)
{
    auto *action = new QAction(text, control);
    action->setObjectName(QLatin1String(name));
    control->addAction(action);
    return action;
}

bool hasOwnMenu(const QWidget *control)
{
    return control->contextMenuPolicy() != Qt::DefaultContextMenu;
}

void makeListCopyable(QAbstractItemView *view)
{
    if (hasOwnMenu(view))
        return;
    if (view->selectionMode() == QAbstractItemView::SingleSelection)
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QAction *copy = addCopyAction(view, copyName, QStringLiteral("Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, view, [view] { toClipboard(selectedLines(view)); });
    QAction *copyAll = addCopyAction(view, copyAllName, QStringLiteral("Copy All"));
    QObject::connect(copyAll, &QAction::triggered, view, [view] { toClipboard(allLines(view)); });
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void makeFieldCopyable(QWidget *field)
{
    if (hasOwnMenu(field))
        return;
    QAction *copy = addCopyAction(field, copyName, QStringLiteral("Copy"));
    QObject::connect(copy, &QAction::triggered, field, [field] { toClipboard(fieldText(field)); });
    field->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace

QString selectedLines(const QAbstractItemView *view)
{
    return linesOf(view, true);
}

QString allLines(const QAbstractItemView *view)
{
    return linesOf(view, false);
}

QString fieldText(const QWidget *field)
{
    if (const auto *label = qobject_cast<const QLabel *>(field))
        return label->hasSelectedText() ? label->selectedText() : label->text();
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->hasSelectedText() ? line->selectedText() : line->text();
    if (const auto *box = qobject_cast<const QTextEdit *>(field)) {
        const QTextCursor cursor = box->textCursor();
        return cursor.hasSelection() ? cursor.selection().toPlainText() : box->toPlainText();
    }
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(field)) {
        const QTextCursor cursor = box->textCursor();
        return cursor.hasSelection() ? cursor.selection().toPlainText() : box->toPlainText();
    }
    return QString();
}

void install(QWidget *window)
{
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        // A table's headers and a combo box's drop-down (a window of its own) are no lists of results.
        if (qobject_cast<QHeaderView *>(view) || view->window() != window->window())
            continue;
        makeListCopyable(view);
    }
    for (Panel *panel : window->findChildren<Panel *>()) {
        if (!panel->text().isEmpty() || panel->textFormat() != Qt::PlainText)
            continue;
        panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        makeFieldCopyable(panel);
    }
    for (QLineEdit *line : window->findChildren<QLineEdit *>())
        if (line->isReadOnly())
            makeFieldCopyable(line);
    for (QTextEdit *box : window->findChildren<QTextEdit *>()) {
        if (!box->isReadOnly())
            continue;
        box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByMouse);
        makeFieldCopyable(box);
    }
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
        if (!box->isReadOnly())
            continue;
        box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByMouse);
        makeFieldCopyable(box);
    }
}

} // namespace CopySupport

} // namespace corvane::common

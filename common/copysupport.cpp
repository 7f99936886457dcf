#include "common/copysupport.h"

#include "common/formcontrols.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeView>
#include <algorithm>

namespace corvane::common {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::common::Copysupport)
};
} // namespace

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

// A field's selected text, or nothing when none is selected.
std::optional<QString> selectedText(const QWidget *field)
{
    if (const auto *label = qobject_cast<const QLabel *>(field))
        return label->hasSelectedText() ? std::optional(label->selectedText()) : std::nullopt;
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->hasSelectedText() ? std::optional(line->selectedText()) : std::nullopt;
    QTextCursor cursor;
    if (const auto *box = qobject_cast<const QTextEdit *>(field))
        cursor = box->textCursor();
    else if (const auto *box = qobject_cast<const QPlainTextEdit *>(field))
        cursor = box->textCursor();
    return cursor.hasSelection() ? std::optional(cursor.selection().toPlainText()) : std::nullopt;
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
    if (const std::optional<QString> selected = selectedText(field))
        return *selected;
    if (const auto *label = qobject_cast<const QLabel *>(field))
        return label->text();
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *box = qobject_cast<const QTextEdit *>(field))
        return box->toPlainText();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(field))
        return box->toPlainText();
    return QString();
}

void makeListCopyable(QAbstractItemView *view, ListText text)
{
    if (view->selectionMode() == QAbstractItemView::SingleSelection)
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto copyWith = [text](bool selectedOnly) {
        return [text, selectedOnly] {
            if (const std::optional<QString> copied = text(selectedOnly))
                toClipboard(*copied);
        };
    };
    QAction *copy = addCopyAction(view, copyName, Tr::tr("Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, view, copyWith(true));
    QAction *copyAll = addCopyAction(view, copyAllName, Tr::tr("Copy All"));
    QObject::connect(copyAll, &QAction::triggered, view, copyWith(false));
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void makeFieldCopyable(QWidget *field, std::function<QString()> wholeValue)
{
    if (auto *label = qobject_cast<QLabel *>(field))
        label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
    else if (auto *box = qobject_cast<QTextEdit *>(field))
        box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByMouse);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(field))
        box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByMouse);
    QAction *copy = addCopyAction(field, copyName, Tr::tr("Copy"));
    QObject::connect(copy, &QAction::triggered, field, [field, wholeValue = std::move(wholeValue)] {
        const std::optional<QString> selected = selectedText(field);
        toClipboard(selected ? *selected : wholeValue ? wholeValue() : fieldText(field));
    });
    field->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void install(QWidget *window)
{
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        // A table's headers and a combo box's drop-down (a window of its own) are no lists of results.
        if (qobject_cast<QHeaderView *>(view) || view->window() != window->window())
            continue;
        if (!hasOwnMenu(view))
            makeListCopyable(
                    view, [view](bool selectedOnly) { return linesOf(view, selectedOnly); });
    }
    for (Panel *panel : window->findChildren<Panel *>()) {
        if (!panel->text().isEmpty() || panel->textFormat() != Qt::PlainText)
            continue;
        panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (!hasOwnMenu(panel))
            makeFieldCopyable(panel, {});
    }
    for (QLineEdit *line : window->findChildren<QLineEdit *>())
        if (line->isReadOnly() && !hasOwnMenu(line))
            makeFieldCopyable(line, {});
    for (QTextEdit *box : window->findChildren<QTextEdit *>()) {
        if (box->isReadOnly() && !hasOwnMenu(box))
            makeFieldCopyable(box, {});
    }
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
        if (box->isReadOnly() && !hasOwnMenu(box))
            makeFieldCopyable(box, {});
    }
}

} // namespace CopySupport

} // namespace corvane::common

// Copying from a window that the copy support was applied to, as any tool window gets it when it
// opens: which controls take part and what each copies.
#include "common/copysupport.h"
#include "common/formcontrols.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace corvane::common;

namespace {

// A window with a table of results, and the controls that are not results.
struct Window
{
    Window()
    {
        model.setColumnCount(3);
        for (int row = 0; row < 4; ++row)
            model.appendRow({new QStandardItem(QStringLiteral("r%1").arg(row)),
                    new QStandardItem(QStringLiteral("hidden")),
                    new QStandardItem(QStringLiteral("10.0.%1.0").arg(row))});
        table->setModel(&model);
        table->setColumnHidden(1, true);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        combo->view(); // its drop-down exists before the support is applied
        ownMenu->setContextMenuPolicy(Qt::CustomContextMenu);
        ownMenu->addItems({QStringLiteral("x"), QStringLiteral("y")});
        readOnly->setReadOnly(true);
        readOnly->setText(QStringLiteral("255.255.255.0"));
        CopySupport::install(&form);
        form.show();
    }
    QWidget form;
    QStandardItemModel model;
    QTableView *table = new QTableView(&form);
    QComboBox *combo = new QComboBox(&form);
    QListWidget *ownMenu = new QListWidget(&form);
    Panel *caption = addPanel(
            &form, QStringLiteral("caption"), 0, 0, 900, 300, QStringLiteral("Subnet Mask"));
    Panel *result = addPanel(&form, QStringLiteral("result"), 0, 300, 900, 300);
    QLineEdit *readOnly = new QLineEdit(&form);
    QLineEdit *typed = new QLineEdit(&form);
};

QAction *actionOf(QWidget *control, const char *name)
{
    return control->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

} // namespace

class CopySupportTest : public QObject
{
    Q_OBJECT
private slots:
    void tableCopiesShownCellsOfSelectedRows();
    void onlyResultsTakePart();
    void fieldCopiesSelectionOrWhole();
};

void CopySupportTest::tableCopiesShownCellsOfSelectedRows()
{
    Window w;
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QCOMPARE(w.table->selectionMode(), QAbstractItemView::ExtendedSelection);
    w.table->selectionModel()->select(
            w.model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w.table->selectionModel()->select(
            w.model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w.table->setFocus();
    QTest::keyClick(w.table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("r1\t10.0.1.0\nr3\t10.0.3.0"));
    actionOf(w.table, CopySupport::copyAllName)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("r0\t10.0.0.0\nr1\t10.0.1.0\nr2\t10.0.2.0\nr3\t10.0.3.0"));
    // Nothing selected: the clipboard is emptied rather than left with an older copy.
    w.table->clearSelection();
    actionOf(w.table, CopySupport::copyName)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void CopySupportTest::onlyResultsTakePart()
{
    Window w;
    for (QWidget *other : std::initializer_list<QWidget *>{w.table->horizontalHeader(),
                 w.table->verticalHeader(), w.combo->view(), w.ownMenu, w.caption, w.typed})
        QVERIFY2(other->actions().isEmpty(), other->metaObject()->className());
    QCOMPARE(w.ownMenu->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(w.ownMenu->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!(w.caption->textInteractionFlags() & Qt::TextSelectableByMouse));
    for (QWidget *result : std::initializer_list<QWidget *>{w.table, w.result, w.readOnly})
        QCOMPARE(result->contextMenuPolicy(), Qt::ActionsContextMenu);
}

void CopySupportTest::fieldCopiesSelectionOrWhole()
{
    Window w;
    w.result->setText(QStringLiteral("255.255.255.192"));
    QVERIFY(w.result->textInteractionFlags() & Qt::TextSelectableByMouse);
    actionOf(w.result, CopySupport::copyName)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("255.255.255.192"));
    w.result->setSelection(12, 3);
    actionOf(w.result, CopySupport::copyName)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("192"));
    actionOf(w.readOnly, CopySupport::copyName)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("255.255.255.0"));
}

QTEST_MAIN(CopySupportTest)
#include "tst_copysupport.moc"

// How long the Classless Calculator takes, as a user meets it: the split of 10.0.0.0/8 into /30s
// shown in its table, and the table turned to its last row, each with the view painted.
#include "classless/classlesswindow.h"
#include "common/formcontrols.h"
#include "testsupport/drive.h"
#include "testsupport/toolhost.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace corvane;
using namespace corvane::classless;
using namespace corvane::testsupport;

class ClasslessWindowBench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { common::applyApplicationLook(*qApp); }
    void openHugeSplit();
    void scrollHugeSplitToItsEnd();

private:
    // A window with 10.0.0.0/8 typed and its Split tab showing, ready for "/30".
    struct Split
    {
        ToolHost host;
        QWidget *window = nullptr;
        QTableView *table = nullptr;
        Split()
        {
            host.opener.add(QStringLiteral("ClasslessForm"), [] { return new ClasslessWindow; });
            window = host.opener.open(QStringLiteral("ClasslessForm"));
            control<QLineEdit>(window, QStringLiteral("prefixInput"))
                    ->setText(QStringLiteral("10.0.0.0/8"));
            control<QTabWidget>(window, QStringLiteral("tabs"))->setCurrentIndex(1);
            control<QLineEdit>(window, QStringLiteral("splitValue"))->setText(QStringLiteral("30"));
            table = control<QTableView>(window, QStringLiteral("splitTable"));
        }
    };
};

void ClasslessWindowBench::openHugeSplit()
{
    Split s;
    QVERIFY(s.host.ready());
    QBENCHMARK
    {
        click(s.window, QStringLiteral("splitButton"));
        s.table->viewport()->repaint();
    }
    QCOMPARE(s.table->model()->rowCount(), 4194304);
}

void ClasslessWindowBench::scrollHugeSplitToItsEnd()
{
    Split s;
    QVERIFY(s.host.ready());
    click(s.window, QStringLiteral("splitButton"));
    QBENCHMARK
    {
        s.table->scrollToTop();
        s.table->viewport()->repaint();
        s.table->scrollToBottom();
        s.table->viewport()->repaint();
    }
    QCOMPARE(s.table->rowAt(s.table->viewport()->height() - 1), 4194303);
}

QTEST_MAIN(ClasslessWindowBench)
#include "tst_classlesswindowbench.moc"

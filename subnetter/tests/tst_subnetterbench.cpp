#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "subnetter/rangelisting.h"
#include "subnetter/subnetterwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace corvane::common;
using namespace corvane::subnetter;

// How long the longest listing (10.0.0.0 with 17 subnet bits, 1534 lines) takes to build and to
// show. Measured, not asserted: run with -median 9 or -iterations N for steadier figures.
class SubnetterBench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*qApp); }
    void buildLongestListing();
    void fillListWithLongestListing();
    void displayAddressRangeInWindow();
    void writeEverySubnetOfClassA17();
};

void SubnetterBench::buildLongestListing()
{
    const SubnetPlan plan = *planFor(corvane::common::AddressClass::A, 17);
    const QStringList octets = {
            QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QStringList lines;
    QBENCHMARK
    {
        lines = addressRangeListing(plan, octets);
    }
    QCOMPARE(lines.size(), 1534);
}

void SubnetterBench::fillListWithLongestListing()
{
    const QStringList lines = addressRangeListing(
            *planFor(corvane::common::AddressClass::A, 17), {"10", "0", "0", "0"});
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(580, 110);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QBENCHMARK
    {
        list.clear();
        list.addItems(lines);
        list.repaint();
    }
    QCOMPARE(list.count(), 1534);
}

// The button's whole action in the shown window: build, empty the list, fill it, repaint.
void SubnetterBench::displayAddressRangeInWindow()
{
    MessageRecorder rec;
    SubnetterWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *first = form.findChild<QLineEdit *>(controlName(QStringLiteral("Text1"), 0));
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("10"));
    auto *subnets = form.findChild<QLineEdit *>(QStringLiteral("Text2"));
    subnets->setFocus();
    QTest::keyClicks(subnets, QStringLiteral("131070"));
    form.calculateMask();
    auto *list = form.findChild<QListWidget *>(QStringLiteral("List1"));
    QBENCHMARK
    {
        form.displayAddressRange();
        list->repaint();
    }
    QCOMPARE(list->count(), 1534);
    QCOMPARE(rec.messages.size(), 0);
}

// The text of all 131,070 subnets of 10.0.0.0 with 17 subnet bits, as the command-line program
// writes it: a block at a time, never the whole listing.
void SubnetterBench::writeEverySubnetOfClassA17()
{
    const RangeListing listing(*planFor(corvane::common::AddressClass::A, 17),
            {"10", "0", "0", "0"}, ListingExtent::Everything);
    QByteArray block;
    qint64 lines = 0;
    QBENCHMARK
    {
        lines = 0;
        listing.forEachLine([&](const ListingLine &line) {
            listing.appendLine(block, line);
            if (block.size() >= 1 << 16) {
                lines += block.count('\n');
                block.resize(0);
            }
        });
        lines += block.count('\n');
        block.resize(0);
    }
    QCOMPARE(lines, qint64(131070));
}

QTEST_MAIN(SubnetterBench)
#include "tst_subnetterbench.moc"

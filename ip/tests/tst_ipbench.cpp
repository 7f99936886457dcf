#include "classless/prefixdetails.h"
#include "classless/splittablemodel.h"
#include "ip/prefixinput.h"
#include "planner/segmentplan.h"

#include <QtTest>

using namespace corvane::ip;
using namespace corvane::classless;
using namespace corvane::planner;

// How long the classless calculator's work takes. Measured, not asserted: run a release build
// with -median 9 or -iterations N for steadier figures.
class ClasslessBench : public QObject
{
    Q_OBJECT
private slots:
    void parseAndComputeResults_data();
    void parseAndComputeResults();
    void splitSlash8IntoSlash30s();
    void formatOneRow();
    void planThousandSegmentsInSlash8();
};

void ClasslessBench::parseAndComputeResults_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("network");
    QTest::newRow("IPv4") << "10.20.30.40/14"
                          << "10.20.0.0/14";
    QTest::newRow("IPv4 wildcard") << "10.20.30.40 0.3.255.255"
                                   << "10.20.0.0/14";
    QTest::newRow("IPv6") << "2001:db8:1234::1/48"
                          << "2001:db8:1234::/48";
}

// One input read, every result computed and written as the rows a window shows.
void ClasslessBench::parseAndComputeResults()
{
    QFETCH(QString, input);
    QList<ResultRow> rows;
    QBENCHMARK
    {
        const PrefixReading r = readPrefix(input);
        rows = resultRows(detailsOf(r.address, r.prefix));
    }
    const auto network = std::find_if(
            rows.begin(), rows.end(), [](const ResultRow &r) { return r.label == u"Network"; });
    QVERIFY(network != rows.end());
    QTEST(network->value, "network");
}

// The split of 10.0.0.0/8 into 4,194,304 /30s made and put into its table model.
void ClasslessBench::splitSlash8IntoSlash30s()
{
    const Prefix parent = readPrefix(u"10.0.0.0/8").prefix;
    SplitTableModel model;
    QBENCHMARK
    {
        model.setSplit(*splitByLength(parent, 30).split);
    }
    QCOMPARE(model.rowCount(), 4194304);
}

// Every cell of one row, far down the split, as the view asks for them.
void ClasslessBench::formatOneRow()
{
    SplitTableModel model;
    model.setSplit(*splitByLength(readPrefix(u"10.0.0.0/8").prefix, 30).split);
    const int row = 4000000;
    QString last;
    QBENCHMARK
    {
        for (int column = 0; column < model.columnCount(); ++column)
            last = model.data(model.index(row, column)).toString();
        last = model.headerData(row, Qt::Vertical).toString();
    }
    QCOMPARE(last, u"4000001"_qs);
}

// 1,000 segments of 2 to 3,000 hosts in 10.0.0.0/8.
void ClasslessBench::planThousandSegmentsInSlash8()
{
    QList<SegmentRequest> requests;
    for (int i = 0; i < 1000; ++i) {
        SegmentRequest r;
        r.name = QStringLiteral("Segment %1").arg(i + 1);
        r.amount = ExactCount(quint64(2 + (i * 7919) % 3000));
        requests.append(r);
    }
    const Prefix parent = readPrefix(u"10.0.0.0/8").prefix;
    SegmentPlan plan;
    QBENCHMARK
    {
        plan = planSegments(parent, requests);
    }
    QVERIFY(plan.allPlaced());
}

QTEST_GUILESS_MAIN(ClasslessBench)
#include "tst_ipbench.moc"

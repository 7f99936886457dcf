#include "lists/referencelookup.h"

#include <QFile>
#include <QtTest>

using namespace corvane::lists;

// How long the look-ups in the installed databases take: the first one reads the database (on the
// worker thread, waited for here), later ones only search. Measured, not asserted: run with
// -median 9 or -iterations N for steadier figures.
class LookupBench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstVendorLookUp();
    void laterVendorLookUp();
    void firstServiceLookUp();
    void laterServiceLookUp();
};

void LookupBench::initTestCase()
{
    const LookupPaths installed;
    for (const QString &path :
            {installed.ieeeFolder + QStringLiteral("/oui.csv"), installed.services}) {
        if (!QFile::exists(path))
            QSKIP(qPrintable(path + QStringLiteral(" is not installed")));
    }
}

void LookupBench::firstVendorLookUp()
{
    VendorAnswer answer;
    QBENCHMARK
    {
        ReferenceLookup lookup;
        answer = lookup.vendorAnswer(QStringLiteral("00:00:0C:12:34:56"));
    }
    QCOMPARE(answer.source, QStringLiteral("IEEE registry (MA-L)"));
}

// As a window asks once the registries are read: answered before the call returns.
void LookupBench::laterVendorLookUp()
{
    ReferenceLookup lookup;
    lookup.vendorAnswer(QStringLiteral("00:00:0C"));
    VendorAnswer answer;
    QBENCHMARK
    {
        lookup.lookUpVendor(QStringLiteral("70-B3-D5-F2-F0-01"), this,
                [&answer](const VendorAnswer &a) { answer = a; });
    }
    QCOMPARE(answer.source, QStringLiteral("IEEE registry (MA-S)"));
}

void LookupBench::firstServiceLookUp()
{
    ServiceAnswer answer;
    QBENCHMARK
    {
        ReferenceLookup lookup;
        answer = lookup.serviceAnswer(QStringLiteral("8080/tcp"));
    }
    QCOMPARE(answer.services.size(), 1);
}

void LookupBench::laterServiceLookUp()
{
    ReferenceLookup lookup;
    lookup.serviceAnswer(QStringLiteral("22"));
    ServiceAnswer answer;
    QBENCHMARK
    {
        lookup.lookUpService(
                QStringLiteral("https"), this, [&answer](const ServiceAnswer &a) { answer = a; });
    }
    QVERIFY(!answer.services.isEmpty());
}

QTEST_GUILESS_MAIN(LookupBench)
#include "tst_lookupbench.moc"

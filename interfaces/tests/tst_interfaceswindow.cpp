#include "interfaces/interfaceswindow.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace corvane::interfaces;
using Target = InterfacesWindow::Target;

namespace {

// Three interfaces: the loopback, a network with both families, and one that is down.
QList<NetworkInterface> fixture()
{
    const auto at = [](const char *ip, int length) {
        return *interfaceAddress(QString::fromLatin1(ip), length);
    };
    NetworkInterface lo{u"lo"_qs, {}, true, true, {at("127.0.0.1", 8), at("::1", 128)}};
    NetworkInterface eth{u"eth0"_qs, u"02:00:00:00:00:01"_qs, true, false,
            {at("fe80::fc:ff:fe00:1%eth0", 64), at("192.0.2.2", 24), at("2001:db8::2", 64)}};
    NetworkInterface wlan{u"wlan0"_qs, u"02:00:00:00:00:02"_qs, false, false, {}};
    return {lo, eth, wlan};
}

struct Fill
{
    Target target;
    QString address;
};

struct Fixture
{
    corvane::testsupport::ToolHost host;
    QList<Fill> fills;
    InterfacesWindow *form = nullptr;
    QTableWidget *table = nullptr;

    Fixture()
    {
        host.opener.add(InterfacesWindow::formName, [this] {
            return new InterfacesWindow(
                    [this](Target t, const InterfaceAddress &a) {
                        fills << Fill{t, a.text()};
                    },
                    fixture);
        });
        form = qobject_cast<InterfacesWindow *>(host.opener.open(InterfacesWindow::formName));
        table = form->findChild<QTableWidget *>(QStringLiteral("InterfaceTable"));
    }
    QPushButton *button(const char *name) const
    {
        return form->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    int rowOf(const QString &address) const
    {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 2)->text() == address)
                return r;
        return -1;
    }
};

} // namespace

// The list of interfaces and what its keys and buttons fill.
class InterfacesWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void listsEveryAddressAndMarksLoopbackAndDown();
    void keysAndButtonsFillTheChosenTool();
    void resultsLeaveAsTheWindowShowsThem();
};

void InterfacesWindowTest::listsEveryAddressAndMarksLoopbackAndDown()
{
    Fixture f;
    QVERIFY(f.host.ready());
    QCOMPARE(f.table->rowCount(), 6);
    QCOMPARE(f.table->item(0, 1)->text(), u"loopback"_qs);
    QCOMPARE(f.table->item(5, 0)->text() + u' ' + f.table->item(5, 1)->text(), u"wlan0 down"_qs);
    QCOMPARE(f.table->item(f.rowOf(u"fe80::fc:ff:fe00:1/64"_qs), 3)->text(), u"fe80::/64"_qs);
    const QColor normal = f.table->item(f.rowOf(u"192.0.2.2/24"_qs), 0)->foreground().color();
    QVERIFY(f.table->item(0, 0)->foreground().color() != normal);
    QVERIFY(f.table->item(5, 0)->foreground().color() != normal);
    // The first address of an interface that is up is chosen at the start.
    QCOMPARE(f.table->currentRow(), f.rowOf(u"fe80::fc:ff:fe00:1/64"_qs));
    const QStringList faults = corvane::testsupport::layoutFaults(f.form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    corvane::testsupport::saveShot(f.form->frame(), u"interfaces"_qs);
}

void InterfacesWindowTest::keysAndButtonsFillTheChosenTool()
{
    Fixture f;
    QVERIFY(f.host.ready());
    f.table->setFocus();
    // IPv6: no Calculator, which takes IPv4 only.
    QVERIFY(!f.button("FillCalculator")->isEnabled());
    QTest::keyClick(f.table, Qt::Key_Return);
    QTest::keyClick(f.table, Qt::Key_Down);
    QVERIFY(f.button("FillCalculator")->isEnabled());
    QTest::mouseClick(f.button("FillCalculator"), Qt::LeftButton);
    QTest::keyClick(f.table, Qt::Key_Down);
    QTest::mouseClick(f.button("FillPlanner"), Qt::LeftButton);
    QCOMPARE(f.fills.size(), 3);
    QCOMPARE(int(f.fills[0].target), int(Target::Classless));
    QCOMPARE(f.fills[0].address, u"fe80::fc:ff:fe00:1/64"_qs);
    QCOMPARE(int(f.fills[1].target), int(Target::Calculator));
    QCOMPARE(f.fills[1].address, u"192.0.2.2/24"_qs);
    QCOMPARE(int(f.fills[2].target), int(Target::Planner));
    QCOMPARE(f.fills[2].address, u"2001:db8::2/64"_qs);
    // An interface without an address fills nothing.
    f.table->selectRow(5);
    QVERIFY(!f.button("FillClassless")->isEnabled());
    QTest::keyClick(f.table, Qt::Key_Enter);
    QCOMPARE(f.fills.size(), 3);
}

void InterfacesWindowTest::resultsLeaveAsTheWindowShowsThem()
{
    Fixture f;
    QVERIFY(f.form->hasResults());
    const auto table = f.form->resultsTable();
    QVERIFY(table);
    QCOMPARE(table->rows.size(), qsizetype(f.table->rowCount()));
    QCOMPARE(table->rows[1],
            (QStringList{u"lo"_qs, u"loopback"_qs, u"::1/128"_qs, u"::1/128"_qs, QString()}));
    const QStringList lines = f.form->resultsFileLines();
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0].indexOf(u"State"), lines[3].indexOf(u"up")); // aligned columns
    QVERIFY(lines[3].startsWith(u"eth0"));
    QVERIFY(f.form->resultsPrintLines().size() > lines.size());
}

QTEST_MAIN(InterfacesWindowTest)
#include "tst_interfaceswindow.moc"

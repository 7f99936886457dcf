// The Classless Calculator's generator row, driven by keys and mouse in a frame opened by the
// program's own tool opener: a new unique local /48 and a random private IPv4 network go into
// the input and show their results, with the help texts of the new result lines.
#include "classless/classlesswindow.h"
#include "common/helptext.h"
#include "testsupport/drive.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace corvane;
using namespace corvane::testsupport;

class ClasslessGeneratorsTest : public QObject
{
    Q_OBJECT
private slots:
    void uniqueLocalByKeyAndMouse();
    void privateNetworkOfTheChosenLength();
};

namespace {

struct Fixture
{
    ToolHost host;
    QWidget *window = nullptr;

    Fixture()
    {
        host.opener.add(
                QStringLiteral("ClasslessForm"), [] { return new classless::ClasslessWindow; });
        window = host.opener.open(QStringLiteral("ClasslessForm"));
    }
    QString text(const char *name) const
    {
        return control<QLineEdit>(window, QLatin1String(name))->text();
    }
};

} // namespace

void ClasslessGeneratorsTest::uniqueLocalByKeyAndMouse()
{
    Fixture f;
    QVERIFY(f.host.ready());
    auto *ula = control<QPushButton>(f.window, QStringLiteral("newUniqueLocal"));
    ula->setFocus();
    QTest::keyClick(ula, Qt::Key_Space);
    const QString first = f.text("prefixInput");
    QVERIFY2(first.startsWith(u"fd") && first.endsWith(u"/48"), qPrintable(u'[' + first + u']'));
    QCOMPARE(f.text("valueNetwork"), first);
    QCOMPARE(f.text("valueGlobalID").size(), 10);
    QVERIFY(f.text("valueFirstSubnets").startsWith(first.chopped(3) + u"/64"_qs));
    QTest::mouseClick(
            control<QPushButton>(f.window, QStringLiteral("newUniqueLocal")), Qt::LeftButton);
    QVERIFY(f.text("prefixInput") != first); // 40 new bits
    // The new lines carry their own help texts.
    QVERIFY(common::HelpText::of(control<QLineEdit>(f.window, QStringLiteral("valueGlobalID")))
                    .contains(u"RFC 4193"));
    QTest::qWait(20); // the layout settles
    saveShot(f.window->parentWidget(), QStringLiteral("classless-ula"));
    // The results scroll when they are more than the tab shows; nothing else may be out of place.
    QStringList faults = layoutFaults(f.window);
    faults.removeAll(u"resultsArea reaches out of qt_scrollarea_viewport"_qs);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void ClasslessGeneratorsTest::privateNetworkOfTheChosenLength()
{
    Fixture f;
    QVERIFY(f.host.ready());
    auto *length = control<QSpinBox>(f.window, QStringLiteral("privateLength"));
    length->setFocus();
    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("20"));
    QCOMPARE(length->value(), 20);
    QTest::mouseClick(
            control<QPushButton>(f.window, QStringLiteral("randomPrivate")), Qt::LeftButton);
    const QString network = f.text("prefixInput");
    QVERIFY2(network.endsWith(u"/20"), qPrintable(network));
    QVERIFY2(f.text("valueKind") == u"Private (RFC 1918)", qPrintable(f.text("valueKind")));
    QCOMPARE(f.text("valueNetwork"), network); // no host bits: the network itself
}

QTEST_MAIN(ClasslessGeneratorsTest)
#include "tst_classlessgenerators.moc"

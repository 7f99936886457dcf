// Save and Print driven through the program's real windows, as the toolbar plugs them in.
#include "app/commondialog.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "output/resultscommands.h"
#include "testsupport/program.h"
#include "testsupport/testsupport.h"

#include <QComboBox>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane::common;
using namespace corvane::output;
using namespace corvane::app;
using namespace corvane::testsupport;

namespace {

QStringList entries(QWidget *form)
{
    QStringList lines;
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

} // namespace

class OutputProgramTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*qApp); }
    void cleanup()
    {
        CommonDialog::setTestAnswer({});
        ResultsOutput::setTestPrinter({});
    }
    void saveVlsmResults();
    void printLongestSubnetterListing();
};

void OutputProgramTest::saveVlsmResults()
{
    Program program;
    QWidget *vlsm = program.open(QStringLiteral("SSCommand5"), QStringLiteral("Form10"));
    QVERIFY2(vlsm, "the toolbar opens no VLSM Assistant");
    type(vlsm, controlName(QStringLiteral("Text1"), 0), QStringLiteral("192"));
    type(vlsm, controlName(QStringLiteral("Text1"), 1), QStringLiteral("168"));
    type(vlsm, controlName(QStringLiteral("Text1"), 2), QStringLiteral("1"));
    click(vlsm, QStringLiteral("SSCommand1"));
    control<QComboBox>(vlsm, QStringLiteral("Combo1"))->setEditText(QStringLiteral("3"));
    click(vlsm, QStringLiteral("SSCommand1"));
    for (int i = 0; i < 3; ++i)
        type(vlsm, controlName(QStringLiteral("Text2"), i), i == 0 ? QStringLiteral("50") : QStringLiteral("20"));
    click(vlsm, QStringLiteral("SSCommand1"));
    const QStringList results = entries(vlsm);
    QVERIFY(results.contains(QStringLiteral("Subnet 3 lower address is 192.168.1.65")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vlsm.txt"));
    CommonDialog::setTestAnswer([&](CommonDialog::Kind, const QString &, const QString &) { return std::optional(path); });
    MessageRecorder rec;
    program.main.button(QStringLiteral("SSCommand8"))->click();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    // n + 11 lines, each ended by CR LF, so the split leaves one empty piece at the end.
    QCOMPARE(lines.size(), results.size() + 12);
    QCOMPARE(lines.mid(7, results.size()), results);
    QCOMPARE(lines.at(results.size() + 8), QStringLiteral("N.B. The VLSM details calculated are suggested figures only"));
}

void OutputProgramTest::printLongestSubnetterListing()
{
    Program program;
    QWidget *subnetter = program.open(QStringLiteral("SSCommand4"), QStringLiteral("Form5"));
    QVERIFY2(subnetter, "the toolbar opens no Subnetter");
    // Class A with 17 subnet bits: the longest listing the Subnetter makes.
    type(subnetter, controlName(QStringLiteral("Text1"), 0), QStringLiteral("10"));
    type(subnetter, QStringLiteral("Text2"), QStringLiteral("100000"));
    click(subnetter, QStringLiteral("SSCommand1"));
    click(subnetter, QStringLiteral("SSCommand4"));
    const QStringList listing = entries(subnetter);
    QCOMPARE(listing.size(), 1534);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
    ResultsOutput::setTestPrinter({[&](QPrinter &printer) {
                                       printer.setOutputFormat(QPrinter::PdfFormat);
                                       printer.setOutputFileName(pdf);
                                       return true;
                                   },
                                   {}});
    MessageRecorder rec;
    program.main.button(QStringLiteral("SSCommand9"))->click();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("Results Successfully Printed")});
    const QStringList expected = evenedLines(listing);
    const QStringList printed = pdfLines(pdf);
    QCOMPARE(printed.mid(printed.size() - expected.size()), expected);
    QCOMPARE(printed.first(), QStringLiteral("TCP/IP Corvane for Win95 V4.01"));
    QCOMPARE(printed.at(1), QStringLiteral("TCP/IP Network Address: 10.0.0.0"));
}

QTEST_MAIN(OutputProgramTest)
#include "tst_outputprogram.moc"

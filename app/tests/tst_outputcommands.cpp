#include "common/childform.h"
#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "common/resultssource.h"
#include "output/resultscommands.h"
#include "output/resultsfile.h"
#include "output/resultslayout.h"
#include "subnetter/subnetterlayout.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"
#include "vlsm/vlsmlayout.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::output;
using namespace corvane::testsupport;

namespace {

// A stand-in for the Subnetter window: results it offers as the window does.
class SubnetterFixture : public ChildForm, public ResultsSource
{
public:
    SubnetterFixture()
        : ChildForm(
                QStringLiteral("Form5"), QStringLiteral("TCP/IP Subnetter "), QSizeF(9060, 5265))
    {
    }

    // 192.168.1.0 with 2 subnets asked for, calculated; the range listed when `listed`.
    void calculate(bool listed)
    {
        results.octets = QStringList{"192", "168", "1", "0"};
        results.subnetsWanted = QStringLiteral("2");
        results.mask = QStringLiteral("255.255.255.192");
        results.addressClass = QStringLiteral("C");
        results.subnets = QStringLiteral("2");
        results.totalHosts = QStringLiteral("124");
        results.hostsPerSubnet = QStringLiteral("62");
        results.hostsWasted = QStringLiteral("132");
        if (listed)
            results.ranges = twoSubnets();
    }

    static QStringList twoSubnets()
    {
        return {QStringLiteral("Subnet 1 - Address Range => 192.168.1.65 to 192.168.1.126 - "
                               "Broadcast Address is => "
                               "192.168.1.127"),
                QStringLiteral("Subnet 2 - Address Range => 192.168.1.129 to 192.168.1.190 - "
                               "Broadcast Address is => "
                               "192.168.1.191")};
    }

    bool hasResults() const override { return !results.mask.isEmpty(); }
    QString resultsTitle() const override { return windowTitle(); }
    QStringList resultsFileLines() const override
    {
        return subnetter::SubnetterLayout::fileLines(results);
    }
    QList<PrintLine> resultsPrintLines() const override
    {
        return subnetter::SubnetterLayout::printLines(results);
    }
    Message nothingToPrint() const override { return ResultsLayout::nothingToPrint(); }
    std::optional<ResultsTable> resultsTable() const override { return table; }

    subnetter::SubnetterResults results;
    ResultsTable table;
};

// A stand-in for the VLSM Assistant: its results list.
class VlsmFixture : public ChildForm, public ResultsSource
{
public:
    VlsmFixture()
        : ChildForm(QStringLiteral("Form10"), QStringLiteral("TCP/IP Class C VLSM Assistant"),
                QSizeF(9405, 5190))
    {
    }

    void run() { lines = oneSegment(); }

    static QStringList oneSegment()
    {
        return {QString(), QStringLiteral("Number of segments chosen is 1"), QString(),
                QStringLiteral("Segment 1 has 62 hosts"), QString(),
                QStringLiteral("Subnet 1 lower address is 192.168.1.129"),
                QStringLiteral("Subnet 1 upper address is 192.168.1.190"),
                QStringLiteral("Subnet mask for segment 1 is 255.255.255.192"), QString()};
    }

    bool hasResults() const override { return !lines.isEmpty(); }
    QString resultsTitle() const override { return windowTitle(); }
    QStringList resultsFileLines() const override { return vlsm::VlsmLayout::fileLines(lines); }
    QList<PrintLine> resultsPrintLines() const override
    {
        return vlsm::VlsmLayout::printLines(lines);
    }
    Message nothingToPrint() const override { return ResultsLayout::nothingToWrite(); }

    QStringList lines;
};

// Any other tool window: no results to offer, whatever it shows.
class OtherFixture : public ChildForm
{
public:
    OtherFixture(const QString &name, const QString &nameInMessages)
        : ChildForm(name, name, QSizeF(3000, 2000))
        , m_nameInMessages(nameInMessages)
    {
    }
    QString nameInMessages() const override { return m_nameInMessages; }

private:
    QString m_nameInMessages;
};

// The other windows' form names and the names they give themselves in messages, if any.
const QList<std::pair<QString, QString>> otherWindows{
        {QStringLiteral("Form1"), QStringLiteral("Bin/Dec/Hex calculator")},
        {QStringLiteral("Form2"), QString()},
        {QStringLiteral("Form3"), QStringLiteral("Mac Converter")},
        {QStringLiteral("Form6"), QStringLiteral("TCP/IP Calculator")},
        {QStringLiteral("Form9"), QStringLiteral("Common Lists")},
        {QStringLiteral("Form11"), QString()},
};

// A main window's client area with the fixtures, and the two commands as the program runs them:
// on the active child window, with the main window's common dialog.
struct Shell
{
    Shell()
    {
        host.opener.add(QStringLiteral("Form5"), [] { return new SubnetterFixture; });
        host.opener.add(QStringLiteral("Form10"), [] { return new VlsmFixture; });
        for (const auto &[form, name] : otherWindows)
            host.opener.add(form, [=] { return new OtherFixture(form, name); });
    }
    SubnetterFixture *subnetter()
    {
        return static_cast<SubnetterFixture *>(host.opener.open(QStringLiteral("Form5")));
    }
    VlsmFixture *vlsm()
    {
        return static_cast<VlsmFixture *>(host.opener.open(QStringLiteral("Form10")));
    }
    QString activeFormName() const
    {
        return host.active() ? host.active()->objectName() : QString();
    }
    void clickSave() { ResultsOutput::save(host.active(), dialog); }
    void clickPrint() { ResultsOutput::print(host.active(), &host.area); }
    void clickExportCsv() { ResultsOutput::exportCsv(host.active(), dialog); }
    void clickExportPdf() { ResultsOutput::exportPdf(host.active(), dialog); }
    void clickPrintPreview() { ResultsOutput::printPreview(host.active(), &host.area); }

    testsupport::ToolHost host;
    CommonDialog dialog{&host.area};
};

// The save dialog answered by the test: what it was shown with, and the answer it gives.
struct SaveDialog
{
    SaveDialog()
    {
        CommonDialog::setTestAnswer([this](CommonDialog::Kind kind, const QString &filter,
                                            const QString &start) {
            shown.append(QStringList{kind == CommonDialog::Kind::Save ? QStringLiteral("save")
                                                                      : QStringLiteral("open"),
                    filter, start});
            return answer;
        });
    }
    ~SaveDialog() { CommonDialog::setTestAnswer({}); }

    std::optional<QString> answer;
    QList<QStringList> shown;
};

// The print dialog answered by the test: PDF output into `folder`, one file per copy, without
// margins unless asked, and a record of the busy pointer at every job.
struct PrintDialog
{
    explicit PrintDialog(const QString &folder, int copies = 1, bool accept = true)
    {
        ResultsOutput::setTestPrinter({[=, this](QPrinter &printer) {
                                           ++shown;
                                           printer.setOutputFormat(QPrinter::PdfFormat);
                                           printer.setPageSize(pageSize);
                                           printer.setPageMargins(margins, QPageLayout::Millimeter);
                                           printer.setCopyCount(copies);
                                           return accept;
                                       },
                [=, this](QPrinter &printer, int copy) {
                    busy.append(QApplication::overrideCursor()
                            && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
                    printer.setOutputFileName(
                            QDir(folder).filePath(QStringLiteral("copy%1.pdf").arg(copy + 1)));
                }});
    }
    ~PrintDialog() { ResultsOutput::setTestPrinter({}); }

    QPageSize pageSize{QPageSize::A4};
    QMarginsF margins;
    int shown = 0;
    QList<bool> busy;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The words of a PDF with their boxes, in points from the top-left corner of their page.
struct Word
{
    QString text;
    int page;
    double xMin, yMin, xMax, yMax;
};

QList<Word> printedWords(const QString &pdf)
{
    QList<Word> words;
    static const QRegularExpression pattern(QStringLiteral(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    int page = -1;
    auto it = pattern.globalMatch(pdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        words.append(Word{m.captured(5), page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

const Word *findWord(const QList<Word> &words, const QString &text)
{
    for (const Word &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Keeps a copy of a printout in the folder named by CORVANE_SHOTS, when it is set, to look at.
void keepPrintout(const QString &pdf, const QString &name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QFile::remove(target);
    QFile::copy(pdf, target);
}

constexpr double pointsPerTwip = 72.0 / 1440.0;
constexpr double topPoints = 567 * pointsPerTwip; // the first line's start, 1 cm down
constexpr double mm = 72 / 25.4;
constexpr double leastMargin = 15 * mm; // every printed page's least margin

} // namespace

class OutputCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void otherWindowsDoNotSupport_data();
    void otherWindowsDoNotSupport();
    void noChildWindowDoesNothing();
    void saveSubnetter_data();
    void saveSubnetter();
    void saveVlsmFromMenuRemembersName();
    void saveWithoutResults_data();
    void saveWithoutResults();
    void saveCancelled();
    void saveIntoUnwritableFolder();
    void printSubnetter();
    void printVlsm();
    void printCopiesAreJobs();
    void printWithoutResults_data();
    void printWithoutResults();
    void printCancelled();
    void printLongListingOnPages();
    void printNarrowPageKeepsLinesWhole();
    void printFailureIsReported();
    void exportCsv();
    void exportCsvWithoutTable();
    void exportCsvWithoutResults();
    void exportPdf();
    void printPreview();
};

void OutputCommandsTest::initTestCase()
{
    applyApplicationLook(*qApp);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
            "pdftotext (Debian's poppler-utils) reads the printouts back");
}

// A window without results to offer says so, under the name it gives itself.
void OutputCommandsTest::otherWindowsDoNotSupport_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    for (const auto &[form, name] : otherWindows)
        QTest::newRow(qPrintable(form))
                << form << (name.isEmpty() ? QStringLiteral("current active window") : name);
}

void OutputCommandsTest::otherWindowsDoNotSupport()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    Shell shell;
    shell.vlsm()->run(); // results elsewhere do not count
    shell.host.opener.open(form);
    QCOMPARE(shell.activeFormName(), form);
    QTemporaryDir dir;
    SaveDialog save;
    save.answer = dir.filePath(QStringLiteral("x.txt"));
    PrintDialog print(dir.path());
    MessageRecorder rec;

    shell.clickSave();
    shell.clickPrint();
    shell.clickExportCsv();
    shell.clickExportPdf();
    shell.clickPrintPreview();
    const auto unsupported = [&name](const char *option) {
        return Message{QStringLiteral("The %1 does not support the %2 option")
                               .arg(name, QLatin1String(option)),
                Message::Plain, QString()};
    };
    QCOMPARE(rec.messages,
            (QList<Message>{unsupported("Save"), unsupported("Print"), unsupported("Save"),
                    unsupported("Print"), unsupported("Print")}));
    QCOMPARE(save.shown.size(), 0);
    QCOMPARE(print.shown, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void OutputCommandsTest::noChildWindowDoesNothing()
{
    Shell shell;
    shell.subnetter()->calculate(true);
    shell.host.area.closeAllSubWindows();
    QCOMPARE(shell.activeFormName(), QString());
    QTemporaryDir dir;
    SaveDialog save;
    save.answer = dir.filePath(QStringLiteral("x.txt"));
    PrintDialog print(dir.path());
    MessageRecorder rec;
    shell.clickSave();
    shell.clickPrint();
    QCOMPARE(rec.messages.size(), 0);
    QCOMPARE(save.shown.size(), 0);
    QCOMPARE(print.shown, 0);
}

void OutputCommandsTest::saveSubnetter_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QByteArray>("tail");
    const QByteArray ranges =
            "Subnet 1 - Address Range => 192.168.1.65 to 192.168.1.126 - Broadcast Address is => "
            "192.168.1.127\r\n"
            "Subnet 2 - Address Range => 192.168.1.129 to 192.168.1.190 - Broadcast Address is => "
            "192.168.1.191\r\n";
    QTest::newRow("listed") << true << QString() << ranges;
    QTest::newRow("not listed") << false << QString() << QByteArray();
    QTest::newRow("both counts") << true << QStringLiteral("40") << ranges;
}

void OutputCommandsTest::saveSubnetter()
{
    QFETCH(bool, listed);
    QFETCH(QString, hosts);
    QFETCH(QByteArray, tail);
    Shell shell;
    SubnetterFixture *form = shell.subnetter();
    form->calculate(listed);
    form->results.hostsWanted = hosts;
    QTemporaryDir dir;
    // The name is used as typed: no extension is added.
    const QString path = dir.filePath(QStringLiteral("plan"));
    SaveDialog save;
    save.answer = path;
    MessageRecorder rec;

    shell.clickSave();
    QCOMPARE(save.shown,
            (QList<QStringList>{
                    {QStringLiteral("save"), QStringLiteral("Text Files (*.txt)"), QString()}}));
    QCOMPARE(rec.messages,
            (QList<Message>{{QStringLiteral("File Successfully Written"), 64,
                    QStringLiteral("Print OK")}}));
    QCOMPARE(readAll(path),
            QByteArray("TCP/IP Corvane for Win95 V4.01\r\n"
                       "\r\n"
                       "\r\n"
                       "TCP/IP Network Address: 192.168.1.0\r\n"
                       "Number of Subnets Selected: 2\r\n"
                       "\r\n"
                       "Based on the above input, the program has calculated the best fit\r\n"
                       "Subnet Mask as detailed below.\r\n"
                       "\r\n"
                       "Results of Subnet Calculation\r\n"
                       "\r\n"
                       "Subnet Mask Required: 255.255.255.192\r\n"
                       "Class of Address: C\r\n"
                       "Total Number of Hosts available: 124\r\n"
                       "Total Number of Subnets available: 2\r\n"
                       "Number of Hosts per Subnet: 62\r\n"
                       "Number of Hosts Wasted: 132\r\n"
                       "\r\n"
                       "Subnet Range for calculated subnet mask is as follows:\r\n"
                       "\r\n")
                    + tail);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan")});
}

void OutputCommandsTest::saveVlsmFromMenuRemembersName()
{
    Shell shell;
    shell.vlsm()->run();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vlsm.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4000, 'x'));
    old.close();
    SaveDialog save;
    save.answer = path;
    MessageRecorder rec;

    // An existing file is replaced.
    shell.clickSave();
    QCOMPARE(rec.lastText(), QStringLiteral("File Successfully Written"));
    QCOMPARE(readAll(path),
            QByteArray(
                    "TCP/IP Corvane for Win95 V4.01\r\n\r\nResults of Class C VLSM "
                    "Assistant\r\n\r\n"
                    "Suggested VLSM for the following subnets entered are:\r\n\r\n\r\n"
                    "\r\nNumber of segments chosen is 1\r\n\r\nSegment 1 has 62 hosts\r\n\r\n"
                    "Subnet 1 lower address is 192.168.1.129\r\n"
                    "Subnet 1 upper address is 192.168.1.190\r\n"
                    "Subnet mask for segment 1 is 255.255.255.192\r\n\r\n"
                    "\r\nN.B. The VLSM details calculated are suggested figures only\r\n\r\n\r\n"));

    // The dialog starts with the name it returned last, whoever asked for it.
    shell.dialog.setFileName(QStringLiteral("/elsewhere/browser"));
    save.answer = std::nullopt;
    shell.clickSave();
    QCOMPARE(save.shown.size(), 2);
    QCOMPARE(save.shown.at(0).at(2), QString());
    QCOMPARE(save.shown.at(1).at(2), QStringLiteral("/elsewhere/browser"));
}

void OutputCommandsTest::saveWithoutResults_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("Subnetter") << QStringLiteral("Form5");
    QTest::newRow("VLSM") << QStringLiteral("Form10");
}

void OutputCommandsTest::saveWithoutResults()
{
    QFETCH(QString, form);
    Shell shell;
    SubnetterFixture *subnetter = shell.subnetter();
    subnetter->calculate(true);
    subnetter->results.mask.clear(); // typing cleared the mask: nothing is calculated
    shell.host.opener.open(form);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep");
    old.close();
    SaveDialog save;
    save.answer = path;
    MessageRecorder rec;

    shell.clickSave();
    QCOMPARE(save.shown.size(), 1); // the dialog comes first
    QCOMPARE(rec.messages,
            (QList<Message>{{QStringLiteral("Nothing to Write"), 64, QStringLiteral("Oops")}}));
    QCOMPARE(readAll(path), QByteArray("keep"));
    save.answer = dir.filePath(QStringLiteral("new.txt"));
    shell.clickSave();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
}

void OutputCommandsTest::saveCancelled()
{
    Shell shell;
    shell.subnetter()->calculate(true);
    SaveDialog save; // answers Cancel
    MessageRecorder rec;
    shell.clickSave();
    QCOMPARE(save.shown.size(), 1);
    QCOMPARE(rec.messages.size(), 0);
    QCOMPARE(shell.dialog.fileName(), QString());
}

void OutputCommandsTest::saveIntoUnwritableFolder()
{
    Shell shell;
    shell.subnetter()->calculate(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone/plan.txt"));
    SaveDialog save;
    save.answer = path;
    MessageRecorder rec;
    shell.clickSave();
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.at(0).text,
            QStringLiteral("The results could not be written to the file\r\n") + path
                    + QStringLiteral("\r\nThe folder ") + dir.filePath(QStringLiteral("gone"))
                    + QStringLiteral(" does not exist."));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
}

void OutputCommandsTest::printSubnetter()
{
    Shell shell;
    SubnetterFixture *form = shell.subnetter();
    form->calculate(true);
    form->results.hostsWanted = QStringLiteral("40");
    QTemporaryDir dir;
    PrintDialog print(dir.path());
    MessageRecorder rec;

    shell.clickPrint();
    QCOMPARE(print.shown, 1);
    QCOMPARE(rec.messages,
            (QList<Message>{{QStringLiteral("Results Successfully Printed"), 64,
                    QStringLiteral("Print OK")}}));
    QCOMPARE(print.busy, QList<bool>{true});
    QVERIFY(!QApplication::overrideCursor());
    const QString pdf = dir.filePath(QStringLiteral("copy1.pdf"));
    keepPrintout(pdf, QStringLiteral("subnetter"));
    QCOMPARE(pdfBodyLines(pdf),
            evenedLines(QStringList{
                                QStringLiteral("TCP/IP Corvane for Win95 V4.01"),
                                QStringLiteral("TCP/IP Network Address: 192.168.1.0"),
                                QStringLiteral("Number of Subnets Selected: 2"),
                                QStringLiteral("Results of Subnet Calculation"),
                                QStringLiteral("Subnet Mask Required: 255.255.255.192"),
                                QStringLiteral("Class of Address: C"),
                                QStringLiteral("Total # Hosts available: 124"),
                                QStringLiteral("Total Number of Subnets available: 2"),
                                QStringLiteral("# Hosts per Subnet: 62"),
                                QStringLiteral("# Hosts Wasted: 132"),
                                QStringLiteral(
                                        "Subnet Range for calculated subnet mask is as follows:"),
                        }
                    + SubnetterFixture::twoSubnets()));

    // The title starts 1 cm below the top margin (widened to 15 mm) at the left one; 12, 10 and 8
    // points show in the heights of the words.
    const QList<Word> words = printedWords(pdf);
    const Word *title = findWord(words, QStringLiteral("Win95"));
    const Word *address = findWord(words, QStringLiteral("Address:"));
    const Word *range = findWord(words, QStringLiteral("Broadcast"));
    QVERIFY(title && address && range);
    QVERIFY2(qAbs(title->yMin - (leastMargin + topPoints)) < 2,
            qPrintable(QString::number(title->yMin)));
    const auto lineStart = std::find_if(words.cbegin(), words.cend(),
            [&](const Word &w) { return qAbs(w.yMin - title->yMin) < 1; });
    QVERIFY2(qAbs(lineStart->xMin - leastMargin) < 2, qPrintable(QString::number(lineStart->xMin)));
    const double ten = address->yMax - address->yMin;
    QCOMPARE(qRound(10 * (title->yMax - title->yMin) / ten), 12);
    QCOMPARE(qRound(10 * (range->yMax - range->yMin) / ten), 8);
    // Bold for the title, italic for the two headings.
    const QString fonts = [&] {
        QProcess p;
        p.start(QStringLiteral("pdffonts"), {pdf});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }();
    QVERIFY2(fonts.contains(QLatin1String("Bold")) && fonts.contains(QLatin1String("Italic")),
            qPrintable(fonts));
}

void OutputCommandsTest::printVlsm()
{
    Shell shell;
    shell.vlsm()->run();
    QTemporaryDir dir;
    PrintDialog print(dir.path());
    MessageRecorder rec;

    shell.clickPrint();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("Results Successfully Printed")});
    const QString pdf = dir.filePath(QStringLiteral("copy1.pdf"));
    keepPrintout(pdf, QStringLiteral("vlsm"));
    QCOMPARE(pdfBodyLines(pdf),
            evenedLines(QStringList{QStringLiteral("TCP/IP Corvane for Win95 V4.01"),
                                QStringLiteral("Results of Class C VLSM Assistant are:")}
                    + VlsmFixture::oneSegment()));

    // The empty lines are printed too: the list's own first empty line and the one under the
    // heading stand between the heading and "Number of segments ...", two lines apart from the
    // lower address to the next line in the list.
    const QList<Word> words = printedWords(pdf);
    const Word *heading = findWord(words, QStringLiteral("Results"));
    const Word *number = findWord(words, QStringLiteral("Number"));
    const Word *lower = findWord(words, QStringLiteral("lower"));
    const Word *upper = findWord(words, QStringLiteral("upper"));
    QVERIFY(heading && number && lower && upper);
    const double line = upper->yMin - lower->yMin;
    QVERIFY(line > 5);
    QCOMPARE(qRound((number->yMin - heading->yMin) / line), 3);
}

void OutputCommandsTest::printCopiesAreJobs()
{
    Shell shell;
    shell.subnetter()->calculate(true);
    QTemporaryDir dir;
    PrintDialog print(dir.path(), 3);
    MessageRecorder rec;

    shell.clickPrint();
    QCOMPARE(print.shown, 1);
    QCOMPARE(rec.texts(), QStringList(3, QStringLiteral("Results Successfully Printed")));
    QCOMPARE(print.busy, QList<bool>(3, true));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("copy1.pdf"), QStringLiteral("copy2.pdf"),
                    QStringLiteral("copy3.pdf")}));
    const QStringList first = pdfBodyLines(dir.filePath(QStringLiteral("copy1.pdf")));
    QCOMPARE(first.size(), 13);
    for (const char *copy : {"copy2.pdf", "copy3.pdf"})
        QCOMPARE(pdfBodyLines(dir.filePath(QString::fromLatin1(copy))), first);
}

void OutputCommandsTest::printWithoutResults_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("message");
    QTest::newRow("Subnetter") << QStringLiteral("Form5") << QStringLiteral("Nothing to Print");
    QTest::newRow("VLSM") << QStringLiteral("Form10") << QStringLiteral("Nothing to Write");
}

void OutputCommandsTest::printWithoutResults()
{
    QFETCH(QString, form);
    QFETCH(QString, message);
    Shell shell;
    shell.host.opener.open(form);
    QTemporaryDir dir;
    PrintDialog print(dir.path(), 2);
    MessageRecorder rec;

    shell.clickPrint();
    QCOMPARE(print.shown, 1);
    QCOMPARE(rec.messages, QList<Message>(2, Message{message, 64, QStringLiteral("Oops")}));
    QCOMPARE(print.busy, QList<bool>());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void OutputCommandsTest::printCancelled()
{
    Shell shell;
    shell.subnetter()->calculate(true);
    QTemporaryDir dir;
    PrintDialog print(dir.path(), 1, false);
    MessageRecorder rec;
    shell.clickPrint();
    QCOMPARE(print.shown, 1);
    QCOMPARE(rec.messages.size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void OutputCommandsTest::printLongListingOnPages()
{
    Shell shell;
    SubnetterFixture *form = shell.subnetter();
    form->calculate(false);
    // As long as the longest listing (class A, 17 subnet bits): header, 1528 lines, footer.
    QStringList listing{QStringLiteral("This subnet mask can generate a big list"),
            QStringLiteral("The start of the list is generated,..BUT"),
            QStringLiteral("it is NOT COMPLETE"), QString()};
    for (int k = 1; k <= 1528; ++k)
        listing.append(QStringLiteral(
                "Subnet %1 - Address Range => 10.%2.%3.1 to 10.%2.%3.126 - Broadcast Address is => "
                "10.%2.%3.127")
                               .arg(k)
                               .arg(k / 510)
                               .arg(k % 255));
    listing << QString()
            << QStringLiteral("Phew,..That was hard work,..I'll stop here now thanks!!!");
    QCOMPARE(listing.size(), 1534);
    form->results.ranges = listing;
    QTemporaryDir dir;
    PrintDialog print(dir.path());
    print.margins = QMarginsF(10, 15, 10, 15);
    MessageRecorder rec;

    shell.clickPrint();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("Results Successfully Printed")});
    const QString pdf = dir.filePath(QStringLiteral("copy1.pdf"));
    keepPrintout(pdf, QStringLiteral("long-listing"));
    const QStringList printed = pdfBodyLines(pdf);
    QCOMPARE(printed.mid(printed.size() - (listing.size() - 2)), evenedLines(listing));

    // Every page has the heading on its first line and its number on its last.
    const QList<QStringList> pages = pdfPages(pdf);
    QVERIFY(pages.size() >= 10);
    for (int page = 0; page < pages.size(); ++page) {
        QVERIFY2(pages[page].first().startsWith(
                         QStringLiteral("TCP/IP Corvane V4.01 - TCP/IP Subnetter - ")),
                qPrintable(pages[page].first()));
        QCOMPARE(pages[page].last(),
                QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size()));
    }

    // The lines of every page start 1 cm below the top margin and keep 1 cm above the bottom one;
    // the heading and the page number stand in those bands, and the left and right margins of
    // 10 mm are widened to 15 mm.
    const QList<Word> words = printedWords(pdf);
    const double pageHeight = 297 * mm;
    QCOMPARE(words.last().page + 1, pages.size());
    QList<double> pageTops(pages.size(), 1e9);
    for (const Word &w : words) {
        QVERIFY2(w.xMin >= leastMargin - 0.5 && w.xMax <= 210 * mm - leastMargin + 0.5,
                qPrintable(w.text));
        QVERIFY2(w.yMin >= leastMargin - 0.5 && w.yMax <= pageHeight - leastMargin + 0.5,
                qPrintable(w.text));
        const bool heading = w.yMax <= leastMargin + topPoints;
        const bool footer = w.yMin >= pageHeight - leastMargin - topPoints;
        if (!heading && !footer) {
            pageTops[w.page] = qMin(pageTops[w.page], w.yMin);
            QVERIFY2(w.yMax <= pageHeight - leastMargin - topPoints + 1, qPrintable(w.text));
        }
    }
    for (int page = 0; page < pageTops.size(); ++page)
        QVERIFY2(qAbs(pageTops[page] - (leastMargin + topPoints)) < 2,
                qPrintable(QStringLiteral("page %1 top %2").arg(page).arg(pageTops[page])));
}

void OutputCommandsTest::printNarrowPageKeepsLinesWhole()
{
    Shell shell;
    shell.subnetter()->calculate(true);
    QTemporaryDir dir;
    PrintDialog print(dir.path());
    print.pageSize = QPageSize(QSizeF(60, 120), QPageSize::Millimeter);
    MessageRecorder rec;

    shell.clickPrint();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("Results Successfully Printed")});
    // A range line goes on over the next lines: every word is printed, in order, inside the page.
    const QList<Word> words = printedWords(dir.filePath(QStringLiteral("copy1.pdf")));
    QStringList printed;
    for (const Word &w : words) {
        printed.append(w.text);
        QVERIFY2(w.xMax <= 60 * 72 / 25.4 + 0.5, qPrintable(w.text));
    }
    const QString all = printed.join(QLatin1Char(' '));
    // (the word list writes ">" as "&gt;")
    const QString ranges =
            SubnetterFixture::twoSubnets().join(QLatin1Char(' ')).simplified().toHtmlEscaped();
    QVERIFY2(all.endsWith(ranges + QStringLiteral(" Page 3 of 3")), qPrintable(all));
}

void OutputCommandsTest::printFailureIsReported()
{
    Shell shell;
    shell.subnetter()->calculate(true);
    QTemporaryDir dir;
    PrintDialog print(dir.filePath(QStringLiteral("gone")), 2);
    MessageRecorder rec;

    shell.clickPrint();
    // The copies are tried once more, then the user learns what failed, and nothing is confirmed.
    QCOMPARE(print.busy, (QList<bool>{true, true}));
    QCOMPARE(rec.texts(),
            QStringList{QStringLiteral(
                                "The results could not be printed.\r\nPrinting could not start on "
                                "the file ")
                    + dir.filePath(QStringLiteral("gone/copy1.pdf")) + QLatin1Char('.')});
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The table as RFC 4180 has it, in UTF-8 with LF line ends, into the chosen file; the dialog
// offers CSV files and starts from the remembered name made a .csv one.
void OutputCommandsTest::exportCsv()
{
    Shell shell;
    SubnetterFixture *form = shell.subnetter();
    form->calculate(true);
    form->table = {{QStringLiteral("subnet"), QStringLiteral("note")},
            {{QStringLiteral("1"), QStringLiteral("plain")},
                    {QStringLiteral("2"), QStringLiteral("a \"quoted\", comma")},
                    {QStringLiteral("3"), QStringLiteral("Zürich\nline")}}};
    QTemporaryDir dir;
    shell.dialog.setFileName(dir.filePath(QStringLiteral("plan.txt")));
    SaveDialog save;
    save.answer = dir.filePath(QStringLiteral("plan.csv"));
    MessageRecorder rec;

    shell.clickExportCsv();
    QCOMPARE(save.shown,
            (QList<QStringList>{{QStringLiteral("save"), QStringLiteral("CSV Files (*.csv)"),
                    dir.filePath(QStringLiteral("plan.csv"))}}));
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});
    QCOMPARE(readAll(*save.answer),
            QByteArray("subnet,note\n1,plain\n2,\"a \"\"quoted\"\", comma\"\n"
                       "3,\"Z\xc3\xbcrich\nline\"\n"));
    QCOMPARE(shell.dialog.fileName(), *save.answer);

    // A folder that is not there: the failure of Save, and no file.
    save.answer = dir.filePath(QStringLiteral("gone/plan.csv"));
    shell.clickExportCsv();
    QCOMPARE(rec.lastText(),
            ResultsFile::writeFailed(*save.answer,
                    QStringLiteral("The folder ") + dir.filePath(QStringLiteral("gone"))
                            + QStringLiteral(" does not exist."))
                    .text);
}

// A window whose results are text only cannot export a table; it says so as Save does for the
// windows without results, and no dialog comes up.
void OutputCommandsTest::exportCsvWithoutTable()
{
    Shell shell;
    shell.vlsm()->run();
    SaveDialog save;
    MessageRecorder rec;
    shell.clickExportCsv();
    QCOMPARE(rec.messages,
            QList<Message>{ResultsLayout::unsupported(QString(), ResultsLayout::Command::Save)});
    QCOMPARE(save.shown.size(), 0);
}

// Without results, "Nothing to Write" and an earlier file of that name stays as it was.
void OutputCommandsTest::exportCsvWithoutResults()
{
    Shell shell;
    shell.subnetter();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.csv"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("kept\n") == 5);
    earlier.close();
    SaveDialog save;
    save.answer = path;
    MessageRecorder rec;
    shell.clickExportCsv();
    QCOMPARE(rec.messages, QList<Message>{ResultsLayout::nothingToWrite()});
    QCOMPARE(readAll(path), QByteArray("kept\n"));
}

// The printout's pages in a PDF file, with no print dialog: the lines, and on every page the
// heading with the window's title and today's date and the page number, on the locale's paper.
void OutputCommandsTest::exportPdf()
{
    Shell shell;
    shell.subnetter()->calculate(true);
    QTemporaryDir dir;
    PrintDialog print(dir.path());
    SaveDialog save;
    save.answer = dir.filePath(QStringLiteral("plan.pdf"));
    MessageRecorder rec;

    shell.clickExportPdf();
    QCOMPARE(print.shown, 0);
    QCOMPARE(save.shown.size(), 1);
    QCOMPARE(save.shown.at(0).at(1), QStringLiteral("PDF Files (*.pdf)"));
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});
    keepPrintout(*save.answer, QStringLiteral("export"));
    const QList<QStringList> pages = pdfPages(*save.answer);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].first(),
            QStringLiteral("TCP/IP Corvane V4.01 - TCP/IP Subnetter - ")
                    + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    QCOMPARE(pages[0].last(), QStringLiteral("Page 1 of 1"));
    QStringList printLines;
    for (const PrintLine &line : shell.subnetter()->resultsPrintLines())
        printLines.append(line.text);
    QCOMPARE(pdfBodyLines(*save.answer), evenedLines(printLines));
    const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"))
                    .match(pdfToText({QStringLiteral("-bbox"), *save.answer, QStringLiteral("-")}));
    QVERIFY(page.hasMatch());
    const QSizeF paper = ResultsLayout::usesLetterPaper(QLocale::system()) ? QSizeF(612, 792)
                                                                           : QSizeF(595.3, 841.9);
    QVERIFY2(qAbs(page.captured(1).toDouble() - paper.width()) < 1
                    && qAbs(page.captured(2).toDouble() - paper.height()) < 1,
            qPrintable(page.captured(0)));

    // Without results the window's own message, and the file stays as it was.
    const QByteArray written = readAll(*save.answer);
    shell.subnetter()->results = {};
    shell.clickExportPdf();
    QCOMPARE(rec.lastText(), QStringLiteral("Nothing to Print"));
    QCOMPARE(readAll(*save.answer), written);
}

// The preview shows the pages of the printout; without results it does not come up.
void OutputCommandsTest::printPreview()
{
    Shell shell;
    SubnetterFixture *form = shell.subnetter();
    form->calculate(false);
    for (int k = 1; k <= 300; ++k)
        form->results.ranges.append(QStringLiteral("Subnet %1").arg(k));
    QTemporaryDir dir;
    PrintDialog print(dir.path());
    MessageRecorder rec;
    int previewPages = -1;
    QString title;
    QTimer look;
    look.setSingleShot(true);
    look.callOnTimeout([&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        title = preview->windowTitle();
        QTRY_VERIFY(preview->findChild<QPrintPreviewWidget *>()->pageCount() > 0);
        previewPages = preview->findChild<QPrintPreviewWidget *>()->pageCount();
        saveShot(preview, QStringLiteral("print-preview"));
        preview->reject();
    });
    look.start(0);
    shell.clickPrintPreview();
    QCOMPARE(title, QStringLiteral("Print Preview - TCP/IP Subnetter"));
    QCOMPARE(print.shown, 0);
    QVERIFY(rec.messages.isEmpty());

    // The very pages that Print prints.
    shell.clickPrint();
    QCOMPARE(previewPages, pdfPages(dir.filePath(QStringLiteral("copy1.pdf"))).size());
    QVERIFY(previewPages > 1);

    form->results = {};
    bool shown = false;
    QTimer guard;
    guard.setSingleShot(true);
    guard.callOnTimeout([&] {
        if (auto *preview =
                        qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
            shown = true;
            preview->reject();
        }
    });
    guard.start(0);
    shell.clickPrintPreview();
    QCoreApplication::processEvents();
    QVERIFY(!shown);
    QCOMPARE(rec.lastText(), QStringLiteral("Nothing to Print"));
}

QTEST_MAIN(OutputCommandsTest)
#include "tst_outputcommands.moc"

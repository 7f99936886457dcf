#include "output/csv.h"
#include "output/resultsfile.h"
#include "output/resultslayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane::common;
using namespace corvane::output;

using namespace ResultsLayout;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class OutputLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void latin1AndCrLf();
    void paginate_data();
    void paginate();
    void fitColumns_data();
    void fitColumns();
    void unsupportedWindows_data();
    void unsupportedWindows();
    void saveWritesAndReplaces();
    void saveNothingLeavesFileAlone();
    void saveRetriesOnceFromTheStart();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void csvFields_data();
    void csvFields();
    void csvDocument();
    void csvPieces_data();
    void csvPieces();
    void pageFrame();
    void paperByLocale_data();
    void paperByLocale();
};

void OutputLogicTest::latin1AndCrLf()
{
    QCOMPARE(fileBytes({QStringLiteral("Caf\u00e9"), QString()}), QByteArray("Caf\xe9\r\n\r\n"));
    QCOMPARE(fileBytes({}), QByteArray());
}

void OutputLogicTest::paginate_data()
{
    QTest::addColumn<QList<double>>("heights");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<QList<Placement>>("expected");

    QTest::newRow("one page") << QList<double>{10, 10} << 100.0
                              << QList<Placement>{{0, 20}, {0, 30}};
    // A line ending exactly at the bottom still fits; the next one starts page 2 at the top.
    QTest::newRow("exact fit") << QList<double>{40, 40, 40} << 100.0
                               << QList<Placement>{{0, 20}, {0, 60}, {1, 20}};
    QTest::newRow("three pages") << QList<double>{30, 30, 30, 30, 30} << 80.0
                                 << QList<Placement>{{0, 20}, {0, 50}, {1, 20}, {1, 50}, {2, 20}};
    // A line taller than a page gets a page of its own rather than being lost.
    QTest::newRow("too tall") << QList<double>{10, 500, 10} << 100.0
                              << QList<Placement>{{0, 20}, {1, 20}, {2, 20}};
    QTest::newRow("none") << QList<double>{} << 100.0 << QList<Placement>{};
}

void OutputLogicTest::paginate()
{
    QFETCH(QList<double>, heights);
    QFETCH(double, bottom);
    QFETCH(QList<Placement>, expected);
    QCOMPARE(ResultsLayout::paginate(heights, 20, bottom), expected);
}

void OutputLogicTest::fitColumns_data()
{
    QTest::addColumn<QList<double>>("needed");
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<double>>("expected");

    QTest::newRow("all fit") << QList<double>{10, 30, 20} << 60.0 << QList<double>{10, 30, 20};
    // The narrow ones keep theirs; the two wide ones share the 80 left.
    QTest::newRow("wide ones share")
            << QList<double>{10, 100, 10, 60} << 100.0 << QList<double>{10, 40, 10, 40};
    // A column over the first share (27.5) keeps its width when it is under the share left once
    // a narrower one kept its own: 90 for three.
    QTest::newRow("shares settle")
            << QList<double>{20, 30, 200, 200} << 110.0 << QList<double>{20, 30, 30, 30};
    QTest::newRow("every column wide")
            << QList<double>{50, 50, 50} << 90.0 << QList<double>{30, 30, 30};
    QTest::newRow("no columns") << QList<double>{} << 90.0 << QList<double>{};
}

void OutputLogicTest::fitColumns()
{
    QFETCH(QList<double>, needed);
    QFETCH(double, width);
    QFETCH(QList<double>, expected);
    const QList<double> widths = ResultsLayout::fitColumns(needed, width);
    QCOMPARE(widths, expected);
}

// A child window without results to offer is named in the message by the name it gives itself,
// or as the current active window.
void OutputLogicTest::unsupportedWindows_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");

    QTest::newRow("named") << QStringLiteral("Mac Converter") << QStringLiteral("Mac Converter");
    QTest::newRow("unnamed") << QString() << QStringLiteral("current active window");
}

void OutputLogicTest::unsupportedWindows()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QCOMPARE(unsupported(windowName, Command::Save),
            (Message{QStringLiteral("The ") + name
                            + QStringLiteral(" does not support the Save option"),
                    0, QString()}));
    QCOMPARE(unsupported(windowName, Command::Print),
            (Message{QStringLiteral("The ") + name
                            + QStringLiteral(" does not support the Print option"),
                    0, QString()}));
}

void OutputLogicTest::saveWritesAndReplaces()
{
    QTemporaryDir dir;
    // A name without an extension is used as typed.
    const QString path = dir.filePath(QStringLiteral("plan"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();

    const QStringList lines{QStringLiteral("first"), QString(), QStringLiteral("Caf\u00e9")};
    const Message done = ResultsFile::save(path, [&lines] { return std::optional(lines); });
    QCOMPARE(done,
            (Message{QStringLiteral("File Successfully Written"), 64, QStringLiteral("Print OK")}));
    QCOMPARE(readAll(path), QByteArray("first\r\n\r\nCaf\xe9\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan")});
}

void OutputLogicTest::saveNothingLeavesFileAlone()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("old.txt"));
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    const auto nothing = [] { return std::optional<QStringList>(); };

    const Message oops{QStringLiteral("Nothing to Write"), 64, QStringLiteral("Oops")};
    QCOMPARE(ResultsFile::save(existing, nothing), oops);
    QCOMPARE(readAll(existing), QByteArray("keep me"));
    QCOMPARE(ResultsFile::save(dir.filePath(QStringLiteral("new.txt")), nothing), oops);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
}

void OutputLogicTest::saveRetriesOnceFromTheStart()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("later"));
    const QString path = folder + QStringLiteral("/plan.txt");
    int reads = 0;
    // The folder appears between the two tries: the second one reads the results again and writes.
    const Message done = ResultsFile::save(path, [&] {
        if (++reads == 2)
            QDir().mkpath(folder);
        return std::optional(QStringList{QStringLiteral("line")});
    });
    QCOMPARE(reads, 2);
    QCOMPARE(done.text, QStringLiteral("File Successfully Written"));
    QCOMPARE(readAll(path), QByteArray("line\r\n"));

    // Results gone by the second try: "Nothing to Write", nothing written.
    reads = 0;
    const QString other = dir.filePath(QStringLiteral("missing/other.txt"));
    const Message gone = ResultsFile::save(other, [&]() -> std::optional<QStringList> {
        if (++reads == 2)
            return std::nullopt;
        return QStringList{QStringLiteral("line")};
    });
    QCOMPARE(reads, 2);
    QCOMPARE(gone.text, QStringLiteral("Nothing to Write"));
}

void OutputLogicTest::saveFailureIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder")
            << QStringLiteral("%1/no/such/folder/plan.txt")
            << QStringLiteral("The folder %1/no/such/folder does not exist.");
    QTest::newRow("a folder of that name")
            << QStringLiteral("%1") << QStringLiteral("A folder of that name exists.");
    // Not even an administrator can create a file here.
    QTest::newRow("folder not writable") << QStringLiteral("/proc/corvane-plan.txt") << QString();
}

void OutputLogicTest::saveFailureIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    path.replace(QStringLiteral("%1"), dir.path());
    int reads = 0;
    const Message failed = ResultsFile::save(path, [&] {
        ++reads;
        return std::optional(QStringList{QStringLiteral("line")});
    });
    QCOMPARE(reads, 2);
    const QStringList lines = failed.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("The results could not be written to the file"));
    QCOMPARE(lines.value(1), path);
    if (!reason.isEmpty())
        QCOMPARE(lines.value(2), reason.replace(QStringLiteral("%1"), dir.path()));
    else
        QVERIFY2(!lines.value(2).isEmpty(), qPrintable(failed.text));
    QCOMPARE(failed.style, 0);
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
}

// RFC 4180: a field is quoted only when it holds a comma, a double quote or a line break, and its
// double quotes are doubled; text goes out in UTF-8.
void OutputLogicTest::csvFields_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("plain") << QStringList{"1", "192.168.1.32", "255.255.255.224"}
                           << QByteArray("1,192.168.1.32,255.255.255.224\n");
    QTest::newRow("empty fields") << QStringList{"3", "", "", "no room"}
                                  << QByteArray("3,,,no room\n");
    QTest::newRow("comma") << QStringList{"Cisco Systems, Inc", "x"}
                           << QByteArray("\"Cisco Systems, Inc\",x\n");
    QTest::newRow("quotes") << QStringList{"JSC \"MASSA-K\""}
                            << QByteArray("\"JSC \"\"MASSA-K\"\"\"\n");
    QTest::newRow("line break") << QStringList{"160 E Tasman Dr\nSan Jose", "a\rb"}
                                << QByteArray("\"160 E Tasman Dr\nSan Jose\",\"a\rb\"\n");
    QTest::newRow("blanks kept") << QStringList{" padded "} << QByteArray(" padded \n");
    QTest::newRow("UTF-8") << QStringList{QStringLiteral("M\u00fcnchen")}
                           << QByteArray("M\xc3\xbcnchen\n");
}

void OutputLogicTest::csvFields()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, record);
    QCOMPARE(Csv::record(fields), record);
}

// A table made a row at a time is the same document, in pieces of at most about a megabyte.
void OutputLogicTest::csvPieces_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pieces");
    QTest::newRow("header only") << 0 << 1;
    QTest::newRow("a few rows") << 3 << 1;
    QTest::newRow("past a megabyte") << 60000 << 2;
}

void OutputLogicTest::csvPieces()
{
    QFETCH(int, rows);
    QFETCH(int, pieces);
    ResultsTable table{{QStringLiteral("n"), QStringLiteral("text")}, {}};
    for (int i = 0; i < rows; ++i)
        table.rows.append({QString::number(i), QStringLiteral("a \"quoted\", %1").arg(i)});
    const ResultsFile::Pieces next = Csv::pieces({table.columns, rows,
            [&table](qint64 row) { return table.rows.at(row); }, std::nullopt});
    QByteArray whole;
    QByteArray piece;
    int made = 0;
    while (next(piece)) {
        QVERIFY(piece.size() < (1 << 20) + 100);
        whole += piece;
        piece.clear();
        ++made;
    }
    QCOMPARE(whole, Csv::document(table));
    QCOMPARE(made, pieces);
}

void OutputLogicTest::csvDocument()
{
    const ResultsTable table{{QStringLiteral("a"), QStringLiteral("b,c")},
            {{QStringLiteral("1"), QString()}, {QStringLiteral("\"q\""), QStringLiteral("x")}}};
    QCOMPARE(Csv::document(table), QByteArray("a,\"b,c\"\n1,\n\"\"\"q\"\"\",x\n"));
    QCOMPARE(Csv::document({{QStringLiteral("only")}, {}}), QByteArray("only\n"));
}

void OutputLogicTest::pageFrame()
{
    QCOMPARE(pageHeading(QStringLiteral("TCP/IP Subnetter "), QStringLiteral("13/12/2026")),
            QStringLiteral("TCP/IP Corvane V4.01 - TCP/IP Subnetter - 13/12/2026"));
    QCOMPARE(pageFooter(2, 7), QStringLiteral("Page 2 of 7"));
}

void OutputLogicTest::paperByLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("letter");
    QTest::newRow("en_US") << "en_US" << true;
    QTest::newRow("en_GB") << "en_GB" << false;
    QTest::newRow("de_DE") << "de_DE" << false;
    QTest::newRow("C") << "C" << false;
}

void OutputLogicTest::paperByLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, letter);
    QCOMPARE(usesLetterPaper(QLocale(locale)), letter);
}

QTEST_GUILESS_MAIN(OutputLogicTest)
#include "tst_outputlogic.moc"

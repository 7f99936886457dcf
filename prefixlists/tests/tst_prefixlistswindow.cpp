// The Prefix Lists window driven as a user drives it: typing, keys, a dropped file, the result
// and its counts, the results commands' lines, and a layout where every caption fits.
#include "prefixlists/prefixlistswindow.h"

#include "prefixlists/listeditor.h"
#include "prefixlists/listfield.h"

#include "common/helptext.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
using namespace corvane::prefixlists;
using namespace corvane::testsupport;

namespace {

struct Fixture
{
    ToolHost host;
    PrefixListsWindow *window = nullptr;

    Fixture()
    {
        host.opener.add(PrefixListsWindow::formName, [] { return new PrefixListsWindow; });
        window = static_cast<PrefixListsWindow *>(host.opener.open(PrefixListsWindow::formName));
    }
    template <class W>
    W *get(const char *name) const
    {
        auto *w = window->findChild<W *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString result(int i) const
    {
        return get<QPlainTextEdit>(qPrintable(QStringLiteral("result(%1)").arg(i)))->toPlainText();
    }
    // List A's field, holding any list of more than 20 lines.
    ListField *heldField() const
    {
        auto *field = get<ListField>("listAField");
        field->setLimits({20, 1 << 20});
        return field;
    }
    // What a computation shows: the result, the counts and the problems.
    QStringList shown() const
    {
        return {result(0), get<QLabel>("counts")->text(),
                get<QPlainTextEdit>("problems")->toPlainText()};
    }
    // Presses Ctrl+Enter and waits for the answer from the computing thread.
    bool computeByKey()
    {
        QSignalSpy done(window, &PrefixListsWindow::computed);
        QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
        return done.wait(10000);
    }
};

} // namespace

class PrefixListsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void compareByKeyboard();
    void germanCountsGroupedExportPlain();
    void droppedFileAndLimits();
    void layoutFits();
    void largeListsPasteAndShowWhole();
    void heldListComputesAsText_data();
    void heldListComputesAsText();
    void heldListEditAsTextPasteAndClear();
};

namespace {

// 30 lines: a comment, a refused line, a prefix with host bits set, IPv4 and IPv6.
QString thirtyLines()
{
    QStringList lines{QStringLiteral("# allowed"), QStringLiteral("10.9.9.9/33"),
            QStringLiteral("10.1.2.3/16"), QStringLiteral("2001:db8::/48")};
    for (int i = 0; lines.size() < 30; ++i)
        lines << QStringLiteral("192.168.%1.0/24").arg(i * 2);
    return lines.join(u'\n') + u'\n';
}

} // namespace

void PrefixListsWindowTest::compareByKeyboard()
{
    Fixture f;
    QVERIFY(f.host.ready());
    auto *a = f.get<QPlainTextEdit>("listA");
    auto *b = f.get<QPlainTextEdit>("listB");
    a->setFocus();
    QTest::keyClicks(a, QStringLiteral("10.0.0.0/23, 2001:db8::/32"));
    QTest::keyClick(a, Qt::Key_Return);
    QTest::keyClicks(a, QStringLiteral("10.9.9.9/33"));
    b->setFocus();
    QTest::keyClicks(b, QStringLiteral("10.0.1.0/24"));
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClicks(b, QStringLiteral("10.0.2.0/24"));
    auto *operation = f.get<QComboBox>("operation");
    operation->setFocus();
    QTest::keyClick(operation, Qt::Key_End); // the last two: compare, contains
    QTest::keyClick(operation, Qt::Key_Up);
    QCOMPARE(operation->currentText(), QStringLiteral("Compare A and B"));
    QVERIFY(!f.get<QSpinBox>("maxEntries")->isEnabled());
    QVERIFY(f.computeByKey());

    QCOMPARE(f.result(0), QStringLiteral("10.0.0.0/24\n2001:db8::/32"));
    QCOMPARE(f.result(1), QStringLiteral("10.0.2.0/24"));
    QCOMPARE(f.result(2), QStringLiteral("10.0.1.0/24"));
    const QString counts = f.get<QLabel>("counts")->text();
    QVERIFY2(counts.contains(QStringLiteral("2 entries read (1 lines read, 1 refused)")),
            qPrintable(counts));
    QVERIFY(counts.contains(QStringLiteral("A and B differ.")));
    QVERIFY(f.get<QPlainTextEdit>("problems")
                    ->toPlainText()
                    .contains(QStringLiteral("List A, line 2: \"10.9.9.9/33\" refused")));
    QVERIFY(f.get<QLabel>("timing")->text().startsWith(QStringLiteral("Computed in ")));
    QCOMPARE(f.window->resultsFileLines(),
            (QStringList{QStringLiteral("Prefix Lists"), QString(), QStringLiteral("Only in A:"),
                    QStringLiteral("10.0.0.0/24"), QStringLiteral("2001:db8::/32"), QString(),
                    QStringLiteral("Only in B:"), QStringLiteral("10.0.2.0/24"), QString(),
                    QStringLiteral("In both:"), QStringLiteral("10.0.1.0/24"), QString()}));
    const auto rows = f.window->resultsRows();
    QVERIFY(rows);
    QCOMPARE(rows->count, 4);
    QCOMPARE(rows->columns,
            (QStringList{QStringLiteral("List"), QStringLiteral("Prefix"),
                    QStringLiteral("First address"), QStringLiteral("Last address"),
                    QStringLiteral("Addresses")}));
    QCOMPARE(rows->row(3),
            (QStringList{QStringLiteral("In both"), QStringLiteral("10.0.1.0/24"),
                    QStringLiteral("10.0.1.0"), QStringLiteral("10.0.1.255"),
                    QStringLiteral("256")}));
}

// Under German the window groups its counts as German does; the CSV export and the text file keep
// plain digits, whatever the language.
void PrefixListsWindowTest::germanCountsGroupedExportPlain()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    Fixture f;
    QVERIFY(f.host.ready());
    f.get<QPlainTextEdit>("listA")->setPlainText(QStringLiteral("10.0.0.0/8"));
    QVERIFY(f.computeByKey());

    const QString dot = QLocale().groupSeparator();
    const QString counts = f.get<QLabel>("counts")->text();
    QVERIFY2(counts.contains(QStringLiteral("16|777|216 IPv4").replace(u'|', dot)),
            qPrintable(counts));
    QVERIFY(!counts.contains(QStringLiteral("16777216")));
    const auto rows = f.window->resultsRows();
    QVERIFY(rows);
    QCOMPARE(rows->count, 1);
    QCOMPARE(rows->row(0).last(), QStringLiteral("16777216"));
    QVERIFY(!f.window->resultsFileLines().join(u'\n').contains(dot + QStringLiteral("777")));
}

void PrefixListsWindowTest::droppedFileAndLimits()
{
    Fixture f;
    QVERIFY(f.host.ready());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QStringList lines;
    for (int third = 181; third <= 188; ++third)
        lines << QStringLiteral("\"201.103.%1.0/24\",site %1").arg(third);
    file.write(lines.join(u'\n').toUtf8());
    file.close();

    auto *viewport = f.get<QPlainTextEdit>("listA")->viewport();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QCOMPARE(f.get<QPlainTextEdit>("listA")->toPlainText().split(u'\n').first(),
            QStringLiteral("201.103.181.0/24"));

    QVERIFY(f.computeByKey());
    QCOMPARE(f.result(0),
            QStringLiteral("201.103.181.0/24\n201.103.182.0/23\n201.103.184.0/22\n"
                           "201.103.188.0/24"));
    // The window says why eight /24s are not one /20.
    QVERIFY(f.get<QLabel>("counts")->text().contains(
            QStringLiteral("201.103.181.0 to 201.103.188.255 takes 4 prefixes, not one")));

    f.get<QSpinBox>("maxEntries")->setValue(1);
    QVERIFY(f.computeByKey());
    QCOMPARE(f.result(0), QStringLiteral("201.103.176.0/20"));
    QVERIFY(f.get<QLabel>("counts")->text().contains(
            QStringLiteral("Approximated: 2048 IPv4 and 0 IPv6 addresses added.")));
}

void PrefixListsWindowTest::layoutFits()
{
    Fixture f;
    QVERIFY(f.host.ready());
    f.get<QPlainTextEdit>("listA")->setPlainText(QStringLiteral("10.0.0.0/8\n10.1.2.3/16"));
    f.get<QPlainTextEdit>("listB")->setPlainText(QStringLiteral("10.1.0.0/16"));
    f.get<QComboBox>("operation")->setCurrentIndex(4);
    QVERIFY(f.computeByKey());
    QStringList faults = layoutFaults(f.window);
    for (QWidget *w : namedControls(f.window))
        if (w->isVisibleTo(f.window) && w->focusPolicy() != Qt::NoFocus
                && common::HelpText::of(w).isEmpty())
            faults << w->objectName() + QStringLiteral(" has no help text");
    saveShot(f.window->frame(), QStringLiteral("prefixlists-compare"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// A paste large enough to go in as the editor's whole text keeps what stood around the selection;
// a result longer than the first chunk shown comes out whole, line for line, in order.
void PrefixListsWindowTest::largeListsPasteAndShowWhole()
{
    Fixture f;
    QVERIFY(f.host.ready());
    QStringList entries;
    for (int i = 0; entries.join(u'\n').size() < ListEditor::largePaste; ++i)
        entries << QStringLiteral("10.%1.%2.0/32").arg(i / 128).arg(i % 128 * 2);
    auto *a = f.get<QPlainTextEdit>("listA");
    a->setFocus();
    QTest::keyClicks(a, QStringLiteral("1.1.1.1 2.2.2.2"));
    QTest::keyClick(a, Qt::Key_Home);
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(a, Qt::Key_Right, Qt::ShiftModifier); // "1.1.1.1" selected
    auto *mime = new QMimeData;
    mime->setText(entries.join(u'\n') + u'\n');
    QApplication::clipboard()->setMimeData(mime);
    a->paste();
    QCOMPARE(a->toPlainText(), entries.join(u'\n') + QStringLiteral("\n 2.2.2.2"));

    QVERIFY(f.computeByKey());
    const QStringList expected = QStringList{QStringLiteral("2.2.2.2/32")} + entries;
    QTRY_COMPARE(f.result(0), expected.join(u'\n'));
}

// A list above the limits is held however it comes in, and computes exactly what the same text
// in the editor computes: the result, the counts with the lines read and refused, the problems.
void PrefixListsWindowTest::heldListComputesAsText_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("pasted") << QStringLiteral("paste");
    QTest::newRow("opened") << QStringLiteral("open");
    QTest::newRow("dropped") << QStringLiteral("drop");
    QTest::newRow("dropped on a held list") << QStringLiteral("drop on held");
}

void PrefixListsWindowTest::heldListComputesAsText()
{
    QFETCH(QString, way);
    Fixture f;
    QVERIFY(f.host.ready());
    ListField *field = f.heldField();
    auto *editor = f.get<QPlainTextEdit>("listA");
    const QString text = thirtyLines();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    if (way == QLatin1String("paste")) {
        editor->setFocus();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), f.get<QPlainTextEdit>("listAPreview"));
    } else if (way == QLatin1String("open")) {
        QVERIFY(f.window->openFile(0, path));
    } else {
        QWidget *target = editor->viewport();
        if (way == QLatin1String("drop on held")) {
            field->setList(QByteArray("10.0.0.0/8\n").repeated(25));
            QVERIFY(field->isHeld());
            target = f.get<QPlainTextEdit>("listAPreview")->viewport();
        }
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    QVERIFY(field->isHeld());
    QCOMPARE(field->heldList(), text.toUtf8());
    QVERIFY(!editor->isVisible());
    QCOMPARE(f.get<QPlainTextEdit>("listAPreview")->toPlainText(), text.chopped(1));
    QTRY_COMPARE(field->heldLines(), 30);
    QVERIFY(f.get<QLabel>("listASummary")->text().contains(QStringLiteral("30 lines, ")));

    QVERIFY(f.computeByKey());
    const QStringList held = f.shown();
    QVERIFY2(held[1].contains(QStringLiteral("(28 lines read, 1 refused)")), qPrintable(held[1]));

    field->clear();
    QVERIFY(!field->isHeld() && editor->isVisible() && editor->toPlainText().isEmpty());
    editor->setPlainText(text);
    QVERIFY(f.computeByKey());
    QCOMPARE(held, f.shown());
}

// Edit as Text brings back exactly the held text and keeps the held bytes until the text is
// changed; Ctrl+V in the summary replaces the held list; Clear empties it. All by keyboard.
void PrefixListsWindowTest::heldListEditAsTextPasteAndClear()
{
    Fixture f;
    QVERIFY(f.host.ready());
    ListField *field = f.heldField();
    auto *editor = f.get<QPlainTextEdit>("listA");
    auto *preview = f.get<QPlainTextEdit>("listAPreview");
    const QString text = thirtyLines();
    QApplication::clipboard()->setText(text);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(field->isHeld());
    QTRY_VERIFY(field->heldLines() >= 0);
    QStringList faults = layoutFaults(f.window);
    saveShot(f.window->frame(), QStringLiteral("prefixlists-held"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    QTest::keyClick(preview, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.get<QPushButton>("listAEditAsText"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(!field->isHeld());
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(field->heldList(), text.toUtf8()); // computing still takes the bytes
    QVERIFY(!editor->isReadOnly());
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("10.0.0.0/8 "));
    QVERIFY(field->heldList().isNull());
    QVERIFY(f.computeByKey());
    QVERIFY(f.result(0).startsWith(QStringLiteral("10.0.0.0/8\n")));

    // A list pasted in the summary replaces the held one, a short one goes back into the editor.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    const QString other = text + QStringLiteral("172.16.0.0/12\n");
    QApplication::clipboard()->setText(other);
    QTest::keyClick(preview, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->heldList(), other.toUtf8());
    QApplication::clipboard()->setText(QStringLiteral("10.0.0.1"));
    QTest::keyClick(preview, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!field->isHeld());
    QCOMPARE(editor->toPlainText(), QStringLiteral("10.0.0.1"));

    QApplication::clipboard()->setText(text);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->heldList(), text.toUtf8()); // the selection went
    QTest::keyClick(preview, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.get<QPushButton>("listAClear"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!field->isHeld());
    QVERIFY(editor->toPlainText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), editor);
    QVERIFY(f.computeByKey());
    QVERIFY(f.result(0).isEmpty());
}

QTEST_MAIN(PrefixListsWindowTest)
#include "tst_prefixlistswindow.moc"

// How long the Prefix Lists window keeps its event loop from running with a million-line list:
// a timer asks to fire every 10 ms and the largest gap between two of its firings is the longest
// the window stood still. Measured for pasting the list into list A (until its lines are counted),
// for computing its merge and showing the result, and for Edit as Text, which loads the held list
// into the editor. Run by scripts/bench-lists-window.sh; prints one line per step. With
// CORVANE_SHOTS set to a folder it also saves a picture of the window holding the list there, and
// CORVANE_TRANSLATION names a compiled translation (.qm) to show the window in.
#include "prefixlists/prefixlistswindow.h"

#include "prefixlists/listfield.h"

#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

using namespace corvane;
using namespace corvane::prefixlists;

namespace {

// The largest gap between the firings of a 10 ms timer, from start() on.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout,
                [this] { m_largest = qMax(m_largest, m_clock.restart()); });
    }
    void start()
    {
        m_largest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return qMax(m_largest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_largest = 0;
};

// Lets the event loop run until `done` holds, or `ms` have passed; false then.
template <class Done>
bool waitFor(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

QString randomPrefixes(int count)
{
    QRandomGenerator random(20261214);
    QString text;
    text.reserve(qsizetype(count) * 18);
    for (int i = 0; i < count; ++i) {
        const int length = 20 + int(random.bounded(13));
        const quint32 value = random.generate() & ~quint32((quint64(1) << (32 - length)) - 1);
        text += QStringLiteral("%1.%2.%3.%4/%5\n")
                        .arg(value >> 24)
                        .arg((value >> 16) & 255)
                        .arg((value >> 8) & 255)
                        .arg(value & 255)
                        .arg(length);
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    QTextStream out(stdout);
    QTranslator translator;
    if (const QString qm = qEnvironmentVariable("CORVANE_TRANSLATION"); !qm.isEmpty()) {
        if (!translator.load(qm)) {
            out << "cannot load " << qm << "\n";
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }

    testsupport::ToolHost host(QSize(1400, 900));
    host.opener.add(PrefixListsWindow::formName, [] { return new PrefixListsWindow; });
    auto *window = static_cast<PrefixListsWindow *>(host.opener.open(PrefixListsWindow::formName));
    host.ready();
    auto *listA = window->findChild<QPlainTextEdit *>(QStringLiteral("listA"));
    QApplication::clipboard()->setText(randomPrefixes(lines));
    QTest::qWait(200);

    StallWatch watch;
    QElapsedTimer wall;
    watch.start();
    wall.start();
    listA->setFocus();
    QTest::keyClick(listA, Qt::Key_V, Qt::ControlModifier);
    auto *fieldA = qobject_cast<ListField *>(listA->parentWidget()->parentWidget());
    if (!waitFor([&] { return !fieldA->isHeld() || fieldA->heldLines() >= 0; }, 600000)) {
        out << "timed out\n";
        return 1;
    }
    QTest::qWait(300);
    testsupport::saveShot(window->frame(),
            QStringLiteral("prefixlists-held-%1").arg(QFileInfo(translator.filePath()).baseName()));
    out << "paste " << lines << " lines: largest stall " << watch.stop() << " ms, "
        << wall.elapsed() - 300 << " ms in all\n";
    out.flush();

    QSignalSpy done(window, &PrefixListsWindow::computed);
    watch.start();
    wall.start();
    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
    if (!done.wait(600000)) {
        out << "the computation did not end\n";
        return 1;
    }
    QTest::qWait(300);
    out << "compute and show the merge: largest stall " << watch.stop() << " ms, "
        << wall.elapsed() - 300 << " ms in all\n";
    out.flush();
    if (!fieldA->isHeld())
        return 0;

    QSignalSpy loaded(fieldA, &ListField::summaryChanged);
    watch.start();
    wall.start();
    fieldA->findChild<QPushButton *>(QStringLiteral("listAEditAsText"))->click();
    if (!waitFor([&] { return !fieldA->isHeld(); }, 3600000)) {
        out << "timed out\n";
        return 1;
    }
    QTest::qWait(300);
    out << "Edit as Text: largest stall " << watch.stop() << " ms, " << wall.elapsed() - 300
        << " ms in all\n";
    return 0;
}

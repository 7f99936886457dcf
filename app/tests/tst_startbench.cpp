// How long the program takes from its start to a main window the user can work in, when the user
// presses a key on the splash window at once: on a first start (the main window sizes itself for
// the tools) and on a later one (it comes back where it was).
#include "app/mainwindow.h"
#include "app/shellsettings.h"
#include "app/splashwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

using namespace corvane;

class StartBench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keyOnSplashToMainWindow_data();
    void keyOnSplashToMainWindow();
};

void StartBench::keyOnSplashToMainWindow_data()
{
    QTest::addColumn<bool>("firstStart");
    QTest::newRow("first start") << true;
    QTest::newRow("later start") << false;
}

void StartBench::keyOnSplashToMainWindow()
{
    QFETCH(bool, firstStart);
    QFile::remove(app::ShellSettings::path());
    QBENCHMARK
    {
        if (firstStart)
            QFile::remove(app::ShellSettings::path());
        QPointer<app::SplashWindow> splash = app::start(*qApp);
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTest::keyClick(splash, Qt::Key_Space);
        app::MainWindow *main = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<app::MainWindow *>(w))
                main = found;
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCoreApplication::processEvents();
        QVERIFY(main->activeFormName() == QLatin1String("Form11"));
        QPointer<app::MainWindow> watch(main);
        main->close();
        QTRY_VERIFY(!watch && !splash);
    }
}

QTEST_MAIN(StartBench)
#include "tst_startbench.moc"

// The main window's file dialog as a user meets it: the real dialog, answered through its controls.
#include "common/commondialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane::common;

class CommonDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
};

// Choosing a file that exists brings up the question; "No" leaves the user in the dialog, "Yes"
// chooses the file. A name that does not exist is taken without a question, and a default suffix
// is added to a name typed without one.
void CommonDialogTest::saveAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QString>("chosen"); // empty: cancelled
    QTest::addColumn<int>("questions");

    using Answers = QList<QMessageBox::StandardButton>;
    QTest::newRow("existing, replace") << "plan.txt"
                                       << "" << Answers{QMessageBox::Yes} << "plan.txt" << 1;
    QTest::newRow("existing, keep") << "plan.txt"
                                    << "" << Answers{QMessageBox::No} << "" << 1;
    QTest::newRow("new name") << "other.txt"
                              << "" << Answers{} << "other.txt" << 0;
    QTest::newRow("suffix added, then existing")
            << "plan"
            << "txt" << Answers{QMessageBox::Yes} << "plan.txt" << 1;
}

void CommonDialogTest::saveAsksBeforeReplacing()
{
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QString, chosen);
    QFETCH(int, questions);
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("plan.txt")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QWidget owner;
    CommonDialog dialog(&owner);
    dialog.setFileName(dir.filePath(QStringLiteral("start.txt")));

    int asked = 0;
    bool submitted = false;
    QTimer user;
    user.setInterval(20);
    user.callOnTimeout([&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            ++asked;
            box->button(answers.value(asked - 1, QMessageBox::No))->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            if (!submitted) {
                submitted = true;
                QVERIFY(!files->testOption(QFileDialog::DontConfirmOverwrite));
                files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            } else if (chosen.isEmpty() && asked == questions) {
                files->reject(); // "No" came back to the dialog: the user gives up
            }
        }
    });
    user.start();
    const bool accepted = dialog.showSave(QStringLiteral("Text Files (*.txt)"), suffix);
    user.stop();
    QCOMPARE(asked, questions);
    QCOMPARE(accepted, !chosen.isEmpty());
    QCOMPARE(dialog.fileName(),
            chosen.isEmpty() ? dir.filePath(QStringLiteral("start.txt")) : dir.filePath(chosen));
}

QTEST_MAIN(CommonDialogTest)
#include "tst_commondialog.moc"

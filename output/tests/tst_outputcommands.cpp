#include <QtTest>
class OutputCommandsTest : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(OutputCommandsTest)
#include "tst_outputcommands.moc"

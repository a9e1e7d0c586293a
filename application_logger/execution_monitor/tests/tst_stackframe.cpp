/*
 * Checks how one stack frame is turned into a line of text. The module comes first if known, then
 * the function name or, without one, the address, and last the line number if a source file is
 * known. Each row fills all fields of a StackFrame and compares displayText() with the whole line.
 */
#include "execution_monitor/stackframe.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_StackFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void displayText_data();
    void displayText();
};

void tst_StackFrame::displayText_data()
{
    QTest::addColumn<quintptr>("address");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    const quintptr low = 0x4011a0;
    const quintptr high = quintptr(0x7f3a12345678);
    // clang-format off
    QTest::newRow("resolved") << low << "divide(int, int)" << "app" << "" << 0 << "app - divide(int, int)";
    QTest::newRow("no module") << low << "divide(int, int)" << "" << "" << 0 << "divide(int, int)";
    // Without a function name the address takes its place, padded to eight digits: 0x4011a0
    // becomes 0x004011a0.
    QTest::newRow("low address") << low << "" << "app" << "" << 0 << "app - 0x004011a0()";
    QTest::newRow("high address") << high << "" << "" << "" << 0 << "0x00007f3a12345678()";
    QTest::newRow("just below 4 GiB") << quintptr(0xffffffff) << "" << "" << "" << 0 << "0xffffffff()";
    // The first value that needs more than eight digits. The width jumps to sixteen rather than
    // growing to nine.
    QTest::newRow("at 4 GiB") << (quintptr(1) << 32) << "" << "" << "" << 0 << "0x0000000100000000()";
    QTest::newRow("null address") << quintptr(0) << "" << "" << "" << 0 << "0x00000000()";
    // The source file is not printed itself; it decides whether the line number is.
    QTest::newRow("with source") << low << "f()" << "lib.so" << "f.cpp" << 12 << "lib.so - f(), line: 12";
    // The same line number without a file is left out.
    QTest::newRow("line without source") << low << "f()" << "" << "" << 12 << "f()";
    // clang-format on
}

void tst_StackFrame::displayText()
{
    QFETCH(quintptr, address);
    QFETCH(QString, function);
    QFETCH(QString, module);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, text);

    StackFrame frame;
    frame.address = reinterpret_cast<void*>(address);
    frame.functionName = function;
    frame.moduleName = module;
    frame.sourceFile = file;
    frame.line = line;
    QCOMPARE(frame.displayText(), text);
}

TALVORA_TEST_CLASS(tst_StackFrame)
#include "tst_stackframe.moc"

/*
 * Composes a frame's display line from the parts that are known, with the address standing in for
 * a missing function name.
 */
#include "execution_monitor/stackframe.h"

namespace {

constexpr quintptr FourGiB = quintptr(1) << 32;

} // namespace

QString StackFrame::displayText() const
{
    QString text;
    if (!moduleName.isEmpty())
        text += moduleName + QStringLiteral(" - ");
    if (!functionName.isEmpty()) {
        text += functionName;
    } else {
        const quintptr value = reinterpret_cast<quintptr>(address);
        // 0x1234 is shown as 0x00001234(), and 0x7f0000001000, being above 4 GiB, with sixteen
        // digits as 0x00007f0000001000().
        text += QStringLiteral("0x") + QStringLiteral("%1").arg(value, value < FourGiB ? 8 : 16, 16, QLatin1Char('0'))
            + QStringLiteral("()");
    }
    if (!sourceFile.isEmpty())
        text += QStringLiteral(", line: ") + QString::number(line);
    return text;
}

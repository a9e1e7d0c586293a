#pragma once

#include <QString>

/// One frame of a back-trace. The Unix walker fills the address, the
/// function and the module; the file stays empty and the line 0.
struct StackFrame
{
    void* address = nullptr;
    QString functionName;
    QString moduleName;
    QString sourceFile;
    int line = 0;

    /// "module - function", the address as "0x…()" when the function is
    /// unknown, and ", line: n" when the source file is known.
    QString displayText() const;
};

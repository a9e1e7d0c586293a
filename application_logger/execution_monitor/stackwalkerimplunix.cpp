/*
 * Collects return addresses with backtrace(), picks the first frame worth showing and resolves
 * each address through dladdr() and the C++ demangler. Two paths share these steps: walk() returns
 * frame objects in allocated memory, while writeStack() works with an array on the stack and a
 * bounded writer for the signal handler. Both must give the same line layout, so a change to
 * writeFrame() belongs in StackFrame::displayText() too. prepare() has to run before a signal
 * handler uses the walker.
 */
#include "execution_monitor/stackwalkerimplunix.h"

#include "execution_monitor/crashtextwriter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <ucontext.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace execution_monitor_impl {

namespace {

constexpr int MaxAddresses = 4096;
// The handler's array lives on the faulting thread's stack.
constexpr int MaxAddressesInHandler = 512;
constexpr quintptr FourGiBAddress = quintptr(1) << 32;

void* programCounter(void* context)
{
    if (context == nullptr)
        return nullptr;
    // The saved registers hold the address at which the signal interrupted the thread. An
    // architecture not listed here yields null, and the walk then falls back to skipping frames by
    // count.
    const ucontext_t* machine = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return reinterpret_cast<void*>(machine->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return reinterpret_cast<void*>(machine->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(machine->uc_mcontext.pc);
#else
    Q_UNUSED(machine);
    return nullptr;
#endif
}

const char* baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

/// The symbol and image of an address; null parts when unresolved.
struct Resolved
{
    const char* symbol = nullptr;
    const char* module = nullptr;
};

Resolved resolve(void* address)
{
    Dl_info info = {};
    if (dladdr(address, &info) == 0)
        return {};
    // Both strings belong to the dynamic linker's data, so they are borrowed and must not be
    // freed. An address may have a module but no symbol.
    return { info.dli_sname, info.dli_fname != nullptr ? baseName(info.dli_fname) : nullptr };
}

/// Owns the result of __cxa_demangle; the raw name when demangling fails.
class Demangled
{
public:
    explicit Demangled(const char* symbol)
    {
        if (symbol == nullptr)
            return;
        int status = 0;
        m_demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
        // A C symbol such as main is no mangled name, so demangling fails and the name stays the
        // borrowed symbol. Only m_demangled is ever freed.
        m_name = m_demangled != nullptr && status == 0 ? m_demangled : symbol;
    }
    ~Demangled() { std::free(m_demangled); }
    // A copy would free the same demangled buffer a second time.
    Demangled(const Demangled&) = delete;
    Demangled& operator=(const Demangled&) = delete;

    const char* name() const { return m_name; }

private:
    char* m_demangled = nullptr;
    const char* m_name = nullptr;
};

} // namespace

StackWalkerImplUnix::StackWalkerImplUnix(void* context)
    : m_faultAddress(programCounter(context))
{ }

QList<StackFrame> StackWalkerImplUnix::walk(int skip, int max)
{
    if (max <= 0)
        return {};
    // Skipped frames take up places in this array too: with max 150 and skip 5, at most 145 frames
    // are returned.
    std::vector<void*> addresses(static_cast<size_t>(qMin(max, MaxAddresses)));
    const int count = backtrace(addresses.data(), static_cast<int>(addresses.size()));
    QList<StackFrame> frames;
    for (int i = firstFrame(addresses.data(), count, skip); i < count; ++i)
        frames.append(frameAt(addresses[static_cast<size_t>(i)]));
    return frames;
}

void StackWalkerImplUnix::writeStack(CrashTextWriter& out, int skip, int max) const noexcept
{
    if (max <= 0)
        return;
    void* addresses[MaxAddressesInHandler];
    const int count = backtrace(addresses, qMin(max, MaxAddressesInHandler));
    const int first = firstFrame(addresses, count, skip);
    for (int i = first; i < count; ++i) {
        // Marks where to cut back: when a frame does not fit, the line break written ahead of it
        // goes as well, and the text ends with a whole frame.
        const size_t before = out.size();
        if (i > first)
            out.append("\n", 1);
        if (out.size() == before && i > first) // the line end did not fit
            return;
        if (!writeFrame(out, addresses[i])) {
            out.truncate(before);
            return;
        }
    }
}

void StackWalkerImplUnix::prepare()
{
    // One short trace is enough to trigger the loading; the addresses themselves are not used.
    void* addresses[2];
    backtrace(addresses, 2);
}

StackFrame StackWalkerImplUnix::frameAt(void* address)
{
    StackFrame frame;
    frame.address = address;
    const Resolved resolved = resolve(address);
    const Demangled function(resolved.symbol);
    // The QString needs its own copy, since the demangled buffer is freed when this method
    // returns.
    if (function.name() != nullptr)
        frame.functionName = QString::fromUtf8(function.name());
    if (resolved.module != nullptr)
        frame.moduleName = QString::fromUtf8(resolved.module);
    return frame;
}

bool StackWalkerImplUnix::writeFrame(CrashTextWriter& out, void* address) noexcept
{
    const Resolved resolved = resolve(address);
    const Demangled function(resolved.symbol);
    const size_t moduleLength = resolved.module != nullptr ? std::strlen(resolved.module) : 0;
    const char* name = function.name() != nullptr && *function.name() != '\0' ? function.name() : nullptr;
    // At most "0x", sixteen digits and "()" for an address.
    const size_t length = (moduleLength > 0 ? moduleLength + 3 : 0) + (name != nullptr ? std::strlen(name) : 20);
    // The full length is checked before the first append, so a false result leaves the writer
    // untouched. Module libfoo.so with function run() needs 9 + 3 + 5 = 17 bytes; an unnamed frame
    // is counted with 20 for its address, even when eight digits make that part only 12.
    if (!out.fits(length))
        return false;
    if (moduleLength > 0) {
        out.append(resolved.module, moduleLength);
        out.append(" - ", 3);
    }
    if (name != nullptr) {
        out.append(name);
    } else {
        const quintptr value = reinterpret_cast<quintptr>(address);
        out.append("0x", 2);
        out.appendHex(value, value < FourGiBAddress ? 8 : 16);
        out.append("()", 2);
    }
    return true;
}

int StackWalkerImplUnix::firstFrame(void* const* addresses, int count, int skip) const
{
    // In a signal handler the trace begins with the handler's own frames, and the interrupted
    // instruction follows them. If the fault address is the third entry, the result is 2, whatever
    // skip says. Without a match skip decides; a negative one counts as 0, and one at or beyond
    // count leaves the callers' loops nothing to do.
    if (m_faultAddress != nullptr) {
        for (int i = 0; i < count; ++i) {
            if (addresses[i] == m_faultAddress)
                return i;
        }
    }
    return qMax(skip, 0);
}

} // namespace execution_monitor_impl

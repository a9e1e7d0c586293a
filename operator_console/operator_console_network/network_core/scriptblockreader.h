#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace network_core_impl {

/// Cuts the script blocks out of a body that arrives in pieces of bytes (the
/// event stream, a poll reply). Each byte is scanned once, whatever the pieces;
/// "<br>" is removed, text outside blocks is dropped as it comes, and a block
/// over the size limit is dropped (logged with its size) while the body goes
/// on. Blocks are decoded from UTF-8 whole, so how the body was split never
/// changes what they hold.
class ScriptBlockReader
{
public:
    /// Largest script block taken, in bytes, its tags included.
    static constexpr qsizetype MaxBlockBytes = 16 * 1024 * 1024;

    explicit ScriptBlockReader(qsizetype maxBlockBytes = MaxBlockBytes);

    /// Takes the next bytes of the body and appends the commands of every
    /// block they complete (`HttpChannelUtil::extractJavaScriptCommands`).
    void append(QByteArrayView bytes, QStringList* commands);

    /// Bytes held for a block not yet complete; never much above the limit.
    qsizetype heldBytes() const { return m_buffer.size() + m_rawTail.size(); }

private:
    enum class State
    {
        Outside, // between blocks: only a possible start of a tag is kept
        Inside, // from a start tag on, waiting for the end tag
        Skipping, // in a block over the limit, waiting for its end tag
    };

    void appendToBuffer(QByteArrayView bytes);
    void settleIncompleteSequence();
    void cutBlocks(QStringList* commands);

    qsizetype m_maxBlockBytes;
    State m_state = State::Outside;
    /// Cleaned bytes not yet consumed; in Inside, the block from its start tag.
    QByteArray m_buffer;
    /// Where the next search in `m_buffer` starts: what lies before it holds no tag.
    qsizetype m_scanFrom = 0;
    /// A possible start of "<br>" at the end of the last piece, not yet cleaned.
    QByteArray m_rawTail;
    /// Bytes of a skipped block already dropped from `m_buffer`.
    qsizetype m_skippedBytes = 0;
};

} // namespace network_core_impl

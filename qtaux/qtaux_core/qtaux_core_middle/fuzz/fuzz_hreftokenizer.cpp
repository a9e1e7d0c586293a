// libFuzzer entry for the link detector: any text must tokenize without a
// crash, a hang or a sanitizer report, into tokens that cover it exactly.

#include "qtaux_core_middle/hreftokenizer.h"
#include "test_support/fuzzinput.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// Marked noreturn because a broken rule ends the run, so the checks below need no return of their
// own.
[[noreturn]] void violated(const char* what)
{
    fuzz_input::violated("HrefTokenizer", what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz_input::textFrom(data, size);
    const HrefTokenizer tokenizer;
    const QList<HrefToken> tokens = tokenizer.tokenize(text);

    int end = 0;
    // Starting with a link type lets the first token be plain text without tripping the
    // two-in-a-row check.
    HrefTokenType previous = HrefTokenType::Url;
    for (const HrefToken& token : tokens) {
        // Requiring each start to equal the previous end rules out gaps and overlaps at once; the
        // check after the loop covers the tail.
        if (token.startIndex() != end)
            violated("tokens leave a gap or overlap");
        if (token.text().isEmpty())
            violated("empty token");
        if (QStringView(text).mid(token.startIndex(), token.text().size()) != token.text())
            violated("token text differs from the text at its index");
        if (token.type() == HrefTokenType::TextNormal && previous == HrefTokenType::TextNormal)
            violated("two plain tokens in a row");
        if (token.type() == HrefTokenType::Url && !token.toUrl().isValid())
            violated("URL token that the URL library rejects");
        (void)token.toHtml();
        previous = token.type();
        end = token.endIndex();
    }
    // An empty text has no tokens and passes, since end is still 0.
    if (end != text.size())
        violated("tokens do not reach the end of the text");
    return 0;
}

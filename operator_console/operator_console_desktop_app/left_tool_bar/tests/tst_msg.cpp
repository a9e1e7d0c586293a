/*
 * Runs one data-driven check over the tool bar's texts. Both slots read the same table from
 * texts(), so a new text needs just one entry there to reach them.
 */
#include "left_tool_bar/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

// The tool bar's texts exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts()
    {
        using left_tool_bar_impl::Msg;
        // Stores the accessors themselves, not their strings, so the check can call them when it
        // needs a text.
        return { { "dark_mode", &Msg::dark_mode }, { "light_mode", &Msg::light_mode } };
    }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"

/*
 * Runs the shared translation check over the three Msg functions, one row each. The rows and the
 * verification are built from the same list, so they cannot drift apart.
 */
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"
#include "view_context/src/impl/msg.h"

using view_context_impl::Msg;

// The refusal texts are shown as tool tips in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts()
    {
        // Add a new Msg function here, or its translations go unchecked. An entry holds a function
        // pointer, not a text, so the text is fetched when the check calls it.
        return {
            { "this_option_is_currently_disabled_for_you", &Msg::this_option_is_currently_disabled_for_you },
            { "you_can_edit_only_3_latest_messages", &Msg::you_can_edit_only_3_latest_messages },
            { "you_must_be_logged_in_to_perform_this_action", &Msg::you_must_be_logged_in_to_perform_this_action },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"

#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"
#include "text_message_pane/src/impl/msg.h"

// The transcript's own texts exist in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts() { return { { "copy_nickname", &text_message_pane_impl::Msg::copy_nickname } }; }
};

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"

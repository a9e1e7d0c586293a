/*
 * Checks the translations of the tool tip's labels by handing one table of names and functions to
 * the shared translation check, for the data rows and for the test itself.
 */
#include "system_tray_icon/src/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

using system_tray_icon_impl::Msg;

// The tray's tool tip texts, in every display language.
class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsOwnText_data() { translation_check::addRows(texts()); }
    void everyLanguageHasItsOwnText() { translation_check::verifyOwnText(texts()); }

private:
    static QList<translation_check::Entry> texts()
    {
        // German is listed for status_colon because its text, "Status:", is the same as the
        // English one.
        return {
            { "status_colon", &Msg::status_colon, { Tr::German } },
            { "ssl_secured", &Msg::ssl_secured },
            { "account_name_colon", &Msg::account_name_colon },
            { "operator_login_colon", &Msg::operator_login_colon },
        };
    }
};

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"

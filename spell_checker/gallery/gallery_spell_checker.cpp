// The "Spelling" options page in the screenshot gallery: with its defaults, with
// checking switched off, and with the list of dictionaries open in German.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/optionspage.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mlabel.h"
#include "spell_checker/src/impl/dictionariesfolder.h"
#include "spell_checker/src/impl/languageswidget.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/spellcheckerimpl.h"
#include "spell_checker/src/spellchecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

using spell_checker_impl::DictionariesFolder;
using spell_checker_impl::SpellCheckerConfig;

namespace {

const char* const Component = "spell_checker";

/// The same ten dictionaries on every machine, whichever are installed.
class GalleryDictionaries
{
public:
    // Makes one folder per name under lex/ in the temporary root and puts no dictionary files in
    // them. The names hold non-ASCII letters, hence fromUtf8().
    GalleryDictionaries()
    {
        for (const char* name :
            { "Deutsch", "English (USA)", "Español", "Français", "Magyar", "Romanian", "Русский", "Türkçe", "Українська", "Tiếng Việt" })
            QDir(m_root.path()).mkpath(QStringLiteral("lex/") + QString::fromUtf8(name));
        DictionariesFolder::overrideSearchRoots(m_root.path(), QString());
    }
    // The body runs before m_root is destroyed, so the search roots are restored before the
    // temporary folder is deleted.
    ~GalleryDictionaries() { DictionariesFolder::restoreSearchRoots(); }
    GalleryDictionaries(const GalleryDictionaries&) = delete;
    GalleryDictionaries& operator=(const GalleryDictionaries&) = delete;

private:
    QTemporaryDir m_root;
};

/// An options widget holding only the page, for a profile of its own whose
/// section is first set by `edit`, past its first load.
OptionsPage* spellingPageIn(QWidget* host, const char* profileName, const std::function<void(SpellCheckerConfig&)>& edit)
{
    // A value stored under this key by an earlier state would otherwise carry over into this one.
    QSettings().remove(options_widget_impl::OptionsPageTabBar::CurrentOptionsPageKey);
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(QString::fromLatin1(profileName));
    spell_checker_impl::SpellCheckerImpl::registerConfigSection();
    // The factory runs twice, light and then dark, with the same profile name. Starting from the
    // defaults each time overwrites what the earlier run saved.
    SpellCheckerConfig config = SpellCheckerConfig::getDefault();
    edit(config);
    config.saveTo(profile);

    const GalleryDictionaries dictionaries; // Read while the page is built.
    auto* widget = new OptionsWidget(profile, host);
    OptionsPage* page = SpellChecker::createOptionsPage(widget);
    widget->addOptionsPage(page);
    const DpiInfo dpi(host);
    widget->setFixedSize(dpi.dipToLogicalX(760), dpi.dipToLogicalY(640));
    host->layout()->addWidget(widget);
    // Handles pending events while the ten dictionaries are still in force; they are dropped when
    // the function returns.
    QCoreApplication::processEvents();
    return page;
}

// The constant exists only so that its initialiser registers the state before main() walks the
// list. The empty edit leaves the defaults as they are.
[[maybe_unused]] const bool defaults = gallery::registerState(Component, "options_page", [](QWidget* host) {
    spellingPageIn(host, "gallery-spelling", [](SpellCheckerConfig&) {});
    return host;
});

// Has a profile name of its own, so the switched-off setting is not saved into the profile of the
// default state.
[[maybe_unused]] const bool checkingOff = gallery::registerState(Component, "options_page_checking_off", [](QWidget* host) {
    spellingPageIn(host, "gallery-spelling-off", [](SpellCheckerConfig& config) { config.m_bDisableSpellChecker = true; });
    return host;
});

// The language is switched before the page is built, so that texts fetched during construction are
// German. The three selected names are all among the folders GalleryDictionaries makes.
[[maybe_unused]] const bool languagesListGerman = gallery::registerState(Component, "options_page_languages_list_de", [](QWidget* host) {
    const Tr::LanguageId language = Tr::displayLanguage();
    Tr::setDisplayLanguage(Tr::German);
    OptionsPage* page = spellingPageIn(host, "gallery-spelling-de", [](SpellCheckerConfig& config) {
        config.m_dictionaries = { QStringLiteral("Deutsch"), QStringLiteral("English (USA)"), QStringLiteral("Français") };
    });
    // The host is sized and shown here, ahead of photograph(), so that the list opens from a
    // visible window.
    host->adjustSize();
    host->show();
    auto* languages = page->findChild<spell_checker_impl::LanguagesWidget*>();
    // Emitting the label's signal stands in for a mouse click on it.
    Q_EMIT languages->label()->clicked();
    // The display language is shared by the whole program: left at German, it would change the
    // states photographed after this one.
    Tr::setDisplayLanguage(language);
    return host;
});

} // namespace

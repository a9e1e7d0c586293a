/*
 * Each page moves one value between a control and its section: load() takes it from the defaults
 * or from storage, and save() writes it back to the application's configuration or to the profile.
 * Filling a control can itself raise a change, since addControl() has every control watched. The
 * counters in the common base let a test see which calls a page received.
 */
#pragma once

#include "application_config_core/applicationconfig.h"
#include "application_config_core/configsectiontemplate.h"
#include "application_config_core/profile.h"
#include "options_gui_kit/optionspage.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_widgets_base/glyphs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

// Three small sections and a page for each, standing in for the pages the
// console's components add: a text and a number kept application-wide, a
// switch kept per profile.
namespace options_test {

class TextSection : public ConfigSectionTemplate<TextSection>
{
public:
    static inline const QString ClassName = QStringLiteral("options_test::TextSection");

    TextSection()
        : ConfigSectionTemplate(QStringLiteral("test_text"))
    {
        // Empty options hold no entries, so the getter returns its fallback and a new section
        // starts with "hello". Inside the constructor the virtual call runs this class's own
        // fromOpts().
        fromOpts(Opts());
    }
    Opts toOpts() const override
    {
        Opts opts;
        // The key must be the one fromOpts() reads, or a saved text would come back as "hello".
        opts.putString(QStringLiteral("m_text"), m_text);
        return opts;
    }
    void fromOpts(const Opts& opts) override { m_text = opts.getString(QStringLiteral("m_text"), QStringLiteral("hello")); }
    // The cast is not checked: `other` must be a TextSection.
    bool onSubclassEquals(const ConfigSection& other) const override { return m_text == static_cast<const TextSection&>(other).m_text; }
    static const TextSection& stored() { return getFrom(ApplicationConfig::global()->commonConfigSections()); }

    QString m_text;
};

class NumberSection : public ConfigSectionTemplate<NumberSection>
{
public:
    static inline const QString ClassName = QStringLiteral("options_test::NumberSection");

    NumberSection()
        : ConfigSectionTemplate(QStringLiteral("test_number"))
    {
        fromOpts(Opts());
    }
    Opts toOpts() const override
    {
        Opts opts;
        opts.putInt32(QStringLiteral("m_number"), m_number);
        return opts;
    }
    // This fallback, not the member's initializer, decides the number of a new section, because
    // the constructor calls fromOpts() after the initializer has run.
    void fromOpts(const Opts& opts) override { m_number = opts.getInt32(QStringLiteral("m_number"), 3); }
    bool onSubclassEquals(const ConfigSection& other) const override
    {
        return m_number == static_cast<const NumberSection&>(other).m_number;
    }
    static const NumberSection& stored() { return getFrom(ApplicationConfig::global()->commonConfigSections()); }

    int m_number = 3;
};

class SwitchSection : public ConfigSectionTemplate<SwitchSection>
{
public:
    static inline const QString ClassName = QStringLiteral("options_test::SwitchSection");

    SwitchSection()
        : ConfigSectionTemplate(QStringLiteral("test_switch"))
    {
        fromOpts(Opts());
    }
    Opts toOpts() const override
    {
        Opts opts;
        opts.putBool(QStringLiteral("m_on"), m_on);
        return opts;
    }
    void fromOpts(const Opts& opts) override { m_on = opts.getBool(QStringLiteral("m_on"), true); }
    bool onSubclassEquals(const ConfigSection& other) const override { return m_on == static_cast<const SwitchSection&>(other).m_on; }
    // Reads the sections of the given profile, which must not be null; two profiles can hold
    // different values.
    static const SwitchSection& storedFor(const Profile* profile) { return getFrom(profile->configSections()); }

    bool m_on = true;
};

/// Registers the sections with the registry.
inline void registerTestSections(ApplicationConfig* config)
{
    // The grouping must match the lookups: both stored() methods read the common sections,
    // storedFor() those of a profile.
    config->registerCommonConfigSections(ConfigSections({ new TextSection, new NumberSection }));
    config->registerProfileConfigSections(ConfigSections({ new SwitchSection }));
}

/// Counts what the widget asks of a page.
class CountingPage : public OptionsPage
{
    Q_OBJECT

public:
    CountingPage(OptionsWidget* widget, const QString& title, AutoSavePolicy policy)
        : OptionsPage(widget)
    {
        setTitle(title);
        setIcon(Glyphs::settings());
        setAutoSavePolicy(policy);
        (new QVBoxLayout(this))->addStretch(1);
    }

    void adjustControls() override { ++adjustCount; }

    int saveCount = 0;
    // A load from storage followed by a click on the restore label leaves false, true.
    QList<bool> loads; // The argument of each load.
    int adjustCount = 0;

protected:
    void addControl(QWidget* control)
    {
        // Inserts before the stretch, which stays last and keeps the controls at the top. With the
        // stretch alone count() is 1, so the first control goes to index 0 and a second one to
        // index 1.
        static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->count() - 1, control);
        watchForChange(control);
    }
};

class TextPage : public CountingPage
{
    Q_OBJECT

public:
    TextPage(OptionsWidget* widget, AutoSavePolicy policy, const QString& title = QStringLiteral("Test"))
        : CountingPage(widget, title, policy)
        , edit(new QLineEdit(this))
    {
        edit->setObjectName(QStringLiteral("textEdit"));
        addControl(edit);
    }
    void load(bool useDefaults) override
    {
        loads.append(useDefaults);
        // A change this causes is an edit unless onBeforeLoad() was called before it, which the
        // restore label does not do.
        edit->setText((useDefaults ? TextSection::getDefault() : TextSection::stored()).m_text);
    }
    void save() override
    {
        ++saveCount;
        // Works on a copy of the stored section and replaces only the text.
        TextSection section = TextSection::stored();
        section.m_text = edit->text();
        section.saveTo(ApplicationConfig::global());
    }

    QLineEdit* edit;
};

class NumberPage : public CountingPage
{
    Q_OBJECT

public:
    NumberPage(OptionsWidget* widget, AutoSavePolicy policy)
        : CountingPage(widget, QStringLiteral("Numbers"), policy)
        , spin(new QSpinBox(this))
    {
        spin->setObjectName(QStringLiteral("numberSpin"));
        spin->setRange(0, 99);
        addControl(spin);
    }
    void load(bool useDefaults) override
    {
        loads.append(useDefaults);
        // The spin box holds the value within 0 to 99: a stored 150 would show as 99, and a save
        // would then write 99. Setting the number already shown raises no change, so restoring the
        // default while 3 is shown is no edit.
        spin->setValue((useDefaults ? NumberSection::getDefault() : NumberSection::stored()).m_number);
    }
    void save() override
    {
        ++saveCount;
        NumberSection section = NumberSection::stored();
        section.m_number = spin->value();
        section.saveTo(ApplicationConfig::global());
    }

    QSpinBox* spin;
};

class SwitchPage : public CountingPage
{
    Q_OBJECT

public:
    SwitchPage(OptionsWidget* widget, AutoSavePolicy policy)
        : CountingPage(widget, QStringLiteral("Switches"), policy)
        , box(new QCheckBox(QStringLiteral("Switched on"), this))
    {
        box->setObjectName(QStringLiteral("switchBox"));
        addControl(box);
    }
    void load(bool useDefaults) override
    {
        loads.append(useDefaults);
        // The defaults need no profile, but the stored value does: profile() is null once the
        // profile was deleted.
        box->setChecked((useDefaults ? SwitchSection::getDefault() : SwitchSection::storedFor(profile())).m_on);
    }
    void save() override
    {
        ++saveCount;
        SwitchSection section = SwitchSection::storedFor(profile());
        section.m_on = box->isChecked();
        section.saveTo(profile());
    }

    QCheckBox* box;
};

} // namespace options_test

/*
 * Turns the editor's settings into named options and back. The constructor reads an empty Opts, so
 * a new section and an empty store give the same values by the same path.
 */
#include "config/textmessageeditorconfig.h"

#include "application_config_core/profile.h"

#include <QFont>
#include <QGuiApplication>

namespace {

// These texts are the stored keys; after a rename, values saved under the old key would read as
// defaults.
const QString EnterKeyBehaviorKey = QStringLiteral("m_enterKeyBehavior");
const QString ZoomPercentKey = QStringLiteral("m_zoomPercent");
const QString FontFamilyKey = QStringLiteral("m_fontFamily");

} // namespace

const QString TextMessageEditorConfig::ClassName = QStringLiteral("TextMessageEditorConfig");

TextMessageEditorConfig::TextMessageEditorConfig()
    : ConfigSectionTemplate(QStringLiteral("text-message-editor"))
{
    fromOpts(Opts());
}

Opts TextMessageEditorConfig::toOpts() const
{
    Opts opts;
    opts.putInt32(EnterKeyBehaviorKey, m_enterKeyBehavior);
    opts.putInt32(ZoomPercentKey, m_zoomPercent);
    opts.putString(FontFamilyKey, m_fontFamily);
    return opts;
}

void TextMessageEditorConfig::fromOpts(const Opts& opts)
{
    m_enterKeyBehavior = opts.getInt32(EnterKeyBehaviorKey, 0);
    m_zoomPercent = opts.getInt32(ZoomPercentKey, 100);
    // The default is evaluated on each call, so it follows a changed application font.
    m_fontFamily = opts.getString(FontFamilyKey, QGuiApplication::font().family());
}

bool TextMessageEditorConfig::onSubclassEquals(const ConfigSection& other) const
{
    // The cast is unchecked, so other must be a TextMessageEditorConfig.
    return *this == static_cast<const TextMessageEditorConfig&>(other);
}

bool TextMessageEditorConfig::operator==(const TextMessageEditorConfig& other) const
{
    return m_enterKeyBehavior == other.m_enterKeyBehavior && m_zoomPercent == other.m_zoomPercent && m_fontFamily == other.m_fontFamily;
}

const TextMessageEditorConfig& TextMessageEditorConfig::getFrom(const Profile* profile)
{
    // The profile is dereferenced directly and must not be null.
    return getFrom(profile->configSections());
}

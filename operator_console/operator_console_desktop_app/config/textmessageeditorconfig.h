#pragma once

#include "config/configsectiontemplate.h"

#include <QString>

class Profile;

/// Per profile: the Enter key, zoom and font of the message editor.
class TextMessageEditorConfig : public config_impl::ConfigSectionTemplate<TextMessageEditorConfig>
{
public:
    static const QString ClassName;

    TextMessageEditorConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const TextMessageEditorConfig& getFrom(const Profile* profile);

    bool operator==(const TextMessageEditorConfig& other) const;
    bool operator!=(const TextMessageEditorConfig& other) const { return !(*this == other); }

    /// The number of the editor's Enter-key behaviour, kept as stored; the
    /// editor's own conversion deals with numbers it does not know.
    int m_enterKeyBehavior = 0;
    int m_zoomPercent = 100;
    /// By default the family of the application's font at the time of the read.
    QString m_fontFamily;
};

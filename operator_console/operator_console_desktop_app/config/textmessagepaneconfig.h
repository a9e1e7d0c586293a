#pragma once

#include "config/configsectiontemplate.h"

#include <QString>

class Profile;

/// Per profile: zoom, font and layout of the message pane, and image previews.
class TextMessagePaneConfig : public config_impl::ConfigSectionTemplate<TextMessagePaneConfig>
{
public:
    static const QString ClassName;

    TextMessagePaneConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const TextMessagePaneConfig& getFrom(const Profile* profile);

    bool operator==(const TextMessagePaneConfig& other) const;
    bool operator!=(const TextMessagePaneConfig& other) const { return !(*this == other); }

    int m_zoomPercent = 100;
    /// By default the family of the application's font at the time of the read.
    QString m_fontFamily;
    /// False: the left/right-aligned layout.
    bool m_useLeftAlignedChatLayout = true;
    bool m_showImagePreviewsByDefault = true;
};

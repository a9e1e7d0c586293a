#pragma once

#include <QString>

namespace live_update_impl {

/// Text from the update service (file names, links, messages) on its way into
/// the dialogs' rich text.
class OutsideText
{
public:
    /// Shown literally: markup escaped, a break opportunity in every long run
    /// without blanks so that a wrapped label stays inside its window, and
    /// every direction override or isolate it opens closed again at its end.
    static QString toHtml(const QString& text);
    /// The text with every direction override or isolate it opens closed
    /// again at its end, so that it cannot turn the text that follows it.
    static QString sealed(const QString& text);

    static constexpr int LongestUnbrokenRun = 20;
};

} // namespace live_update_impl

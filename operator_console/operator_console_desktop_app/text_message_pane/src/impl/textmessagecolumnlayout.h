#pragma once

#include <QVBoxLayout>

namespace text_message_pane_impl {

/// The transcript's vertical layout: each widget takes the height it asks
/// for and the layout's width, top down. Unlike a plain box layout it never
/// squeezes them into a rectangle that is, for a moment, lower than they
/// need (the column grows only when its scroll area next adjusts it): what
/// does not fit runs past the bottom, and a new bubble moves only the
/// widgets under it instead of resizing every one, text and all.
class TextMessageColumnLayout : public QVBoxLayout
{
    Q_OBJECT

public:
    explicit TextMessageColumnLayout(QWidget* parent = nullptr);

    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    bool m_dirty = true;
};

} // namespace text_message_pane_impl

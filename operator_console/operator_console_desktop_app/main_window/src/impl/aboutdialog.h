#pragma once

#include <QWidget>

class QLabel;

namespace main_window_impl {

/// The About panel: the wordmark, the version, build, platform and channel,
/// and the legal notice. One in the whole application.
class AboutDialog : public QWidget
{
public:
    /// Opens the panel over the window, or raises the open one.
    static void popup(QWidget* parent);

    explicit AboutDialog(QWidget* parent);

    /// The label's HTML, with links in the palette's link colour.
    QString html() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label; // Owned (child).
};

} // namespace main_window_impl

#pragma once

#include <QWidget>

class MLabel;
class MouseClickWatcher;
class OptionsPage;
class SvgIconWidget;

namespace options_widget_impl {

/// One row of the tab list: the page's icon and title, "* " before the title
/// while the page has unsaved changes. Clicks report at the press.
class OptionsPageTab : public QWidget
{
    Q_OBJECT

public:
    OptionsPageTab(OptionsPage* page, QWidget* parent);

    OptionsPage* page() const { return m_page; }
    MLabel* titleLabel() const { return m_titleLabel; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    bool isSelectedHighlightEnabled() const { return m_isSelectedHighlightEnabled; }
    void setSelectedHighlightEnabled(bool enabled);
    /// Its page is the one the page view shows, selected or not (the first
    /// page, before any tab is chosen).
    bool isShown() const { return m_isShown; }
    void setShown(bool shown);
    /// Selected or shown, and drawn in the highlight colour: the list always
    /// marks the page in view.
    bool isDrawnHighlighted() const { return (m_isSelected || m_isShown) && m_isSelectedHighlightEnabled; }

Q_SIGNALS:
    void clicked(options_widget_impl::OptionsPageTab* tab);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private Q_SLOTS:
    void emitClicked();
    void onHasUnsavedChangedToggled();
    void adjustColors();

private:
    QString markedTitle() const;

    OptionsPage* m_page; // Not owned.
    SvgIconWidget* m_iconWidget; // Owned through the parent chain.
    MLabel* m_titleLabel; // Owned through the parent chain.
    bool m_isSelected = false;
    bool m_isShown = false;
    bool m_isSelectedHighlightEnabled = true;
    MouseClickWatcher* m_clickWatcher; // Owned through the parent chain.
};

} // namespace options_widget_impl

#pragma once

#include "qtaux_gui/svgicon.h"

#include <QList>
#include <QWidget>

class ProgressSpinner;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class SvgIconWidget;

namespace qtaux_widgets_base_impl {
class MessageBoxTextBrowser;
}

/// The toolkit's message window: HTML sized to its content, beside it a glyph
/// or a spinner while something is under way, optional widgets below it and a
/// centred row of buttons ("Ok" by default, which closes it). It deletes
/// itself when closed. Links open only through LinkOpener.
///
/// Its buttons keep one rule: a destructive one (MButton::setDestructive) is
/// red and never the default; in a box that has one, the first other button
/// (Cancel, No, Stay) is the default, else the first button unless another
/// was made the default. The default takes the box's focus, so Return
/// answers with it.
class MMessageBox : public QWidget
{
public:
    explicit MMessageBox(QWidget* parent = nullptr);

    void setHtml(const QString& html);
    void setWidgets(const QList<QWidget*>& widgets);
    /// Mark destructive buttons before handing them over.
    void setButtons(const QList<QPushButton*>& buttons);
    /// A spinner beside the text while busy; it takes the glyph's place.
    void setBusy(bool busy);
    bool isBusy() const;
    /// A glyph beside the text in the text's colour (an error's, a
    /// question's); a null icon shows none.
    void setIcon(const SvgIcon& glyph);

    const QList<QPushButton*>& buttons() const { return m_buttons; }
    /// The button that Return presses; null in a box without buttons.
    QPushButton* defaultButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static bool isDestructive(const QPushButton* button);
    void chooseDefaultButton();

    qtaux_widgets_base_impl::MessageBoxTextBrowser* m_textBrowser; // Owned through the parent chain.
    QVBoxLayout* m_mainLayout;
    QHBoxLayout* m_textRow;
    QVBoxLayout* m_widgetsLayout;
    ProgressSpinner* m_spinner = nullptr; // Owned through the parent chain.
    SvgIconWidget* m_glyph = nullptr; // Owned through the parent chain.
    QHBoxLayout* m_buttonsLayout = nullptr;
    QList<QWidget*> m_widgets;
    QList<QPushButton*> m_buttons;
};

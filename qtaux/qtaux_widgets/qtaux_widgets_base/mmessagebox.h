#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace qtaux_widgets_base_impl {
class MessageBoxTextBrowser;
}

/// The toolkit's message window: HTML sized to its content, optional widgets
/// below it and a centred row of buttons ("Ok" by default, which closes it).
/// It deletes itself when closed. Links open only through LinkOpener.
class MMessageBox : public QWidget
{
public:
    explicit MMessageBox(QWidget* parent = nullptr);

    void setHtml(const QString& html);
    void setWidgets(const QList<QWidget*>& widgets);
    void setButtons(const QList<QPushButton*>& buttons);

    const QList<QPushButton*>& buttons() const { return m_buttons; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qtaux_widgets_base_impl::MessageBoxTextBrowser* m_textBrowser; // Owned through the parent chain.
    QVBoxLayout* m_mainLayout;
    QVBoxLayout* m_widgetsLayout;
    QHBoxLayout* m_buttonsLayout = nullptr;
    QList<QWidget*> m_widgets;
    QList<QPushButton*> m_buttons;
};

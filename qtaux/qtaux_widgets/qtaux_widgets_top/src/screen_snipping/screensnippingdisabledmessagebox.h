#pragma once

#include "qtaux_widgets_base/mmessagebox.h"

/// Tells the user that screen snipping lacks the screen recording permission.
class ScreenSnippingDisabledMessageBox : public MMessageBox
{
public:
    /// At most one is open: a second call brings the open one forward.
    static void popup(const QString& html, QWidget* parent);
    /// The notice that the screen recording permission is missing, as HTML.
    static QString permissionNotGrantedHtml();

    ScreenSnippingDisabledMessageBox(const QString& html, QWidget* parent);

    /// The text's own size, one line per line break, a little wider.
    QSize sizeHint() const override;

private:
    QString m_html;
};

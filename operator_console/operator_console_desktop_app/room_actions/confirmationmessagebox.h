#pragma once

#include "qtaux_widgets_base/mmessagebox.h"

#include <functional>

class MButton;

/// A question with "Yes" and "No": "Yes" takes the focus once shown and
/// runs the answer, either button closes the box. Wide enough for the
/// question on one line, also in a panel's title bar.
class ConfirmationMessageBox : public MMessageBox
{
public:
    ConfirmationMessageBox(
        const QString& question, const QString& yesText, const QString& noText, std::function<void()> onYes, QWidget* parent);

    MButton* yesButton() const { return m_yesButton; }
    MButton* noButton() const { return m_noButton; }

    QSize sizeHint() const override;
    /// `hint` widened so that the box's title fits in a panel's title bar.
    static QSize fitTitle(const QWidget* box, const QSize& hint);

private:
    void onYesButtonClicked();

    std::function<void()> m_onYes;
    MButton* m_yesButton; // Owned (child).
    MButton* m_noButton; // Owned (child).
};

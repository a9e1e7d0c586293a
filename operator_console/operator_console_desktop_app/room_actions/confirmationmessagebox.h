#pragma once

#include "qtaux_widgets_base/mmessagebox.h"

#include <functional>

class MButton;

/// A question with "Yes" and "No": "Yes" runs the answer, either button
/// closes the box. A "Yes" that ends or destroys something is red and "No" is
/// the default; otherwise "Yes" is. The default takes the focus once shown,
/// so Return answers with it. Wide enough for the question on one line, also
/// in a panel's title bar.
class ConfirmationMessageBox : public MMessageBox
{
public:
    enum class Yes
    {
        Keeps,
        Destroys,
    };

    ConfirmationMessageBox(
        const QString& question, const QString& yesText, const QString& noText, Yes yes, std::function<void()> onYes, QWidget* parent);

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

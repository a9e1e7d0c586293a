/*
 * Asks a yes-or-no question in a box that deletes itself on either answer and runs the given
 * function only on yes. The title bar repeats the question, so sizeHint goes through fitTitle,
 * which is static so that other boxes can use it for their titles.
 */
#include "room_actions/confirmationmessagebox.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"

#include <QFontMetrics>
#include <QTimer>

#include <algorithm>

ConfirmationMessageBox::ConfirmationMessageBox(
    const QString& question, const QString& yesText, const QString& noText, Yes yes, std::function<void()> onYes, QWidget* parent)
    : MMessageBox(parent)
    , m_onYes(std::move(onYes))
    , m_yesButton(new MButton(yesText, this))
    , m_noButton(new MButton(noText, this))
{
    m_yesButton->setObjectName(QStringLiteral("yesButton"));
    m_noButton->setObjectName(QStringLiteral("noButton"));
    setWindowTitle(question);
    // Escaped because setHtml reads markup: a less-than sign or an ampersand in the question shows
    // as typed.
    setHtml(question.toHtmlEscaped());
    m_yesButton->setDestructive(yes == Yes::Destroys);
    setButtons({ m_yesButton, m_noButton });
    connect(m_yesButton, &MButton::clicked, this, &ConfirmationMessageBox::onYesButtonClicked);
    connect(m_noButton, &MButton::clicked, this, &QObject::deleteLater);
    QTimer::singleShot(0, this, [this] {
        if (QPushButton* answer = defaultButton())
            answer->setFocus();
    });
}

QSize ConfirmationMessageBox::sizeHint() const
{
    return fitTitle(this, MMessageBox::sizeHint());
}

// A hint 200 wide with a title 260 wide becomes 360 where 100 dip are 100 logical pixels; the
// height is kept.
QSize ConfirmationMessageBox::fitTitle(const QWidget* box, const QSize& hint)
{
    // Room for the title bar's two buttons beside the title.
    return QSize(
        std::max(hint.width(), box->fontMetrics().horizontalAdvance(box->windowTitle()) + DpiInfo(box).dipToLogicalX(100)), hint.height());
}

void ConfirmationMessageBox::onYesButtonClicked()
{
    // Closed first: the answer may delete what the box was opened over.
    deleteLater();
    // deleteLater only queues the deletion, so m_onYes can still be called. It must hold a
    // function: calling an empty one throws.
    m_onYes();
}

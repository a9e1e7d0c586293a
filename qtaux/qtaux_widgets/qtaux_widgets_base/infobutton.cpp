#include "qtaux_widgets_base/infobutton.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/linkopener.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using qtaux_gui_impl::roundHalfAwayFromZero;

namespace {

constexpr qreal BubbleAspectRatio = 2.0;
constexpr int BubbleWindowInsetInDip = 4;

} // namespace

InfoButton::InfoButton(QWidget* parent)
    : InfoButton(QString(), parent)
{ }

InfoButton::InfoButton(const QString& text, QWidget* parent)
    : MButton(Glyphs::information(), parent)
    , m_text(text)
{
    setFocusPolicy(Qt::NoFocus);
    setStyle(InfoButtonStyle::global());
    // The bubble opens on the turn after the click, once the press is over.
    connect(this, &QAbstractButton::clicked, this, &InfoButton::onClicked, Qt::QueuedConnection);
}

void InfoButton::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void InfoButton::onClicked()
{
    setCursor(Qt::ArrowCursor);
    auto* bubble = new InfoButtonOverlay(this);
    bubble->updateGeometry();
    bubble->show();
    repaint();
}

InfoButtonStyle* InfoButtonStyle::global()
{
    static InfoButtonStyle style;
    return &style;
}

QSize InfoButtonStyle::iconSizeInDip() const
{
    return QSize(16, 16);
}

QMargins InfoButtonStyle::paddingInDip() const
{
    return QMargins(2, 2, 2, 2);
}

double InfoButtonStyle::borderRadiusInDip() const
{
    return iconSizeInDip().width();
}

InfoButtonOverlay::InfoButtonOverlay(InfoButton* button)
    : QWidget(button->window())
    , m_button(button)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("InfoButtonOverlay"));
    // Rich text takes its link colour from the document, not the label's palette.
    const QString link = MPalette::instance(button)->qpalette().color(QPalette::Link).name();
    m_label->setText(QStringLiteral("<html><head><style>a {color: ") + link + QStringLiteral(";}</style></head><body>") + button->text()
        + QStringLiteral("</body></html>"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_label->setWordWrap(true);
    m_label->setForegroundRole(QPalette::ToolTipText);
    m_label->setPalette(MPalette::instance(button)->qpalette());
    connect(m_label, &QLabel::linkActivated, this, [this](const QString& link) {
        LinkOpener::open(QUrl(link, QUrl::TolerantMode));
        deleteLater();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    const QMargins margins = layout->contentsMargins();
    setFixedSize(sizeForAspectRatio(BubbleAspectRatio, m_label).grownBy(margins));

    button->installEventFilter(this);
    button->window()->installEventFilter(this);
    qApp->installEventFilter(this);
    // The button keeps no hover look under the bubble.
    QCoreApplication::postEvent(button, new QEvent(QEvent::Leave));
}

QSize InfoButtonOverlay::sizeForAspectRatio(qreal aspectRatio, QWidget* target)
{
    if (!target->hasHeightForWidth()) {
        qCritical() << "The target must implement QWidget::hasHeightForWidth";
        return QSize(-1, -1);
    }
    int width = 1024;
    double step = 0.1;
    QList<QSize> seen;
    while (true) {
        const int height = target->heightForWidth(width);
        if (height <= 0) {
            qCritical() << "Wrong QWidget::heightForWidth():" << height;
            return QSize(-1, -1);
        }
        const QSize size(width, height);
        if (seen.contains(size) || step < 0.05)
            return size;
        seen.append(size);
        // Too wide narrows, too tall widens, by a shrinking step.
        width = aspectRatio < double(width) / height ? int(width * (1 - step)) : int(width * (1 + step));
        step *= 0.99;
    }
}

void InfoButtonOverlay::updateGeometry()
{
    if (!m_button)
        return;
    const QPoint topLeft = m_button->mapTo(m_button->window(), QPoint(0, 0));
    const QPoint anchor = topLeft + QPoint(roundHalfAwayFromZero(m_button->width() / 3.0), roundHalfAwayFromZero(m_button->height() / 3.0));
    QRect rect(QPoint(0, 0), size());
    rect.moveBottomRight(anchor - QPoint(1, 1));
    const int inset = DpiInfo(this).dipToLogicalX(BubbleWindowInsetInDip);
    rect.moveLeft(std::max(rect.left(), inset));
    rect.moveTop(std::max(rect.top(), inset));
    setGeometry(rect);
}

bool InfoButtonOverlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        updateGeometry();
        break;
    case QEvent::MouseButtonPress: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global))
            deleteLater();
        break;
    }
    case QEvent::Destroy:
        if (watched == m_button) {
            hide();
            deleteLater();
        }
        break;
    default:
        break;
    }
    return false;
}

void InfoButtonOverlay::mousePressEvent(QMouseEvent* event)
{
    // A press the label ignored goes on to the window below.
    if (childAt(event->position().toPoint()) == nullptr)
        deleteLater();
    else
        event->ignore();
}

void InfoButtonOverlay::paintEvent(QPaintEvent*)
{
    if (!m_button)
        return;
    const QPalette& palette = MPalette::instance(this)->qpalette();
    QPainter painter(this);
    painter.fillRect(rect(), palette.brush(QPalette::Current, QPalette::ToolTipBase));
    PainterUtil::drawOnePhysicalPixelEdges(palette.color(QPalette::Current, QPalette::ToolTipText), &painter);
}

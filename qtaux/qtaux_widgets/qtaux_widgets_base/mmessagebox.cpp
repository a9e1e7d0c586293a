#include "qtaux_widgets_base/mmessagebox.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/progressspinner.h"
#include "qtaux_widgets_base/svgiconwidget.h"

#include <QBoxLayout>
#include <QPainter>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qtaux_widgets_base_impl {

/// A frameless browser as tall as its wrapped text.
class MessageBoxTextBrowser : public QTextBrowser
{
public:
    explicit MessageBoxTextBrowser(QWidget* parent)
        : QTextBrowser(parent)
    {
        setObjectName(QStringLiteral("MessageBoxTextBrowser"));
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As tall as its text: a taller box puts the room above and below it.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Server text can reach these boxes: its links go through the one
        // helper that opens only web and mail links, and nothing it names is
        // loaded.
        OutsideRichText::refuseResources(this);
        LinkOpener::routeLinksOf(this);
    }

    QSize sizeHint() const override
    {
        if (document()->toPlainText().isEmpty())
            return QSize(0, 0);
        return QSize(QAbstractScrollArea::sizeHint().width(), int(document()->size().height()));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

    /// No wider than the text's longest line: a box wider than its text (one
    /// that covers a whole form) keeps the text, and the mark beside it, in
    /// its middle instead of at its left edge.
    void capWidthAtText()
    {
        const std::unique_ptr<QTextDocument> unwrapped(document()->clone());
        unwrapped->setTextWidth(-1);
        setMaximumWidth(int(std::ceil(unwrapped->size().width())) + 2 * frameWidth());
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QTextBrowser::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            capWidthAtText();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QTextBrowser::resizeEvent(event);
        fitTextWidth();
    }

    void showEvent(QShowEvent* event) override
    {
        QTextBrowser::showEvent(event);
        fitTextWidth();
    }

private:
    void fitTextWidth()
    {
        document()->setTextWidth(width() - 2 * frameWidth());
        updateGeometry();
    }
};

} // namespace qtaux_widgets_base_impl

namespace {

constexpr int MarkSideInDip = 24;

} // namespace

MMessageBox::MMessageBox(QWidget* parent)
    : QWidget(parent)
    , m_textBrowser(new qtaux_widgets_base_impl::MessageBoxTextBrowser(this))
    , m_mainLayout(new QVBoxLayout(this))
    , m_textRow(new QHBoxLayout)
    , m_widgetsLayout(new QVBoxLayout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const DpiInfo dpiInfo(this);
    m_mainLayout->setContentsMargins(dpiInfo.dipToLogicalMargins(10));
    m_mainLayout->addStretch();
    m_textRow->setContentsMargins(0, 0, 0, 0);
    m_textRow->setSpacing(dpiInfo.dipToLogicalX(10));
    // The stretches take what the text, capped at its longest line, leaves.
    m_textRow->addStretch();
    m_textRow->addWidget(m_textBrowser, 1);
    m_textRow->addStretch();
    m_mainLayout->addLayout(m_textRow);
    m_mainLayout->addLayout(m_widgetsLayout);
    m_mainLayout->addStretch();
    setWidgets({});

    // The shared word, as every other box of the window's language says it.
    auto* ok = new MButton(TrCommon::ok(), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setStyle(MButtonStyleBase::global());
    connect(ok, &QAbstractButton::clicked, this, &QWidget::close);
    setButtons({ ok });
}

void MMessageBox::setHtml(const QString& html)
{
    // The palette's link colour of the mode, made readable on the box's surface.
    const QString link = MPalette::instance(this)->qpalette().color(QPalette::Link).name(QColor::HexArgb);
    m_textBrowser->setHtml(QStringLiteral("<html><head><style>* {font-size: 1.2em;}a {color: ") + link
        + QStringLiteral(";}</style></head><body>") + html + QStringLiteral("</body></html>"));
    m_textBrowser->capWidthAtText();
}

void MMessageBox::setWidgets(const QList<QWidget*>& widgets)
{
    qDeleteAll(m_widgets);
    m_widgets.clear();
    if (widgets.isEmpty()) {
        m_widgetsLayout->setContentsMargins(0, 0, 0, 0);
        return;
    }
    const DpiInfo dpiInfo(this);
    m_widgetsLayout->setContentsMargins(
        dpiInfo.dipToLogicalX(10), m_widgetsLayout->contentsMargins().top(), dpiInfo.dipToLogicalX(10), dpiInfo.dipToLogicalY(10));
    for (QWidget* widget : widgets) {
        widget->setParent(this);
        m_widgets.append(widget);
        m_widgetsLayout->addWidget(widget);
    }
}

void MMessageBox::setButtons(const QList<QPushButton*>& buttons)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    delete m_buttonsLayout;
    m_buttonsLayout = new QHBoxLayout;
    // The answers stand apart from the question they answer.
    m_buttonsLayout->setContentsMargins(0, buttons.isEmpty() ? 0 : DpiInfo(this).dipToLogicalY(8), 0, 0);
    m_buttonsLayout->setSpacing(DpiInfo(this).dipToLogicalY(12));
    m_buttonsLayout->addStretch();
    for (QPushButton* button : buttons) {
        button->setParent(this);
        m_buttons.append(button);
        m_buttonsLayout->addWidget(button);
    }
    m_buttonsLayout->addStretch();
    m_mainLayout->addLayout(m_buttonsLayout);
    chooseDefaultButton();
}

bool MMessageBox::isDestructive(const QPushButton* button)
{
    const auto* mButton = qobject_cast<const MButton*>(button);
    return mButton != nullptr && mButton->isDestructive();
}

void MMessageBox::chooseDefaultButton()
{
    // One rule for every box. An action that destroys something (Delete,
    // Leave, Block) is red and never the default: where a box has one, the
    // answer that leaves things as they are (Cancel, No, Stay) is. Otherwise
    // boxes list their action first (Yes, Restart Now), which stands out as
    // the default unless the box chose another.
    const bool hasDestructive = std::any_of(m_buttons.begin(), m_buttons.end(), isDestructive);
    QPushButton* chosen = nullptr;
    for (QPushButton* button : std::as_const(m_buttons)) {
        if (isDestructive(button)) {
            button->setDefault(false);
            button->setAutoDefault(false);
        } else if (chosen == nullptr && (hasDestructive || button->isDefault())) {
            chosen = button;
        }
    }
    if (chosen == nullptr && !hasDestructive && !m_buttons.isEmpty())
        chosen = m_buttons.first();
    for (QPushButton* button : std::as_const(m_buttons))
        button->setDefault(button == chosen);
    // Whatever gives the box the focus gives it to the default, so that
    // Return answers with it, and never with a destructive action.
    setFocusProxy(chosen);
}

QPushButton* MMessageBox::defaultButton() const
{
    for (QPushButton* button : m_buttons) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

void MMessageBox::setBusy(bool busy)
{
    if (busy && m_spinner == nullptr) {
        m_spinner = new ProgressSpinner(this);
        m_spinner->setObjectName(QStringLiteral("MessageBoxSpinner"));
        m_spinner->setFixedSize(DpiInfo(this).dipToLogicalSize(MarkSideInDip));
        m_textRow->insertWidget(1, m_spinner, 0, Qt::AlignTop);
    }
    if (m_spinner != nullptr)
        m_spinner->setVisible(busy);
    if (m_glyph != nullptr)
        m_glyph->setVisible(!busy);
}

bool MMessageBox::isBusy() const
{
    return m_spinner != nullptr && !m_spinner->isHidden();
}

void MMessageBox::setIcon(const SvgIcon& glyph)
{
    if (glyph.isNull()) {
        delete m_glyph;
        m_glyph = nullptr;
        return;
    }
    if (m_glyph == nullptr) {
        m_glyph = new SvgIconWidget(this);
        m_glyph->setObjectName(QStringLiteral("MessageBoxGlyph"));
        m_glyph->setFixedSize(DpiInfo(this).dipToLogicalSize(MarkSideInDip));
        m_textRow->insertWidget(1, m_glyph, 0, Qt::AlignTop);
    }
    m_glyph->setSvgIcon(glyph);
    m_glyph->setVisible(!isBusy());
}

void MMessageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // Over a dimmed window the box needs an edge: in dark mode its surface
    // is barely apart from the dimmed one.
    if (qobject_cast<const OverlayWidget*>(parentWidget()) != nullptr)
        PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->outline(), &painter);
}

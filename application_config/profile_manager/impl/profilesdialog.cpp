/*
 * Builds the profile manager window: a header with the create button and the help above a
 * scrolling list with one row for each profile. The list and the window both listen to the global
 * configuration when a profile is created, deleted or renamed: the list rebuilds its rows at once,
 * the window asks for a new layout on the next event-loop turn. The configuration therefore has to
 * exist before either widget is constructed.
 */
#include "profile_manager/impl/profilesdialog.h"

#include "application_config_core/applicationconfig.h"
#include "profile_manager/impl/msg.h"
#include "profile_manager/impl/profileactions.h"
#include "profile_manager/impl/profileitemwidget.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace profile_manager_impl {

namespace {

void fillBackground(QWidget* widget, QPainter* painter)
{
    const MPalette* palette = MPalette::instance(widget);
    painter->fillRect(widget->rect(), palette->bg(palette->isDark() ? 1 : 0));
}

} // namespace

ProfileListWidget::ProfileListWidget(ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
{
    // With a fixed vertical policy the height is the one from sizeHint(), which is the height of
    // the rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ApplicationConfig* config = ApplicationConfig::global();
    connect(config, &ApplicationConfig::profileCreated, this, &ProfileListWidget::refresh);
    connect(config, &ApplicationConfig::profileDeleted, this, &ProfileListWidget::refresh);
    connect(config, &ApplicationConfig::profileNameChanged, this, &ProfileListWidget::refresh);
    refresh();
}

void ProfileListWidget::refresh()
{
    // deleteLater() keeps the old rows alive until control is back in the event loop, so a row
    // whose handler is still running is not destroyed under it. Until then they remain children of
    // the list, hence the hiding.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    // A widget accepts no second layout while it has one, so the old one goes first. Deleting a
    // layout leaves its widgets alone, and on the first call, from the constructor, there is none
    // to delete.
    delete layout();
    auto* rowsLayout = new QVBoxLayout(this);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    for (const Profile* profile : ApplicationConfig::global()->profiles())
        rowsLayout->addWidget(new ProfileItemWidget(m_needs, profile->profileName(), this));
    updateGeometry();
}

QList<ProfileItemWidget*> ProfileListWidget::rows() const
{
    QList<ProfileItemWidget*> result;
    if (layout() == nullptr)
        return result;
    // Goes through the layout and not through the children: after refresh() the old rows are still
    // children until their deferred deletion, but the new layout does not contain them.
    for (int i = 0; i < layout()->count(); ++i) {
        if (auto* row = qobject_cast<ProfileItemWidget*>(layout()->itemAt(i)->widget()))
            result.append(row);
    }
    return result;
}

QSize ProfileListWidget::sizeHint() const
{
    return layout() != nullptr ? layout()->sizeHint() : QWidget::sizeHint();
}

QSize ProfileListWidget::minimumSizeHint() const
{
    return layout() != nullptr ? layout()->minimumSize() : QWidget::minimumSizeHint();
}

void ProfileListWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillBackground(this, &painter);
    painter.setPen(MPalette::instance(this)->gridLine);
    // The line lies inside the row's own rectangle: a row at y 0 with height 40 has its bottom at
    // 39. Child widgets are painted over their parent, so it shows only where the row leaves that
    // pixel row unpainted.
    for (const ProfileItemWidget* row : rows()) {
        const QRect r = row->geometry();
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

ProfilesHelplet::ProfilesHelplet(QWidget* parent)
    : InfoButton(Msg::profiles_help(), parent)
{ }

ProfilesDialog::ProfilesDialog(ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
    , m_createButton(new MButton(this))
    , m_list(new ProfileListWidget(needs, nullptr))
    , m_scrollArea(nullptr)
{
    setWindowTitle(TrCommon::profiles() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
    m_createButton->setStyle(MButtonStyleBase::global());
    m_createButton->setAction(new CreateProfileAction(needs, this), true);
    // The list was made without a parent and goes into the scroll area here. createLayout() uses
    // the scroll area, so it has to follow.
    m_scrollArea = new MScrollArea(m_list, this);
    createLayout();

    ApplicationConfig* config = ApplicationConfig::global();
    // The list connected to the same signals in its constructor, and Qt calls slots in the order
    // of connection, so the rows are already rebuilt when the update is scheduled.
    connect(config, &ApplicationConfig::profileCreated, this, &ProfilesDialog::scheduleAdjustHeightToContent);
    connect(config, &ApplicationConfig::profileDeleted, this, &ProfilesDialog::scheduleAdjustHeightToContent);
    connect(config, &ApplicationConfig::profileNameChanged, this, &ProfilesDialog::scheduleAdjustHeightToContent);
    scheduleAdjustHeightToContent();
}

void ProfilesDialog::createLayout()
{
    const DpiInfo dpi(this);
    auto* header = new QHBoxLayout();
    header->setContentsMargins(dpi.dipToLogicalMargins(16));
    header->setSpacing(dpi.dipToLogicalX(4));
    header->setAlignment(Qt::AlignCenter);
    header->addWidget(m_createButton);
    header->addWidget(new ProfilesHelplet(this));

    m_scrollArea->setMinimumHeight(0);
    m_scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_scrollArea);
}

void ProfilesDialog::scheduleAdjustHeightToContent()
{
    // The zero timer lets the running signal finish first. With this as the context object, the
    // call is dropped when the window is destroyed before its turn.
    QTimer::singleShot(0, this, [this] {
        updateGeometry();
        m_list->updateGeometry();
        m_scrollArea->updateGeometry();
        for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget())
            ancestor->updateGeometry();
    });
}

QSize ProfilesDialog::sizeHint() const
{
    const DpiInfo dpi(this);
    const int height = layout() != nullptr ? layout()->sizeHint().height() : QWidget::sizeHint().height();
    // The width is fixed and the height follows the content up to a limit. If 640 dip are 640
    // logical pixels, a content height of 300 stays 300 and one of 900 becomes 640.
    return QSize(dpi.dipToLogicalX(480), std::min(height, dpi.dipToLogicalY(640)));
}

void ProfilesDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillBackground(this, &painter);
    const double ratio = devicePixelRatioF();
    // The pen width counts in logical units, so dividing by the ratio gives two device pixels at
    // any scale.
    QPen pen(MPalette::instance(this)->frame(), 2 / ratio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    const QRect area = m_scrollArea->geometry();
    // The line goes just above the scroll area: with its top at 60, y is 58 at ratio 1 and 59 at
    // ratio 2.
    const double y = area.top() - int(2 / ratio);
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
}

} // namespace profile_manager_impl

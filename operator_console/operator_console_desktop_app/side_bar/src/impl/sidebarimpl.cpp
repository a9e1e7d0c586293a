#include "side_bar/src/impl/sidebarimpl.h"

#include "side_bar/src/impl/cannedresponseswidget.h"
#include "side_bar/src/impl/headerswitch.h"
#include "side_bar/src/impl/roomautotranslationswidget.h"
#include "side_bar/src/impl/topwidget.h"

#include "application_config_core/profile.h"
#include "canned_responses_view/cannedresponsesview.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_middle/misc/splitterwidget.h"
#include "view_context/viewcontext.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace side_bar_impl {

SideBarScrollArea::SideBarScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("SideBarScrollArea"));
    setWidgetResizable(true);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    QPalette transparent = palette();
    transparent.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(transparent);
}

bool SideBarScrollArea::event(QEvent* event)
{
    // A hidden area can be sized -1 wide before it is first laid out.
    if (event->type() == QEvent::Resize && widget() != nullptr)
        widget()->setFixedWidth(std::max(0, width()));
    return QScrollArea::event(event);
}

BottomWidget::BottomWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_scrollArea(new SideBarScrollArea(this))
    , m_sections(new QWidget(m_scrollArea))
    , m_roomAutoTranslationsWidget(new RoomAutoTranslationsWidget(viewContext, m_sections))
    , m_cannedResponsesWidget(new CannedResponsesWidget(viewContext, m_sections))
{
    setObjectName(QStringLiteral("BottomWidget"));
    // The sections stand on a sheet of their own, which scrolls when the pane
    // is dragged or squeezed shorter than they are: both headers stay within
    // reach instead of the lower section vanishing below the edge.
    m_sections->setObjectName(QStringLiteral("BottomWidgetSections"));
    m_sections->installEventFilter(this);
    auto* layout = new QVBoxLayout(m_sections);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The sections at the top, each as high as its width needs; the stretch
    // keeps the space below them empty.
    layout->addWidget(m_roomAutoTranslationsWidget);
    layout->addWidget(m_cannedResponsesWidget);
    layout->addStretch(1);
    m_scrollArea->setWidget(m_sections);
    // Sized here: the area would hold the sheet at its preferred height for
    // its width, not at its minimum.
    m_scrollArea->setWidgetResizable(false);
}

void BottomWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scrollArea->setGeometry(rect());
    fitSections();
}

bool BottomWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sections && event->type() == QEvent::LayoutRequest)
        fitSections();
    return QWidget::eventFilter(watched, event);
}

void BottomWidget::fitSections()
{
    // As high as the pane while the sections fit in it at their minimum
    // heights for its width, the canned responses tree giving way first;
    // only a shorter pane scrolls the sheet.
    const QWidget* viewport = m_scrollArea->viewport();
    const int minimum = m_sections->layout()->totalMinimumHeightForWidth(viewport->width());
    m_sections->resize(viewport->width(), std::max(viewport->height(), minimum));
}

bool BottomWidget::allSectionsCollapsed() const
{
    return !m_roomAutoTranslationsWidget->header()->isChecked() && !m_cannedResponsesWidget->header()->isChecked();
}

int BottomWidget::neededHeight() const
{
    return m_sections->layout()->totalMinimumHeightForWidth(m_scrollArea->viewport()->width());
}

CannedResponsesView* BottomWidget::cannedResponsesView() const
{
    return m_cannedResponsesWidget->cannedResponsesView();
}

const QString SideBarImpl::UiPrefsGroup = QStringLiteral("SideBarImpl");
const QString SideBarImpl::ExtentKey = QStringLiteral("VerticalSplitter-PreferableMasterExtent-2");

SideBarImpl::SideBarImpl(ViewContext* viewContext, QWidget* parent)
    : SideBar(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("SideBarImpl"));
    auto* layout = new QVBoxLayout(this);
    // Keeps the panes off the hairline along the left edge.
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);

    m_splitter = new SplitterWidget(this);
    m_splitter->setObjectName(QStringLiteral("sideBarSplitter"));
    m_splitter->setOrientation(Qt::Vertical);
    m_topWidget = new TopWidget(viewContext, m_splitter);
    m_bottomWidget = new BottomWidget(viewContext, m_splitter);
    m_splitter->setFirstWidget(m_topWidget);
    m_splitter->setSecondWidget(m_bottomWidget);
    m_splitter->setMinSecondWidgetExtent(DpiInfo(this).dipToLogicalY(MinimumBottomExtentInDip));
    layout->addWidget(m_splitter);

    CannedResponsesView* cannedResponsesView = m_bottomWidget->cannedResponsesView();
    connect(
        cannedResponsesView, &CannedResponsesView::cannedResponseItemActionPerformed, this, &SideBar::cannedResponseItemActionPerformed);
    connect(
        cannedResponsesView, &CannedResponsesView::insertCannedResponseTextRequested, this, &SideBar::insertCannedResponseTextRequested);

    loadUiPrefs();
    for (HeaderSwitch* header :
        { m_bottomWidget->roomAutoTranslationsWidget()->header(), m_bottomWidget->cannedResponsesWidget()->header() })
        connect(header, &MCheckBox::toggled, this, &SideBarImpl::followTheSections);
    followTheSections();
}

void SideBarImpl::resizeEvent(QResizeEvent* event)
{
    SideBar::resizeEvent(event);
    // Collapsed headers wrap differently at another width.
    if (!m_splitter->isFirstWidgetTheMain())
        m_splitter->setPreferredMainWidgetExtent(m_bottomWidget->neededHeight());
}

void SideBarImpl::followTheSections()
{
    const bool collapsed = m_bottomWidget->allSectionsCollapsed();
    if (collapsed == !m_splitter->isFirstWidgetTheMain())
        return;
    if (collapsed) {
        m_expandedTopExtent = m_splitter->preferredMainWidgetExtent();
        m_splitter->setFirstWidgetTheMain(false);
        m_splitter->setPreferredMainWidgetExtent(m_bottomWidget->neededHeight());
    } else {
        m_splitter->setFirstWidgetTheMain(true);
        m_splitter->setPreferredMainWidgetExtent(m_expandedTopExtent);
    }
}

SideBarImpl::~SideBarImpl()
{
    saveUiPrefs();
}

void SideBarImpl::loadUiPrefs()
{
    const int stored = UiPrefs(m_viewContext->profile->profileName(), UiPrefsGroup)
                           .getInt32(ExtentKey, DpiInfo(this).dipToLogicalY(DefaultTopExtentInDip));
    m_splitter->setPreferredMainWidgetExtent(stored);
}

void SideBarImpl::saveUiPrefs()
{
    const int topExtent = m_splitter->isFirstWidgetTheMain() ? m_splitter->preferredMainWidgetExtent() : m_expandedTopExtent;
    UiPrefs(m_viewContext->profile->profileName(), UiPrefsGroup).setInt32(ExtentKey, topExtent);
}

void SideBarImpl::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::instance(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->bg(2));
    PainterUtil::drawOnePhysicalPixelEdges(palette->hairline, Qt::LeftEdge, &painter);
}

} // namespace side_bar_impl

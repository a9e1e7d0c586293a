/*
 * Splits the canned responses window into the tree above and an editor pane below that can be
 * hidden. Whether the editor is shown is not stored in a flag but read from the second widget:
 * showing creates the editor and hiding deletes it. The button that toggles this sits on the
 * boundary strip, or at the bottom of the splitter when there is no strip. Visibility and tree
 * height are loaded at the end of the constructor and saved in the destructor. A create or update
 * request that finds the editor hidden shows it first and passes the request on.
 */
#include "canned_responses_dialog/src/impl/cannedresponsessplitter.h"

#include "application_config_core/profile.h"
#include "canned_responses_dialog/src/impl/cannedresponseeditorwidget.h"
#include "canned_responses_dialog/src/impl/msg.h"
#include "canned_responses_dialog/src/impl/resources.h"
#include "canned_responses_view/cannedresponsesview.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_context/viewcontext.h"

#include <QBoxLayout>
#include <QPainter>
#include <QTimer>

namespace canned_responses_dialog_impl {

namespace {

// Names under which the state is stored; with another name the saved values are no longer found
// and the defaults apply.
const QString EditorVisibleKey = QStringLiteral("isCannedResponseEditorVisible");
const QString PreferredExtentKey = QStringLiteral("preferredMainWidgetExtent");

/// The show/hide button's look: a small grey pill.
class MButtonStyle : public MButtonStyleBase
{
public:
    QColor bgColor(const MButton* button) const override { return MPalette::instance(button)->gridLine; }
    QSize iconSizeInDip() const override { return QSize(10, 8); }
    QMargins paddingInDip() const override { return QMargins(9, 6, 9, 6); }
    double borderWidthInDip() const override { return 0; }
    double borderRadiusInDip() const override { return 2; }
};

// One style object is created on first use and shared by all these buttons; it is never deleted.
MButtonStyle* showHideButtonStyle()
{
    static MButtonStyle* style = new MButtonStyle;
    return style;
}

// The preferences are kept per profile and under the class name cut from the caller's Q_FUNC_INFO.
// Loading and saving must therefore both be done from methods of the same class, or they would use
// different places.
UiPrefs splitterPrefs(ViewContext* viewContext, const char* function)
{
    return UiPrefs(viewContext->profile->profileName(), StringUtil::shortClassNameFromFullMethodName(QLatin1String(function)));
}

} // namespace

CannedResponsesSplitterBoundary::CannedResponsesSplitterBoundary(SplitterWidget* splitter)
    : SplitterBoundaryBaseWidget(splitter)
{
    setObjectName(QStringLiteral("CannedResponsesSplitterBoundary"));
}

void CannedResponsesSplitterBoundary::paintEvent(QPaintEvent* event)
{
    const MPalette* palette = MPalette::instance(this);
    {
        // This painter has its own scope because it must end before the base class paints: a
        // widget can have only one active painter. The background goes first, the base's drawing
        // over it, the line last.
        QPainter painter(this);
        painter.fillRect(rect(), palette->qpalette().color(QPalette::Window));
    }
    SplitterBoundaryBaseWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette->gridLine, DpiInfo(this).dipToLogicalY(2), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(0, 0, width() - 1, 0);
}

ShowHideCannedResponseEditorButton::ShowHideCannedResponseEditorButton(CannedResponsesSplitter* splitter, QWidget* parent)
    : MButton(parent)
    , m_splitter(splitter)
{
    setObjectName(QStringLiteral("ShowHideCannedResponseEditorButton"));
    setStyle(showHideButtonStyle());
    setCursor(Qt::PointingHandCursor);
    // A handle, never the window's default button: Qt would make it one when
    // it is the window's only push button (the editor hidden), and the
    // default's white would draw its triangle on the grey pill.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &ShowHideCannedResponseEditorButton::onClicked);
    // The button is first created while the splitter is still in its constructor. Waiting for the
    // event loop lets the icon and tooltip reflect the restored state.
    QTimer::singleShot(0, this, &ShowHideCannedResponseEditorButton::refresh);
}

// The button keeps no state of its own; it asks the splitter before the change and again, through
// refresh, after it.
void ShowHideCannedResponseEditorButton::onClicked()
{
    m_splitter->setCannedResponseEditorEnabled(!m_splitter->isCannedResponseEditorEnabled());
    refresh();
    Q_EMIT changed();
}

void ShowHideCannedResponseEditorButton::refresh()
{
    const bool shown = m_splitter->isCannedResponseEditorEnabled();
    setIcon(shown ? Resources::global()->triangleDownSvgIcon : Resources::global()->triangleUpSvgIcon);
    setToolTip(shown ? Msg::hide_canned_responses_editing_panel() : Msg::show_canned_responses_editing_panel());
}

// loadState comes last because it may create the editor, which needs m_view, and because it falls
// back on m_defaultExtent.
CannedResponsesSplitter::CannedResponsesSplitter(ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("CannedResponsesSplitter"));
    setOrientation(Qt::Vertical);
    const DpiInfo dpi(this);
    m_defaultExtent = dpi.dipToLogicalY(DefaultTreeExtentInDip);
    setPreferredMainWidgetExtent(m_defaultExtent);
    // The strip reaches the same distance into both panes; the editor's forms add this overlap to
    // their top margin so that nothing lies under it.
    setBoundaryFirstWidgetOverlapInDip(CannedResponseEditorWidget::BoundaryOverlapInDip);
    setBoundarySecondWidgetOverlapInDip(CannedResponseEditorWidget::BoundaryOverlapInDip);
    setMinSecondWidgetExtent(dpi.dipToLogicalY(MinEditorExtentInDip));
    m_view = CannedResponsesView::createImpl(viewContext, this);
    setFirstWidget(m_view);
    connect(
        m_view, &CannedResponsesView::insertCannedResponseTextRequested, this, &CannedResponsesSplitter::insertCannedResponseTextRequested);
    connect(
        m_view, &CannedResponsesView::cannedResponseItemActionPerformed, this, &CannedResponsesSplitter::cannedResponseItemActionPerformed);
    connect(m_view, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(viewContext, &ViewContext::updateCannedResponseRequested, this, &CannedResponsesSplitter::onUpdateCannedResponseRequested);
    connect(viewContext, &ViewContext::createCannedResponseRequested, this, &CannedResponsesSplitter::onCreateCannedResponseRequested);
    // The signal reports only later changes, so the title the view already has is copied once.
    setWindowTitle(m_view->windowTitle());
    loadState();
}

// Saved here, while the child widgets still exist: the visibility is read from the second widget,
// which the base class's destruction takes away.
CannedResponsesSplitter::~CannedResponsesSplitter()
{
    saveState();
}

void CannedResponsesSplitter::loadState()
{
    UiPrefs prefs = splitterPrefs(m_viewContext, Q_FUNC_INFO);
    // Without saved preferences the editor is shown and the tree gets its default height.
    setCannedResponseEditorEnabled(prefs.getBool(EditorVisibleKey, true));
    setPreferredMainWidgetExtent(prefs.getInt32(PreferredExtentKey, m_defaultExtent));
}

void CannedResponsesSplitter::saveState()
{
    UiPrefs prefs = splitterPrefs(m_viewContext, Q_FUNC_INFO);
    prefs.setBool(EditorVisibleKey, isCannedResponseEditorEnabled());
    prefs.setInt32(PreferredExtentKey, preferredMainWidgetExtent());
}

bool CannedResponsesSplitter::isCannedResponseEditorEnabled() const
{
    return qobject_cast<CannedResponseEditorWidget*>(secondWidget()) != nullptr;
}

// Calling it with the state already in place creates and deletes nothing and only lays the button
// out again.
void CannedResponsesSplitter::setCannedResponseEditorEnabled(bool enabled)
{
    if (enabled && secondWidget() == nullptr) {
        setSecondWidget(new CannedResponseEditorWidget(m_viewContext, m_view, this));
        setBoundaryWidget(new CannedResponsesSplitterBoundary(this));
    } else if (!enabled && secondWidget() != nullptr) {
        // The editor goes with its current form and whatever is typed in it; showing the pane
        // again starts with a new create form.
        delete secondWidget();
    }
    adjustShowHideCannedResponseEditorButton();
}

// Puts the button where it belongs after each change of the pane. It is created when m_button is
// null, which is the case at first and again whenever the button was deleted along with its
// parent.
void CannedResponsesSplitter::adjustShowHideCannedResponseEditorButton()
{
    if (m_button.isNull())
        m_button = new ShowHideCannedResponseEditorButton(this, this);
    if (SplitterBoundaryBaseWidget* boundary = boundaryWidget()) {
        // The old layout must go before a new one can be installed; the button itself survives
        // this. Adding it to the new layout makes it a child of the boundary.
        delete boundary->layout();
        auto* row = new QHBoxLayout(boundary);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        row->addWidget(m_button);
        row->addStretch();
    } else {
        delete layout();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        // The stretch pushes the row to the bottom edge, where the hidden editor would come up.
        column->addStretch();
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        row->addWidget(m_button);
        row->addStretch();
        column->addLayout(row);
    }
    // Moving a widget to another parent hides it, so it is shown again, and raised so that no
    // sibling covers it.
    m_button->show();
    m_button->raise();
}

void CannedResponsesSplitter::onUpdateCannedResponseRequested(const QString& cannedResponseId)
{
    // A visible editor is connected to the same signal and answers it itself; going on would set
    // the form up twice.
    if (isCannedResponseEditorEnabled())
        return;
    setCannedResponseEditorEnabled(true);
    // The direct call is needed because a connection made during a signal's emission is not called
    // for that emission, so the editor just created misses this request. The cast rests on the
    // line above having put the editor there.
    static_cast<CannedResponseEditorWidget*>(secondWidget())->setupUpdateWidget(cannedResponseId);
}

void CannedResponsesSplitter::onCreateCannedResponseRequested(const QString& title, const QString& text)
{
    // A shown panel answers the request itself. A hidden one is shown first:
    // the sender opened the window to have the message in the create form.
    if (isCannedResponseEditorEnabled())
        return;
    setCannedResponseEditorEnabled(true);
    // Passed on by hand for the same reason as an update request: the new editor connected too
    // late to receive it.
    static_cast<CannedResponseEditorWidget*>(secondWidget())->onCreateCannedResponseRequested(title, text);
}

} // namespace canned_responses_dialog_impl

/*
 * Shows one visitor on three pages behind a row of buttons and follows the model while it is open.
 * setVisitorId() hands the id to the General Info and Navigations pages and then applies the room
 * rule, which disables Room Details and leaves that page when the visitor has no room; model
 * events run the same rule again. The General Info page makes its HTML only while visible: a
 * refresh of a hidden page clears it and marks it pending, and the next show event fills it.
 */
#include "visitor_details_view/src/impl/visitordetailsviewimpl.h"

#include "qtaux_widgets_base/outsiderichtext.h"
#include "visitor_details_view/src/impl/msg.h"
#include "visitor_details_view/src/impl/visitorgeneralinfohtmlgenerator.h"

#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_events/modelevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "room_details_view/roomdetailsview.h"
#include "view_context/viewcontext.h"
#include "visitor_navigations_view/visitornavigationsview.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace visitor_details_view_impl {

VisitorGeneralInfoPane::VisitorGeneralInfoPane(Model* model, QWidget* parent)
    : QTextBrowser(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("generalInfoPane"));
    setFrameShape(QFrame::NoFrame);
    // A visitor's data may link anything: only its web addresses are opened, by the link helper.
    setOpenLinks(false);
    OutsideRichText::refuseResources(this);
    setOpenExternalLinks(false);
    // With link opening switched off QTextBrowser does not navigate but still emits anchorClicked,
    // so a click on a link ends up here.
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { LinkOpener::openWebAddress(url); });
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    // The page shows one visitor: the updates of the others leave it as it is.
    m_subscription = model->modelEventDispatcher->subscribe(
        this, { ModelEventType::VisitorPoolUpdatedModelEvent }, ModelEventKey::visitor(m_visitorId), &VisitorGeneralInfoPane::refresh);
    // The colours are written into the HTML itself, so a new palette calls for new HTML; it
    // differs from the shown text and so gets past the comparison in refresh().
    connect(MPalette::instance(this), &MPalette::changed, this, &VisitorGeneralInfoPane::refresh);
}

void VisitorGeneralInfoPane::setVisitorId(qint64 visitorId)
{
    m_visitorId = visitorId;
    // The subscription was made for visitor -1. Unless its key moves along, updates of the new
    // visitor would not reach the pane.
    m_model->modelEventDispatcher->setKey(m_subscription, ModelEventKey::visitor(visitorId));
    refresh();
}

// Looks the visitor up on every call and uses the pointer only within it, so no pointer into the
// pool is kept from one update to the next.
QString VisitorGeneralInfoPane::generateHtmlByRequest()
{
    const Visitor* visitor = m_model->visitorPool->findVisitorByVisitorId(m_visitorId);
    if (!visitor)
        return QString();
    return VisitorGeneralInfoHtmlGenerator(visitor, MPalette::instance(this)).generateHtml();
}

void VisitorGeneralInfoPane::refresh()
{
    if (!isVisible()) {
        // Hidden: cleared once, made again when shown.
        if (!m_updatePending) {
            // The flag makes later refreshes of a hidden pane cost nothing and tells showEvent()
            // that the document has to be built.
            m_updatePending = true;
            m_shownHtml = QString();
            setHtml(m_shownHtml);
        }
        return;
    }
    const QString html = generateHtmlByRequest();
    // Setting the HTML replaces the whole document, which would lose the reader's scroll position
    // and selection, so an update that changes nothing shown is dropped.
    if (html == m_shownHtml)
        return;
    m_shownHtml = html;
    setHtml(m_shownHtml);
}

// A pane that got no refresh while hidden keeps its document, so switching pages back and forth
// does not rebuild it.
void VisitorGeneralInfoPane::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    if (!m_updatePending)
        return;
    m_updatePending = false;
    m_shownHtml = generateHtmlByRequest();
    setHtml(m_shownHtml);
}

VisitorDetailsViewImpl::VisitorDetailsViewImpl(ViewContext* viewContext, QWidget* parent)
    : VisitorDetailsView(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("visitorDetailsView"));
    setWindowTitle(Msg::visitor_details());
    // Closing the window deletes it, so a pointer held elsewhere is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    const DpiInfo dpi(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(dpi.dipToLogicalX(4));
    buttons->setContentsMargins(0, dpi.dipToLogicalY(4), 0, dpi.dipToLogicalY(4));
    // Auto-exclusive buttons work as a group because they share this parent: checking one unchecks
    // the others. The page switch hangs on clicked, which setChecked() does not emit, so the
    // setters can check a button without calling themselves again.
    const auto makeButton = [this, buttons](const QString& text, const char* name) {
        auto* button = new MButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setStyle(MButtonStyleLight::global());
        button->setCheckable(true);
        button->setAutoExclusive(true);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] { onButtonClicked(button); });
        return button;
    };
    m_generalInfoButton = makeButton(Msg::general_info(), "generalInfoButton");
    m_navigationsButton = makeButton(Msg::navigations(), "navigationsButton");
    m_roomDetailsButton = makeButton(Msg::room_details(), "roomDetailsButton");
    buttons->addStretch(1);
    // Has to match the page made current below, since nothing else ties the first button to the
    // first page.
    m_generalInfoButton->setChecked(true);
    layout->addLayout(buttons);

    m_pageStack = new QStackedLayout();
    m_pageStack->setContentsMargins(0, 0, 0, 0);
    m_generalInfoPane = new VisitorGeneralInfoPane(viewContext->model, this);
    m_navigationsView = VisitorNavigationsView::createTableView(viewContext->profile, viewContext->model, this);
    m_roomDetailsView = RoomDetailsView::createImpl(viewContext, RoomDetailsView::VisibleAreaAll, this);
    m_pageStack->addWidget(m_generalInfoPane);
    m_pageStack->addWidget(m_navigationsView);
    m_pageStack->addWidget(m_roomDetailsView);
    m_pageStack->setCurrentWidget(m_generalInfoPane);
    layout->addLayout(m_pageStack, 1);

    // Comes last because the handler uses the buttons and pages made above. Unlike the pane's
    // subscription it has no visitor key, so changes to other visitors and rooms arrive too and
    // simply run the rule again.
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent, ModelEventType::VisitorPoolUpdatedModelEvent,
            ModelEventType::VisitorToRoomRelationUpdatedModelEvent, ModelEventType::VisitorPoolClearedModelEvent },
        &VisitorDetailsViewImpl::onModelEvent);
}

QWidget* VisitorDetailsViewImpl::currentPage() const
{
    return m_pageStack->currentWidget();
}

void VisitorDetailsViewImpl::setCurrentTabGeneralInfo()
{
    m_generalInfoButton->setChecked(true);
    m_pageStack->setCurrentWidget(m_generalInfoPane);
}

void VisitorDetailsViewImpl::setCurrentTabNavigations()
{
    m_navigationsButton->setChecked(true);
    m_pageStack->setCurrentWidget(m_navigationsView);
}

// The id is stored first because applyRoomRule() reads it. The room page is not told the visitor;
// it was given the view context instead.
void VisitorDetailsViewImpl::setVisitorId(qint64 visitorId)
{
    m_visitorId = visitorId;
    m_generalInfoPane->setVisitorId(visitorId);
    m_navigationsView->setVisitorId(visitorId);
    applyRoomRule();
}

void VisitorDetailsViewImpl::focusCurrentPage()
{
    currentPage()->setFocus(Qt::ActiveWindowFocusReason);
}

QSize VisitorDetailsViewImpl::sizeHint() const
{
    return DpiInfo(this).dipToLogical(QSize(600, 350));
}

QSize VisitorDetailsViewImpl::minimumSizeHint() const
{
    return sizeHint();
}

// Room Details is switched to right here. Its click can arrive only while the button is enabled,
// that is, while the rule last found a room.
void VisitorDetailsViewImpl::onButtonClicked(MButton* button)
{
    if (button == m_generalInfoButton) {
        setCurrentTabGeneralInfo();
    } else if (button == m_navigationsButton) {
        setCurrentTabNavigations();
    } else if (button == m_roomDetailsButton) {
        m_roomDetailsButton->setChecked(true);
        m_pageStack->setCurrentWidget(m_roomDetailsView);
    }
}

// Each of these events can change whether the visitor has a room, so they all lead to the same
// fresh lookup instead of being told apart.
void VisitorDetailsViewImpl::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomDeletedModelEvent:
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::VisitorPoolUpdatedModelEvent:
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent:
    case ModelEventType::VisitorPoolClearedModelEvent:
        applyRoomRule();
        break;
    default:
        break;
    }
}

void VisitorDetailsViewImpl::applyRoomRule()
{
    const bool hasRoom = m_viewContext->model->visitorToRoomRelations->findRoomByVisitorId(m_visitorId) != nullptr;
    // The page is left before its button is disabled; otherwise the window would stay on a page
    // whose button is checked but dead. When a room appears later, the button is enabled again but
    // the page is not switched back.
    if (!hasRoom && m_roomDetailsButton->isChecked())
        setCurrentTabGeneralInfo();
    m_roomDetailsButton->setEnabled(hasRoom);
}

} // namespace visitor_details_view_impl

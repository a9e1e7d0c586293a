/*
 * Builds the pane in which an operator writes a new canned response or changes an existing one.
 * CannedResponseEditorWidget tracks one current form in m_form and swaps it when ViewContext asks
 * for a create or an update; an update form that goes away by itself brings the create form back.
 * Both forms use the same field and layout helpers, and enable their button from the network state
 * and the two fields. A click hands title and text to the controller and gives the resulting job
 * to a process box, whose success signal clears the create form or deletes the update form.
 */
#include "canned_responses_dialog/src/impl/cannedresponseeditorwidget.h"

#include "canned_responses_dialog/src/impl/cannedresponseprocesswidgets.h"
#include "canned_responses_dialog/src/impl/msg.h"
#include "canned_responses_view/cannedresponsesview.h"
#include "controller/controller.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "view_context/viewcontext.h"

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace canned_responses_dialog_impl {

namespace {

// The side margin of the canned responses view's search field.
constexpr int SideMarginInDip = 15;

bool isOnline(ViewContext* viewContext)
{
    return viewContext->network->networkState().isOnline();
}

QLineEdit* createTitleEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("TitleEdit"));
    edit->setPlaceholderText(Msg::canned_response_title());
    return edit;
}

QTextEdit* createTextEdit(QWidget* parent)
{
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(QStringLiteral("TextEdit"));
    // The text edit takes ownership of the scroll bar handed to it.
    edit->setVerticalScrollBar(new MScrollBar(Qt::Vertical, edit));
    edit->setPlaceholderText(Msg::canned_response_text());
    // What the operator types or pastes is the response's text, never markup.
    edit->setAcceptRichText(false);
    return edit;
}

/// Title label, title field, text label, text field, then the button row.
void layoutForm(QWidget* form, QLineEdit* titleEdit, QTextEdit* textEdit, QHBoxLayout* buttonRow)
{
    const DpiInfo dpi(form);
    // Installs itself on the form, so the form must not have a layout yet: call this once per
    // form.
    auto* layout = new QVBoxLayout(form);
    layout->setSpacing(0);
    // The splitter's boundary strip lies over the panel's top edge.
    QMargins margins = layout->contentsMargins();
    // The strip reaches 10 dip into the panel and 2 more keep the first label off it. With one
    // logical pixel per dip, a style margin of 9 becomes 12, while one of 15 stays 15.
    margins.setTop(std::max(margins.top(), dpi.dipToLogicalY(CannedResponseEditorWidget::BoundaryOverlapInDip + 2)));
    // The fields line up with the search field and the list above them.
    margins.setLeft(dpi.dipToLogicalX(SideMarginInDip));
    margins.setRight(dpi.dipToLogicalX(SideMarginInDip));
    layout->setContentsMargins(margins);
    layout->addWidget(new QLabel(Msg::title(), form));
    layout->addSpacing(dpi.dipToLogicalY(2));
    layout->addWidget(titleEdit);
    layout->addSpacing(dpi.dipToLogicalY(20));
    layout->addWidget(new QLabel(Msg::text(), form));
    layout->addSpacing(dpi.dipToLogicalY(2));
    // The only stretch in the column: the text field takes all the spare height when the splitter
    // is dragged.
    layout->addWidget(textEdit, 1);
    layout->addSpacing(dpi.dipToLogicalY(20));
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setAlignment(Qt::AlignCenter);
    // The row arrives without a parent; the form's layout takes ownership of it here.
    layout->addLayout(buttonRow);
}

} // namespace

// The order matters: updateControls and layoutControls use the fields and the button, so
// createControls must come first. onCurrentPathChanged is called once by hand because the view
// signals only later changes of the selection.
CannedResponseCreateWidget::CannedResponseCreateWidget(ViewContext* viewContext, CannedResponsesView* view, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
{
    setObjectName(QStringLiteral("CannedResponseCreateWidget"));
    createControls();
    updateControls();
    layoutControls();
    onCurrentPathChanged();
    connect(view, &CannedResponsesView::currentPathChanged, this, &CannedResponseCreateWidget::onCurrentPathChanged);
    connect(viewContext->network, &Network::networkEvent, this, &CannedResponseCreateWidget::onNetworkEvent);
    // The button's text may contain the nickname, which can be filled in after this form was
    // built, so this event computes the text again.
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::IsOperatorConsoleStateLoadedUpdatedModelEvent }, &CannedResponseCreateWidget::updateControls);
}

void CannedResponseCreateWidget::createControls()
{
    m_titleEdit = createTitleEdit(this);
    connect(m_titleEdit, &QLineEdit::textChanged, this, &CannedResponseCreateWidget::updateControls);
    m_textEdit = createTextEdit(this);
    connect(m_textEdit, &QTextEdit::textChanged, this, &CannedResponseCreateWidget::updateControls);
    m_createButton = createBoxButton(QString(), "CreateButton", this);
    // In a dialog, Enter in the title field presses the default button; the text field keeps Enter
    // for line breaks.
    m_createButton->setDefault(true);
    m_createButton->setCursor(Qt::PointingHandCursor);
    connect(m_createButton, &QAbstractButton::clicked, this, &CannedResponseCreateWidget::onCreateButtonClicked);
}

// Recomputes the button from scratch out of the group, the model, the network and both fields, so
// it may be called at any time after createControls and in any order with other changes.
void CannedResponseCreateWidget::updateControls()
{
    // The group's name and the nickname are isolated in the sentence, and their
    // ampersands doubled: the button would take one for a mnemonic.
    const auto shown = [](const QString& name) { return OutsideText::mnemonicEscaped(OutsideText::isolatedValue(name)); };
    if (!m_groupPath.isEmpty()) {
        // A path of slashes only has no last part: it is shown as it is.
        const QStringList parts = m_groupPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Only the last part of the path is shown: "/sales/eu" splits into "sales" and "eu", and
        // the button names "eu". The full path still goes into the title that is sent.
        m_createButton->setText(Msg::create_new_canned_response_in().arg(shown(parts.isEmpty() ? m_groupPath : parts.last())));
    } else {
        const QString nickname = m_viewContext->model->m_myOperatorNickname;
        m_createButton->setText(
            Msg::create_new_canned_response_for().arg(nickname.isEmpty() ? QStringLiteral("unknown") : shown(nickname)));
    }
    // Both fields must be filled and the network online. Each edit and each network state change
    // comes through here, so the button follows them without a check in the click handler.
    m_createButton->setEnabled(isOnline(m_viewContext) && !m_titleEdit->text().isEmpty() && !m_textEdit->toPlainText().isEmpty());
}

void CannedResponseCreateWidget::layoutControls()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(m_createButton);
    layoutForm(this, m_titleEdit, m_textEdit, row);
}

// Paths in the tree that start with the operator's label belong to groups a response can be
// created in. If the label were "Ops", "Ops/sales" would give the group path "/sales". The label
// alone, or a path that starts otherwise, gives an empty group, and the response is then created
// under the typed title alone.
void CannedResponseCreateWidget::onCurrentPathChanged()
{
    const QString path = m_view->currrentPath();
    const QString& label = Msg::consoleOperator();
    m_groupPath = path.startsWith(label) ? path.mid(label.size()) : QString();
    updateControls();
}

void CannedResponseCreateWidget::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type == NetworkEventType::NetworkStateChanged)
        updateControls();
}

// Expects the title without the group path, since composeTitle puts that in front on sending. The
// change signal of the field updates the button.
void CannedResponseCreateWidget::setTitle(const QString& title)
{
    m_titleEdit->setText(title);
}

void CannedResponseCreateWidget::setText(const QString& text)
{
    // Taken as text: markup in it is shown as typed and sent as shown.
    m_textEdit->setPlainText(text);
}

void CannedResponseCreateWidget::focusTitleEdit()
{
    m_titleEdit->setFocus(Qt::OtherFocusReason);
}

// Run when a create request has succeeded. The final updateControls is needed for the cleared
// group, which has no change signal of its own as the fields do.
void CannedResponseCreateWidget::clear()
{
    m_groupPath.clear();
    m_titleEdit->clear();
    m_textEdit->clear();
    updateControls();
}

// A bracketed prefix typed by the operator is taken as a path below the group, and merged into one
// pair of brackets. With group "sales", "Hello" becomes "[sales] Hello" and "[eu]Hello" becomes
// "[sales/eu] Hello". Empty brackets add nothing: "[]Hello" gives "[sales] Hello". Without a group
// the typed title is returned untouched, brackets included.
QString CannedResponseCreateWidget::composeTitle(const QString& groupPath, const QString& typedTitle)
{
    if (groupPath.isEmpty())
        return typedTitle;
    QString title = typedTitle;
    QString subPath;
    const int close = title.indexOf(QLatin1Char(']'));
    // A "[" that is never closed is no path and stays part of the title.
    if (title.startsWith(QLatin1Char('[')) && close >= 0) {
        // For "[eu]Hello" close is 3, so two characters from index 1 are the path, and the first
        // four are then removed from the title.
        subPath = title.mid(1, close - 1);
        title.remove(0, close + 1);
        if (!subPath.isEmpty())
            subPath.prepend(QLatin1Char('/'));
    }
    return QLatin1Char('[') + groupPath + subPath + QStringLiteral("] ") + title;
}

void CannedResponseCreateWidget::onCreateButtonClicked()
{
    // The same composed title goes to the server and to the box, which later looks the new
    // response up by it. Composing it twice could differ if the selection changed in between.
    const QString title = composeTitle(m_groupPath, m_titleEdit->text());
    ControllerAsyncJob* job = m_viewContext->controller->sendCreateCannedResponseRequestToChatServer(title, m_textEdit->toPlainText());
    // The window is the parent, not this form, so the box goes on following the job when the form
    // is replaced.
    auto* box = new CannedResponseCreateProcessWidget(m_viewContext, m_view, title, job, window());
    // The box has already looked at the job in its constructor, so this connection counts on the
    // job finishing later.
    connect(box, &CannedResponseProcessWidget::success, this, &CannedResponseCreateWidget::clear);
    box->showOver(window());
}

CannedResponseUpdateWidget::CannedResponseUpdateWidget(
    ViewContext* viewContext, CannedResponsesView* view, const QString& cannedResponseId, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
    , m_cannedResponseId(cannedResponseId)
{
    setObjectName(QStringLiteral("CannedResponseUpdateWidget"));
    createControls();
    updateControls();
    layoutControls();
    connect(viewContext->network, &Network::networkEvent, this, &CannedResponseUpdateWidget::onNetworkEvent);
}

void CannedResponseUpdateWidget::createControls()
{
    // Read once, here: a later change of the pool does not touch the fields, so it cannot
    // overwrite what the operator is typing.
    const CannedResponse response = m_viewContext->model->cannedResponsePool->findCannedResponse(m_cannedResponseId);
    // A null response is logged and the form is still built from its fields.
    if (response.m_isNull)
        qCritical().noquote() << "Tried to update CR with id=" << m_cannedResponseId << ", but CR is null.";
    m_titleEdit = createTitleEdit(this);
    // Filled before the signal is connected: updateControls uses m_saveButton, which is still null
    // at this point. The same goes for the text below.
    m_titleEdit->setText(response.pathAndTitle());
    connect(m_titleEdit, &QLineEdit::textChanged, this, &CannedResponseUpdateWidget::updateControls);
    m_textEdit = createTextEdit(this);
    // The stored text is shown as it is: markup in it stays text, and an
    // unchanged Save sends it back unchanged.
    m_textEdit->setPlainText(response.m_text);
    connect(m_textEdit, &QTextEdit::textChanged, this, &CannedResponseUpdateWidget::updateControls);
    m_saveButton = createBoxButton(TrCommon::save(), "SaveButton", this);
    m_saveButton->setDefault(true);
    connect(m_saveButton, &QAbstractButton::clicked, this, &CannedResponseUpdateWidget::onUpdateButtonClicked);
    m_cancelButton = createBoxButton(TrCommon::cancel(), "CancelButton", this);
    // Cancel just ends the form. The editor widget listens for its destruction and puts a create
    // form in its place.
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
}

void CannedResponseUpdateWidget::updateControls()
{
    m_saveButton->setEnabled(isOnline(m_viewContext) && !m_titleEdit->text().isEmpty() && !m_textEdit->toPlainText().isEmpty());
}

void CannedResponseUpdateWidget::layoutControls()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(DpiInfo(this).dipToLogicalX(8));
    row->addWidget(m_saveButton);
    row->addWidget(m_cancelButton);
    layoutForm(this, m_titleEdit, m_textEdit, row);
}

void CannedResponseUpdateWidget::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type == NetworkEventType::NetworkStateChanged)
        updateControls();
}

void CannedResponseUpdateWidget::onUpdateButtonClicked()
{
    // The id says which response is changed. The title goes out as it stands in the field, path
    // included, without composeTitle.
    ControllerAsyncJob* job = m_viewContext->controller->sendUpdateCannedResponseRequestToChatServer(
        m_cannedResponseId, m_titleEdit->text(), m_textEdit->toPlainText());
    auto* box = new CannedResponseUpdateProcessWidget(m_viewContext, m_view, m_cannedResponseId, job, window());
    // The form goes as soon as the request has succeeded, while the box, a child of the window,
    // may still wait for the new list.
    connect(box, &CannedResponseProcessWidget::success, this, &QObject::deleteLater);
    box->showOver(window());
}

// Starts with an empty create form. The two connections serve requests made while this widget
// exists; for a hidden panel the splitter creates the widget and calls the matching method itself.
CannedResponseEditorWidget::CannedResponseEditorWidget(ViewContext* viewContext, CannedResponsesView* view, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
{
    setObjectName(QStringLiteral("CannedResponseEditorWidget"));
    setupCreateWidget();
    connect(viewContext, &ViewContext::updateCannedResponseRequested, this, &CannedResponseEditorWidget::setupUpdateWidget);
    connect(viewContext, &ViewContext::createCannedResponseRequested, this, &CannedResponseEditorWidget::onCreateCannedResponseRequested);
}

// The child form is deleted only in QWidget's destructor, when this class's members are already
// gone. A destroyed signal still connected would then run setupCreateWidget on them.
CannedResponseEditorWidget::~CannedResponseEditorWidget()
{
    // Its going must not bring back a create form.
    if (QWidget* form = m_form.data())
        form->disconnect(this);
}

// Retires the current form and returns an empty layout for the next one. Each method that sets up
// a form calls this first.
QVBoxLayout* CannedResponseEditorWidget::recreateLayout()
{
    if (QWidget* form = m_form.data()) {
        // Without this the old update form's delayed deletion would call setupCreateWidget and
        // throw out the form that has just replaced it. If the form is itself being destroyed, the
        // QPointer is already null and this block is skipped.
        form->disconnect(this);
        form->deleteLater();
        m_form.clear();
    }
    // A widget takes a new layout only when it has none. Deleting the layout leaves the widgets in
    // it alive.
    delete layout();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

void CannedResponseEditorWidget::setupCreateWidget()
{
    QVBoxLayout* layout = recreateLayout();
    m_form = new CannedResponseCreateWidget(m_viewContext, m_view, this);
    layout->addWidget(m_form);
}

void CannedResponseEditorWidget::setupUpdateWidget(const QString& cannedResponseId)
{
    QVBoxLayout* layout = recreateLayout();
    m_form = new CannedResponseUpdateWidget(m_viewContext, m_view, cannedResponseId, this);
    layout->addWidget(m_form);
    // Connected only for the update form: Cancel and a successful save both delete it, and either
    // way the pane returns to creating.
    connect(m_form, &QObject::destroyed, this, &CannedResponseEditorWidget::setupCreateWidget);
    m_view->openCannedResponse(cannedResponseId);
}

// Replaces whatever form is shown, an unfinished update included, with a create form holding the
// given title and text.
void CannedResponseEditorWidget::onCreateCannedResponseRequested(const QString& title, const QString& text)
{
    QVBoxLayout* layout = recreateLayout();
    auto* form = new CannedResponseCreateWidget(m_viewContext, m_view, this);
    m_form = form;
    layout->addWidget(form);
    form->setTitle(title);
    form->setText(text);
    // The new form is not shown until the event loop runs, so the focus is set after that. With
    // the form as context the call is dropped if the form is deleted first.
    QTimer::singleShot(0, form, &CannedResponseCreateWidget::focusTitleEdit);
}

} // namespace canned_responses_dialog_impl

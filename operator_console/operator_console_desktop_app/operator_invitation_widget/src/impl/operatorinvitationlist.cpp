/*
 * Lists the colleagues who can be invited to one room, in a sortable table with an invite button
 * on each row, inside a popup that a click on such a button closes. The model copies the fitting
 * operators out of the shared pool and rebuilds its list whenever the pool reports an update. The
 * buttons are no part of the model: they are widgets on the view's viewport, kept by operator
 * number. The view therefore has to place them anew after each reset, sort, column resize or
 * change of geometry.
 */
#include "operator_invitation_widget/src/impl/operatorinvitationlist.h"

#include "operator_invitation_widget/src/impl/msg.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/operatorpool.h"
#include "model_entities/operator.h"
#include "operator_list_view/src/impl/msg.h"
#include "operator_list_view/src/impl/operatortablemodel.h"
#include "operator_list_view/src/impl/resources.h"
#include "operator_list_view/src/impl/toolbar.h"
#include "qtaux_gui/dpiinfo.h"
#include "view_commons/styleditemdelegate.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QImage>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

#include <algorithm>

namespace operator_invitation_widget_impl {

namespace {

using ListMsg = operator_list_view_impl::Msg;

// The sizes ending in Dip are independent of the screen's density and pass through DpiInfo before
// use.
constexpr int ScrollSingleStep = 20;
constexpr int ButtonMarginDip = 4;
constexpr int HeaderPaddingDip = 10;
constexpr int MinimumSectionSizeDip = 40;
constexpr int ButtonColumnWidthDip = 80;
constexpr int AverageCharactersPerColumn = 20;

using operator_list_view_impl::OperatorTableModel;

// The operator table's column for each of this list's text columns.
constexpr OperatorTableModel::Column TableColumns[] = {
    OperatorTableModel::StatusColumn,
    OperatorTableModel::NickNameColumn,
    OperatorTableModel::FullNameColumn,
    OperatorTableModel::DepartmentsColumn,
    OperatorTableModel::RoomsColumn,
};
// data() uses its column number as an index into TableColumns, so there must be one entry for each
// column before the button. The order has to match as well, which this check cannot tell.
static_assert(std::size(TableColumns) == OperatorInvitationListModel::ButtonColumn);

// Away for every status that is neither online nor offline.
const SvgIcon& presenceIcon(const OperatorPresenceStatus& status)
{
    const auto& icons = operator_list_view_impl::Resources::global();
    const SvgIcon& icon = icons.presenceIcon(status);
    return icon.isNull() ? icons.presenceAway : icon;
}

} // namespace

// Orders two operators by the chosen column. Equal presence, full name or departments fall through
// to the nickname, which also serves its own column by way of the default case.
bool OperatorInvitationListModelComparator::operator()(const Operator* a, const Operator* b) const
{
    switch (m_sortColumn) {
    case OperatorInvitationListModel::StatusColumn:
        if (OperatorTableModel::presenceRank(a) != OperatorTableModel::presenceRank(b))
            return OperatorTableModel::presenceRank(a) < OperatorTableModel::presenceRank(b);
        break;
    case OperatorInvitationListModel::FullNameColumn:
        if (a->m_fullName != b->m_fullName)
            return a->m_fullName < b->m_fullName;
        break;
    case OperatorInvitationListModel::DepartmentsColumn:
        if (a->m_departments != b->m_departments)
            return a->m_departments < b->m_departments;
        break;
    case OperatorInvitationListModel::RoomsColumn:
        // No fallback to the nickname here: operators with equal room counts are left to the
        // stable sort in doSort().
        return a->m_roomCount < b->m_roomCount;
    default:
        break;
    }
    return a->m_nickName < b->m_nickName;
}

// The view is both the parent, which deletes the model, and the source of font and pixel ratio for
// the icons. The list is filled once here, since the subscription only brings later updates.
OperatorInvitationListModel::OperatorInvitationListModel(ViewContext* viewContext, QTableView* view)
    : QAbstractItemModel(view)
    , m_viewContext(viewContext)
    , m_view(view)
{
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::OperatorPoolUpdatedModelEvent }, &OperatorInvitationListModel::resetList);
    resetList();
}

Operator* OperatorInvitationListModel::operatorAt(int row) const
{
    // Null for a row outside the list.
    return row >= 0 && row < m_operators.size() ? m_operators.at(row) : nullptr;
}

QModelIndex OperatorInvitationListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
        return QModelIndex();
    // The index carries no pointer, only its numbers. It says nothing about the operator behind
    // the row, which is why sort() has to remap the indexes held by others.
    return createIndex(row, column);
}

QModelIndex OperatorInvitationListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int OperatorInvitationListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent must give 0.
    return parent.isValid() ? 0 : int(m_operators.size());
}

int OperatorInvitationListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OperatorInvitationListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // index() never makes such a row, but an index kept from before a reset may point past a list
    // that has since become shorter.
    if (index.row() >= m_operators.size()) {
        qCritical().noquote() << "index.row() is out of range";
        return QVariant();
    }
    const Operator* anOperator = m_operators.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The button's column has no text; the widget placed over the cell shows everything there.
        if (index.column() < ButtonColumn)
            return OperatorTableModel::cellText(anOperator, TableColumns[index.column()]);
        break;
    case Qt::DecorationRole:
        if (index.column() == StatusColumn) {
            const int ratio = int(m_view->devicePixelRatioF());
            // The icon is drawn in device pixels and then marked with the ratio. With an ascent of
            // 12 and a ratio of 2 the image is 24 by 24 and takes up 12 by 12 on the screen,
            // without blur.
            const int side = m_view->fontMetrics().ascent() * ratio;
            QImage image = presenceIcon(anOperator->m_presenceStatus).toImage(QSize(side, side));
            image.setDevicePixelRatio(ratio);
            return image;
        }
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == RoomsColumn)
            return int(Qt::AlignCenter);
        break;
    }
    return QVariant();
}

QVariant OperatorInvitationListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractItemModel::headerData(section, orientation, role);
    switch (section) {
    case StatusColumn:
        return ListMsg::status();
    case NickNameColumn:
        return ListMsg::nick_name();
    case FullNameColumn:
        return ListMsg::full_name();
    case DepartmentsColumn:
        return ListMsg::departments();
    case RoomsColumn:
        return ListMsg::rooms();
    case ButtonColumn:
        // The empty header is also a signal: resizeSectionsToFit() gives a column without text the
        // fixed button width.
        return QVariant();
    }
    qCritical().noquote() << "Unexpected table column index" << section;
    return QVariant();
}

// Reorders the list while selections and other persistent indexes stay with their operators. The
// operators behind those indexes are noted before the sort and looked up again after it, all
// between the two layout signals that Qt asks for.
void OperatorInvitationListModel::sort(int column, Qt::SortOrder order)
{
    // The button's column cannot be sorted by, and a header without a sort column passes -1.
    if (column < 0 || column >= ButtonColumn)
        return;
    Q_EMIT layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QList<const Operator*> operatorsBefore;
    for (const QModelIndex& index : before)
        operatorsBefore.append(m_operators.value(index.row()));
    m_sortColumn = column;
    m_sortOrder = order;
    doSort();
    QModelIndexList after;
    // A selected operator who moves from row 0 to row 2 gets the index of row 2 in the same
    // column. One that is not found gives -1, which index() turns into an invalid index.
    for (int i = 0; i < before.size(); ++i)
        after.append(index(int(m_operators.indexOf(operatorsBefore.at(i))), before.at(i).column()));
    changePersistentIndexList(before, after);
    // Besides repainting, this makes the view move the buttons to their operators' new rows.
    Q_EMIT layoutChanged();
}

void OperatorInvitationListModel::doSort()
{
    // Descending order is the ascending one turned round, ties included. With A and C in two rooms
    // and B in one, ascending gives B, A, C and descending gives C, A, B.
    std::stable_sort(m_operators.begin(), m_operators.end(), OperatorInvitationListModelComparator(m_sortColumn));
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_operators.begin(), m_operators.end());
}

// Builds the list afresh from the pool, in the sort order last chosen. The model only borrows the
// operators: clearing the list deletes none of them.
void OperatorInvitationListModel::resetList()
{
    beginResetModel();
    m_operators.clear();
    // Read at each rebuild and not kept, so a changed session of my own is left out correctly next
    // time.
    const qint64 mySessionId = m_viewContext->model->m_myOperatorSessionId;
    for (Operator* anOperator : m_viewContext->model->operatorPool->operators) {
        if (anOperator->m_operatorSessionId != -1 && anOperator->m_operatorSessionId != mySessionId
            && anOperator->m_presenceStatus != OperatorPresenceStatus::Offline)
            m_operators.append(anOperator);
    }
    // Sorted before the reset ends, because the view places its buttons by row as soon as it hears
    // of the reset.
    doSort();
    endResetModel();
}

OperatorInvitationTableHeader::OperatorInvitationTableHeader(QTableView* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // A header view made by hand does not react to clicks by default, and sorting by click needs
    // it to.
    setSectionsClickable(true);
    setSectionsMovable(false);
    setHighlightSections(false);
}

// Gives each column the width of its header text. The table must already have its model and this
// header, since the texts come from the one and the sections from the other.
void OperatorInvitationTableHeader::resizeSectionsToFit()
{
    auto* table = qobject_cast<QTableView*>(parent());
    if (!table) {
        qCritical().noquote() << "Parent is not of QTableView type";
        return;
    }
    const DpiInfo dpiInfo(this);
    const int padding = dpiInfo.dipToLogicalX(HeaderPaddingDip);
    setMinimumSectionSize(dpiInfo.dipToLogicalX(MinimumSectionSizeDip));
    QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty()) {
            resizeSection(column, dpiInfo.dipToLogicalX(ButtonColumnWidthDip));
            continue;
        }
        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, column);
        option.text = text;
        // The text plus the style's margin, the padding and room for the sort arrow, so that the
        // arrow does not cover the text. A margin of 4, a padding of 10, a mark of 16 and a text
        // of 50 make 80.
        const int width = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this) + padding
            + style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, this) + fontMetrics().horizontalAdvance(text);
        resizeSection(column, width);
    }
}

// Sets up the view in an order that matters: first the model, then the header that measures the
// model's texts, then the sorting, which needs both. The popup is kept only as the object to
// delete when a button is clicked.
OperatorInvitationList::OperatorInvitationList(ViewContext* viewContext, qint64 roomId, OperatorInvitationWidgetImpl* parent)
    : StyledTableView(parent)
    , m_popup(parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
{
    setObjectName(QStringLiteral("operatorInvitationList"));
    setFrameShape(QFrame::NoFrame);
    useThinScrollBars(ScrollSingleStep);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setMouseTracking(true);

    m_model = new OperatorInvitationListModel(viewContext, this);
    setModel(m_model);
    // A reset and a sort both change which operator stands in which row, and the buttons do not
    // move by themselves.
    connect(m_model, &QAbstractItemModel::modelReset, this, &OperatorInvitationList::updateInviteOperatorButtons);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &OperatorInvitationList::updateInviteOperatorButtons);

    auto* header = new OperatorInvitationTableHeader(this);
    setHorizontalHeader(header);
    header->resizeSectionsToFit();
    // The departments take the popup's spare width; the other columns keep
    // their names whole.
    header->setSectionResizeMode(OperatorInvitationListModel::DepartmentsColumn, QHeaderView::Stretch);
    // Connected after the placing of the buttons, so it runs second on a reset; if a column grows,
    // sectionResized places the buttons again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &OperatorInvitationList::widenColumnsToContents);
    // The model's first reset happened in its constructor, before anything was connected, so the
    // first widening is done by hand.
    widenColumnsToContents();
    connect(header, &QHeaderView::sectionResized, this, &OperatorInvitationList::updateInviteOperatorButtons);

    verticalHeader()->hide();
    // Sorts at once by whatever column the header has marked; the next line then sets the starting
    // order by nickname.
    setSortingEnabled(true);
    sortByColumn(OperatorInvitationListModel::NickNameColumn, Qt::AscendingOrder);
    // The view does not take ownership of a delegate, so the view is given as its parent.
    setItemDelegateForColumn(OperatorInvitationListModel::StatusColumn, new CustomDrawItemDelegate(this));
    updateInviteOperatorButtons();
}

// Puts one button over the last cell of each row, creating missing ones and removing those whose
// operator has left the list. It may run as often as needed, since existing buttons are reused.
void OperatorInvitationList::updateInviteOperatorButtons()
{
    auto* model = qobject_cast<OperatorInvitationListModel*>(this->model());
    if (!model) {
        qCritical().noquote() << "QAbstractItemModel is not of type OperatorInvitationListModel";
        return;
    }
    // Starts as a copy of all buttons and loses each one that finds its row. What remains belongs
    // to operators no longer listed, and the member can be changed while the copy is walked
    // through.
    QMap<qint64, InviteOperatorButton*> notPlaced = m_inviteButtons;
    const int margin = DpiInfo(this).dipToLogicalX(ButtonMarginDip);
    for (int row = 0; row < model->rowCount(); ++row) {
        const qint64 operatorNumber = model->operatorAt(row)->m_operatorNumber;
        InviteOperatorButton* button = getOrCreateInviteOperatorButton(operatorNumber);
        // In the viewport's coordinates, which fit because the viewport is the buttons' parent.
        QRect rect = visualRect(model->index(row, OperatorInvitationListModel::ButtonColumn)).adjusted(margin, margin, -margin, -margin);
        const QSize hint = button->sizeHint();
        // Centres a button narrower than its cell: 72 pixels of room and a hint of 50 give an
        // inset of 11 on each side. A wider one is held to the cell.
        if (hint.width() < rect.width()) {
            const int inset = (rect.width() - hint.width()) / 2;
            rect.adjust(inset, 0, -inset, 0);
        }
        if (hint.height() < rect.height()) {
            const int inset = (rect.height() - hint.height()) / 2;
            rect.adjust(0, inset, 0, -inset);
        }
        button->setGeometry(rect);
        button->raise();
        button->show();
        notPlaced.remove(operatorNumber);
    }
    for (auto it = notPlaced.cbegin(); it != notPlaced.cend(); ++it) {
        it.value()->hide();
        // Deferred, so that a button whose own signal is still being handled is not destroyed
        // under it; hide() takes it off the screen meanwhile.
        it.value()->deleteLater();
        m_inviteButtons.remove(it.key());
    }
    // The size hint depends on the number of rows, so the layout is told to ask again.
    updateGeometry();
    viewport()->update();
}

InviteOperatorButton* OperatorInvitationList::getOrCreateInviteOperatorButton(qint64 operatorNumber)
{
    if (InviteOperatorButton* button = m_inviteButtons.value(operatorNumber))
        return button;
    auto* button = new InviteOperatorButton(m_viewContext, viewport());
    button->setObjectName(QStringLiteral("inviteButton%1").arg(operatorNumber));
    // Done before the size hint is read, so the row height is measured on a button already set up
    // for its operator.
    button->update(m_roomId, operatorNumber);
    // Rows tall enough for the button inside its margins.
    const int rowHeight = button->sizeHint().height() + 2 * DpiInfo(this).dipToLogicalY(ButtonMarginDip);
    // Rows only ever grow: a hint of 24 with margins of 4 asks for 32, and a default height
    // already above that stays.
    if (verticalHeader()->defaultSectionSize() < rowHeight)
        verticalHeader()->setDefaultSectionSize(rowHeight);
    // A click takes down the whole popup, this button included. The deletion waits for the event
    // loop, so the click's other handlers can finish.
    connect(button, &QAbstractButton::clicked, m_popup, &QObject::deleteLater);
    m_inviteButtons.insert(operatorNumber, button);
    return button;
}

// Qt calls this when the size or the scroll ranges change. The base class goes first, so that the
// buttons are placed by the new geometry.
void OperatorInvitationList::updateGeometries()
{
    StyledTableView::updateGeometries();
    // Also called while the view is built and torn down, without the list's model.
    if (model() == m_model && m_model)
        updateInviteOperatorButtons();
}

// Widens columns to their contents but never narrows them: a column at 80 with contents of 120
// becomes 120 and stays there if later contents need 60. The departments are left out because
// their width is stretched by the header.
void OperatorInvitationList::widenColumnsToContents()
{
    for (int column = 0; column < OperatorInvitationListModel::ButtonColumn; ++column) {
        if (column != OperatorInvitationListModel::DepartmentsColumn)
            setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
    }
}

// An estimate from the font, not from the real columns: six columns at an average character of 7
// pixels would ask for 6 * 7 * 20 = 840. The height takes the first row's height for all rows and
// adds the header.
QSize OperatorInvitationList::sizeHint() const
{
    const int width = model()->columnCount() * fontMetrics().averageCharWidth() * AverageCharactersPerColumn;
    const int height = rowHeight(0) * std::max(1, model()->rowCount()) + horizontalHeader()->sizeHint().height();
    return QSize(width, height);
}

// The list gets this popup both as its parent and as the object its buttons delete. The base class
// is already built at that point, so it can take children.
OperatorInvitationWidgetImpl::OperatorInvitationWidgetImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : OperatorInvitationWidget(parent)
    , list(new OperatorInvitationList(viewContext, roomId, this))
{
    setObjectName(QStringLiteral("operatorInvitationWidget"));
    setWindowTitle(Msg::inviteOperatorToCurrentRoom());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list);
}

} // namespace operator_invitation_widget_impl

// The popup belongs to the given parent but may go earlier, since a click on an invite button
// deletes it. A caller who keeps the pointer has to reckon with that.
OperatorInvitationWidget* OperatorInvitationWidget::createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new operator_invitation_widget_impl::OperatorInvitationWidgetImpl(roomId, viewContext, parent);
}

#include "access_restrictions_view/src/impl/accessrestrictionsviewimpl.h"

#include "access_restrictions_view/src/impl/accessrestrictionsdeletedialogs.h"
#include "access_restrictions_view/src/impl/msg.h"
#include "access_restrictions_view/src/impl/resources.h"
#include "application_config_core/profile.h"
#include "model_core/accessrestrictionspool.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_entities/accessrestrictionsipaddress.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/mvaluefield.h"
#include "qtaux_widgets_base/searchfieldicon.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "view_context/viewcontext.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace access_restrictions_view_impl {

namespace {

/// The unblock buttons' look: the base look with square corners.
class MButtonStyle : public MButtonStyleBase
{
public:
    double borderRadiusInDip() const override { return 0; }
};

MButtonStyle* unblockButtonStyle()
{
    static MButtonStyle* style = new MButtonStyle;
    return style;
}

constexpr int TextMarginInDip = 4;

MValueField* createField(const QString& text, QWidget* parent, const char* objectName)
{
    auto* edit = new MValueField(text, parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setFrame(false);
    const DpiInfo dpi(parent);
    edit->setFixedHeight(dpi.dipToLogicalY(AccessRestrictionIpAddressView::FieldHeightInDip));
    // Without a frame the text would touch the field's edge.
    const int margin = dpi.dipToLogicalX(TextMarginInDip);
    edit->setTextMargins(margin, 0, margin, 0);
    return edit;
}

} // namespace

AccessRestrictionsSearch::AccessRestrictionsSearch(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("AccessRestrictionsSearch"));
    setPlaceholderText(Msg::search());
    SearchFieldIcon::makeRoomFor(this);
}

void AccessRestrictionsSearch::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    static SearchFieldIcon icon;
    icon.paint(this, Resources::global()->searchSvgIcon);
}

AccessRestrictionIpAddressView::AccessRestrictionIpAddressView(
    ViewContext* viewContext, AccessRestrictionsIpAddress* ipAddress, QWidget* parent)
    : QWidget(parent)
    , viewContext(viewContext)
    , ipAddressEdit(createField(ipAddress->m_ipAddress, this, "IpAddressEdit"))
    , commentEdit(createField(ipAddress->m_comment, this, "CommentEdit"))
    , unblockButton(new MButton(Resources::global()->removeSvgIcon, this))
{
    setObjectName(QStringLiteral("AccessRestrictionIpAddressView"));
    commentEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // At its narrowest a description is its mark of a cut, so that the
    // window's least width still shows an address whole.
    commentEdit->setMinimumWidth(commentEdit->widthFor(QString(QChar(0x2026))));
    unblockButton->setObjectName(QStringLiteral("UnblockButton"));
    unblockButton->setStyle(unblockButtonStyle());
    unblockButton->setToolTip(Msg::unblock_this_ip());
    // A row's button acts on its row alone: never the window's default,
    // which Return in the search field would press.
    unblockButton->setAutoDefault(false);
    // As high as its row's cells, not sticking out above and below them.
    unblockButton->setFixedHeight(DpiInfo(this).dipToLogicalY(FieldHeightInDip));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ipAddressEdit, 1);
    layout->addWidget(commentEdit, 3);
    layout->addWidget(unblockButton, 0);
    connect(unblockButton, &QAbstractButton::clicked, this, &AccessRestrictionIpAddressView::onRemoveButtonClicked);
}

void AccessRestrictionIpAddressView::onRemoveButtonClicked()
{
    QWidget* host = window();
    const QString ipAddress = ipAddressEdit->text();
    ViewContext* context = viewContext;
    // One confirmation per window: the profile tells the windows of two open profiles apart.
    ToolWidget::popup([context, ipAddress, host] { return new AccessRestrictionsDeleteConfirmDialog(context, ipAddress, host); }, host,
        ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)), context->profile->profileName()),
        ToolWidgetOptions());
}

AccessRestrictionsViewImpl::AccessRestrictionsViewImpl(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , viewContext(viewContext)
    , titleLabel(new QLabel(Msg::blocked_ips(), this))
    , placeholderLabel(new QLabel(Msg::blocked_ips_window_placeholder()))
    , searchField(new AccessRestrictionsSearch(this))
    , rowsScrollArea(new MScrollArea(this))
{
    setObjectName(QStringLiteral("AccessRestrictionsView"));
    titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    placeholderLabel->setObjectName(QStringLiteral("PlaceholderLabel"));
    placeholderLabel->setAlignment(Qt::AlignCenter);
    placeholderLabel->setWordWrap(true);
    placeholderLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const DpiInfo dpi(this);

    auto* layout = new QVBoxLayout(this);
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    layout->setAlignment(Qt::AlignTop);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(titleLabel);
    layout->addLayout(titleRow);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(dpi.dipToLogicalX(15), 0, dpi.dipToLogicalX(15), 0);
    searchRow->addWidget(searchField);
    layout->addLayout(searchRow);

    rowsScrollArea->setObjectName(QStringLiteral("RowsScrollArea"));
    rowsScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    rowsLayout = new QVBoxLayout(content);
    rowsLayout->setContentsMargins(dpi.dipToLogicalX(15), 0, dpi.dipToLogicalX(15), 0);
    rowsLayout->addWidget(placeholderLabel);
    rowsScrollArea->setWidget(content);
    rowsScrollArea->setWidgetResizable(true);
    // The address column follows the room the rows have.
    rowsScrollArea->viewport()->installEventFilter(this);
    layout->addWidget(rowsScrollArea, 1);

    connect(searchField, &QLineEdit::textChanged, this, &AccessRestrictionsViewImpl::update);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::AccessRestrictionsPoolUpdatedModelEvent }, &AccessRestrictionsViewImpl::update);
    update();
}

void AccessRestrictionsViewImpl::update()
{
    qDeleteAll(ipAddressViews);
    ipAddressViews.clear();
    const QList<AccessRestrictionsIpAddress*>& addresses = viewContext->model->accessRestrictionsPool->accessRestrictionsIpAddresses;
    if (addresses.isEmpty()) {
        rowsLayout->setAlignment(Qt::AlignCenter);
        titleLabel->hide();
        searchField->hide();
        placeholderLabel->show();
        return;
    }
    rowsLayout->setAlignment(Qt::AlignTop);
    placeholderLabel->hide();
    titleLabel->show();
    searchField->show();
    const QString search = searchField->text();
    QWidget* content = rowsLayout->parentWidget();
    for (AccessRestrictionsIpAddress* address : addresses) {
        if (!search.isEmpty() && !address->m_ipAddress.contains(search, Qt::CaseInsensitive)
            && !address->m_comment.contains(search, Qt::CaseInsensitive))
            continue;
        auto* row = new AccessRestrictionIpAddressView(viewContext, address, content);
        ipAddressViews.append(row);
        rowsLayout->addWidget(row);
    }
    fitAddressColumn();
}

bool AccessRestrictionsViewImpl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rowsScrollArea->viewport() && event->type() == QEvent::Resize)
        fitAddressColumn();
    return QWidget::eventFilter(watched, event);
}

void AccessRestrictionsViewImpl::fitAddressColumn()
{
    if (ipAddressViews.isEmpty())
        return;
    // Every address whole, in one column as wide as the longest needs: a cut
    // IPv6 address can read as another valid one. But a value longer than
    // any address, or a window too narrow for it, takes no more than that
    // room: the description keeps its own and the Unblock button stays in
    // view; such a value ends in "…" and shows whole in its tool tip.
    int widest = 0;
    for (const AccessRestrictionIpAddressView* row : std::as_const(ipAddressViews))
        widest = std::max(widest, row->ipAddressEdit->wholeTextWidth());
    const AccessRestrictionIpAddressView* first = ipAddressViews.first();
    const QMargins margins = rowsLayout->contentsMargins();
    const int rowWidth = rowsScrollArea->viewport()->width() - margins.left() - margins.right();
    const int othersWidth = first->commentEdit->minimumWidth() + first->unblockButton->sizeHint().width() + 2 * first->layout()->spacing();
    const int addressWidth
        = std::max(0, std::min({ widest, first->ipAddressEdit->widthFor(QLatin1String(WidestAddress)), rowWidth - othersWidth }));
    for (AccessRestrictionIpAddressView* row : std::as_const(ipAddressViews))
        row->ipAddressEdit->setMinimumWidth(addressWidth);
}

} // namespace access_restrictions_view_impl

/*
 * Stacks the options pages, each wrapped in its own scroll area, above a row of four buttons.
 * Lookups go from a stack index through the scroll area to the page inside, and pages are told
 * apart by their names. The view itself decides nothing about loading or saving: it passes button
 * clicks on as signals, and its owner calls back to hide the row, to enable Apply and Revert or to
 * let the pages adjust their controls.
 */
#include "options_gui_kit/impl/optionspageview.h"

#include "options_gui_kit/optionspage.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/hspaceritem.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace options_widget_impl {

OptionsPageStackedWidget::OptionsPageStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("optionsPageStack"));
    // Each page opens at its top, whatever the operator scrolled to before.
    connect(this, &QStackedWidget::currentChanged, this, [this](int index) {
        // When the stack becomes empty the index is -1 and widget() returns null; the cast passes
        // the null on and nothing is reset.
        if (auto* area = qobject_cast<QScrollArea*>(widget(index))) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
        }
    });
}

int OptionsPageStackedWidget::addOptionsPage(OptionsPage* page)
{
    const QByteArray className = page->metaObject()->className();
    // The name is the key that ties a tab to its page and is the value remembered between runs, so
    // it must be present and unique. qFatal() ends the process, so no code after a failed check
    // runs.
    if (page->title().isEmpty())
        qFatal("OptionsPage::title() is empty for %s", className.constData());
    if (page->name().isEmpty())
        qFatal("OptionsPage::name() is empty for %s", className.constData());
    if (findOptionsPageByName(page->name()) != nullptr)
        qFatal("This OptionsDialogBase already contains OptionsPage with the name \"%s\" for %s", qPrintable(page->name()),
            className.constData());
    // The scroll area becomes the stack's entry and holds the page. The first entry added becomes
    // current by itself, which emits currentChanged before this returns.
    return addWidget(new MScrollArea(page, this));
}

QList<OptionsPage*> OptionsPageStackedWidget::optionsPages() const
{
    QList<OptionsPage*> pages;
    for (int i = 0; i < count(); ++i) {
        // Entries that do not lead to a page are left out, so a position in the list equals the
        // stack index only while every entry holds a page.
        if (OptionsPage* page = findOptionsPageByIndex(i))
            pages.append(page);
    }
    return pages;
}

OptionsPage* OptionsPageStackedWidget::currentOptionsPage() const
{
    const int index = currentIndex();
    // An empty stack has index -1, a normal state that must not reach the lookup below, which logs
    // a bad index as critical.
    return index >= 0 ? findOptionsPageByIndex(index) : nullptr;
}

OptionsPage* OptionsPageStackedWidget::findOptionsPageByIndex(int index) const
{
    if (index < 0 || index >= count()) {
        qCritical() << "Invalid options page index:" << index;
        return nullptr;
    }
    // Undoes the wrapping of addOptionsPage(): the stack holds scroll areas, the page is the
    // widget inside.
    auto* area = qobject_cast<QScrollArea*>(widget(index));
    return area != nullptr ? qobject_cast<OptionsPage*>(area->widget()) : nullptr;
}

OptionsPage* OptionsPageStackedWidget::findOptionsPageByName(const QString& optionsPageName) const
{
    const QList<OptionsPage*> pages = optionsPages();
    const auto found = std::find_if(pages.cbegin(), pages.cend(), [&](OptionsPage* page) { return page->name() == optionsPageName; });
    return found != pages.cend() ? *found : nullptr;
}

void OptionsPageStackedWidget::setCurrentOptionsPage(const QString& optionsPageName)
{
    // Walks the indexes because setCurrentIndex() needs one. An unknown name leaves the current
    // page in place, and choosing the current page again emits no currentChanged, so its scroll
    // position stays.
    for (int i = 0; i < count(); ++i) {
        OptionsPage* page = findOptionsPageByIndex(i);
        if (page != nullptr && page->name() == optionsPageName) {
            setCurrentIndex(i);
            return;
        }
    }
}

QSize OptionsPageStackedWidget::sizeHint() const
{
    // Width and height grow separately over all pages: hints of 300x200 and 250x400 give 300x400.
    // The result does not depend on which page is current, and it is 0x0 without pages.
    QSize size(0, 0);
    for (OptionsPage* page : optionsPages())
        size = size.expandedTo(page->sizeHint());
    return size;
}

QSize OptionsPageStackedWidget::minimumSizeHint() const
{
    // The pages can scroll, so the stack may shrink far below their own minimum sizes, which the
    // stacked layout would otherwise enforce.
    return DpiInfo(this).dipToLogicalSize(100, 60);
}

bool OptionsPageStackedWidget::hasHeightForWidth() const
{
    // The stacked layout would answer true as soon as one of its entries does, and the height
    // would then depend on the width.
    return false;
}

OptionsPageView::OptionsPageView(QWidget* parent)
    : QWidget(parent)
    , m_stack(new OptionsPageStackedWidget(this))
    , m_revertButton(new MButton(Glyphs::undo(), this))
    , m_okButton(new MButton(TrCommon::ok(), this))
    , m_cancelButton(new MButton(TrCommon::cancel(), this))
    , m_applyButton(new MButton(TrCommon::apply(), this))
{
    setObjectName(QStringLiteral("optionsPageView"));
    m_revertButton->setObjectName(QStringLiteral("revertButton"));
    m_revertButton->setToolTip(TrCommon::revert());
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    for (MButton* button : { m_revertButton, m_okButton, m_cancelButton, m_applyButton })
        button->setStyle(MButtonStyleBase::global());
    // Ok is the dialog's answer to Return and is drawn as its primary action.
    m_okButton->setDefault(true);
    // Made in this order, the buttons take Tab as Revert, OK, Cancel, Apply; the
    // options widget's own Tab handling wraps from Apply around to the page.

    connect(m_revertButton, &QAbstractButton::clicked, this, &OptionsPageView::revertButtonClicked);
    connect(m_okButton, &QAbstractButton::clicked, this, &OptionsPageView::okButtonClicked);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &OptionsPageView::cancelButtonClicked);
    connect(m_applyButton, &QAbstractButton::clicked, this, &OptionsPageView::applyButtonClicked);

    const DpiInfo dpi(this);
    // Has no parent until addLayout() below gives it to the column; the buttons are already
    // children of the view.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, dpi.dipToLogicalY(8), 0, dpi.dipToLogicalY(8));
    row->setSpacing(0);
    const int spacing = dpi.dipToLogicalX(12);
    row->addItem(new HSpacerItem(spacing, row));
    row->addWidget(m_revertButton);
    // The only stretch in the row: it holds Revert at the left and pushes the other three to the
    // right.
    row->addStretch(1);
    row->addWidget(m_okButton);
    row->addItem(new HSpacerItem(spacing, row));
    row->addWidget(m_cancelButton);
    row->addItem(new HSpacerItem(spacing, row));
    row->addWidget(m_applyButton);
    row->addItem(new HSpacerItem(spacing, row));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_stack);
    column->addLayout(row);
}

QList<OptionsPage*> OptionsPageView::optionsPagesWithUnsavedChanges() const
{
    QList<OptionsPage*> pages = optionsPages();
    // Removes entries from a local list only; the pages stay in the stack and the rest keep their
    // order.
    pages.removeIf([](OptionsPage* page) { return !page->hasUnsavedChanges(); });
    return pages;
}

void OptionsPageView::setButtonsVisible(bool visible)
{
    for (MButton* button : { m_revertButton, m_okButton, m_cancelButton, m_applyButton })
        button->setVisible(visible);
}

void OptionsPageView::setApplyAndRevertButtonsEnabled(bool enabled)
{
    // OK and Cancel are left out because they also close the widget and are needed when nothing
    // has changed.
    m_revertButton->setEnabled(enabled);
    m_applyButton->setEnabled(enabled);
}

void OptionsPageView::adjustOptionsPagesControls()
{
    // Covers the hidden pages too, so each is up to date when it is switched to.
    for (OptionsPage* page : optionsPages())
        page->adjustControls();
}

QSize OptionsPageView::sizeHint() const
{
    // The button row is not counted; the size hints of OptionsWidgetImpl take only the width from
    // here.
    return m_stack->sizeHint();
}

} // namespace options_widget_impl

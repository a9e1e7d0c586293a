/*
 * Joins the tab list and the page view into one options editor and moves settings between the
 * pages and storage. A tab click first asks permission, which unsaved edits on the page shown deny
 * by opening a question box, and then switches the page stack. An edit reported by a page is
 * either saved at once or marked by the window-modified flag until OK or Apply, as the policy of
 * the page shown says. Pages load after construction, on Revert and when the global configuration
 * reports an update. On narrow widths the same two widgets are moved into a carousel, and back
 * again on wide ones.
 */
#include "options_gui_kit/impl/optionswidgetimpl.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/profile.h"
#include "options_gui_kit/impl/apprestartrequiredbox.h"
#include "options_gui_kit/impl/optionspagetab.h"
#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/impl/optionspageview.h"
#include "options_gui_kit/optionspage.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_middle/misc/toolwidgetframe.h"
#include "qtaux_widgets_top/src/carousel/carouselwidget.h"
#include "qtaux_widgets_top/src/carousel/carouselwidgettitlebar.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSet>
#include <QTimer>

namespace options_widget_impl {

namespace {

// Below this width the tab list and the page view take turns in a carousel.
constexpr int CarouselModeWidthInDip = 480;
// Tab and Shift+Tab give up looking for a control after this many steps.
constexpr int MaxFocusSteps = 21;

} // namespace

OptionsWidgetImpl::OptionsWidgetImpl(Profile* profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_tabList(new OptionsPageTabBarScrollArea(this))
    , m_pageView(new OptionsPageView(this))
{
    setObjectName(QStringLiteral("optionsWidgetImpl"));
    OptionsPageTabBar* tabBar = m_tabList->tabBar();
    connect(
        tabBar, &OptionsPageTabBar::changeCurrentTabPermissionRequested, this, &OptionsWidgetImpl::onChangeCurrentTabPermissionRequested);
    connect(tabBar, &OptionsPageTabBar::currentTabChanged, this, &OptionsWidgetImpl::onCurrentTabChanged);
    // The list marks the page in view, also the first one shown before any tab is chosen.
    connect(m_pageView->stack(), &QStackedWidget::currentChanged, this,
        [this] { m_tabList->setShownOptionsPage(m_pageView->currentOptionsPage()); });
    connect(m_pageView, &OptionsPageView::revertButtonClicked, this, &OptionsWidgetImpl::load);
    connect(m_pageView, &OptionsPageView::okButtonClicked, this, &OptionsWidgetImpl::onOkButtonClicked);
    connect(m_pageView, &OptionsPageView::applyButtonClicked, this, &OptionsWidgetImpl::apply);
    connect(m_pageView, &OptionsPageView::cancelButtonClicked, this, &QWidget::close);

    // There is no carousel yet, so both calls set up the side-by-side form; resizeEvent() switches
    // once a real width is known.
    adjustControls();
    relayout();

    ApplicationConfig* config = ApplicationConfig::global();
    connect(config, &ApplicationConfig::configUpdated, this, &OptionsWidgetImpl::onConfigUpdated);
    connect(config, &ApplicationConfig::profileDeleted, this, &OptionsWidgetImpl::onProfileDeleted);

    setAutoFillBackground(true);
    // An explicit minimum takes precedence over minimumSizeHint() in layouts, so a host can make
    // the widget narrow enough for the carousel.
    setMinimumSize(1, 1);
    // The subclass adds its pages in its constructor: all are there by then.
    QTimer::singleShot(0, this, &OptionsWidgetImpl::load);
}

OptionsWidgetImpl::~OptionsWidgetImpl() = default;

void OptionsWidgetImpl::addOptionsPage(OptionsPage* page)
{
    // The tab must exist before its page: the first page added becomes current at once, and the
    // resulting currentChanged marks its tab in the list.
    m_tabList->addTab(page);
    m_pageView->addOptionsPage(page);
    connect(page, &OptionsPage::hasUnsavedChangesToggled, this, &OptionsWidgetImpl::onHasUnsavedChangesToggled);
    // Refits the fixed width of the list to the new tab and lets the first page decide whether the
    // buttons show.
    adjustControls();
}

void OptionsWidgetImpl::setCurrentOptionsPage(const QString& optionsPageName)
{
    // Only the tab list is told; its currentTabChanged then switches the page view. No permission
    // is asked on this way.
    m_tabList->setCurrentOptionsPage(optionsPageName);
}

CarouselWidget* OptionsWidgetImpl::carousel() const
{
    // Null while the tab list and the page view stand side by side.
    return m_carousel.data();
}

AppRestartRequiredBox* OptionsWidgetImpl::appRestartRequiredBox() const
{
    // Null until apply() finds that a restart is required, and again once the box is destroyed.
    return m_appRestartRequiredBox.data();
}

QList<OptionsPage*> OptionsWidgetImpl::optionsPages() const
{
    return m_pageView->optionsPages();
}

QList<OptionsPage*> OptionsWidgetImpl::optionsPagesWithUnsavedChanges() const
{
    return m_pageView->optionsPagesWithUnsavedChanges();
}

void OptionsWidgetImpl::load()
{
    loadPages(optionsPages());
    finishLoad(true);
}

void OptionsWidgetImpl::onConfigUpdated()
{
    // Another window saved application-wide settings: pages holding edits keep
    // them, the others show what is stored now.
    QList<OptionsPage*> pages = optionsPages();
    pages.removeIf([](OptionsPage* page) { return page->hasUnsavedChanges(); });
    loadPages(pages);
    // The mark goes only if no page holds edits. With three pages of which one is edited, two are
    // reloaded and the mark stays for the third.
    finishLoad(optionsPagesWithUnsavedChanges().isEmpty());
}

void OptionsWidgetImpl::loadPages(const QList<OptionsPage*>& pages)
{
    for (OptionsPage* page : pages) {
        page->onBeforeLoad();
        page->load(false);
        page->onAfterLoad();
    }
}

void OptionsWidgetImpl::finishLoad(bool clearMark)
{
    // Must follow the loading: onHasUnsavedChangesToggled() may set the mark on any toggle, even
    // when a page turns clean while it loads.
    if (clearMark && isWindowModified()) {
        setWindowModified(false);
        updateWindowTitle();
    }
    m_pageView->adjustOptionsPagesControls();
    // Reads the mark to enable Apply and Revert, so it comes after the mark is settled.
    adjustControls();
    updateWindowTitle();
}

void OptionsWidgetImpl::apply()
{
    // Page by page, asking each anew: a save may start a nested apply (a
    // policy-0 page shown), which must find the pages handled so far clean.
    for (OptionsPage* page : optionsPages()) {
        if (!page->hasUnsavedChanges())
            continue;
        page->save();
        page->onAfterSave();
    }
    // Cleared after all saves, since a page that turns clean while saving also reports a toggle.
    if (isWindowModified()) {
        setWindowModified(false);
        updateWindowTitle();
    }
    adjustControls();
    ApplicationConfig* config = ApplicationConfig::global();
    if (config->isAppRestartRequired()) {
        // At most one restart box exists: an earlier one still open is replaced. Deleting null is
        // harmless, and the QPointer turns null by itself when the box goes.
        delete m_appRestartRequiredBox.data();
        m_appRestartRequiredBox = new AppRestartRequiredBox(this);
        m_appRestartRequiredBox->popup();
    }
}

bool OptionsWidgetImpl::checkUnsavedChanges()
{
    // The page shown: it is the selected tab's page, or the first page while no
    // tab is selected yet.
    OptionsPage* page = m_pageView->currentOptionsPage();
    // Edits on pages that are not shown do not count here.
    if (page == nullptr || !page->hasUnsavedChanges())
        return true;
    // The caller gets a refusal whatever the answer will be. onUnsavedDialogDone() saves or
    // reloads but does not resume the refused step, so a tab has to be clicked again.
    auto* box = new UnsavedChangesBox(this);
    connect(box, &UnsavedChangesBox::done, this, &OptionsWidgetImpl::onUnsavedDialogDone);
    box->popup();
    return false;
}

void OptionsWidgetImpl::onUnsavedDialogDone(bool isSaveRequested)
{
    // Both answers act on every page, not just the one asked about. They come before the slide
    // because leaving a slide runs the same check, which would refuse while the page still has
    // edits.
    if (isSaveRequested)
        apply();
    else
        load();
    if (m_carousel != nullptr)
        m_carousel->slideBackward();
}

void OptionsWidgetImpl::onProfileDeleted(Profile* deletedProfile)
{
    // The null test matters once the pointer has been cleared, or when there was no profile: a
    // null argument would otherwise match.
    if (deletedProfile != m_profile || m_profile == nullptr)
        return;
    // Cleared before closing so that a title update on the way out does not read the deleted
    // profile.
    m_profile = nullptr;
    close();
}

void OptionsWidgetImpl::onChangeCurrentTabPermissionRequested(bool* allowChange)
{
    *allowChange = checkUnsavedChanges();
}

void OptionsWidgetImpl::onCurrentTabChanged(const QString& optionsPageName)
{
    // The page is switched before the title and buttons are updated, since both read the current
    // page. For the tab already selected this changes nothing, and in a carousel only the slide
    // happens.
    m_pageView->setCurrentOptionsPage(optionsPageName);
    if (m_carousel != nullptr)
        m_carousel->slideToWidget(m_pageView);
    adjustControls();
    updateWindowTitle();
}

void OptionsWidgetImpl::onOkButtonClicked()
{
    // Without the mark there is nothing to save, and OK just closes.
    if (isWindowModified())
        apply();
    // The restart box is a child of this widget and would vanish with it, so closing waits until
    // the box is destroyed. A box left from an earlier Apply counts as well.
    if (m_appRestartRequiredBox != nullptr)
        connect(m_appRestartRequiredBox, &QObject::destroyed, this, &QWidget::close);
    else
        close();
}

void OptionsWidgetImpl::onHasUnsavedChangesToggled()
{
    OptionsPage* page = m_pageView->currentOptionsPage();
    if (page == nullptr) {
        qCritical() << "optionsPage == nullptr";
        return;
    }
    // The policy of the page shown decides, whichever page sent the signal, and apply() then saves
    // all pages with edits.
    if (page->autoSavePolicy() != OptionsPage::SaveOnApply) {
        apply();
    } else if (!isWindowModified()) {
        // Set on a toggle in either direction and not removed here: only finishLoad() and apply()
        // clear it, so changing a value back by hand leaves the mark on.
        setWindowModified(true);
        updateWindowTitle();
    }
    adjustControls();
}

void OptionsWidgetImpl::onCarouselWidgetLeaveCurrentEvent(bool* allow)
{
    *allow = checkUnsavedChanges();
}

void OptionsWidgetImpl::updateWindowTitle()
{
    QString title;
    if (isWindowModified())
        title += QStringLiteral("* ");
    OptionsPage* page = m_pageView->currentOptionsPage();
    // While the tab list is the current slide no page is in view, so the title names the options
    // in general.
    const bool tabListShown = m_carousel != nullptr && m_carousel->currentWidget() == m_tabList;
    title += page != nullptr && !tabListShown ? page->title() : TrCommon::options();
    if (m_profile != nullptr)
        title += QStringLiteral(" - ") + m_profile->profileName();
    title += QStringLiteral(" - ") + QGuiApplication::applicationDisplayName();
    // For example, a page titled Fonts with the mark set, a profile named Work and an application
    // named Demo give "* Fonts - Work - Demo". The star is plain text, not Qt's [*] placeholder.
    setWindowTitle(title);
    if (m_carousel != nullptr)
        m_carousel->setWindowTitle(title);
}

void OptionsWidgetImpl::adjustControls()
{
    if (m_carousel != nullptr) {
        // The tab list is a whole slide.
        m_tabList->setMinimumWidth(m_tabList->tabBar()->minimumSizeHint().width());
        // Lifts the cap that setFixedWidth() in the other branch leaves behind; without this the
        // slide could not fill the carousel.
        m_tabList->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_tabList->setFixedWidth(m_tabList->sizeHint().width());
    }
    OptionsPage* page = m_pageView->currentOptionsPage();
    // A page that saves by itself has no use for the buttons. Before any page exists they stay
    // visible.
    m_pageView->setButtonsVisible(page == nullptr || page->autoSavePolicy() == OptionsPage::SaveOnApply);
    m_pageView->setApplyAndRevertButtonsEnabled(isWindowModified());
}

void OptionsWidgetImpl::relayout()
{
    // Deletes only the arrangement: the widgets are not owned by the layout and are placed again
    // below.
    delete layout();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_carousel != nullptr) {
        m_carousel->addWidget(m_tabList);
        m_carousel->addWidget(m_pageView);
        layout->addWidget(m_carousel);
    } else {
        layout->addWidget(m_tabList, 0, Qt::AlignLeft);
        // The stretch of 1 gives all spare width to the page view, while the list keeps its fixed
        // width.
        layout->addWidget(m_pageView, 1);
    }
}

void OptionsWidgetImpl::setCarouselModeEnabled(bool enabled)
{
    if (enabled) {
        // Every resize calls this, so a mode already in force must return before anything is
        // rebuilt.
        if (m_carousel != nullptr)
            return;
        m_tabList->tabBar()->setCurrentTabHighlightEnabled(false);
        m_carousel = new CarouselWidget(this);
        m_carousel->setObjectName(QStringLiteral("optionsCarousel"));
        // Needed to see the carousel's close event, which eventFilter() turns into closing the
        // whole widget.
        m_carousel->installEventFilter(this);
        auto* titleBar = new CarouselWidgetTitleBar(m_carousel);
        titleBar->setSlideForwardButtonVisible(false);
        m_carousel->setTitleBar(titleBar);
        // The carousel's bar takes over from the hosting panel's.
        setHostTitleBarVisible(false);
        connect(m_carousel, &CarouselWidget::leaveCurrentEvent, this, &OptionsWidgetImpl::onCarouselWidgetLeaveCurrentEvent);
        connect(m_carousel, &CarouselWidget::currentChanged, this, &OptionsWidgetImpl::updateWindowTitle);
        connect(this, &QWidget::windowTitleChanged, m_carousel, &QWidget::setWindowTitle);
        // The carousel pointer is already set, so this call and relayout() both take their
        // carousel branch.
        adjustControls();
        relayout();
        // A child made after its parent became visible stays hidden until it is shown explicitly.
        m_carousel->show();
    } else {
        if (m_carousel == nullptr)
            return;
        // Both widgets must leave the carousel before it is deleted, or they would be destroyed as
        // its children.
        m_tabList->setParent(this);
        m_pageView->setParent(this);
        m_tabList->tabBar()->setCurrentTabHighlightEnabled(true);
        // The QPointer becomes null here, which makes adjustControls() and relayout() below choose
        // the side-by-side form.
        delete m_carousel.data();
        setHostTitleBarVisible(true);
        adjustControls();
        relayout();
        // setParent() hides a widget, so both have to be shown again.
        m_tabList->show();
        m_pageView->show();
        updateWindowTitle();
    }
}

void OptionsWidgetImpl::setHostTitleBarVisible(bool visible)
{
    // Only the nearest enclosing frame is touched; without one the call does nothing.
    for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto* frame = qobject_cast<ToolWidgetFrame*>(ancestor)) {
            frame->titleBar()->setVisible(visible);
            return;
        }
    }
}

bool OptionsWidgetImpl::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the carousel's last events come while it is destroyed,
    // when it is no longer one.
    if (event->type() != QEvent::Close || watched != m_carousel)
        return QWidget::eventFilter(watched, event);
    // The carousel's own close button: the whole widget goes, unless edits are at stake.
    if (!checkUnsavedChanges()) {
        // Ignoring the event refuses the close, and returning true keeps it from reaching the
        // carousel.
        event->ignore();
        return true;
    }
    // Deferred because the carousel, a child of this widget, is still handling its close event;
    // deleting now would destroy it in the middle of that call.
    deleteLater();
    return false;
}

void OptionsWidgetImpl::keyPressEvent(QKeyEvent* event)
{
    // Escape with unsaved edits opens the question and stops here. In other cases the base class
    // gets the key, so that a parent can react to it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OptionsPage* page = m_pageView->currentOptionsPage();
        if (page != nullptr && page->hasUnsavedChanges()) {
            checkUnsavedChanges();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void OptionsWidgetImpl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A width exactly at the limit still counts as wide.
    setCarouselModeEnabled(width() < DpiInfo(this).dipToLogicalX(CarouselModeWidthInDip));
}

bool OptionsWidgetImpl::focusNextPrevChild(bool next)
{
    QWidget* candidate = focusWidget();
    QSet<QWidget*> visited;
    // Walks the focus chain until a control is accepted. The visited set ends a full circle: from
    // A over a rejected B back to a rejected A, the loop stops and A gets the focus. Otherwise
    // steps 0 to 20 allow 21 lookups before giving up. Each way out returns true, so Tab does not
    // leave this widget.
    for (int steps = 0;; ++steps) {
        if (visited.contains(candidate))
            break;
        if (steps == MaxFocusSteps) {
            qCritical() << "Too many iterations";
            break;
        }
        visited.insert(candidate);
        candidate = WidgetUtil::nextFocusWidget(this, candidate, next, true);
        if (candidate == nullptr)
            return true;
        if (isFocusCandidateAccepted(candidate)) {
            candidate->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (candidate != nullptr)
        candidate->setFocus(Qt::TabFocusReason);
    return true;
}

bool OptionsWidgetImpl::isFocusCandidateAccepted(QWidget* candidate) const
{
    // Passes over the scroll areas around the pages and the tab list, which are containers and not
    // controls. Text edits and item views derive from the same class and are passed over too.
    if (qobject_cast<QAbstractScrollArea*>(candidate) != nullptr)
        return false;
    OptionsPage* page = m_pageView->currentOptionsPage();
    if (page != nullptr && (candidate == page || page->isAncestorOf(candidate)))
        return true;
    // Admits the buttons and the tabs. The two containers themselves do not count, as a widget is
    // not its own ancestor, nor does the carousel's title bar.
    return m_pageView->isAncestorOf(candidate) || m_tabList->isAncestorOf(candidate);
}

QSize OptionsWidgetImpl::sizeHint() const
{
    const int extra = DpiInfo(this).dipToLogicalY(16);
    const QSize tabList = m_tabList->sizeHint();
    // The height comes from the tab list alone, as the pages can scroll. With a page width of 500,
    // a list of 150x300 and an extra of 16 this gives 666x316.
    return QSize(m_pageView->sizeHint().width() + tabList.width() + extra, tabList.height() + extra);
}

QSize OptionsWidgetImpl::minimumSizeHint() const
{
    const int extra = DpiInfo(this).dipToLogicalY(16);
    const QSize tabList = m_tabList->sizeHint();
    // Takes the wider of the two parts, not their sum, since a carousel shows them in turn: the
    // same numbers give 516x316.
    return QSize(std::max(m_pageView->sizeHint().width(), tabList.width()) + extra, tabList.height() + extra);
}

} // namespace options_widget_impl

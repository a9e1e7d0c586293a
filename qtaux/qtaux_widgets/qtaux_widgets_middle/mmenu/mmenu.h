#pragma once

#include "qtaux_widgets_base/popupbox.h"

#include <QList>

class ActionWidget;
class MAction;
class QAction;

namespace mmenu_impl {
class MMenuSection;
}

/// The toolkit's pop-up menu: a PopupBox filled with rounded sections of
/// titles, paragraphs and clickable action rows. A click on a row hides the
/// menu and then triggers the action; the menu is deleted once any of its
/// actions has triggered, or with its overlay.
class MMenu : public PopupBox
{
    Q_OBJECT

public:
    explicit MMenu(QWidget* parent = nullptr);
    MMenu(const QString& title, QWidget* parent);
    ~MMenu() override;

    /// Its text is the menu's title; added as a row of another menu it opens
    /// this one in that menu's window.
    MAction* menuAction() const { return m_menuAction; }

    void addTitle(const QString& text);
    void addText(const QString& text);
    /// A new action owned by the menu.
    MAction* addAction(const QString& text);
    void addAction(QAction* action);
    /// Vertical: a row each, as addAction. Otherwise one bar of actions side by
    /// side, the destructive ones last, which stay out of the widget's actions.
    void addActions(const QList<QAction*>& actions, Qt::Orientation orientation = Qt::Vertical);
    /// Everything added afterwards goes into a new section.
    void beginSection();
    /// Deletes every section with its rows.
    void clear();

public Q_SLOTS:
    void onMenuActionTriggered();

protected:
    MAction* m_menuAction; // Owned through the parent chain.

private:
    mmenu_impl::MMenuSection* currentSection();
    mmenu_impl::MMenuSection* createSection();
    void connectActionWidget(ActionWidget* row);
};

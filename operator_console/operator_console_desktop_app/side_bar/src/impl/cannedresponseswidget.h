#pragma once

#include <QWidget>

class CannedResponsesView;
class ViewContext;

namespace side_bar_impl {

class HeaderSwitch;

/// The collapsible "Canned responses" section of the side bar: the canned
/// responses tree under a header that shows the tree's title.
class CannedResponsesWidget : public QWidget
{
    Q_OBJECT

public:
    static const QString UiPrefsGroup;

    CannedResponsesWidget(ViewContext* viewContext, QWidget* parent);
    ~CannedResponsesWidget() override;

    HeaderSwitch* header() const { return m_header; }
    CannedResponsesView* cannedResponsesView() const { return m_cannedResponsesView; }

    void loadUiPrefs();
    void saveUiPrefs();

private:
    ViewContext* m_viewContext; // Not owned.
    HeaderSwitch* m_header; // Owned (child).
    CannedResponsesView* m_cannedResponsesView; // Owned (child); kept while collapsed, with its search and expanded groups.
};

} // namespace side_bar_impl

#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class ViewContext;

/// The info pane's Team page: the company's operators with a tool bar to
/// call, invite and write to the selected colleague.
class OperatorListView : public QWidget
{
public:
    explicit OperatorListView(QWidget* parent)
        : QWidget(parent)
    { }

    static OperatorListView* createImpl(ViewContext* viewContext, QWidget* parent);
    /// The "Operators" page for an options widget, which the caller adds to it.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);
};

#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

/// The canned responses tree with its search field: the side bar's section
/// and the upper pane of the canned responses window. Inserting, sending or
/// copying a response is announced through the signals.
class CannedResponsesView : public QWidget
{
    Q_OBJECT

public:
    /// The caller owns the view through `parent`.
    static CannedResponsesView* createImpl(ViewContext* viewContext, QWidget* parent);

    /// Expands, selects and scrolls to the response's title; nothing for an id
    /// the tree does not show.
    virtual void openCannedResponse(const QString& cannedResponseId) = 0;
    /// The selected row's path: "Operator" for the operator's group row,
    /// "Operator/Sales" for a folder or a title in it, empty for no selection.
    virtual QString currrentPath() const = 0;
    virtual void setTitleVisible(bool visible) = 0;

Q_SIGNALS:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();
    void currentPathChanged();

protected:
    explicit CannedResponsesView(QWidget* parent);
};

#pragma once

#include <QWidget>

class Model;
class Profile;

/// A visitor's navigation history as other views see it: set the visitor,
/// and the view follows that visitor's pages as the server reports them.
class VisitorNavigationsView : public QWidget
{
    Q_OBJECT

public:
    explicit VisitorNavigationsView(QWidget* parent = nullptr);

    /// Follows the visitor; 0 or an id the visitor pool does not know shows nothing.
    virtual void setVisitorId(qint64 visitorId) = 0;

    /// The sortable table of the Visitor Details window, its header layout kept for the profile.
    static VisitorNavigationsView* createTableView(Profile* profile, Model* model, QWidget* parent);
    /// The side bar's compact list: when the visitor entered, how long the visit lasts and every page as a link.
    static VisitorNavigationsView* createListView(Model* model, QWidget* parent);
};

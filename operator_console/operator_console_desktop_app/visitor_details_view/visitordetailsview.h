#pragma once

#include <QString>
#include <QWidget>

class MPalette;
class ViewContext;
class Visitor;

/// The visitor details as other views see them: the pages of the Visitor
/// Details window (general information, navigations, room details) and the
/// general information document that the visitor list's tool tip shows too.
class VisitorDetailsView : public QWidget
{
    Q_OBJECT

public:
    /// The page that the visitor list asks for.
    enum TypeVisitorDetailsTab : int
    {
        GeneralInfo = 0,
        Navigations = 1,
    };

    explicit VisitorDetailsView(QWidget* parent = nullptr);

    virtual void setCurrentTabGeneralInfo() = 0;
    virtual void setCurrentTabNavigations() = 0;
    /// Any number of times, with the same or another visitor.
    virtual void setVisitorId(qint64 visitorId) = 0;
    /// Gives the keyboard focus to the page shown.
    virtual void focusCurrentPage() = 0;

    static VisitorDetailsView* createImpl(ViewContext* viewContext, QWidget* parent);
    /// The visitor must not be null.
    static QString visitorInfoHtml(const Visitor* visitor, MPalette* palette);
};

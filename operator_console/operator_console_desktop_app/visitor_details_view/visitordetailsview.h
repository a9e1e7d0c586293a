#pragma once

#include <QString>

class MPalette;
class Visitor;

/// The visitor details component as other views see it: the pages of its
/// window and the general information document that the visitor list's tool
/// tip shows too.
class VisitorDetailsView
{
public:
    enum TypeVisitorDetailsTab : int
    {
        GeneralInfo = 0,
        Navigations = 1,
    };

    /// The visitor must not be null.
    static QString visitorInfoHtml(const Visitor* visitor, MPalette* palette);
};

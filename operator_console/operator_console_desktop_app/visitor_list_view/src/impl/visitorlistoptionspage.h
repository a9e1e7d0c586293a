#pragma once

#include "options_gui_kit/optionspage.h"

#include <QList>

class MCheckBox;
class QListWidget;
class QStackedWidget;

namespace visitor_list_view_impl {

/// The "Visitors" page of a profile's options: the visitor list's tool bar,
/// filter and tool tip, which columns it shows and what its composite columns
/// hold. Each change is saved at once.
class VisitorListOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    static constexpr int CheckBoxCount = 33;

    explicit VisitorListOptionsPage(OptionsWidget* optionsWidget);

    void adjustControls() override;
    void load(bool useDefaults) override;
    void save() override;

    /// The boxes in the order of the table of settings, 1 to 33 at 0 to 32.
    const QList<MCheckBox*>& checkBoxes() const { return m_boxes; }
    QListWidget* columnList() const { return m_columnList; }
    QStackedWidget* columnPages() const { return m_columnPages; }

private:
    void createControls();
    void layoutControls();
    MCheckBox* box(int number) const { return m_boxes.at(number - 1); }

    QList<MCheckBox*> m_boxes; // Owned through the parent chain.
    QListWidget* m_columnList; // Owned through the parent chain.
    QStackedWidget* m_columnPages; // Owned through the parent chain.
};

} // namespace visitor_list_view_impl

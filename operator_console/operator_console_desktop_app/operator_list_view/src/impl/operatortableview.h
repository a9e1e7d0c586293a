#pragma once

#include "view_commons/styledtableview.h"

class Model;
class Operator;
class Profile;
class ProfileUpdatedEvent;

namespace operator_list_view_impl {

class OperatorTableModel;

/// The operator table: sortable by every column, the columns the profile
/// shows, a movable header kept per profile, and the selected operator kept
/// across the model's rebuilds.
class OperatorTableView : public StyledTableView
{
    Q_OBJECT

public:
    OperatorTableView(Profile* profile, Model* model, QWidget* parent);

    /// The pool's entry of the selected operator; null without a selection
    /// and once the operator has left the pool.
    Operator* selectedOperator() const;
    /// Hides the column and stores that in the profile's "operatorTable" section.
    void hideTableColumn(int column);
    OperatorTableModel* tableModel() const { return m_model; }

    void loadUiPrefs();
    void saveUiPrefs() const;

    /// The logical column under the pointer at the last context-menu request
    /// on the table or its header; -1 where there was none.
    int m_contextMenuColumn = 0;

Q_SIGNALS:
    /// The selection moved, or a rebuild of the table may have changed or
    /// dropped the selected operator.
    void selectedOperatorChanged();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void onSelectionChanged();
    void onModelReset();
    void onCustomContextMenuRequested(const QPoint& pos);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void applyColumnVisibility();

    Profile* m_profile; // Not owned.
    OperatorTableModel* m_model; // Owned (child).
    // The selection by number: the table's entries point into the pool, whose
    // removed operators are freed before the table is rebuilt.
    qint64 m_selectedOperatorNumber = -1;
};

} // namespace operator_list_view_impl

#pragma once

#include <QAbstractItemModel>
#include <QList>

class Model;
class ModelEvent;
class Operator;
class Profile;

namespace operator_list_view_impl {

/// The company's operators, one per row, sorted by a column; offline ones
/// left out when the profile says so. Rebuilt as a whole whenever the pool
/// or the profile's settings change.
class OperatorTableModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column : int
    {
        StatusColumn = 0,
        NickNameColumn = 1,
        FullNameColumn = 2,
        DepartmentsColumn = 3,
        EmailAddressColumn = 4,
        RoomsColumn = 5,
        ColumnCount = 6,
    };

    /// `parent` gives the cells their resolution and palette.
    OperatorTableModel(Profile* profile, Model* model, QWidget* parent);

    /// The departments as shown: the server separates them with "<br>".
    static QString departmentsText(const QString& departments);
    /// 0 online, 1 away, 2 offline, 3 anything else: the ascending order of presences.
    static int presenceRank(const Operator* anOperator);
    /// What a cell of `column` shows, and its tool tip; an invalid QVariant outside the columns.
    static QVariant cellText(const Operator* anOperator, int column);

    Operator* operatorAt(int row) const;
    /// The pool's entry, shown or not; null once the operator has left the pool.
    Operator* operatorByNumber(qint64 operatorNumber) const;
    int rowByOperatorNumber(qint64 operatorNumber) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void onModelEvent(const ModelEvent& event);
    void updateSortedOperatorList();

    Profile* m_profile; // Not owned.
    Model* m_model; // Not owned.
    QWidget* m_parentWidget; // Not owned: the model's parent.
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QList<Operator*> m_sortedOperatorList; // Not owned: the pool's entries.
};

} // namespace operator_list_view_impl

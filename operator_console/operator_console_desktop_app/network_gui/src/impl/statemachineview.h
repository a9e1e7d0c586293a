#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace network_gui_impl {

/// One state of a state machine as a coloured box: grey when never reached in
/// the history, light blue when reached before, orange when current, with the
/// number of transitions since it was last entered. A click asks to force it.
class StateWidget : public QWidget
{
    Q_OBJECT

public:
    static inline const QColor NotInHistoryColor = QColor(0xC0, 0xC0, 0xC0);
    static inline const QColor CurrentColor = QColor(0xFB, 0xB4, 0x34);
    static inline const QColor InHistoryColor = QColor(0x91, 0xDA, 0xE8);

    StateWidget(int stateValue, const QString& stateName, QWidget* parent);

    int stateValue() const { return m_stateValue; }
    QLabel* nameLabel() const { return m_nameLabel; }

    /// The history oldest first; the remaining seconds count only for the current state (-1: none).
    void updateData(const QList<int>& history, int remainingSeconds);
    void refresh();

Q_SIGNALS:
    void clicked(int stateValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isCurrent() const;
    /// Transitions since the state was last entered: 0 for the current one, -1 when never.
    int distanceFromEnd() const;

    int m_stateValue;
    QString m_stateName;
    QList<int> m_history;
    int m_remainingSeconds = -1;
    QLabel* m_nameLabel; // Owned (child).
};

/// The states of one machine as a column of boxes, in the order added.
class StateMachineView : public QGroupBox
{
    Q_OBJECT

public:
    StateMachineView(const QString& name, QWidget* parent);

    void addState(int stateValue, const QString& stateName);
    void updateData(const QList<int>& history, int remainingSeconds);

Q_SIGNALS:
    void stateClicked(int stateValue);
};

} // namespace network_gui_impl

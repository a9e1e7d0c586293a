#pragma once

#include <QString>
#include <QWidget>

class QLabel;

/// Shows the chosen zoom and font family in that font and size; a click
/// opens the font family dialog.
class FontPickerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FontPickerWidget(QWidget* parent);

    const QString& fontFamily() const { return m_fontFamily; }
    int fontZoomPercent() const { return m_fontZoomPercent; }
    void setFontZoomPercent(int percent);
    QLabel* label() const { return m_label; }

public Q_SLOTS:
    void setFontFamily(const QString& fontFamily);
    void onClicked();

Q_SIGNALS:
    void fontFamilyChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adjustControls();

    QLabel* m_label; // Owned through the parent chain.
    QString m_fontFamily;
    int m_fontZoomPercent = 100;
};

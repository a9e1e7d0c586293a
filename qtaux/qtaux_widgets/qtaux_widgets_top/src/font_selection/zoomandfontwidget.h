#pragma once

#include "qtaux_widgets_top/src/font_selection/flatset.h"

#include <QString>
#include <QWidget>

class FontPickerWidget;
class MButton;
class QSlider;

/// The zoom of a text area over fixed steps, a button back to the defaults,
/// and the font family picker.
class ZoomAndFontWidget : public QWidget
{
    Q_OBJECT

public:
    /// 75 to 250 percent.
    static const FlatSet<int>& zoomSteps();

    explicit ZoomAndFontWidget(QWidget* parent);

    int zoomPercent() const { return m_zoomPercent; }
    /// Kept within the first and last step; a value between steps stays.
    void setZoomPercent(int percent);
    QString fontFamily() const;
    void setFontFamily(const QString& fontFamily);

    QSlider* slider() const { return m_slider; }
    MButton* defaultButton() const { return m_defaultButton; }
    FontPickerWidget* picker() const { return m_picker; }

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void onZoomSliderValueChanged();
    void onDefaultButtonClicked();
    void onFontComboBoxCurrentFontChanged();

private:
    void adjustControls();

    const QString m_defaultFontFamily;
    int m_zoomPercent = 100;
    QSlider* m_slider; // Owned through the parent chain, as the others.
    MButton* m_defaultButton;
    FontPickerWidget* m_picker;
};

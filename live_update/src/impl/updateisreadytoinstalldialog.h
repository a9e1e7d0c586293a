#pragma once

#include "live_update/src/impl/liveupdateinfo.h"

#include <QDialog>

class MButton;
class QLabel;

namespace live_update_impl {

/// Tells that the downloaded version is ready and that the running console
/// will close: "Continue" installs it, "Cancel" gives up the update.
class UpdateIsReadyToInstallDialog : public QDialog
{
    Q_OBJECT

public:
    UpdateIsReadyToInstallDialog(const QString& productName, const LiveUpdateInfo& liveUpdateInfo, QWidget* parent);

    QString createDescription() const;

public Q_SLOTS:
    void onContinueButtonClicked();
    void onCancelButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Narrower, the three sentences would wrap into a tall column.
    static constexpr int MinTextWidthDip = 300;
    static constexpr int IconOffsetDip = 12;

    void createControls();
    void layoutControls();
    void connectControls();

    QString m_productName;
    LiveUpdateInfo m_liveUpdateInfo;
    QLabel* m_descriptionLabel = nullptr;
    MButton* m_continueButton = nullptr;
    MButton* m_cancelButton = nullptr;
};

} // namespace live_update_impl

#pragma once

#include <QImage>
#include <QObject>
#include <QWidget>

class QTimer;

/// A short notice in the middle of a window: a pill of the palette's
/// highlight colour with white text that stays for its lifetime and then
/// fades out. The toasts of one window are stacked by its ToastArranger.
class Toast : public QWidget
{
    Q_OBJECT

public:
    /// In the window of `context`; nothing when it has none.
    static void popup(const QString& text, QObject* context, long long lifetimeMs);
    Toast(const QString& text, long long lifetimeMs, QWidget* parent);
    ~Toast() override;

    /// Orders the toasts of a window: a process-wide counter from 0.
    static int nextToastId();

    int id() const { return m_id; }
    double opacity() const { return m_opacity; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// One step of the fade.
    static int fadeStepMs;

protected:
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onTimeout();
    void decreaseOpacity();

private:
    QImage createToastImage(const QString& text) const;

    int m_id;
    QImage m_image;
    double m_opacity = 1.0;
};

/// Keeps the toasts of one window centred in creation order, at most ten,
/// gliding them one pixel per tick into their places.
class ToastArranger : public QObject
{
    Q_OBJECT

public:
    /// The window's arranger, created on first use.
    static ToastArranger* instance(QWidget* window);
    ~ToastArranger() override;

    void arrange();

    static int tickMs;
    static constexpr int MaxToasts = 10;

private:
    explicit ToastArranger(QWidget* window);

    QTimer* m_timer; // Owned through the parent chain.
};

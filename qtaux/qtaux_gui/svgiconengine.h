#pragma once

#include <QIconEngine>
#include <QPointer>

#include <memory>

class MPalette;
class QSvgRenderer;

/// Paints an SVG icon on demand. A rendering that is entirely grey is tinted
/// with the palette's text colours by mode; coloured artwork keeps its colours.
class SvgIconEngine : public QIconEngine
{
public:
    SvgIconEngine(const QByteArray& data, MPalette* palette);
    ~SvgIconEngine() override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool read(QDataStream& in) override;
    bool write(QDataStream& out) const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    // Not const: Qt 6.4 declares it so.
    bool isNull() override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void virtual_hook(int id, void* data) override;

    struct IconData;

private:
    explicit SvgIconEngine(std::shared_ptr<IconData> data);

    // Shared by every clone, so the grey decision is taken once per icon.
    std::shared_ptr<IconData> m_data;
};

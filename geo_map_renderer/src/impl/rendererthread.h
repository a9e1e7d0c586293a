#pragma once

#include "geo_map_renderer/src/impl/renderer.h"
#include "geo_map_renderer/src/impl/renderingtask.h"
#include "geo_map_renderer/threadsafequeue.h"

#include <QImage>
#include <QThread>

#include <atomic>

namespace geo_map_renderer_impl {

/// Renders the newest queued request every poll; older requests are dropped.
class RendererThread : public QThread
{
    Q_OBJECT

public:
    /// How long the thread sleeps between looks at its queue.
    static constexpr int PollIntervalMillis = 100;

    explicit RendererThread(QObject* parent = nullptr);
    /// Waits for a rendering under way; its image is not taken over.
    ~RendererThread() override;

    void enqueueTask(const RenderingTask& task);
    /// All finished images, oldest first.
    QList<QImage> takeImages() { return m_images.dequeueAll(); }
    const Renderer& renderer() const { return m_renderer; }

Q_SIGNALS:
    void renderingDone();

protected:
    void run() override;

private:
    ThreadSafeQueue<RenderingTask> m_tasks;
    ThreadSafeQueue<QImage> m_images;
    Renderer m_renderer;
    std::atomic<bool> m_stop { false };
};

} // namespace geo_map_renderer_impl

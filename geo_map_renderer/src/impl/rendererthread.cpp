/*
 * Polls a queue of requests, renders the newest and queues the finished image for the GUI thread
 * to collect.
 */
#include "geo_map_renderer/src/impl/rendererthread.h"

namespace geo_map_renderer_impl {

RendererThread::RendererThread(QObject* parent)
    : QThread(parent)
{ }

RendererThread::~RendererThread()
{
    m_stop = true;
    // run() uses the members, so they must outlive it; the wait lasts at most one sleep and one
    // rendering.
    wait();
}

void RendererThread::enqueueTask(const RenderingTask& task)
{
    m_tasks.enqueue(task);
}

void RendererThread::run()
{
    while (!m_stop) {
        QThread::usleep(PollIntervalMillis * 1000);
        const QList<RenderingTask> tasks = m_tasks.dequeueAll();
        if (!tasks.isEmpty()) {
            const QImage image = m_renderer.render(tasks.last());
            if (!image.isNull()) {
                m_images.enqueue(image);
                Q_EMIT renderingDone();
            }
        }
    }
}

} // namespace geo_map_renderer_impl

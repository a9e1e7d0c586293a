/*
 * Hands out the one renderer, created on first use and never owned by callers.
 */
#include "emoticonrenderer.h"

#include "impl/emoticonrendererimpl.h"

EmoticonRenderer* EmoticonRenderer::instance()
{
    static emoticons_impl::EmoticonRendererImpl renderer;
    return &renderer;
}

EmoticonRenderer::EmoticonRenderer()
    : QObject(nullptr)
{ }

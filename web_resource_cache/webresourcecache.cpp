/*
 * Creates the implementation behind the abstract interface; without a parent, the caller must
 * delete it.
 */
#include "web_resource_cache/webresourcecache.h"

#include "web_resource_cache/src/impl/webresourcecacheimpl.h"

WebResourceCache* WebResourceCache::createImpl(QNetworkAccessManager* networkAccessManager, QObject* parent)
{
    return new web_resource_cache::WebResourceCacheImpl(networkAccessManager, parent);
}

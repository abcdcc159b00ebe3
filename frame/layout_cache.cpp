#include "frame/layout_cache.h"

#include "frame/common.h"
#include "platform/log.h"
#include "platform/resources.h"

const UITemplate* LayoutCache::Load(const std::string& name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        std::string path = std::string(Common::resPath_GUI) + name;
        if (!Resources::Has(path)) {
            if (missing_.insert(name).second) Log::Warn("screen \"" + name + "\" has no layout");
            return nullptr;
        }
        it = templates_.emplace(name, UITemplate{name, path}).first;
    }
    return &it->second;
}

const UITemplate* LayoutCache::Cached(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

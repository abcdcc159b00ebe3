#pragma once
// The screen manager's layout cache: the templates of the layouts opened so far, by name.
#include <map>
#include <set>
#include <string>

// A layout template: the registered builder at "GUI/<name>".
struct UITemplate {
    std::string name;
    std::string path;
};

class LayoutCache {
public:
    // The template of `name`, cached on first use; none when no layout is registered under
    // "GUI/<name>" (warned once per name, so a run lists the screens still to be built).
    const UITemplate* Load(const std::string& name);
    // The template only when it is cached already.
    const UITemplate* Cached(const std::string& name) const;
    bool IsCached(const std::string& name) const { return templates_.count(name) > 0; }
    void Clear() { templates_.clear(); }

private:
    std::map<std::string, UITemplate> templates_;
    std::set<std::string> missing_;  // names already reported as having no layout
};

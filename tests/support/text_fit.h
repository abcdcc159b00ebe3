#pragma once
// Texts of a screen that do not fit their rectangles: each shown text is laid out the way the
// renderer lays it out (its font, its size, wrapped at its rectangle's width unless it does not
// wrap), and a line wider than the rectangle or a block taller than it is reported.
#include <sstream>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/render/painter.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace textfit {

inline std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// One text: empty when it fits, else what overflows.
inline std::string Overflow(const Text& t) {
    const RectTransform* rt = const_cast<Text&>(t).rectTransform();
    if (!rt || t.text().empty()) return {};
    const Rect r = rt->rect();
    Painter p(8, 8);
    const Font font{"DejaVu Sans", t.fontSize, t.fontStyle == Text::FontStyle::Bold};
    auto width = [&](const std::string& s) { return p.MeasureText(s, font).x; };
    int lines = 0;
    float widest = 0;
    std::istringstream paragraphs(t.text());
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!t.wrap) {
            ++lines;
            widest = std::max(widest, width(paragraph));
            continue;
        }
        std::string line;
        for (const std::string& word : WordsOf(paragraph)) {
            const std::string next = line.empty() ? word : line + " " + word;
            if (!line.empty() && width(next) > r.width) {
                ++lines;
                widest = std::max(widest, width(line));
                line = word;
            } else {
                line = next;
            }
        }
        ++lines;
        widest = std::max(widest, width(line));
    }
    const float tall = float(lines) * t.fontSize * 1.17f * t.lineSpacing;
    std::ostringstream out;
    if (widest > r.width + 1) out << "a line " << widest << " wide in " << r.width;
    if (tall > r.height + 0.2f * t.fontSize)
        out << (out.tellp() > 0 ? ", " : "") << lines << " lines " << tall << " tall in " << r.height;
    return out.str().empty() ? std::string{} : "\"" + t.text() + "\": " + out.str();
}

// Every shown text under `root` that overflows.
inline std::vector<std::string> Overflowing(GameObject* root) {
    std::vector<std::string> found;
    auto walk = [&](auto& self, GameObject* go) -> void {
        if (!go || !go->activeInHierarchy()) return;
        if (const Text* t = go->GetComponent<Text>())
            if (std::string o = Overflow(*t); !o.empty()) found.push_back(go->name() + " " + o);
        for (auto& child : go->children()) self(self, child.get());
    };
    walk(walk, root);
    return found;
}

}  // namespace textfit

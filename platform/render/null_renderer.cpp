// The backend of tests and plain headless runs: it keeps the view's size and draws nothing.
#include "platform/render/renderer.h"
#include "platform/ui/draw_list.h"

namespace {
class NullRenderer : public Renderer {
public:
    NullRenderer(int w, int h) { SetView(RenderView::FullWindow(w, h)); }
    const char* name() const override { return "null"; }
    void Draw(const DrawList& list) override { lastQuads_ = list.quads.size(); }

private:
    size_t lastQuads_ = 0;
};
}  // namespace

std::unique_ptr<Renderer> MakeNullRenderer(int windowWidth, int windowHeight) {
    return std::make_unique<NullRenderer>(windowWidth, windowHeight);
}

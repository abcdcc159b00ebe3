#include "screens/leaderboard/recycled_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

void RecycledList::Attach(ScrollRect* scroll) {
    if (!scroll || !scroll->content) throw std::logic_error("RecycledList needs a scroll view with content");
    if (scroll_ && scrollObject_) scroll_->onValueChanged.RemoveListener(listener_);
    scroll_ = scroll;
    scrollObject_ = Ref<GameObject>(scroll->gameObject());
    Ref<RecycledList> self(this);
    listener_ = scroll->onValueChanged.AddListener([self](Vector2) {
        if (self) self->layout(false);
    });
}

void RecycledList::OnDestroy() {
    if (scroll_ && scrollObject_) scroll_->onValueChanged.RemoveListener(listener_);
    scroll_ = nullptr;
}

float RecycledList::viewHeight() const {
    RectTransform* view =
        scroll_->viewport ? scroll_->viewport.get() : dynamic_cast<RectTransform*>(scroll_->transform());
    return view ? view->rect().height : 0;
}

void RecycledList::SetCount(int count) {
    if (!scroll_ || !scrollObject_) throw std::logic_error("RecycledList is not attached");
    if (!makeRow || !bindRow) throw std::logic_error("RecycledList has no row builder");
    count_ = std::max(0, count);
    RectTransform* content = scroll_->content.get();
    // The content hangs from the top of the view and is as tall as all its entries.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    const float height = count_ > 0 ? 2 * padding + float(count_) * pitch() - spacing : 0;
    content->SetSizeDelta({0, height});
    scroll_->StopMovement();
    content->SetAnchoredPosition({0, 0});

    // One row more than a full view holds, so a row can leave at the top while one comes in below.
    const int wanted = std::min(count_, int(std::ceil(viewHeight() / pitch())) + 1);
    while (int(rows_.size()) < wanted) {
        GameObject* row = makeRow(content->gameObject());
        auto* rt = EnsureRectTransform(row);
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({-2 * sideInset, rowHeight});
        rows_.emplace_back(row);
        bound_.push_back(-1);
    }
    layout(true);
}

void RecycledList::Refresh() {
    layout(true);
}

int RecycledList::endShown() const {
    return std::min(count_, first_ + int(rows_.size()));
}

GameObject* RecycledList::RowFor(int index) const {
    for (size_t k = 0; k < rows_.size(); ++k)
        if (bound_[k] == index && rows_[k] && rows_[k]->activeSelf()) return rows_[k].get();
    return nullptr;
}

void RecycledList::layout(bool force) {
    if (!scroll_ || !scrollObject_ || rows_.empty()) return;
    // How far the content has been pulled up past the top of the view, in its own units.
    const float offset = std::max(0.f, scroll_->content->anchoredPosition().y);
    const int slots = int(rows_.size());
    first_ = std::clamp(int(std::floor((offset - padding) / pitch())), 0, std::max(0, count_ - slots));
    // Entry i always goes to row i mod slots: a row that stays in view keeps its entry.
    std::vector<bool> used(rows_.size(), false);
    for (int i = first_; i < first_ + slots && i < count_; ++i) {
        const size_t k = size_t(i % slots);
        used[k] = true;
        GameObject* row = rows_[k].get();
        if (!row) continue;
        if (!row->activeSelf()) row->SetActive(true);
        if (force || bound_[k] != i) {
            EnsureRectTransform(row)->SetAnchoredPosition({0, -(padding + float(i) * pitch())});
            bindRow(row, i);
            bound_[k] = i;
        }
    }
    for (size_t k = 0; k < rows_.size(); ++k)
        if (!used[k] && rows_[k]) {
            rows_[k]->SetActive(false);
            bound_[k] = -1;
        }
}

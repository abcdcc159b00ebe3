#pragma once
// A vertical list that keeps only the rows it can show. The content is as tall as every entry
// together, so the scroll view drags, glides and stops at the edges as usual, but only one
// screenful of row objects (plus one) exists: as the content moves, a row leaving the view is
// moved to the entry coming in and bound to it. Eighty entries cost what eight do.
//
//   auto* list = scrollObject->AddComponent<RecycledList>();
//   list->makeRow = [](GameObject* content) { return BuildRow(content); };
//   list->bindRow = [](GameObject* row, int index) { Fill(row, entries[index]); };
//   list->Attach(scroll);
//   list->SetCount(int(entries.size()));
#include <functional>
#include <vector>

#include "platform/object.h"

class ScrollRect;

class RecycledList : public Component {
public:
    // Builds one row object under the content; its rectangle is set by the list.
    std::function<GameObject*(GameObject* content)> makeRow;
    // Fills a row with entry `index` (0 is the top entry).
    std::function<void(GameObject* row, int index)> bindRow;
    float rowHeight = 140;  // reference pixels per row
    float spacing = 12;     // between two rows
    float padding = 12;     // above the first row and below the last
    float sideInset = 10;   // left and right of every row

    // Takes the scroll view whose content holds the rows; the list follows its moves.
    void Attach(ScrollRect* scroll);
    // Sizes the content for `count` entries, back at the top, and binds the rows anew.
    void SetCount(int count);
    int count() const { return count_; }
    // Binds the rows in view again (the entries changed, not their number).
    void Refresh();
    // The row objects that exist, shown or not.
    int rowObjectCount() const { return int(rows_.size()); }
    // The row showing entry `index`, or null while that entry is out of view.
    GameObject* RowFor(int index) const;
    // The entries in view: the first and one past the last.
    int firstShown() const { return first_; }
    int endShown() const;

    void OnDestroy() override;

private:
    float pitch() const { return rowHeight + spacing; }
    float viewHeight() const;
    // Places and binds the rows for the content's position; `force` binds even unchanged rows.
    void layout(bool force);

    ScrollRect* scroll_ = nullptr;
    Ref<GameObject> scrollObject_;
    int listener_ = 0;
    std::vector<Ref<GameObject>> rows_;
    std::vector<int> bound_;  // the entry each row shows, -1 for none
    int count_ = 0;
    int first_ = 0;
};

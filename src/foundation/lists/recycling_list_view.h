#pragma once

#include <functional>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/scroll_view.h"

namespace ww {

class RecyclingListView;

/// Base of the views that a `RecyclingListView` shows its lines with. Its rectangle is anchored at the top of a
/// vertical list, and at the left of a horizontal one.
class RecyclingListViewItem : public UiComponent {
public:
    void NotifyCurrentAssignment(RecyclingListView& list, int row);

    Ref<RecyclingListView> ParentList;
    int CurrentRow = 0;
};

/// Shows any number of equal lines in the `ScrollView` of its object, with a ring of views just long enough to cover
/// the viewport. Set `lineCount` and the callbacks, then call `Refresh`.
class RecyclingListView : public Component {
public:
    WW_MEMBER_ENUM(ScrollType, Vertical, Horizontal);
    using PreInitDelegate = std::function<void(RecyclingListViewItem&)>;
    using ItemDelegate = std::function<void(RecyclingListViewItem&, int line)>;

    void Describe(Schema& schema) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Binds all lines anew, from the start of the list.
    virtual void Refresh() { ReorganiseContent(true); }
    /// These bind again only what is in the ring, and throw before there is one.
    virtual void Refresh(int firstLine, int count);
    virtual void Refresh(RecyclingListViewItem& item);
    virtual void Clear() { SetLineCount(0); }
    /// Brings the ring in line with the scroll position; `clear` first returns to the start.
    virtual void ReorganiseContent(bool clear);

    int LineCount() const { return lineCount; }
    /// Refreshes when that is another count.
    void SetLineCount(int count);
    /// Empty when no view shows the line.
    Ref<RecyclingListViewItem> GetRowItem(int line) const;

    /// Centres the line, as far as the ends allow.
    virtual void ScrollToRow(int line);
    /// The position that does so: 1 is the start of the list, whichever way it runs.
    float GetRowScrollPosition(int line) const;
    /// The scroll view's: 1 is the top or the right end.
    float NormalizedPosition() const { return ScrollRect().NormalizedPosition(); }
    void SetNormalizedPosition(float position) { ScrollRect().SetNormalizedPosition(position); }
    ScrollView& ScrollRect() const { return *Get<ScrollView>(); }

    /// The length of a view.
    float GetPrefabWidthOrHeight() const;
    /// From one line to the next.
    float RowWidthOrHeight() const { return GetPrefabWidthOrHeight() + padding; }
    float ViewportWidthOrHeight() const { return Along(ScrollRect().Viewport().Size(), ScrollAxis()); }

    Prefab ChildPrefab;
    /// Between two lines.
    float padding = 15;
    ScrollType scrollType = ScrollType::Vertical;
    /// The ring covers at least this length.
    float PreAllocWidthOrHeight = 0;
    /// Before the first line, and after the last unless `ignoreEndPadding`.
    float startPadding = 0;
    bool ignoreEndPadding = false;
    int lineCount = 0;
    /// Runs for every view, old or new, each time the ring is built or grows.
    PreInitDelegate PreInitCallback;
    /// Fills a view with a line.
    ItemDelegate ItemCallback;

protected:
    /// Builds or grows the ring when the viewport needs it; true if it did.
    virtual bool CheckChildItems();
    virtual void OnScrollChanged(float position);
    virtual int GetFirstVisibleIndex(float position) const;
    /// The distance of line `count` from line 0.
    virtual float GetSizePerLineCount(int count) const { return RowWidthOrHeight() * count; }
    virtual void UpdateChild(RecyclingListViewItem& item, int line);
    virtual void UpdateContentSize();
    virtual void UpdateContentWidth() {}
    virtual void DisableAllChildren();
    int WrapChildIndex(int index) const;

    /// The view at `WrapChildIndex(childBufferStart + k)` shows line `sourceDataLineStart + k`.
    std::vector<Ref<RecyclingListViewItem>> childItems;
    int childBufferStart = 0;
    int sourceDataLineStart = 0;
    bool ignoreScrollChange = false;

private:
    Axis ScrollAxis() const;
    const RectTransform& MeasuringRect() const;
    int RingLength() const { return static_cast<int>(childItems.size()); }
    RecyclingListViewItem& ViewOf(int line) const;
    void RequireRing() const;

    float _previousBuildWidthOrHeight = 0;
};

}  // namespace ww

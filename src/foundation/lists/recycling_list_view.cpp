/*
 * Shows a long list with a small ring of views that are bound again as they scroll out of range.
 * ReorganiseContent is the centre: it sizes the content, grows the ring if needed, finds the first
 * line to cover and binds the lines that changed. Full refreshes, new line counts, scroll events
 * and ScrollToRow all lead to it. childBufferStart and sourceDataLineStart together decide which
 * view shows a line, so they have to change together.
 */
#include "foundation/lists/recycling_list_view.h"

namespace ww {
namespace {

/// Lines kept bound before the first visible one.
constexpr int kRowsAboveBelow = 1;
constexpr int kSpareViews = 2 * kRowsAboveBelow + 1;

}  // namespace

WW_COMPONENT(RecyclingListViewItem);
WW_COMPONENT(RecyclingListView);

void RecyclingListViewItem::NotifyCurrentAssignment(RecyclingListView& list, int row) {
    ParentList = &list;
    CurrentRow = row;
}

void RecyclingListView::Describe(Schema& schema) {
    schema.Field("ChildPrefab", ChildPrefab);
    schema.Field("padding", padding);
    schema.Field("scrollType", scrollType);
    schema.Field("PreAllocWidthOrHeight", PreAllocWidthOrHeight);
    schema.Field("startPadding", startPadding);
    schema.Field("ignoreEndPadding", ignoreEndPadding);
}

void RecyclingListView::OnEnable() {
    ScrollRect().onValueChanged.Subscribe(this, &RecyclingListView::OnScrollChanged);
    ignoreScrollChange = false;
}

void RecyclingListView::OnDisable() {
    // Tests the scroll view instead of going through ScrollRect(), which would dereference one
    // that is already gone.
    if (const auto scroll = Get<ScrollView>()) scroll->onValueChanged.UnsubscribeAll(this);
}

void RecyclingListView::Refresh(int firstLine, int count) {
    RequireRing();
    // The subtraction is done in 64 bits because a very low firstLine would overflow an int.
    for (int line = sourceDataLineStart; line < sourceDataLineStart + RingLength(); ++line)
        if (line >= firstLine && int64_t{line} - firstLine < count) UpdateChild(ViewOf(line), line);
}

void RecyclingListView::Refresh(RecyclingListViewItem& item) {
    RequireRing();
    for (int line = sourceDataLineStart; line < sourceDataLineStart + RingLength(); ++line)
        if (&ViewOf(line) == &item) return UpdateChild(item, line);
}

void RecyclingListView::ReorganiseContent(bool clear) {
    // Resizing the content can raise a scroll event; the flag keeps that from reorganising the
    // ring in the middle of this call.
    ignoreScrollChange = true;
    UpdateContentSize();
    ignoreScrollChange = false;
    if (clear) ScrollRect().SetOffset(0);

    const bool rebuilt = CheckChildItems();
    const int start = GetFirstVisibleIndex(ScrollRect().Offset()) - kRowsAboveBelow;
    const int shift = start - std::exchange(sourceDataLineStart, start);
    const int length = RingLength();
    // After a jump of a whole ring or more no bound line is still in range, so everything is bound
    // from view 0.
    if (rebuilt || clear || std::abs(shift) >= length) {
        childBufferStart = 0;
        for (int line = start; line < start + length; ++line) UpdateChild(ViewOf(line), line);
        return;
    }
    // Only the lines that have entered the window are bound, each to a view that has left at the other end.
    childBufferStart = (childBufferStart + shift) % length;
    for (int line = start + length - shift; line < start + length; ++line) UpdateChild(ViewOf(line), line);
    for (int line = start - shift - 1; line >= start; --line) UpdateChild(ViewOf(line), line);
}

void RecyclingListView::SetLineCount(int count) {
    // An equal count does nothing, so data that changed without changing its length needs a
    // Refresh.
    if (std::exchange(lineCount, count) != count) ReorganiseContent(true);
}

Ref<RecyclingListViewItem> RecyclingListView::GetRowItem(int line) const {
    const bool inRing = line >= sourceDataLineStart && line < sourceDataLineStart + RingLength();
    return inRing && line < lineCount ? &ViewOf(line) : nullptr;
}

void RecyclingListView::ScrollToRow(int line) {
    const float position = GetRowScrollPosition(line);
    // Position 1 means the start here, but the right end for a horizontal scroll view, hence the
    // reversal.
    SetNormalizedPosition(ScrollAxis() == Axis::Vertical ? position : 1 - position);
    ReorganiseContent(false);
}

float RecyclingListView::GetRowScrollPosition(int line) const {
    const float viewport = ViewportWidthOrHeight();
    const float range = Along(ScrollRect().Content().SizeDelta(), ScrollAxis()) - viewport;
    if (range == 0) return 0;
    const float centred = startPadding + (line + 0.5f) * RowWidthOrHeight() - viewport / 2;
    return 1 - std::max(std::min(centred, range), 0.f) / range;
}

float RecyclingListView::GetPrefabWidthOrHeight() const {
    const RectTransform& rect = MeasuringRect();
    return Along(rect.Size() * rect.Self().LocalScale(), ScrollAxis());
}

bool RecyclingListView::CheckChildItems() {
    const float length = std::max(ViewportWidthOrHeight(), PreAllocWidthOrHeight);
    // The ring never shrinks: a shorter viewport keeps the views it has.
    if (!childItems.empty() && length <= _previousBuildWidthOrHeight) return false;
    if (RowWidthOrHeight() <= 0) Fail("the lines of {} have no length", Self().Path());

    // A length of 1000 with rows of 115 is 8.7 rows, which becomes 9, plus 3 spare views makes 12.
    const int needed = RoundToInt(length / RowWidthOrHeight() + 0.5f) + kSpareViews;
    while (RingLength() < needed)
        childItems.emplace_back(&ChildPrefab.Instantiate<RecyclingListViewItem>(&ScrollRect().Content().Self()));
    DisableAllChildren();
    if (PreInitCallback)
        for (const auto& item : childItems) PreInitCallback(*item);
    _previousBuildWidthOrHeight = length;
    return true;
}

void RecyclingListView::OnScrollChanged(float) {
    // A ring built before the owner has set the callbacks would never be prepared.
    if (!ignoreScrollChange && ItemCallback) ReorganiseContent(false);
}

int RecyclingListView::GetFirstVisibleIndex(float position) const {
    return ToInt((position - startPadding) / RowWidthOrHeight());
}

void RecyclingListView::UpdateChild(RecyclingListViewItem& item, int line) {
    // The ring reaches past the ends of the data, for example to line -1 at the top; such views
    // are hidden.
    if (line < 0 || line >= lineCount) return item.Self().SetActive(false);
    if (!ItemCallback) return;

    const float toPivot = GetPrefabWidthOrHeight() * (1 - Along(MeasuringRect().Pivot(), ScrollAxis()));
    const float offset = startPadding + GetSizePerLineCount(line) + toPivot;
    item.GetRect().SetAnchoredPosition(ScrollAxis() == Axis::Vertical ? Vec2{0, -offset} : Vec2{offset, 0});
    item.NotifyCurrentAssignment(*this, line);
    // The row is assigned before the callback, which may read it, and the view is activated only
    // once it is filled.
    ItemCallback(item, line);
    item.Self().SetActive(true);
}

void RecyclingListView::UpdateContentSize() {
    RectTransform& content = ScrollRect().Content();
    Vec2 size = content.SizeDelta();
    // The last line has no gap after it, so one padding comes off.
    Along(size, ScrollAxis()) = startPadding * (ignoreEndPadding ? 1 : 2) + RowWidthOrHeight() * lineCount - padding;
    content.SetSizeDelta(size);
}

void RecyclingListView::DisableAllChildren() {
    for (const auto& item : childItems) item->Self().SetActive(false);
}

int RecyclingListView::WrapChildIndex(int index) const {
    RequireRing();
    // The remainder of a negative index is negative in C++: for 12 views, -2 becomes 10.
    // childBufferStart can be negative after scrolling back.
    return (index % RingLength() + RingLength()) % RingLength();
}

Axis RecyclingListView::ScrollAxis() const {
    const Axis axis = scrollType == ScrollType::Vertical ? Axis::Vertical : Axis::Horizontal;
    if (!IsDefined(scrollType) || axis != ScrollRect().direction)
        Fail("{} has the scrollType {}, which is not the direction of its ScrollView", Self().Path(),
             ToString(scrollType));
    return axis;
}

const RectTransform& RecyclingListView::MeasuringRect() const {
    // Before the ring exists the prefab's template is measured, which lets the content be sized
    // first.
    return childItems.empty() ? RectTransform::Of(ChildPrefab.Prototype()) : childItems.front()->GetRect();
}

RecyclingListViewItem& RecyclingListView::ViewOf(int line) const {
    return *childItems[WrapChildIndex(childBufferStart + line - sourceDataLineStart)];
}

void RecyclingListView::RequireRing() const {
    if (childItems.empty()) Fail("{} has not been laid out yet", Self().Path());
}

}  // namespace ww

#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/scroll_view.h"

namespace ww {

class Image;

class ISnapListen {
public:
    /// The pager has begun to move to this page.
    virtual void OnListen(int index) = 0;

protected:
    ~ISnapListen() = default;
};

/// Turns the horizontal `ScrollView` of its object into a pager, with a dot for each page. The pages are the children
/// of `contentRoot`, all as wide as the first.
class HorizontalSnapScrollView : public Component, public PressHandler {
public:
    void Describe(Schema& schema) override;

    /// Lays the pages out and makes the dots. The listener may be null; one that is not `Tracked` must outlive this.
    virtual void PreInit(ISnapListen* snapListener);
    virtual void Init(int startIndex, bool isLerping) { SetPageForIndex(startIndex, isLerping); }
    /// A page that does not exist is reported, and nothing moves.
    void SetPageForIndex(int index, bool isLerping);
    void StopLerping();

    virtual void OnValueChanged(float value) { _currVal = value; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    ScrollView& ScrollRect() const { return *Get<ScrollView>(); }

    float snappingTime = 0.25f;
    /// Between the centres of two dots.
    float dotSpace = 100;
    Ref<RectTransform> contentRoot;
    Ref<Object> dotsRoot;
    Prefab dotPrefab;
    Color highlightDotColor = kBlack, commonDotColor = kWhite;

private:
    int PageCount() const { return static_cast<int>(_wayPoints.size()); }
    void SetWayPoints(int count);
    void CreateDots(int count);
    void BatchContents();
    void HighlightDot(int index);
    bool IsChangeContent(float travel) const { return std::abs(travel) >= _changeContentThreshold; }
    int GetClampedNextIndex(int pivotIndex, float travel) const;
    void StartLerpingContent(int index);
    void StartLerping(int targetIndex);

    /// The travel in screen pixels from which a swipe turns the page.
    float _changeContentThreshold = 100;
    ISnapListen* _snapListener = nullptr;
    Lifetime _listenerLife;
    float _contentSpace = 0, _contentMaxX = 0;
    std::vector<Ref<Image>> _dotImages;
    /// The normalised position of each page.
    std::vector<float> _wayPoints;
    /// The page it rests on, and the one it moves to.
    int _currIdx = 0, _nextIdx = 0;
    float _currVal = 0;
};

}  // namespace ww

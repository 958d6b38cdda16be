#pragma once

#include "data/rogue_like_util.h"
#include "data/setting/content_setting.h"
#include "engine/async/container.h"
#include "foundation/lists/recycling_list_view.h"

namespace ww {

class Image;
class SignalBus;
class SpriteLoader;
class Text;

class ContentRewardCell final : public RecyclingListViewItem {
public:
    void Describe(Schema& schema) override;

    void UpdateCell(const std::string& itemId, int count);

private:
    Ref<Image> _iconImage;
    Ref<Text> _countText;
    Inject<SpriteLoader> _spriteLoader;
};

/// What one floor pays, centred while it all fits.
class ContentRewardScrollView final : public RecyclingListView {
public:
    void PreInit();
    void Init(const ContentStageInfo& stageInfo);

private:
    ItemList _rewards;
};

class ContentStageCell final : public RecyclingListViewItem {
public:
    void Describe(Schema& schema) override;

    void PreInitCell();
    void UpdateCell(int selectedIndex);

private:
    Ref<Text> _stageText;
    Ref<Object> _selectMark;
    Inject<SignalBus> _signals;
};

/// The floors of a content, one of them selected.
class ContentStageScrollView final : public RecyclingListView {
public:
    void PreInit();
    void Init(int stageCount, int index);
    /// Moves the selection by one, as far as there are floors.
    void Step(bool isNext);

private:
    int _selectedIndex = 0;
    Inject<SignalBus> _signals;
};

}  // namespace ww

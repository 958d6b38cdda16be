#pragma once

#include "backend/signals.h"
#include "engine/async/container.h"
#include "engine/render/sprite.h"
#include "lobby/widgets/cell_list.h"

namespace ww {

class BackEndUtilManager;
class Image;
class LocalizedText;
class PlayerModel;
class Text;

/// Shows as much of an operator's text as the label holds, and dots for the rest.
void SetExcerpt(Text& label, std::string_view text);

/// What a row of mail and a row of notices share. Each pair of sprites is opened, then unopened.
class PostCell : public Component {
public:
    void Describe(Schema& schema) override;

protected:
    void Show(OnPressedPostCellSignal post, bool isOpened);

    Ref<LocalizedText> _dateText;
    Inject<PlayerModel> _player;

private:
    void OnPressedPostCell();

    Ref<Text> _titleText, _descText;
    Ref<Image> _iconBgImage, _iconImage;
    std::vector<Sprite> _iconBgSprites, _iconSprites;
    Ref<Object> _dimming;
    Inject<SignalBus> _signals;

    OnPressedPostCellSignal _post;
};

class MailCell final : public PostCell {
public:
    using Row = MailData;

    void Describe(Schema& schema) override;
    void UpdateCell(const MailData& mail);

private:
    Ref<Image> _leftIcon, _boxIconBgImage;
    std::vector<Sprite> _boxIconSprites;
    Inject<BackEndUtilManager> _clock;
};

class NoticeCell final : public PostCell {
public:
    using Row = NoticeData;

    void UpdateCell(const NoticeData& notice);
};

class MailScrollView final : public CellList<MailCell> {};
class NoticeScrollView final : public CellList<NoticeCell> {};

}  // namespace ww

#pragma once

#include "backend/signals.h"
#include "engine/async/container.h"
#include "foundation/widgets/canvas_root_object.h"

namespace ww {

class BackEndClient;
class Canvas;
class ConsumableModel;
class Image;
class PlayerModel;
class PopupManager2;
class SignalBus;
class Text;

/// One currency of the bar.
class CurrencyTab final : public CanvasRootObject {
public:
    void Describe(Schema& schema) override;

    void UpdateTopBar(int amount);

    CurrencyType type = {};
    Ref<Object> icon;

private:
    Ref<Text> _amountText;
};

using CurrencyTabDictionary = OrderedMap<CurrencyType, Ref<CurrencyTab>>;

/// The top of the main screen: currencies, level and nickname. The level follows from the experience, so this is also
/// where a level-up is noticed.
class CurrencyBar final : public Component, public Lifecycle {
public:
    void Describe(Schema& schema) override;
    void Awake() override;
    void Initialize() override;

    /// Shows exactly these, the last one on the right.
    void SetCurrencyTypes(const std::vector<CurrencyType>& types);
    void UpdateExpBar(int exp);
    /// Pulses the currency's icon.
    void Effect(CurrencyType type);
    Object& Icon(CurrencyType type) const { return *_currencyTabDic.At(type)->icon; }

    void OnPressedEnergyButton();
    void OnPressedNicknameButton();

private:
    Routine OfferLevelUp(int gained, int oldLevel, int preExp, int exp);
    void RefreshNickname();

    CurrencyTabDictionary _currencyTabDic;
    float _tabSpace = 0;
    float _effectSize = 1.1f, _effectTime = 0.1f;
    Ref<Canvas> _currencyBarCanvas;
    Ref<Image> _gaugeImage;
    Ref<Text> _levelText, _userNickname;

    Inject<ConsumableModel> _consumable;
    Inject<PlayerModel> _player;
    Inject<BackEndClient> _client;
    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;

    int _preExp = 0;
};

}  // namespace ww

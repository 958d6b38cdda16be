#pragma once

#include "backend/signals.h"
#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class BackEndUtilManager;
class DailyModel;
class Image;
class PlayerModel;
class PurchaseModel;
class SignalBus;

/// A red dot: something can be collected here. Its template is "lobby/noti".
class NotificationIcon final : public Component {
public:
    void Describe(Schema& schema) override;

    void SetEnable(bool enable);

    NotiType slot = {};
    bool IsEnable = false;

private:
    Ref<Image> _notiIcon;
};

/// Switches the red dots that its object's template holds, one to a slot. A slot without a dot is ignored.
class NotiManager final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    void PreInit();
    /// Works out the dots that nobody reports.
    void Refresh();
    bool IsOn(NotiType slot) const;

private:
    Routine RefreshRoutine();
    void OnNotiSignal(const NotiSignal& signal);
    void StoreNotiCheck();
    bool HasFreePackage() const;
    void Set(NotiType slot, bool on);

    OrderedMap<NotiType, Ref<NotificationIcon>> _notiDictionary;
    Inject<DailyModel> _daily;
    Inject<PlayerModel> _player;
    Inject<PurchaseModel> _purchase;
    Inject<BackEndUtilManager> _clock;
    Inject<SignalBus> _signals;
};

}  // namespace ww

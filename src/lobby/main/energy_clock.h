#pragma once

#include "engine/async/container.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace ww {

class BackEndTableManager;
class BackEndUtilManager;
class ConsumableModel;
class PlayerModel;
class PurchaseModel;
class Text;
class UpgradeModel;

/// Refills energy over time and shows the wait for the next point. It sends nothing: what it changes leaves with the
/// next transaction, and follows from the stored time again if there is none.
class EnergyClock final : public Component {
public:
    /// Refilling stops here; grants may go beyond it.
    static constexpr int kCap = 30;

    void Describe(Schema& schema) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Run();
    void Refill(DateTime now);
    void ShowWait(DateTime now);
    void OnEnergyChanged(int energy);
    /// In seconds.
    int Interval(DateTime now) const;

    Ref<Text> _energyText;
    Ref<Object> _energyObject;

    Inject<ConsumableModel> _consumable;
    Inject<PlayerModel> _player;
    Inject<PurchaseModel> _purchase;
    Inject<UpgradeModel> _upgrade;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndUtilManager> _clock;

    bool _wasFull = false;
};

}  // namespace ww

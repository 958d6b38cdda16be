#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace ww {

class EntityBase;

WW_ENUM(AlimentID, DamageIncrease = 1, Haste, Regeneration, Resistance, Scald, Shield, Slow, Cold, Reloaded);

/// A timed status effect. A body holds at most one of each kind, and advances it with each of its steps.
class AlimentBase : public Tracked, public std::enable_shared_from_this<AlimentBase> {
public:
    /// Applies a `T` that acts every `delay` seconds, or never when that is 0 or less. When the body has one already,
    /// only its timers restart.
    template <class T>
    static std::shared_ptr<T> AddAliment(EntityBase& target, float delay, float duration, float level) {
        return std::static_pointer_cast<T>(Apply(std::make_shared<T>(), target, delay, duration, level));
    }

    AlimentID GetAlimentID() const { return _id; }
    /// One step.
    void OnAliment();
    /// Ends it at its next step.
    void ForceEnd() { RemainDuration = 0; }

    float Delay = 0, Duration = 0;
    float RemainDelay = 0, RemainDuration = 0;
    /// Its strength, in a unit of the kind's own.
    float Level = 0;

protected:
    explicit AlimentBase(AlimentID id) : _id(id) {}

    virtual bool Affects(const EntityBase&) const { return true; }
    virtual void OnAlimentStart() {}
    virtual void OnAlimentReset();
    /// The periodic action.
    virtual void AlimentFunction() {}
    /// An override calls this last.
    virtual void OnAlimentEnd();

    /// Damages the body, or heals it, as its own doing.
    void HurtBody(float amount) const;

    Ref<EntityBase> _body;

private:
    static std::shared_ptr<AlimentBase> Apply(std::shared_ptr<AlimentBase> aliment, EntityBase& target, float delay,
                                              float duration, float level);

    AlimentID _id;
};

}  // namespace ww

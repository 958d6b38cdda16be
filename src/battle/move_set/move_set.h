#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ww {

class Enemy;
class Player;
class Schema;

/// What an enemy's clocks add per step, however long a step is: at 0.2 s a step, a duration of 1 lasts 2 s.
inline constexpr float kRotationStep = 0.1f;

/// A `Clamp` set marches in the named direction; `Null` hands the body to its skills.
WW_ENUM(MoveSetID, Null, Follow, RunPortrait, ClampLeft, ClampRight, ClampTop, ClampBottom, Rush, RushOnce, Random);

/// An entry of an enemy's movement rotation.
struct MoveSetInfo {
    void Describe(Schema& schema);

    MoveSetID moveSetID = MoveSetID::Null;
    /// In rotation units; 0 or less for the rest of the life.
    float duration = -1;
    float speedMultiply = 1;
};

/// The way a wall row marches; zero for the move sets that are not a wall's.
Vec2 MarchDirection(MoveSetID id);

/// One way of moving, for one life of one enemy.
class IMoveSetBase {
public:
    static std::unique_ptr<IMoveSetBase> GetNewMoveSet(MoveSetID id);

    virtual ~IMoveSetBase() = default;

    virtual void Init(Enemy& caster, Player& player);
    /// The direction for this step, times any change of pace.
    virtual Vec2 MoveFunction() = 0;
    /// The rotation has come round to this.
    virtual void Reset() {}

protected:
    Vec2 ToPlayer() const;

    Ref<Enemy> _caster;
    Ref<Player> _player;
};

}  // namespace ww

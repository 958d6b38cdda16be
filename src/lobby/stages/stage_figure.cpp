/*
 * Paces a creature between two points with an endless tween sequence, and gives it the sprite of
 * an enemy.
 */
#include "lobby/stages/stage_figure.h"

#include "battle/entity/enemy_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace ww {

WW_COMPONENT(StageFigure);

void StageFigure::Describe(Schema& schema) {
    schema.Field("body", _body);
    schema.Required("turnAt", _turnAt);
    schema.Required("walkTime", _walkTime);
}

void StageFigure::StartWalking() {
    // Read once, when the walk is built, so the figure must stand at its near end at that moment.
    const Vec2 home = Self().LocalPosition();
    // Flipped means facing left: from x = 2 to a turn at x = -1, the body is flipped on the way
    // out and not on the way back.
    const bool setsOutLeft = _turnAt.x < home.x;
    _walk = Sequence(*this)
                .AppendCall([=, this] { _body->flipX = setsOutLeft; })
                .Append(TweenLocalMove(Self(), _turnAt, _walkTime).SetEase(Ease::InOutSine))
                .AppendCall([=, this] { _body->flipX = !setsOutLeft; })
                .Append(TweenLocalMove(Self(), home, _walkTime).SetEase(Ease::InOutSine))
                .SetLoops(Tween::kEndless);
}

void StageFigure::SetEnemy(int enemyID) {
    _body->SetSprite(EnemyTable::Of(StageType::Default).Get(enemyID).enemySprite);
}

}  // namespace ww

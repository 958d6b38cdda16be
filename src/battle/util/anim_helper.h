#pragma once

#include "engine/scene/component.h"

namespace ww {

class EntityBase;
class PlayerSkillObject;

/// Passes the events of an animated object on to the body, pool or skill object that it belongs to.
class AnimHelper : public Component {
public:
    void Describe(Schema& schema) override;

    void RunEvent(int index) { _eventList.at(index).Invoke(); }
    /// Ends an explosion.
    void ReturnToPool();
    void Spawned();
    void Dead();
    /// The other way round: lets an event of the template set a trigger of the animator beside this.
    void SetTrigger(const std::string& name);

private:
    Ref<EntityBase> _entityBase;
    std::vector<Event<>> _eventList;
};

/// Lets a collider on an animated child hit as the skill object itself does. It is a class of its own so that a
/// thousand bodies are not told of contacts that they have no use for.
class SkillAnimHelper : public AnimHelper {
public:
    void Describe(Schema& schema) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<PlayerSkillObject> _skillBase;
};

}  // namespace ww

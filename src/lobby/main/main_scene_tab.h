#pragma once

#include "engine/scene/component.h"

namespace ww {

class CanvasGroup;

/// The main screen's tabs, in the order of its list.
WW_ENUM(MainTapType, Store, Equipment, Battle, Content, Ability, InfinityAbility);

/// Base of the main screen's tabs; their templates use "lobby/tab". An override calls its base first.
class MainSceneTab : public Component {
public:
    /// Once, after the scene's popups are registered.
    virtual void PreInit();
    /// The tab is chosen. It stays invisible for one frame, in which it can lay itself out.
    virtual void Init();
    /// The tab is left.
    virtual void Release();

    void SetAlpha(float alpha);

protected:
    Ref<CanvasGroup> _group;
};

}  // namespace ww

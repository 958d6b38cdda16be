#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ww {

class RectTransform;

/// What the installers of the scenes with popups share. The scene lists its popups by class name.
class SceneInstaller : public Installer {
public:
    void Describe(Schema& schema) override;

protected:
    /// Instantiates each listed popup from "Popups/<name>", and binds the scene's popup service.
    void BindPopups(Container& container) const;

    /// Binds the scene's first `T`, active or not.
    template <class T>
    static T& BindFromScene(Container& container) {
        const Ref<T> found = World::Current().SceneRoot().GetInChildren<T>(Search::IncludeInactive);
        if (!found) Fail("the scene '{}' has no {}", World::Current().SceneName(), TypeName<T>());
        return container.BindInstance(*found);
    }

private:
    Ref<RectTransform> _popupRoot;
    std::vector<std::string> _popupNames;
    /// These exist only in a run with `--developer`.
    std::vector<std::string> _developerPopupNames;
};

}  // namespace ww

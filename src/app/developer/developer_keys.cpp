#include "battle/flow/game_management.h"
#include "engine/device/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "foundation/ui/scene_changer.h"

namespace ww {

/// Exists only in a developer's run. K jumps into a battle and L to the main screen, and each battle gets its panel.
class TEST final : public Component {
public:
    void Describe(Schema& schema) override { schema.Field("battlePanel", _battlePanel); }

    void Awake() override {
        Self().KeepAcrossScenes();
        World::Current().sceneLoaded.Subscribe(this, [this] {
            if (GameManagement::Instance()) _battlePanel.Instantiate();
        });
    }

    void Update() override {
        const Input& input = Input::Get();
        // The title screen has not loaded what either scene needs, and the letters may be part of a nickname.
        if (World::Current().SceneName() == "Splash" || input.TextEntry()) return;
        if (input.Pressed(Key::K)) _sceneChanger->StartChangeScene("V2");
        if (input.Pressed(Key::L)) _sceneChanger->StartChangeScene("MainScene");
    }

private:
    Prefab _battlePanel;
    Inject<SceneChanger> _sceneChanger;
};

WW_COMPONENT(TEST);

}  // namespace ww

#pragma once

#include <functional>

#include "engine/async/container.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace ww {

class BackEndAuthManager;
class Button;
class Image;
class Text;
struct Locale;

class LanguageButton final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit(const Locale& language, const std::function<void(const std::string& code)>& onPressed);
    void UpdateButton(Sprite sprite);

    std::string idCode;

private:
    Ref<Text> _text;
    Ref<Button> _button;
    Ref<Image> _image;
};

/// Lists the offered languages, each under its own name, and switches to one at a tap.
class LanguagePopupView final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void Show();
    void Close() { Self().SetActive(false); }
    void MarkSelected();

    /// A code that is not offered is ignored.
    void OnPressedLangButton(const std::string& id);

private:
    Prefab _buttonPrefab;
    Ref<Object> _buttonRoot;
    /// Not selected, and selected.
    std::vector<Sprite> _sprites;
    Inject<BackEndAuthManager> _auth;

    std::vector<Ref<LanguageButton>> _buttons;
};

}  // namespace ww

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Source;
struct AnimationGraph;

/// Names a set of states and clips: "bodies/enemy" is `assets/animations/bodies/enemy.xml`, and "skills/kunai:Knife"
/// is one of several in that file. See docs/animation.md.
class AnimatorController {
public:
    AnimatorController() = default;
    /// Reads the file, once per run; a missing or malformed one is an error.
    explicit AnimatorController(std::string_view name);

    static std::vector<std::string> All();

    explicit operator bool() const { return _graph != nullptr; }
    bool operator==(const AnimatorController&) const = default;

private:
    friend class Animator;
    const AnimationGraph* _graph = nullptr;
};

void ReadValue(const Source& source, AnimatorController& value);

}  // namespace ww

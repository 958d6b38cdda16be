#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Source;

/// A handle to a sound under `assets/sounds`; may be empty. It knows the facts of its file, but holds no samples.
/// Valid until the run ends.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::nullptr_t) {}

    /// `path` is a folder and a name: "Skill/Katana". Throws when there is no such sound.
    static AudioClip Get(std::string_view path);
    /// Empty when there is no such sound. A damaged file throws.
    static AudioClip Find(std::string_view path);
    static std::vector<AudioClip> All();

    explicit operator bool() const { return _facts != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Throws when empty, as do all that follow.
    const std::string& Path() const;
    /// The path without its folder: "Katana".
    std::string Name() const;
    /// In seconds.
    float Length() const;
    const std::filesystem::path& File() const;

private:
    struct Facts;

    const Facts& Checked() const;

    const Facts* _facts = nullptr;
};

/// A sound's path; an empty text gives the empty clip.
void ReadValue(const Source& source, AudioClip& clip);

}  // namespace ww

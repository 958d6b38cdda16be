/*
 * Turns a sound's path into a light handle that points at facts kept in one map per run. The first
 * successful lookup of a path finds the file and reads its length; later ones reuse that entry, so
 * handles to the same path compare equal. The accessors reach the facts through one check that
 * throws on an empty handle.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/ogg_file.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/scene/source.h"

namespace ww {

struct AudioClip::Facts {
    std::string path;
    std::filesystem::path file;
    float length;
};

AudioClip AudioClip::Get(std::string_view path) {
    const AudioClip clip = Find(path);
    if (!clip) Fail("there is no sound '{}'", path);
    return clip;
}

AudioClip AudioClip::Find(std::string_view path) {
    auto& known = PerRun<std::map<std::string, Facts, std::less<>>>();
    auto entry = known.find(path);
    if (entry == known.end()) {
        const auto file = Assets::Find(fmt::format("sounds/{}.ogg", path));
        // A miss is not stored, so asking again for an unknown path searches the folders again.
        if (!file) return nullptr;
        entry = known.emplace(path, Facts{std::string(path), *file, OggLength(*file)}).first;
    }
    AudioClip clip;
    // A std::map never moves its nodes, so this pointer stays good as more clips are added.
    clip._facts = &entry->second;
    return clip;
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const std::string& path : Assets::List("sounds", ".ogg")) clips.push_back(Get(path));
    return clips;
}

const std::string& AudioClip::Path() const {
    return Checked().path;
}

std::string AudioClip::Name() const {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return Path().substr(Path().rfind('/') + 1);
}

float AudioClip::Length() const {
    return Checked().length;
}

const std::filesystem::path& AudioClip::File() const {
    return Checked().file;
}

const AudioClip::Facts& AudioClip::Checked() const {
    if (!_facts) Fail("the audio clip is empty");
    return *_facts;
}

void ReadValue(const Source& source, AudioClip& clip) {
    clip = AudioClip::Find(source.Text());
    if (!clip && !source.Text().empty()) source.Fail(fmt::format("there is no sound '{}'", source.Text()));
}

}  // namespace ww

#include "battle/flow/battle_preload.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/scene/xml.h"
#include "engine/text/localization.h"

namespace ww {

void PreloadBattleContent() {
    for (const char* kind : {"templates", "animations"}) {
        for (const char* subject : {"battle", "bodies", "skills", "enemies", "enemy_skills"}) {
            const std::string folder = fmt::format("{}/{}", kind, subject);
            for (const std::string& name : Assets::List(folder, ".xml"))
                XmlElement::Load(fmt::format("{}/{}.xml", folder, name));
        }
    }
    // Asking for any entry reads a table, and listing the clips reads their lengths.
    for (const char* table : {"InGameSkill", "EnemyName", "Stage"}) Localization::Has(table, {});
    AudioClip::All();
}

}  // namespace ww

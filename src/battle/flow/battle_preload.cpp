/*
 * Loads the XML files of ten content folders, then makes one throwaway call into each source that
 * is read at first use. The results are dropped, and GameManagement runs this before the opening,
 * so the reading falls ahead of play.
 */
#include "battle/flow/battle_preload.h"

#include "battle/util/sprite_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/scene/xml.h"
#include "engine/text/localization.h"
#include "foundation/bignum/big_double_extensions.h"

namespace ww {

void PreloadBattleContent() {
    for (const char* kind : {"templates", "animations"}) {
        for (const char* subject : {"battle", "bodies", "skills", "enemies", "enemy_skills"}) {
            const std::string folder = fmt::format("{}/{}", kind, subject);
            for (const std::string& name : Assets::List(folder, ".xml"))
                XmlElement::Load(fmt::format("{}/{}.xml", folder, name));
        }
    }
    // Each of these is read at its first use.
    for (const char* table : {"InGameSkill", "EnemyName", "Stage"}) Localization::Has(table, {});
    // The empty arguments are not meant to find anything; the call is made for the read it causes.
    SpriteInfo::Find({}, {});
    AudioClip::All();
    BigDoubleExtensions::IntToShortString(1000);
}

}  // namespace ww

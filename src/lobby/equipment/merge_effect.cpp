/*
 * Plays a merge clip over a set of pieces. Play fills the cells, shows the object and starts the
 * clip; the clip's closing event calls End, which hides the object and tells `onEnd`.
 */
#include "lobby/equipment/merge_effect.h"

#include "data/media/sound_manager.h"
#include "data/media/sprite_loader.h"
#include "engine/motion/animator.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {

WW_COMPONENT(MergeEffect);

void MergeEffect::Describe(Schema& schema) {
    schema.Required("cells", _cells);
    schema.Handler("AniEnd", this, &MergeEffect::End);
    schema.Handler("MergeAniEnd", this, &MergeEffect::End);
}

Animator& MergeEffect::Play(std::string_view state, const std::vector<EquipmentPtr>& pieces) {
    for (size_t index = 0; index < _cells.size(); ++index) {
        EquipmentCell& cell = *_cells[index];
        // With three cells and two pieces, the third cell is hidden. Pieces beyond the last cell
        // are not shown.
        cell.Self().SetActive(index < pieces.size() && pieces[index]);
        if (!cell.Self().ActiveSelf()) continue;
        cell.InitCell(nullptr, *_spriteLoader);
        cell.UpdateCell(pieces[index]);
    }
    SoundManager::Instance()->Play("Lobby/Equipment_Merge", SoundType::Effect2D);
    Self().SetActive(true);
    Animator& animator = *Get<Animator>();
    animator.Restart(state);
    return animator;
}

// The object is hidden before the listeners run, so one that calls Play again does not have its
// new effect hidden.
void MergeEffect::End() {
    Self().SetActive(false);
    onEnd.Invoke();
}

}  // namespace ww

/*
 * Switches a tab on unseen and off again through its canvas group, which `PreInit` must fetch
 * before the other methods run.
 */
#include "lobby/main/main_scene_tab.h"

#include "engine/ui/canvas_group.h"

namespace ww {

WW_COMPONENT(MainSceneTab);

void MainSceneTab::PreInit() {
    _group = Get<CanvasGroup>();
}

void MainSceneTab::Init() {
    Self().SetActive(true);
    SetAlpha(0);
}

void MainSceneTab::Release() {
    Self().SetActive(false);
    SetAlpha(0);
}

void MainSceneTab::SetAlpha(float alpha) {
    _group->alpha = alpha;
}

}  // namespace ww

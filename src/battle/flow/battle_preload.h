#pragma once

namespace ww {

/// Reads whatever a battle may come to need, so that nothing waits for the disk once it runs.
void PreloadBattleContent();

}  // namespace ww

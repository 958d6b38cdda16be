/*
 * Photographs the screens on which a player grows: the idle generator, the abilities and the
 * infinity abilities. Each stop signs in, writes progress into the models and enters the lobby, so
 * that the tabs start from that progress. Generator also changes its models between visits, and
 * closes the popup first so that reopening it shows the new values.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/upgrade_model.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(Generator) {
    tour.SignIn();
    tour.Get<PlayerModel>().maxStage = 6;
    tour.EnterLobby();
    // Lets 3 hours and 25 minutes of production gather before the first visit.
    tour.SkipTime(TimeSpan::FromMinutes(205));
    tour.Tap("BattleTab/Generator");
    tour.Shot("generator", 2);
    tour.Tap("ItemGeneratorPopup/Quick");
    tour.Shot("generator_quick");
    tour.Back();
    tour.Tap("ItemGeneratorPopup/Close");

    // The start times are indexed by pass; one that starts now is a running pass.
    tour.Get<PurchaseModel>().passStartTimes[static_cast<int>(PassEnum::Platinum)] = Clock::UtcNow();
    // Moving the last collection 17 hours back fills the generator without moving the clock.
    tour.Get<PlayerModel>().generatorReceivedTime = Clock::UtcNow().AddHours(-17);
    tour.Tap("BattleTab/Generator");
    tour.Shot("generator_full_platinum", 2);
    tour.Tap("ItemGeneratorPopup/Close");

    // Emptying the stored items and leaving only 7.5 minutes since the last collection makes the
    // claim below come up with nothing.
    tour.Get<PlayerModel>().generatorItemDic = {};
    tour.Get<PlayerModel>().generatorReceivedTime = Clock::UtcNow().AddMinutes(-7.5);
    tour.Tap("BattleTab/Generator");
    tour.WaitForPopup("ItemGeneratorPopup");
    tour.Tap("ItemGeneratorPopup/Claim");
    tour.Shot("generator_empty");
}

WW_TOUR(Abilities) {
    using enum AbilityType;
    tour.SignIn();
    tour.Get<ConsumableModel>().abilityPoint = 7;
    // The set is uneven on purpose of the pictures: the first tab still has something to buy and
    // something locked, while the defence tab shows as complete.
    for (const AbilityType type : {Damage, EliteDamage, Health, Healing, Meditation, LevelDefense, Giant})
        tour.Get<UpgradeModel>().abilityDic.Set(type, true);
    tour.EnterLobby();
    tour.Tap("TabStrip/Ability");
    tour.Shot("ability_tab");
    tour.Tap("Tier2/Option1");
    tour.Shot("ability_buy");
    tour.Tap("AbilityInfoPopup/Buy");
    tour.Shot("ability_bought", 0.45f);
    tour.Tap("Tier4/Option2");
    tour.Shot("ability_locked");
    tour.Back();
    // From here on the same Tier paths mean abilities of the defence tab, so this tap cannot be
    // moved.
    tour.Tap("AbilityTab/Defense");
    tour.Shot("ability_tab_complete");
    tour.Tap("Tier4/Option2");
    tour.Shot("ability_swap");
    // Each question is closed without an answer, so the abilities are unchanged for the next
    // picture.
    tour.Back();
    tour.Tap("Tier4/Option1");
    tour.Shot("ability_give_back");
    tour.Back();
    tour.Tap("AbilityTab/Reset");
    tour.Shot("ability_reset");
}

WW_TOUR(InfinityAbilities) {
    using enum InfinityAbilityType;
    tour.SignIn();
    tour.Get<ConsumableModel>().gold = 50000;
    // Only the first entry spells out its type; the bare braces after it take theirs from there.
    for (const auto& [type, level] :
         {std::pair{Damage, 3}, {Hp, 2}, {RestoreHp, 1}, {GoldenRiceBall, 1}, {Blessing, 2}})
        tour.Get<UpgradeModel>().InfinityAbilityDic.At(type) = level;
    tour.EnterLobby();
    tour.Tap("TabStrip/InfinityAbility");
    tour.Tap("InfinityAbilityTab/GoldenRiceBall");
    tour.Shot("infinity_tab");
    tour.Tap("InfinityAbilityTab/Buy");
    tour.Shot("infinity_roulette", 1);
    // The roulette ends by itself, so the walk waits for the popup with the result and not for a
    // fixed time.
    tour.WaitForPopup("InfinityAbilityEffectPopup");
    tour.Shot("infinity_result");
}

}  // namespace ww::sim

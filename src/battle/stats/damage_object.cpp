/*
 * Spells an amount in digit sprites, or shows the skull of a kill, and animates the figure until
 * it goes back to its pool. SetDamageDisplay has to come first in each use: it stores the pool and
 * resets the age that Update works with, has Spell and Show place the sprites, and lists them in
 * `_shown`. After that Update just advances the age, and Pose derives from it the shift and the
 * opacity that the drawing reads.
 */
#include "battle/stats/damage_object.h"

#include "battle/pool/object_pool.h"
#include "battle/util/sprite_table.h"
#include "engine/core/per_run.h"
#include "engine/motion/ease.h"
#include "engine/render/sprite_renderer.h"

namespace ww {
namespace {

using DamageType = DamageObject::DamageType;

constexpr std::string_view kSigns = "0123456789KM";
constexpr float kDigitHeight = 0.75f;
constexpr Color kStrongColor = Color::Hex(0xffee13), kStrongerColor = Color::Hex(0xff7700);
/// A number rises this far in its time; a kill falls after a pause.
constexpr float kRise = 0.5f, kRiseSeconds = 0.5f, kFall = 0.4f, kFallFrom = 0.4f, kKillSeconds = 1;
/// Frame times summed in floats may fall short of an end by a rounding error, which must not add a frame.
constexpr float kSlack = 1e-4f;

/// A horde shows hundreds of numbers a second, so their sprites are looked up once.
class Glyphs {
public:
    Glyphs() {
        // The order of the loops is what `Of` computes with: twelve signs per type, so a '7' of
        // type 2 lies at 2 * 12 + 7 = 31.
        for (const DamageType type : EnumValues<DamageType>())
            for (const char sign : kSigns)
                _sprites.push_back(SpriteInfo::Get("Damage", fmt::format("{}_{}", ToString(type), sign)));
    }

    Sprite Of(DamageType type, char sign) const {
        return _sprites[static_cast<size_t>(type) * kSigns.size() + kSigns.find(sign)];
    }

private:
    std::vector<Sprite> _sprites;
};

/// At most four digits and a suffix; nothing for 0.
std::string NumberText(float damage) {
    constexpr double kLimit = 10'000;
    double value = std::ceil(damage);
    // The negated test also catches NaN, which then gives an empty text like zero and negative
    // amounts.
    if (!(value > 0)) return {};
    const char* suffix = "";
    // 25,000 becomes 25K; 12,000,000 passes through 12,000 with K and ends as 12M. No unit follows
    // M, so the cap below holds larger values at 9999M, and no text is longer than five
    // characters.
    for (const char* unit : {"K", "M"}) {
        if (value < kLimit) break;
        value /= 1000;
        suffix = unit;
    }
    return std::to_string(ToInt(std::min(value, kLimit - 1))) + suffix;
}

float AlphaAt(float age) {
    // Opacity climbs to 0.9 in 0.1 s, holds until 0.15 s and is gone at 0.15 + 0.35 = 0.5 s. This
    // `kRise` is a time and hides the distance of the same name.
    constexpr float kPeak = 0.9f, kRise = 0.1f, kFadeFrom = 0.15f, kFade = 0.35f;
    if (age < kFadeFrom) return kPeak * Eased(Ease::OutQuad, Clamp01(age / kRise));
    return kPeak * (1 - Eased(Ease::InCirc, Clamp01((age - kFadeFrom) / kFade)));
}

}  // namespace

WW_COMPONENT(DamageObject);

void DamageObject::Describe(Schema& schema) {
    schema.Field("renderers", _renderers);
    schema.Field("instantKillObj", _instantKillObj);
    schema.Field("criticalObj", _criticalObj);
    schema.Field("healLeftObj", _healLeftObj);
    schema.Field("healRightObj", _healRightObj);
    schema.Field("criticalOffset", _criticalOffset);
    schema.Field("healLeftOffset", _healLeftOffset);
    schema.Field("healRightOffset", _healRightOffset);
    schema.Field("overlap", _overlap);
    schema.Field("killGrowth", _killGrowth);
}

void DamageObject::SetDamageDisplay(ObjectPool& pool, DamageType type, float damage, int levelPower) {
    _pool = &pool;
    _isKill = type == DamageType::InstantKill;
    _age = 0;
    // The last use's places stay in front until the new ones are known.
    const size_t before = _shown.size();
    if (_isKill) {
        Show(*_instantKillObj, {});
    } else {
        const Color color = levelPower == 2 ? kStrongColor : levelPower == 3 ? kStrongerColor : kWhite;
        Spell(type, NumberText(damage), color);
    }
    // An empty text has no first or last digit to hang a mark on. Both positions are read before
    // the marks are shown, because Show appends to `_shown` and `back()` would then be a mark.
    if (_shown.size() > before && (type == DamageType::Critical || type == DamageType::Heal)) {
        const Vec2 first = _shown[before]->Self().LocalPosition(), last = _shown.back()->Self().LocalPosition();
        if (type == DamageType::Critical) Show(*_criticalObj, first + _criticalOffset);
        if (type == DamageType::Heal) {
            Show(*_healLeftObj, first + _healLeftOffset);
            Show(*_healRightObj, last + _healRightOffset);
        }
    }

    // Taken after the last Show, since appending can reallocate the vector. When "45" follows
    // "123", the first two places stay on and just the third is switched off.
    const auto now = _shown.begin() + static_cast<std::ptrdiff_t>(before);
    for (auto old = _shown.begin(); old != now; ++old)
        if (std::ranges::find(now, _shown.end(), *old) == _shown.end()) (*old)->Self().SetActive(false);
    _shown.erase(_shown.begin(), now);
    Pose();
}

void DamageObject::Spell(DamageType type, std::string_view text, Color color) {
    const Glyphs& glyphs = PerRun<Glyphs>();
    float length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        SpriteRenderer& place = *_renderers.at(i);
        place.SetSprite(glyphs.Of(type, text[i]));
        place.SetSize(place.GetSprite().Size() * (kDigitHeight / place.GetSprite().Size().y));
        place.SetColor(color);
        length += place.Size().x - _overlap;
    }
    // Two digits 0.5 wide with an overlap of 0.1 advance 0.4 each, so they start at -0.4 and have
    // their centres at -0.2 and 0.2.
    float left = -length / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        const float advance = _renderers[i]->Size().x - _overlap;
        Show(*_renderers[i], {left + advance / 2, 0});
        left += advance;
    }
}

void DamageObject::Show(SpriteRenderer& renderer, Vec2 position) {
    renderer.Self().SetActive(true);
    renderer.Self().SetLocalPosition(position);
    _shown.emplace_back(&renderer);
}

void DamageObject::Update() {
    _age += Time::RealDelta();
    if (_age + kSlack >= (_isKill ? kKillSeconds : kRiseSeconds)) return _pool->ReturnObject(Self());
    Pose();
}

void DamageObject::Pose() {
    _shift = _isKill ? Vec2{0, -kFall * Eased(Ease::OutQuad, Clamp01((_age - kFallFrom) / (kKillSeconds - kFallFrom)))}
                     : Vec2{0, kRise * Eased(Ease::OutQuad, Clamp01(_age / kRiseSeconds))};
    _alpha = AlphaAt(_age);
    if (_isKill) _instantKillObj->Self().SetLocalScale(Vec2(_killGrowth.Evaluate(Clamp01(_age / kKillSeconds))));
}

}  // namespace ww

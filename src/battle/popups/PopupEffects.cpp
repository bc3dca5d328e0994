/*
 * Small effects for popups: a random hero's speech bubble, and a move to the canvas's fade layer.
 */
#include "battle/popups/PopupEffects.h"

#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "core/text/Localization.h"
#include "core/ui/UIManager.h"
#include "engine/base/Random.h"
#include "widgets/UITalk.h"

namespace {

constexpr int LineCount = 5;

} // namespace

void PopupEffects::LetHeroSay(std::string_view keyPrefix)
{
    const std::vector<BaseCharacter*>& heroes = CharacterManager::Instance().GetCharacterList();
    if (heroes.empty())
        return;
    Random& random = Random::Cosmetic();
    const Vec2 feet = random.Pick(heroes)->Position();
    // The upper end of Range is left out, hence the + 1: the numbers run from 1 to 5, and each
    // prefix needs all five texts.
    const std::string key = std::string(keyPrefix) + std::to_string(random.Range(1, LineCount + 1));
    UITalk::Say(feet + Vec2{0, UITalk::HeroHeight}, Utility::ToText(key));
}

void PopupEffects::LiftOverCurtain(BasePopup& popup)
{
    popup.GetObject().SetParent(UIManager::GetCanvas().GetLayer(ui::Layer::Fade).GetObject());
}

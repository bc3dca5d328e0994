#include "battle/enemies/PIgeonAnim.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

#include <array>

void PIgeonAnim::Awake()
{
    static constexpr std::array clips{"move_1", "move_2", "move_3"};
    Animator* animator = GetComponent<Animator>();
    animator->onEvent.Subscribe(this, [animator](const std::string& event) {
        if (event == "AnimationEvent_RandomIdle")
            animator->Play(Random::Cosmetic().Pick(clips));
    });
}

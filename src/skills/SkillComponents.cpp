/*
 * Registers the skills' components with the current template registry, each under the same text as
 * its class name. The groups follow the folders of the headers: targeting, projectiles, areas and
 * effects. The kits come last, through a function of their own that receives the same registry.
 */
#include "skills/SkillComponents.h"

#include "engine/scene/Templates.h"
#include "skills/areas/FireWallElement.h"
#include "skills/areas/RotateAndMoveAway.h"
#include "skills/areas/StunCollision.h"
#include "skills/areas/TriggerEvent.h"
#include "skills/effects/EffectComponents.h"
#include "skills/projectiles/BazierCurveProjectile.h"
#include "skills/projectiles/FollowTarget.h"
#include "skills/projectiles/HomingMissile.h"
#include "skills/projectiles/Projectile.h"
#include "skills/projectiles/ReturnProjectile.h"
#include "skills/projectiles/TargettingProjectile.h"
#include "skills/projectiles/TweenProjectile.h"
#include "skills/targeting/SkillRangeChecker.h"

void RegisterSkillComponents()
{
    // Fetched once, so the components and the kits land in the same registry.
    Templates& templates = Templates::Current();
    templates.RegisterComponent<SkillRangeChecker>("SkillRangeChecker");

    // The text is what template data uses, so renaming a class must not change its text unless the
    // data changes too. That holds for unusual spellings as well, such as "BazierCurveProjectile".
    templates.RegisterComponent<Projectile>("Projectile");
    templates.RegisterComponent<TweenProjectile>("TweenProjectile");
    templates.RegisterComponent<ReturnProjectile>("ReturnProjectile");
    templates.RegisterComponent<BazierCurveProjectile>("BazierCurveProjectile");
    templates.RegisterComponent<FollowTarget>("FollowTarget");
    templates.RegisterComponent<TargettingProjectile>("TargettingProjectile");
    templates.RegisterComponent<HomingMissile>("HomingMissile");

    templates.RegisterComponent<TriggerEvent>("TriggerEvent");
    templates.RegisterComponent<StunCollision>("StunCollision");
    templates.RegisterComponent<FireWallElement>("FireWallElement");
    templates.RegisterComponent<RotateAndMoveAway>("RotateAndMoveAway");

    templates.RegisterComponent<Omnislah>("Omnislah");
    templates.RegisterComponent<KeepUpright>("KeepUpright");
    templates.RegisterComponent<SkeletonSkinChange>("SkeletonSkinChange");
    templates.RegisterComponent<ImpactDamageByEffectTime>("ImpactDamageByEffectTime");

    RegisterKits(templates);
}

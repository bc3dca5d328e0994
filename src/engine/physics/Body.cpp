/*
 * Joins the physics' list while enabled and ties itself to the collider beside it.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/scene/DataReader.h"

void Body::Read(const DataReader& data)
{
    mass = data["mass"].Float(mass);
    if (mass <= 0)
        data["mass"].Fail("must be above 0");
}

void Body::OnEnable()
{
    if (auto* collider = GetComponent<Collider>())
        collider->body = this;
    Physics::Current().Add(*this);
}

void Body::OnDisable()
{
    // A pending move would otherwise happen after the next enabling.
    destination.reset();
    Physics::Current().Remove(*this);
}

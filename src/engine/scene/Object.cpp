/*
 * Keeps the scene tree, in which parents own children and components, and activity, destruction
 * and transforms pass down from ancestors. A change of activity first settles the `active` flags
 * of the branch and then runs the hooks. Destroy marks the branch, hands it to the world and
 * deactivates it, without freeing it there. The position setters end in SetLocalPosition, which
 * notes where a physics step began so that DrawTransform can glide between steps.
 */
#include "engine/scene/Object.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

Object::Object(World& world, Object* parent, std::string name, bool startActive)
    : name(std::move(name)), world(world), parent(parent), activeSelf(startActive),
      active(startActive && (!parent || parent->active)), placedInStep(world.clock.StepCount())
{
    ++world.objectCount;
    if (parent && parent->IsDestroyed())
        MarkDestroyed();
}

Object::~Object()
{
    FreeContents();
    --world.objectCount;
}

// Children go before components, and the last of each first, so a component's destructor runs when
// the object's children are already gone.
void Object::FreeContents()
{
    // One at a time, so that a destructor never meets a half-emptied list.
    while (!children.empty()) {
        const auto last = std::move(children.back());
        children.pop_back();
    }
    while (!components.empty()) {
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

void Object::Attach(
    std::unique_ptr<Component> component, std::uint32_t type, std::uint8_t componentHooks)
{
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.type = type;
    added.hooks = componentHooks;
    hooks |= componentHooks;
    if (IsDestroyed())
        added.MarkDestroyed();
    // Comes last because it may run `Awake`, which needs the object, type and hooks in place.
    // `added` stays valid even if that hook adds components, since the list holds pointers.
    added.Refresh();
}

void Object::SetActive(bool value)
{
    activeSelf = value;
    RefreshActive();
}

void Object::RefreshActive()
{
    if (active == (activeSelf && !IsDestroyed() && (!parent || parent->active)))
        return;
    // The whole branch changes state before any hook runs, so each hook sees a settled tree.
    PropagateActive();
    RefreshComponents();
}

void Object::PropagateActive()
{
    active = activeSelf && !IsDestroyed() && (!parent || parent->active);
    movedInStep = -1;
    placedInStep = world.clock.StepCount();
    if (!active)
        for (const auto& component : components)
            component->StopAllRoutines();
    // A child switched off by itself is inactive whatever its parent does, so its branch has
    // nothing to change.
    for (const auto& child : children)
        if (child->activeSelf)
            child->PropagateActive();
}

void Object::RefreshComponents()
{
    // Counts by index because a hook may add components and so reallocate the list, which would
    // break an iterator.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->Refresh();
    for (std::size_t i = 0; i < children.size();) {
        Object& child = *children[i];
        child.RefreshComponents();
        // A hook may have moved children about; going over them again does no harm.
        const bool stayed = i < children.size() && children[i].get() == &child;
        i = stayed ? i + 1 : 0;
    }
}

void Object::Destroy()
{
    if (IsDestroyed())
        return;
    // Marking precedes RefreshActive, which reads the mark to find the object inactive and so runs
    // `OnDisable`.
    MarkTreeDestroyed();
    world.Bury(*this);
    RefreshActive();
}

void Object::DestroyChildren()
{
    // Works from a copy, because the `OnDisable` hooks that Destroy runs may reorder or move
    // children.
    std::vector<Object*> doomed;
    doomed.reserve(children.size());
    for (const auto& child : children)
        doomed.push_back(child.get());
    for (Object* child : doomed)
        child->Destroy();
}

void Object::MarkTreeDestroyed()
{
    MarkDestroyed();
    for (const auto& component : components) {
        component->MarkDestroyed();
        // Deactivation stops routines but leaves tweens running, so they are ended here.
        component->KillAllTweens();
    }
    for (const auto& child : children)
        child->MarkTreeDestroyed();
}

void Object::NotifyDestroyed()
{
    // Clearing `awake` as it is read gives `OnDestroy` at most once, and not at all to a component
    // that never woke.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (std::exchange(components[i]->awake, false))
            Log::Guard("OnDestroy", [&] { components[i]->OnDestroy(); });
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->NotifyDestroyed();
}

void Object::StopRoutinesAndTweens()
{
    for (const auto& component : components) {
        component->StopAllRoutines();
        component->KillAllTweens();
    }
    for (const auto& child : children)
        child->StopRoutinesAndTweens();
}

void Object::BeginNewLife()
{
    NextGeneration();
    for (const auto& component : components)
        component->NextGeneration();
}

Object& Object::CreateChild(std::string childName, bool startActive)
{
    std::unique_ptr<Object> child(new Object(world, this, std::move(childName), startActive));
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach()
{
    if (!parent)
        return nullptr;
    const auto place = parent->children.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // The pointer is moved out before the erase, which would otherwise destroy the object. The
    // caller must set `parent` again after storing it.
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Object::SetParent(Object& newParent, bool keepWorldPosition)
{
    if (IsDestroyed())
        return;
    // Refuses the root, which has no owner to take it from, and a move under itself or a
    // descendant, which would close a loop.
    if (!parent || &newParent == this || newParent.IsDescendantOf(*this))
        throw std::logic_error(
            fmt::format("\"{}\" cannot be put under \"{}\"", name, newParent.name));

    // Read before Detach clears `parent`, while the old ancestors still count.
    const Vec2 worldPosition = Position();
    std::unique_ptr<Object> self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    NoteMoved();
    // `stepStart` is in the old parent's coordinates, so a glide from it must not go on.
    movedInStep = -1;
    if (keepWorldPosition)
        Teleport(worldPosition);
    if (newParent.IsDestroyed())
        MarkTreeDestroyed();
    RefreshActive();
}

std::size_t Object::SiblingIndex() const
{
    if (!parent)
        return 0;
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    return static_cast<std::size_t>(place - parent->children.begin());
}

void Object::SetSiblingIndex(std::size_t index)
{
    if (!parent)
        return;
    Object* const holder = parent;
    std::unique_ptr<Object> self = Detach();
    // The index counts after removal: of three siblings, a huge index is clamped to 2, the end of
    // the remaining two.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, holder->children.size()));
    holder->children.insert(holder->children.begin() + place, std::move(self));
    parent = holder;
}

void Object::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

Object* Object::Find(std::string_view descendantName) const
{
    for (const auto& child : children) {
        if (child->IsDestroyed())
            continue;
        if (child->name == descendantName)
            return child.get();
        if (Object* found = child->Find(descendantName))
            return found;
    }
    return nullptr;
}

bool Object::IsDescendantOf(const Object& ancestor) const
{
    return parent && (parent == &ancestor || parent->IsDescendantOf(ancestor));
}

void Object::SetLocalPosition(Vec2 value)
{
    const std::int64_t step = world.clock.StepCount();
    // Outside a physics step, or in the step it was placed in, a move cancels the glide. Otherwise
    // the first move of a step saves the start and later ones keep it: from 0 to 1 to 2 in one
    // step, `stepStart` stays 0.
    if (!world.clock.InPhysicsStep() || placedInStep == step) {
        movedInStep = -1;
    } else if (movedInStep != step) {
        movedInStep = step;
        stepStart = position;
    }
    position = value;
    NoteMoved();
}

void Object::SetLocalRotation(float degrees)
{
    rotation = degrees;
    NoteMoved();
}

void Object::SetLocalScale(Vec2 value)
{
    scale = value;
    NoteMoved();
}

void Object::NoteMoved()
{
    isHolder = position == Vec2{} && rotation == 0 && scale == Vec2{1, 1};
    // Each change takes a new, higher number, so HasMovedSince needs one comparison for each
    // object up the tree.
    movedAt = ++world.transformChanges;
}

bool Object::HasMovedSince(std::uint64_t changes) const
{
    for (const Object* object = this; object; object = object->parent)
        if (object->movedAt > changes)
            return true;
    return false;
}

std::uint64_t Object::TransformChanges() const
{
    return world.transformChanges;
}

Vec2 Object::Position() const
{
    Vec2 point = position;
    // Scales, turns, then shifts: (1, 0) under a parent at (5, 0), turned 90 degrees and scaled by
    // 2, becomes (2, 0), (0, 2) and finally (5, 2).
    for (const Object* above = parent; above; above = above->parent)
        point = (point * above->scale).Rotated(above->rotation) + above->position;
    return point;
}

void Object::SetPosition(Vec2 value)
{
    // Under mere holders, undoing their transform gives back every point whose coordinates are
    // finite and not zero, bit for bit, so only the others need the arithmetic.
    bool isHeldPlainly =
        value.x != 0 && value.y != 0 && std::isfinite(value.x) && std::isfinite(value.y);
    for (const Object* above = parent; above && isHeldPlainly; above = above->parent)
        isHeldPlainly = above->isHolder;
    SetLocalPosition(
        parent && !isHeldPlainly ? parent->WorldTransform().Inverse().Apply(value) : value);
}

void Object::Teleport(Vec2 value)
{
    // Set first, so that SetLocalPosition sees this step as a placement and records no glide.
    placedInStep = world.clock.StepCount();
    SetPosition(value);
}

float Object::Rotation() const
{
    return parent ? parent->Rotation() + rotation : rotation;
}

void Object::SetRotation(float degrees)
{
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec2 Object::Scale() const
{
    return parent ? parent->Scale() * scale : scale;
}

Affine Object::WorldTransform() const
{
    Affine transform = LocalTransform();
    // Most ancestors are mere holders.
    for (const Object* above = parent; above; above = above->parent)
        if (!above->isHolder)
            transform = above->LocalTransform() * transform;
    return transform;
}

Affine Object::DrawTransform() const
{
    Affine local = LocalTransform();
    // Applies if the latest step moved it: from 0 to 2, with a quarter of the next step elapsed,
    // it is drawn at 0.5. Going through the parent's DrawTransform lets children share its glide.
    if (movedInStep == world.clock.StepCount())
        local.origin = Lerp(stepStart, position, world.clock.StepFraction());
    return parent ? parent->DrawTransform() * local : local;
}

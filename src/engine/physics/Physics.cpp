#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/World.h"

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <span>

namespace {

/// The share of two bodies' overlap undone in a step; a crowd stays soft and does not jitter.
constexpr float spreadShare = 0.3f;
/// World units within which a body begins to touch an obstacle, and beyond which it has left.
constexpr float touchMargin = 0.01f;
constexpr float leaveMargin = 0.1f;
/// A circle this wide covers so much of the field that the tree would only slow the search.
constexpr float wideRadius = 4;
/// Up to this many solids, a narrow sensor tries each of them rather than search the tree.
constexpr std::size_t fewSolids = 96;
/// Past this many radii, the rings' counts would not fit their solids' views.
constexpr std::size_t mostRingRadii = 255;
/// World units that a collider may move before the tree has to file it anew.
constexpr float proxySlack = 0.2f;

b2Vec2 ToB2(Vec2 v)
{
    return {v.x, v.y};
}

Vec2 YAxis(const Shape& shape)
{
    return {-shape.xAxis.y, shape.xAxis.x};
}

b2AABB Bounds(const Shape& shape, float margin)
{
    const float round = shape.radius + margin;
    // A circle has no half size, so its reach is the same in every direction.
    if (!shape.isBox)
        return {ToB2(shape.center - Vec2{round, round}), ToB2(shape.center + Vec2{round, round})};
    const Vec2 turn{std::abs(shape.xAxis.x), std::abs(shape.xAxis.y)};
    const Vec2 reach{
        Dot(turn, shape.halfSize) + round, Dot({turn.y, turn.x}, shape.halfSize) + round};
    return {ToB2(shape.center - reach), ToB2(shape.center + reach)};
}

bool IsFinite(const Shape& shape)
{
    return std::isfinite(
        shape.center.x + shape.center.y + shape.radius + shape.halfSize.x + shape.halfSize.y);
}

/// The shortest way out of a shape for a point, and how far outside it is; negative inside.
struct Clearance {
    Vec2 outward;
    float distance;
};

Clearance ClearanceFrom(const Shape& shape, Vec2 point)
{
    const Vec2 away = point - shape.center;
    if (!shape.isBox) {
        const float distance = away.Length();
        return {distance > 0 ? away / distance : Vec2{0, -1}, distance - shape.radius};
    }
    const Vec2 local{Dot(away, shape.xAxis), Dot(away, YAxis(shape))};
    const Vec2 xSide = shape.xAxis * std::copysign(1.0f, local.x);
    const Vec2 ySide = YAxis(shape) * std::copysign(1.0f, local.y);
    const Vec2 beyond = Vec2{std::abs(local.x), std::abs(local.y)} - shape.halfSize;
    if (beyond.x > 0 && beyond.y > 0)
        return {(xSide * beyond.x + ySide * beyond.y).Normalized(), beyond.Length()};
    return beyond.x > beyond.y ? Clearance{xSide, beyond.x} : Clearance{ySide, beyond.y};
}

bool BoxesOverlap(const Shape& a, const Shape& b, float margin)
{
    const auto polygon = [](const Shape& box, float skin) {
        b2PolygonShape made;
        made.SetAsBox(
            box.halfSize.x, box.halfSize.y, ToB2(box.center), box.xAxis.Angle() * DegToRad);
        made.m_radius = skin;
        return made;
    };
    const b2PolygonShape first = polygon(a, margin);
    const b2PolygonShape second = polygon(b, 0);
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&first, 0, &second, 0, identity, identity);
}

bool OverlapsBox(const Shape& box, const Shape& other, float margin)
{
    return other.isBox ? BoxesOverlap(box, other, margin)
                       : ClearanceFrom(box, other.center).distance <= other.radius + margin;
}

bool Overlaps(const Shape& a, const Shape& b, float margin)
{
    if (a.isBox || b.isBox)
        return a.isBox ? OverlapsBox(a, b, margin) : OverlapsBox(b, a, margin);
    const float reach = a.radius + b.radius + margin;
    return (a.center - b.center).LengthSquared() <= reach * reach;
}

/// How many of the radii, widest first, hold a solid, counted from the count at the last step: as
/// they nest, those that hold it are the widest few.
template <class Holds>
std::uint8_t CountHeld(std::uint8_t count, std::span<const float> radii, Holds holds)
{
    const auto most = static_cast<std::uint8_t>(radii.size());
    while (count > 0 && !holds(radii[count - 1]))
        --count;
    while (count < most && holds(radii[count]))
        ++count;
    return count;
}

/// `CountHeld` for a box, which the rings hold by its sides and corners; boxes are few.
[[gnu::noinline]] std::uint8_t BoxRings(
    std::uint8_t count, std::span<const float> radii, Vec2 center, const Shape& box)
{
    return CountHeld(count, radii,
        [&](float radius) { return Overlaps(Shape::Circle(center, radius), box, 0); });
}

} // namespace

Physics::Physics() : tree(std::make_unique<b2DynamicTree>()) {}

Physics::~Physics() = default;

Physics& Physics::Current()
{
    return World::Shared<Physics>();
}

template <class Visit>
void Physics::ForEachNear(const Shape& shape, float margin, Visit visit) const
{
    struct Visitor {
        const b2DynamicTree& tree;
        Visit& visit;

        bool QueryCallback(int proxy)
        {
            visit(*static_cast<Collider*>(tree.GetUserData(proxy)));
            return true;
        }
    } visitor{*tree, visit};

    if (!IsFinite(shape))
        return;
    if (shape.radius < wideRadius) {
        tree->Query(&visitor, Bounds(shape, margin));
        return;
    }
    for (Collider* solid : solids)
        if (solid->proxy != b2_nullNode)
            visit(*solid);
}

std::vector<Collider*> Physics::Overlap(const Shape& shape)
{
    Physics& physics = Current();
    physics.RefreshSolids();
    std::vector<Collider*> inside;
    physics.ForEachNear(shape, 0, [&](Collider& solid) {
        if (Overlaps(shape, solid.shape, 0))
            inside.push_back(&solid);
    });
    std::ranges::sort(inside, {}, &Collider::serial);
    return inside;
}

void Physics::Add(Collider& collider)
{
    collider.serial = ++lastSerial;
    collider.placedAt = 0;
    if (collider.isTrigger) {
        triggers.push_back(&collider);
        return;
    }
    collider.solidIndex = static_cast<int>(solids.size());
    solids.push_back(&collider);
    views.emplace_back();
}

void Physics::Remove(Collider& collider)
{
    collider.serial = 0;
    collider.touching.clear();
    if (collider.isTrigger) {
        std::erase(triggers, &collider);
    } else if (collider.solidIndex >= 0) {
        const auto place = std::exchange(collider.solidIndex, -1);
        solids.erase(solids.begin() + place);
        views.erase(views.begin() + place);
        for (auto index = static_cast<std::size_t>(place); index < solids.size(); ++index)
            solids[index]->solidIndex = static_cast<int>(index);
    }
    if (collider.proxy == b2_nullNode)
        return;
    tree->DestroyProxy(std::exchange(collider.proxy, b2_nullNode));
    isTreeReshaped = true;
    for (const auto* sensors : {&triggers, &solids})
        for (Collider* sensor : *sensors)
            std::erase(sensor->touching, &collider);
}

void Physics::Add(Body& body)
{
    bodies.push_back(&body);
}

void Physics::Remove(Body& body)
{
    std::erase(bodies, &body);
}

void Physics::Step()
{
    MoveBodies();
    RefreshSolids();
    SpreadBodies();
    for (Collider* solid : solids) {
        if (!solid->body) {
            HoldBodiesOff(*solid);
            FindContacts(*solid);
        }
    }
    for (Collider* trigger : triggers) {
        const Object& object = trigger->GetObject();
        if (trigger->placedAt == 0 || object.HasMovedSince(trigger->placedAt)) {
            trigger->placedAt = object.TransformChanges();
            trigger->shape = trigger->WorldShape();
        }
    }
    SettleRings();
    for (Collider* trigger : triggers)
        if (!std::exchange(trigger->isSettled, false))
            FindContacts(*trigger);
    // Only now, since handlers spawn and remove colliders.
    for (const Contact& contact : contacts)
        Deliver(contact);
    contacts.clear();
}

void Physics::MoveBodies()
{
    for (Body* body : bodies) {
        Object& object = body->GetObject();
        if (const auto destination = std::exchange(body->destination, std::nullopt))
            object.SetPosition(*destination);
        else if (body->velocity != Vec2{})
            object.SetPosition(object.Position() + body->velocity * Clock::FixedDeltaTime);
    }
}

void Physics::Place(Collider& solid, const Shape& shape)
{
    // The tree aborts on a box that is not a number; such a collider stays where it last was.
    if (!IsFinite(shape))
        return;
    if (solid.proxy == b2_nullNode) {
        solid.proxy = tree->CreateProxy(Bounds(shape, 0), &solid);
        isTreeReshaped = true;
    } else if (!tree->GetFatAABB(solid.proxy).Contains(Bounds(shape, 0))) {
        tree->MoveProxy(solid.proxy, Bounds(shape, proxySlack), b2Vec2(0, 0));
        isTreeReshaped = true;
    }
    solid.shape = shape;
    SolidView& view = views[static_cast<std::size_t>(solid.solidIndex)];
    view.center = shape.center;
    view.radius = shape.radius;
    view.isBox = shape.isBox;
    view.isPlaced = true;
}

void Physics::Nudge(Collider& solid, Vec2 by)
{
    Object& object = solid.GetObject();
    object.SetPosition(object.Position() + by);
    Shape moved = solid.shape;
    moved.center += by;
    Place(solid, moved);
}

void Physics::RefreshSolids()
{
    // What has not moved since it was placed would only be placed where it is.
    for (Collider* solid : solids) {
        const Object& object = solid->GetObject();
        if (solid->proxy != b2_nullNode && !object.HasMovedSince(solid->placedAt))
            continue;
        solid->placedAt = object.TransformChanges();
        Place(*solid, solid->WorldShape());
    }
}

void Physics::SpreadBodies()
{
    spreading.clear();
    circles.clear();
    crowd.clear();
    filed.clear();
    for (Collider* solid : solids) {
        if (solid->body && solid->body->IsActiveAndEnabled() && !solid->isBox &&
            IsFinite(solid->shape)) {
            const Shape& shape = solid->shape;
            spreading.push_back(solid);
            circles.push_back({shape.center, shape.radius});
            Crowded& body = crowd.emplace_back();
            body.center = shape.center;
            body.radius = shape.radius;
            body.mass = solid->body->mass;
            body.push = solid->push;
            Filed& box = filed.emplace_back();
            // `Bounds` of a circle, in the same arithmetic.
            const Vec2 reach{shape.radius, shape.radius};
            box.lower = shape.center - reach;
            box.upper = shape.center + reach;
            box.isWide = shape.radius >= wideRadius;
            box.isPlaced = solid->proxy != b2_nullNode;
            if (box.isPlaced) {
                const b2AABB& fat = tree->GetFatAABB(solid->proxy);
                box.fatLower = {fat.lowerBound.x, fat.lowerBound.y};
                box.fatUpper = {fat.upperBound.x, fat.upperBound.y};
            }
        }
    }
    if (spreading.size() > 1)
        OrderPairs(pairFinder.Find(circles, wideRadius));
    else
        pairs.clear();

    for (const CirclePairs::Pair& pair : pairs) {
        Crowded& body = crowd[static_cast<std::size_t>(pair.first)];
        Crowded& other = crowd[static_cast<std::size_t>(pair.second)];
        const Vec2 apart = other.center - body.center;
        const float distance = apart.Length();
        // Bodies on the very same spot fan out by the golden angle.
        const Vec2 direction = distance > 0
            ? apart / distance
            : Vec2::FromAngle(137.5f * static_cast<float>(spreading[pair.second]->serial % 360));
        const float overlap = body.radius + other.radius - distance;
        const Vec2 push = direction * (overlap * spreadShare / (body.mass + other.mass));
        other.push += push * body.mass;
        body.push -= push * other.mass;
    }
    // Only bodies that spread are ever pushed, and every push is spent in its step.
    for (std::size_t i = 0; i < spreading.size(); ++i) {
        Collider& solid = *spreading[i];
        solid.push = crowd[i].push;
        if (solid.push != Vec2{})
            Nudge(solid, std::exchange(solid.push, {}));
    }
}

void Physics::ReadTreeOrder()
{
    if (std::exchange(isTreeReshaped, false)) {
        std::uint32_t place = 0;
        ForEachNear(Shape::Circle({}, 0), std::numeric_limits<float>::max(),
            [&place](Collider& solid) { solid.treeOrder = place++; });
    }
    for (std::size_t i = 0; i < spreading.size(); ++i)
        filed[i].treeOrder = spreading[i]->treeOrder;
}

void Physics::HoldBodiesOff(Collider& obstacle)
{
    found.clear();
    ForEachNear(obstacle.shape, 0, [this](Collider& solid) {
        if (solid.body && solid.body->IsActiveAndEnabled())
            found.push_back(&solid);
    });
    for (Collider* solid : found) {
        const Shape& shape = solid->shape;
        const auto [outward, distance] = ClearanceFrom(obstacle.shape, shape.center);
        const float reach = shape.radius + std::min(shape.halfSize.x, shape.halfSize.y);
        if (distance < reach)
            Nudge(*solid, outward * (reach - distance));
    }
}

void Physics::SettleRings()
{
    rings.clear();
    for (Collider* trigger : triggers) {
        const Shape& shape = trigger->shape;
        if (shape.isBox || !(shape.radius >= wideRadius) || !IsFinite(shape))
            continue;
        if (rings.empty())
            ringCenter = shape.center;
        if (shape.center == ringCenter)
            rings.push_back({trigger, trigger->serial, shape.radius});
    }
    // A ring that no solid has crossed since the last step, in or out, would find just what it
    // found then, so its search is left out. After any change to the rings all search afresh.
    const bool areRingsAsBefore = rings == lastRings && ringCenter == lastRingCenter;
    if (!areRingsAsBefore) {
        lastRings = rings;
        lastRingCenter = ringCenter;
        ringRadii.clear();
        for (const Ring& ring : rings)
            ringRadii.push_back(ring.radius);
        std::ranges::sort(ringRadii, std::ranges::greater{});
        const auto [end, last] = std::ranges::unique(ringRadii);
        ringRadii.erase(end, last);
        if (ringRadii.size() > mostRingRadii)
            ringRadii.clear();
        ringOfRadius.clear();
        for (const Ring& ring : rings)
            ringOfRadius.push_back(static_cast<std::size_t>(
                std::ranges::find(ringRadii, ring.radius) - ringRadii.begin()));
    }
    if (ringRadii.empty())
        return;

    const std::uint8_t radii = static_cast<std::uint8_t>(ringRadii.size());
    isRadiusCrossed.assign(ringRadii.size(), !areRingsAsBefore);
    const Vec2 center = ringCenter;
    const std::span<const float> widestFirst = ringRadii;
    for (SolidView& view : views) {
        if (!view.isPlaced)
            continue;
        // A solid placed since the last step starts at none, as no search has met it; after a
        // change to the rings, the count is only where to start from.
        const std::uint8_t before = std::min(view.rings, radii);
        // Tried as the search tries it: a box by its sides and corners, not by its center.
        const std::uint8_t count = view.isBox
            ? BoxRings(before, widestFirst, center, solids[&view - views.data()]->shape)
            : CountHeld(before, widestFirst,
                  [&](float radius) { return Reaches(center, radius, view, 0); });
        for (auto i = std::min(before, count); i < std::max(before, count); ++i)
            isRadiusCrossed[i] = true;
        view.rings = count;
    }
    for (std::size_t i = 0; i < rings.size(); ++i)
        rings[i].sensor->isSettled = !isRadiusCrossed[ringOfRadius[i]];
}

void Physics::FindContacts(Collider& sensor)
{
    const std::uint64_t wasTouching = ++lastMark;
    const std::uint64_t stillTouching = ++lastMark;
    const auto markOf = [this](const Collider& other) -> std::uint64_t& {
        return views[static_cast<std::size_t>(other.solidIndex)].mark;
    };
    for (Collider* other : sensor.touching)
        markOf(*other) = wasTouching;

    const float enterWithin = sensor.isTrigger ? 0 : touchMargin;
    const float stayWithin = sensor.isTrigger ? 0 : leaveMargin;
    const Shape& shape = sensor.shape;
    found.clear();
    // Inlined, since it runs for nearly every pair of a sensor and a solid. Between two circles it
    // reads only the solid's view.
    const auto visit = [&](std::size_t index) __attribute__((always_inline)) {
        SolidView& view = views[index];
        const auto overlaps = [&](float margin) __attribute__((always_inline)) {
            if (shape.isBox || view.isBox)
                return Overlaps(shape, solids[index]->shape, margin);
            const float reach = shape.radius + view.radius + margin;
            return (shape.center - view.center).LengthSquared() <= reach * reach;
        };
        if (view.mark == wasTouching) {
            if (overlaps(stayWithin))
                view.mark = stillTouching;
            return;
        }
        if (!overlaps(enterWithin))
            return;
        Collider& other = *solids[index];
        if ((sensor.isTrigger || other.body) && &other.GetObject() != &sensor.GetObject())
            found.push_back(&other);
    };
    // A wide one meets nearly all, so they are tried in one tight loop, which between two circles
    // keeps all it needs at hand.
    if (shape.radius >= wideRadius && IsFinite(shape)) {
        SolidView* const first = views.data();
        const std::size_t count = views.size();
        const Vec2 center = shape.center;
        const float radius = shape.radius;
        const bool isBox = shape.isBox;
        for (std::size_t index = 0; index < count; ++index) {
            SolidView& view = first[index];
            if (!view.isPlaced)
                continue;
            if (isBox || view.isBox) {
                visit(index);
                continue;
            }
            const bool wasInside = view.mark == wasTouching;
            if (!Reaches(center, radius, view, wasInside ? stayWithin : enterWithin))
                continue;
            if (wasInside) {
                view.mark = stillTouching;
                continue;
            }
            Collider& other = *solids[index];
            if ((sensor.isTrigger || other.body) && &other.GetObject() != &sensor.GetObject())
                found.push_back(&other);
        }
    } else if (views.size() <= fewSolids && IsFinite(shape)) {
        // Among few solids a pass over their views costs less than a search of the tree. Its
        // box reaches further than any rounding, as the tree's boxes do.
        const b2AABB near = Bounds(shape, stayWithin + leaveMargin);
        for (std::size_t index = 0; index < views.size(); ++index) {
            const SolidView& view = views[index];
            if (!view.isPlaced)
                continue;
            if (view.isBox ||
                (view.center.x + view.radius >= near.lowerBound.x &&
                    view.center.x - view.radius <= near.upperBound.x &&
                    view.center.y + view.radius >= near.lowerBound.y &&
                    view.center.y - view.radius <= near.upperBound.y))
                visit(index);
        }
    } else {
        ForEachNear(shape, stayWithin,
            [&](Collider& other) { visit(static_cast<std::size_t>(other.solidIndex)); });
    }

    std::erase_if(sensor.touching, [&](Collider* other) {
        const bool hasLeft = markOf(*other) == wasTouching;
        if (hasLeft)
            contacts.push_back({&sensor, other, sensor.serial, other->serial, false});
        return hasLeft;
    });
    std::ranges::sort(found, {}, &Collider::serial);
    for (Collider* other : found) {
        sensor.touching.push_back(other);
        contacts.push_back({&sensor, other, sensor.serial, other->serial, true});
    }
}

void Physics::Deliver(const Contact& contact)
{
    const auto tell = [&contact](const Object& object, Collider& other) {
        for (std::size_t i = 0; object.ListensForTriggers() && i < object.components.size(); ++i) {
            if (contact.sensor->serial != contact.sensorSerial ||
                contact.other->serial != contact.otherSerial)
                return;
            Component& listener = *object.components[i];
            if (listener.IsActiveAndEnabled())
                Log::Guard("a contact", [&] {
                    contact.entered ? listener.OnTriggerEnter(other)
                                    : listener.OnTriggerExit(other);
                });
        }
    };
    tell(contact.sensor->GetObject(), *contact.other);
    tell(contact.other->GetObject(), *contact.sensor);
}

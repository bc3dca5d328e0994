#pragma once

#include "engine/physics/CirclePairs.h"
#include "engine/physics/Collider.h"

class b2DynamicTree;

/// Moves a world's bodies, finds its contacts and answers overlap queries.
class Physics {
public:
    Physics();
    ~Physics();

    static Physics& Current();

    /// The solid colliders that overlap the shape right now, longest enabled first. The pointers
    /// hold until the end of the frame.
    static std::vector<Collider*> Overlap(const Shape& shape);
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius)
    {
        return Overlap(Shape::Circle(center, radius));
    }
    static std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float degrees)
    {
        return Overlap(Shape::Box(center, size, degrees));
    }

    void Step();

private:
    friend class Body;
    friend class Collider;

    struct Contact {
        Collider* sensor;
        Collider* other;
        std::uint64_t sensorSerial;
        std::uint64_t otherSerial;
        bool entered;
    };

    /// What the searches read of a solid, one for each of `solids` and in the same order, so that
    /// a wide sensor's pass over all of them stays among a few lines of memory.
    struct SolidView {
        Vec2 center;
        float radius = 0;
        bool isBox = false;
        /// Whether the tree holds it.
        bool isPlaced = false;
        /// How many of the rings' radii, widest first, held it at the last step.
        std::uint8_t rings = 0;
        std::uint64_t mark = 0;
    };

    /// A wide round trigger about the rings' common center.
    struct Ring {
        Collider* sensor;
        std::uint64_t serial;
        float radius;

        bool operator==(const Ring&) const = default;
    };

    /// What spreading reads and sums for a body, kept together for the same reason.
    struct Crowded {
        Vec2 center;
        float radius = 0;
        float mass = 1;
        Vec2 push;
    };

    /// What putting a body's pairs in order reads of it, apart from what spreading reads.
    struct Filed {
        /// Its own box, as `Bounds` gives it.
        Vec2 lower;
        Vec2 upper;
        /// The box that the tree files it by.
        Vec2 fatLower;
        Vec2 fatUpper;
        std::uint32_t treeOrder = 0;
        bool isWide = false;
        bool isPlaced = false;
    };

    /// Whether a round solid lies within `margin` of a circle.
    static bool Reaches(Vec2 center, float radius, const SolidView& view, float margin)
    {
        const float reach = radius + view.radius + margin;
        return (center - view.center).LengthSquared() <= reach * reach;
    }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);

    void MoveBodies();
    void Place(Collider& solid, const Shape& shape);
    void Nudge(Collider& solid, Vec2 by);
    void RefreshSolids();
    void SpreadBodies();
    /// Keeps the pairs that the tree would find, in the order it would find them.
    void OrderPairs(std::span<const CirclePairs::Pair> found);
    void OrderFewPairs(std::span<const CirclePairs::Pair> found);
    void OrderManyPairs(std::span<const CirclePairs::Pair> found);
    /// Whether the tree would meet the pair's later body from the earlier one.
    bool IsFound(const CirclePairs::Pair& pair) const;
    /// Brings each body's `treeOrder` up to date.
    void ReadTreeOrder();
    void HoldBodiesOff(Collider& obstacle);
    /// Marks each ring whose search this step would find what it found before.
    void SettleRings();
    void FindContacts(Collider& sensor);
    void Deliver(const Contact& contact);
    template <class Visit>
    void ForEachNear(const Shape& shape, float margin, Visit visit) const;

    /// Holds the solid colliders only.
    std::unique_ptr<b2DynamicTree> tree;
    std::vector<Collider*> solids;
    std::vector<SolidView> views;
    std::vector<Collider*> triggers;
    std::vector<Body*> bodies;
    std::vector<Collider*> found;
    std::vector<Contact> contacts;
    // The bodies that spread in this step, and their pairs.
    std::vector<Collider*> spreading;
    std::vector<Circle> circles;
    std::vector<Crowded> crowd;
    std::vector<Filed> filed;
    CirclePairs pairFinder;
    std::vector<CirclePairs::Pair> pairs;
    std::vector<CirclePairs::Pair> kept;
    /// Where each kept pair's later body stands in the order that its earlier one meets its pairs.
    std::vector<std::uint32_t> ranks;
    std::vector<int> pairStarts;
    std::vector<int> pairEnds;
    std::vector<int> rankStarts;
    // Wide round triggers about one point, such as the ranges round a fortress, nest: a solid
    // inside one is inside every wider one. So one count for each solid, of the radii that hold
    // it, tells which rings it has crossed since the last step.
    std::vector<Ring> rings;
    std::vector<Ring> lastRings;
    Vec2 ringCenter;
    Vec2 lastRingCenter;
    /// The rings' radii, each once, widest first.
    std::vector<float> ringRadii;
    /// Where each of `rings` finds its radius among them.
    std::vector<std::size_t> ringOfRadius;
    /// For each of `ringRadii`, whether a solid has crossed it in this step.
    std::vector<std::uint8_t> isRadiusCrossed;
    std::uint64_t lastSerial = 0;
    std::uint64_t lastMark = 0;
    /// Whether the order of the tree's leaves may have changed since it was last read.
    bool isTreeReshaped = true;
};

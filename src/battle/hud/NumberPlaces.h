#pragma once

#include "battle/hud/NumberFlight.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Where new damage numbers go: each as near where it was asked for as a place lies from which it
/// neither covers nor touches any number still on the screen, at any moment of either's life, the
/// slam of a critical hit included; and within the open field. Numbers are followed a frame at a
/// time while they move, and as one box once they stand.
///
/// Where no such place is near, a new number may take the place of numbers that are already fading,
/// which then go at once; it never covers one that is still easy to read, and where it would have
/// to, it is not shown.
class NumberPlaces {
public:
    /// A number stays easy to read this long; until then nothing may cover it.
    static constexpr float ReadableSeconds = 0.6f;
    /// Kept clear round each number's letters, in canvas units at its resting size: across, the
    /// ends of its edge and a space; above and below, a thin line of the field.
    static constexpr Vec2 Spacing{14, 6};

    /// What became of a new number.
    struct Placed {
        /// Where it starts, near where it was asked for; none when no place was left for it.
        std::optional<NumberFlight> flight;
        /// The fading numbers that it took the place of, by the order in which they were added.
        std::vector<std::size_t> replaced;
    };

    /// Forgets the numbers: `field` is where they may go, on the canvas.
    void Begin(const Rect& field);
    /// One that is shown already, at its age now; each is known by the order of these calls.
    void Add(const NumberFlight& flight, float age);
    /// Finds a place for a new number near `flight.start`, and adds it there.
    Placed Place(NumberFlight flight);

private:
    /// How long the slowest number moves, in frames.
    static constexpr int MovingFrames = 16;
    static constexpr int Spans = MovingFrames + 1;
    /// A box for each of those frames from now, then one for the rest of its time on the screen;
    /// empty once it is gone.
    using Track = std::array<Rect, Spans>;

    /// A box's edges, as the tests of what two boxes share read them.
    struct Edges {
        float left;
        float right;
        float top;
        float bottom;

        static Edges Of(const Rect& box) { return {box.x, box.Right(), box.y, box.Bottom()}; }
    };
    using TrackEdges = std::array<Edges, Spans>;

    class Number {
    public:
        Number(const NumberFlight& flight, float age, std::size_t id);
        std::size_t Id() const { return id; }
        bool IsReadable() const { return age < ReadableSeconds; }
        /// How long it has left on the screen.
        float Left() const { return NumberFlight::FadeSeconds - age; }
        /// Round all that it covers while it can be read.
        const Rect& Sweep() const { return sweep; }
        const Edges& SweepEdges() const { return sweepEdges; }
        /// Its last box, known before it is followed, since that is where most meet others.
        const Rect& RestBox() const { return rest; }
        const Edges& RestEdges() const { return restEdges; }
        /// Worked out when first asked for, since most numbers are too far off to need it.
        const Track& Boxes() const { return track ? track->boxes : Follow().boxes; }
        const TrackEdges& BoxEdges() const { return track ? track->edges : Follow().edges; }
        /// How many of its boxes are not empty: it is gone after them.
        int ShownSpans() const { return track ? track->shown : Follow().shown; }
        /// Another's sweep met its own at a place tried for it.
        void Meet() const { isMet = true; }
        void Move(Vec2 by);

    private:
        struct Followed {
            Track boxes;
            TrackEdges edges;
            int shown;
            void Measure();
        };
        const Followed& Follow() const;
        /// Its last box by where it starts now.
        void Settle();

        NumberFlight flight;
        float age = 0;
        std::size_t id = 0;
        Rect sweep;
        Edges sweepEdges;
        Rect rest;
        Edges restEdges;
        mutable std::optional<Followed> track;
        /// Until another came that near, its boxes are worked out anew where it goes, as they
        /// are from the next frame on; after that, the ones it was tried with go with it.
        mutable bool isMet = false;
    };

    /// A new number as it would be after one move: the edges of its sweep and its resting box
    /// there, and of its other boxes as they are asked for.
    class Probe {
    public:
        explicit Probe(const Number& number) : number(number), track(number.Boxes()) {}
        void Aim(Vec2 move);
        Vec2 By() const { return by; }
        float Left() const { return number.Left(); }
        void Meet() const { number.Meet(); }
        const Edges& Sweep() const { return sweep; }
        const Edges& Rest() const { return rest; }
        Edges At(int span) const { return Edges::Of(track[span].Moved(by)); }

    private:
        const Number& number;
        const Track& track;
        Vec2 by;
        Edges sweep;
        Edges rest;
    };

    /// Where they share boxes, weighed by how long; zero when they never do. Stops once it reaches
    /// `enough`.
    static float Cover(const Probe& mine, const Number& other, float enough);
    /// What that starts from: where both stand still; below zero when their sweeps do not meet.
    static float RestCover(const Probe& mine, const Number& other);
    /// Adds the frames while either moves to `cover`, until it reaches `enough`.
    static float MovingCover(const Probe& mine, const Number& other, float cover, float enough);
    /// Whether they share enough to matter.
    static bool Blocks(const Probe& mine, const Number& other);
    /// Whether they do, by where both stand still alone; when not, they may still.
    static bool BlocksAtRest(const Probe& mine, const Number& other);
    /// The move nearest to `by` that leaves `number` within the field; in a field too small for it,
    /// the one that keeps it to the field's top left.
    Vec2 Within(const Number& number, Vec2 by) const;

    /// The move that takes `number` to the nearest place round it, in rings of places one `rest`
    /// apart, where it covers none of the others; else the one where it covers least of those
    /// that are fading and none that can be read; else the nearest free place beside others
    /// twice as far; else none.
    std::optional<Vec2> FreePlace(const Number& number, const Rect& rest);
    /// Those fading that `number` covers after that move.
    std::vector<std::size_t> Covered(const Number& number, Vec2 by) const;
    /// Keeps in `near` those that reach into `reach`.
    void FindNear(const Rect& reach);
    /// The nearest free place beside, above or below another number, or at a corner of it, for a
    /// move between `least` and `most`.
    std::optional<Vec2> BesideOthers(const Number& number, Vec2 least, Vec2 most);

    Rect field;
    std::vector<Number> numbers;
    std::size_t added = 0;
    std::vector<const Number*> near;
    /// Those of `near` that stay on the screen as long as a new number moves.
    std::vector<const Number*> hard;
    /// Another number, and the columns and rows of the places of a search that may meet it, from
    /// the first up to but not including the last.
    struct Met {
        const Number* number;
        int left, right, top, bottom;
    };
    std::vector<Met> met;
    /// For each row and each column of those places, a bit for each of `met` that it may meet.
    std::vector<std::uint64_t> rowsMet;
    std::vector<std::uint64_t> columnsMet;
    /// A bit for each of `met` that can still be read.
    std::vector<std::uint64_t> readableMet;
    /// A place beside others for a new number: its move, the distance squared, and whether it
    /// covers none of the others there.
    struct Beside {
        float distance;
        Vec2 by;
        bool isFree;
    };
    std::vector<Beside> places;

    /// The numbers of `near` by the cells of a grid over a search, so that a place far from the
    /// wanted one is tested only against those round it.
    class Cells {
    public:
        /// Cells of `size` over `area`; each of `near` is kept in every cell that its box reaches,
        /// as `boxOf` gives it.
        template <class BoxOf>
        void Fill(const Rect& area, Vec2 size, const std::vector<const Number*>& near, BoxOf boxOf);
        /// Whether `found` holds for any of `near`, by its place there, whose box shares with
        /// `box`; some others may be asked as well.
        template <class Found>
        bool Any(const Rect& box, Found found) const;
        /// The same of those kept in the cell of `point` alone, which may leave out some.
        template <class Found>
        bool AnyAt(Vec2 point, Found found) const;

    private:
        int Column(float x) const;
        int Row(float y) const;

        Rect area;
        Vec2 size;
        int columns = 0;
        int rows = 0;
        /// Where each cell's numbers begin in `kept`, and one past the last.
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> kept;
        std::vector<std::uint32_t> next;
    };
    /// By their sweeps, and by where they come to rest.
    Cells sweeps;
    Cells rests;
};

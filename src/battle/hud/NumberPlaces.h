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
    /// A box for each of those frames from now, then one for the rest of its time on the screen;
    /// empty once it is gone.
    using Track = std::array<Rect, MovingFrames + 1>;

    class Number {
    public:
        Number(const NumberFlight& flight, float age, std::size_t id);
        std::size_t Id() const { return id; }
        bool IsReadable() const { return age < ReadableSeconds; }
        /// How long it has left on the screen.
        float Left() const { return NumberFlight::FadeSeconds - age; }
        /// Round all that it covers while it can be read.
        const Rect& Sweep() const { return sweep; }
        /// Worked out when first asked for, since most numbers are too far off to need it.
        const Track& Boxes() const { return track ? *track : Follow(); }
        void Move(Vec2 by);

    private:
        const Track& Follow() const;

        NumberFlight flight;
        float age = 0;
        std::size_t id = 0;
        Rect sweep;
        mutable std::optional<Track> track;
    };

    /// Where they share boxes, weighed by how long; zero when they never do. Stops once it reaches
    /// `enough`.
    static float Cover(const Number& number, Vec2 by, const Number& other, float enough);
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

    /// The numbers of `near` by the cells of a grid over a search, so that a place far from the
    /// wanted one is tested only against those round it.
    class Cells {
    public:
        /// Cells of `size` over `area`; each number is kept in every cell that its sweep reaches.
        void Fill(const Rect& area, Vec2 size, const std::vector<const Number*>& near);
        /// Whether `found` holds for any of `near`, by its place there, whose sweep shares with
        /// `box`; some others may be asked as well.
        template <class Found>
        bool Any(const Rect& box, Found found) const;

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
    };
    Cells cells;
};

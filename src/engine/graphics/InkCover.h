#pragma once

#include "engine/base/Vec2.h"
#include "engine/graphics/Bitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

/// Where a picture holds ink, so that drawing it hands the driver only that and not the empty
/// rest of its box: a glow's corners, a ring's or a shock's hollow middle, the air round a bolt or
/// a crack. Bands of rows, each with the runs of columns that hold anything and a texel round
/// them, which smooth reading takes in; a texel of no colour and no alpha adds nothing however it
/// is blended, so what is left out would have drawn nothing. In fractions of the picture as its
/// atlas image's `uv` spans it.
struct InkCover {
    /// An upright piece, by its corners, which are the same numbers wherever pieces meet.
    struct Piece {
        Vec2 min;
        Vec2 max;
    };
    /// Pieces whose edges meet only where they are the same line: for a drawing that is upright
    /// too, whose pixels each of them covers exactly as the whole would.
    std::vector<Piece> pieces;
    /// The same ground as triangles that share whole edges, cut where a piece of the band above
    /// or below begins or ends, so that a turned or slanted drawing has no seam between them.
    std::vector<Vec2> points;
    std::vector<std::uint16_t> triangles; ///< three points each

    /// The share of the picture's box that the pieces cover.
    float share = 1;

    /// The cover of an extruded picture; null when cutting its box would not pay for the
    /// triangles that it takes, as for a picture nearly full or small.
    static std::shared_ptr<const InkCover> Of(const Bitmap& extruded);
};

#pragma once

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/PathHistory.h"

/// A ribbon from the object back along the way it came, thinning and fading toward its end.
class TrailRenderer : public LineRenderer {
public:
    TrailRenderer();

    /// How far back it reaches.
    float seconds = 0.2f;

    /// Drops the ribbon, as after a jump to another place.
    void Clear() { history.Clear(); }

    void Read(const DataReader& data);
    void OnEnable() override;
    void LateUpdate() override;

protected:
    void Draw(Painter& painter, const Placement& placement) const override;

private:
    PathHistory history;
};

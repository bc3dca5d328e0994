#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

/// A red dot that shows while any of its counters is above 0. It listens while hidden too.
class RedpointNode : public ui::View {
public:
    explicit RedpointNode(std::vector<E::RedNotiType> types) : Subscribe(std::move(types)) {}

    bool HasSubscribe(E::RedNotiType item) const;
    int TotalCount() const;
    void RefreshUI();

    void Awake() override;
    void OnEnable() override { RefreshUI(); }

    /// Call `RefreshUI` after changing it.
    std::vector<E::RedNotiType> Subscribe;

protected:
    ui::Node Layout() override;

private:
    void OnRedPointChange(E::RedNotiType item);

    UI_FIELD(ui::Widget, RedpointGroup);
};

namespace ui::nodes {

/// Puts a `RedpointNode` in its parent's top right corner.
Node RedPoint(std::vector<E::RedNotiType> types);

} // namespace ui::nodes

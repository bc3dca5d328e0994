/*
 * Sums the counters listed in `Subscribe` and shows the dot while the total is above 0. The total
 * is taken afresh on enabling and when a listed counter announces a change, so none is stored.
 */
#include "widgets/RedpointNode.h"

#include "core/ui/Kit.h"
#include "player/Counting.h"
#include "player/notices/RedNotify.h"

using namespace ui::nodes;

Node RedpointNode::Layout()
{
    // Starts hidden, as no counter has been read yet.
    return Stack(RedDot().As(RedpointGroup).Hidden());
}

void RedpointNode::Awake()
{
    View::Awake();
    RedNotify::OnRedPointChange().Subscribe(this, &RedpointNode::OnRedPointChange);
}

bool RedpointNode::HasSubscribe(E::RedNotiType item) const
{
    return std::ranges::find(Subscribe, item) != Subscribe.end();
}

int RedpointNode::TotalCount() const
{
    int total = 0;
    // A type listed twice is counted twice.
    for (const E::RedNotiType item : Subscribe)
        AddToCount(total, RedNotify::GetCount(item));
    return total;
}

void RedpointNode::RefreshUI()
{
    RedpointGroup->SetActive(TotalCount() > 0);
}

void RedpointNode::OnRedPointChange(E::RedNotiType item)
{
    if (HasSubscribe(item))
        RefreshUI();
}

Node ui::nodes::RedPoint(std::vector<E::RedNotiType> types)
{
    return Embed<RedpointNode>(std::move(types)).Fill().Untouchable();
}

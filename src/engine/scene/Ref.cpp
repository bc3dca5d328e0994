/*
 * Frees a life record with its last holder, the target itself counting as one, so handles can
 * outlive their target.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

void detail::Release(LifeRecord* record) noexcept
{
    if (--record->holders == 0)
        delete record;
}

void detail::ThrowEmptyRef()
{
    throw std::logic_error("an empty handle was used");
}

Tracked::Tracked() : record(new detail::LifeRecord) {}

Tracked::~Tracked()
{
    record->destroyed = true;
    record->freed = true;
    detail::Release(record);
}

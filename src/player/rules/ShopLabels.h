#pragma once

#include "core/types/E.h"
#include "engine/graphics/Sprite.h"

/// Turns a product's labels into its tag and its value badge.
namespace Shop::Utility {

E::ShopLabelType GetLabel(const std::vector<std::string>& labels);
E::ShopLabelType GetValuableLabel(const std::vector<std::string>& labels);

/// Either is empty when the product has no such label.
struct LabelImages {
    Sprite tag;
    Sprite badge;
};
LabelImages GetLabelImage(const std::vector<std::string>& labels);

} // namespace Shop::Utility

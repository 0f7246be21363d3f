#pragma once
// The mark a skidding wheel drops: a dark, see-through patch of rubber on the ground that fades
// and goes after a few seconds.
#include "platform/core/Template.h"

#include <memory>

namespace vd {

std::shared_ptr<const Template> skidMarkDecalTemplate();

} // namespace vd

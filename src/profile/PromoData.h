#pragma once
// The promotion holder: the maker's other games a fresh promotion file starts with.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "profile/PromoDataScript.h"

#include <vector>

namespace vd {

class PromoData : public Component {
public:
    std::vector<ObjectRef<PromoDataScript>> PromoListList; // in promotion-number order
};

} // namespace vd

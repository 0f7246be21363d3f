#pragma once
// The two position texts of a two-rider race: a rider's marker (tagged "POs") leaving an
// `UpTrig` volume shows "1st Position", leaving a `Downscript` volume "2St position".
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"

namespace vd {

class UpTrig : public Component {
public:
    ObjectRef<Text> text;
    void onTriggerExit(Collider& other) override;
};

class Downscript : public Component {
public:
    ObjectRef<Text> text;
    void onTriggerExit(Collider& other) override;
};

} // namespace vd

/*
 * Both triggers share one helper that writes a fixed caption when an object tagged "POs" leaves,
 * ignoring other colliders and an unset text.
 */
#include "race/PositionTexts.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace vd {
namespace {

void showOnExit(const Collider& other, const ObjectRef<Text>& text, const char* caption) {
    if (text && other.gameObject().compareTag("POs")) text->text = caption;
}

} // namespace

void UpTrig::onTriggerExit(Collider& other) { showOnExit(other, text, "1st Position"); }
void Downscript::onTriggerExit(Collider& other) { showOnExit(other, text, "2St position"); }

} // namespace vd

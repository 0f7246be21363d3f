#pragma once
// The menu's automation commands: `expect-menu <MenuNames value>` and
// `expect-popup <SubMenuNames value>|none`. A failed expectation names what is shown instead.
namespace vd {

void registerMenuScriptCommands();

} // namespace vd

#pragma once
// The script runner's UI commands: `press <Component>.<operation> [arg]`, `click <object path>`,
// `dump-ui` and `screenshot <file.png>`. Registered once, before a script is read.
namespace vd {

void registerUiScriptCommands();

} // namespace vd

/*
 * Joins subject and text, puts them on the clipboard and shows a notice, or logs the message if
 * that fails.
 */
#include "platform/os/Share.h"

#include "platform/core/Log.h"
#include "platform/os/Notice.h"

#include <SDL.h>

namespace vd {

bool Share::shareText(const std::string& subject, const std::string& text) {
    const std::string message = subject.empty() ? text : subject + "\n" + text;
    // The video check comes first, so the clipboard is not touched without it.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(message.c_str()) != 0) {
        Log::info("Share (no clipboard): ", message);
        return false;
    }
    Notice::show("Copied to the clipboard - paste it to share");
    Log::info("Share: copied to the clipboard");
    return true;
}

} // namespace vd

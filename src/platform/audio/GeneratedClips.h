#pragma once
// The game's sounds, made from tones and noise (no sample files): each clip once, its samples
// synthesised when first read.
#include "platform/audio/AudioClip.h"

namespace vd::GeneratedClips {

AudioClipPtr pedalling();  // one crank turn of chain rattle, loops seamlessly (1 s at 1 turn/s)
AudioClipPtr skid();       // tyre squeal over scrubbing noise, loops (0.8 s)
AudioClipPtr coin();       // a bright two-note chime
AudioClipPtr checkpoint(); // a rising three-note arpeggio
AudioClipPtr explosion();  // a thump and a roar dying away
AudioClipPtr uiClick();    // a short tick for buttons
AudioClipPtr wind();       // soft gusting air, loops (4 s)
// Menus.
AudioClipPtr focusTone();
AudioClipPtr popupOpen();
AudioClipPtr popupClose();
AudioClipPtr purchase();
AudioClipPtr upgrade();
AudioClipPtr reward();
// Race.
AudioClipPtr healthKit();
AudioClipPtr gateMissed();
AudioClipPtr countdownTick();
AudioClipPtr countdownGo();
AudioClipPtr lapBanner();
AudioClipPtr lastLap();
AudioClipPtr finish();
AudioClipPtr winJingle();
AudioClipPtr lossJingle();
AudioClipPtr reviveOffer();
// The bicycle.
AudioClipPtr landing();
AudioClipPtr crash();
AudioClipPtr trickClean();   // a bright rising fifth
AudioClipPtr trickSketchy(); // a wavering, falling minor second

} // namespace vd::GeneratedClips

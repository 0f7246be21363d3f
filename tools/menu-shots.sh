#!/usr/bin/env bash
# Screenshots of every menu screen and popup, at 1280x720 (a few also at 1024x600, the window
# resized), into OUTDIR (default menu-shots/):
#   tools/menu-shots.sh [OUTDIR]
# Uses a throw-away profile; draws without a display (SDL_VIDEODRIVER=offscreen). Frames last a
# fixed 1/60 s with a fixed seed, so two builds' shots show the same moment (compare them with pixel_diff);
# VARDUNE names another binary than build/vardune.
set -euo pipefail
out="$(realpath -m "${1:-menu-shots}")"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
script="$work/shots.txt"
shot() { echo "wait 0.3"; echo "screenshot $out/$1.png"; } # after the popups' entrance
{
  echo "window-size 1024 600"
  echo "press MainMenuManager.StartMenuDrive"; echo "press ModeSelectionMenu.SelectMode 2"; shot level_screen_1024x600
  echo "key escape press"; echo "frames 2"; echo "key escape press"; shot main_menu_1024x600
  echo "press MainMenuManager.openSettings"; shot popup_settings_1024x600
  echo "press MainMenuManager.CloseSubMenu"
  echo "window-size 1280 720"
  shot main_menu
  echo "press MainMenuManager.openSettings"; shot popup_settings
  echo "press MainMenuManager.CloseSubMenu"
  echo "press MainMenuManager.AdGold"; shot popup_free_gold
  echo "press MainMenuManager.CloseSubMenu"
  echo "key escape press"; shot exit_popup
  echo "press ExitPopup.Stay"
  echo "press MainMenuManager.StartMenuDrive"; shot mode_screen
  echo "press ModeSelectionMenu.showEndlessLockInfo"; shot mode_free_ride_lock
  echo "press ModeSelectionMenu.hideEndlessLockInfo"
  echo "press ModeSelectionMenu.SelectMode 2"; shot level_screen
  echo "press LevelSelectionMenuManager.onLevelClick 2"; shot popup_level_unlock
  echo "press MainMenuManager.CloseSubMenu"
  echo "press LevelSelectionMenuManager.onLevelClick 1"; echo "wait 1"; shot garage
  echo "press VehicleMenuManager.loadNextCar"; echo "wait 1.6"; shot garage_locked
  echo "press MainMenuManager.openCarUnlockPopup"; shot popup_out_of_cash
  echo "press MainMenuManager.CloseSubMenu"
  echo "key escape press"; echo "frames 1"; echo "key escape press"; echo "frames 1" # back to the mode screen
  echo "press ModeSelectionMenu.SelectMode 1"; echo "press MainMenuManager.openGameModesMenu"
  echo "key right press"; shot environment_screen
  echo "press EnviornmentSelectionMenu.SelectEnviornMent 2"; shot popup_out_of_cash_world
  echo "press MainMenuManager.CloseSubMenu"
  for popup in CAR_UNLOCK_POPUP CAR_UPGRADE_POPUP ENV_UNLOCK_POPUP CONGRATS_POPUP LEVEL_UP NO_VIDEO_POPUP VIEW_AD LOADING; do
    echo "show-popup $popup"; shot "popup_$(echo "$popup" | tr 'A-Z' 'a-z')"
  done
  echo "quit"
} > "$script"
here="$(dirname "$0")/.."
SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy "${VARDUNE:-$here/build/vardune}" --script "$script" \
  --data-dir "$work/data" --ads never --fixed-frame-time --seed 1
ls "$out"

# A private Wine prefix and a virtual display for running the Windows build.
# Source it, then call wine_start; wine_stop runs on exit and leaves no Wine or Xvfb behind.
# shellcheck shell=bash

QUORVANE_ROOT=${QUORVANE_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
export WINEPREFIX=${WINEPREFIX:-$QUORVANE_ROOT/build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINE64=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver
QUORVANE_XVFB_PID=""

# A zh_CN locale of our own, so that Wine runs with the ANSI code page 936 as a shop's Windows
# does, without changing the system's locales.
wine_use_chinese_locale() {
  local dir=$QUORVANE_ROOT/build/locale
  if [ ! -d "$dir/zh_CN.UTF-8" ]; then
    mkdir -p "$dir"
    localedef -i zh_CN -f UTF-8 "$dir/zh_CN.UTF-8" 2>/dev/null || true
  fi
  if [ -d "$dir/zh_CN.UTF-8" ]; then
    export LOCPATH=$dir
    # bash itself cannot see the private locale and would warn; the programs it starts can.
    export LC_ALL=zh_CN.UTF-8 2>/dev/null
  fi
}

# Starts our own Xvfb unless a display was given.
wine_start_display() {
  if [ -n "${DISPLAY:-}" ] && [ "${QUORVANE_OWN_DISPLAY:-0}" != 1 ]; then return 0; fi
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  QUORVANE_XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && return 0
    sleep 0.05
  done
  die "Xvfb did not start on :$n"
}

# The faces a prefix maps to the installed CJK font: the program's Chinese faces by both their
# Chinese and their English names, and Wine's GUI face. A prefix that stands for a Western
# Windows maps only the English names (wine-settings-exec english-fonts).
if [ -z "${QUORVANE_MAPPED_FACES+set}" ]; then
  QUORVANE_MAPPED_FACES=(SimSun NSimSun 宋体 新宋体 SimHei 黑体 "Microsoft YaHei" 微软雅黑 Tahoma)
fi

# Creates the prefix once: wineboot, then the settings that make Wine fast without a window
# manager and give the program's Chinese faces real glyphs.
wine_prepare_prefix() {
  [ -f "$WINEPREFIX/.quorvane-ready" ] && return 0
  say "Preparing a Wine prefix in $WINEPREFIX (once, about 10 seconds)"
  mkdir -p "$WINEPREFIX"
  # Both files live inside the prefix: several prefixes may share one build folder.
  "$WINE64" wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1 || true
  local reg=$WINEPREFIX/quorvane.reg face
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in "${QUORVANE_MAPPED_FACES[@]}"; do
      printf '"%s"="WenQuanYi Micro Hei"\r\n' "$face"
    done
  } | iconv -f UTF-8 -t UTF-16 >"$reg"
  "$WINE64" reg import "$reg" >/dev/null 2>&1 || die "could not import the Wine settings"
  "$WINESERVER" -w
  touch "$WINEPREFIX/.quorvane-ready"
}

# Wine draws the caption buttons (minimise, close) with its Marlett font, which Debian's
# fonts-wine ships but wineboot does not put into a new prefix: without it they show as "0 1 r".
wine_add_symbol_font() {
  local font=/usr/share/wine/fonts/marlett.ttf fonts=$WINEPREFIX/drive_c/windows/Fonts
  [ -f "$fonts/marlett.ttf" ] && return 0
  [ -f "$font" ] || die "$font is missing (is fonts-wine installed?)"
  mkdir -p "$fonts"
  cp "$font" "$fonts/"
}

# The display's DPI in the prefix (LogPixels; 96 is 100%, 144 is 150%), read by every program
# that starts afterwards.
wine_set_dpi() {
  "$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >"$WINEPREFIX/dpi.log" 2>&1 || die "could not set the DPI of $WINEPREFIX to $1"
}

# Imports registry settings given as lines of a .reg file (after its header) into the prefix.
wine_import_settings() {
  local reg=$WINEPREFIX/settings-$1.reg
  shift
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '%s\r\n' "$@"
  } | iconv -f UTF-8 -t UTF-16 >"$reg"
  "$WINE64" reg import "$reg" >"$WINEPREFIX/settings.log" 2>&1 || die "could not import $reg"
}

# A high-contrast scheme as Windows 10 sets it when the user picks "High Contrast Black" or
# "High Contrast White": the system colours under Control Panel\Colors, and the mode recorded
# as on (Flags bit 0) under Accessibility\HighContrast. Wine reads the colours (GetSysColor)
# but always answers SPI_GETHIGHCONTRAST with "off": the tests' hook answers from the Flags.
wine_set_high_contrast() {
  local window text face button_text grey highlight highlight_text link title
  case $1 in
    black) window='0 0 0' text='255 255 255' grey='63 242 63' highlight='26 235 255'
           highlight_text='0 0 0' link='255 255 0' title='0 0 0' ;;
    white) window='255 255 255' text='0 0 0' grey='96 0 0' highlight='55 0 110'
           highlight_text='255 255 255' link='0 0 159' title='255 255 255' ;;
    *) die "no high-contrast scheme $1" ;;
  esac
  face=$window button_text=$text
  wine_import_settings "hc-$1" '[HKEY_CURRENT_USER\Control Panel\Colors]' \
    "\"Window\"=\"$window\"" "\"WindowText\"=\"$text\"" "\"WindowFrame\"=\"$text\"" \
    "\"ButtonFace\"=\"$face\"" "\"ButtonText\"=\"$button_text\"" \
    "\"ButtonShadow\"=\"$text\"" "\"ButtonHilight\"=\"$text\"" \
    "\"ButtonLight\"=\"$face\"" "\"ButtonDkShadow\"=\"$face\"" \
    "\"ButtonAlternateFace\"=\"$face\"" "\"Background\"=\"$window\"" \
    "\"AppWorkspace\"=\"$window\"" "\"Menu\"=\"$window\"" "\"MenuText\"=\"$text\"" \
    "\"MenuBar\"=\"$window\"" "\"MenuHilight\"=\"$highlight\"" \
    "\"InfoWindow\"=\"$window\"" "\"InfoText\"=\"$text\"" "\"Scrollbar\"=\"$window\"" \
    "\"GrayText\"=\"$grey\"" "\"Hilight\"=\"$highlight\"" \
    "\"HilightText\"=\"$highlight_text\"" "\"HotTrackingColor\"=\"$link\"" \
    "\"ActiveTitle\"=\"$title\"" "\"InactiveTitle\"=\"$title\"" \
    "\"GradientActiveTitle\"=\"$title\"" "\"GradientInactiveTitle\"=\"$title\"" \
    "\"TitleText\"=\"$text\"" "\"InactiveTitleText\"=\"$grey\"" \
    "\"ActiveBorder\"=\"$window\"" "\"InactiveBorder\"=\"$window\"" '' \
    '[HKEY_CURRENT_USER\Control Panel\Accessibility\HighContrast]' '"Flags"="127"' \
    "\"High Contrast Scheme\"=\"High Contrast ${1^}\""
}

# The caption and frame of Windows 10 and 11 (WindowMetrics in twips, as Windows stores them:
# a 22-pixel caption, a 1-pixel border and a 4-pixel padded border at 100%, which the system
# takes to the display's scale).
wine_set_windows10_metrics() {
  wine_import_settings win10 '[HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics]' \
    '"CaptionHeight"="-330"' '"CaptionWidth"="-330"' '"SmCaptionHeight"="-330"' \
    '"SmCaptionWidth"="-330"' '"BorderWidth"="-15"' '"PaddedBorderWidth"="-60"'
}

# Keeps this shell, and everything it starts from here on, on one CPU (the first it may use).
# Under Wine every program talks to the wineserver and the display in many short round trips,
# and a round trip that wakes a process on another, idle CPU is slow on our virtual machines:
# a pipe ping-pong takes 19 us there against 3 us on one CPU, and the end-to-end suites run
# several times faster on one CPU (skin_tests: 220 s against 22 s). Nothing of Wine's runs in
# parallel with the tests anyway: the tests wait for the program and the program for the server.
wine_use_one_cpu() {
  command -v taskset >/dev/null || return 0
  local shell=$BASHPID allowed  # this (sub)shell, not the script's first one ($$)
  allowed=$(taskset -pc "$shell" 2>/dev/null | sed 's/.*: //') || return 0
  taskset -pc "${allowed%%[-,]*}" "$shell" >/dev/null 2>&1 || true
}

# Starts the display, the prefix and the wineserver, all on one CPU with the caller (build
# first: what the caller runs afterwards runs there too); wine_stop runs on exit unless the
# caller has a trap of its own (set WINE_KEEP_TRAP=1 and call wine_stop from it).
wine_start() {
  wine_use_one_cpu
  wine_start_display
  wine_prepare_prefix
  wine_add_symbol_font
  "$WINESERVER" -p
  [ "${WINE_KEEP_TRAP:-0}" = 1 ] || trap wine_stop EXIT
  # The first program starts Wine's background services, which keep its standard output open:
  # start them here with their output in a file, or whoever reads a later program's output
  # through a pipe (ctest) waits for them forever.
  "$WINE64" cmd /c exit 0 >"$WINEPREFIX/services.log" 2>&1 || true
}

wine_stop() {
  "$WINESERVER" -k >/dev/null 2>&1 || true
  if [ -n "$QUORVANE_XVFB_PID" ]; then
    kill "$QUORVANE_XVFB_PID" 2>/dev/null || true
    wait "$QUORVANE_XVFB_PID" 2>/dev/null || true
    QUORVANE_XVFB_PID=""
  fi
}

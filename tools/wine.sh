# Desktops for Wine; sourced by ./dev.
#
# Focus, cursor and clipboard are shared within a prefix and a display, so whatever runs in parallel needs one of
# each. A "desktop" is such a pair: a numbered folder below $WEXLORN_DESKTOPS, which belongs to one run of ./dev.

readonly SCREEN=1600x1200x24
readonly PREFIX_REVISION=1  # Raise it whenever make_template changes.

export WINEDEBUG=${WINEDEBUG:--all,err+module,err+virtual}
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'
export LC_ALL=C.UTF-8  # Wine takes the encoding of file names, and its language, from the locale.
export XENVIRONMENT=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/desktop.Xresources

# Debian's Wine has no preloader to reserve the addresses that Windows fixes. The kernel puts the heap of a process at a
# random place around them, and when it hits one the program exits with code 1 before its first instruction. So this
# starts the command $@ afresh without random addresses, which its children inherit. Some containers forbid that.
restart_with_fixed_addresses() {
  local -r no_randomize=0x40000
  if ((!(0x$(</proc/self/personality) & no_randomize))) && setarch --addr-no-randomize true 2>/dev/null; then
    exec setarch --addr-no-randomize "$@"
  fi
}

# Makes the prefix $1, of which every desktop is a light copy.
make_template() (
  export WINEPREFIX=$1
  unset DISPLAY
  rm -rf "$WINEPREFIX"
  wine wineboot --init
  # Without a window manager Wine draws the captions itself, with glyphs from its own fonts.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
  ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  wine wineboot
  wineserver --wait
  touch "$WINEPREFIX/ready"
)

# Prints the template's path. It is made once for each user and version of Wine.
template_prefix() {
  local cache=${XDG_CACHE_HOME:-$HOME/.cache}/wexlorn template
  template=$cache/prefix-$(dpkg-query -Wf '${Version}' wine64 | tr -c '[:alnum:].' -)-$PREFIX_REVISION
  mkdir -p "$cache"
  {
    flock 9
    if [[ ! -e $template/ready ]]; then
      echo "Making a Wine prefix in $template (log: $cache/prefix.log)" >&2
      make_template "$template" >"$cache/prefix.log" 2>&1 </dev/null 9>&-
    fi
  } 9>"$cache/prefix.lock"
  [[ -e $template/ready ]] && echo "$template"
}

# Starts a desktop in the folder $1 from the template $2, on the display $3 or else on a new virtual one.
start_desktop() (
  local desktop=$1 template=$2
  export WINEPREFIX=$desktop/prefix DISPLAY=${3:-}
  mkdir -p "$WINEPREFIX"
  cp "$template"/{*.reg,.update-timestamp} "$WINEPREFIX"
  ln -s "$template"/{drive_c,dosdevices} "$WINEPREFIX"
  if [[ -z $DISPLAY ]]; then
    mkfifo "$desktop/number"
    Xvfb -displayfd 3 -screen 0 $SCREEN -nolisten tcp -noreset 3>"$desktop/number" &
    echo $! >"$desktop/xvfb.pid"
    read -r number <"$desktop/number"
    DISPLAY=:$number
  fi
  wineserver --persistent
  # Wine's services start with the first program and keep its output open, so that must not be a test.
  wine cmd /c exit
  # Wine takes its desktop window down a second after the last program. This one waits for ever, and so keeps it up.
  mkfifo "$desktop/silence"
  wine cmd /c pause <>"$desktop/silence" &
  echo "$DISPLAY" >"$desktop/display"
)

# Adds desktops until there are $1 of them. $2 names a display to use in place of virtual ones.
start_desktops() {
  local count=$1 display=${2:-} template index desktop starting=()
  template=$(template_prefix)
  if [[ -z ${desktops_started:-} ]]; then
    WEXLORN_DESKTOPS=$(mktemp -d -t wexlorn.XXXXXX)
    export WEXLORN_DESKTOPS
    desktops_started=0
    trap stop_desktops EXIT
    trap 'exit 130' INT TERM HUP
  fi
  for ((index = desktops_started; index < count; ++index)); do
    desktop=$WEXLORN_DESKTOPS/$index
    mkdir "$desktop"
    start_desktop "$desktop" "$template" "$display" >"$desktop/log" 2>&1 </dev/null &
    starting+=($!)
  done
  for index in "${starting[@]}"; do
    wait "$index" || { cat "$WEXLORN_DESKTOPS"/*/log >&2; fail "Wine or Xvfb did not start."; }
    ((++desktops_started))
  done
}

stop_desktops() {
  local desktop stopping=()
  for desktop in "$WEXLORN_DESKTOPS"/*/; do
    (
      set +e
      export WINEPREFIX=${desktop}prefix
      wineserver --kill
      wineserver --wait
      [[ -e $desktop/xvfb.pid ]] && kill "$(<"$desktop/xvfb.pid")"
    ) 2>/dev/null &
    stopping+=($!)
  done
  wait "${stopping[@]}" || true
  rm -rf "$WEXLORN_DESKTOPS"
}

# Runs a command with the first desktop as its prefix and display.
on_desktop() {
  WINEPREFIX=$WEXLORN_DESKTOPS/0/prefix DISPLAY=$(<"$WEXLORN_DESKTOPS/0/display") "$@"
}

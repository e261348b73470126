#!/usr/bin/env bash
# Starts the desktop program on a small demo database under a virtual X server
# and saves a PNG of each window and dialog in OUTDIR:
#   01-virksomheder.png        main window with the company list
#   02-firma.png               the company window
#   03-aktiv-stamdata.png      the asset window with its master data page
#   04-grupper.png             "Grupper i ..." (dialog 110)
#   05-kontonummer-alle.png    "Benyt kontonummer i andre virksomheder" (dialog 114)
#   06-datafiler.png           "Datafiler" (dialog 113)
#   07-om-kvedra.png           the about box
#   08-hjaelp.png              the help window (F1)
#   09-opstartfejl.png         the start-up error dialog (dialog 117)
#   10-aktiv-skat.png          the asset window's tax page, on an asset sold this year
#   11-vaelg-aar.png           "Vælg år" (dialog 116) for an asset's first tax year
#   12-afskrivning-aar.png     the depreciation page, one line per fiscal year, with sub-assets
#   13-afskrivning-maaneder.png  the depreciation page, every month ("Vis alt")
#   14-opnedskrivning.png      "Op-/nedskrivning" (dialog 106)
#   15-indtast-afskrivninger.png  "Indtast afskrivninger" (dialog 107)
#   16-ny-scrapvaerdi.png      "Ny scrapværdi" (dialog 108)
#   17-aendr-brugstid.png      "Ændr brugstid" (dialog 109)
#   18-udskrifter.png          the reports window
#   19-indstilling-udskrift.png "Indstilling af udskrift" (dialog 112)
#   20-eksport.png             "Eksporter bogføringsbilag" (dialog 120)
#   21-filen-findes.png        "Filen findes allerede" (dialog 121)
#   22-vis-0-aarsregnskab.png ... 28-vis-6-skat.png
#                              the print preview of each of the seven reports for 2008
# Needs Xvfb, xdotool, imagemagick (import) and sqlite3: scripts/setup-debian.sh
# installs them. Nothing of the user's own data is touched: the program runs
# from a copy in a temporary folder.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "Brug: $0 OUTDIR" >&2
  exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mkdir -p "$1"
out="$(cd "$1" && pwd)"

for tool in Xvfb xdotool import convert sqlite3; do
  command -v "$tool" >/dev/null || { echo "$tool mangler (kør scripts/setup-debian.sh)" >&2; exit 1; }
done

if [ ! -x "$root/build/ui/kvedra" ] || [ ! -x "$root/build/cli/kvedra-cli" ]; then
  cmake --build "$root/build" --target kvedra kvedra-cli
fi

tmp="$(mktemp -d "${TMPDIR:-/tmp}/kvedra-shots.XXXXXX")"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- Demo data: one company with four assets, tax years 2006-2008 ------------
# The tractor has a front loader (1 Apr 2008) and a write-up (1 Jan 2010), each
# depreciated on its own as sub-assets 5 and 6, and a new scrap value from 2011.
mkdir -p "$tmp/app" "$tmp/fejl" "$tmp/run"
chmod 700 "$tmp/run"
cp "$root/build/ui/kvedra" "$tmp/app/kvedra"
"$root/build/cli/kvedra-cli" --db "$tmp/app/ravnik.mdb" init >/dev/null
# Booleans are -1/0; dates are day counts since 30 Dec 1899 (38718 = 1 Jan 2006,
# 39722 = 1 Oct 2008, 39873 = 1 Mar 2009).
# Category 1 = tangible assets; group 7 = "Andre anlæg, driftsmateriel og inventar".
sqlite3 "$tmp/app/ravnik.mdb" <<'SQL'
INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (1, 'Hansen Maskinstation ApS', 0, 'Demodata til skærmbilleder');
INSERT INTO aktiv (firmaid, hovedaktiv, koebt, solgt, fkoebt, fsolgt, ftab, navn, nr, bemaerk, filnavn, scrap,
                   ejafskriv, bilag, solgttil, koebtaf, metode, princip, levetid, kategori, hovedgrp, undergrp, moms, straks)
VALUES
 (1, -1, 38718, 0, 250000, 0, 0, 'Traktor John Deere 6320', 1, 'Med frontlæsser', '', 25000, 0, 'B-1001', '', 'Maskincentret A/S', 0, 0, 8, 1, 6, -1, -1, 0),
 (1, -1, 38961, 0, 42000, 0, 0, 'Kontorinventar', 2, '', '', 0, 0, 'B-1017', '', 'Møbelhuset', 1, 0, 5, 1, 7, -1, -1, 0),
 (1, -1, 39083, 39722, 18500, 9000, 0, 'Computer og printer', 3, '', '', 0, 0, 'B-1102', 'Genbrugsbørsen', 'Datahuset', 0, 0, 3, 1, 7, -1, -1, 0),
 (1, -1, 39873, 0, 165000, 0, 0, 'Varevogn Ford Transit', 4, '', '', 20000, 0, 'B-1240', '', 'Autohuset Vest', 0, 0, 5, 1, 7, -1, -1, 0),
 (1, 0, 39539, 0, 60000, 0, 0, '', 0, '', '', 0, 0, '', '', '', 0, 0, 8, 1, 6, -1, 0, -1),
 (1, 0, 40179, 0, 20000, 0, 0, '', 0, '', '', 0, 0, '', '', '', 0, 0, 8, 1, 6, -1, 0, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid) VALUES
 (1, 0, 39539, 60000, 5, -1, -1),
 (1, 1, 40179, 20000, 6, -1, -1),
 (1, 3, 40544, 15000, -1, -1, -1);
INSERT INTO gruppekonto (firmaid, gruppeid, type, knt)
VALUES (1, 7, 0, '5310'), (1, 7, 1, '2730'), (1, 6, 0, '5320'), (1, 6, 1, '2740');
SQL
"$root/build/cli/kvedra-cli" --db "$tmp/app/ravnik.mdb" recalc >/dev/null || true
# Tax years 2006 to 2008 for every asset bought by then; the computer's 2008 is
# its sale year. The van, bought in 2009, has none yet.
for aar in "--year 2006" "" ""; do
  # shellcheck disable=SC2086
  "$root/build/cli/kvedra-cli" --db "$tmp/app/ravnik.mdb" tax new-year --asset 1 $aar --all >/dev/null
done
# An export layout whose file exists already, so that exporting asks what to do with it.
"$root/build/cli/kvedra-cli" settings fields "$tmp/app/settings.dat" --separator semicolon --charset ansi \
  --file "$tmp/app/bilag.txt" --field account --field 'date,format=%d-%m-%Y' \
  --field 'signed-amount,format=thousands' --field asset-name >/dev/null
: >"$tmp/app/bilag.txt"

# A second copy whose database is not a database shows the start-up error dialog.
cp "$root/build/ui/kvedra" "$tmp/fejl/kvedra"
echo "not a database" >"$tmp/fejl/ravnik.mdb"

# --- Virtual X server ---------------------------------------------------------
nr=97
while [ -e "/tmp/.X$nr-lock" ] || [ -e "/tmp/.X11-unix/X$nr" ]; do
  nr=$((nr + 1))
done
export DISPLAY=":$nr"
Xvfb "$DISPLAY" -screen 0 1400x900x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.2
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb startede ikke på $DISPLAY" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$tmp/run"
unset WAYLAND_DISPLAY SESSION_MANAGER

# Prints the id of the newest visible window whose title matches REGEX (waits up to 15 s).
find_window() {
  local id
  for _ in $(seq 75); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  echo "vinduet \"$1\" kom ikke frem" >&2
  return 1
}

# Waits until no visible window matches REGEX any more (up to 5 s).
wait_gone() {
  for _ in $(seq 25); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}

keys() {
  xdotool key --delay 80 "$@"
  sleep 0.8
}

# With no window manager the windows have no title bar: the title is drawn above
# the picture instead.
font=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
shot() { # window id, file name
  sleep 0.5
  local title
  title="$(xdotool getwindowname "$1" 2>/dev/null || true)"
  import -window "$1" "$tmp/shot.png"
  if [ -n "$title" ] && [ -f "$font" ] &&
    convert "$tmp/shot.png" -background '#2f5f9e' -gravity north -splice 0x26 \
      -font "$font" -pointsize 14 -fill white -annotate +0+5 "$title" "$out/$2" 2>/dev/null; then
    :
  else
    mv "$tmp/shot.png" "$out/$2"
  fi
  echo "$out/$2"
}

# Closing a modal dialog leaves no window with the keyboard focus when no
# window manager hands it back.
focus_main() {
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  sleep 0.3
}

status=0
step() { # description, commands...
  local what="$1"
  shift
  "$@" || { echo "FEJL: $what" >&2; status=1; }
}

# --- The program on the demo database ------------------------------------------
(cd "$tmp/app" && exec ./kvedra) >"$tmp/app.log" 2>&1 &
app_pid=$!
main="$(find_window '^Kvedra 1')" || return 1
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 1.5

main_window_shots() {
  shot "$main" 01-virksomheder.png || return 1
  # Alt+V is also the "Vis" menu; the button comes first.
  keys alt+v # "Vælg firma": the company window
  shot "$main" 02-firma.png
  keys alt+2 alt+g # back to the list, "Gå til aktiver"
  shot "$main" 03-aktiv-stamdata.png
}
step "hovedvinduet" main_window_shots

group_dialogs() {
  keys alt+g # "Grupper..." on the master data page
  local grp
  grp="$(find_window '^Grupper i ')" || return 1
  shot "$grp" 04-grupper.png
  # The group list, its first group, then the first "Benyt i alle virksomheder..."
  # (list, Ny gruppe, Slet, name, life, percentage, account, button).
  keys alt+g Home Tab Tab Tab Tab Tab Tab Tab space
  local konto
  konto="$(find_window '^Benyt kontonummer i andre virksomheder')" || return 1
  shot "$konto" 05-kontonummer-alle.png
  keys Escape
  wait_gone '^Benyt kontonummer i andre virksomheder' || true
  keys Escape
  wait_gone '^Grupper i ' || true
}
step "dialog 110/114" group_dialogs

datafiler() {
  focus_main
  keys alt+u Right d # Udskrift, then Opsætning, Datafiler...
  local id
  id="$(find_window '^Datafiler')" || return 1
  shot "$id" 06-datafiler.png
  keys Escape
  wait_gone '^Datafiler' || true
}
step "dialog 113" datafiler

about() {
  focus_main
  keys alt+h o # Hjælp, Om Kvedra...
  local id
  id="$(find_window '^Om Kvedra')" || return 1
  shot "$id" 07-om-kvedra.png
  keys Escape
  wait_gone '^Om Kvedra' || true
}
step "om-boksen" about

tax_page() {
  focus_main
  # The asset list, its three buttons, the page tabs: the tax page of the van,
  # after the depreciation page.
  keys alt+a Tab Tab Tab Tab Right Right
  # "Nyt år"; the van has no tax year yet.
  keys alt+y
  local id
  id="$(find_window '^Vælg år')" || return 1
  shot "$id" 11-vaelg-aar.png
  keys Escape
  wait_gone '^Vælg år' || true
  focus_main
  keys alt+a Up # the computer, sold in 2008
  shot "$main" 10-aktiv-skat.png
}
step "skattesiden og dialog 116" tax_page

depreciation_page() {
  focus_main
  # The tractor, the first asset; then from the asset list over the three
  # buttons to the page tabs, and from the tax page to the depreciation page.
  keys alt+a Home
  keys Tab Tab Tab Tab Left Left Right
  shot "$main" 12-afskrivning-aar.png
  # "Vis alt" (the button comes before the menu "Vis").
  keys alt+v
  shot "$main" 13-afskrivning-maaneder.png
}
step "afskrivningssiden" depreciation_page

# Opens a dialog with KEYS, saves it as FILE and closes it again.
action_dialog() { # title regex, file, keys...
  local title="$1" file="$2" id
  shift 2
  keys "$@"
  id="$(find_window "$title")" || return 1
  shot "$id" "$file"
  keys Escape
  wait_gone "$title" || true
  focus_main
}

action_dialogs() {
  # "Indtast afskrivninger...", "Ny scrapværdi" and "Ændr brugstid".
  action_dialog '^Indtast afskrivninger' 15-indtast-afskrivninger.png alt+d
  action_dialog '^Ny scrapv' 16-ny-scrapvaerdi.png alt+c
  action_dialog 'ndr brugstid$' 17-aendr-brugstid.png alt+g
  action_dialog '^Op-/nedskrivning' 14-opnedskrivning.png alt+o
}
step "dialog 106/107/108/109" action_dialogs

reports_window() {
  focus_main
  keys alt+1
  # The fiscal year 2008: the report list, then the year beside it.
  keys alt+d Tab ctrl+a 2 0 0 8 Tab
  shot "$main" 18-udskrifter.png
}
step "udskrifter" reports_window

print_settings() {
  focus_main
  # From the asset window: in the reports window Alt+U is "Udskriv...".
  keys alt+3 alt+u Right k # Udskrift, then Opsætning, Udskrift...
  local id
  id="$(find_window '^Indstilling af udskrift')" || return 1
  shot "$id" 19-indstilling-udskrift.png
  keys Escape
  wait_gone '^Indstilling af udskrift' || true
  focus_main
  keys alt+1 # back to the reports window
}
step "dialog 112" print_settings

export_dialogs() {
  focus_main
  # "Bogføringsbilag", then along the controls to "Eksporter bogføring til fil".
  keys alt+d Down
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
  local id
  id="$(find_window '^Eksporter bogf')" || return 1
  shot "$id" 20-eksport.png
  keys alt+e # "Eksporter til fil": the file exists
  local findes
  findes="$(find_window '^Filen findes allerede')" || return 1
  shot "$findes" 21-filen-findes.png
  keys Escape
  wait_gone '^Filen findes allerede' || true
  keys Escape
  wait_gone '^Eksporter bogf' || true
}
step "dialog 120/121" export_dialogs

report_previews() {
  local navne=(aarsregnskab bogfoering aktivliste stamkort tilgang afgang skat)
  local i id
  for i in 0 1 2 3 4 5 6; do
    focus_main
    keys alt+1
    # The report list from the top, then "Vis udskrift".
    keys alt+d Home
    local n
    for ((n = 0; n < i; n++)); do
      keys Down
    done
    keys alt+v
    id="$(find_window '^Vis udskrift')" || return 1
    sleep 1
    shot "$id" "$(printf '%02d' $((22 + i)))-vis-$i-${navne[$i]}.png"
    keys Escape
    wait_gone '^Vis udskrift' || true
  done
}
step "forhåndsvisninger" report_previews

help_window() {
  focus_main
  keys F1
  local id
  id="$(find_window '^Kvedra - Hj')" || return 1
  shot "$id" 08-hjaelp.png
}
step "hjælpen" help_window


kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""

# --- The start-up error ----------------------------------------------------------
(cd "$tmp/fejl" && exec ./kvedra) >"$tmp/fejl.log" 2>&1 &
app_pid=$!
start_error() {
  local id
  id="$(find_window '^Fejl ved opstart af programmet')" || return 1
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  shot "$id" 09-opstartfejl.png
  keys Escape
}
step "dialog 117" start_error
for _ in $(seq 25); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.2
done
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""

exit "$status"

# Shared set-up of the headless screenshot scripts. A script sets $here (its own folder) and $out (the folder
# for its PNGs), then sources this file, which points $bin at the game and empties $out, leaving $out/data.
bin=${VELMORA_BIN:-$here/../../build/velmora}
rm -rf "$out" && mkdir -p "$out/data"

# Copies the packaged data to $out/assets, so a script may change its configuration.
copy_assets() { cp -r "$here/../../Assets" "$out/assets"; }
# One headless run of the game on $out/assets and $out/data.
run() { "$bin" --headless --offline --build development --assets "$out/assets" --data-dir "$out/data" "$@"; }
# One headless run of the level editor on $out/data.
run_editor() { "$bin" --headless --offline --build development --scene editor --data-dir "$out/data" "$@"; }
# Sets one saved preference: pref KEY SQL-VALUE.
pref() { sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('$1', $2);"; }
# The table's introductions count as seen, so a script's taps reach the table.
table_introductions_seen() {
    for t in 'Undo Introduction' 'Streak Introduction' 'Streak Broken Introduction' 'Streak Double Payout Introduction' \
             'Streak Save Introduction' 'SuitCard Introduction' 'Continue Introduction' 'Rack Withdraw Introduction' 'Board Withdraw Introduction'; do
        pref "$t.Completed" 1
    done
}

#!/bin/bash
# A scratch card played by hand in a real window: run inside xvfb-run with the game, the
# pointer_path and close_window tools and a fresh folder. The pointer closes the first entries'
# guide and the gift screen, opens the Scratch tab, scratches the whole cover away in a dozen
# sweeps, and takes the prize from the reward screen; the window is then closed as a player would.
# Pictures of each stage land in the folder (as PPM). Exits 0 when the prize was paid.
set -u
game=$1
tools=$2
dir=$3
mkdir -p "$dir"
log=$dir/game.txt
"$game" --seed 7 --data-dir "$dir/data" >"$log" 2>&1 &
pid=$!
# Waits up to 60 s for a line of the game's log.
await() {
  for _ in $(seq 600); do
    grep -q "$1" "$log" && return 0
    kill -0 $pid 2>/dev/null || return 1
    sleep 0.1
  done
  echo "no \"$1\" in the log" >&2
  return 1
}
hand() { "$tools/pointer_path" Solitaire "$@"; }
fail() { echo "$1" >&2; kill $pid 2>/dev/null; exit 1; }

await "LoadUI GuideScreen" || fail "no guide"
sleep 1
hand shot:"$dir/1_guide.ppm" down:470,202 up:470,202
await "LoadUI OnlineTaskScreen" || fail "no gift screen"
sleep 1
hand down:485,140 up:485,140 wait:800 down:337,930 up:337,930
await "LoadUI ScratchersScreen" || fail "no scratch card"
sleep 1.5
hand shot:"$dir/2_card.ppm"
# The card spans x 60..480, y 220..720 of the 540 x 960 window.
steps=(down:70,235)
for sweep in $(seq 0 13); do
  y=$((235 + sweep * 36))
  for step in $(seq 0 10); do
    if [ $((sweep % 2)) -eq 0 ]; then x=$((70 + step * 40)); else x=$((470 - step * 40)); fi
    steps+=("move:$x,$y")
  done
done
steps+=(up:70,705)
hand "${steps[@]}" shot:"$dir/3_scratched.ppm"
await "LoadUI ShowRewardScreen" || fail "the scratched card was not paid"
sleep 1
hand shot:"$dir/4_reward.ppm" down:200,693 up:200,693 wait:1500 shot:"$dir/5_taken.ppm"
"$tools/close_window" Solitaire
wait $pid
record=$dir/data/PlayerData.dat
grep -q '"mLottoTicket":2,' "$record" || fail "the card did not take one ticket"
grep -q '"mGold":0,' "$record" && fail "the prize was not paid"
echo "paid: $(grep -o '"mGold":[0-9]*' "$record")"

#!/usr/bin/env bash
# The balance table of the default levels: varnok-sim replays each level with the lobby
# upgrades a player has bought by then (how they were worked out: README, "Balance of the
# default levels"), seeded so the same command prints the same table again.
#
#   scripts/sim-balance.sh [RUNS] [SEED]      (default 2000 battles a level, seed 1)
#
# Needs a built simulator: build/release/app/varnok-sim, or VARNOK_SIM=path.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
sim=${VARNOK_SIM:-build/release/app/varnok-sim}
runs=${1:-2000}
seed=${2:-1}
[[ -x $sim ]] || { echo "no simulator at $sim: build it first (see README)" >&2; exit 2; }
# An empty data folder: the player's own save must not change what a level offers.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# What the player has before each level: items ("none", or "starter": the simulator
# scene's base stats, a common weapon and armour from the first chests), then the lobby
# levels of damage, attack speed, health, regeneration, critical chance and critical
# multiplier | range, range damage, defence and absolute defence ("-": tier still locked).
progression=(
  "0  none     0  0  0  0  0  0   -  -  -  -"
  "1  starter  2  2  2  1  0  0   -  -  -  -"
  "2  starter  4  3  3  3  1  1   0  0  0  0"
  "3  starter  5  5  5  5  2  2   0  0  0  0"
  "4  starter  6  6  6  6  3  3   1  1  1  0"
  "5  starter  7  7  7  7  4  4   2  2  1  0"
  "6  starter  8  8  8  8  5  5   3  3  2  1"
  "7  starter  9  9  9  9  6  6   3  3  3  3"
  "8  starter 10 10 10 10  7  7   4  4  4  3"
  "9  starter 11 11 11 11  8  8   5  5  5  4"
  "10 starter 12 12 11 11  9  9   6  6  6  5"
)

printf '%-5s  %-6s  %-8s  %-14s  %-8s  %s\n' level "win" "hero hit" "lowest health" "items" "lobby upgrades"
for row in "${progression[@]}"; do
  read -r level items dmg speed hp regen crit critMult range rangeDmg def absDef <<<"$row"
  args=()
  [[ $items == none ]] && args+=(--hero-stat BonusDamage=0 --hero-stat MaxHp=0)
  args+=(--upgrade "BonusDamage=$dmg" --upgrade "AttackSpeed=$speed" --upgrade "MaxHp=$hp"
        --upgrade "RegenHp=$regen" --upgrade "CriticalDamageChance=$crit"
        --upgrade "CriticalDamageMultiplier=$critMult")
  if [[ $range == - ]]; then
    args+=(--upgrade Range=-1 --upgrade RangeDamageMultiplier=-1 --upgrade DefenseMultiplier=-1
           --upgrade AbsoluteDefense=-1)
    tier1="tier 1 locked"
  else
    args+=(--upgrade "Range=$range:0.3" --upgrade "RangeDamageMultiplier=$rangeDmg:0.2"
           --upgrade "DefenseMultiplier=$def:0.3" --upgrade "AbsoluteDefense=$absDef:0.3")
    tier1="range $range, range damage $rangeDmg, defence $def, absolute defence $absDef"
  fi
  report=$("$sim" --level "$level" --runs "$runs" --seed "$seed" --data-dir "$data" "${args[@]}" 2>/dev/null)
  win=$(sed -n 's/^Wins: [0-9]* (\(.*\))$/\1/p' <<<"$report")
  hit=$(sed -n 's/^Hero hit: [0-9]* (\(.*\))$/\1/p' <<<"$report")
  lowest=$(sed -n 's/^Lowest health left (median): //p' <<<"$report")
  printf '%-5s  %-6s  %-8s  %-14s  %-8s  damage %s, speed %s, health %s, regen %s, crit %s/%s; %s\n' \
    "$level" "$win" "$hit" "$lowest" "$items" "$dmg" "$speed" "$hp" "$regen" "$crit" "$critMult" "$tier1"
done

#!/usr/bin/env bash
# Checks the layers of the main program: every include goes down the line
#   platform < enregistrements, shared, resources < shell < runtime < editors, synoptic
#   < platform/qt < shell windows < runtime windows < editors and synoptic windows < programs
# (a folder may include its own layer; editors and synoptic never include each other),
# and no core folder includes a Qt header or a window. Prints each fault and fails.
set -u
cd "$(dirname "$0")/.."

# Rank of a source path; empty for what is not checked (tests, companions...).
rang() {
  case "$1" in
    shell/main.cpp|synoptic/main_*.cpp|resources/main_*.cpp) echo "90 programme" ;;
    platform/qt/*) echo "50 platform_qt" ;;
    platform/*) echo "0 platform" ;;
    enregistrements/*) echo "10 enregistrements" ;;
    shared/*) echo "10 shared" ;;
    resources/*) echo "10 resources" ;;
    shell/*/fenetres/*|shell/fenetres/*) echo "60 shell_fenetres" ;;
    runtime/*/fenetres/*|runtime/fenetres/*) echo "70 runtime_fenetres" ;;
    editors/*/fenetres/*|editors/fenetres/*) echo "80 editors_fenetres" ;;
    synoptic/*/fenetres/*|synoptic/fenetres/*) echo "80 synoptic_fenetres" ;;
    shell/*) echo "20 shell" ;;
    runtime/*) echo "30 runtime" ;;
    editors/*) echo "40 editors" ;;
    synoptic/*) echo "40 synoptic" ;;
    *) echo "" ;;
  esac
}

fautes=0
while IFS= read -r -d '' fichier; do
  fichier="${fichier#./}"
  r=$(rang "$fichier")
  [ -n "$r" ] || continue
  rs=${r%% *}; cs=${r#* }
  while IFS= read -r ligne; do
    num=${ligne%%:*}
    inclus=${ligne#*:}
    if [[ "$inclus" =~ ^\<Q ]]; then
      if (( rs < 50 )); then
        echo "$fichier:$num: core code includes a Qt header $inclus"; fautes=$((fautes + 1))
      fi
      continue
    fi
    [[ "$inclus" =~ ^\"(.*)\"$ ]] || continue
    cible="${BASH_REMATCH[1]}"
    rc=$(rang "$cible")
    [ -n "$rc" ] || continue
    rcs=${rc%% *}; cc=${rc#* }
    if [ "$cc" = "$cs" ]; then continue; fi
    if (( rcs >= rs )); then
      echo "$fichier:$num: $cs includes $cible ($cc), which is not below it"; fautes=$((fautes + 1))
    fi
  done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' "$fichier" |
           sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*/\1:/')
done < <(find . \( -path ./build -o -path './build-*' -o -path ./.git -o -path ./tests -o -path ./bench -o -path ./fuzz \) -prune \
              -o \( -name '*.h' -o -name '*.cpp' \) -print0)

if (( fautes )); then
  echo "$fautes include(s) against the layers"
  exit 1
fi
echo "layers kept"

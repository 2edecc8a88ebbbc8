#!/bin/bash
# Generates every sound clip of the game with sox into assets/Audio (small mono OGG files):
#   bash tools/assets/make_sounds.sh
# Effects are short synthesised candy sounds, voices are sung "la-la" jingles (a sawtooth voice
# through vowel formant filters), music is a gentle looping tune. Every clip is levelled to the same
# loudness (RMS) with its peak kept under -1 dBFS, so nothing jumps out. Deterministic: the only
# noise used is sox's, seeded with -R.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/assets/Audio"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rm -rf "$out/Effects" "$out/Voices" "$out/Music"
mkdir -p "$out/Effects" "$out/Voices" "$out/Music"
RATE=44100
SOX="sox -R -q -V1"

t() { mktemp -p "$tmp" XXXXXXXX.wav; }   # a fresh temp file name (helpers run in subshells)
hz() { awk -v s="$1" 'BEGIN{printf "%.2f", 440 * 2 ^ (s / 12)}'; }   # semitones from A4 -> Hz

# tone DURATION WAVE FREQ [effects...] -> prints the file
tone() {
    local d=$1 w=$2 fr=$3; shift 3
    local f; f=$(t)
    $SOX -n -r $RATE -c 1 "$f" synth "$d" "$w" "$fr" "$@"
    echo "$f"
}
# bell FREQ DURATION: a soft glockenspiel note (sine with a quiet octave, fast attack, long decay)
noise() {  # noise DURATION COLOUR [effects...]
    local d=$1 c=$2; shift 2
    local f; f=$(t)
    $SOX -n -r $RATE -c 1 "$f" synth "$d" "$c" "$@"
    echo "$f"
}
silence() { local f; f=$(t); $SOX -n -r $RATE -c 1 "$f" trim 0 "$1"; echo "$f"; }
cat_() { local f; f=$(t); $SOX "$@" "$f"; echo "$f"; }
mix() { local f; f=$(t); $SOX -m "$@" "$f"; echo "$f"; }
fx() { local in=$1; shift; local f; f=$(t); $SOX "$in" "$f" "$@"; echo "$f"; }
# delayed FILE SECONDS: the file preceded by silence
delayed() { local f; f=$(t); $SOX "$1" "$f" pad "$2" 0; echo "$f"; }

# level IN OUT TARGET_RMS_DB: same loudness for every clip, peak under -1 dBFS, short tail fade.
level() {
    local in=$1 dest=$2 target=${3:--20}
    local rms peak gain
    rms=$($SOX "$in" -n stats 2>&1 | awk '/RMS lev dB/ {print $4}')
    peak=$($SOX "$in" -n stats 2>&1 | awk '/Pk lev dB/ {print $4}')
    gain=$(awk -v r="$rms" -v p="$peak" -v t="$target" 'BEGIN{g=t-r; if (p+g > -1) g=-1-p; printf "%.2f", g}')
    $SOX "$in" -r $RATE -c 1 -C 3 "$dest" gain "$gain"
}

# vowel voice: a sung note: sawtooth + vibrato through "ah" formants
sing() {  # sing SEMITONES_FROM_A4 DURATION [vowel: a|o|e]
    local st=$1 d=$2 v=${3:-a}
    local f1 f2
    case $v in a) f1=800; f2=1200 ;; o) f1=500; f2=850 ;; e) f1=450; f2=2000 ;; esac
    local raw; raw=$(t)
    # A little pitch scoop into the note makes it sound sung rather than played.
    local lo hi; lo=$(hz "$(awk -v s="$st" 'BEGIN{print s-0.6}')"); hi=$(hz "$st")
    $SOX -n -r $RATE -c 1 "$raw" synth "$d" sawtooth "$lo:$hi" fade q 0.03 "$d" "$(awk "BEGIN{print $d*0.35}")"
    local a b; a=$(t); b=$(t)
    $SOX "$raw" "$a" bandpass $f1 300h
    $SOX "$raw" "$b" bandpass $f2 400h gain -6
    local f; f=$(t)
    $SOX -m "$a" "$b" "$f" tremolo 5.5 15 reverb 20 50 60
    echo "$f"
}
# tune NAME VOWEL "st:dur st:dur ..." -> a sung phrase
tune() {
    local v=$1; shift
    local parts=()
    for nd in "$@"; do
        local st=${nd%%:*} d=${nd##*:}
        if [ "$st" = "r" ]; then parts+=("$(silence "$d")"); else parts+=("$(sing "$st" "$d" "$v")"); fi
    done
    cat_ "${parts[@]}"
}
# chime "st:dur ..." -> bell notes in sequence, each ringing over the next
chime() {
    local at=0 parts=()
    for nd in "$@"; do
        local st=${nd%%:*} d=${nd##*:}
        local b; b=$(tone 0.6 sine "%$st" fade q 0.002 0.6 0.55)
        parts+=("$(delayed "$b" "$at")")
        at=$(awk "BEGIN{print $at+$d}")
    done
    if [ ${#parts[@]} -eq 1 ]; then echo "${parts[0]}"; else mix "${parts[@]}"; fi
}

E="$out/Effects"; V="$out/Voices"; M="$out/Music"

# --- board sounds ---
level "$(mix "$(tone 0.14 sine 500:900 fade q 0.005 0.14 0.08)" "$(noise 0.12 pinknoise highpass 2000 fade q 0.01 0.12 0.1 gain -14)")" "$E/swap.ogg"
level "$(tone 0.18 sine 900:450 fade q 0.005 0.18 0.1)" "$E/swapBack.ogg" -22
level "$(mix "$(noise 0.22 pinknoise bandpass 2500 1500 fade q 0.003 0.22 0.2)" "$(chime 12:0.04 19:0.04)")" "$E/cookieCrush.ogg"
level "$(chime 3:0.07 7:0.07 10:0.07 15:0.2)" "$E/bomb.ogg"
level "$(mix "$(noise 0.6 brownnoise lowpass 700 fade q 0.005 0.6 0.5)" "$(tone 0.5 sine 180:50 fade q 0.005 0.5 0.4)" "$(noise 0.3 pinknoise gain -10 highpass 3000 fade q 0.005 0.3 0.28)")" "$E/bombExplode.ogg"
level "$(mix "$(tone 0.3 square 600:1600 fade q 0.01 0.3 0.15 gain -12)" "$(chime 7:0.06 14:0.2)")" "$E/colRowBreaker.ogg"
level "$(mix "$(tone 0.45 sawtooth 1800:200 lowpass 3000 fade q 0.005 0.45 0.3 gain -8)" "$(noise 0.45 pinknoise bandpass 1500 2000 fade q 0.005 0.45 0.4 gain -6)")" "$E/colRowBreakerExplode.ogg"
level "$(chime 3:0.06 7:0.06 10:0.06 15:0.06 19:0.06 22:0.06 27:0.3)" "$E/rainbow.ogg"
level "$(mix "$(tone 0.9 sine 300:2400 fade q 0.02 0.9 0.5 gain -6)" "$(chime 15:0.08 19:0.08 22:0.08 27:0.08 31:0.3)" "$(noise 0.9 pinknoise highpass 5000 fade q 0.1 0.9 0.6 gain -18)")" "$E/rainbowExplode.ogg"
level "$(tone 0.08 sine 300:180 fade q 0.002 0.08 0.06)" "$E/drop.ogg" -26
level "$(mix "$(noise 0.25 pinknoise bandpass 1200 800 fade q 0.002 0.25 0.22)" "$(tone 0.2 triangle 500:300 fade q 0.002 0.2 0.18 gain -6)")" "$E/waffleExplode.ogg"
level "$(mix "$(chime 17:0.03 24:0.03 29:0.3)" "$(noise 0.15 whitenoise highpass 4000 fade q 0.001 0.15 0.14 gain -12)")" "$E/cageExplode.ogg"
level "$(mix "$(tone 0.3 sine 250:120 fade q 0.02 0.3 0.25)" "$(noise 0.3 pinknoise lowpass 900 fade q 0.02 0.3 0.25 gain -6)")" "$E/marshmallowExplode.ogg"
level "$(mix "$(noise 0.3 brownnoise bandpass 900 600 fade q 0.001 0.3 0.27)" "$(noise 0.12 pinknoise highpass 2500 fade q 0.001 0.12 0.1 gain -8)")" "$E/chocolateExplode.ogg"
level "$(mix "$(chime 22:0.03 26:0.03 31:0.03 34:0.3)" "$(noise 0.2 whitenoise highpass 6000 fade q 0.001 0.2 0.18 gain -14)")" "$E/rockCandyExplode.ogg"
level "$(chime 15:0.05 22:0.25)" "$E/collectTarget.ogg"
level "$(mix "$(tone 0.35 triangle 200:400 fade q 0.01 0.35 0.2)" "$(chime 10:0.2)")" "$E/gingerbread.ogg"
level "$(mix "$(noise 0.25 brownnoise bandpass 1000 700 fade q 0.001 0.25 0.22)" "$(tone 0.2 triangle 400:150 fade q 0.001 0.2 0.18 gain -4)")" "$E/gingerbreadExplode.ogg"
level "$(chime 10:0.05 15:0.05 19:0.05 22:0.3)" "$E/collectibleExplode.ogg"
level "$(tone 0.06 sine 1200:800 fade q 0.001 0.06 0.05)" "$E/buttonClick.ogg" -24
level "$(chime 19:0.06 15:0.06 10:0.25)" "$E/coinPay.ogg"
level "$(chime 22:0.05 27:0.05 31:0.05 34:0.3)" "$E/coinAdd.ogg"
level "$(noise 0.5 pinknoise bandpass 3000 2000 fade q 0.05 0.5 0.3 gain -10)" "$E/chestBox.ogg" -24

# --- popups and boosters ---
level "$(chime 3:0.12 7:0.12 10:0.12 15:0.4)" "$E/UIPopupTarget.ogg"
level "$(chime 3:0.1 7:0.1 10:0.1 15:0.1 10:0.1 15:0.1 19:0.1 22:0.6)" "$E/UIPopupWin.ogg"
level "$(chime 10:0.2 6:0.2 3:0.2 -2:0.6)" "$E/UIPopupLose.ogg"
level "$(chime 7:0.15 3:0.15 5:0.4)" "$E/UIPopupNoMatches.ogg"
level "$(chime 3:0.08 10:0.08 15:0.08 22:0.5)" "$E/UIPopupCompleted.ogg"
level "$(chime 3:0.1 5:0.1 7:0.1 10:0.4)" "$E/UIPopupLevelSkipped.ogg"
level "$(chime 15:0.12 19:0.12 22:0.12 27:0.5)" "$E/UILevelComplete.ogg"
level "$(tune a 15:0.16 19:0.16 22:0.16 27:0.45)" "$E/UILevelCompleteVocal.ogg"
level "$(mix "$(noise 0.3 brownnoise lowpass 500 fade q 0.001 0.3 0.28)" "$(tone 0.12 square 220:110 fade q 0.001 0.12 0.1 gain -8)" "$(delayed "$(chime 15:0.2)" 0.05)")" "$E/singleBooster.ogg"
level "$(mix "$(tone 0.6 sawtooth 200:1200 lowpass 2500 fade q 0.01 0.6 0.3 gain -8)" "$(noise 0.6 pinknoise bandpass 1800 1500 fade q 0.05 0.6 0.4 gain -4)")" "$E/rowBooster.ogg"
level "$(mix "$(tone 0.6 sawtooth 1200:200 lowpass 2500 fade q 0.01 0.6 0.3 gain -8)" "$(noise 0.6 pinknoise bandpass 1800 1500 fade q 0.05 0.6 0.4 gain -4)")" "$E/columnBooster.ogg"
level "$(mix "$(chime 3:0.05 10:0.05 15:0.05 22:0.05 27:0.05 34:0.3)" "$(tone 0.6 sine 400:1600 fade q 0.02 0.6 0.3 gain -10)")" "$E/rainbowBooster.ogg"
level "$(mix "$(tone 0.5 sine 300:600 tremolo 8 40 fade q 0.02 0.5 0.2 gain -4)" "$(chime 10:0.15 15:0.3)")" "$E/ovenBooster.ogg"
level "$(chime 22:0.3)" "$E/star1.ogg"
level "$(chime 26:0.3)" "$E/star2.ogg"
level "$(mix "$(chime 29:0.1 34:0.4)" "$(chime 22:0.3)")" "$E/star3.ogg"
level "$(chime 15:0.06 19:0.06 22:0.06 27:0.06 31:0.06 34:0.4)" "$E/spinReward.ogg"
# The wheel's spin: a ratchet that slows down (pitch is reset to 1 after each spin).
ticks=(); at=0
for i in $(seq 1 30); do
    ticks+=("$(delayed "$(tone 0.03 square 1400 fade q 0.001 0.03 0.02 gain -6)" "$at")")
    at=$(awk -v a="$at" -v i="$i" 'BEGIN{print a + 0.05 + i*i*0.00035}')
done
level "$(mix "${ticks[@]}")" "$E/spin.ogg" -24

# --- encouraging words (sung, the word's rhythm) ---
level "$(tune a 10:0.14 15:0.14 19:0.4)" "$E/amazing.ogg"
level "$(tune e 15:0.12 12:0.12 19:0.38)" "$E/exellent.ogg"
level "$(tune e 12:0.12 19:0.42)" "$E/great.ogg"

# --- character voices ---
level "$(tune a 15:0.09 19:0.09 15:0.09 19:0.09 22:0.3)" "$V/laughClip_01.ogg"
level "$(tune o 7:0.12 10:0.12 15:0.35)" "$V/laughClip_02.ogg"
level "$(tune a 19:0.08 15:0.08 19:0.08 22:0.08 27:0.35)" "$V/laughClip_03.ogg"
level "$(tune o 10:0.25 7:0.25 3:0.55)" "$V/Cry_01.ogg"
level "$(tune o 7:0.15 5:0.32)" "$V/lessMoves.ogg"
level "$(tune a 10:0.1 15:0.1 19:0.3)" "$V/fun_vocal_1.ogg"
level "$(tune e 15:0.1 19:0.1 22:0.3)" "$V/fun_vocal_2.ogg"
level "$(tune o 7:0.12 15:0.32)" "$V/fun_vocal_3.ogg"
level "$(tune a 19:0.09 22:0.09 27:0.3)" "$V/fun_vocal_4.ogg"

# --- music: two gentle loops of 8 bars (C - Am - F - G), 100 bpm ---
make_loop() {  # make_loop OUT BASE_OCTAVE_SHIFT MELODY...
    local dest=$1 shift_st=$2; shift 2
    local beat=0.6 bars=(0 -3 -7 -5 0 -3 -7 -5)
    local bass=() arp=()
    for root in "${bars[@]}"; do
        local r=$((root + shift_st))
        bass+=("$(tone 2.4 triangle "%$((r - 21))" fade q 0.02 2.4 0.6 gain -4)")
        for k in 0 4 7 12 7 4 0 7; do
            local st=$((r + k - 9))
            # minor chord for A minor bar
            if [ "$root" = "-3" ] && [ "$k" = "4" ]; then st=$((st - 1)); fi
            arp+=("$(tone 0.3 sine "%$st" fade q 0.005 0.3 0.25 gain -10)")
        done
    done
    local mel=()
    for nd in "$@"; do
        local st=${nd%%:*} d=${nd##*:}
        if [ "$st" = "r" ]; then mel+=("$(silence "$d")"); else
            mel+=("$(tone "$d" triangle "%$((st + shift_st))" fade q 0.01 "$d" "$(awk "BEGIN{print $d*0.5}")" gain -3)")
        fi
    done
    local hats=()
    for i in $(seq 1 32); do hats+=("$(noise 0.05 whitenoise fade q 0.001 0.05 0.04 gain -24 highpass 7000 pad 0 0.55)"); done
    local b a m h
    b=$(cat_ "${bass[@]}"); a=$(cat_ "${arp[@]}"); m=$(cat_ "${mel[@]}"); h=$(cat_ "${hats[@]}")
    local all; all=$(t)
    $SOX -m "$b" "$a" "$m" "$h" "$all" trim 0 19.2 lowpass 5000 reverb 30 50 70
    level "$all" "$dest" -22
}
make_loop "$M/music_play.ogg" 0 \
    3:0.6 7:0.3 10:0.3 12:0.6 10:0.6   3:0.6 0:0.6 3:1.2   0:0.6 3:0.3 5:0.3 8:0.6 7:0.6   5:0.6 2:0.6 r:1.2 \
    3:0.6 7:0.3 10:0.3 15:0.6 14:0.6   12:0.6 10:0.6 7:1.2   8:0.6 7:0.3 5:0.3 3:0.6 2:0.6   3:2.4
make_loop "$M/music_map.ogg" -2 \
    10:0.9 7:0.3 3:1.2   5:0.6 7:0.6 3:1.2   8:0.9 7:0.3 5:1.2   2:0.6 5:0.6 7:1.2 \
    10:0.9 12:0.3 10:1.2  7:0.6 5:0.6 3:1.2   5:0.6 8:0.6 7:0.6 5:0.6   3:2.4

echo "wrote $(find "$out" -name '*.ogg' | wc -l) clips, $(du -sh "$out" | cut -f1) under $out"

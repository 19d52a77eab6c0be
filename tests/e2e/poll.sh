# Waiting for conditions rather than for a fixed time.

# poll_until SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds;
# fails when SECONDS have passed.
poll_until() {
    local deadline=$((SECONDS + $1))
    shift
    while true; do
        "$@" && return 0
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.2
    done
}

# Selects and copies the whole text, then compares the clipboard with $1.
clipboard_is() {
    xdotool key --window "$WIN" ctrl+a ctrl+c 2>/dev/null
    sleep 0.1
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# Whether the notice bar (its amber band) is across the top of the field.
notice_shown() {
    import -window "$WIN" -crop 840x60+3+3 +repage "$E2E_DIR/top.png" 2>/dev/null || return 1
    [ "$(convert "$E2E_DIR/top.png" -fuzz 3% -fill black +opaque 'rgb(255,236,179)' -fill white \
         -opaque 'rgb(255,236,179)' -format '%[fx:mean>0.2?1:0]' info:)" = 1 ]
}

notice_gone() {
    ! notice_shown
}

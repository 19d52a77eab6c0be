# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds;
# fails (status 1) once SECONDS have passed. Every wait in the end-to-end
# scripts is for a condition, with a deadline generous enough for a
# sanitizer build on a loaded machine.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

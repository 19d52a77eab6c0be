# Sourced after lib.sh by the scripts that read the window through AT-SPI,
# inside their own dbus-run-session: starts an accessibility bus of their
# own and ends it with the test. A script with more to undo at the end names
# a function of its own in ATSPI_ALSO_AT_EXIT before sourcing this.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
BUS_PID=$!
stop_bus() {
    kill "$BUS_PID" 2>/dev/null || true
    wait "$BUS_PID" 2>/dev/null || true
    [ -z "${ATSPI_ALSO_AT_EXIT:-}" ] || "$ATSPI_ALSO_AT_EXIT"
    e2e_cleanup
}
trap stop_bus EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

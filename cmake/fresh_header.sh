#!/bin/sh
# Compiles a precompiled header afresh. GCC reads the header's earlier build in place of the headers it was made
# from, so ccache would key the new build on that old one rather than on what the headers say now, and could hand
# back a header built from other sources. Removing the old build first makes it hash the headers themselves.
previous=
for argument; do
    if [ "$previous" = -o ]; then
        case $argument in *.gch) rm -f "$argument" ;; esac
    fi
    previous=$argument
done
exec "$@"

#!/bin/sh
# check_reads.sh MANIFEST COMMAND...: compiles with COMMAND, then fails when the compiler read a file that the target
# may not see. What it read is what it wrote in its dependency file, so no spelling of an include gets around the
# check: each file is taken by its real path, whatever name, link or macro led to it.
#
# MANIFEST, which velmora_check_reads writes, names the target, its include folders and what it links. A file of a
# layer may be read only by a target that sees that layer; SDL, curl, OpenSSL and X11 only by one that links them;
# FreeType only by the platform. A target that uses a precompiled header is held to that header's files as well. Each
# fault is told once, at the first file of its layer or library, which is the one that the target's own code included.
manifest=$1
shift
"$@" || exit

output=
depfile=
compiled=
precompiled=
previous=
for argument; do
    case $previous in
        -o) output=$argument ;;
        -MF) depfile=$argument ;;
        -c) compiled=$argument ;;
        -include) [ -f "$argument.gch.reads" ] && precompiled="$precompiled $argument.gch.reads" ;;
    esac
    previous=$argument
done
[ -n "$depfile" ] && [ -f "$depfile" ] || exit 0
. "$manifest"

reads=$(sed -e '1s/^[^:]*://' -e 's/\\$//' "$depfile" | tr -s ' \t' '\n\n' | sed '/^$/d' | xargs -r realpath -m --)
case $output in
    # Whoever uses this header reads what it was made from.
    *.gch) printf '%s\n' "$reads" >"$output.reads" ;;
esac

if ! { printf '%s\n' "$reads" && cat $precompiled </dev/null; } | awk -v source="$SOURCE" -v trees="$TREES" \
    -v layers="$LAYERS" -v includes="$INCLUDES" -v links="$LINKS" -v target="$TARGET" \
    -v compiled="$(realpath -m -- "$compiled")" '
    BEGIN {
        count = split(layers, layer, " ")
        owner = target
        for (i = 1; i <= count; ++i) {
            tree = layer[i]
            gsub("/", "_", tree)
            tree = "velmora_" tree
            if (tree == target) owner = "the layer " layer[i]
            if (index(";" includes ";", ";" trees "/" tree ";") > 0) {
                seen[layer[i]] = 1
                sees = sees (sees == "" ? "" : ", ") layer[i]
            }
        }
        sees = sees == "" ? "it sees no layer" : "it sees " sees
        name = compiled
        if (index(name, source "/") == 1) name = substr(name, length(source) + 2)

        library["SDL"] = "SDL2"; linked["SDL"] = "PkgConfig::SDL"
        library["curl"] = "curl"; linked["curl"] = "CURL::"
        library["OpenSSL"] = "openssl"; linked["OpenSSL"] = "OpenSSL::|PkgConfig::HTTPLIB"
        library["X11"] = "X11"; linked["X11"] = "X11::"
        library["FreeType"] = "freetype2"
        for (each in library) {
            if (each == "FreeType") allowed[each] = target == "velmora_platform"
            else allowed[each] = (";" links ";") ~ (";(" linked[each] ")")
        }
        faults = 0
    }
    function fault(text) {
        print name ": " owner " may not read " text > "/dev/stderr"
        ++faults
    }
    $0 == compiled || done[$0]++ { next }
    index($0, source "/src/") == 1 {
        path = substr($0, length(source) + 6)
        found = ""
        for (i = 1; i <= count; ++i) {
            if (index(path, layer[i] "/") == 1 && length(layer[i]) > length(found)) found = layer[i]
        }
        if (found == "") fault("src/" path ", which is of no layer")
        else if (!seen[found] && !told[found]++) fault("src/" path ", of the layer " found " (" sees ")")
        next
    }
    target ~ /^velmora_/ && owner != target && (index($0, source "/tests/") == 1 || index($0, source "/tools/") == 1) {
        path = substr($0, length(source) + 2)
        folder = path ~ /^tests/ ? "tests" : "tools"
        if (!told[folder]++) fault(path ", of the " folder " (" sees ")")
        next
    }
    {
        for (each in library) {
            if (!allowed[each] && $0 ~ ("^/usr/(local/)?include/([^/]+/)?" library[each] "/") && !told[each]++) {
                others = each == "FreeType" ? "" : " and what links " each " itself"
                fault($0 ", of " each ": only the layer platform" others " may")
            }
        }
    }
    END { exit faults > 0 }
'; then
    rm -f "$output" "$output.reads" "$depfile"
    exit 1
fi

#!/bin/sh
# check_reads.sh MANIFEST COMMAND...: compiles with COMMAND, then fails when the compiler read a file that the target
# may not see, or when a file of a layer read one of a layer that it does not stand on. What was read is every file of
# the compiler's dependency file and of the nesting that -H prints, which also names the system headers that -MMD leaves
# out; which file read which is that nesting. A compilation without a dependency file or an object fails, for what it
# read cannot be told. Each file is taken by its real path and, when it has other names (a hard link), by each name
# under the repository's folders, so the spelling of an include and links do not change the verdict. A copy of a
# header, a file that reaches the object without being read as one (an assembler's .incbin), or a function of another
# layer declared again by hand is beyond it: docs/architecture.md lists what it cannot see.
#
# MANIFEST, which velmora_check_reads writes, names the target, its layer, the layers that it sees and what it links.
# A file of a layer may be read only by a target that sees that layer, and may itself read only the layers that its
# layer stands on; SDL, curl, OpenSSL and X11 only by the platform or a target that links them; FreeType only by the
# platform. A target that uses a precompiled header is held to that header's files as well. Each fault is told once,
# at the first file that shows it.
manifest=$1
shift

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
        -include) [ -f "$argument.gch.reads" ] && precompiled="$precompiled$argument.gch.reads
" ;;
    esac
    previous=$argument
done
if [ -z "$output" ] || [ -z "$depfile" ]; then
    . "$manifest"
    echo "${compiled#"$SOURCE/"}: compiled without a dependency file (-MF) or an object (-o), so the check cannot \
tell what it read" >&2
    exit 1
fi

nesting=$output.nesting
kinds=$output.kinds
"$@" -H 2>"$nesting"
status=$?
# The nesting goes to the check; the compiler's own words go on to the console. Each path is written once, and the
# kinds file says where it came from: "C index" for the compiled file, "D index" for the dependency file and
# "N depth index" for the nesting.
paths=$(awk -v depfile="$depfile" -v nesting="$nesting" -v kinds="$kinds" -v compiled="$compiled" \
    -v failed="$status" '
    function add(path) {
        if (!(path in number)) {
            number[path] = count++
            print path
        }
        return number[path]
    }
    # GCC writes a file name as make reads it: a blank after 2N+1 backslashes is N backslashes and the blank, after
    # 2N it is N backslashes and the end of the name; "\#" is "#" and "$$" is "$". Other backslashes stand.
    function names(rule,    piece, pieces, i, run, name, open) {
        pieces = split(rule, piece, / /)
        name = ""
        open = 0
        for (i = 1; i <= pieces; ++i) {
            run = match(piece[i], /\\+$/) ? RLENGTH : 0
            text = substr(piece[i], 1, length(piece[i]) - run)
            gsub(/\\#/, "#", text)
            gsub(/\$\$/, "$", text)
            name = name text substr("\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\", 1, int(run / 2))
            if (run % 2 == 1 && i < pieces) {
                name = name " "
                open = 1
                continue
            }
            open = 0
            if (name == "") continue
            if (target) {
                if (name ~ /:$/) target = 0
            } else {
                print "D " add(name) > kinds
            }
            name = ""
        }
    }
    BEGIN {
        if (failed == 0) {
            print "C " add(compiled) > kinds
            rule = ""
            while ((getline line < depfile) > 0) {
                if (line ~ /\\$/) {
                    rule = rule substr(line, 1, length(line) - 1) " "
                    continue
                }
                target = 1
                names(rule line)
                rule = ""
            }
        }
        guards = 0
        while ((getline line < nesting) > 0) {
            if (line ~ /^\.+ /) {
                depth = index(line, " ") - 1
                if (failed == 0) print "N " depth " " add(substr(line, depth + 2)) > kinds
                guards = 0
            } else if (line ~ /^[!x] /) {
                # a precompiled header that GCC used or passed over
            } else if (line == "Multiple include guards may be useful for:") {
                guards = 1
            } else if (!guards || line ~ /: /) {
                print line > "/dev/stderr"
            }
        }
    }')
if [ "$status" -ne 0 ]; then
    rm -f "$nesting" "$kinds"
    exit "$status"
fi
. "$manifest"

newline='
'
IFS=$newline
set -f
real=$(realpath -m -- $paths)
# The real paths, a blank line, how many names each file has and which it is, then the files of the precompiled
# headers that this compilation uses.
if ! {
    printf '%s\n\n' "$real"
    stat -L --printf '%h %d:%i %n\n' -- $real 2>/dev/null
    printf '\n'
    for each in $precompiled; do cat "$each"; done
} | awk -v source="$SOURCE" -v layers="$LAYERS" -v stands="$STANDS" -v sees="$SEES" -v links="$LINKS" \
    -v target="$TARGET" -v own="$LAYER" -v kinds="$kinds" -v output="$output" '
    BEGIN {
        count = split(layers, layer, " ")
        split(sees, each, " ")
        for (i in each) seen[each[i]] = 1
        # "model=platform engine kit|..." gives what each layer stands on, directly or not.
        split(stands, rows, "|")
        for (i in rows) {
            split(rows[i], row, "=")
            below[row[1]] = " " row[2] " "
            told_below[row[1]] = row[2] == "" ? "nothing" : row[2]
            gsub(/ /, ", ", told_below[row[1]])
        }
        owner = own == "" ? target : "the layer " own
        sight = sees
        gsub(/ /, ", ", sight)
        sight = sees == "" ? "it sees no layer" : "it sees " sight

        library["SDL"] = "SDL2"; linked["SDL"] = "PkgConfig::SDL"
        library["curl"] = "curl"; linked["curl"] = "CURL::"
        library["OpenSSL"] = "openssl"; linked["OpenSSL"] = "OpenSSL::|PkgConfig::HTTPLIB"
        library["X11"] = "X11"; linked["X11"] = "X11::"
        library["FreeType"] = "freetype2"
        for (one in library) {
            if (one == "FreeType") allowed[one] = own == "platform"
            else allowed[one] = own == "platform" || (";" links ";") ~ (";(" linked[one] ")")
        }
        faults = 0
        part = 0
        files = 0
    }
    part < 2 && $0 == "" { ++part; next }
    part == 0 { real[files++] = $0; next }
    part == 1 {
        split($0, field, " ")
        path = substr($0, length(field[1]) + length(field[2]) + 3)
        if (field[1] > 1) {
            ident[path] = field[2]
            shared = 1
        }
        next
    }
    { real[files] = $0; extra[files++] = 1 }
    function short(path) {
        return index(path, source "/") == 1 ? substr(path, length(source) + 2) : path
    }
    function layer_of(path,    i, found, rest) {
        if (index(path, source "/src/") != 1) return ""
        rest = substr(path, length(source) + 6)
        found = ""
        for (i = 1; i <= count; ++i) {
            if (index(rest, layer[i] "/") == 1 && length(layer[i]) > length(found)) found = layer[i]
        }
        return found == "" ? "?" : found
    }
    # Every name under the repository of each file that has more than one.
    function map_links(    command, line, id) {
        mapped = 1
        command = "find \"" source "/src\" \"" source "/tests\" \"" source "/tools\" -type f -links +1 " \
                  "-printf \"%D:%i %p\\n\" 2>/dev/null"
        while ((command | getline line) > 0) {
            id = substr(line, 1, index(line, " ") - 1)
            aliases[id] = aliases[id] "\n" substr(line, index(line, " ") + 1)
        }
        close(command)
    }
    # The layers of a file, as " model " or " " for none: that of its real path and, for a hard link, that of each of
    # its other names. A name in the tests or tools is kept in outside.
    function layers_of(i,    path, found, list, n, k, other) {
        if (i in memo) return memo[i]
        path = real[i]
        found = layer_of(path)
        list = found == "" ? " " : " " found " "
        if (path in ident) {
            if (!mapped) map_links()
            n = split(aliases[ident[path]], other, "\n")
            for (k = 2; k <= n; ++k) {
                found = layer_of(other[k])
                if (found != "" && index(list, " " found " ") == 0) list = list found " "
                if (index(other[k], source "/tests/") == 1 || index(other[k], source "/tools/") == 1) {
                    outside[i] = other[k]
                }
            }
        }
        memo[i] = list
        return list
    }
    function fault(text) {
        print name ": " text > "/dev/stderr"
        ++faults
    }
    function library_of(path,    one) {
        for (one in library) {
            if (path ~ ("^/usr/(local/)?include/([^/]+/)?" library[one] "/")) return one
        }
        return ""
    }
    function outside_of(i) {
        if (index(real[i], source "/tests/") == 1 || index(real[i], source "/tools/") == 1) return short(real[i])
        return i in outside ? short(outside[i]) : ""
    }
    # What the target reads: only the layers that it sees; nothing of the tests or tools if it is a layer; a library
    # only if it may.
    function check_read(i,    list, n, part, k, path, folder, one) {
        if (checked[i]++) return
        path = real[i]
        n = split(layers_of(i), part, " ")
        for (k = 1; k <= n; ++k) {
            if (part[k] == "?") {
                # src/main.cpp is of no layer: it may be compiled, but nothing may read it.
                if (path != real[compiled] && !told["?" path]++) {
                    fault(owner " may not read " short(path) ", which is of no layer")
                }
            } else if (!seen[part[k]] && !told[part[k]]++) {
                fault(owner " may not read " short(path) ", of the layer " part[k] " (" sight ")")
            }
        }
        folder = outside_of(i)
        if (own != "" && folder != "") {
            folder = folder ~ /^tests/ ? "tests" : "tools"
            if (!told[folder]++) fault(owner " may not read " short(path) ", of the " folder " (" sight ")")
        }
        one = library_of(path)
        if (one != "" && !allowed[one] && !told[one]++) {
            fault(owner " may not read " path ", of " one ": only the layer platform" \
                  (one == "FreeType" ? "" : " and what links " one " itself") " may")
        }
    }
    # What a file of a layer reads: only the layers that its layer stands on; nothing of the tests or tools; a library
    # only from the platform. What the target may not see at all check_read tells.
    function check_pair(from, to,    n, m, a, b, s, t, one) {
        n = split(layers_of(from), s, " ")
        if (n == 0) return
        m = split(layers_of(to), t, " ")
        for (a = 1; a <= n; ++a) {
            if (s[a] == "?") continue
            for (b = 1; b <= m; ++b) {
                if (t[b] == "?" || t[b] == s[a] || !seen[t[b]] || index(below[s[a]], " " t[b] " ") > 0) continue
                if (!told[from " " t[b]]++) {
                    fault(short(real[from]) ", of the layer " s[a] ", may not read " short(real[to]) \
                          ", of the layer " t[b] " (" s[a] " stands on " told_below[s[a]] ")")
                }
            }
            if (outside_of(to) != "" && !told[from " outside"]++) {
                fault(short(real[from]) ", of the layer " s[a] ", may not read " outside_of(to))
            }
            one = library_of(real[to])
            if (one != "" && s[a] != "platform" && !told[from " " one]++) {
                fault(short(real[from]) ", of the layer " s[a] ", may not read " real[to] ", of " one \
                      ": only the layer platform may")
            }
        }
    }
    END {
        while ((getline line < kinds) > 0) {
            split(line, field, " ")
            if (field[1] == "C") {
                compiled = field[2]
                name = short(real[compiled])
                stack[0] = compiled
                check_read(field[2])
            } else if (field[1] == "D") {
                check_read(field[2])
            } else {
                # The dependency file may leave out a system header (-MMD) and what it includes; the nesting does not.
                stack[field[2]] = field[3]
                check_read(field[3])
                check_pair(stack[field[2] - 1], field[3])
            }
        }
        for (i = 0; i < files; ++i) {
            if (i in extra) check_read(i)
            else if (output ~ /\.gch$/) print real[i] > (output ".reads")
        }
        exit faults > 0
    }
'; then
    rm -f "$output" "$output.reads" "$depfile" "$nesting" "$kinds"
    exit 1
fi
rm -f "$nesting" "$kinds"

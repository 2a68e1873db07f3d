#!/bin/sh
# check_reads.sh MANIFEST COMMAND...: runs the compilation COMMAND, and fails it when the compiler read a file that its
# target may not see, or when a file of a layer read one of a layer that its own does not stand on.
#
# This is the compile side of the layer rule. velmora_check_reads holds the build files when configuring, by the
# properties that it names: links, include folders, sources, and how a compilation starts, which is through this
# script. This script holds what the compiler read, whichever property asked for it: the compiled file, each file of
# the dependency file, each file of the nesting that -H prints (which names the system headers that -MMD leaves out,
# and says which file read which), and, for a precompiled header that -H says was used, the reads that this script
# wrote when it compiled that header. Each file is taken by its real path and, when it has other names (a hard link),
# by each of them under the repository, so neither the spelling of an include nor a link changes the verdict.
#
# It fails closed, on a compilation whose reads it cannot tell: one with an option that lets another program compile
# or read what the compiler does not report (-wrapper, -B, -specs, -fplugin, modules, or a file of options that could
# hold them); one that names no dependency file or object, or after which the dependency file is missing or does not
# name the file compiled; and one that uses a precompiled header whose reads this script did not write. Beyond it are
# a file that reaches the object without being read as a source or header, a function of another layer declared again
# by hand, a compiler or a later launcher that misreports what was read, and build files that change CMake's own
# commands or this script: docs/architecture.md lists them.
#
# MANIFEST, which velmora_check_reads writes, names the target, its layer, the layers that it sees and what it links.
# A file of a layer may be read only by a target that sees that layer, and may itself read only the layers that its
# layer stands on; SDL, curl, OpenSSL and X11 only by the platform or a target that links them; FreeType only by the
# platform. Each fault is told once, at the first file that shows it.
manifest=$1
shift
. "$manifest"

output=
depfile=
compiled=
replacing=
previous=
for argument; do
    case $previous in
        -o) output=$argument ;;
        -MF) depfile=$argument ;;
        -c) compiled=$argument ;;
    esac
    # What runs another program in the place of the compiler proper, or reads modules, which -H does not report; and
    # a file of options, which could hold any of them.
    case $argument in
        -wrapper | -B* | --prefix* | -specs=* | --specs=* | *-fplugin* | --plugin* | -fmodules-ts | -fmodule-header* | @*)
            replacing=${replacing:-$argument} ;;
    esac
    previous=$argument
done
refuse() {
    echo "${compiled#"$SOURCE/"}: $1" >&2
    exit 1
}
[ -z "$replacing" ] || refuse "compiled with $replacing, which could read what the compiler does not report"
[ -n "$output" ] && [ -n "$depfile" ] ||
    refuse "compiled without a dependency file (-MF) or an object (-o), so the check cannot tell what it read"

# An old dependency file must not pass for one that this compilation did not write.
: >"$depfile"
nesting=$output.nesting
work=$output.paths
"$@" -H 2>"$nesting"
status=$?
awk -v nesting="$nesting" -v depfile="$depfile" -v compiled="$compiled" -v output="$output" -v work="$work" \
    -v failed="$status" -v source="$SOURCE" -v layers="$LAYERS" -v stands="$STANDS" -v sees="$SEES" \
    -v links="$LINKS" -v target="$TARGET" -v own="$LAYER" '
    # The number of a path among those read, each counted once.
    function add(path) {
        if (!(path in number)) {
            number[path] = ++count
            path_of[count] = path
        }
        return number[path]
    }
    function quote(text) {
        gsub(/\047/, "\047\\\047\047", text)
        return "\047" text "\047"
    }
    # The nesting: a dot for each level, then the file; "! file" for a precompiled header that was used, "x file" for
    # one that was passed over, and a list of the headers that could use include guards. All else is the compiler
    # speaking, and goes on to the console.
    function read_nesting(    line, guards) {
        while ((getline line < nesting) > 0) {
            if (line ~ /^\.+ /) {
                depth[++nested] = index(line, " ") - 1
                nested_file[nested] = add(substr(line, depth[nested] + 2))
                guards = 0
            } else if (line ~ /^! /) {
                used[++precompiled] = substr(line, 3)
            } else if (line == "Multiple include guards may be useful for:") {
                guards = 1
            } else if (line !~ /^x / && (!guards || line ~ /: /)) {
                print line > "/dev/stderr"
            }
        }
        close(nesting)
    }
    # The files that the dependency file names after its targets. GCC writes a name as make reads it: a blank after
    # 2N+1 backslashes is N backslashes and the blank, after 2N it is N backslashes and the end of the name; "\#" is
    # "#" and "$$" is "$". Other backslashes stand.
    function read_depfile(    line, rule) {
        while ((getline line < depfile) > 0) {
            if (line ~ /\\$/) {
                rule = rule substr(line, 1, length(line) - 1) " "
                continue
            }
            read_rule(rule line)
            rule = ""
        }
        close(depfile)
    }
    function read_rule(rule,    piece, pieces, i, run, text, name, targets) {
        pieces = split(rule, piece, / /)
        targets = 1
        for (i = 1; i <= pieces; ++i) {
            run = match(piece[i], /\\+$/) ? RLENGTH : 0
            text = substr(piece[i], 1, length(piece[i]) - run)
            gsub(/\\#/, "#", text)
            gsub(/\$\$/, "$", text)
            name = name text substr("\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\", 1, int(run / 2))
            if (run % 2 == 1 && i < pieces) {
                name = name " "
                continue
            }
            if (name != "" && !targets) depended[++deps] = add(name)
            else if (name ~ /:$/) targets = 0
            name = ""
        }
    }
    # The real path of every file read, from one call of realpath; false if any is missing, as when the paths are too
    # long for one command, which fails the compilation rather than let it pass unchecked.
    function resolve(    command, line, i) {
        command = "realpath -m --"
        for (i = 1; i <= count; ++i) command = command " " quote(path_of[i])
        system(command " >" quote(work))
        i = 0
        while ((getline line < work) > 0) real[++i] = line
        close(work)
        return i == count
    }
    # Every name under the repository of each file read that has more than one.
    function find_hard_links(    command, line, field, shared, id, i) {
        command = "stat -L --printf \"%h %d:%i %n\\n\" --"
        for (i = 1; i <= count; ++i) command = command " " quote(real[i])
        system(command " 2>/dev/null >" quote(work))
        while ((getline line < work) > 0) {
            split(line, field, " ")
            if (field[1] > 1) {
                ident[substr(line, length(field[1]) + length(field[2]) + 3)] = field[2]
                shared = 1
            }
        }
        close(work)
        if (!shared) return
        command = "find " quote(source "/src") " " quote(source "/tests") " " quote(source "/tools") \
                  " -type f -links +1 -printf \"%D:%i %p\\n\" 2>/dev/null"
        while ((command | getline line) > 0) {
            id = substr(line, 1, index(line, " ") - 1)
            aliases[id] = aliases[id] "\n" substr(line, index(line, " ") + 1)
        }
        close(command)
    }
    function short(path) {
        return index(path, source "/") == 1 ? substr(path, length(source) + 2) : path
    }
    function fault(text) {
        print name ": " text > "/dev/stderr"
        ++faults
    }
    # The layer of a path under src/, "?" for one of no layer, or nothing.
    function layer_of(path,    i, found, rest) {
        if (index(path, source "/src/") != 1) return ""
        rest = substr(path, length(source) + 6)
        found = ""
        for (i = 1; i <= layer_count; ++i) {
            if (index(rest, layer[i] "/") == 1 && length(layer[i]) > length(found)) found = layer[i]
        }
        return found == "" ? "?" : found
    }
    # The layers of a file, as " model " or " " for none: that of its real path and, for a hard link, that of each of
    # its other names. A name in the tests or tools is kept in outside.
    function layers_of(i,    path, found, list, n, k, other) {
        if (i in memo) return memo[i]
        path = real[i]
        found = layer_of(path)
        list = found == "" ? " " : " " found " "
        if (path in ident) {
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
    # The folder of the tests or tools that a file is of, by any of its names, or nothing.
    function outside_of(i) {
        if (index(real[i], source "/tests/") == 1 || index(real[i], source "/tools/") == 1) return short(real[i])
        return i in outside ? short(outside[i]) : ""
    }
    # The library whose headers hold a path: its folder is the first or second under the system include folder.
    function library_of(path,    folder) {
        if (path !~ /^\/usr\/(local\/)?include\//) return ""
        sub(/^\/usr\/(local\/)?include\//, "", path)
        split(path, folder, "/")
        if (folder[1] in library && index(path, "/")) return library[folder[1]]
        return index(path, folder[1] "/" folder[2] "/") == 1 && folder[2] in library ? library[folder[2]] : ""
    }
    # What the target reads: only the layers that it sees; nothing of the tests or tools if it is a layer; a library
    # only if it may.
    function check_target_reads(i,    n, part, k, path, folder, one) {
        if (checked[i]++) return
        path = real[i]
        n = split(layers_of(i), part, " ")
        for (k = 1; k <= n; ++k) {
            if (part[k] == "?") {
                # src/main.cpp is of no layer: it may be compiled, but nothing may read it.
                if (path != real[compiled_file] && !told["?" path]++) {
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
    # only from the platform. What the target may not see at all check_target_reads tells.
    function check_layer_reads(from, to,    n, m, a, b, s, t, one) {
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
    BEGIN {
        read_nesting()
        if (failed) exit 0
        compiled_file = add(compiled)
        read_depfile()
        unknown = "so the check cannot tell what it read"
        name = compiled
        if (!resolve()) {
            fault("its files could not be resolved, " unknown)
            exit 1
        }
        name = short(real[compiled_file])
        find_hard_links()

        layer_count = split(layers, layer, " ")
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
        # The folder of each library under the system include folder, and what links it.
        library["SDL2"] = "SDL"; linked["SDL"] = "PkgConfig::SDL"
        library["curl"] = "curl"; linked["curl"] = "CURL::"
        library["openssl"] = "OpenSSL"; linked["OpenSSL"] = "OpenSSL::|PkgConfig::HTTPLIB"
        library["X11"] = "X11"; linked["X11"] = "X11::"
        library["freetype2"] = "FreeType"
        for (one in linked) allowed[one] = own == "platform" || (";" links ";") ~ (";(" linked[one] ")")
        allowed["FreeType"] = own == "platform"

        # A dependency file that this compilation did not write, or not for its file, would hide its reads from the
        # check and its headers from ninja, which would then not compile it again when they change.
        for (k = 1; k <= deps; ++k) named = named || real[depended[k]] == real[compiled_file]
        if (deps == 0) fault("wrote no dependency file, " unknown)
        else if (!named) fault("its dependency file does not name it, " unknown)

        check_target_reads(compiled_file)
        for (k = 1; k <= deps; ++k) check_target_reads(depended[k])
        # The dependency file may leave out a system header (-MMD) and what it includes; the nesting does not.
        parent[0] = compiled_file
        for (k = 1; k <= nested; ++k) {
            parent[depth[k]] = nested_file[k]
            check_target_reads(nested_file[k])
            check_layer_reads(parent[depth[k] - 1], nested_file[k])
        }
        # A precompiled header holds the reads of its own compilation, which this script wrote beside it.
        files = count
        for (k = 1; k <= precompiled; ++k) {
            reads = used[k] ".reads"
            if ((getline line < reads) <= 0) {
                fault("used the precompiled header " short(used[k]) ", whose reads are not known")
                continue
            }
            do {
                real[++files] = line
                check_target_reads(files)
            } while ((getline line < reads) > 0)
            close(reads)
        }
        if (output ~ /\.gch$/) {
            for (i = 1; i <= count; ++i) print real[i] > (output ".reads")
        }
        exit faults > 0
    }'
verdict=$?
rm -f "$nesting" "$work"
[ "$status" -eq 0 ] || exit "$status"
if [ "$verdict" -ne 0 ]; then
    rm -f "$output" "$output.reads" "$depfile"
    exit 1
fi

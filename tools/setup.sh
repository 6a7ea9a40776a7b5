# shellcheck shell=bash
# The set-up that ./play and ./check share. Source it from the project's root.

# Prints the packages of the named groups of packages.txt.
packages_of() {
    awk -v wanted=" $* " '
        /^\[/ { listed = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        listed && $1 !~ /^(#|$)/ { print $1 }' packages.txt
}

# Prints those of the given packages that are not installed.
missing_among() {
    local installed package
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || echo "$package"
    done
}

# Installs what is missing from the named groups. Without apt it names them, once, and lets the build try.
install_packages() {
    local packages missing as_root=()
    mapfile -t packages < <(packages_of "$@")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        if [[ ! -f build/release/build.ninja ]]; then
            echo "This system has no apt. Zumlet needs its equivalents of these Debian packages:" >&2
            echo "${packages[*]}" | fold -s -w 100 | sed 's/^/    /' >&2
        fi
        return
    fi

    mapfile -t missing < <(missing_among "${packages[@]}")
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

#!/bin/sh
# scripts/setup run by a user who is not root and has no sudo, while a package is missing: it installs
# nothing and says what to do instead.
setup=$1
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
printf '#!/bin/sh\n[ "$1" = -un ] && echo someone || echo 1000\n' >"$bin/id"
printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 3\n' >"$bin/apt-get"
chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-get"
for tool in grep cat; do ln -s "$(command -v $tool)" "$bin/$tool"; done
said=$(PATH="$bin" "$(command -v bash)" "$setup" 2>&1)
status=$?
printf '%s\n' "$said"
[ "$status" -ne 0 ] || exit 1
printf '%s' "$said" | grep -q "run the setup once as" || exit 1
printf '%s' "$said" | grep -q "install sudo and let this user use it" || exit 1
printf '%s' "$said" | grep -q "apt-get ran" && exit 1
exit 0

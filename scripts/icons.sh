#!/usr/bin/env bash
# Fetches the icons the game draws from the game-icons set (CC BY 3.0, by the game-icons.net authors),
# through npm: every name in assets/game-icons.txt becomes assets/game-icons/NAME.svg. Nothing of it is
# committed. Does nothing when every listed icon is already there. Without npm or the network the game
# still runs on its placeholder art, so a failed fetch only warns.
set -euo pipefail
cd "$(dirname "$0")/.."

package="@iconify-json/game-icons@1.2.4"
list="assets/game-icons.txt"
out="assets/game-icons"

names=()
while IFS= read -r line; do
  line="${line%%#*}"
  line="${line//[[:space:]]/}"
  [ -n "$line" ] && names+=("$line")
done < "$list"

missing=0
for n in "${names[@]}"; do [ -f "$out/$n.svg" ] || missing=$((missing + 1)); done
if [ "$missing" -eq 0 ]; then
  echo "icons: all ${#names[@]} icons present"
  exit 0
fi
if ! command -v npm >/dev/null || ! command -v node >/dev/null; then
  echo "icons: npm or node not found; the game draws its placeholder art" >&2
  exit 0
fi

echo "icons: fetching $package for $missing missing icons"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && npm pack --silent "$package" >pack.log 2>&1); then
  echo "icons: npm could not fetch $package; the game draws its placeholder art" >&2
  sed 's/^/icons:   /' "$work/pack.log" >&2 || true
  exit 0
fi
tar -xzf "$work"/*.tgz -C "$work" package/icons.json package/info.json

mkdir -p "$out.tmp"
# Each icon becomes a standalone SVG document of its own size; a listed name the set does not have is
# an error in the list.
node - "$work/package/icons.json" "$out.tmp" "${names[@]}" <<'JS'
const fs = require("fs");
const [file, dir, ...names] = process.argv.slice(2);
const set = JSON.parse(fs.readFileSync(file, "utf8"));
let bad = [];
for (const name of names) {
  let icon = set.icons[name];
  if (!icon && set.aliases && set.aliases[name]) icon = set.icons[set.aliases[name].parent];
  if (!icon) { bad.push(name); continue; }
  const w = icon.width || set.width || 16, h = icon.height || set.height || 16;
  fs.writeFileSync(`${dir}/${name}.svg`,
    `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${icon.body}</svg>\n`);
}
if (bad.length) { console.error("icons: not in the set: " + bad.join(" ")); process.exit(1); }
JS
cp "$work/package/info.json" "$out.tmp/info.json"
rm -rf "$out"
mv "$out.tmp" "$out"
echo "icons: ${#names[@]} icons in $out"

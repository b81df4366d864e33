#!/usr/bin/env python3
"""Makes the browser build installable and offline, as the last step of its
build: the home-screen icons rasterised from the art generator's icon
(assets/Sprites/App/Icon.svg), the web app manifest, and the service worker
with the list of every file of the build and a version that is the hash of
their contents, so any change of any file is a new cache.

    make_offline.py --source REPO --out BUILD_WEB
"""
import argparse
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

ICONS = (("icon-192.png", 192), ("icon-512.png", 512), ("icon-maskable-512.png", 512))
# Not part of the page: the worker itself and what the tests leave behind.
SKIP = {"sw.js"}


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    src, out = pathlib.Path(args.source), pathlib.Path(args.out)
    web = src / "app" / "web"
    icon = src / "assets" / "Sprites" / "App" / "Icon.svg"
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        print("make_offline: rsvg-convert is missing (Debian package librsvg2-bin)", file=sys.stderr)
        return 1
    shutil.copyfile(icon, out / "icon.svg")
    for name, size in ICONS:
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), str(icon), "-o", str(out / name)], check=True)
    shutil.copyfile(web / "manifest.webmanifest", out / "manifest.webmanifest")
    shutil.copyfile(web / "offline.js", out / "offline.js")

    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*")
                   if p.is_file() and p.name not in SKIP and not p.name.startswith("."))
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode() + b"\0" + (out / f).read_bytes())
    version = digest.hexdigest()[:16]
    # The page itself is asked for as the folder's address too.
    urls = ["./"] + files
    sw = (web / "sw.js").read_text(encoding="utf-8")
    sw = sw.replace("@VERSION@", version).replace("@FILES@", json.dumps(urls, ensure_ascii=False))
    (out / "sw.js").write_text(sw, encoding="utf-8")
    print(f"offline: {len(files)} files, version {version}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

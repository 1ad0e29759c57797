#!/usr/bin/env python3
"""Packs the game's asset bundles: data-only zip archives with a bundle.json
(name, format version, the scenes it dresses, its files) and a manifest bundle
whose "AssetBundleManifest" entry maps each bundle name to the first 128 bits
of the SHA-256 of its file (32 hex digits). The archives are byte-for-byte
reproducible (fixed dates and attributes, entries sorted).

    make_bundle.py shipped                 rewrite resources/bundles/
    make_bundle.py fixtures                rewrite tests/fixtures/bundles/
    make_bundle.py bundle OUT NAME SCENE[,SCENE...] FILE...
    make_bundle.py manifest OUT BUNDLE...
"""
import hashlib
import io
import json
import os
import sys
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FORMAT = 1
STAMP = (1980, 1, 1, 0, 0, 0)


def bundle_hash(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()[:32]


def zip_bytes(entries):
    """entries: list of (name, bytes); names are written as given (fixtures may be unsafe)."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data in sorted(entries, key=lambda e: e[0]):
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, data)
    return out.getvalue()


def make_bundle(name, scenes, files, extra=()):
    desc = {"name": name, "format": FORMAT, "scenes": list(scenes), "files": sorted(f for f, _ in files)}
    entries = [("bundle.json", json.dumps(desc, indent=1).encode())] + list(files) + list(extra)
    return zip_bytes(entries)


def make_manifest(hashes):
    desc = {"name": "manifest", "format": FORMAT, "scenes": [], "files": []}
    return zip_bytes([("bundle.json", json.dumps(desc).encode()),
                      ("AssetBundleManifest", json.dumps(hashes, indent=1, sort_keys=True).encode())])


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# What each restaurant's bundle dresses: its kitchen scene and the lines the
# download screen shows while it loads.
RESTAURANTS = [
    ("restaurant1", "GamePlay", "Burger Corner", ["Serve before the patience runs out", "Upgrades make dishes pay more"]),
    ("restaurant2", "GamePlay (TableSecond)", "Breakfast Diner", ["Tap a cooked egg onto a plate", "Drinks fill while you cook"]),
    ("restaurant3", "GamePlayBakery", "Bakery", ["Cakes take their creams first", "Boosts help on hard levels"]),
    ("restaurant4", "GamePlayBakery", "Sweet Shop", ["Keep every customer happy", "Spin the wheel once a day"]),
]


def restaurant_bundle(name, scene, title, tips):
    info = {"title": title, "tips": tips}
    return make_bundle(name, [scene], [(name + "_info.json", json.dumps(info, indent=1).encode())])


def shipped():
    out = os.path.join(ROOT, "resources", "bundles")
    hashes = {}
    for name, scene, title, tips in RESTAURANTS:
        data = restaurant_bundle(name, scene, title, tips)
        write(os.path.join(out, name + ".bundle"), data)
        hashes[name] = bundle_hash(data)
    write(os.path.join(out, "manifest.bundle"), make_manifest(hashes))


def fixtures():
    out = os.path.join(ROOT, "tests", "fixtures", "bundles")
    good = restaurant_bundle(*RESTAURANTS[1])
    write(os.path.join(out, "restaurant2.bundle"), good)
    write(os.path.join(out, "manifest.bundle"), make_manifest({"restaurant2": bundle_hash(good)}))
    write(os.path.join(out, "manifest_zero.bundle"), make_manifest({"restaurant2": "0" * 32}))
    write(os.path.join(out, "manifest_other.bundle"), make_manifest({"restaurant9": bundle_hash(good)}))
    # Data-only rule: names that leave the bundle, files it does not list, code.
    write(os.path.join(out, "escape.bundle"), make_bundle("escape", [], [], extra=[("../evil.json", b"{}")]))
    write(os.path.join(out, "nested.bundle"), make_bundle("nested", [], [], extra=[("a/b.json", b"{}")]))
    write(os.path.join(out, "absolute.bundle"), make_bundle("absolute", [], [], extra=[("/tmp/x.json", b"{}")]))
    write(os.path.join(out, "unlisted.bundle"), make_bundle("unlisted", [], [], extra=[("extra.json", b"{}")]))
    write(os.path.join(out, "code.bundle"), make_bundle("code", [], [("run.so", b"\x7fELF")]))
    write(os.path.join(out, "noformat.bundle"),
          zip_bytes([("bundle.json", json.dumps({"name": "noformat", "format": 7}).encode())]))
    # A picture joins the sprite lookup with its own size (a 2x3 PNG header is enough).
    png = b"\x89PNG\r\n\x1a\n" + b"\x00\x00\x00\x0dIHDR" + (2).to_bytes(4, "big") + (3).to_bytes(4, "big") + b"\x08\x06\x00\x00\x00"
    write(os.path.join(out, "dlc_pictures.bundle"),
          make_bundle("dlc_pictures", ["DLCScene"], [("dlc_badge.png", png), ("dlc_text.txt", b"Extra kitchen")]))


def main(argv):
    if len(argv) >= 2 and argv[1] == "shipped":
        shipped()
    elif len(argv) >= 2 and argv[1] == "fixtures":
        fixtures()
    elif len(argv) >= 5 and argv[1] == "bundle":
        files = [(os.path.basename(p), open(p, "rb").read()) for p in argv[5:]]
        write(argv[2], make_bundle(argv[3], argv[4].split(",") if argv[4] else [], files))
    elif len(argv) >= 4 and argv[1] == "manifest":
        hashes = {os.path.splitext(os.path.basename(p))[0]: bundle_hash(open(p, "rb").read()) for p in argv[3:]}
        write(argv[2], make_manifest(hashes))
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

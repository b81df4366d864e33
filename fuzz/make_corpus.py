#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora from the shipped content.

    make_corpus.py OUT_DIR

OUT_DIR/template: every template and scene under assets/ as it ships.
OUT_DIR/script:   the automation scripts under tests/fixtures/.
OUT_DIR/save:     save-file plaintexts built from the shipped items,
                  equipment, buildings and stages, one per record kind.
OUT_DIR/replay:   the recorded replays under tests/fixtures/replays/.
OUT_DIR/hero:     the heroes of those replays and of the balance bands.
OUT_DIR/journal:  save journals naming the shipped save files, whole and cut.
OUT_DIR/settings: a settings file as the game writes it, whole and cut.
OUT_DIR/play:     the automation scripts, as for the script reader.

Inputs kept in the tree (fuzz/corpus/<target>: earlier findings) are passed
beside these by scripts/fuzz.sh.
"""
import json
import pathlib
import shutil
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
TYPE_CODES = {"Material": 1000, "BuildingBlueprint": 1001, "WeaponBlueprint": 1002, "ShieldBlueprint": 1003,
              "ArmorBlueprint": 1004, "HelmetBlueprint": 1005}


def compact(obj):
    return json.dumps(obj, ensure_ascii=False, separators=(",", ":"))


def save_seeds():
    items = []
    for path in sorted((ASSETS / "Data" / "Item").glob("*/*.json")):
        items.append({"ItemName": path.stem, "ItemNum": 3, "ItemType": TYPE_CODES.get(path.parent.name, 99999)})
    stages = {}
    for path in sorted((ASSETS / "Data" / "Stage").glob("area*/*.json")):
        area, _, number = path.stem.partition("-")
        if area.isdigit() and number.isdigit():
            stages.setdefault(int(area), []).append({"Status": 3, "Stage": int(number), "Tag": ""})
    buildings = [{"BuildingKey": p.stem, "BuildingLevel": 1} for p in sorted((ASSETS / "Data" / "Building").glob("*.json"))]
    weapons = sorted(p.stem for p in (ASSETS / "Data" / "Equipment" / "Weapon").glob("*.json"))
    shields = sorted(p.stem for p in (ASSETS / "Data" / "Equipment" / "Shield").glob("*.json"))
    equipment = [{"EquipmentKey": k, "EquipmentLevel": 1, "ActiveNum": 0} for k in weapons + shields]
    points = [{"Name": i["ItemName"], "PointType": i["ItemType"]} for i in items if 1001 <= i["ItemType"] <= 1005]
    records = [
        [{"areaList": []}, {"areaList": [{"Area": a, "stageList": s} for a, s in sorted(stages.items())]}],
        [{"HPMax": 3, "HP": 3, "ShieldMax": 0, "Shield": 0, "Attack": 0, "AttackRange": 1},
         {"HPMax": 6, "HP": 1, "ShieldMax": 2, "Shield": 2, "Attack": 1, "AttackRange": 2}],
        [{"mateList": []}, {"mateList": items}],
        [{"list": []}, {"list": buildings}],
        [{"pointList": []}, {"pointList": points}],
        [{"list": [], "Weapon": "", "Shield": "", "Armor": "", "Helmet": ""},
         {"list": equipment, "Weapon": weapons[0] if weapons else "", "Shield": shields[0] if shields else "",
          "Armor": "", "Helmet": ""}],
    ]
    seeds = []
    for kind, pair in enumerate(records):
        for record in pair:
            # The low bit: plaintext, sealed by the target before it is read.
            seeds.append(bytes([(kind << 1) | 1]) + compact(record).encode())
    key = "0123456789abcdefghijklmnopqrstuv"
    seeds.append(bytes([12]) + ('{"musicVolume": 0.5, "saveKey" : "%s", "full' % key).encode())
    return seeds


def fnv(data):
    h = 1469598103934665603
    for b in data:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


def heroes(replays):
    out = [r["hero"] for r in replays if isinstance(r.get("hero"), dict)]
    curve = json.loads((ASSETS / "Balance" / "curve.json").read_text())

    def walk(node):
        if isinstance(node, dict):
            if "HPMax" in node:
                out.append({k: v for k, v in node.items() if k in ("HPMax", "HP", "Attack", "Weapon", "Shield")})
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    walk(curve)
    return out


def journals():
    # The fuzz target's folder holds each save file's temporary as "x".
    entry = {"size": 1, "sum": fnv(b"x")}
    whole = [
        {"files": [dict(entry, name="/main2.mm"), dict(entry, name="/main3.mm")]},
        {"files": [dict(entry, name="/main%d.mm" % i) for i in range(1, 7)]},
        {"files": [dict(entry, name="/main1.mm", size=2)]},
    ]
    texts = [json.dumps(j) for j in whole]
    return texts + [t[: len(t) // 2] for t in texts]


def settings():
    key = "0123456789abcdefghijklmnopqrstuv"
    whole = json.dumps({"musicVolume": 0.8, "effectVolume": 1, "fullscreen": False, "frameRate": 60,
                        "screenShake": True, "windowWidth": 540, "windowHeight": 960, "saveKey": key,
                        "localOpenId": "a1b2c3"}, indent=2)
    return [whole, whole[: len(whole) * 2 // 3], whole[: whole.index(key) + 10], "[]", ""]


def main():
    out = pathlib.Path(sys.argv[1])
    for name in ("template", "script", "save", "replay", "hero", "journal", "settings", "play"):
        shutil.rmtree(out / name, ignore_errors=True)
        (out / name).mkdir(parents=True)
    n = 0
    for path in sorted(ASSETS.rglob("*.json")):
        rel = path.relative_to(ASSETS)
        if rel.parts[0] in ("Data", "Prefabs", "Scenes"):
            shutil.copyfile(path, out / "template" / ("%04d-%s" % (n, path.name)))
            n += 1
    for i, path in enumerate(sorted((ROOT / "tests" / "fixtures").glob("*.txt"))):
        shutil.copyfile(path, out / "script" / ("%02d-%s" % (i, path.name)))
    for i, seed in enumerate(save_seeds()):
        (out / "save" / ("%02d" % i)).write_bytes(seed)
    replays = []
    for i, path in enumerate(sorted((ROOT / "tests" / "fixtures" / "replays").glob("*.json"))):
        shutil.copyfile(path, out / "replay" / ("%02d-%s" % (i, path.name)))
        replays.append(json.loads(path.read_text()))
    for i, hero in enumerate(heroes(replays)):
        (out / "hero" / ("%02d.json" % i)).write_text(json.dumps(hero))
    for i, text in enumerate(journals()):
        (out / "journal" / ("%02d" % i)).write_text(text)
    for i, text in enumerate(settings()):
        (out / "settings" / ("%02d" % i)).write_text(text)
    for i, path in enumerate(sorted((ROOT / "tests" / "fixtures").glob("*.txt"))):
        shutil.copyfile(path, out / "play" / ("%02d-%s" % (i, path.name)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

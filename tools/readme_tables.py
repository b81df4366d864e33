#!/usr/bin/env python3
"""Rewrites the README's balance tables from the runs of scripts/readme-tables.sh.

    readme_tables.py README.md WORKDIR SEEDS RUNS JOBS

WORKDIR holds stages.csv and stages.txt (`liuyan --simulate all`) and
campaign.csv and campaign.txt (`liuyan --campaign`). Each table sits between
<!-- NAME:begin --> and <!-- NAME:end --> in the README (NAME: stage-curve,
area2-curve, campaign); a missing marker is an error, nothing else changes.
"""
import csv
import json
import pathlib
import re
import sys


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def last_line_seconds(text):
    m = re.search(r"(\d+) worker\(s\), ([\d.]+) s", text)
    return (int(m.group(1)), float(m.group(2))) if m else (0, 0.0)


def band(row):
    return f"{row['band_min']}-{row['band_max']}" if row["band_min"] else "-"


def stage_tables(rows, text, seeds, jobs_given):
    area1 = [r for r in rows if r["stage"].startswith("1-")]
    area2 = [r for r in rows if r["stage"].startswith("2-")]
    workers, seconds = last_line_seconds(text)
    lines = ["| stage | hero | win % | band | rounds | HP left | no chain | stuck | wall s |",
             "|---|---|---|---|---|---|---|---|---|"]
    for r in area1:
        lines.append(f"| {r['stage']} | {r['hero']} | {r['win_rate']} | {band(r)} | {float(r['mean_rounds']):.1f} "
                     f"| {r['mean_hp_left']} | {r['no_chain_turns']} | {r['stuck']} | {float(r['wall_seconds']):.0f} |")
    battles = sum(int(r["battles"]) for r in rows)
    lines += ["", f"{seeds} battles a stage, {battles} in all (both areas), in {seconds:.0f} s on {workers or jobs_given} "
              "worker processes of the development machine (\"wall s\" adds up each stage's battles, so it depends "
              "on the machine; everything else is the same on every run of the same build)."]
    two = ["| stage | band | win % | rounds | HP left |", "|---|---|---|---|---|"]
    for r in area2:
        two.append(f"| {r['stage']} | {band(r)} | {r['win_rate']} | {float(r['mean_rounds']):.1f} | {r['mean_hp_left']} |")
    return "\n".join(lines), "\n".join(two)


def campaign_table(rows, text, curve, runs, jobs):
    band = curve.get("campaign", {})
    n = len(rows)
    if n == 0:
        return "No campaign was played to its end (see `liuyan --campaign`)."
    battles = [int(r["battles"]) for r in rows]
    finished = sum(int(r["finished"]) for r in rows)
    below = sum(float(r["below_full_share"]) * int(r["battles"]) for r in rows)
    full = [int(r["full_heart_battles"]) for r in rows]
    mean = sum(battles) / n
    full_mean = sum(full) / n
    ratio = mean / full_mean if full_mean else 0
    heals = sum(int(r["heals"]) for r in rows) / n
    losses = sum(int(r["losses"]) for r in rows) / n
    _, seconds = last_line_seconds(text)
    lines = ["| figure | measured | band |", "|---|---|---|",
             f"| campaigns finished | {finished} of {n} ({100 * finished / n:.0f}%) | at least {band.get('finished_min', 100):g}% |",
             f"| battles to finish | mean {mean:.1f} ({min(battles)} to {max(battles)}) | |",
             f"| full-heart count (the same seeds, hearts filled before every battle) | mean {full_mean:.1f} | |",
             f"| battles over the full-heart count | {ratio:.2f} | at most {band.get('battles_ratio_max', 1.4):g} |",
             f"| battles started below full hearts | {100 * below / max(1, sum(battles)):.1f}% | at most {band.get('below_full_max', 40):g}% |",
             f"| heals at the cabin | mean {heals:.1f} | |",
             f"| losses | mean {losses:.1f} | |"]
    detail = [l for l in text.splitlines() if l.startswith(("losses per stage", "materials left"))]
    lines += ["", f"{n} campaigns of the `{curve.get('campaign', {}).get('bot', 'careful')}` bot, each played twice "
              f"(as it goes and at full hearts), in {seconds:.0f} s on {jobs} worker processes. Per campaign:", "",
              "```", *detail, "```"]
    return "\n".join(lines)


def replace(readme, name, body):
    begin, end = f"<!-- {name}:begin -->", f"<!-- {name}:end -->"
    a, b = readme.find(begin), readme.find(end)
    if a < 0 or b < a:
        sys.exit(f"readme_tables: no {begin} ... {end} in the README")
    return readme[: a + len(begin)] + "\n" + body + "\n" + readme[b:]


def main():
    readme_path, work, seeds, runs, jobs = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
    root = pathlib.Path(readme_path).resolve().parent
    curve = json.loads((root / "assets/Balance/curve.json").read_text())
    stages = read_csv(work / "stages.csv")
    area1, area2 = stage_tables(stages, (work / "stages.txt").read_text(), seeds, jobs)
    camp = campaign_table(read_csv(work / "campaign.csv"), (work / "campaign.txt").read_text(), curve, runs, jobs)
    readme = pathlib.Path(readme_path).read_text()
    for name, body in (("stage-curve", area1), ("area2-curve", area2), ("campaign", camp)):
        readme = replace(readme, name, body)
    pathlib.Path(readme_path).write_text(readme)
    print("README: the stage curve, area 2 and the campaign tables rewritten")


if __name__ == "__main__":
    main()

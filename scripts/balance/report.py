#!/usr/bin/env python3
"""The balance report: reads a sweep's matches.csv (and sweep.json beside it) as `cartguard
balance` writes them and writes one self-contained report.html (the plots embedded as data:
URIs) with the plots as PNG files beside it.

Usage: scripts/balance/report.py DIR   (DIR holds matches.csv; the report goes there too)

Sections: the verdict per level (too easy, too hard, swingy), win rate per level and model with
95 % Wilson intervals, match length and the wave where defeats end, the forced-first-pick and
deck-hero matrices, the careers (matches per level, attempts per win, stage and card level,
coins and gems over time), the repeat check (level L against L + 10 with the same seeds) and the
health checks (worker exit codes, time-outs, choices left open, kills against monsters in wins,
matches that drag)."""
import base64
import csv
import html
import io
import json
import math
import os
import statistics
import sys
from collections import defaultdict

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

PLAYED = ("win", "lose")
EASY, HARD = 0.90, 0.35


def wilson(wins, n, z=1.96):
    """The 95 % Wilson score interval of a win rate."""
    if n == 0:
        return 0.0, 0.0, 0.0
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return p, max(0.0, centre - half), min(1.0, centre + half)


def rate(rows):
    played = [r for r in rows if r["result"] in PLAYED]
    return wilson(sum(r["result"] == "win" for r in played), len(played)) + (len(played),)


def read(path):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        for key in ("level", "waves_reached", "waves", "kills", "monsters", "choices_left_open", "exit_code",
                    "career", "attempt", "stage", "card_level", "coin_balance", "gem_balance", "sub", "job"):
            r[key] = int(r[key])
        r["match_time"] = float(r["match_time"])
    return rows


class Report:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.parts = []
        self.plots = []

    def h2(self, text):
        self.parts.append(f"<h2>{html.escape(text)}</h2>")

    def p(self, text, raw=False):
        self.parts.append(f"<p>{text if raw else html.escape(text)}</p>")

    def table(self, header, rows, classes=None):
        out = ["<table><tr>" + "".join(f"<th>{html.escape(str(h))}</th>" for h in header) + "</tr>"]
        for i, row in enumerate(rows):
            cls = f' class="{classes[i]}"' if classes and classes[i] else ""
            out.append(f"<tr{cls}>" + "".join(f"<td>{html.escape(str(c))}</td>" for c in row) + "</tr>")
        self.parts.append("".join(out) + "</table>")

    def figure(self, fig, name, caption):
        path = os.path.join(self.out_dir, name)
        buffer = io.BytesIO()
        fig.savefig(buffer, format="png", dpi=100, bbox_inches="tight")
        plt.close(fig)
        data = buffer.getvalue()
        with open(path, "wb") as f:
            f.write(data)
        self.plots.append(name)
        uri = "data:image/png;base64," + base64.b64encode(data).decode("ascii")
        self.parts.append(f'<figure><img src="{uri}" alt="{html.escape(caption)}">'
                          f"<figcaption>{html.escape(caption)} ({html.escape(name)})</figcaption></figure>")

    def write(self, title):
        style = ("body{font-family:sans-serif;max-width:1100px;margin:2em auto;color:#222}"
                 "table{border-collapse:collapse;margin:1em 0;font-size:90%}"
                 "td,th{border:1px solid #ccc;padding:2px 6px;text-align:right}"
                 "tr.hard td{background:#f8d0d0}tr.easy td{background:#d6f0d6}tr.swingy td{background:#f8ecc0}"
                 "img{max-width:100%}.answer{font-size:110%;background:#eef;padding:.6em;border-radius:4px}"
                 "code{background:#f4f4f4}")
        body = "\n".join(self.parts)
        page = (f"<!DOCTYPE html><html><head><meta charset='utf-8'><title>{html.escape(title)}</title>"
                f"<style>{style}</style></head><body><h1>{html.escape(title)}</h1>\n{body}\n</body></html>\n")
        with open(os.path.join(self.out_dir, "report.html"), "w", encoding="utf-8") as f:
            f.write(page)


def by(rows, *keys):
    groups = defaultdict(list)
    for r in rows:
        groups[tuple(r[k] for k in keys)].append(r)
    return groups


def win_rates(rep, sweep, answers, first_picks):
    rep.h2("Win rate per level and player model")
    rep.p("Each point is the share of matches won at that level, with its 95 % interval (Wilson). A level is "
          f"marked (scratch profile, greedy player) too hard below {HARD:.0%}, too easy from {EASY:.0%}, swingy when its "
          "win rate jumps by more than 30 points from the level before, or when the forced first pick moves it by more "
          "than 60 points (the first card decides the match).")
    series = by(sweep, "model", "policy")
    levels = sorted({r["level"] for r in sweep})
    fig, ax = plt.subplots(figsize=(11, 5))
    for (model, policy), rows in sorted(series.items()):
        per = by(rows, "level")
        xs = [l for l in levels if (l,) in per]
        stats = [rate(per[(l,)]) for l in xs]
        ys = [s[0] for s in stats]
        ax.plot(xs, ys, marker="o", ms=3, label=f"{model} / {policy}")
        ax.fill_between(xs, [s[1] for s in stats], [s[2] for s in stats], alpha=0.12)
    ax.axhspan(0, HARD, color="red", alpha=0.05)
    ax.axhspan(EASY, 1, color="green", alpha=0.05)
    ax.set_xlabel("level")
    ax.set_ylabel("win rate")
    ax.set_ylim(-0.02, 1.02)
    ax.legend(fontsize=8, ncol=3)
    ax.grid(alpha=0.3)
    rep.figure(fig, "win-rate.png", "win rate per level, per player model and policy, with 95 % intervals")

    scratch = [r for r in sweep if r["model"] == "scratch" and r["policy"] == "greedy"] or sweep
    per_level = by(scratch, "level")
    header = ["level", "verdict"] + [f"{m}/{p}" for (m, p) in sorted(series)]
    table, classes, verdicts = [], [], {}
    picks = by(first_picks, "level", "first_pick")
    previous = None
    for level in levels:
        cells = []
        for key in sorted(series):
            rows = [r for r in series[key] if r["level"] == level]
            p, lo, hi, n = rate(rows)
            cells.append(f"{p:.0%} [{lo:.0%}-{hi:.0%}] n={n}" if n else "")
        base = rate(per_level.get((level,), []))
        by_pick = [rate(rows)[0] for (l, _), rows in picks.items() if l == level]
        jump = previous is not None and abs(base[0] - previous) > 0.3
        decided = len(by_pick) > 1 and max(by_pick) - min(by_pick) > 0.6
        previous = base[0]
        if base[0] < HARD:
            verdict = "too hard"
        elif base[0] >= EASY:
            verdict = "too easy"
        else:
            verdict = "ok"
        if jump or decided:
            verdict += ", swingy"
        verdicts[level] = verdict
        table.append([level, verdict] + cells)
        classes.append("hard" if "hard" in verdict else "swingy" if "swingy" in verdict else "easy" if "easy" in verdict else "")
    rep.table(header, table, classes)
    ranked = sorted(levels, key=lambda l: (rate(per_level.get((l,), []))[0], l))
    if ranked:
        hardest = ranked[0]
        p = rate(per_level[(hardest,)])
        answers.append(f"Hardest level (scratch profile, greedy player): <b>level {hardest}</b>, won {p[0]:.0%} "
                       f"[{p[1]:.0%}-{p[2]:.0%}] of {p[3]} matches; next: "
                       + ", ".join(f"{l} ({rate(per_level[(l,)])[0]:.0%})" for l in ranked[1:4]) + ".")
    return verdicts


def lengths(rep, sweep):
    rep.h2("Match length and where defeats end")
    played = [r for r in sweep if r["result"] in PLAYED]
    fig, (a, b) = plt.subplots(1, 2, figsize=(11, 4))
    for result in PLAYED:
        a.hist([r["match_time"] for r in played if r["result"] == result], bins=40, alpha=0.6, label=result)
    a.set_xlabel("match time (game seconds)")
    a.set_ylabel("matches")
    a.legend()
    losses = [r for r in played if r["result"] == "lose"]
    if losses:
        b.hist([r["waves_reached"] for r in losses], bins=range(1, max(r["waves_reached"] for r in losses) + 2),
               align="left", color="tab:red")
    b.set_xlabel("wave reached in a defeat")
    b.set_ylabel("defeats")
    rep.figure(fig, "lengths.png", "match length by result; the wave at which defeats end")
    rows = []
    for (level,), group in sorted(by(played, "level").items()):
        lost = [r["waves_reached"] for r in group if r["result"] == "lose"]
        rows.append([level, f"{statistics.median(r['match_time'] for r in group):.0f}",
                     f"{max(r['match_time'] for r in group):.0f}", group[0]["waves"],
                     f"{statistics.median(lost):.0f}" if lost else "-"])
    rep.table(["level", "median time (s)", "longest (s)", "waves", "median defeat wave"], rows)


def matrix(rep, rows, column, title, name, answers, what):
    if not rows:
        return
    rep.h2(title)
    names = sorted({r[column] for r in rows})
    levels = sorted({r["level"] for r in rows})
    cells = by(rows, column, "level")
    grid = [[rate(cells.get((n, l), []))[0] for l in levels] for n in names]
    overall = {n: rate([r for r in rows if r[column] == n]) for n in names}
    order = sorted(names, key=lambda n: -overall[n][0])
    grid = [grid[names.index(n)] for n in order]
    fig, ax = plt.subplots(figsize=(1.2 + 0.7 * len(levels), 0.5 + 0.4 * len(order)))
    image = ax.imshow(grid, cmap="RdYlGn", vmin=0, vmax=1, aspect="auto")
    ax.set_xticks(range(len(levels)), [str(l) for l in levels])
    ax.set_yticks(range(len(order)), order)
    ax.set_xlabel("level")
    for i, row in enumerate(grid):
        for j, v in enumerate(row):
            ax.text(j, i, f"{v:.0%}", ha="center", va="center", fontsize=7)
    fig.colorbar(image, ax=ax, label="win rate")
    rep.figure(fig, name, title)
    rep.table([what, "win rate", "95 % interval", "matches"],
              [[n, f"{overall[n][0]:.0%}", f"{overall[n][1]:.0%}-{overall[n][2]:.0%}", overall[n][3]] for n in order])
    best, worst = order[0], order[-1]
    answers.append(f"Best {what}: <b>{best}</b> ({overall[best][0]:.0%} of {overall[best][3]} matches won); "
                   f"worst: {worst} ({overall[worst][0]:.0%}).")


def careers(rep, rows, answers):
    if not rows:
        return
    rep.h2("Careers: one player from level 1 on, paying and spending as a player does")
    rep.p("Each career plays levels in order on its own save, retries after a defeat, and spends coins on the "
          "upgrade track's stages in order and gems on the deck card's levels between matches.")
    runs = by(rows, "career", "policy")
    fig, axes = plt.subplots(2, 2, figsize=(11, 8))
    reach = defaultdict(list)
    for (career, policy), matches in sorted(runs.items()):
        matches.sort(key=lambda r: r["sub"])
        xs = list(range(1, len(matches) + 1))
        label = f"#{career} {policy}"
        axes[0][0].plot(xs, [r["level"] for r in matches], label=label)
        axes[0][1].plot(xs, [r["stage"] for r in matches], label=label)
        axes[1][0].plot(xs, [r["card_level"] for r in matches], label=label)
        axes[1][1].plot(xs, [r["coin_balance"] for r in matches], label=f"{label} coins")
        axes[1][1].plot(xs, [r["gem_balance"] for r in matches], ls="--", label=f"{label} gems")
        top = max(r["level"] for r in matches)
        for target in (10, 20, 30, 40):
            at = next((i + 1 for i, r in enumerate(matches) if r["level"] == target and r["result"] == "win"), None)
            reach[(policy, target)].append(at)
        reach[(policy, "top")].append(top)
    for ax, label in zip([a for row in axes for a in row], ["level played", "upgrade stage", "deck card level",
                                                            "coins / gems after spending"]):
        ax.set_xlabel("matches played")
        ax.set_ylabel(label)
        ax.grid(alpha=0.3)
    axes[0][0].legend(fontsize=7)
    rep.figure(fig, "careers.png", "career curves: level, stage, card level and balances over matches played")

    table = []
    for policy in sorted({p for (p, _) in reach}):
        for target in (10, 20, 30, 40):
            got = [m for m in reach[(policy, target)] if m is not None]
            n = len(reach[(policy, target)])
            table.append([policy, target, f"{len(got)}/{n}",
                          f"{statistics.median(got):.0f}" if got else "-", f"{min(got)}-{max(got)}" if got else "-"])
    rep.table(["policy", "level won", "careers that got there", "median matches", "range"], table)
    for policy in sorted({p for (p, _) in reach}):
        got = [m for m in reach[(policy, 40)] if m is not None]
        n = len(reach[(policy, 40)])
        if got:
            answers.append(f"A career ({policy} player) wins level 40 after a median of <b>{statistics.median(got):.0f} "
                           f"matches</b> ({len(got)} of {n} careers got there; range {min(got)}-{max(got)}).")
        else:
            answers.append(f"No {policy} career won level 40 within its budget (highest level reached: "
                           f"{max(reach[(policy, 'top')])}).")
    per_level = by(rows, "level")
    stall = []
    for (level,), group in sorted(per_level.items()):
        wins = sum(r["result"] == "win" for r in group)
        stall.append([level, len(group), wins, f"{len(group) / wins:.1f}" if wins else "-",
                      f"{statistics.median(r['stage'] for r in group):.0f}",
                      f"{statistics.median(r['card_level'] for r in group):.0f}"])
    fig, ax = plt.subplots(figsize=(11, 3.5))
    ax.bar([s[0] for s in stall], [len(per_level[(s[0],)]) / max(1, s[2]) for s in stall], color="tab:purple")
    ax.set_xlabel("level")
    ax.set_ylabel("attempts per win")
    rep.figure(fig, "career-attempts.png", "careers: attempts per win at each level (where players stall)")
    rep.table(["level", "matches", "wins", "attempts per win", "median stage", "median card level"], stall)


SAME = ("result", "waves_reached", "match_time", "kills", "picks", "roster", "match_level")


def repeats(rep, rows, answers):
    if not rows:
        return
    rep.h2("Repeated content: level L against level L + 10, same seeds")
    rep.p("The same seed plays level L and L + 10; identical means the same result, waves, time, kills, match "
          "level, picks and roster.")
    cells = {(r["level"], r["seed"]): r for r in rows}
    lows = sorted({r["level"] for r in rows if (r["level"] + 10, r["seed"]) in cells})
    table = []
    for low in lows:
        seeds = sorted({s for (l, s) in cells if l == low and (low + 10, s) in cells})
        same = sum(all(cells[(low, s)][k] == cells[(low + 10, s)][k] for k in SAME) for s in seeds)
        a = rate([cells[(low, s)] for s in seeds])
        b = rate([cells[(low + 10, s)] for s in seeds])
        table.append([f"{low} vs {low + 10}", f"{same}/{len(seeds)}", f"{a[0]:.0%}", f"{b[0]:.0%}"])
        verdict = "play the same matches" if same == len(seeds) else f"differ ({same} of {len(seeds)} matches identical)"
        if low == 40:
            answers.append(f"Levels 40 and 50 <b>{verdict}</b> with the same seeds.")
    rep.table(["levels", "identical matches", "win rate L", "win rate L + 10"], table)


def health(rep, rows, summary):
    rep.h2("Health checks")
    checks = []
    bad = [r for r in rows if r["result"] not in PLAYED]
    checks.append(["workers that did not end with a result (crash, time-out, no result line, wrong level)",
                   len(bad), ", ".join(sorted({r["result"] for r in bad})) or "-"])
    codes = defaultdict(int)
    for r in rows:
        codes[r["exit_code"]] += 1
    checks.append(["exit codes", len(rows), ", ".join(f"{c}: {n}" for c, n in sorted(codes.items()))])
    checks.append(["time-outs", sum(r["result"] == "timeout" for r in rows), ""])
    opened = [r for r in rows if r["choices_left_open"] > 0]
    checks.append(["matches with a choice closed without a card placed", len(opened),
                   f"{sum(r['choices_left_open'] for r in opened)} choices"])
    wins = [r for r in rows if r["result"] == "win"]
    mismatch = [r for r in wins if r["kills"] != r["monsters"]]
    checks.append(["wins whose kills differ from the level's monsters", len(mismatch),
                   "; ".join(f"level {r['level']} seed {r['seed']}: {r['kills']}/{r['monsters']}" for r in mismatch[:5])])
    short = [r for r in wins if r["waves_reached"] != r["waves"]]
    checks.append(["wins that did not reach the last wave", len(short), ""])
    drags = []
    for (level, result), group in by([r for r in rows if r["result"] in PLAYED], "level", "result").items():
        median = statistics.median(r["match_time"] for r in group)
        drags += [r for r in group if r["match_time"] > 2 * median + 60]
    checks.append(["matches that drag (longer than twice the median of their level and result, plus a minute)",
                   len(drags), "; ".join(f"level {r['level']} seed {r['seed']} {r['model']}/{r['policy']} {r['match_time']:.0f} s" for r in drags[:5])])
    empty = [r for r in rows if r["result"] in PLAYED and ";" in r["roster"] and any(
        ":" not in hero for hero in r["roster"].split(";"))]
    checks.append(["matches ending with a hero that holds no ability", len(empty), ""])
    rep.table(["check", "matches", "detail"], checks,
              ["hard" if (c[1] and i not in (1,)) else "" for i, c in enumerate(checks)])
    if summary:
        rep.p(f"Sweep: {summary.get('matchesPlayed')} matches in {summary.get('wallSeconds')} s on "
              f"{summary.get('workers')} workers ({summary.get('matchesPerSecondPerCore', 0):.2f} matches per second per "
              f"worker); shard {summary.get('shard')}.")
        if summary.get("values"):
            rep.p(f"The informed player's values (measured by the matrices): <code>{html.escape(summary['values'])}</code>",
                  raw=True)
    examples = [r for r in rows if r["result"] in PLAYED][:1] + bad[:3]
    if examples:
        rep.p("Every row of matches.csv names the command that plays its match again: <code>replay</code> headless, "
              "<code>watch</code> in a window (the built-in player at work). For example:", raw=True)
        rep.table(["level", "seed", "result", "replay"], [[r["level"], r["seed"], r["result"], r["replay"]] for r in examples])


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out_dir = argv[1]
    rows = read(os.path.join(out_dir, "matches.csv"))
    summary_path = os.path.join(out_dir, "sweep.json")
    summary = json.load(open(summary_path, encoding="utf-8")) if os.path.exists(summary_path) else {}
    rep = Report(out_dir)
    answers = []
    kinds = by(rows, "experiment")
    sweep = kinds.get(("sweep",), [])
    verdicts = {}
    body_start = len(rep.parts)
    if sweep:
        verdicts = win_rates(rep, sweep, answers, kinds.get(("first-pick",), []))
        lengths(rep, sweep)
    matrix(rep, kinds.get(("first-pick",), []), "first_pick", "Forced first pick: win rate by first ability and level",
           "first-pick.png", answers, "first ability")
    matrix(rep, kinds.get(("deck",), []), "deck", "Deck hero: win rate by deck card and level", "deck.png", answers,
           "deck hero")
    careers(rep, kinds.get(("career",), []), answers)
    repeats(rep, kinds.get(("repeat",), []), answers)
    health(rep, rows, summary)
    summary_parts = ["<h2>At a glance</h2>", "<div class='answer'>" + "<br>".join(answers) + "</div>"]
    if verdicts:
        groups = defaultdict(list)
        for level, verdict in verdicts.items():
            for word in ("too hard", "too easy", "swingy"):
                if word in verdict:
                    groups[word].append(str(level))
        summary_parts.append("<p>" + "; ".join(f"<b>{w}</b>: levels {', '.join(groups[w])}" for w in
                                               ("too hard", "too easy", "swingy") if groups[w]) + "</p>")
    rep.parts[body_start:body_start] = summary_parts
    rep.write(f"Cartguard balance report: {len(rows)} matches")
    print(f"report: {os.path.join(out_dir, 'report.html')} ({len(rep.plots)} plots)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

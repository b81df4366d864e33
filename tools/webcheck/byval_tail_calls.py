#!/usr/bin/env python3
"""Fails the browser build when the compiler made a tail call that hands the
callee pointers into the caller's own stack frame.

WebAssembly passes a struct argument by value (a Vec3, a Color) as a pointer
to a copy in the caller's frame. clang 14 (Debian's emscripten) may still turn
such a call into a tail call (`return_call`): it pops the frame first, so the
callee's own frame lands on the copy and reads whatever it wrote there. The
battle then draws a different number of random values than on the desktop
(a burst's colours read as one colour) and replays part. The routines need
tail calls, so they stay on; the calls in danger are found here instead, in
the objects the page links.

A function is flagged when, after its last `global.set __stack_pointer`
(the frame popped), a `return_call` follows whose operands read the local
that held the frame's base. The cure is to pass the struct by const
reference at that call (or not to call it last).

    byval_tail_calls.py [--objdump llvm-objdump-14] [--cache FILE] [--remove FILE] OBJECT...

With --cache, an object unchanged since the last run (same size and time)
is not disassembled again.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

FUNC = re.compile(r"^[0-9a-f]+ <(.+)>:$")
INSN = re.compile(r"^\s*[0-9a-f]+:(?:\s[0-9a-f]{2})+\s*\t(\S+) *(?:\t(.*))?$")
CONTROL = {"block", "loop", "if", "else", "end", "br", "br_if", "br_table", "return", "unreachable", "try", "catch",
           "delegate", "rethrow", "throw"}
RELOC = re.compile(r"R_WASM_GLOBAL_INDEX_LEB\s+([A-Za-z_.$0-9]+)")


def points_into(insns, k, frame) -> bool:
    """Whether instruction k puts a pointer into the frame on the stack,
    rather than reading a value out of it (which is still intact then)."""
    if insns[k][0] != "local.get" or insns[k][1] != frame:
        return False
    nxt = insns[k + 1][0] if k + 1 < len(insns) else ""
    if ".load" in nxt:
        return False
    if nxt == "i32.const" and k + 3 < len(insns) and insns[k + 2][0] == "i32.add" and ".load" in insns[k + 3][0]:
        return False
    return True


def scan(text: str) -> list:
    """Names of the functions in an object's disassembly (llvm-objdump -d -r)
    that tail-call with a pointer into their popped frame."""
    found = []
    name = None
    insns = []  # (mnemonic, operand, names the stack pointer)

    def finish():
        if name is None:
            return
        frame = None  # the local that held the frame's base when it was popped
        popped = None
        for i, (op, arg, sp) in enumerate(insns):
            if op == "global.set" and sp:
                # The epilogue: the base, the frame's size, add, set.
                popped, frame = i, None
                if i >= 3 and insns[i - 3][0] == "local.get" and insns[i - 1][0] == "i32.add":
                    frame = insns[i - 3][1]
            elif op in CONTROL:
                popped = frame = None  # only a straight run from the pop to the call counts
            elif op in ("local.set", "local.tee") and arg == frame:
                frame = None  # the local holds something else from here on
            elif op in ("return_call", "return_call_indirect") and popped is not None and frame is not None:
                if any(points_into(insns, k, frame) for k in range(popped + 1, i)):
                    found.append(name)
                    return
                popped = None

    for line in text.splitlines():
        m = FUNC.match(line)
        if m:
            finish()
            name, insns = m.group(1), []
            continue
        r = RELOC.search(line)
        if r and insns:
            op, arg, _ = insns[-1]
            insns[-1] = (op, arg, r.group(1) == "__stack_pointer")
            continue
        m = INSN.match(line)
        if m and name is not None:
            insns.append((m.group(1), (m.group(2) or "").strip(), False))
    finish()
    return found


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--objdump", default="llvm-objdump-14")
    ap.add_argument("--cache")
    # The linked page, removed on a finding so that the next build links and checks again.
    ap.add_argument("--remove")
    ap.add_argument("objects", nargs="+")
    args = ap.parse_args()
    cache = {}
    if args.cache and os.path.exists(args.cache):
        try:
            with open(args.cache, encoding="utf-8") as f:
                cache = json.load(f)
        except (OSError, ValueError):
            cache = {}

    def one(path):
        st = os.stat(path)
        key = [st.st_size, st.st_mtime_ns]
        hit = cache.get(path)
        if hit and hit[0] == key:
            return path, key, hit[1]
        out = subprocess.run([args.objdump, "-d", "-r", path], capture_output=True, text=True, check=True).stdout
        return path, key, scan(out)

    bad = []
    fresh = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for path, key, names in pool.map(one, args.objects):
            fresh[path] = [key, names]
            bad += [f"{path}: {n}" for n in names]
    if args.cache:
        with open(args.cache, "w", encoding="utf-8") as f:
            json.dump(fresh, f)
    if bad:
        print("byval_tail_calls: these functions tail-call with a struct passed by value, whose copy "
              "the callee's frame overwrites in the browser build; pass it by const reference:", file=sys.stderr)
        for b in bad:
            print("  " + b, file=sys.stderr)
        if args.remove and os.path.exists(args.remove):
            os.remove(args.remove)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

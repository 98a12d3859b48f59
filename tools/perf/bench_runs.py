#!/usr/bin/env python3
"""Runs a benchmark executable in several separate processes and prints, for every benchmark and
every figure it reports (time and counters), the median and the range over the runs. One process
can land in a faster or slower mode than the next (memory placement, frequency, neighbours), which
repetitions inside one process never show.

    tools/perf/bench_runs.py BINARY [--runs N] [-- BENCHMARK ARGUMENTS...]

Example: tools/perf/bench_runs.py build/release/bench/battle_bench --runs 10 -- --benchmark_filter=Armed
"""
import argparse
import json
import statistics
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=10)
    argv = sys.argv[1:]
    split = argv.index("--") if "--" in argv else len(argv)
    options = parser.parse_args(argv[:split])
    extra = argv[split + 1:]
    if options.runs < 1:
        parser.error("--runs must be at least 1")

    figures = {}  # benchmark name -> figure -> [values]
    order = []
    for run in range(options.runs):
        result = subprocess.run([options.binary, "--benchmark_format=json", *extra], capture_output=True, text=True)
        if result.returncode != 0:
            sys.stderr.write(result.stderr)
            sys.exit(f"run {run + 1}: {options.binary} exited with {result.returncode}")
        try:
            report = json.loads(result.stdout)
        except json.JSONDecodeError as error:
            sys.exit(f"run {run + 1}: unreadable benchmark output ({error})")
        for bench in report.get("benchmarks", []):
            # A benchmark that repeats inside its process is represented by its median there.
            if bench.get("error_occurred"):
                continue
            if bench.get("run_type") == "aggregate" and bench.get("aggregate_name") != "median":
                continue
            name = bench["name"]
            if name not in figures:
                figures[name] = {}
                order.append(name)
            unit = bench.get("time_unit", "ns")
            values = {f"real_time_{unit}": bench["real_time"], f"cpu_time_{unit}": bench["cpu_time"]}
            skip = {"real_time", "cpu_time", "iterations", "repetitions", "repetition_index", "threads",
                    "family_index", "per_family_instance_index"}
            for key, value in bench.items():
                if key not in skip and isinstance(value, (int, float)) and not isinstance(value, bool):
                    values[key] = value
            for key, value in values.items():
                figures[name].setdefault(key, []).append(float(value))

    print(f"{options.runs} separate runs of {options.binary} {' '.join(extra)}".rstrip())
    for name in order:
        print(name)
        for key, values in figures[name].items():
            print(f"  {key:32} median {statistics.median(values):14.6g}   range {min(values):.6g} .. {max(values):.6g}")


if __name__ == "__main__":
    main()

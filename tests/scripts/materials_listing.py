#!/usr/bin/env python3
"""`varnel materials`: the definitions of a model with their materials'
values from the design code; an unknown model fails."""
import pathlib
import subprocess
import sys
import tempfile


def run(varnel, *arguments):
    return subprocess.run([varnel, *arguments], capture_output=True, text=True)


def main(varnel):
    with tempfile.TemporaryDirectory() as folder:
        project = str(pathlib.Path(folder) / "bridge.vnr")
        assert run(varnel, "new", project).returncode == 0
        assert run(varnel, "add-model", project, "主桥", "2018公路规范").returncode == 0
        listing = run(varnel, "materials", project, "主桥")
        assert listing.returncode == 0, listing.stderr
        lines = listing.stdout.splitlines()
        assert lines[0] == "模型: 主桥  规范: 2018公路规范", lines[0]
        assert lines[1].startswith("材料: 21 "), lines[1]
        c50 = lines.index(next(line for line in lines if line.endswith(" 主梁材料 [混凝土] C50")))
        assert "E=34500 G=13800 μ=0.2" in lines[c50 + 1] and "fck=32.4" in lines[c50 + 1], lines[c50 + 1]
        q345 = lines.index(next(line for line in lines if line.endswith(" Q345 [钢材] Q345")))
        assert "fd(≤16mm)=275 fvd(≤16mm)=160" in lines[q345 + 1], lines[q345 + 1]
        q355 = lines.index(next(line for line in lines if line.endswith(" Q355 [钢材] Q355")))
        assert "fd(≤16mm)=无" in lines[q355 + 1], lines[q355 + 1]
        unknown = run(varnel, "materials", project, "引桥")
        assert unknown.returncode == 1 and '项目中没有模型"引桥"' in unknown.stderr, unknown.stderr


if __name__ == "__main__":
    main(sys.argv[1])

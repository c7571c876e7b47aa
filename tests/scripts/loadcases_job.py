#!/usr/bin/env python3
"""`varnel loadcases` prints the load-case list of one stage of a model and
refuses a stage kind, stage number or model it cannot use."""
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
        # The operation list of a new model: its permanent effects, then the
        # accumulated stage.
        done = run(varnel, "loadcases", project, "主桥", "运营阶段")
        assert done.returncode == 0, done.stderr
        lines = done.stdout.splitlines()
        assert lines[0] == "名称\t荷载类型\t荷载性质\t阶段\t阶段徐变", lines
        assert lines[1] == "结构重力\t结构重力\t0\t运营 0\t1", lines
        assert "预应力总效应_施工阶段\t预加力\t1\t施工 0\t1" in lines, lines
        assert lines[-2] == "阶段累计\t阶段累计\t19\t运营 0\t0", lines
        assert lines[-1] == "共%d个荷载工况" % (len(lines) - 2), lines
        # A construction stage by number: every case carries it.
        done = run(varnel, "loadcases", project, "主桥", "1", "3")
        assert done.returncode == 0 and "结构重力\t结构重力\t0\t施工 3\t1" in done.stdout, done.stdout
        # An earthquake stage the model lacks gives an empty list.
        done = run(varnel, "loadcases", project, "主桥", "4", "1")
        assert done.returncode == 0 and done.stdout.splitlines()[-1] == "共0个荷载工况", done.stdout
        for arguments, message in [(("主桥", "9"), '阶段类型"9"不是1到5或阶段名称'),
                                   (("主桥", "2", "x"), '阶段号"x"不是整数'),
                                   (("引桥", "2"), '项目中没有模型"引桥"')]:
            refused = run(varnel, "loadcases", project, *arguments)
            assert refused.returncode == 1 and message in refused.stderr, refused.stderr


if __name__ == "__main__":
    main(sys.argv[1])

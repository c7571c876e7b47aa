#!/usr/bin/env python3
"""The design-code part of a project written by `varnel add-model`: the
version, the marker and the host code manager's list of the codes in use."""
import pathlib
import subprocess
import sys
import tempfile

MARKER = b"\x10hello,i m guifan"
CODE = "2018公路规范"


def run(varnel, *arguments):
    return subprocess.run([varnel, *arguments], capture_output=True).returncode


def main(varnel):
    with tempfile.TemporaryDirectory() as folder:
        project = str(pathlib.Path(folder) / "bridge.vnr")
        assert run(varnel, "new", project) == 0
        assert run(varnel, "add-model", project, "主桥", CODE) == 0
        data = pathlib.Path(project).read_bytes()
        name = CODE.encode("gbk")
        expected = (b"\x01\x00\x00\x00" + MARKER + b"\x01\x00\x00\x00" + b"\x01\x00\x00\x00" +
                    bytes([len(name)]) + name)
        assert expected in data, data[:200].hex(" ")
        # A code the library lacks is refused and the file stays as it was.
        assert run(varnel, "add-model", project, "引桥", "无此规范") == 1
        assert pathlib.Path(project).read_bytes() == data
        # The project reopens with its model on the code.
        info = subprocess.run([varnel, "info", project], capture_output=True, text=True)
        assert info.returncode == 0 and "主桥  规范: " + CODE in info.stdout, info.stdout


if __name__ == "__main__":
    main(sys.argv[1])

"""Opens a DXF file with ezdxf, audits it and checks its layer names.

Usage: audit_dxf.py FILE LAYER...

Each LAYER (UTF-8) must be declared in the file's layer table and carry at
least one entity of the model space. Exits 0 when the file is sound, 1 with
the reasons on stderr otherwise, 2 when ezdxf is missing.
"""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(2)


def main(path, expected):
    problems = []
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        problems += [str(error.message) for error in auditor.errors]
    declared = {layer.dxf.name for layer in doc.layers}
    used = {entity.dxf.layer for entity in doc.modelspace()}
    for name in expected:
        if name not in declared:
            problems.append("layer not declared: " + name)
        if name not in used:
            problems.append("layer holds no entity: " + name)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 0 if not problems else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))

#!/usr/bin/env python3
"""Redraws the pictures in assets/art: generate.py [MODULE...]

A generator is any module in this folder that has a `generate()` function.
"""

import importlib
import sys
from pathlib import Path


def main():
    sys.dont_write_bytecode = True
    names = sys.argv[1:] or sorted(file.stem for file in Path(__file__).parent.glob("*.py"))
    for name in names:
        module = importlib.import_module(name)
        if hasattr(module, "generate"):
            module.generate()
            print(name)


if __name__ == "__main__":
    main()

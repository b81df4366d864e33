import sys, importlib
from common import WRITTEN
mods = sys.argv[1:]
for m in mods:
    importlib.import_module(m).build()
print("\n".join(WRITTEN))

"""Reading the game's stored records from the endurance scripts."""
import json
import os

# The record files of the data folder that the endurance scripts read.
RECORDS = ["PlayerData.dat", "TaskData.dat", "prefs.json"]


def unwrap(value):
    """Records inside records are kept as JSON text: parse them wherever they appear."""
    if isinstance(value, str):
        try:
            return unwrap(json.loads(value))
        except ValueError:
            return value
    if isinstance(value, dict):
        return {k: unwrap(v) for k, v in value.items()}
    if isinstance(value, list):
        return [unwrap(v) for v in value]
    return value


def load_records(data):
    """The parsed records on disk, and the names of those that do not parse."""
    loaded, broken = {}, []
    for name in RECORDS:
        path = os.path.join(data, name)
        if not os.path.exists(path):
            continue
        try:
            with open(path, encoding="utf-8") as f:
                loaded[name] = json.load(f)
        except (ValueError, UnicodeDecodeError):
            broken.append(name)
    return loaded, broken

"""Reading the game's stored records from the endurance scripts."""
import json
import os
import zlib

# The record files of the data folder that the endurance scripts read.
RECORDS = ["PlayerData.dat", "TaskData.dat", "prefs.json"]

JOURNAL = "records.journal"
JOURNAL_HEAD = b"solitaire records journal 1\n"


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


def read_journal(data):
    """The records a whole journal in `data` holds ({file name: bytes, or None for a removal}),
    None when there is no journal, or False when it is not whole (the game keeps that one aside)."""
    path = os.path.join(data, JOURNAL)
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as f:
        text = f.read()
    if not text.startswith(JOURNAL_HEAD):
        return False
    at, out = len(JOURNAL_HEAD), {}
    while True:
        start = at
        end = text.find(b"\n", at)
        if end < 0:
            return False
        words = text[at:end].decode("utf-8", "replace").split(" ")
        at = end + 1
        if words[0] == "end":
            whole = (len(words) == 3 and words[1] == str(len(out)) and at == len(text)
                     and words[2] == f"{zlib.crc32(text[:start]):08x}")
            return out if whole else False
        name = words[1].split("/", 1)[-1] if len(words) > 1 else ""
        if words[0] == "remove" and len(words) == 2:
            out[name] = None
            continue
        if words[0] != "write" or len(words) != 4 or not words[2].isdigit():
            return False
        size = int(words[2])
        body = text[at:at + size]
        if len(body) != size or text[at + size:at + size + 1] != b"\n" or f"{zlib.crc32(body):08x}" != words[3]:
            return False
        out[name] = body
        at += size + 1


def load_records(data):
    """The parsed records as the next start reads them (a whole journal a kill left finishes its
    round first), and the names of those that do not parse (a journal that is not whole among them)."""
    loaded, broken = {}, []
    journal = read_journal(data)
    if journal is False:
        broken.append(JOURNAL)
        journal = None
    for name in RECORDS:
        path = os.path.join(data, name)
        if journal is not None and name in journal:
            body = journal[name]
        elif os.path.exists(path):
            with open(path, "rb") as f:
                body = f.read()
        else:
            body = None
        if body is None:
            continue
        try:
            loaded[name] = json.loads(body.decode("utf-8"))
        except (ValueError, UnicodeDecodeError):
            broken.append(name)
    return loaded, broken

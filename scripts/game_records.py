"""Reading the game's stored records from the endurance scripts."""
import json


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

"""The forms of the generated files. Each function that makes a file returns its path under assets/ and its text."""

import json


def compact(value):
    return json.dumps(value, ensure_ascii=False)


def one_per_line(values, indent=""):
    """Records get a line each, so that a change of one shows as one line."""
    if not isinstance(values[0], dict):
        return compact(values)
    return "[\n" + ",\n".join(f"{indent}  {compact(value)}" for value in values) + f"\n{indent}]"


def chart(name, rows):
    """Texts become the back end's text cells, and numbers its number cells."""
    return f"charts/{name}.json", one_per_line(list(rows)) + "\n"


def setting(name, **lists):
    members = (f'  "{key}": {one_per_line(list(values), "  ")}' for key, values in lists.items())
    return f"settings/{name}.json", "{\n" + ",\n".join(members) + "\n}\n"


def sheet(name, rows):
    def cell(value):
        return f"{round(value, 4):.10g}" if isinstance(value, float) else str(value)

    return f"sheets/{name}.csv", "".join(",".join(map(cell, row)) + "\n" for row in rows)


def strings(table, name, entries):
    """`entries` are (key, English, Korean)."""
    return f"strings/{table}/{name}.txt", "\n".join(f"[{key}]\nen = {en}\nko = {ko}\n" for key, en, ko in entries)


def reward_text(amounts):
    return " ".join(f"{item}/{count}" for item, count in amounts.items())


def product_text(amounts):
    return "^".join(f"{item}^{count}" for item, count in amounts.items())


def xml(path, root, elements):
    body = "".join(f"  {element}\n" for element in elements)
    return path, f"<!-- Written by tools/content/generate.py. -->\n<{root}>\n{body}</{root}>\n"

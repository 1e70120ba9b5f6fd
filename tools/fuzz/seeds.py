"""Writes the fuzz targets' first inputs, from the packed content: seeds.py CONTENT_FOLDER OUT_FOLDER"""

import base64
import gzip
import io
import json
import re
import struct
import sys
import urllib.parse
import zipfile
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
# The inputs that once found a fault, which the tests replay too.
FINDINGS = Path(__file__).resolve().parent / "findings"
RECORDS = SOURCES / "App/Common/Api/Response"


def shortened(value):
    """Small inputs are mutated to more effect."""
    if isinstance(value, list):
        return [shortened(element) for element in value[:2]]
    if isinstance(value, dict):
        return {key: shortened(member) for key, member in value.items()}
    return value


def structs_of(header):
    """Name -> (bases, [(type, field)]), read from the indentation that the formatter gives a header."""
    structs, open_at = {}, {}
    for line in header.read_text().splitlines():
        if found := re.match(r"( *)struct (\w+)(?: : (.*))?", line):
            open_at[len(found[1]) + 4] = structs[found[2]] = (re.findall(r"\w+", found[3] or ""), [])
        elif (found := re.match(r"( +)([\w:<>, ]+) (\w+)( = .*)?;", line)) and len(found[1]) in open_at:
            open_at[len(found[1])][1].append((found[2], found[3].removesuffix("_")))
    return structs


def example(type_name, structs, depth=0):
    """A value of that type with every field filled."""
    name = re.findall(r"\w+", type_name)[-1]
    value = "1" if name == "string" else True if name == "bool" else 1
    if name in structs and depth < 5:
        bases, fields = structs[name]
        value = {field: example(field_type, structs, depth + 1) for field_type, field in fields}
        for base in bases:
            value |= example(base, structs, depth + 1) if base in structs and depth < 4 else {}
    return [value] if "vector<" in type_name else {"1": value} if "map<" in type_name else value


def record_examples():
    by_header = {header: structs_of(header) for header in sorted(RECORDS.glob("*.h"))}
    anywhere = structs_of(SOURCES / "Vestra/Story/Driver/Interfaces/TicketInterfaces.h")
    for structs in by_header.values():
        anywhere |= structs
    for source in sorted(RECORDS.glob("*.cpp")):
        for record in re.findall(r"RECORD_READER\(App::Common::Api::(.*)\)", source.read_text()):
            yield record, example(record, anywhere | by_header.get(source.with_suffix(".h"), {}))


def read_all(folder, pattern):
    return [json.loads(file.read_text()) for file in sorted(folder.glob(pattern))]


def package_files(content, package, suffix):
    """From the first archive of a package, or from its folder."""
    folder = min(content.glob(f"server/packages/{package}"))
    if archives := sorted(folder.glob("*.cpk")):
        with zipfile.ZipFile(archives[0]) as archive:
            return [archive.read(name) for name in archive.namelist() if name.endswith(suffix)]
    return [file.read_bytes() for file in sorted(folder.rglob("*")) if file.as_posix().endswith(suffix)]


def character_files(content, suffix):
    return package_files(content, "*StoryChara", suffix)


def event_files(content, suffix):
    return [file for kind in ("Scenarioevent", "Partyevent", "Collectevent")
            for file in package_files(content, f"PackageTexture{kind}", suffix)]


def answer(content):
    examples = dict(record_examples())
    results = [*examples.items(), ("Manifest", read_all(content, "server/manifest.json")[0])]
    for master in read_all(content, "server/masters/*.json"):
        results += [(record, master) for record, keys in examples.items()
                    if isinstance(master, dict) and isinstance(keys, dict) and keys and keys.keys() == master.keys()]
    header = {"status": "200", "timestamp": 1775016000, "timezone_offset": 28800, "master_hash": "1"}
    return [{"header": header, "response": [{"action": name, "data": shortened(data)}]} for name, data in results]


def link(content):
    action = dict(record_examples())["ActionParameter"]
    query = urllib.parse.urlencode({"scene_name": "news", "visible": 1, "scene_params": '{"gl_id":1,"code":"a"}'})
    links = {link for page in content.glob("server/web/**/*.html") for link in re.findall(r'href="(.*?)"', page.read_text())}
    # A page's messages to the event screens, with single quotes as pages write them.
    screens = ("partyevent_mypage", "collectevent_votelp", "collectevent_vote_ranking", "archiveevent_epilogue")
    messages = [json.dumps({"scene_name": name, "scene_params": {"code": "event_1"}}).replace('"', "'") for name in screens]
    return [action, f"harbourlight://open/?{query}", "https://user@[::1]:8750/a/../b?c=%41#d", *sorted(links), *messages]


def markup(content):
    lines = [scene.get("story_text", "") for story in read_all(content, "server/stories/*_*.json") for scene in story["scenes"]]
    tags = "<size=40><color=#ff0000>%NAME%<b><i>「<ruby=ㄉㄥ>燈塔</ruby>」</i></b>\\n😀é</color></size> <color=red>%SELF%"
    return [tags, *lines[:5], *{line for line in lines if "<" in line}]


def ticket(content):
    """One ticket for each set of keys that a scene has."""
    kinds = {}
    for story in read_all(content, "server/stories/*_*.json"):
        for index, scene in enumerate(story["scenes"]):
            keys = frozenset(re.findall(r'"(\w+)":', json.dumps(scene)))
            kinds.setdefault(keys, story | {"scenes": story["scenes"][index:index + 2]})
    return [dict(record_examples())["StoryTicketMst"], *kinds.values()]


def pvr(content):
    header = character_files(content, ".pvr")[0][:52]
    return [header[:8] + struct.pack("<I", pixel_format) + header[12:24] + struct.pack("<II", 8, 8) + header[32:] + bytes(range(256))
            for pixel_format in (0, 2, 3, 22, 23, 24)]


def face(content):
    return [json.loads(atlas) for atlas in character_files(content, ".json")]


def avatar(content):
    return [json.loads(atlas) for atlas in package_files(content, "PackageTextureAvatar", ".json")[:4]]


def picture(content):
    """The smallest pictures of each kind that the packages hold."""
    files = [*package_files(content, "PackageTextureAvatar", ".png"), *event_files(content, ".jpg")]
    return sorted(files, key=len)[:3] + sorted(event_files(content, ".jpg"), key=len)[:1]


def guide(content):
    return [json.loads(document) for document in event_files(content, "guides/meta.json")]


def samples(content):
    return [*{document: json.loads(document) for document in event_files(content, "/meta.json") if b"image_count" in document}.values(),
            {"image_count": "2"}]


def purchases(content):
    purchase = {"orderId": "SANDBOX.1", "packageName": "a", "productId": "gem", "purchaseTime": 1775016000000,
                "purchaseState": 0, "developerPayload": "token", "purchaseToken": "t1"}
    payload = {"json": json.dumps(purchase), "signature": "00"}
    receipt = {"Store": "GooglePlay", "TransactionID": "t1", "Payload": json.dumps(payload)}
    pending = [{"productId": "gem", "transactionId": "t1", "receipt": json.dumps(receipt)},
               {"productId": "pass", "transactionId": "t2", "receipt": json.dumps(receipt | {"Store": "AppleAppStore"})}]
    return [{"pending": pending}, receipt]


def strings(content):
    heading, *rows = (content / "resources/stringsdata.csv").read_text().splitlines()
    rows = [row for row in rows if re.search(r'[{%"]', row)] + ['A,"%B%{0:N0}{1,8}{2:0.00}{0:D3}{{"', "B,%A%"]
    return ["\n".join([heading, *rows[start:start + 4]]) for start in range(0, len(rows), 4)]


def preferences(content):
    identity = re.search(r'PreferenceKey\[\] = "(\w+)"', (SOURCES / "Vestra/User/UserIdentifier.cpp").read_text())[1]
    return [f"int a 1\nfloat b 0.5\ntext c %E5%B0%8F\ntext {identity} {'A' * 64}\n",
            r"a : 1 : System.Int32 ; b\:\; : \\ : System.String ; c : True : System.Boolean ; d : 0.5 : System.Single ; e : 1 : System.Int64",
            base64.b64encode(bytes(24))]


def cache(content):
    entry = base64.b64encode(b"entry") + b":" + base64.b64encode(gzip.compress(b'{"chara_mst_list":[]}')) + b"\n"
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as files:
        files.writestr("/stored", "a")
        files.writestr("face.json", character_files(content, ".json")[0], zipfile.ZIP_DEFLATED)
    stamps = "tenk_time : 1775016000 : System.Int64 ; chara/msttenk_time : -9000000000000000000 : System.Int64"
    return [entry, archive.getvalue(), stamps]


def as_bytes(seed):
    text = json.dumps(seed, ensure_ascii=False, separators=(",", ":")) if isinstance(seed, dict) else seed
    return text.encode() if isinstance(text, str) else text


if __name__ == "__main__":
    for target in (answer, link, markup, ticket, pvr, face, strings, preferences, cache, avatar, picture, guide, samples,
                   purchases):
        folder = Path(sys.argv[2]) / target.__name__
        folder.mkdir(parents=True, exist_ok=True)
        for number, seed in enumerate(target(Path(sys.argv[1]))):
            (folder / f"seed-{number}").write_bytes(as_bytes(seed))
        for finding in sorted((FINDINGS / target.__name__).glob("*")):
            (folder / f"finding-{finding.name}").write_bytes(finding.read_bytes())

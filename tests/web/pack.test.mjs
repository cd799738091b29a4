// The pack step (shell/web/pack.mjs) run twice on the same assets, each into an empty folder
// with an empty encoding cache: both runs succeed and every served file is byte for byte the
// same, so the build's digest names the commit, not the run. The assets include two
// byte-identical pictures (two cases' scan panels), which once raced for one cache file, and
// sounds of both kinds, whose Opus stream serial was once random.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { root } from "./harness.mjs";

const run = promisify(execFile);
const assets = process.env.SLEUTH_ASSETS || [join(root, "build-test/assets"), join(root, "build/assets")].find((d) => existsSync(join(d, "BGM.wav")));
const font = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const tools = ["cwebp", "opusenc", "lame"].every((tool) => ["/usr/bin", "/usr/local/bin"].some((d) => existsSync(join(d, tool))));
const skip = !assets ? "no native assets (build-test/assets or build/assets)" : !existsSync(font) ? "no Liberation Sans"
  : !tools ? "no encoders (scripts/deps web)" : false;

// bg.png and play.png for the title, the two identical panels, a WAV and an MP3 source, a plist.
const fixture = ["bg.png", "title.png", "play.png", "level-2-evidence-scan-panel.png", "level-5-evidence-scan-panel.png",
  "Button Tap.wav", "Correct_tap.mp3", "right.plist"];

async function pack(into) {
  const source = join(into, "assets-in"), site = join(into, "site");
  mkdirSync(source, { recursive: true });
  mkdirSync(site, { recursive: true });
  for (const name of fixture) copyFileSync(join(assets, name), join(source, name));
  // The page's own files (index.html, its scripts, page.css, ...), as the build copies them.
  for (const file of readdirSync(join(root, "shell/web")).filter((name) => /\.(html|js|css|webmanifest)$/.test(name))) {
    copyFileSync(join(root, "shell/web", file), join(site, file));
  }
  // The program is not the pack step's: any bytes stand for it.
  for (const file of ["sleuth.js", "sleuth.wasm"]) writeFileSync(join(site, file), file);
  // The screens' list as scripts/web makes it: the title's files, then the later screens'.
  const list = join(into, "screen-files.txt");
  writeFileSync(list, "bg.png\ntitle.png\nplay.png\n" + readFileSync(join(root, "shell/web/screen-files.txt"), "utf8"));
  // The jobs limited to two, as a script passes its limit.
  await run("node", [join(root, "shell/web/pack.mjs"), source, font, site, list,
    join(assets, "..", "icons")], { env: { ...process.env, SLEUTH_JOBS: "2" } });
  return JSON.parse(readFileSync(join(site, "build.json"), "utf8"));
}

test("two packs of the same assets into empty folders are byte-identical", { skip, timeout: 600000 }, async () => {
  const folder = mkdtempSync(join(tmpdir(), "sleuth-pack-"));
  try {
    const [first, second] = await Promise.all([pack(join(folder, "a")), pack(join(folder, "b"))]);
    assert.deepEqual(second.hashes, first.hashes);
    assert.equal(second.build, first.build);
    // The two panels are served as two files of the same bytes.
    assert.equal(first.hashes["assets/level-2-evidence-scan-panel.webp"], first.hashes["assets/level-5-evidence-scan-panel.webp"]);
    assert.ok(first.hashes["assets/Button Tap.opus"] && first.hashes["assets/Correct_tap.opus"], "both sounds are packed");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

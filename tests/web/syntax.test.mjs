// Every JavaScript file of the tree parses: the page's own scripts, the program's emscripten
// libraries (engine/backends/web/js, shell/web/js), the build's and the tests' modules. Many of
// them run only in a browser or inside the program's link, where a slip would show late;
// `node --check` reads each as node would (a .js file as a script, a .mjs one as a module)
// without running it. Build folders and installed packages are not the tree's.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { join, relative } from "node:path";
import { root } from "./harness.mjs";

const notOurs = (path) => /(^|\/)(node_modules|\.git)$/.test(path) || /^(build[^/]*|debian\/(sleuth|\.debhelper|tmp))$/.test(path);

function javaScriptFiles(folder, found = []) {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    const name = relative(root, path);
    if (entry.isDirectory() && !notOurs(name)) javaScriptFiles(path, found);
    else if (entry.isFile() && /\.(js|mjs)$/.test(entry.name)) found.push(name);
  }
  return found;
}

test("every .js and .mjs file of the tree parses (node --check)", () => {
  const files = javaScriptFiles(root).sort();
  // The page's scripts and the program's libraries are among them (the walk reached them).
  for (const wanted of ["shell/web/loader.js", "shell/web/service-worker.js", "engine/backends/web/js/audio.js"]) {
    assert.ok(files.includes(wanted), `${wanted} is checked`);
  }
  const broken = files.map((file) => [file, spawnSync(process.execPath, ["--check", join(root, file)], { encoding: "utf8" })])
    .filter(([, run]) => run.status !== 0)
    .map(([file, run]) => `${file}: ${(run.stderr || String(run.error)).trim()}`);
  assert.deepEqual(broken, []);
});

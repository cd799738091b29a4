// The browser build in Firefox (Debian's firefox-esr, through puppeteer-core over WebDriver
// BiDi, drawing on a virtual display): real touches to a find, the store across a reload, a
// script's trace and pictures against the desktop program's.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  centreOf, desktopProgram, nodeNamed, pictureDifference, root, runScript, sceneName, screenshot, site, siteIsBuilt,
  startFirefox, tapNode, until, waitFor,
} from "./harness.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
const noDesktop = desktopProgram() ? false : "no desktop program built";
let firefox;

before(async () => { if (!skip) firefox = await startFirefox(); });
after(async () => { if (firefox) await firefox.stop(); });

test("Firefox: real touches play title, case selection and case 1, and finding an object scores 10", { skip }, async () => {
  const context = await firefox.context();
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (message) => { if (/missing|does not decode|not written/.test(message.text())) problems.push(message.text()); });
  await page.goto(firefox.address);
  await waitFor(page, () => window.sleuth.complete, "every file in", 60000);
  await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "the case selection");
  let tree = await tapNode(page, "LevelScene", "casePictures1", (t) => sceneName(t) === "LevelScene1", "case 1");
  assert.equal(tree.state.score, 0);
  // The objects take touches once the case has faded in.
  await new Promise((resolve) => setTimeout(resolve, 1600));
  const at = await centreOf(page, nodeNamed(tree, "object1"));
  await page.touchscreen.tap(at.x, at.y);
  tree = await until(page, (t) => t.state.score === 10, "the score after one find", 10000);
  assert.notEqual(tree.state.objectState1, 0, "object 1 is marked found");
  assert.deepEqual(problems, []);
  await context.close();
});

test("Firefox: a case solved by a script unlocks case 2, and the unlock survives a reload", { skip }, async () => {
  const context = await firefox.context();
  const page = await context.newPage();
  const solved = await runScript(page, firefox.address, "solve-case-1.txt");
  assert.equal(solved.status, 0, solved.error);
  assert.match(await page.evaluate(() => localStorage.getItem("sleuth.store")), /^Level_Completed2=1$/m);
  const reloaded = await runScript(page, firefox.address, "case-selection.txt");
  const tree = reloaded.lines.find((l) => l.ev === "tree");
  assert.equal(sceneName(tree), "LevelScene");
  assert.equal(tree.state.caseUnlocked2, 1, "case 2 is open after the reload");
  await context.close();
});

test("Firefox: the trace is the desktop runner's, line for line", { skip: skip || noDesktop }, async () => {
  const context = await firefox.context();
  const web = await runScript(await context.newPage(), firefox.address, "solve-case-1.txt");
  assert.equal(web.status, 0, web.error);
  const lines = execFileSync(desktopProgram(), ["--headless", "--script", join(root, "tests/web/scripts/solve-case-1.txt"), "--trace", "-"],
    { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim().split("\n");
  // The desktop's sound device adds notes of its own; every other line is the game's.
  const game = (all) => all.filter((line) => !/"ev": "log", "text": "sound \\"/.test(line));
  const ours = game(web.trace), theirs = game(lines);
  assert.deepEqual(ours.map((line, i) => [i, line, theirs[i]]).filter(([, a, b]) => a !== b).slice(0, 1), []);
  assert.equal(ours.length, theirs.length);
  await context.close();
});

test("Firefox: the title and case 1 look as they do on the desktop", { skip: skip || noDesktop }, async () => {
  const folder = mkdtempSync(join(tmpdir(), "sleuth-firefox-"));
  try {
    const script = readFileSync(join(root, "tests/web/scripts/pictures.txt"), "utf8")
      .replace(/screenshot (\S+)/g, (line, file) => `screenshot ${join(folder, file)}`);
    execFileSync(desktopProgram(), ["--headless", "--script", "-"], { input: script, stdio: ["pipe", "ignore", "ignore"] });
    const context = await firefox.context();
    const page = await context.newPage();
    const run = await runScript(page, firefox.address, "pictures.txt");
    assert.equal(run.status, 0, run.error);
    for (const file of ["title.png", "case-1.png"]) {
      const difference = await pictureDifference(page, await screenshot(page, file), readFileSync(join(folder, file)));
      assert.equal(difference.size, undefined, `${file}: sizes differ ${difference.size}`);
      console.log(`Firefox ${file}: mean difference ${difference.mean.toFixed(3)}, far off ${(difference.farShare * 100).toFixed(3)}%`);
      assert.ok(difference.mean < 1, `${file}: mean channel difference ${difference.mean.toFixed(3)}`);
      assert.ok(difference.farShare < 0.003, `${file}: ${(difference.farShare * 100).toFixed(2)}% of 8 x 8 blocks far off`);
    }
    await context.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

// The checks every browser the page supports goes through, written once: web.test.mjs
// (Chromium), firefox.test.mjs and webkit.test.mjs run this table, each in its own browser. A check names
// the browsers it runs in where one cannot do it (Firefox's driver has no offline switch, and
// its checks are the ones that tell its engine's faults).
import { test, before, after, describe } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import {
  atRest, browserFrames, caseCount, centreOf, everyCaseOpen, desktopScreenshots, desktopTrace, drawsSoFar, gameLines, noSite, openCaseSelection, openEveryCase, pageErrors,
  pictureDifference, root, runScript, runScriptAt, sceneName, screenshot, settled, start, tapAt, tapNode, until,
  waitFor, nodeNamed, walkCases,
} from "./harness.mjs";

const all = ["chromium", "firefox", "webkit"];
const replays = join(root, "tests", "replays");
const scriptText = (name) => readFileSync(join(root, "tests", "web", "scripts", name), "utf8");

// The first trace line where two traces differ (none: []), and their lengths.
function sameTrace(ours, theirs, what) {
  assert.deepEqual(ours.map((line, i) => [i, line, theirs[i]]).filter(([, a, b]) => a !== b).slice(0, 1), [], what);
  assert.equal(ours.length, theirs.length, what);
}

// From the title to case 1 with real touches, as a player's fingers would go; case 1's dump
// once its objects take touches.
async function playIntoCaseOne(page, address) {
  await page.goto(address);
  await waitFor(page, () => window.sleuth && window.sleuth.complete, "every file in", 60000);
  await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "the case selection");
  await tapNode(page, "LevelScene", "casePictures1", (t) => sceneName(t) === "LevelScene1", "case 1");
  return settled(page, "LevelScene1", "homeItem");
}

// The frames drawn in the next second (60 of the browser's frames) after a whole second at rest.
async function drawsInASecondAtRest(page, what) {
  const last = await atRest(page, what);
  await browserFrames(page, 60);
  return (await drawsSoFar(page)) - last;
}

export const checks = [
  {
    name: "real touches (WebKit: the mouse) play title, case selection and case 1, and finding an object scores 10",
    browsers: all,
    async run(b) {
      const context = await b.context();
      const page = await context.newPage();
      const seen = [];
      page.on("pageerror", (error) => seen.push(String(error)));
      page.on("console", (message) => { if (/missing|does not decode|not written/.test(message.text())) seen.push(message.text()); });
      let tree = await playIntoCaseOne(page, b.address);
      assert.equal(tree.state.score, 0);
      await tapAt(page, await centreOf(page, nodeNamed(tree, "object1")));
      tree = await until(page, (t) => t.state.score === 10, "the score after one find", 10000);
      assert.notEqual(tree.state.objectState1, 0, "object 1 is marked found");
      assert.deepEqual(await pageErrors(page, seen), []);
      await context.close();
    },
  },
  {
    name: "a case solved by a script unlocks case 2, and the unlock survives a reload; another profile starts locked",
    browsers: all,
    async run(b) {
      const context = await b.context();
      const page = await context.newPage();
      const solved = await runScript(page, b.address, "solve-case-1.txt");
      assert.equal(solved.status, 0, solved.error);
      assert.match(solved.title, /script ended \(0\)/);
      const stores = solved.lines.filter((l) => l.ev === "store").map((l) => l.op === "set" ? `${l.key}=${l.value}` : l.op);
      assert.deepEqual(stores.slice(-2), ["Level_Completed2=1", "flush"]);
      assert.match(await page.evaluate(() => localStorage.getItem("sleuth.store")), /^Level_Completed2=1$/m);
      const reloaded = await runScript(page, b.address, "case-selection.txt");
      const tree = reloaded.lines.find((l) => l.ev === "tree");
      assert.equal(sceneName(tree), "LevelScene");
      assert.equal(tree.state.caseUnlocked2, 1, "case 2 is open after the reload");
      assert.equal(tree.state.caseUnlocked3, 0);
      await context.close();

      const other = await b.context();
      const fresh = await runScript(await other.newPage(), b.address, "case-selection.txt");
      assert.equal(fresh.lines.find((l) => l.ev === "tree").state.caseUnlocked2, 0, "a fresh visitor has case 2 locked");
      await other.close();
    },
  },
  {
    name: "a script's trace is the desktop runner's, line for line, and a bad script line is refused",
    browsers: all,
    async run(b) {
      const theirs = gameLines(desktopTrace(scriptText("solve-case-1.txt")));
      const context = await b.context();
      const page = await context.newPage();
      const web = await runScript(page, b.address, "solve-case-1.txt");
      assert.equal(web.status, 0, web.error);
      sameTrace(gameLines(web.trace), theirs, "solve-case-1.txt");
      const bad = await runScript(page, b.address, "bad-line.txt");
      assert.equal(bad.status, 2);
      assert.match(bad.error, /script line 2: unknown command "jump"/);
      assert.deepEqual(bad.trace, []);
      await context.close();
    },
  },
  {
    name: "the recordings of tests/replays (windows' and pages') replay to the traces stored beside them",
    browsers: ["chromium", "webkit"],
    async run(b) {
      const names = readdirSync(replays).filter((file) => file.endsWith(".txt")).map((file) => file.slice(0, -4));
      assert.ok(names.length >= 3, names.join(" "));
      const context = await b.context();
      const page = await context.newPage();
      for (const name of names) {
        const stored = readFileSync(join(replays, `${name}.trace.jsonl`), "utf8").split("\n").filter((line) => line !== "");
        const replayed = await runScriptAt(page, `${b.address}?script=replays/${encodeURIComponent(name)}.txt&any-version`);
        assert.equal(replayed.status, 0, `${name}: ${replayed.error}`);
        sameTrace(replayed.trace, stored, name);
      }
      await context.close();
    },
  },
  {
    name: "the title and case 1 look as they do on the desktop",
    browsers: all,
    async run(b) {
      const desktop = desktopScreenshots("pictures.txt");
      const context = await b.context();
      const page = await context.newPage();
      const run = await runScript(page, b.address, "pictures.txt");
      assert.equal(run.status, 0, run.error);
      for (const file of ["title.png", "case-1.png"]) {
        const difference = await pictureDifference(page, await screenshot(page, file), desktop[file]);
        assert.equal(difference.size, undefined, `${file}: sizes differ ${difference.size}`);
        console.log(`${b.name} ${file}: mean difference ${difference.mean.toFixed(3)}, far off ${(difference.farShare * 100).toFixed(3)}%`);
        // Measured in Chromium: the title 0.18 and 0.04 %, case 1 0.27 and 0.01 %. Upright
        // pictures land pixel for pixel on both; what remains is scaled sprites (the pulsing
        // play button, the thumbnails' frames), which the two renderers sample a little
        // differently, and text (the desktop's is hinted, ours is not). A missing sprite or the
        // whole picture a pixel off (the desktop once drew its pictures so: 1.3 and 3.1) goes
        // past both.
        assert.ok(difference.mean < 1, `${file}: mean channel difference ${difference.mean.toFixed(3)}`);
        assert.ok(difference.farShare < 0.003, `${file}: ${(difference.farShare * 100).toFixed(2)}% of 8 x 8 blocks far off`);
      }
      await context.close();
    },
  },
  {
    name: "after the first visit the game starts offline",
    browsers: ["chromium", "webkit"],
    async run(b) {
      // Chromium's own offline mode; elsewhere the server stops answering (its own, so that
      // the checks beside this one keep theirs).
      const own = b.name === "chromium" ? null : await b.startAnother();
      const browser = own || b;
      try {
        const context = await browser.context();
        const page = await context.newPage();
        await page.goto(browser.address);
        await waitFor(page, () => window.sleuth && window.sleuth.complete, "every file in", 60000);
        // The service worker keeps every file of the build before it takes over.
        await waitFor(page, async () => (await navigator.serviceWorker.ready).active.state === "activated", "the worker active", 60000);
        if (own) own.server.unreachable = true;
        else await context.setOffline(true);
        await page.reload();
        await waitFor(page, () => window.sleuth && window.sleuth.complete, "every file in, offline", 30000);
        if (!own) assert.equal(await page.evaluate(() => navigator.onLine), false);
        await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "the case selection offline");
        assert.equal(await page.evaluate(() => document.getElementById("message").hidden), true, "no message");
        await context.close();
      } finally {
        if (own) await own.stop();
      }
    },
  },
  {
    name: "sound starts on the first touch, and the music and the effects reach Web Audio",
    browsers: ["chromium", "webkit"],
    async run(b) {
      // The browser's own rule: no sound before a gesture (Chromium is told so; MiniBrowser
      // has it).
      const own = b.name === "chromium" ? await start({ soundNeedsGesture: true }) : null;
      const browser = own || b;
      try {
        const context = await browser.context();
        const page = await context.newPage();
        await page.goto(browser.address);
        await waitFor(page, () => window.sleuth && window.sleuth.complete, "every file in", 60000);
        const tree = await settled(page, "HelloWorld", "playButton");
        const before = await page.evaluate(() => window.sleuth.sound());
        // The context is made ahead, suspended until the first touch, and the title's music
        // waits for it. Chromium counts its driver's calls into the page as a gesture, so
        // there the context may run at once.
        if (b.name === "chromium" && before.context === "running") {
          assert.ok(before.started.music <= 1, "the title's music, once");
        } else {
          assert.equal(before.context, "suspended");
          assert.equal(before.musicState, "waiting");
          assert.deepEqual(before.started, { music: 0, effects: 0 }, "nothing sounds before a touch");
        }
        await tapAt(page, await centreOf(page, nodeNamed(tree, "playButton")));
        await waitFor(page, () => {
          const sound = window.sleuth.sound();
          return sound.context === "running" && sound.started.music > 0 && sound.started.effects > 0;
        }, "the music and the tap's effect", 10000);
        // One tap brings several events that each may resume the context: one track still
        // sounds, once the case selection is in (its entrance plays no other music).
        await until(page, (t) => sceneName(t) === "LevelScene" && t.accepts, "the case selection");
        const after = await page.evaluate(() => window.sleuth.sound());
        assert.equal(after.musicState, "playing");
        assert.ok(after.music, "a music file is named");
        assert.equal(after.started.music, 1, "the music started once");
        // The play button's tap sounds, though the context was still resuming when it came.
        assert.ok(after.started.effects >= 1);
        await context.close();
      } finally {
        if (own) await own.stop();
      }
    },
  },
  {
    name: "at rest on the case selection and on a paused case the page draws nothing, and a tap draws at once",
    browsers: ["chromium", "webkit"],
    async run(b) {
      const context = await b.context();
      const page = await context.newPage();
      await openCaseSelection(page, b.address);
      assert.equal(await drawsInASecondAtRest(page, "the case selection"), 0, "draws in a second at rest on the case selection");
      await tapNode(page, "LevelScene", "casePictures1", (t) => sceneName(t) === "LevelScene1", "case 1");
      await tapNode(page, "LevelScene1", "settingsItem", (t) => nodeNamed(t, "pauseItem").enabled, "the column unfolded");
      await tapNode(page, "LevelScene1", "pauseItem", (t) => t.state.paused === true, "the pause popup");
      assert.equal(await drawsInASecondAtRest(page, "the paused case"), 0, "draws in a second on a paused case");
      const before = await drawsSoFar(page);
      await tapNode(page, "LevelScene1", "popupItem1", (t) => t.state.paused === false, "the case resumed");
      assert.ok(await drawsSoFar(page) > before, "the tap on Continue was drawn");
      await context.close();
    },
  },
  {
    name: "the textures of ten cases played one after another stay within 1.3 times those of case 1",
    browsers: ["chromium", "webkit"],
    async run(b) {
      const context = await b.context();
      // Every case open, as after a player solved them all.
      if (context.addInitScript) await openEveryCase(context);
      const page = await context.newPage();
      if (!context.addInitScript) {
        await page.goto(`${b.address}manifest.webmanifest`);
        await page.evaluate((text) => localStorage.setItem("sleuth.store", text), everyCaseOpen());
      }
      await openCaseSelection(page, b.address);
      const peaks = [];
      await walkCases(page, caseCount, async () => peaks.push((await page.evaluate(() => window.sleuth.textureBytes())).peak));
      const ratio = peaks[peaks.length - 1] / peaks[0];
      const mb = (bytes) => (bytes / 1e6).toFixed(1);
      assert.ok(ratio <= 1.3, `peak texture bytes: ${peaks.map(mb).join(", ")} MB after each case (${ratio.toFixed(2)} x case 1's)`);
      await context.close();
    },
  },
];

// The table in one browser: `open()` starts it (a harness of harness.mjs), `label` names it in
// the tests' names. The checks run side by side, `concurrency` at a time, each in contexts of
// its own; `more(b)` adds the browser's own tests, given the started browser.
export function runChecks({ name, label, open, concurrency = 3, more = null }) {
  const handle = { name };
  describe(label, { concurrency }, () => {
    before(async () => {
      if (noSite) return;
      // startAnother: a second of the same browser, with its own server and display.
      Object.assign(handle, await open(), { name, startAnother: open });
    });
    after(async () => { if (handle.stop) await handle.stop(); });
    for (const check of checks.filter((c) => c.browsers.includes(name))) {
      test(`${label}: ${check.name}`, { skip: noSite }, () => check.run(handle));
    }
    if (more) more(handle);
  });
}


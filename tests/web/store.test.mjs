// The store in the page: damaged items read as the desktop reads a damaged file (one table,
// tests/data/malformed-stores.txt) and kept aside before the first write, once and never over
// the only copy of progress; tabs of one origin that lose neither's progress; refused storage.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { nodeNamed, runScript, sceneName, settled, site, siteIsBuilt, start, tapNode, waitFor } from "./harness.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
let harness;

before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

const item = "sleuth.store";
const format = (values) => Object.keys(values).sort().map((key) => `${key}=${values[key]}\n`).join("");
const storeLogs = (run) => (run.lines || run).filter((l) => l.ev === "log" && /localStorage sleuth\.store/.test(l.text)).map((l) => l.text);

// Opens a file of the site (so that the origin's storage can be set before the game starts),
// gives the storage `items`, then runs the script that goes to the case selection.
async function caseSelectionWith(page, items) {
  await page.goto(harness.address + "manifest.webmanifest");
  await page.evaluate((all) => {
    localStorage.clear();
    for (const [name, text] of Object.entries(all)) localStorage.setItem(name, text);
  }, items);
  const run = await runScript(page, harness.address, "case-selection.txt");
  assert.equal(run.status, 0, run.error);
  return run;
}

// The table of malformed store texts that the desktop's tests read too (its header says how
// a case is written), as the item's characters.
function unescaped(text) {
  return text.replace(/\\(u[0-9a-fA-F]{4}|x[0-9a-fA-F]{2}|.)/g, (all, what) => {
    if (what.length > 1) return String.fromCharCode(parseInt(what.slice(1), 16));
    return { n: "\n", r: "\r", t: "\t", 0: "\0", "\\": "\\" }[what];
  });
}
function malformedStores() {
  const blocks = readFileSync(new URL("../data/malformed-stores.txt", import.meta.url), "utf8").split(/\n\n+/);
  const cases = [];
  for (const block of blocks) {
    const fields = {};
    for (const line of block.split("\n")) {
      if (!line || line.startsWith("#")) continue;
      const colon = line.indexOf(":");
      fields[line.slice(0, colon)] = line.slice(colon + 1).replace(/^ /, "");
    }
    if (!("case" in fields)) continue;
    const values = {};
    for (const pair of (fields.values || "").split(" ").filter(Boolean)) {
      const equals = pair.lastIndexOf("=");
      values[unescaped(pair.slice(0, equals))] = Number(pair.slice(equals + 1));
    }
    const messages = Number(fields.messages);
    cases.push({
      name: fields.case,
      text: unescaped((fields.text || "") + (fields.repeated || "").repeat(Number(fields.times || 0)) + (fields.after || "")),
      values, messages, mentioned: fields.mentioned || "",
      lines: (fields.lines || "").split(" ").filter(Boolean).map(Number),
      keptAside: messages > 0 && fields.kept !== "no",
    });
  }
  return cases;
}

// Runs `check` for each of `rows`, a few at a time, each in a context of its own (an origin's
// storage of its own): the rows' page loads overlap.
async function eachInItsOwnContext(rows, check, atOnce = 6) {
  const queue = [...rows];
  const failures = [];
  await Promise.all(Array.from({ length: atOnce }, async () => {
    while (queue.length) {
      const row = queue.shift();
      const context = await harness.context();
      try {
        await check(await context.newPage(), row);
      } catch (error) {
        failures.push(error);
      } finally {
        await context.close();
      }
    }
  }));
  if (failures.length) throw failures[0];
}

// The trace as it is now: a write under the page's Web Lock may end after the script.
const traceNow = async (page) => (await page.evaluate(() => window.sleuth.trace)).map((line) => JSON.parse(line));
const itemBecomes = (page, text) => page.waitForFunction((t) => localStorage.getItem("sleuth.store") === t, text, { timeout: 30000 });
const storage = (page) => page.evaluate(() => ({ ...localStorage }));
const copiesIn = (all) => Object.keys(all).filter((name) => name.startsWith(`${item}.bad`)).sort();

test("a damaged item reads as the desktop reads the file, is kept aside before the first write, and the page says so once", { skip }, async () => {
  await eachInItsOwnContext(malformedStores(), async (page, damaged) => {
    const what = damaged.name;
    const run = await caseSelectionWith(page, { [item]: damaged.text });
    const logs = storeLogs(run);
    const atStart = logs.filter((line) => !/is kept as | not written: /.test(line));
    assert.equal(atStart.length, damaged.messages, `${what}: ${atStart.join(" | ")}`);
    if (damaged.messages) assert.match(atStart.at(-1), new RegExp(damaged.mentioned.replace(/[()]/g, "\\$&")), what);
    assert.deepEqual(atStart.slice(0, -1).map((line) => Number(/^localStorage sleuth\.store:(\d+):/.exec(line)?.[1])),
      damaged.lines, `${what}: the bad lines described`);
    for (const line of logs) assert.ok(line.length < 300, `${what}: a bad line is echoed whole: ${line.slice(0, 80)}`);

    const tree = run.lines.find((l) => l.ev === "tree");
    for (let k = 2; k <= 5; ++k) assert.equal(tree.state[`caseUnlocked${k}`], damaged.values[`Level_Completed${k}`] || 0, `${what}: case ${k}`);

    // The case selection stored case 1 as open: a write, unless the item said so already.
    const written = damaged.values.Level_Completed1 ? null : format({ ...damaged.values, Level_Completed1: 1 });
    // Under the page's Web Lock the write may end after the script.
    if (written !== null && damaged.keptAside) await itemBecomes(page, written);
    if (damaged.messages > 0 && !damaged.keptAside) {
      await page.waitForFunction(() => /does not let the game save/.test(document.getElementById("notice").textContent));
    }
    logs.splice(0, logs.length, ...storeLogs(await traceNow(page)));
    const after = await storage(page);
    const notice = await page.evaluate(() => document.getElementById("notice").textContent);
    if (damaged.messages > 0 && !damaged.keptAside) {
      // No room for a copy: the item, the only copy of the progress, stays as it was, and the
      // page says that this run's progress is not saved.
      assert.equal(after[item], damaged.text, `${what}: the item was moved away or replaced`);
      assert.deepEqual(Object.keys(after), [item], what);
      assert.match(logs.at(-1), /not written: keeping the text as it was aside: the browser's storage has no room/, what);
      assert.match(notice, /does not let the game save/, what);
      return;
    }
    assert.equal(after[item], written === null ? damaged.text : written, `${what}: the item after the write`);
    assert.deepEqual(Object.keys(after).sort(), damaged.keptAside ? [item, `${item}.bad`] : [item], what);
    if (damaged.keptAside) {
      assert.ok(after[`${item}.bad`] === damaged.text, `${what}: the text kept aside is the original`);
      assert.match(logs.at(-1), /is kept as localStorage sleuth\.store\.bad$/, what);
      assert.equal(notice.match(/could not be read/g)?.length, 1, `${what}: ${notice}`);
      assert.match(notice, /sleuth\.store\.bad/);
    }

    // What was written reads back clean, and nothing more is kept aside: another tab writes
    // the item anew, and the game's tab reads it as it comes, with the reader of its start.
    const before = (await traceNow(page)).length;
    await page.evaluate(() => { window.storeEventsSeen = 0; addEventListener("storage", () => ++window.storeEventsSeen); });
    const other = await page.context().newPage();
    await other.goto(harness.address + "manifest.webmanifest");
    const rewritten = await other.evaluate(() => {
      const text = localStorage.getItem("sleuth.store");
      localStorage.setItem("sleuth.store", "");
      localStorage.setItem("sleuth.store", text);
      return text;
    });
    // The game's tab may lay its keys again on the emptied item before the text comes back
    // (then the second write changes nothing and sends no event): it has read the item anew
    // once an event came and the item holds the text.
    await page.waitForFunction((text) => window.storeEventsSeen >= 1 && localStorage.getItem("sleuth.store") === text, rewritten);
    assert.deepEqual(storeLogs((await traceNow(page)).slice(before)), [], `${what}: the written item does not read back clean`);
    assert.deepEqual(Object.keys(await storage(page)).sort(), damaged.keptAside ? [item, `${item}.bad`] : [item]);
  });
});

// Copies are made once for each text (its bytes, not its size), never replace an older copy,
// and at most three are kept: then a damaged item is written over without one, and said.
test("a damaged item is kept aside once for each text, never over an older copy, and three copies at most", { skip }, async () => {
  const big = (c) => "Level_Completed2=1\n" + c.repeat(1100000);
  const rows = [
    { name: "a later damaged text beside an older copy", items: { [item]: "Level_Completed3=1\nnot a line\n", [`${item}.bad`]: "Level_Completed2=1\n\0\n" },
      copies: ["Level_Completed2=1\n\0\n", "Level_Completed3=1\nnot a line\n"], values: { Level_Completed3: 1 } },
    { name: "the same damaged text as a copy kept before", items: { [item]: "Level_Completed3=1\nnot a line\n", [`${item}.bad`]: "Level_Completed3=1\nnot a line\n" },
      copies: ["Level_Completed3=1\nnot a line\n"], values: { Level_Completed3: 1 } },
    { name: "an oversized text of the size of the one kept before", items: { [item]: big("$"), [`${item}.bad`]: big("#") },
      copies: [big("#"), big("$")], values: {} },
    { name: "three copies kept already", items: { [item]: "Level_Completed3=1\nfour\n", [`${item}.bad`]: "one\n",
      [`${item}.bad-20250101-000000`]: "two\n", [`${item}.bad-20250101-000000-2`]: "three\n" },
      copies: ["one\n", "two\n", "three\n"], values: { Level_Completed3: 1 }, said: /is not kept: 3 copies are kept already/ },
  ];
  await eachInItsOwnContext(rows, async (page, row) => {
    await caseSelectionWith(page, row.items);
    const written = format({ ...row.values, Level_Completed1: 1 });
    await itemBecomes(page, written);
    const logs = storeLogs(await traceNow(page));
    const all = await storage(page);
    const kept = copiesIn(all);
    assert.equal(kept.length, row.copies.length, `${row.name}: ${kept.join(" ")}`);
    for (const [name, text] of Object.entries(row.items)) if (name !== item) assert.equal(all[name], text, `${row.name}: ${name} was replaced`);
    assert.deepEqual(kept.map((name) => all[name]).sort(), [...row.copies].sort(), row.name);
    for (const name of kept) assert.match(name, /^sleuth\.store\.bad(-\d{8}-\d{6}(-\d+)?)?$/, row.name);
    if (row.said) assert.ok(logs.some((line) => row.said.test(line)), `${row.name}: ${logs.join(" | ")}`);
  }, 2);
});

// Two tabs write at about the same moment: tab B's write crosses tab A's (B read the item
// before A's write reached it) and holds none of A's keys. A reads the item back and lays its
// keys over it again, with the page's Web Locks and without them (plain HTTP away from the
// player's machine has none), with the other tab's `storage` events and without them.
test("tabs whose writes cross lose no key, with and without Web Locks and storage events", { skip }, async () => {
  const rows = [];
  for (const locks of [true, false]) for (const hears of [true, false]) rows.push({ locks, hears });
  await eachInItsOwnContext(rows, async (player, { locks, hears }) => {
    const what = `${locks ? "with" : "without"} Web Locks, ${hears ? "with" : "without"} storage events`;
    if (!locks) await player.addInitScript(() => Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }));
    if (locks) {
      await player.addInitScript(() => {
        const request = LockManager.prototype.request;
        window.storeLocksAsked = 0;
        LockManager.prototype.request = function (name, ...rest) {
          if (name === "sleuth.store") ++window.storeLocksAsked;
          return request.call(this, name, ...rest);
        };
      });
    }
    if (!hears) await player.addInitScript(() => window.addEventListener("storage", (event) => event.stopImmediatePropagation(), true));
    await player.goto(harness.address);
    await player.waitForFunction(() => window.sleuth.complete);
    await settled(player, "HelloWorld", "playButton");
    assert.equal(await player.evaluate(() => !!navigator.locks), locks, what);

    // Tab B writes over A's first write the moment it sees it.
    const other = await player.context().newPage();
    await other.goto(harness.address + "manifest.webmanifest");
    const crossed = other.evaluate(() => new Promise((resolve) => {
      const look = setInterval(() => {
        if (!/Level_Completed1=1/.test(localStorage.getItem("sleuth.store") || "")) return;
        clearInterval(look);
        localStorage.setItem("sleuth.store", "get_Hints=2\n");
        resolve();
      }, 1);
    }));
    await tapNode(player, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", `${what}: the case selection`);
    await crossed;
    await waitFor(other, () => localStorage.getItem("sleuth.store") === "Level_Completed1=1\nget_Hints=2\n",
      `${what}: both tabs' keys in the item`, 30000);
    if (locks) assert.ok(await player.evaluate(() => window.storeLocksAsked) >= 2, `${what}: the writes were not made under the lock`);
  });
});

// Player tab B is open at the title while tab A, a script, solves case 1 (case 2 opens). B then
// plays on: its case selection shows case 2 open, and its own write (a hint taken in case 1)
// keeps A's. With B deaf to the other tab's `storage` events, only B's writes reading the item
// anew keep A's progress; with them, B's screens show A's progress before B writes at all.
test("two tabs of one origin lose neither's progress, with and without the other tab's storage events", { skip }, async () => {
  await eachInItsOwnContext([false, true], async (player, hearsOtherTabs) => {
    const what = hearsOtherTabs ? "with storage events" : "without storage events";
    const context = player.context();
    if (!hearsOtherTabs) {
      await player.addInitScript(() => window.addEventListener("storage", (event) => event.stopImmediatePropagation(), true));
    }
    await player.goto(harness.address);
    await player.waitForFunction(() => window.sleuth.complete);
    await settled(player, "HelloWorld", "playButton");

    const script = await context.newPage();
    const solved = await runScript(script, harness.address, "solve-case-1.txt");
    assert.equal(solved.status, 0, solved.error);
    await script.close();

    let tree = await tapNode(player, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", `${what}: the case selection`);
    assert.equal(tree.state.caseUnlocked2, 1, `${what}: case 2, opened in the other tab, is open here`);
    assert.match(await player.evaluate(() => localStorage.getItem("sleuth.store")), /^Level_Completed2=1$/m, what);

    await tapNode(player, "LevelScene", "casePictures1", (t) => sceneName(t) === "LevelScene1", `${what}: case 1`);
    await tapNode(player, "LevelScene1", "hintButton", (t) => nodeNamed(t, "hintCountLabel").text === "2", `${what}: a hint taken`);
    const stored = await player.evaluate(() => localStorage.getItem("sleuth.store"));
    assert.equal(stored, "Level_Completed1=1\nLevel_Completed2=1\nget_Hints=2\n", what);

    // And the other way: a tab opened now sees both.
    const reloaded = await runScript(await context.newPage(), harness.address, "case-selection.txt");
    assert.equal(reloaded.lines.find((l) => l.ev === "tree").state.caseUnlocked2, 1, what);
  });
});

// Storage the browser refuses: at start (storage turned off), and for a write (a full quota).
test("refused storage: the game plays on from memory, and the page says so once", { skip }, async () => {
  await eachInItsOwnContext(["getItem", "setItem"], async (page, refused) => {
    await page.addInitScript((method) => {
      const original = Storage.prototype[method];
      Storage.prototype[method] = function (name, ...rest) {
        if (name === "sleuth.store" && !window.storageAllowed) throw new DOMException("refused", "QuotaExceededError");
        return original.call(this, name, ...rest);
      };
    }, refused);
    const run = await runScript(page, harness.address, "solve-case-1.txt");
    assert.equal(run.status, 0, run.error);
    const stores = run.lines.filter((l) => l.ev === "store").map((l) => l.op === "set" ? `${l.key}=${l.value}` : l.op);
    assert.deepEqual(stores.slice(-2), ["Level_Completed2=1", "flush"], refused);
    // The failed write under the page's Web Lock may be said after the script's end.
    if (refused === "setItem") await page.waitForFunction(() => window.sleuth.trace.some((line) => /"store localStorage/.test(line)));
    const logs = (await traceNow(page)).filter((l) => l.ev === "log" && /^store/.test(l.text)).map((l) => l.text);
    assert.equal(logs.length, 1, `${refused}: ${logs.join(" | ")} | ${run.lines.filter((l) => l.ev === "store" || l.ev === "log").map((l) => JSON.stringify(l)).join(" ")}`);
    const notice = await page.evaluate(() => document.getElementById("notice").textContent);
    assert.equal(notice.match(/does not let the game save/g)?.length, 1, `${refused}: ${notice}`);
    assert.equal(await page.evaluate(() => { window.storageAllowed = true; return localStorage.getItem("sleuth.store"); }), null);
    // The notice lies over the hint button: it folds away after a few seconds.
    await page.waitForFunction(() => document.getElementById("notice").hidden, null, { timeout: 20000 });
    if (refused === "setItem") {
      // Storage allowed again: the write tried again is made, and the words go.
      await itemBecomes(page, "Level_Completed1=1\nLevel_Completed2=1\n");
      await page.waitForFunction(() => !/does not let the game save/.test(document.getElementById("notice").textContent));
    }
  });
});

// The store in the page: damaged items read as the desktop reads a damaged file and kept aside
// before the first write, and two tabs of one origin that lose neither's progress.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { nodeNamed, runScript, sceneName, settled, site, siteIsBuilt, start, tapNode, until } from "./harness.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
let harness;

before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

const item = "sleuth.store";
const largest = 1024 * 1024;  // the desktop's largest store file, in bytes
const format = (values) => Object.keys(values).sort().map((key) => `${key}=${values[key]}\n`).join("");
const storeLogs = (run) => run.lines.filter((l) => l.ev === "log" && /localStorage sleuth\.store/.test(l.text)).map((l) => l.text);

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

// The desktop's table of malformed store files (tests/backends/file_store_test.cpp), as the
// item's characters, and what only a page's text can hold: a lone surrogate, a lone CR.
test("a damaged item reads as the desktop reads the file, is kept aside before the first write, and the page says so once", { skip }, async () => {
  const junk = "junk\n".repeat(10000);
  const cases = [
    { name: "empty item", text: "", values: {}, messages: 0 },
    { name: "CRLF line ends", text: "Level_Completed1=1\r\nLevel_Completed2=1\r\nLevel_Completed3=1\r\n",
      values: { Level_Completed1: 1, Level_Completed2: 1, Level_Completed3: 1 }, messages: 0 },
    { name: "spaces and tabs around keys and values", text: " Level_Completed2 = 1 \n\tget_Hints\t=\t2\n",
      values: { Level_Completed2: 1, get_Hints: 2 }, messages: 0 },
    { name: "byte-order mark", text: "\ufeffLevel_Completed2=1\n", values: { Level_Completed2: 1 }, messages: 0 },
    { name: "blank lines and no last newline", text: "\n\n  \nLevel_Completed2=1\n\r\nLevel_Completed3=1",
      values: { Level_Completed2: 1, Level_Completed3: 1 }, messages: 0 },
    { name: "NUL in a line", text: "Level_Completed2=1\nLevel_Com\0pleted3=1\nLevel_Completed4=1\n",
      values: { Level_Completed2: 1, Level_Completed4: 1 }, messages: 2, mentioned: "1 line not read", lines: [2] },
    { name: "a NUL line", text: "Level_Completed2=1\n\0\nLevel_Completed3=1",
      values: { Level_Completed2: 1, Level_Completed3: 1 }, messages: 2, mentioned: "1 line not read", lines: [2] },
    { name: "binary lines", text: "Level_Completed2=1\n\x89PNG\r\n\x1a\n\xff\xfe\nLevel_Completed5=1\n",
      values: { Level_Completed2: 1, Level_Completed5: 1 }, messages: 4, mentioned: "3 lines not read", lines: [2, 3, 4] },
    { name: "lone surrogates before a newline and in a key", text: "Level_Completed2=1\ud800\nLevel\udc00_Completed4=1\nLevel_Completed3=1\n",
      values: { Level_Completed3: 1 }, messages: 3, mentioned: "2 lines not read", lines: [1, 2] },
    { name: "a lone CR between two lines", text: "Level_Completed2=1\rLevel_Completed3=1\nLevel_Completed4=1\n",
      values: { Level_Completed4: 1 }, messages: 2, mentioned: "1 line not read", lines: [1] },
    { name: "characters beyond ASCII in a key", text: "utf8\u00e9\ud83d\udd0e=4\nLevel_Completed2=1\n",
      values: { "utf8\u00e9\ud83d\udd0e": 4, Level_Completed2: 1 }, messages: 0 },
    { name: "repeated key", text: "get_Hints=2\nget_Hints=1\n", values: { get_Hints: 1 }, messages: 2, mentioned: "1 line not read", lines: [2] },
    { name: "value out of range", text: "Level_Completed2=1\nLevel_Completed3=99999999999\n", values: { Level_Completed2: 1 },
      messages: 2, mentioned: "1 line not read", lines: [2] },
    { name: "ten thousand junk lines", text: junk + "Level_Completed2=1\n", values: { Level_Completed2: 1 }, messages: 6,
      mentioned: "10000 lines not read as written (the first 5 above)", lines: [1, 2, 3, 4, 5] },
    { name: "larger than a store may be", text: "Level_Completed2=1\n" + "#".repeat(largest), values: {}, messages: 1,
      mentioned: "more than the" },
    // Too large for the browser's quota to hold twice: the text moves aside.
    { name: "larger than the quota holds twice", text: "Level_Completed2=1\n" + "#".repeat(4200000), values: {}, messages: 1,
      mentioned: "more than the" },
  ];
  const context = await harness.context();
  const page = await context.newPage();
  for (const damaged of cases) {
    const what = damaged.name;
    const run = await caseSelectionWith(page, { [item]: damaged.text });
    const logs = storeLogs(run);
    const atStart = logs.filter((line) => !/is kept as /.test(line));
    assert.equal(atStart.length, damaged.messages, `${what}: ${atStart.join(" | ")}`);
    if (damaged.messages) assert.match(atStart.at(-1), new RegExp(damaged.mentioned.replace(/[()]/g, "\\$&")), what);
    assert.deepEqual(atStart.slice(0, -1).map((line) => Number(/^localStorage sleuth\.store:(\d+):/.exec(line)?.[1])),
      damaged.lines || [], `${what}: the bad lines described`);
    for (const line of logs) assert.ok(line.length < 300, `${what}: a bad line is echoed whole: ${line.slice(0, 80)}`);

    const tree = run.lines.find((l) => l.ev === "tree");
    for (let k = 2; k <= 5; ++k) assert.equal(tree.state[`caseUnlocked${k}`], damaged.values[`Level_Completed${k}`] || 0, `${what}: case ${k}`);

    // The case selection stored case 1 as open: a write, unless the item said so already.
    const written = damaged.values.Level_Completed1 ? null : format({ ...damaged.values, Level_Completed1: 1 });
    const after = await page.evaluate(() => ({ ...localStorage }));
    assert.equal(after[item], written === null ? damaged.text : written, `${what}: the item after the write`);
    const keptAside = damaged.messages > 0;
    assert.deepEqual(Object.keys(after).sort(), keptAside ? [item, `${item}.bad`] : [item], what);
    if (keptAside) {
      assert.ok(after[`${item}.bad`] === damaged.text, `${what}: the text kept aside is the original`);
      assert.match(logs.at(-1), /is kept as localStorage sleuth\.store\.bad$/, what);
      const notice = await page.evaluate(() => document.getElementById("notice").textContent);
      assert.equal(notice.match(/could not be read/g)?.length, 1, `${what}: ${notice}`);
      assert.match(notice, /sleuth\.store\.bad/);
    }

    // What was written reads back clean, and nothing more is kept aside.
    const again = await runScript(page, harness.address, "case-selection.txt");
    assert.deepEqual(storeLogs(again), [], `${what}: the written item does not read back clean`);
    assert.deepEqual(Object.keys(await page.evaluate(() => ({ ...localStorage }))).sort(), keptAside ? [item, `${item}.bad`] : [item]);
  }

  // A later damaged item never replaces the copy kept before it: it is kept under a dated name.
  const first = "Level_Completed2=1\n\0\n";
  const second = "Level_Completed3=1\nnot a line\n";
  await caseSelectionWith(page, { [item]: second, [`${item}.bad`]: first });
  const all = await page.evaluate(() => ({ ...localStorage }));
  assert.equal(all[`${item}.bad`], first);
  const dated = Object.keys(all).filter((name) => /^sleuth\.store\.bad-\d{8}-\d{6}$/.test(name));
  assert.equal(dated.length, 1, Object.keys(all).join(" "));
  assert.equal(all[dated[0]], second);
  assert.equal(all[item], format({ Level_Completed1: 1, Level_Completed3: 1 }));
  await context.close();
});

// Player tab B is open at the title while tab A, a script, solves case 1 (case 2 opens). B then
// plays on: its case selection shows case 2 open, and its own write (a hint taken in case 1)
// keeps A's. With B deaf to the other tab's `storage` events, only B's writes reading the item
// anew keep A's progress; with them, B's screens show A's progress before B writes at all.
test("two tabs of one origin lose neither's progress, with and without the other tab's storage events", { skip }, async () => {
  for (const hearsOtherTabs of [false, true]) {
    const what = hearsOtherTabs ? "with storage events" : "without storage events";
    const context = await harness.context();
    const player = await context.newPage();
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
    await context.close();
  }
});

// Storage the browser refuses: at start (storage turned off), and for a write (a full quota).
test("refused storage: the game plays on from memory, and the page says so once", { skip }, async () => {
  for (const refused of ["getItem", "setItem"]) {
    const context = await harness.context();
    const page = await context.newPage();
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
    const logs = run.lines.filter((l) => l.ev === "log" && /^store/.test(l.text)).map((l) => l.text);
    assert.equal(logs.length, 1, `${refused}: ${logs.join(" | ")}`);
    const notice = await page.evaluate(() => document.getElementById("notice").textContent);
    assert.equal(notice.match(/does not let the game save/g)?.length, 1, `${refused}: ${notice}`);
    assert.equal(await page.evaluate(() => { window.storageAllowed = true; return localStorage.getItem("sleuth.store"); }), null);
    await context.close();
  }
});

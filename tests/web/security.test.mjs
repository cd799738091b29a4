// What the page runs: a session script's or a recording's bytes read as the desktop reads
// them, only scripts of the page's own server, one that does not arrive in time refused, and
// the whole game under the page's Content-Security-Policy (index.html's <meta>, serve.mjs's
// header with frame-ancestors) without a violation, in Chromium and in Firefox.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { desktopProgram, onPath, root, runScript, site, siteIsBuilt, start, startFirefox, waitFor } from "./harness.mjs";
import { contentSecurityPolicy } from "../../shell/web/serve.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
const program = desktopProgram();
const skipDesktop = skip || (program ? false : "no desktop program (build-test/sleuth, build/sleuth or $SLEUTH_DESKTOP)");
let harness;
before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

// The desktop's headless run of the script `bytes`: its status and what it said.
function desktopRun(bytes) {
  const folder = mkdtempSync(join(tmpdir(), "sleuth-script-"));
  try {
    writeFileSync(join(folder, "script.txt"), bytes);
    const run = spawnSync(program, ["--headless", "--script", join(folder, "script.txt")], {
      encoding: "utf8", env: { ...process.env, HOME: folder, XDG_DATA_HOME: folder, SDL_AUDIODRIVER: "dummy", SDL_VIDEODRIVER: "dummy" },
    });
    return { status: run.status, said: run.stderr };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The page's run of `address` as its script (routes: { address pattern: handler } set first);
// its status and message, and what the page shows.
async function pageRun(address, routes = {}, whilePending) {
  const context = await harness.context();
  const page = await context.newPage();
  try {
    for (const [pattern, handler] of Object.entries(routes)) await page.route(pattern, handler);
    if (whilePending) await whilePending.install(page);
    await page.goto(`${harness.address}?script=${encodeURIComponent(address)}`);
    if (whilePending) await whilePending.then(page);
    await waitFor(page, () => window.sleuth && window.sleuth.ended, `the end of the script ${address}`, 120000);
    return await page.evaluate(() => ({ status: window.sleuth.status, error: window.sleuth.error,
      shown: document.getElementById("message").hidden ? "" : document.getElementById("message").textContent }));
  } finally {
    await context.close();
  }
}

test("a script's or a recording's bytes are read as on the desktop: a NUL or a byte that is not UTF-8 alike", { skip: skipDesktop }, async () => {
  const header = readFileSync(join(root, "tests/replays/case-1-solved.txt"), "latin1")
    .split("\n").filter((line) => line.startsWith("#")).join("\n") + "\n";
  const cases = [
    ["a NUL in a command", "frames 1\n\0frames 1\n"],
    ["a NUL at a line's end", "frames 1\nwait 0.5\0\n"],
    ["a NUL in a comment", "frames 1 # a note\0 and more\nframes 1\n"],
    ["a byte that is not UTF-8 in a command's name", "tap\xff 10 10\n"],
    ["a byte that is not UTF-8 in a number", "wait 1\x80\n"],
    ["an overlong encoding", "frames \xc0\xb1\n"],
    ["a byte-order mark and CR LF", "\xef\xbb\xbfframes 1\r\nframes 2\r\n"],
    ["a recording with a NUL in its header", header.replace("# seed: 1\n", "# seed: 1\0\n") + "frames 1\n"],
    ["a recording with a byte that is not UTF-8 in its header", header.replace("# seed: 1\n", "# seed: 1\xfe\n") + "frames 1\n"],
  ];
  // Three pages at a time: each waits for every file before it reads its script.
  const left = [...cases];
  await Promise.all([1, 2, 3].map(async () => {
    for (let next; (next = left.shift());) {
      const [what, text] = next;
      const bytes = Buffer.from(text, "latin1");
      const desktop = desktopRun(bytes);
      const page = await pageRun("given.txt", { "**/given.txt": (route) => route.fulfill({ body: bytes, contentType: "text/plain" }) });
      assert.equal(page.status, desktop.status, `${what}: the status (the desktop said ${desktop.said.trim()})`);
      if (desktop.status !== 0) {
        assert.ok(desktop.said.split("\n").includes(`sleuth: ${page.error}`), `${what}: the page said ${page.error}; the desktop ${desktop.said.trim()}`);
      }
    }
  }));
});

test("only the page's own scripts and recordings run; one that does not arrive in 30 s ends with status 2", { skip }, async () => {
  const requested = [];
  // Another site that would serve any page its script (with CORS).
  const elsewhere = (route) => {
    requested.push(route.request().url());
    return route.fulfill({ body: "frames 1\n", contentType: "text/plain", headers: { "Access-Control-Allow-Origin": "*" } });
  };
  const routes = {
    "http://elsewhere.test/**": elsewhere,
    "**/moved.txt": (route) => route.fulfill({ status: 302, headers: { Location: "http://elsewhere.test/moved.txt" } }),
  };
  const notHere = /is not on this page's server: only the game's own scripts and recordings run$/;
  const cases = [
    ["http://elsewhere.test/unlock.txt", 2, notHere],
    ["//elsewhere.test/unlock.txt", 2, notHere],
    ["data:text/plain,frames%201", 2, notHere],
    [`http://localhost:${harness ? new URL(harness.address).port : 0}/scripts/case-selection.txt`, 2, notHere],
    ["moved.txt", 2, /^the script "moved.txt" does not load: /],
    ["scripts/missing.txt", 2, /^the script "scripts\/missing.txt" does not load: 404 Not Found$/],
    ["scripts/case-selection.txt", 0, /^$/],
  ];
  for (const [address, status, words] of cases) {
    const got = await pageRun(address, routes);
    assert.equal(got.status, status, `${address}: ${got.error}`);
    assert.match(got.error, words, address);
    assert.equal(got.shown, got.error, `${address}: the page shows the message`);
  }
  assert.deepEqual(requested, [], "nothing was asked of another site");

  // A script address that never answers: the page's own clock is moved on past the limit.
  let asked;
  const askedFor = new Promise((resolve) => { asked = resolve; });
  const never = await pageRun("scripts/never.txt", { "**/scripts/never.txt": () => asked() }, {
    install: (page) => page.clock.install(),
    then: async (page) => {
      await askedFor;
      await page.clock.runFor(30001);
    },
  });
  assert.deepEqual(never, { status: 2, error: 'the script "scripts/never.txt" did not arrive in 30 s',
    shown: 'the script "scripts/never.txt" did not arrive in 30 s' });
});

// Every violation of the page's policy, as the page reports them, from its first script on.
const collectViolations = () => {
  window.sleuthViolations = [];
  document.addEventListener("securitypolicyviolation", (event) => {
    window.sleuthViolations.push(`${event.effectiveDirective || event.violatedDirective} ${event.blockedURI}`);
  });
};

test("the page carries its policy: index.html all a <meta> can, the server the whole of it", { skip }, async () => {
  const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(readFileSync(join(site, "index.html"), "utf8"));
  assert.ok(meta, "index.html has the policy");
  const directives = (policy) => policy.split(";").map((d) => d.trim()).filter((d) => d !== "");
  assert.deepEqual(directives(meta[1]), directives(contentSecurityPolicy).filter((d) => !d.startsWith("frame-ancestors")));

  // A page of another site cannot frame the game.
  const context = await harness.context();
  const page = await context.newPage();
  await page.route("http://elsewhere.test/", (route) => route.fulfill({
    body: `<!doctype html><iframe src="${harness.address}"></iframe>`, contentType: "text/html" }));
  await page.goto("http://elsewhere.test/");
  await page.waitForLoadState("load");
  const framed = page.frames().find((frame) => frame !== page.mainFrame());
  assert.equal(await framed.evaluate(() => !!window.sleuth).catch(() => false), false, "another site frames the game");
  await context.close();
});

// The game played under the policy: the first visit with its worker, and a session script
// with its screenshots; nothing is refused. Then a script the page did not bring is.
async function playUnderPolicy(browser, page, address) {
  await page.goto(address);
  await waitFor(page, () => window.sleuth && window.sleuth.complete, `${browser}: the game`, 120000);
  await waitFor(page, async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !!registration && !!registration.active;
  }, `${browser}: the worker`, 120000);
  const first = await page.evaluate(() => window.sleuthViolations);
  const run = await runScript(page, address, "pictures.txt");
  assert.equal(run.status, 0, `${browser}: ${run.error}`);
  assert.deepEqual([...first, ...(await page.evaluate(() => window.sleuthViolations))], [], `${browser}: refused by the policy`);
  const injected = await page.evaluate(() => {
    const script = document.createElement("script");
    script.textContent = "window.sleuthInjected = true;";
    document.body.appendChild(script);
    return window.sleuthInjected === true;
  });
  assert.equal(injected, false, `${browser}: an inline script ran`);
  await waitFor(page, () => window.sleuthViolations.some((v) => v.startsWith("script-src")), `${browser}: the inline script's refusal`);
}

test("the game plays under the policy in Chromium without a violation", { skip }, async () => {
  const context = await harness.context();
  await context.addInitScript(collectViolations);
  await playUnderPolicy("Chromium", await context.newPage(), harness.address);
  await context.close();
});

const skipFirefox = skip || (onPath(["firefox-esr", "firefox"]) ? false : "no firefox-esr (scripts/test installs Debian's firefox-esr)");
test("the game plays under the policy in Firefox without a violation", { skip: skipFirefox }, async () => {
  const firefox = await startFirefox();
  try {
    const context = await firefox.context();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(collectViolations);
    await playUnderPolicy("Firefox", page, firefox.address);
    await context.close();
  } finally {
    await firefox.stop();
  }
});

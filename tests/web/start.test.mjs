// What the page does when its start fails: an exception from the program before the title is
// up reloads the page once by itself and a second one is reported plainly, never blamed on the
// connection; a file that does not come is; a page shown again from the back/forward cache
// whose start was not complete starts afresh.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { sceneName, settled, siteIsBuilt, site, start, tapNode, until } from "./harness.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
let harness;
before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

// The fault: in the first `failures` loads of the tab (counted in its session storage) every
// upload of a picture into a texture throws, from the program's first frame on.
function injectFault(failures) {
  const load = Number(sessionStorage.getItem("fault.loads") || 0) + 1;
  sessionStorage.setItem("fault.loads", String(load));
  if (load > failures) return;
  const upload = WebGLRenderingContext.prototype.texImage2D;
  WebGLRenderingContext.prototype.texImage2D = function (...args) {
    if (args.length === 6) throw new RangeError("injected fault");
    return upload.apply(this, args);
  };
}

test("an exception from the program before the title reloads once; a second is said plainly", { skip }, async () => {
  for (const [failures, outcome] of [[1, "title"], [2, "message"]]) {
    const context = await harness.context();
    const page = await context.newPage();
    await page.addInitScript(injectFault, failures);
    let loads = 0, reloaded;
    const secondLoad = new Promise((resolve) => { reloaded = resolve; });
    page.on("load", () => { if (++loads === 2) reloaded(); });
    await page.goto(harness.address);
    await Promise.race([secondLoad, new Promise((resolve, reject) => setTimeout(() => reject(new Error("the page never started again")), 30000))]);
    if (outcome === "title") {
      await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "Play answering after one reload");
      assert.equal(loads, 2, "one reload");
      assert.equal(await page.isVisible("#message"), false);
      assert.equal(await page.evaluate(() => sessionStorage.getItem("sleuth.start-reload")), null, "the flag is cleared once Play answers");
    } else {
      await page.waitForSelector("#message", { state: "visible" });
      const text = await page.textContent("#message");
      assert.match(text, /stopped with an error while it started \(.*injected fault.*\), again after starting afresh/);
      assert.doesNotMatch(text, /connection/);
      assert.equal(loads, 2, "one reload, then the message");
    }
    await context.close();
  }
});

test("a file that does not come is said with its name and the connection", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  await page.route("**/assets/bg.webp", (route) => route.abort());
  await page.goto(harness.address);
  await page.waitForSelector("#message", { state: "visible" });
  assert.match(await page.textContent("#message"), /did not load .*Check the connection/);
  await context.close();
});

test("a page shown again from the back/forward cache before its start was complete starts afresh", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  await page.goto(harness.address);
  await settled(page, "HelloWorld", "playButton");
  // As the browser shows a page it kept: `pageshow` with `persisted`, the rest not yet in.
  const complete = await page.evaluate(() => window.sleuth.complete);
  if (complete) await page.evaluate(() => { window.sleuth.complete = false; });
  await Promise.all([page.waitForEvent("load"),
    page.evaluate(() => window.dispatchEvent(new PageTransitionEvent("pageshow", { persisted: true })))]);
  await until(page, (t) => sceneName(t) === "HelloWorld", "the title after starting afresh");
  await context.close();
});

// The browser build in WebKit (Debian's webkit2gtk-driver: WebKitWebDriver and its
// MiniBrowser on a virtual display, classic WebDriver; the engine of every iPhone and iPad
// browser): the checks of checks.mjs, with the mouse where a player would touch, and a hundred
// starts in a row, each of which must reach the title with Play answering.
import { test } from "node:test";
import assert from "node:assert/strict";
import { runChecks } from "./checks.mjs";
import { startWebKit, startsToPlay } from "./harness.mjs";

runChecks({
  name: "webkit", label: "WebKit", open: startWebKit, concurrency: 3,
  more: (webkit) => {
    test("WebKit: a hundred starts (ten sessions of ten loads) each reach the title, and Play answers", async () => {
      const failed = await startsToPlay(webkit, { sessions: 10, loads: 10, together: 4 });
      assert.deepEqual(failed, [], `${failed.length} of 100 starts did not reach the case selection`);
    });
  },
});
